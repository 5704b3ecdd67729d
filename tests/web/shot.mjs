// The page draws a match as the desktop build does: tests/web/shot.script run on the page's
// test build (?script=TEXT, at the phone's 1170 x 2532 pixels) and by `ludo screenshot --script` at the
// same size; the canvas's pixels and the native PNG differ by under 2/255 on average.
// Usage: node shot.mjs BUILD_WEB_DIR LUDO. Exits 77 (skipped) without chromium, node_modules
// or the native build's LUDO. The two images go to $LUDO_WEB_SHOTS when set.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { browserFor, openPhone, serve } from './PageDriver.mjs';
import { decodePng, meanDifference } from './Png.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const buildDir = resolve(process.argv[2] || join(root, 'build-web'));
const ludo = resolve(process.argv[3] || join(root, 'build/ludo'));
const { chromium, executable } = await browserFor('shot', {
  root,
  buildDir,
  page: ['index.html', 'ludo-script.wasm'],
  needs: [[existsSync(ludo), `no native build at ${ludo}`]],
});

const scriptFile = join(here, 'shot.script');
const size = '1170x2532'; // 390 x 844 CSS pixels at 3 pixels a point
const work = mkdtempSync(join(tmpdir(), 'ludo-shot-'));
const nativeFile = join(work, 'native.png');
const made = spawnSync(
  ludo,
  ['screenshot', '--script', scriptFile, '--out', nativeFile, '--size', size],
  { encoding: 'utf8' },
);
if (made.status !== 0) {
  console.log(`shot: ludo screenshot failed (${made.status}): ${made.stderr}`);
  process.exit(1);
}

// The page as players get it, with the test build of its script (ludo-script.js) for ludo.js.
const server = await serve(buildDir, { files: { '/ludo.js': 'ludo-script.js' } });
const script = encodeURIComponent(readFileSync(scriptFile, 'utf8'));
const phone = await openPhone(chromium, executable, `${server.url}?script=${script}`);
const page = phone.page;
let failed = false;
try {
  await phone.waitFor('Script: done');
  // The bundled font in place and the frame drawn again with it.
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 200))),
  );
  const url = await page.evaluate(() => document.getElementById('game').toDataURL('image/png'));
  const pagePng = Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
  const shots = process.env.LUDO_WEB_SHOTS;
  if (shots) {
    mkdirSync(shots, { recursive: true });
    writeFileSync(join(shots, 'shot-page.png'), pagePng);
    writeFileSync(join(shots, 'shot-native.png'), readFileSync(nativeFile));
  }
  const { mean, farShare } = meanDifference(
    decodePng(pagePng),
    decodePng(readFileSync(nativeFile)),
  );
  console.log(
    `shot: the page and the native screenshot differ by ${mean.toFixed(3)}/255 on ` +
      `average; ${(farShare * 100).toFixed(2)}% of pixels by more than 32`,
  );
  if (!(mean < 2)) throw new Error('the page differs from the native screenshot by 2/255 or more');
  const errors = phone.lines.filter((line) => line.startsWith('page error'));
  if (errors.length) throw new Error(errors.join('\n'));
} catch (error) {
  failed = true;
  console.log(`shot: ${error.message}`);
  console.log('the page said:\n  ' + phone.lines.slice(-30).join('\n  '));
}
await phone.close();
await server.close();
rmSync(work, { recursive: true, force: true });
process.exit(failed ? 1 : 0);

// The page's network link to the game server that serves it: `ludo serve --web` with the page's
// files, the page (its test build, for window.ludoNet) opened from it with ?room=CODE, the link
// opened to the page's own origin, a create answered by a welcome and an unknown message by an
// error, and the link closed when the server is killed.
// Usage: node link.mjs BUILD_WEB_DIR LUDO. Exits 77 (skipped) without chromium, node_modules or
// the native build's LUDO.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { startServer } from './OnlineRoom.mjs';
import { browserFor, openPhone } from './PageDriver.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const buildDir = resolve(process.argv[2] || join(root, 'build-web'));
const ludo = resolve(process.argv[3] || join(root, 'build/ludo'));
const { chromium, executable } = await browserFor('link', {
  root,
  buildDir,
  page: ['ludo-script.wasm'],
  needs: [[existsSync(ludo), `no native build at ${ludo}`]],
});

const data = mkdtempSync(join(tmpdir(), 'ludo-link-'));
const { port, child } = await startServer(ludo, { web: buildDir, data });
const phone = await openPhone(chromium, executable, 'about:blank');
const page = phone.page;
let failed = false;
try {
  // The test build of the page's script stands in for the players' one; no offline worker.
  await phone.context.route('**/ludo.js', (route) =>
    route.fulfill({ path: join(buildDir, 'ludo-script.js'), contentType: 'text/javascript' }),
  );
  await phone.context.route('**/sw.js', (route) => route.fulfill({ status: 404 }));
  await page.goto(`http://127.0.0.1:${port}/?adverts=0&room=ABC234`);
  await phone.waitFor('Scene: HomeScreen');
  await phone.waitFor(`Net: server ws://127.0.0.1:${port}/ws, invited to room ABC234`);

  await page.evaluate(() => window.ludoNet.open(''));
  await phone.waitFor('Net: opened');
  const seats = ['person', 'person', 'person', 'person'];
  await page.evaluate(
    (text) => window.ludoNet.send(text),
    JSON.stringify({ type: 'create', game: 'Quick4', seats }),
  );
  await phone.waitFor('Net: message welcome');
  await page.evaluate(() => window.ludoNet.send('{"type":"no such thing"}'));
  await phone.waitFor('Net: message error');

  child.kill('SIGKILL');
  await phone.waitFor('Net: closed');
  console.log('link: the page reached its server, was welcomed and saw it go');
} catch (error) {
  failed = true;
  console.log(`link: ${error.message}`);
  console.log(phone.lines.slice(-20).join('\n'));
} finally {
  await phone.close();
  child.kill('SIGKILL');
  rmSync(data, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);

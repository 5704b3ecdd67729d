// A whole quick match against the computer on the web page in headless Chromium as a phone
// (390 x 844 at 3 pixels a point, touch), by taps only at the items window.ludoLayout()
// lists: home, Play, vs Computer, Quick 2 colours, the advert closed, a pause by the back
// button and one by the back gesture, every turn of the person to the victory panel, Home,
// with the preferences in the browser's storage and no frames asked for once home settles.
// The page's log ("Scene: ...", "Pressed: ...", "Paused") tells what it did. Screenshots go
// to $LUDO_WEB_SHOTS when set.
// Usage: node match.mjs BUILD_WEB_DIR. Exits 77 (skipped) without chromium or node_modules.
import { mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import {
  browserFor,
  openPhone,
  pressItem,
  serve,
  waitLayout as waitLayoutOf,
} from './PageDriver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const buildDir = resolve(process.argv[2] || join(root, 'build-web'));
const { chromium, executable } = await browserFor('match', {
  root,
  buildDir,
  page: ['index.html', 'ludo.wasm'],
});

const shots = process.env.LUDO_WEB_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });

const server = await serve(buildDir);
// The game's clock at 50 times real time: the match takes seconds, not many minutes.
const phone = await openPhone(chromium, executable, `${server.url}?speed=50&seed=11`);
const page = phone.page;
const shoot = async (name) => {
  if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
};
// Taps an item and waits until the page logs the press.
const press = (name) => pressItem(phone, name);
const waitLayout = (pattern, timeout = 30000) => waitLayoutOf(page, pattern, timeout);

let failed = false;
try {
  await phone.waitFor('Scene: HomeScreen');
  await waitLayout(/^PlayButton$/);
  await page.waitForTimeout(300);
  await shoot('home');
  await press('PlayButton');
  await phone.waitFor('Scene: GameSelection');
  await waitLayout(/^VsCompButton$/);
  await press('VsCompButton');
  await waitLayout(/^QuickAI2Button$/);
  await shoot('selection');
  await press('QuickAI2Button');
  await phone.waitFor('Scene: GamePlay');

  // The person's turns: the dice, then a piece whenever a choice is offered (the last one on
  // screen). The pauses come on the person's 3rd turn (the back button, then No) and 6th (the
  // back gesture twice).
  let turn = 0;
  let offered = false;
  for (;;) {
    const items = (await waitLayout(/^(dice|piece|advert|HomeButton|ReviewCardClose)$/, 60000))
      .items;
    const named = (name) => items.some((item) => item.name === name);
    if (named('HomeButton') || named('ReviewCardClose')) break;
    if (named('AdvertClose')) {
      if (turn === 0) await shoot('match-advert');
      await press('AdvertClose');
      continue;
    }
    if (items.some((item) => item.kind === 'dice')) {
      turn += 1;
      if (turn === 3) {
        await press('BackButton');
        await phone.waitFor('Paused');
        await waitLayout(/^NoButton$/);
        await shoot('pause');
        await press('NoButton');
        await phone.waitFor('Resumed');
      } else if (turn === 6) {
        await page.goBack();
        await phone.waitFor('Pressed: back key');
        await phone.waitFor('Paused');
        await waitLayout(/^NoButton$/);
        await page.goBack();
        await phone.waitFor('Pressed: back key');
        await phone.waitFor('Resumed');
      }
      if (turn === 1) await shoot('match');
      await waitLayout(/^dice$/);
      await press(items.find((item) => item.kind === 'dice').name);
      continue;
    }
    const pieces = items.filter((item) => item.kind === 'piece');
    if (!offered) {
      offered = true;
      await shoot('match-offered');
    }
    await press(pieces[pieces.length - 1].name);
  }
  // A person who finishes first is asked for a review: the test store's card comes over the
  // victory panel, and its X closes it.
  if (phone.lines.find((line) => / Team Wins!!$/.test(line))?.startsWith('Blue ')) {
    await phone.waitFor('Store review: rating dialog shown');
    await waitLayout(/^ReviewCardClose$/);
    await shoot('review');
    await press('ReviewCardClose');
    await waitLayout(/^HomeButton$/);
  }
  await waitLayout(/^ReplayButton$/);
  await page.waitForTimeout(300);
  await shoot('victory');
  const winner = phone.lines.find((line) => / Team Wins!!$/.test(line));
  if (!winner) throw new Error('no winner in the log');
  console.log(`match: ${winner} after ${turn} turns of the person`);

  await press('HomeButton');
  await phone.waitFor('Scene: HomeScreen');
  const home = await waitLayout(/^(AdvertClose|PlayButton)$/);
  if (home.items.some((item) => item.name === 'AdvertClose')) await press('AdvertClose');
  await waitLayout(/^PlayButton$/);
  await shoot('home-again');

  // The preferences are kept in the browser's storage; the won match is no longer kept.
  const stored = await page.evaluate(() => Object.keys(localStorage).sort());
  if (stored.join() !== '/ludo/prefs.txt')
    throw new Error(`the page's storage holds ${stored.join(', ') || 'nothing'}`);
  // Once the home screen has settled, nothing moves: the page asks for no frames.
  await page.waitForTimeout(2000);
  const frames = await page.evaluate(
    () =>
      new Promise((done) => {
        let asked = 0;
        const ask = window.requestAnimationFrame;
        window.requestAnimationFrame = (f) => ++asked && ask.call(window, f);
        setTimeout(() => {
          window.requestAnimationFrame = ask;
          done(asked);
        }, 1500);
      }),
  );
  if (frames !== 0) throw new Error(`the settled home screen asked for ${frames} frames`);

  const scenes = phone.lines.filter((line) => line.startsWith('Scene: ')).join(', ');
  const expected = 'Scene: HomeScreen, Scene: GameSelection, Scene: GamePlay, Scene: HomeScreen';
  if (scenes !== expected) throw new Error(`scenes were ${scenes}, not ${expected}`);
  const errors = phone.lines.filter((line) => line.startsWith('page error'));
  if (errors.length) throw new Error(errors.join('\n'));
  console.log('match: home, a quick match against the computer, pauses, victory and home');
} catch (error) {
  failed = true;
  console.log(`match: ${error.message}`);
  console.log('the page said:\n  ' + phone.lines.slice(-30).join('\n  '));
  await shoot('failure').catch(() => {});
}
await phone.close();
await server.close();
process.exit(failed ? 1 : 0);

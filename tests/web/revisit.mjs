// The page as a person comes back to it, in headless Chromium as a phone at the game's own
// speed: music turned off in the home screen's settings stays off across a reload; the page
// asks for no display frames while it waits (the home screen draws nothing at all; the
// person's dice, and the pause pop-up over it, are redrawn on a timer at the dice glow's low
// rate); and, once the offline worker is in charge, the game starts with the network off and
// the server stopped. The manifest it links parses and its icons are PNGs of the sizes it says.
// Two tabs keep each other's settings: a tab saves only what it changed, and takes up what
// another tab saved.
// Usage: node revisit.mjs BUILD_WEB_DIR. Exits 77 (skipped) without chromium or node_modules.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import {
  browserFor,
  openPhone,
  openTab,
  pressItem,
  serve,
  waitLayout as waitLayoutOf,
} from './PageDriver.mjs';
import { pngHeader } from './Png.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const buildDir = resolve(process.argv[2] || join(root, 'build-web'));
const { chromium, executable } = await browserFor('revisit', {
  root,
  buildDir,
  page: ['index.html', 'sw.js'],
});

// Counts the page's requests for display frames from its very start.
const countFrames = () => {
  window.ludoAnimationFrames = 0;
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => {
    window.ludoAnimationFrames += 1;
    return ask(callback);
  };
};

const server = await serve(buildDir);
const phone = await openPhone(chromium, executable, `${server.url}?adverts=0&seed=11`, {
  init: countFrames,
});
const page = phone.page;

const press = (name) => pressItem(phone, name, 60000);
const waitLayout = (pattern, timeout = 60000) => waitLayoutOf(page, pattern, timeout);
const storedPrefs = () => page.evaluate(() => localStorage.getItem('/ludo/prefs.txt') || '');
const storedPref = async (key) =>
  (new RegExp(`^${key}\t(\\S+)$`, 'm').exec(await storedPrefs()) || [])[1];
const musicPref = () => storedPref('MusicPref');
// Over `ms` of quiet, the display frames asked for and the turns of the frame loop run.
const quiet = (ms) =>
  page.evaluate(
    (ms) =>
      new Promise((done) => {
        const frames = window.ludoAnimationFrames;
        window.ludoFrameTimes = [];
        setTimeout(() => {
          const turns = window.ludoFrameTimes.length;
          window.ludoFrameTimes = undefined;
          done({ frames: window.ludoAnimationFrames - frames, turns });
        }, ms);
      }),
    ms,
  );

let failed = false;
try {
  // --- the music turned off, and still off after a reload -----------------------------
  await phone.waitFor('Scene: HomeScreen');
  await waitLayout(/^SettingsButton$/);
  await press('SettingsButton');
  await press('MusicToggle');
  if ((await musicPref()) !== 'Off')
    throw new Error(`music turned off, the storage holds:\n${await storedPrefs()}`);
  await press('CancelButton');
  await page.reload();
  await phone.waitFor('Scene: HomeScreen');
  await waitLayout(/^SettingsButton$/);
  if ((await musicPref()) !== 'Off')
    throw new Error(`after the reload, the storage holds:\n${await storedPrefs()}`);
  // The page took the music to be off: the toggle turns it back on.
  await press('SettingsButton');
  await press('MusicToggle');
  if ((await musicPref()) !== 'On')
    throw new Error(
      `the toggle after the reload left the storage holding:\n${await storedPrefs()}`,
    );
  await press('CancelButton');
  console.log('revisit: the music turned off stays off across a reload');

  // --- two tabs: neither writes back a setting the other changed ------------------------
  const other = await openTab(phone, `${server.url}?adverts=0&seed=12`);
  await other.waitFor('Scene: HomeScreen');
  await page.bringToFront();
  await press('SettingsButton');
  await press('MusicToggle');
  await other.waitFor('Storage: another tab saved');
  await other.page.bringToFront();
  await pressItem(other, 'SettingsButton', 60000);
  await pressItem(other, 'SfxToggle', 60000);
  if ((await musicPref()) !== 'Off' || (await storedPref('SfxPref')) !== 'Off')
    throw new Error(
      `the other tab's effects switch left the storage holding:\n${await storedPrefs()}`,
    );
  // It knew the music was off: its toggle turns it on.
  await pressItem(other, 'MusicToggle', 60000);
  if ((await musicPref()) !== 'On')
    throw new Error(
      `the other tab's music toggle left the storage holding:\n${await storedPrefs()}`,
    );
  await other.close();
  await page.bringToFront();
  await phone.waitFor('Storage: another tab saved');
  await press('SfxToggle');
  await press('CancelButton');
  if ((await musicPref()) !== 'On' || (await storedPref('SfxPref')) !== 'On')
    throw new Error(`back in the first tab, the storage holds:\n${await storedPrefs()}`);
  console.log("revisit: two tabs keep each other's settings");

  // --- no display frames while the page waits -----------------------------------------
  const seconds = 2;
  await page.waitForTimeout(1000);
  const home = await quiet(seconds * 1000);
  await press('PlayButton');
  await press('VsCompButton');
  await press('QuickAI2Button');
  await phone.waitFor('Scene: GamePlay');
  // The person's dice waits once the computer's turns and the pieces have settled.
  await waitLayout(/^dice$/, 120000);
  await page.waitForTimeout(1500);
  const dice = await quiet(seconds * 1000);
  await press('BackButton');
  await phone.waitFor('Paused');
  await waitLayout(/^NoButton$/);
  await page.waitForTimeout(1000);
  const paused = await quiet(seconds * 1000);
  console.log(
    `revisit: over ${seconds} s, frames asked for and turns of the loop: home ` +
      `${home.frames}/${home.turns}, the person's dice ${dice.frames}/${dice.turns}, paused ` +
      `${paused.frames}/${paused.turns}`,
  );
  if (home.frames || home.turns) throw new Error('the settled home screen still draws');
  // The dice's glow is redrawn at 10 frames a second, on a timer: a timer never runs early,
  // so more than that in a stretch means the page draws for something else.
  if (dice.frames || dice.turns > 10 * seconds * 1.5)
    throw new Error('the waiting dice is drawn more often than its glow needs');
  // The pop-up stands over the board with the dice still glowing under it: the same timer.
  if (paused.frames || paused.turns > 10 * seconds * 1.5)
    throw new Error('the paused match is drawn more often than the glow under it needs');

  // --- the manifest and its icons -------------------------------------------------------
  const linked = await page.evaluate(() => document.querySelector('link[rel=manifest]').href);
  const manifest = await (await fetch(linked)).json();
  if (!manifest.name || !manifest.start_url || !manifest.display || !manifest.icons?.length)
    throw new Error(
      `the manifest lacks a name, start_url, display or icons: ${JSON.stringify(manifest)}`,
    );
  for (const icon of manifest.icons) {
    const response = await fetch(new URL(icon.src, linked));
    const header = response.ok && pngHeader(Buffer.from(await response.arrayBuffer()));
    if (!header || `${header.width}x${header.height}` !== icon.sizes)
      throw new Error(`the icon ${icon.src} is not a PNG of ${icon.sizes}`);
  }

  // --- offline once the worker is in charge ---------------------------------------------
  const worker = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const cached = [];
    for (const key of await caches.keys())
      for (const request of await (await caches.open(key)).keys())
        cached.push(new URL(request.url).pathname);
    return {
      active: registration.active?.state,
      controlled: !!navigator.serviceWorker.controller,
      cached: cached.sort(),
    };
  });
  if (worker.active !== 'activated' || !worker.controlled)
    throw new Error(`the worker is ${worker.active} and controls the page: ${worker.controlled}`);
  for (const file of ['/', '/index.html', '/ludo.js', '/ludo.wasm', '/ludo-sans.woff2'])
    if (!worker.cached.includes(file))
      throw new Error(`the offline cache lacks ${file}: it has ${worker.cached.join(', ')}`);
  await phone.context.setOffline(true);
  await server.close();
  await page.reload();
  await phone.waitFor('Scene: HomeScreen');
  await waitLayout(/^PlayButton$/);
  console.log(
    `revisit: offline, with the server stopped, the game starts from the worker's ` +
      `cache of ${worker.cached.length} files`,
  );

  const errors = phone.lines.filter((line) => line.startsWith('page error'));
  if (errors.length) throw new Error(errors.join('\n'));
} catch (error) {
  failed = true;
  console.log(`revisit: ${error.message}`);
  console.log('the page said:\n  ' + phone.lines.slice(-30).join('\n  '));
}
await phone.close();
await server.close();
process.exit(failed ? 1 : 0);

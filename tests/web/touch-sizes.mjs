// Measures what a finger can touch on the page in headless Chromium as a phone and prints the
// figures as JSON; it checks nothing (no ctest runs it). On each screen it opens the page's
// test build on the scripted moments of Moments.mjs (the dice waiting, pieces offered with a
// stack and the yard, the pause pop-up, the settings panels with the game speed, the victory
// panel, "See results", the menus with the computer's level, the seats' names, How to play,
// Statistics and the review card, the screens of online play, an interstitial) and gives, per
// kind of control, the smallest touch area the layout reports (width x height in CSS pixels;
// for the pieces the largest too; a menu's or panel's buttons under its moment's name), and
// whether an interstitial's close lies over a control of the match under it.
// Usage: node touch-sizes.mjs [BUILD_WEB_DIR]
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { momentLayout, moments } from './Moments.mjs';
import { findChromium, serve } from './PageDriver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const buildDir = resolve(process.argv[2] || join(root, 'build-web'));
const driver = join(root, 'node_modules/playwright-core/index.mjs');
const executable = findChromium();
if (!executable || !existsSync(driver) || !existsSync(join(buildDir, 'ludo-script.wasm'))) {
  console.log("touch-sizes: needs chromium, node_modules (npm ci) and make web's build-web");
  process.exit(1);
}
const { chromium } = await import(pathToFileURL(driver).href);

const screens = [
  { width: 390, height: 844 },
  { width: 360, height: 640 },
  { width: 844, height: 390 },
  { width: 640, height: 360 },
  { width: 768, height: 1024 },
];

const overlaps = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

const server = await serve(buildDir, { files: { '/ludo.js': 'ludo-script.js' } });
const result = {};
try {
  for (const screen of screens) {
    const sizes = {};
    const note = (kind, item) => {
      const key =
        kind === 'button' && ['BackButton', 'SettingsButton'].includes(item.name)
          ? item.name
          : kind;
      const now = sizes[key];
      if (!now || Math.min(item.w, item.h) < Math.min(now.w, now.h))
        sizes[key] = { name: item.name, w: item.w, h: item.h };
      const most = sizes.largestPiece;
      if (kind === 'piece' && (!most || Math.min(item.w, item.h) > Math.min(most.w, most.h)))
        sizes.largestPiece = { name: item.name, w: item.w, h: item.h };
    };
    const layouts = {};
    for (const [name, lines] of Object.entries(moments)) {
      layouts[name] = await momentLayout(chromium, executable, server.url, screen, lines);
      const popUp = ['pause', 'settings', 'victory'].includes(name);
      const ofMatch = ['dice', 'pieces', 'advert'].includes(name);
      for (const item of layouts[name].items)
        note(popUp ? 'popUp' : ofMatch || item.kind !== 'button' ? item.kind : name, item);
    }
    const close = layouts.advert.items.find((item) => item.kind === 'advert');
    const under = close
      ? layouts.dice.items.filter((item) => overlaps(item, close)).map((item) => item.name)
      : null;
    result[`${screen.width}x${screen.height}`] = { smallest: sizes, advertCloseOver: under };
  }
} finally {
  await server.close();
}
console.log(JSON.stringify(result, null, 2));

// Measures what a finger can touch on the page in headless Chromium as a phone and prints the
// figures as JSON; it checks nothing (no ctest runs it). On each screen it opens the page's
// test build on a few scripted moments of a match (the dice waiting, pieces offered with a
// stack and the yard, the pause pop-up, the settings panel, the victory panel, an interstitial)
// and gives, per kind of control, the smallest touch area the layout reports (width x height in
// CSS pixels; for the pieces the largest too), and whether an interstitial's close lies over a control of the match under it.
// Usage: node touch-sizes.mjs [BUILD_WEB_DIR]
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { findChromium, layout, openPhone, serve } from './PageDriver.mjs';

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
  { width: 768, height: 1024 },
];

// A match against the computer with the person's dice waiting.
const waiting = ['seed 5', 'options QuickAI true', 'open GamePlay', 'settle'];
const moments = {
  dice: waiting,
  // Blue's pieces: two stacked on step 10, one on 30 and one in the yard, all offered by a six.
  pieces: [
    'seed 5',
    'options Quick4 false',
    'open GamePlay',
    'place Blue 0 10',
    'place Blue 1 10',
    'place Blue 2 30',
    'force 6',
    'roll',
    'settle',
  ],
  pause: [...waiting, 'call GameVariables.onBackClick'],
  settings: [...waiting, 'call GameVariables.settingClicked'],
  victory: [
    'seed 5',
    'options Quick2 false',
    'open GamePlay',
    'place Yellow 0 57',
    'place Yellow 1 57',
    'place Yellow 2 57',
    'place Yellow 3 56',
    'force 1',
    'roll',
    'settle',
    'wait 3',
  ],
  // The second match start finds an interstitial loaded and shows it.
  advert: [
    'seed 5',
    'options QuickAI true',
    'open GamePlay',
    'wait 3',
    'open GamePlay',
    'wait 0.5',
  ],
};

const overlaps = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

async function momentLayout(url, screen, lines) {
  const phone = await openPhone(
    chromium,
    executable,
    `${url}?script=${encodeURIComponent(lines.join('\n') + '\n')}`,
    { viewport: screen },
  );
  try {
    await phone.waitFor('Script: done', 60000);
    return await layout(phone.page);
  } finally {
    await phone.close();
  }
}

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
      layouts[name] = await momentLayout(server.url, screen, lines);
      const popUp = ['pause', 'settings', 'victory'].includes(name);
      for (const item of layouts[name].items) note(popUp ? 'popUp' : item.kind, item);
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

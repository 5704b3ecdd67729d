// The page made for a thumb, in headless Chromium as a phone at 390 x 844 and 360 x 640, upright
// and sideways. On each screen the layout of every scripted moment of a match (the dice
// waiting, pieces offered, the pause pop-up, the settings panel with the game speed, the
// victory panel, "See results", an interstitial), of the menus (the home screen
// and its settings, How to play, Statistics, the review card, the game selection with the
// computer's level, the Local panel and the seats' names) and of online play (the online
// screen, the lobby, a match played online and the same with us away) gives every item a touch area of
// 44 x 44 points or more, no two of them over one another, and an interstitial's close over
// none of the match's controls. Then a quick
// match against the computer by taps: two quick taps on the interstitial's close open nothing
// under it, taps at an offered piece's edge and a square away from it reach it, upright and
// after the phone is turned, and the phone is asked to buzz on the way (sixes, captures).
// Usage: node touch.mjs BUILD_WEB_DIR. Exits 77 (skipped) without chromium or node_modules.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { momentLayout, moments } from './Moments.mjs';
import { browserFor, layout, openPhone, pressItem, serve, waitLayout } from './PageDriver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const buildDir = resolve(process.argv[2] || join(root, 'build-web'));
const { chromium, executable } = await browserFor('touch', {
  root,
  buildDir,
  page: ['ludo.wasm', 'ludo-script.wasm'],
});

const screens = [
  { width: 390, height: 844 },
  { width: 844, height: 390 },
  { width: 360, height: 640 },
  { width: 640, height: 360 },
];
// A control each moment is there to show, so that a moment that went wrong is not passed
// for having little to check.
const shows = {
  pause: 'HowToPlayButton',
  settings: 'SpeedTurboButton',
  seeResults: 'SeeResultsButton',
  homeSettings: 'SpeedTurboButton',
  howToPlay: 'CloseHowToPlayButton',
  statistics: 'CloseStatisticsButton',
  reviewCard: 'ReviewCardClose',
  vsComputer: 'LevelNormalButton',
  local: 'NamesButton',
  names: 'SeatNamesDone',
  onlineMenu: 'CodeButton',
  lobby: 'StartButton',
  onlineMatch: 'Emoji6Button',
  onlineAway: 'PlayMyselfButton',
};
const faults = [];
const fault = (text) => {
  faults.push(text);
  console.log(`touch: ${text}`);
};
const overlaps = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
const holds = (item, x, y) =>
  x >= item.x && x <= item.x + item.w && y >= item.y && y <= item.y + item.h;

// Every item of a layout 44 x 44 points or more, none over another.
function checkLayout(where, items) {
  for (const item of items)
    if (item.w < 44 || item.h < 44) fault(`${where}: ${item.name} is ${item.w} x ${item.h}`);
  for (let i = 0; i < items.length; ++i)
    for (let j = i + 1; j < items.length; ++j)
      if (overlaps(items[i], items[j]))
        fault(`${where}: ${items[i].name} and ${items[j].name} overlap`);
}

async function checkMoments(url) {
  for (const screen of screens) {
    const size = `${screen.width}x${screen.height}`;
    const layouts = {};
    for (const [name, lines] of Object.entries(moments)) {
      layouts[name] = await momentLayout(chromium, executable, url, screen, lines);
      const items = layouts[name].items;
      if (!items.length) fault(`${size} ${name}: nothing to touch`);
      if (shows[name] && !items.some((item) => item.name === shows[name]))
        fault(`${size} ${name}: no ${shows[name]}`);
      checkLayout(`${size} ${name}`, items);
    }
    const close = layouts.advert.items.find((item) => item.kind === 'advert');
    if (!close) fault(`${size}: no interstitial shown`);
    for (const moment of ['dice', 'pieces'])
      for (const item of close ? layouts[moment].items : [])
        if (overlaps(item, close)) fault(`${size}: the advert's close lies over ${item.name}`);
    console.log(`touch: ${size}: ${Object.keys(layouts).join(', ')} checked`);
  }
}

// A point `unit` squares from the piece's centre, inside its touch area and no other item's.
function pointAway(piece, items, squares) {
  for (const [dx, dy] of [
    [1, 0],
    [-1, 0],
    [0, 1],
    [0, -1],
  ]) {
    const x = piece.cx + dx * squares * piece.unit;
    const y = piece.cy + dy * squares * piece.unit;
    if (
      holds(piece, x, y) &&
      !items.some((other) => other.name !== piece.name && holds(other, x, y))
    )
      return { x, y };
  }
  return null;
}

async function playByTaps(url) {
  // The phone's buzzes, as the page asks for them.
  const phone = await openPhone(chromium, executable, `${url}?speed=20&seed=11`, {
    init: () => {
      window.ludoBuzzes = [];
      navigator.vibrate = (ms) => window.ludoBuzzes.push(ms) > 0;
    },
  });
  const page = phone.page;
  const press = (name) => pressItem(phone, name);
  try {
    await phone.waitFor('Scene: HomeScreen');
    await waitLayout(page, /^PlayButton$/);
    await press('PlayButton');
    await waitLayout(page, /^VsCompButton$/);
    await press('VsCompButton');
    await waitLayout(page, /^QuickAI2Button$/);
    await press('QuickAI2Button');
    await phone.waitFor('Scene: GamePlay');

    // Two quick taps on the interstitial's close: it closes, and the second tap reaches
    // nothing that was under it.
    const close = (await waitLayout(page, /^advert$/)).items[0];
    const from = phone.lines.length;
    await page.touchscreen.tap(close.x + close.w / 2, close.y + close.h / 2);
    await page.touchscreen.tap(close.x + close.w / 2, close.y + close.h / 2);
    const after = await waitLayout(page, /^dice$|^BackButton$/);
    const pressed = phone.lines.slice(from).filter((l) => l.includes('Pressed: '));
    if (pressed.join() !== 'Pressed: AdvertClose')
      fault(`two taps on the advert's close pressed ${pressed.join(', ')}`);
    if (after.items.some((item) => /Cancel|NoButton/.test(item.name)))
      fault("two taps on the advert's close opened a panel");

    // The person's turns: the dice, then an offered piece, tapped at its edge upright and a
    // square away once the phone has turned.
    const reached = [];
    for (let turn = 0; reached.length < 2 && turn < 200; ++turn) {
      const now = await waitLayout(page, /^(dice|piece|ReplayButton)$/, 60000);
      if (now.items.some((item) => item.name === 'ReplayButton')) break;
      const dice = now.items.find((item) => item.kind === 'dice');
      if (dice) {
        await press(dice.name);
        continue;
      }
      const pieces = now.items.filter((item) => item.kind === 'piece');
      const piece = { ...pieces[0], unit: now.unit };
      const squares = reached.length === 0 ? 0.39 : 1;
      const at = pointAway(piece, now.items, squares);
      if (!at) {
        await press(piece.name);
        continue;
      }
      await page.touchscreen.tap(at.x, at.y);
      await phone.waitFor(`Pressed: ${piece.name}`);
      reached.push(`${piece.name} ${squares === 1 ? 'a square away' : 'at its edge'}`);
      if (reached.length === 1) await page.setViewportSize({ width: 844, height: 390 });
    }
    if (reached.length < 2) fault(`only ${reached.length} of the two taps by a piece were made`);
    else console.log(`touch: taps reached ${reached.join(' and ')}`);
    checkLayout('sideways during play', (await layout(page)).items);
    // Sixes and captures came on the way, each with a short buzz (the effects are on).
    const buzzes = await page.evaluate(() => window.ludoBuzzes);
    if (!buzzes.length || buzzes.some((ms) => ms !== 40 && ms !== 120))
      fault(`the buzzes asked for: [${buzzes.join(', ')}]`);
  } finally {
    await phone.close();
  }
}

const server = await serve(buildDir);
const stills = await serve(buildDir, { files: { '/ludo.js': 'ludo-script.js' } });
try {
  await checkMoments(stills.url);
  await playByTaps(server.url);
} catch (error) {
  fault(error.stack || String(error));
} finally {
  await server.close();
  await stills.close();
}
if (faults.length) {
  console.log(`touch: FAILED (${faults.length})`);
  process.exit(1);
}
console.log('touch: passed');

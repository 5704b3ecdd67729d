// Seat names typed on the page, in headless Chromium as a phone: the names panel of the game
// selection screen opens the page's own text box for a row; what is typed there is kept in
// the browser's storage when the box is left by Enter, and a tap on another row leaves the
// box for that row's. After a reload the row's box starts with the kept name.
// Usage: node names.mjs BUILD_WEB_DIR. Exits 77 (skipped) without chromium or node_modules.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { browserFor, openPhone, pressItem, serve } from './PageDriver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const buildDir = resolve(process.argv[2] || join(root, 'build-web'));
const { chromium, executable } = await browserFor('names', {
  root,
  buildDir,
  page: ['index.html'],
});

const server = await serve(buildDir);
const phone = await openPhone(chromium, executable, `${server.url}?adverts=0&seed=3`);
const page = phone.page;
const press = (name) => pressItem(phone, name, 60000);
const box = page.locator('#typing');
const storedName = (colour) =>
  page.evaluate((key) => {
    const prefs = localStorage.getItem('/ludo/prefs.txt') || '';
    return (new RegExp(`^${key}\t(.*)$`, 'm').exec(prefs) || [])[1] || null;
  }, `SeatName.${colour}`);
const check = (ok, what) => {
  if (!ok) throw new Error(what);
};

// Home, then the local games' names panel.
const openPanel = async () => {
  await phone.waitFor('Scene: HomeScreen', 60000);
  await press('PlayButton');
  await phone.waitFor('Scene: GameSelection');
  await press('LocalButton');
  await press('NamesButton');
};

try {
  await openPanel();
  await press('RedNameButton');
  await box.waitFor({ state: 'visible' });
  check((await box.inputValue()) === '', 'a new name starts empty');
  await box.pressSequentially('Zoë 2');
  if (process.env.LUDO_WEB_SHOTS)
    await page.screenshot({ path: join(process.env.LUDO_WEB_SHOTS, 'names-typing.png') });
  await box.press('Enter');
  await box.waitFor({ state: 'hidden' });
  for (let i = 0; i < 100 && (await storedName('Red')) !== 'Zoë 2'; ++i)
    await page.waitForTimeout(50);
  check((await storedName('Red')) === 'Zoë 2', `Red is stored as ${await storedName('Red')}`);

  // A tap on another row leaves the box (its words kept) and opens it for that row.
  await press('BlueNameButton');
  await box.waitFor({ state: 'visible' });
  await box.fill('Sam');
  await press('GreenNameButton');
  for (let i = 0; i < 100 && (await storedName('Blue')) !== 'Sam'; ++i)
    await page.waitForTimeout(50);
  check((await storedName('Blue')) === 'Sam', `Blue is stored as ${await storedName('Blue')}`);
  await box.waitFor({ state: 'visible' });
  await box.press('Enter');
  await box.waitFor({ state: 'hidden' });

  // Remembered across a visit.
  await page.reload();
  phone.waitFor.from = phone.lines.length;
  await openPanel();
  await press('RedNameButton');
  await box.waitFor({ state: 'visible' });
  check((await box.inputValue()) === 'Zoë 2', `the box starts with ${await box.inputValue()}`);
  console.log('names: typed, kept and remembered');
} finally {
  await phone.close();
  await server.close();
}

// Four phones play one room of a real `ludo serve` on the loopback, each in headless Chromium
// with a browser profile of its own, by taps only: the first opens a room of four colours from
// the home screen, the others open its link, join and say they are ready, the host starts, and
// every page plays its own seat to the end of the match, all four ending on the same position.
// Then everyone asks to play again, and in the second match one page is reloaded, another is
// closed (the computer takes its seat and the others say so) and opened again on the same
// profile, where it comes back to its seat; all four end that match on one position too.
// The pages' logs ("online: ...", "Scene: ...", "Pressed: ...", "Notice: ...") and their
// layouts tell what they did.
// Usage: node online.mjs BUILD_WEB_DIR LUDO. Exits 77 (skipped) without chromium, node_modules
// or the native build's LUDO.
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { browserFor, openPhone, openTab, pressItem, skipLines, waitLayout } from './PageDriver.mjs';
import {
  createRoom,
  inRoom,
  joinRoom,
  matchEnd,
  playSeat,
  startMatch,
  startServer,
} from './OnlineRoom.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const buildDir = resolve(process.argv[2] || join(root, 'build-web'));
const ludo = resolve(process.argv[3] || join(root, 'build/ludo'));
const { chromium, executable } = await browserFor('online', {
  root,
  buildDir,
  page: ['index.html', 'ludo.wasm'],
  needs: [[existsSync(ludo), `no native build at ${ludo}`]],
});

const started = Date.now();
const seconds = () => Math.round((Date.now() - started) / 1000);
const say = (line) => console.log(`online: ${line} (${seconds()} s)`);

// A closed page's seat goes to the computer after this many seconds without it.
const awayAfter = 2;
const data = mkdtempSync(join(tmpdir(), 'ludo-online-'));
const server = await startServer(ludo, {
  web: buildDir,
  data,
  args: ['--away-after', String(awayAfter)],
});
// The game's clock at its fastest: a match takes under a minute of taps.
const address = `${server.url}?adverts=0&speed=100`;

// Every page has ended match `match` on one position; says which.
function sameEnd(phones, match) {
  const ends = phones.map((phone) => matchEnd(phone.lines, match));
  const hashes = new Set(ends.map((end) => end && `${end.hash} at version ${end.version}`));
  if (hashes.size !== 1 || ends.includes(null))
    throw new Error(`match ${match} ended at ${ends.map((e) => e && e.hash).join(', ')}`);
  say(`match ${match} ended on every page at ${[...hashes][0]}`);
}

// Reloads the page and waits for it to come back to its seat in the match under way.
async function reload(phone, code) {
  skipLines(phone);
  await phone.page.reload();
  const room = await inRoom(phone, 'playing');
  if (room.code !== code) throw new Error(`the reloaded page came back to ${room.code}`);
  await phone.waitFor('Scene: GamePlay');
  say(`a page reloaded came back to seat ${room.seat}`);
}

// Closes the phone's page; once the others say the computer plays for its colour, opens the
// page again in the same browser profile, where it comes back to its seat. Gives the new page.
async function closeAndReopen(phone, seat, others) {
  // Its colour, from the pieces it has moved.
  const colour = phone.lines
    .map((line) => /^Pressed: (\w+?)Piece\d$/.exec(line)?.[1])
    .find(Boolean);
  if (!colour) throw new Error('the page to close has moved no piece');
  others.forEach(skipLines);
  await phone.page.close();
  const notice = `${colour} is away: the computer plays for them`;
  await Promise.all(others.map((other) => other.waitFor(notice, 30000)));
  say(`a page closed: the others said "${notice}"`);

  const again = await openTab(phone, address);
  const room = await inRoom(again, 'playing');
  if (room.seat !== seat) throw new Error(`the page came back to seat ${room.seat}, not ${seat}`);
  await again.waitFor('Scene: GamePlay');
  say(`the page opened again came back to seat ${seat}`);
  return again;
}

// The four browsers, each with its profile, and the page of each that plays.
const browsers = [];
const phones = [];
let failed = false;
try {
  // --- the lobby: one page opens the room, three join it by its link ------------------
  const host = await openPhone(chromium, executable, address);
  browsers.push(host);
  phones.push(host);
  const { code } = await createRoom(host, 4);
  say(`the host opened room ${code}`);
  const guests = await Promise.all(
    [1, 2, 3].map(() => openPhone(chromium, executable, `${address}&room=${code}`)),
  );
  browsers.push(...guests);
  phones.push(...guests);
  const seats = [
    0,
    ...(await Promise.all(guests.map((g) => joinRoom(g, code)))).map((r) => r.seat),
  ];
  if (new Set(seats).size !== 4) throw new Error(`the pages hold seats ${seats.join(', ')}`);
  await startMatch(host);

  // --- match 1: every page plays its seat to the end ----------------------------------
  const taps = await Promise.all(phones.map((phone) => playSeat(phone, 1)));
  sameEnd(phones, 1);
  say(`taps of the four pages: ${taps.join(', ')}`);

  // --- match 2: Play again on every page -----------------------------------------------
  phones.forEach(skipLines);
  await Promise.all(
    phones.map(async (phone) => {
      await waitLayout(phone.page, /^RematchButton$/);
      await pressItem(phone, 'RematchButton');
    }),
  );
  await Promise.all(phones.map((phone) => phone.waitFor('Scene: GamePlay')));
  say('match 2 started on every page');

  // One guest reloads its page after two taps; once it has tapped twice more, another guest's
  // page is closed and opened again. The host and the last guest play on throughout.
  const [reloaded, closed, steady] = guests;
  let tapsSinceReload = 0;
  const reloadedPlays = async () => {
    await playSeat(reloaded, 2, { stop: (taps) => taps >= 2 });
    await reload(reloaded, code);
    const counted = (taps) => {
      tapsSinceReload = taps;
      return false;
    };
    return playSeat(reloaded, 2, { stop: counted });
  };
  const closedPlays = async () => {
    await playSeat(closed, 2, { stop: () => tapsSinceReload >= 2 });
    if (matchEnd(closed.lines, 2)) throw new Error('match 2 ended before a page was closed');
    phones[2] = await closeAndReopen(closed, seats[2], [host, reloaded, steady]);
    return playSeat(phones[2], 2);
  };
  const [, afterReload, afterReopen] = await Promise.all([
    playSeat(host, 2),
    reloadedPlays(),
    closedPlays(),
    playSeat(steady, 2),
  ]);
  sameEnd(phones, 2);
  // Both came back to playing their seats, not to watching the computer play them.
  if (!afterReload || !afterReopen)
    throw new Error(`after coming back the pages tapped ${afterReload} and ${afterReopen} times`);
  say(`after coming back the pages tapped ${afterReload} and ${afterReopen} times`);

  const faults = phones.flatMap((phone) =>
    phone.lines.filter((line) =>
      /^page error|taking the server's snapshot|could not be read|cannot be followed/.test(line),
    ),
  );
  if (faults.length) throw new Error(faults.join('\n'));
  say('four pages played a room through two matches, a reload and a page closed and opened');
} catch (error) {
  failed = true;
  console.log(`online: ${error.stack || error.message}`);
  phones.forEach((phone, i) => {
    console.log(`page ${i} said:\n  ${phone.lines.slice(-25).join('\n  ')}`);
  });
} finally {
  await Promise.all(browsers.map((browser) => browser.close().catch(() => {})));
  await server.stop();
  rmSync(data, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);

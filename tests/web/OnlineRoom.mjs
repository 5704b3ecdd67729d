// What the online tests share: a `ludo serve` of their own on the loopback serving the page, a
// room opened and joined by taps on the page's online screens, a seat played by taps at what
// the layout offers, and the position a copy of the match says it ended on.
import { spawn } from 'node:child_process';

import { layout, pressItem, waitLayout } from './PageDriver.mjs';

// `ludo serve` on a free port of 127.0.0.1 with the page's files in `web` and its rooms in
// `data`, without limits per client (one address holds every test client), and with `args`;
// resolves, once it says where it listens, to {port, url, child, stop}.
export function startServer(ludo, { web, data, args = [] }) {
  const child = spawn(
    ludo,
    ['serve', '--listen', '127.0.0.1:0', '--web', web, '--data', data]
      .concat(['--per-address', '0', '--message-rate', '0'])
      .concat(args),
    { stdio: ['ignore', 'pipe', 'inherit'] },
  );
  const stop = () =>
    new Promise((done) => {
      if (child.exitCode !== null || child.signalCode !== null) return done();
      child.once('exit', () => done());
      child.kill('SIGTERM');
    });
  return new Promise((resolvePort, reject) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const found = /listening on 127\.0\.0\.1:(\d+)/.exec(text);
      if (found) {
        const port = Number(found[1]);
        resolvePort({ port, url: `http://127.0.0.1:${port}/`, child, stop });
      }
    });
    child.once('exit', (status) => reject(new Error(`ludo serve ended first (${status})`)));
  });
}

// The room and seat the client's log line "online: in room CODE on seat N (PHASE)" names,
// waited for on `phone`: {code, seat, phase}.
export async function inRoom(phone, phase = '', timeout = 30000) {
  const line = await phone.waitFor(`online: in room`, timeout);
  const found = /online: in room (\w{6}) on seat (\d) \((\w+)\)/.exec(line);
  if (!found) throw new Error(`not a room line: ${line}`);
  if (phase && found[3] !== phase) throw new Error(`in ${found[3]}, not ${phase}: ${line}`);
  return { code: found[1], seat: Number(found[2]), phase: found[3] };
}

// From the home screen: Play online, Quick with `colours` colours, Create; the room opened.
export async function createRoom(phone, colours) {
  await phone.waitFor('Scene: HomeScreen');
  await pressItem(phone, 'PlayOnlineButton');
  await phone.waitFor('Scene: Online');
  await pressItem(phone, 'QuickButton');
  await pressItem(phone, `Seats${colours}Button`);
  await pressItem(phone, 'CreateButton');
  return inRoom(phone, 'lobby');
}

// A page opened on `/?room=CODE`: its join screen, Join, Ready; the seat taken.
export async function joinRoom(phone, code) {
  await phone.waitFor('Scene: Online');
  await pressItem(phone, 'JoinButton');
  const room = await inRoom(phone, 'lobby');
  if (room.code !== code) throw new Error(`joined ${room.code}, not ${code}`);
  await pressItem(phone, 'ReadyButton');
  return room;
}

// The host's Start once every seat is ready (until then Start is not offered).
export async function startMatch(host) {
  await waitLayout(host.page, /^StartButton$/);
  await pressItem(host, 'StartButton');
}

// The line "online: match N ended at version V on the server's position HASH" among `lines`:
// {version, hash}, or null before it.
export function matchEnd(lines, match) {
  const start = `online: match ${match} ended at version `;
  for (const line of lines) {
    const found =
      line.startsWith(start) && /at version (\d+) on the server's position (\S+)$/.exec(line);
    if (found) return { version: Number(found[1]), hash: found[2] };
  }
  return null;
}

// The one item of `layout` a tap of ours may reach in a match: the dice when we may roll, else
// the last offered piece; null when the match waits for someone else.
export function chooseMove(layout) {
  const pieces = layout.items.filter((item) => item.kind === 'piece');
  return layout.items.find((item) => item.kind === 'dice') || pieces.at(-1) || null;
}

// The page's layout once it counts `presses` presses and offers a move, looked for in the page
// at each of its display frames for at most `timeout` ms (then null).
function layoutWithMove(page, presses, timeout) {
  return page.evaluate(
    ([presses, timeout]) =>
      new Promise((resolve) => {
        const end = performance.now() + timeout;
        const look = () => {
          const now = window.ludoLayout?.();
          const offers = now?.items.some((item) => item.kind === 'dice' || item.kind === 'piece');
          if (offers && now.presses >= presses) return resolve(now);
          if (performance.now() > end) return resolve(null);
          requestAnimationFrame(look);
        };
        look();
      }),
    [presses, timeout],
  );
}

// How a page's seat is played: the move its layout offers, a touch at an item, and the presses
// its layout counts.
const pageSeat = (phone) => ({
  nextMove: async (presses, timeout) => {
    const now = await layoutWithMove(phone.page, presses, timeout);
    return now && chooseMove(now);
  },
  tap: (item) => phone.page.touchscreen.tap(item.x + item.w / 2, item.y + item.h / 2),
  presses: async () => (await layout(phone.page)).presses,
});

// Plays the own seat of `player` (a phone, or anything else with `lines`, `waitFor` and the
// `nextMove`, `tap` and `presses` of pageSeat) by taps at what its layout offers until its log
// says match `match` ended, or until `stop(taps)` (asked at least twice a second with the taps
// made) says so. After a tap the next look waits for a layout that counts the press. Resolves
// to the number of taps.
export async function playSeat(player, match, { stop = () => false } = {}) {
  const seat = player.page ? pageSeat(player) : player;
  let taps = 0;
  let presses = 0;
  while (!matchEnd(player.lines, match) && !stop(taps)) {
    const move = await seat.nextMove(presses, 500);
    if (!move) continue;
    await seat.tap(move);
    await player.waitFor(`Pressed: ${move.name}`);
    presses = await seat.presses();
    taps += 1;
  }
  return taps;
}

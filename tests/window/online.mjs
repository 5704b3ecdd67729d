// The game window joins a room of a real `ludo serve` on the loopback with three pages and
// plays a match with them to its end. A page (headless Chromium as a phone) opens a Quick room
// of four colours and two more join it by its link; the window, on a virtual X display, is
// started with `play --server ws://127.0.0.1:PORT/ws --room CODE`, which opens the join screen
// with the code filled in, and is clicked by xdotool at the positions of its layout file
// (`--dump-layout`): Join, Ready, then its own seat's dice and pieces. Every page and the
// window end the match on one position, as their logs say.
// Usage: node online.mjs BUILD_WEB_DIR LUDO. Exits 77 (skipped) without chromium, node_modules,
// Xvfb, xdotool, the page's build or the native build's LUDO.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

import { browserFor, lineWatch, openPhone } from '../web/PageDriver.mjs';
import {
  chooseMove,
  createRoom,
  inRoom,
  joinRoom,
  matchEnd,
  playSeat,
  startMatch,
  startServer,
} from '../web/OnlineRoom.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const buildDir = resolve(process.argv[2] || join(root, 'build-web'));
const ludo = resolve(process.argv[3] || join(root, 'build/ludo'));
const onPath = (tool) => spawnSync('sh', ['-c', `command -v ${tool}`]).status === 0;
const { chromium, executable } = await browserFor('window-online', {
  root,
  buildDir,
  needs: [
    [onPath('Xvfb') && onPath('xdotool'), 'no Xvfb or xdotool'],
    [existsSync(ludo), `no native build at ${ludo}`],
    [existsSync(join(buildDir, 'ludo.wasm')), `no page in ${buildDir} (make web)`],
  ],
});

const started = Date.now();
const say = (line) =>
  console.log(`window-online: ${line} (${Math.round((Date.now() - started) / 1000)} s)`);
// The longest wait for the window to show what is asked for, in ms.
const stepLimit = 60000;
// The game's clock at its fastest, in the window and on the pages.
const speed = 100;

// Polls `look` (at the pace of the window's frames) until it gives something, for at most
// `timeout` ms; then null.
async function poll(look, timeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = look();
    if (found) return found;
    if (Date.now() > end) return null;
    await new Promise((done) => setTimeout(done, 20));
  }
}

// Xvfb on a display of its own: {display, child}.
function startDisplay() {
  const child = spawn(
    'Xvfb',
    ['-displayfd', '3', '-screen', '0', '540x960x24', '-nolisten', 'tcp'],
    {
      stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    },
  );
  return new Promise((resolveDisplay, reject) => {
    let text = '';
    child.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolveDisplay({ display: `:${text.trim()}`, child });
    });
    child.once('exit', (status) => reject(new Error(`Xvfb ended first (${status})`)));
  });
}

// `ludo play` on `display`, joining room `code` of the server at `port`, with its preferences
// in `folder`; its log lines (standard output and error) collect in `lines`. Its seat is played
// by clicks at its layout's items: `press(name)`, and for playSeat `nextMove`, `tap`, `presses`.
function startWindow(display, port, code, folder) {
  const layoutFile = join(folder, 'layout.json');
  const child = spawn(
    ludo,
    ['--prefs-dir', join(folder, 'prefs'), 'play', '--no-adverts', '--speed', String(speed)]
      .concat(['--dump-layout', layoutFile])
      .concat(['--server', `ws://127.0.0.1:${port}/ws`, '--room', code]),
    {
      stdio: ['ignore', 'pipe', 'pipe'],
      env: { ...process.env, DISPLAY: display, SDL_AUDIODRIVER: 'dummy' },
    },
  );
  const watch = lineWatch();
  for (const stream of [child.stdout, child.stderr])
    createInterface({ input: stream }).on('line', watch.add);
  child.once('exit', (status) => watch.add(`window-online: the game exited (${status})`));

  const xdotool = (args) =>
    spawnSync('xdotool', args, { encoding: 'utf8', env: { ...process.env, DISPLAY: display } });
  let window = null;
  let sent = 0; // clicks sent; each is one press the layout counts
  // The layout once it counts every click sent, or null.
  const layout = () => {
    try {
      const now = JSON.parse(readFileSync(layoutFile, 'utf8'));
      return now.presses >= sent ? now : null;
    } catch {
      return null;
    }
  };
  const click = async (item) => {
    window ??= await poll(
      () => xdotool(['search', '--name', '^Race Home$']).stdout.split('\n')[0].trim(),
      stepLimit,
    );
    if (!window) throw new Error('no game window');
    const [x, y] = [Math.floor(item.x + item.w / 2), Math.floor(item.y + item.h / 2)];
    xdotool(['mousemove', '--window', window, String(x), String(y), 'click', '1']);
    sent += 1;
  };
  return {
    ...watch,
    child,
    // Clicks the item `name` once the layout shows it, and waits for the press in the log.
    async press(name) {
      const item = await poll(() => layout()?.items.find((i) => i.name === name), stepLimit);
      if (!item) throw new Error(`the window never showed ${name}`);
      await click(item);
      await watch.waitFor(`Pressed: ${name}`);
    },
    nextMove: (presses, timeout) =>
      poll(() => {
        const now = layout();
        return now && chooseMove(now);
      }, timeout),
    tap: click,
    presses: async () => sent,
  };
}

const work = mkdtempSync(join(tmpdir(), 'ludo-window-online-'));
const stops = [];
const phones = [];
let game = null;
let failed = false;
try {
  const { display, child: xvfb } = await startDisplay();
  stops.push(() => xvfb.kill());
  const server = await startServer(ludo, { web: buildDir, data: join(work, 'data') });
  stops.push(server.stop);
  const address = `${server.url}?adverts=0&speed=${speed}`;

  // --- the room: a page opens it, two join by its link, and the window by --room ----------
  const host = await openPhone(chromium, executable, address);
  phones.push(host);
  const { code } = await createRoom(host, 4);
  say(`a page opened room ${code}`);
  const guests = await Promise.all(
    [1, 2].map(() => openPhone(chromium, executable, `${address}&room=${code}`)),
  );
  phones.push(...guests);
  await Promise.all(guests.map((guest) => joinRoom(guest, code)));

  game = startWindow(display, server.port, code, work);
  stops.push(() => game.child.kill());
  await game.waitFor('Scene: Online', stepLimit);
  await game.press('JoinButton');
  const { seat } = await inRoom(game, 'lobby', stepLimit);
  await game.press('ReadyButton');
  say(`the window joined on seat ${seat} and is ready`);
  await startMatch(host);

  // --- the match: each plays its own seat to the end -----------------------------------
  const players = [...phones, game];
  const taps = await Promise.all(players.map((player) => playSeat(player, 1)));
  const ends = players.map((player) => matchEnd(player.lines, 1));
  const hashes = new Set(ends.map((end) => end && `${end.hash} at version ${end.version}`));
  if (hashes.size !== 1 || ends.includes(null))
    throw new Error(`the match ended at ${ends.map((e) => e && e.hash).join(', ')}`);
  if (!taps[3]) throw new Error('the window never played its seat');
  say(`the three pages and the window (${taps[3]} clicks) ended on ${[...hashes][0]}`);
} catch (error) {
  failed = true;
  console.log(`window-online: ${error.stack || error.message}`);
  if (game) console.log(`the window said:\n  ${game.lines.slice(-30).join('\n  ')}`);
  phones.forEach((phone, i) => {
    console.log(`page ${i} said:\n  ${phone.lines.slice(-15).join('\n  ')}`);
  });
} finally {
  await Promise.all(phones.map((phone) => phone.close().catch(() => {})));
  for (const stop of stops.reverse()) await stop();
  rmSync(work, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);

// The browser test's helpers: build-web/ served on the loopback, headless Chromium from PATH
// (or LUDO_CHROMIUM) as a phone, the page's log lines, its layout and taps at its items.
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
};

// The chromium executable: LUDO_CHROMIUM, or the first of these names on PATH.
export function findChromium() {
  const chosen = process.env.LUDO_CHROMIUM;
  if (chosen) return existsSync(chosen) ? chosen : null;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' });
    if (found.status === 0 && found.stdout.trim()) return found.stdout.trim();
  }
  return null;
}

// What a browser test needs before it starts: chromium, playwright-core from node_modules
// under `root`, and each of `needs` ([present, what is missing]); without one the test is
// skipped (exit 77). The files of `page` must be in `buildDir`, which the build makes: without
// them the test fails (exit 1). Resolves to {chromium, executable}: playwright's launcher and
// the browser it launches.
export async function browserFor(name, { root, buildDir, page = [], needs = [] }) {
  const executable = findChromium();
  const driver = join(root, 'node_modules/playwright-core/index.mjs');
  const missing = [
    [executable, 'no chromium'],
    [existsSync(driver), 'no node_modules (run npm ci)'],
    ...needs,
  ].find(([present]) => !present);
  if (missing) {
    console.log(`${name}: ${missing[1]}; skipped`);
    process.exit(77);
  }
  const absent = page.filter((file) => !existsSync(join(buildDir, file)));
  if (absent.length) {
    console.log(`${name}: no ${absent.join(' or ')} in ${buildDir}; build the web preset first`);
    process.exit(1);
  }
  const { chromium } = await import(pathToFileURL(driver).href);
  return { chromium, executable };
}

// Serves `root` on 127.0.0.1 at a free port; resolves to {url, close, served}, `served`
// listing each file sent as {path, file}. `files` maps an address's path to another file of
// `root` to send for it ({'/ludo.js': 'ludo-script.js'}); `headers` go with every file.
export function serve(root, { files = {}, headers = {} } = {}) {
  const served = [];
  const server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    const file = join(root, files[path] || (path === '/' ? 'index.html' : path));
    if (!file.startsWith(root) || !existsSync(file)) {
      res.writeHead(404);
      res.end();
      return;
    }
    served.push({ path, file });
    res.writeHead(200, {
      'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
      ...headers,
    });
    res.end(readFileSync(file));
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        served,
        // Stops listening and drops the browser's kept-alive connections too.
        close: () =>
          new Promise((done) => {
            server.close(done);
            server.closeAllConnections?.();
          }),
      });
    });
  });
}

// Log lines as they come: `add(line)` keeps one in `lines`; `waitFor(text)` resolves when a
// line containing it has come since the last line waited for.
export function lineWatch() {
  const lines = [];
  const waiters = [];
  const add = (text) => {
    lines.push(text);
    for (const w of waiters.splice(0)) {
      if (text.includes(w.text)) w.resolve(text);
      else waiters.push(w);
    }
  };
  const waitFor = (text, timeout = 20000) => {
    const from = lines.findIndex((l, i) => i >= waitFor.from && l.includes(text));
    if (from >= 0) {
      waitFor.from = from + 1;
      return Promise.resolve(lines[from]);
    }
    return new Promise((resolve, reject) => {
      const timer = setTimeout(
        () =>
          reject(
            new Error(`no log line with "${text}" in ${timeout} ms;
last lines:\n  ${lines.slice(-15).join('\n  ')}`),
          ),
        timeout,
      );
      waiters.push({
        text,
        resolve: (line) => {
          clearTimeout(timer);
          waitFor.from = lines.length;
          resolve(line);
        },
      });
    });
  };
  waitFor.from = 0;
  return { lines, add, waitFor };
}

// The log lines of `page` (its console and its errors) as lineWatch collects them.
function watch(page) {
  const { lines, add, waitFor } = lineWatch();
  page.on('console', (message) => add(message.text()));
  page.on('pageerror', (error) => add('page error: ' + error.message));
  return { lines, waitFor };
}

// Headless Chromium with a phone's page open on `url`. The page's log lines collect in
// `lines`; `waitFor(text)` resolves when a line containing it has come. `init`, a function,
// runs in the page before its own scripts at every load; `viewport` is the screen in CSS pixels
// (390 x 844 unless given). Gives {page, context, lines, waitFor, close}.
export async function openPhone(
  chromium,
  executablePath,
  url,
  { init, viewport = { width: 390, height: 844 } } = {},
) {
  const profile = mkdtempSync(join(tmpdir(), 'ludo-chromium-'));
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath,
    args,
    headless: true,
    viewport,
    deviceScaleFactor: 3,
    hasTouch: true,
    isMobile: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  const { lines, waitFor } = watch(page);
  if (init) await context.addInitScript(init);
  await page.goto(url);
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { page, context, lines, waitFor, close };
}

// Another tab of the phone's browser (the same storage) open on `url`, in front: {page, context,
// lines, waitFor, close}.
export async function openTab(phone, url) {
  const page = await phone.context.newPage();
  const { lines, waitFor } = watch(page);
  await page.goto(url);
  return { page, context: phone.context, lines, waitFor, close: () => page.close() };
}

// Makes the phone's `waitFor` look only at the lines that come after this call.
export function skipLines(phone) {
  phone.waitFor.from = phone.lines.length;
}

// The page's layout: {window, presses, items: [{name, kind, x, y, w, h}]}.
export function layout(page) {
  return page.evaluate(() => window.ludoLayout());
}

// Taps the middle of the first layout item matching `test` (a name or a predicate); waits
// for it to appear first. Returns the item.
export async function tapItem(page, test, timeout = 20000) {
  const match = typeof test === 'function' ? test : (item) => item.name === test;
  const end = Date.now() + timeout;
  for (;;) {
    const items = (await layout(page)).items;
    const item = items.find(match);
    if (item) {
      await page.touchscreen.tap(item.x + item.w / 2, item.y + item.h / 2);
      return item;
    }
    if (Date.now() > end)
      throw new Error(
        `nothing to tap matches ${test}; the layout has ${items.map((i) => i.name).join(', ')}`,
      );
    await page.waitForTimeout(50);
  }
}

// Taps the item named `name` and waits until the page logs the press.
export async function pressItem(phone, name, timeout = 20000) {
  await tapItem(phone.page, name, timeout);
  await phone.waitFor(`Pressed: ${name}`);
}

// The layout once an item whose name or kind matches `pattern` is in it.
export async function waitLayout(page, pattern, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const now = await layout(page);
    if (now.items.some((item) => pattern.test(item.name) || pattern.test(item.kind))) return now;
    if (Date.now() > end)
      throw new Error(`no ${pattern} in the layout: ${now.items.map((i) => i.name).join(', ')}`);
    await page.waitForTimeout(40);
  }
}

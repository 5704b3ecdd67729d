// Measures the page in headless Chromium as a phone and prints the figures as JSON; it checks
// nothing (no ctest runs it). Each run, in a fresh profile: the first visit's load to first
// frame on the loopback, the load from the offline cache after it, and every file the first
// visit downloads (the worker's cache fill too) with its gzip -9 size, from a server that
// sends no caching headers and from one that does; then, with the CPU slowed 4 times, a first
// visit's load to first frame and the script time of each frame while a piece walks in a
// quick match against the computer at the game's own speed.
// Usage: node measure.mjs [BUILD_WEB_DIR] [RUNS]   (RUNS: 3 unless given)
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { findChromium, layout, openPhone, serve, tapItem } from './PageDriver.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const buildDir = resolve(process.argv[2] || join(root, 'build-web'));
const runs = Number(process.argv[3] || 3);
const driver = join(root, 'node_modules/playwright-core/index.mjs');
const executable = findChromium();
if (!executable || !existsSync(driver) || !existsSync(join(buildDir, 'sw.js'))) {
  console.log("measure: needs chromium, node_modules (npm ci) and make web's build-web");
  process.exit(1);
}
const { chromium } = await import(pathToFileURL(driver).href);

const firstFrame = (page) =>
  page
    .waitForFunction(() => window.ludoFirstFrameMs, null, { timeout: 60000 })
    .then((handle) => handle.jsonValue());
const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  return sorted[Math.floor((sorted.length - 1) / 2)];
};
const percentile = (list, share) => {
  const sorted = [...list].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(share * sorted.length) - 1)];
};
const round = (n) => Math.round(n * 100) / 100;

// A first visit at full speed: first frame, the files it downloads, then a load from the
// worker's cache. `headers`: what the server sends with each file.
async function visit(url, headers = {}) {
  const server = await serve(buildDir, { headers });
  const phone = await openPhone(chromium, executable, 'about:blank');
  const page = phone.page;
  try {
    await page.goto(`${server.url}${url}`);
    const cold = await firstFrame(page);
    // The worker installed, its cache filled.
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      for (;;) {
        const keys = await caches.keys();
        const cache = keys.length ? await caches.open(keys[0]) : null;
        if (cache && (await cache.keys()).length >= 8) return;
        await new Promise((done) => setTimeout(done, 50));
      }
    });
    const files = server.served.map(({ path, file }) => {
      const bytes = readFileSync(file);
      return { path, bytes: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
    });
    const unique = new Map(files.map((f) => [f.path === '/' ? '/index.html' : f.path, f]));
    await page.reload();
    const cached = await firstFrame(page);
    return {
      firstFrameMs: round(cold),
      fromCacheFirstFrameMs: round(cached),
      requests: files,
      downloadedGzip: files.reduce((sum, f) => sum + f.gzip, 0),
      distinctFilesGzip: [...unique.values()].reduce((sum, f) => sum + f.gzip, 0),
    };
  } finally {
    await phone.close();
    await server.close();
  }
}

// A first visit with the CPU slowed 4 times, then a quick match at the game's own speed,
// timing each frame's script from the tap on a piece until it has walked. The page is
// cross-origin isolated, so that its clock reads to 5 µs rather than 100 µs.
async function slowed(url) {
  const server = await serve(buildDir, {
    headers: {
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
    },
  });
  const phone = await openPhone(chromium, executable, 'about:blank');
  const page = phone.page;
  try {
    const cdp = await phone.context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await page.goto(`${server.url}${url}`);
    const cold = await firstFrame(page);
    await phone.waitFor('Scene: HomeScreen');
    for (const name of ['PlayButton', 'VsCompButton', 'QuickAI2Button']) {
      await tapItem(page, name, 60000);
      await phone.waitFor(`Pressed: ${name}`);
    }
    const times = [];
    let walks = 0;
    for (let turn = 0; walks < 6 && turn < 80; turn++) {
      const end = Date.now() + 120000;
      let items = [];
      while (!items.some((item) => item.kind === 'dice' || item.kind === 'piece')) {
        if (Date.now() > end) throw new Error('no dice or piece to tap');
        await page.waitForTimeout(50);
        items = (await layout(page)).items;
      }
      const piece = items.filter((item) => item.kind === 'piece').pop();
      const target = piece || items.find((item) => item.kind === 'dice');
      if (piece)
        await page.evaluate(() => {
          window.ludoFrameTimes = [];
        });
      await page.touchscreen.tap(target.x + target.w / 2, target.y + target.h / 2);
      await phone.waitFor(`Pressed: ${target.name}`, 60000);
      if (!piece) continue;
      // Most of a walk of a few steps.
      await page.waitForTimeout(1000);
      times.push(
        ...(await page.evaluate(() => {
          const taken = window.ludoFrameTimes;
          window.ludoFrameTimes = undefined;
          return taken;
        })),
      );
      walks += 1;
    }
    const isolated = await page.evaluate(() => window.crossOriginIsolated);
    return {
      slowedFirstFrameMs: round(cold),
      isolated,
      walks,
      walkFrames: times.length,
      walkFrameMedianMs: round(median(times)),
      walkFrameP99Ms: round(percentile(times, 0.99)),
      walkFrameMaxMs: round(Math.max(...times)),
    };
  } finally {
    await phone.close();
    await server.close();
  }
}

const results = [];
for (let run = 1; run <= runs; run++) {
  const full = await visit('?adverts=0&seed=11');
  // From a host that lets the browser keep its files an hour, the worker's cache fill comes
  // from the browser's own cache instead of the network.
  const kept = await visit('?adverts=0&seed=11', { 'Cache-Control': 'max-age=3600' });
  const slow = await slowed('?adverts=0&seed=11');
  const result = { run, ...full, downloadedGzipCachingHost: kept.downloadedGzip, ...slow };
  results.push(result);
  const { requests, ...brief } = result;
  console.log(JSON.stringify(brief));
}
const summary = {};
for (const key of [
  'firstFrameMs',
  'fromCacheFirstFrameMs',
  'slowedFirstFrameMs',
  'downloadedGzip',
  'downloadedGzipCachingHost',
  'distinctFilesGzip',
  'walkFrameMedianMs',
  'walkFrameP99Ms',
])
  summary[key] = median(results.map((r) => r[key]));
console.log(
  JSON.stringify(
    {
      medianOfRuns: summary,
      targets: {
        firstFrameMs: 300,
        slowedFirstFrameMs: 1000,
        firstVisitGzip: 400 * 1024,
        walkFrameAt4xMs: 2,
      },
      firstVisitFiles: results[0].requests,
    },
    null,
    1,
  ),
);

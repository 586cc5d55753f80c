// Usage: node bench/web_startup.mjs PAGE_FOLDER [RUNS]
// The browser page's figures: every file of the page folder gzipped (what a
// first visit loads), and the time from navigation to the first frame in
// headless Chromium, as the median of RUNS loads (15 unless told): from the
// server, in a fresh profile each time, and from the service worker's copy.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, openPage, serveFolder } from '../tests/web/browser.mjs';

const [folder, runsText = '15'] = process.argv.slice(2);
const runs = Number(runsText);

const sizes = {};
for (const file of readdirSync(folder)) {
  const kind = file.endsWith('.bmp') ? 'pictures' : file.endsWith('.png') ? 'icons'
    : ['velmaro.wasm', 'velmaro.js'].includes(file) ? file : 'the rest';
  sizes[kind] = (sizes[kind] ?? 0) + gzipSync(readFileSync(join(folder, file)), { level: 9 }).length;
}
const kB = (bytes) => (bytes / 1000).toFixed(1);
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
const parts = Object.entries(sizes).sort((a, b) => b[1] - a[1]).map(([kind, bytes]) => `${kind} ${kB(bytes)}`);
console.log(`web page gzipped ${kB(total)} kB: ${parts.join(', ')}`);

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const firstFrame = (page) => page.evaluate(() => performance.getEntriesByName('velmaro-first-frame')[0].startTime);

const server = await serveFolder(folder);
const browser = await launchChromium();
try {
  const cold = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, server.url);
    cold.push(await firstFrame(page));
    await context.close();
  }
  const kept = [];
  const page = await openPage(browser, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  for (let i = 0; i < runs; ++i) {
    await page.reload();
    await page.waitForFunction(() => performance.getEntriesByName('velmaro-first-frame').length > 0);
    kept.push(await firstFrame(page));
  }
  console.log(`web navigation to first frame ${median(cold).toFixed(1)} ms from the server, ` +
              `${median(kept).toFixed(1)} ms kept by the service worker (medians of ${runs})`);
} finally {
  await browser.close();
  await server.close();
}

// Usage: node bench/web_startup.mjs PAGE_FOLDER [PAIRS]
// The browser page's figures: every file of the page folder gzipped (what a
// first visit loads), and the time from navigation to the first frame in
// headless Chromium, each load in a fresh browser context: the page against
// the floor page (web_floor.html beside this script: the same window laid
// out by hand in plain HTML, with no program, pictures or worker), in PAIRS
// pairs (30 unless told), taking turns at going first, the ratio the median
// of the pairs' ratios; then the page's start from its service worker's copy.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { bareName, launchChromium, openPage, serveFolder, waitForFirstFrame } from '../tests/web/browser.mjs';

const [folder, pairsText = '30'] = process.argv.slice(2);
const pairs = Number(pairsText);
const goal = 1.5;

const sizes = {};
for (const file of readdirSync(folder)) {
  const name = bareName(file);
  const kind = /@\dx\.bmp$/.test(name) ? 'dense pictures' : name.endsWith('.bmp') ? 'pictures'
    : name.endsWith('.png') ? 'icons'
    : name === 'velmaro.wasm' ? name : name === 'velmaro.html' ? 'velmaro.html with the program' : 'the rest';
  sizes[kind] = (sizes[kind] ?? 0) + gzipSync(readFileSync(join(folder, file)), { level: 9 }).length;
}
const kB = (bytes) => (bytes / 1000).toFixed(1);
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
const parts = Object.entries(sizes).sort((a, b) => b[1] - a[1]).map(([kind, bytes]) => `${kind} ${kB(bytes)}`);
console.log(`web page gzipped ${kB(total)} kB: ${parts.join(', ')}`);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const firstFrame = (page) => page.evaluate(() => performance.getEntriesByName('velmaro-first-frame')[0].startTime);

const server = await serveFolder(folder);
const floor = await serveFolder(dirname(fileURLToPath(import.meta.url)));
const floorUrl = new URL('web_floor.html', floor.url).href;
const browser = await launchChromium();
try {
  const fresh = async (url) => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, url);
    const time = await firstFrame(page);
    await context.close();
    return time;
  };
  const page = [], plain = [], ratios = [];
  for (let i = 0; i < pairs; ++i) {
    let ours, theirs;
    if (i % 2 === 0) {
      ours = await fresh(server.url);
      theirs = await fresh(floorUrl);
    } else {
      theirs = await fresh(floorUrl);
      ours = await fresh(server.url);
    }
    page.push(ours);
    plain.push(theirs);
    ratios.push(ours / theirs);
  }
  const ratio = median(ratios);
  console.log(`web navigation to first frame ${median(page).toFixed(1)} ms from the server; ` +
              `floor page ${median(plain).toFixed(1)} ms; pair by pair ${ratio.toFixed(3)}x ` +
              `(goal ${goal}x: ${ratio <= goal ? 'met' : 'missed'}; medians of ${pairs} pairs)`);

  const kept = [];
  const tab = await openPage(browser, server.url);
  await tab.evaluate(() => navigator.serviceWorker.ready);
  for (let i = 0; i < pairs; ++i) {
    await tab.reload();
    await waitForFirstFrame(tab);
    kept.push(await firstFrame(tab));
  }
  console.log(`web navigation to first frame ${median(kept).toFixed(1)} ms kept by the service worker ` +
              `(median of ${pairs})`);
} finally {
  await browser.close();
  await server.close();
  await floor.close();
}

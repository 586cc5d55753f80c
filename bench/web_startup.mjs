// Usage: node bench/web_startup.mjs PAGE_FOLDER [PAIRS]
// The browser page's figures: every file of the page folder gzipped (what a
// first visit loads) and those the first frame waits for, and the time
// from navigation to the first frame, once it is painted, in headless
// Chromium, each load in a fresh browser context: the page against
// the floor page (web_floor.html beside this script: the same window laid
// out by hand in plain HTML, with no program, pictures or worker), in PAIRS
// pairs (30 unless told), taking turns at going first, the ratio the median
// of the pairs' ratios. Beside them, in the same turns, the fetch floor: the
// floor page that first asks for the page's WebAssembly and four pictures as
// the page does and shows the window once all five are in, running no
// program; what the page takes beyond it is the program's reading, painting
// and showing. Then the page's start from its service worker's copy.
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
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

// The fetch floor, written from the floor page and the release's names in
// velmaro.html into a folder of its own with the five files.
const floorFile = join(dirname(fileURLToPath(import.meta.url)), 'web_floor.html');
const release = readFileSync(join(folder, 'velmaro.html'), 'utf8');
const files = JSON.parse(/files: (\{.*?\}),/.exec(release)[1]);
const pictures = JSON.parse(/const velmaroPictures = (\[.*?\]);/.exec(release)[1]).map((name) => files[name]);
// What the first frame waits for on a screen of one device pixel a pixel:
// the page with its program, the WebAssembly and the four pictures.
const gzipped = (name) => gzipSync(readFileSync(join(folder, name)), { level: 9 }).length;
const waited = { 'velmaro.html': gzipped('velmaro.html'), 'velmaro.wasm': gzipped(files['velmaro.wasm']),
                 pictures: pictures.reduce((sum, name) => sum + gzipped(name), 0) };
const waitedTotal = Object.values(waited).reduce((a, b) => a + b, 0);
const bytesGoal = 50000;
console.log(`web first frame waits for ${kB(waitedTotal)} kB gzipped (goal ${kB(bytesGoal)} kB: ` +
            `${waitedTotal <= bytesGoal ? 'met' : 'missed'}): ` +
            Object.entries(waited).map(([name, bytes]) => `${name} ${kB(bytes)}`).join(', '));
const fetchFolder = mkdtempSync(join(tmpdir(), 'velmaro-fetch-floor-'));
for (const name of [files['velmaro.wasm'], ...pictures]) copyFileSync(join(folder, name), join(fetchFolder, name));
const change = (text, from, to) => {
  if (!text.includes(from)) throw new Error(`web_floor.html no longer has ${JSON.stringify(from)}`);
  return text.replace(from, to);
};
let fetchFloor = readFileSync(floorFile, 'utf8');
fetchFloor = change(fetchFloor, '<style>', [files['velmaro.wasm'], ...pictures].map((name) =>
  `<link rel="preload" href="${name}" as="fetch" crossorigin>\n`).join('') + `<script>
const ready = Promise.all([
  WebAssembly.compileStreaming(fetch(${JSON.stringify(files['velmaro.wasm'])}, { credentials: 'same-origin' })),
  ...${JSON.stringify(pictures)}.map((name) => fetch(name).then((response) => response.arrayBuffer()))]);
</script>
<style>`);
fetchFloor = change(fetchFloor, '<div id="velmaro">', '<div id="velmaro" style="display: none">');
fetchFloor = change(fetchFloor, '<script>\nconst context', "<script>\nready.then(() => {\ndocument.getElementById('velmaro').style.display = '';\nconst context");
fetchFloor = change(fetchFloor, '  painted.port2.postMessage(null);\n});\n', '  painted.port2.postMessage(null);\n});\n});\n');
writeFileSync(join(fetchFolder, 'velmaro.html'), fetchFloor);

const server = await serveFolder(folder);
const floor = await serveFolder(dirname(floorFile));
const floorUrl = new URL('web_floor.html', floor.url).href;
const fetches = await serveFolder(fetchFolder);
const browser = await launchChromium();
try {
  const fresh = async (url) => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, url);
    const time = await firstFrame(page);
    await context.close();
    return time;
  };
  // Each turn loads the page, the floor and the fetch floor, each going
  // first in its turn.
  const urls = [server.url, floorUrl, fetches.url];
  const times = urls.map(() => []);
  for (let i = 0; i < pairs; ++i) {
    for (let k = 0; k < urls.length; ++k) {
      const at = (i + k) % urls.length;
      times[at].push(await fresh(urls[at]));
    }
  }
  const [page, plain, fetched] = times;
  const ratio = median(page.map((time, i) => time / plain[i]));
  console.log(`web navigation to first frame ${median(page).toFixed(1)} ms from the server; ` +
              `floor page ${median(plain).toFixed(1)} ms; pair by pair ${ratio.toFixed(3)}x ` +
              `(goal ${goal}x: ${ratio <= goal ? 'met' : 'missed'}; medians of ${pairs} pairs)`);
  console.log(`web fetch floor (the page's five fetches, no program) ${median(fetched).toFixed(1)} ms: ` +
              `${median(fetched.map((time, i) => time / plain[i])).toFixed(3)}x the floor page; ` +
              `the page ${median(page.map((time, i) => time / fetched[i])).toFixed(3)}x it, pair by pair`);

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
  await fetches.close();
  rmSync(fetchFolder, { recursive: true, force: true });
}

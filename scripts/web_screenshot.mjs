// Usage: VELMARO_PLACES=velmaro-places.js node scripts/web_screenshot.mjs PAGE_FOLDER OUTPUT.png
// The page in headless Chromium after a classic game: the free cells are
// clicked in turn until the result label shows the outcome.
import { launchChromium, openPage, serveFolder } from '../tests/web/browser.mjs';
import { cellsOf, clickButton, clickCell, label2 } from '../tests/web/window.mjs';

const [folder, output] = process.argv.slice(2);
const browser = await launchChromium();
const server = await serveFolder(folder);
try {
  const page = await openPage(browser, server.url);
  await page.setViewport({ width: 340, height: 480 });
  await clickButton(page, 'Button1');
  for (const k of [5, 1, 3, 8, 2, 4, 6, 7, 9]) {
    if ((await label2(page)) !== '') break;
    if ((await cellsOf(page))[k - 1] !== '.') continue;
    await clickCell(page, k);
  }
  await (await page.$('#velmaro')).screenshot({ path: output });
} finally {
  await server.close();
  await browser.close();
}

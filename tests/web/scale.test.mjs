// The page on dense screens and small ones: the board's canvas backed by the
// screen's own pixels and showing the pictures drawn for its density pixel
// for pixel, or the pictures themselves repeated when a release has none;
// presses that land on their cells at every density; the whole window on a
// phone held sideways, and the window at its size, enlarged, in a zoomed
// desktop browser.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { browser, server, serveFolder, sharedBrowserAndServer, waitForFirstFrame, writeRelease } from './browser.mjs';
import { buttons, clickButton, pressPoints } from './window.mjs';
import { boardDifferences, cellNames, noDifferences } from './board_pixels.mjs';

let bare;  // a release without the pictures drawn for dense screens
let bareServer;
let brokenServer;  // one dense cross that is no picture
sharedBrowserAndServer();
before(async () => {
  bare = writeRelease('without dense pictures', (parts) => {
    for (const file of readdirSync(parts).filter((name) => /@\dx\.bmp$/.test(name))) rmSync(join(parts, file));
  });
  bareServer = await serveFolder(bare.page);
  const broken = (request, response) => response.writeHead(200, { 'content-type': 'image/bmp' }).end('BM broken');
  brokenServer = await serveFolder(undefined, { answers: { 'tic3@2x.bmp': broken, 'tic3@3x.bmp': broken } });
});
after(async () => {
  await brokenServer?.close();
  await bareServer?.close();
  bare?.remove();
});

async function openAt(url, ratio, viewport = { width: 400, height: 520 }) {
  const page = await browser.newPage();
  const asked = [];
  page.on('request', (request) => asked.push(new URL(request.url()).pathname));
  await page.setViewport({ ...viewport, deviceScaleFactor: ratio });
  await page.goto(url);
  await waitForFirstFrame(page);
  return { page, asked };
}

describe('on a dense screen', () => {
  // Where a release has the dense pictures they are asked for; shown only
  // when all four read right.
  const releases = {
    'with its dense pictures': { served: () => server, asks: true, dense: true },
    'without dense pictures': { served: () => bareServer, asks: false, dense: false },
    'with a broken dense cross': { served: () => brokenServer, asks: true, dense: false },
  };
  const cases = [2, 3].flatMap((ratio) => Object.entries(releases).map(([release, c]) => ({ ratio, release, ...c })));
  for (const { ratio, release, served, asks, dense } of cases) {
    test(`at ${ratio} device pixels a pixel, a release ${release} shows the board pixel for pixel`, async () => {
      const { page, asked } = await openAt(served().url, ratio);
      assert.deepEqual(await page.$eval('canvas', (c) => {
        const r = c.getBoundingClientRect();
        return [c.width, c.height, r.width, r.height];
      }), [Math.round(340 * ratio), Math.round(480 * ratio), 340, 480]);
      // The dense pictures are asked for where the release has them, only
      // those of this density; a release without them says no error.
      const densities = asked.filter((path) => /@\dx\./.test(path)).map((path) => path.match(/@(\d)x\./)[1]);
      assert.deepEqual(densities, asks ? Array(4).fill(String(ratio)) : []);
      assert.equal(await page.$('dialog'), null);

      await clickButton(page, 'Button1');
      await page.mouse.click(...(await pointOf(page, pressPoints[4])));
      const names = await cellNames(page);
      assert.equal(names[4], 'centre, cross');
      const differences = await boardDifferences(page, ratio, dense, names);
      assert.deepEqual(differences, noDifferences(differences));
      if (dense) {
        // The dense cross is no copy of the small one made larger: the test
        // tells them apart.
        const repeated = await boardDifferences(page, ratio, false, names);
        assert.ok(repeated.cell5 > 0, 'the dense cross is the small one repeated');
      }
      await page.close();
    });
  }

  test('a missing picture is reported once, and the board is drawn with the others', async () => {
    const missing = await serveFolder(undefined, { leaveOut: ['tic4.bmp'] });
    try {
      const { page } = await openAt(missing.url, 2);
      const dialog = await page.waitForSelector('dialog[open]');
      assert.match(await dialog.evaluate((d) => d.textContent), /tic4\.bmp/);
      assert.equal((await page.$$('dialog')).length, 1);
      await page.click('dialog button');
      await clickButton(page, 'Button1');
      const names = await cellNames(page);
      const differences = await boardDifferences(page, 2, false, names);
      assert.deepEqual(differences, noDifferences(differences));
      await page.close();
    } finally {
      await missing.close();
    }
  });

  test('at one device pixel a pixel, nothing more is asked for or drawn', async () => {
    const { page, asked } = await openAt(server.url, 1);
    assert.deepEqual(asked.filter((path) => path.endsWith('.bmp')).map((path) => path.replace(/\.\w{12}\./, '.')).sort(),
                     ['/tic2.bmp', '/tic3.bmp', '/tic4.bmp', '/tic5.bmp']);
    assert.deepEqual(await page.$eval('canvas', (c) => [c.width, c.height]), [340, 480]);
    await page.close();
  });
});

// Where client pixel (x, y) of the window is on the page, however large the
// window is shown.
async function pointOf(page, { x, y }) {
  const box = await page.$eval('#velmaro', (b) => {
    const r = b.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / 340 };
  });
  return [box.left + x * box.scale, box.top + y * box.scale];
}

describe('every press', () => {
  // The press grid's columns meet at x = 113 and its rows at y = 155: the
  // last device pixel before an edge presses the cell before it.
  const edges = (ratio) => [
    { x: 113 - 1 / ratio, y: 110, k: 1 }, { x: 113, y: 110, k: 4 },
    { x: 150, y: 155 - 1 / ratio, k: 4 }, { x: 150, y: 155, k: 5 },
  ];
  for (const ratio of [1.5, 2, 3]) {
    test(`lands on its cell at ${ratio} device pixels a pixel`, async () => {
      const { page } = await openAt(server.url, ratio);
      const presses = [...pressPoints.map((point, i) => ({ ...point, k: i + 1 })), ...edges(ratio)];
      for (const { x, y, k } of presses) {
        await clickButton(page, 'Button2');
        await page.mouse.click(...(await pointOf(page, { x, y })));
        assert.equal((await cellNames(page))[k - 1].split(', ')[1], 'cross', `a press at ${x}, ${y}`);
      }
      await page.close();
    });
  }
});

// The window's box, a button's and the view, in CSS pixels.
const shownSizes = (page) => page.evaluate(() => {
  const box = document.getElementById('velmaro').getBoundingClientRect();
  const button = document.getElementById('Button4');
  return { box: [box.width, box.height], button: [button.getBoundingClientRect().height, getComputedStyle(button).fontSize],
           view: [window.innerWidth, window.innerHeight], page: document.documentElement.scrollHeight };
});

describe('a desktop browser zoomed to 200 %', () => {
  // Zoom shows CSS pixels as two device pixels each and leaves that many
  // fewer CSS pixels in the view: 640 x 350 of a 1280 x 700 window.
  test('enlarges the window, which the page scrolls to, and a press lands where it is pressed', async () => {
    const { page } = await openAt(server.url, 2, { width: 640, height: 350 });
    const shown = await shownSizes(page);
    assert.deepEqual({ box: shown.box, button: shown.button },
                     { box: [340, 480], button: [buttons.Button4.height, '13px'] }, JSON.stringify(shown));
    assert.ok(shown.page > shown.view[1], `the page does not scroll: ${JSON.stringify(shown)}`);
    // Scrolled to the foot of the window: Крестики поддавки, then the
    // bottom-right cell.
    await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
    const button = buttons.Button4;
    const [x, y] = await pointOf(page, { x: button.x + 10, y: button.y + 10 });
    assert.ok(y < shown.view[1], `Крестики поддавки is not in view after scrolling: ${y}`);
    await page.mouse.click(x, y);
    await page.mouse.click(...(await pointOf(page, pressPoints[8])));
    assert.equal((await cellNames(page))[8], 'bottom right, cross');
    await page.close();
  });
});

describe('a phone held sideways', () => {
  test('shows the whole window, and a tap plays where it lands', async () => {
    const page = await browser.newPage();
    await page.emulate({ viewport: { width: 667, height: 375, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
                                     isLandscape: true }, userAgent: '' });
    await page.goto(server.url);
    await waitForFirstFrame(page);
    const fit = await page.evaluate(() => {
      const r = document.getElementById('velmaro').getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: window.innerWidth,
               height: window.innerHeight, scroll: document.documentElement.scrollHeight };
    });
    assert.ok(fit.left >= 0 && fit.top >= 0 && fit.right <= fit.width && fit.bottom <= fit.height,
              JSON.stringify(fit));
    assert.ok(fit.scroll <= fit.height, `the page scrolls: ${JSON.stringify(fit)}`);
    const tap = async (point) => page.touchscreen.tap(...(await pointOf(page, point)));
    await tap({ x: buttons.Button1.x + 10, y: buttons.Button1.y + 10 });
    await tap(pressPoints[8]);
    assert.equal((await cellNames(page))[8], 'bottom right, cross');
    await page.close();
  });
});

// The browser page in Debian's Chromium: its layout read back from the
// screen, games of every variant played with real clicks, the pass button,
// and the app's manifest (player.test.mjs plays what a player meets in
// every engine); the keys that are no moves (held with Ctrl, Alt or Meta,
// the keypad with Num Lock off, inside a dialog), and a program that stops.
// The computer's choices are its own: every check holds whatever it plays.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { browser, openPage, server, serveFolder, sharedBrowserAndServer, waitForFirstFrame } from './browser.mjs';
import { boxOrigin, buttons, cellsOf, clickAt, clickButton, clickCell, controlPlaces, expectedRows, markPlaces, partColours,
  placeOf, pressPoints, readScreen } from './window.mjs';
import { byKeys, count, messages, playToMessage, pressKeypad, rowOf, tabTo, variants } from './games.mjs';

const background = [192, 220, 192];
sharedBrowserAndServer();

describe('the window', () => {
  test('has its controls at their places, on the light green, in tab order', async () => {
    const page = await openPage(browser, server.url);
    assert.equal(await page.title(), 'Velmaro');
    const places = await controlPlaces(page);
    for (const [name, place] of Object.entries(buttons)) assert.deepEqual(places[name], place, name);
    assert.deepEqual([places.Label1.x, places.Label1.y, places.Label1.width, places.Label1.height],
                     [9, 419, 312, 16]);
    assert.deepEqual([places.Label2.x, places.Label2.y, places.Label2.text], [109, 380, '']);
    assert.match(places.Label1.text, /Velmaro/);

    // The background around the controls and the board, and the board's
    // paper; before the first game, no mark.
    const screen = await readScreen(page, [{ x: 3, y: 3 }, { x: 10, y: 300 }, { x: 330, y: 470 },
                                          { x: 100, y: 100 }]);
    for (const colour of screen.colours.slice(0, 3)) assert.deepEqual(colour, background);
    assert.notDeepEqual(screen.colours[3], background);
    assert.equal(screen.cells, '.........');

    // The board, the canvas, is the last stop after the buttons.
    const order = [];
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.localName));
    }
    assert.deepEqual(order, ['Button1', 'Button2', 'Button4', 'Button3', 'canvas']);
    await page.close();
  });
});

// What the page shows as the rows every front end must show: its controls'
// places, texts, fonts and tab order, the colours as drawn, the focus after
// each press with the mouse, and the error dialog for a missing picture.
async function pageRows(page, missingUrl) {
  const rows = [`Form1 caption ${await page.title()}`];
  const [background] = (await readScreen(page, [{ x: 3, y: 3 }])).colours;
  rows.push(`Form1 background ${background.join(' ')}`);
  const tabWalk = [];
  for (let i = 0; i < 8; ++i) {
    await page.keyboard.press('Tab');
    const id = await page.evaluate(() => document.activeElement.id);
    if (id && !tabWalk.includes(id)) tabWalk.push(id);
  }
  const controls = await page.$$eval('#velmaro > button, #velmaro > span', (elements) => {
    const box = elements[0].parentElement.getBoundingClientRect();
    return elements.map((e) => {
      const r = e.getBoundingClientRect();
      const style = getComputedStyle(e);
      return { name: e.id, x: r.left - box.left, y: r.top - box.top, width: r.width, height: r.height,
               fits: e.style.width === '', text: e.textContent, pixels: parseFloat(style.fontSize),
               bold: Number(style.fontWeight) >= 700, italic: style.fontStyle === 'italic' };
    });
  });
  for (const c of controls) {
    rows.push(`${c.name} place ${c.x} ${c.y} ${c.fits ? 'fits' : `${c.width} ${c.height}`}`);
    rows.push(`${c.name} text${c.text ? ` ${c.text}` : ''}`);
    rows.push(`${c.name} font ${c.pixels} ${c.bold ? 'bold' : 'regular'} ${c.italic ? 'italic' : 'upright'}`);
    rows.push(`${c.name} tab ${tabWalk.indexOf(c.name)}`);
  }
  for (const c of controls.filter((c) => c.name.startsWith('Label') && c.text)) {
    const { darkest, commonest } = await partColours(page, c);
    rows.push(`${c.name} colour ${darkest}`, `${c.name} background ${commonest}`);
  }
  for (const name of tabWalk) {
    await clickButton(page, name);
    rows.push(`${name} focus-after ${await page.evaluate(() => document.activeElement.localName === 'canvas' ? 'Board'
      : document.activeElement.id || 'Form1')}`);
  }
  const missing = await openPage(browser, missingUrl);
  const dialog = await missing.waitForSelector('dialog[open]');
  rows.push(`box title ${await dialog.$eval('h1', (h) => h.textContent)}`);
  rows.push(`box message ${(await dialog.$eval('p', (p) => p.textContent)).split(': ')[0]}`);
  await missing.close();
  return rows.join('\n') + '\n';
}

describe('the layout table', () => {
  test('is what the page shows', async () => {
    const missingPicture = rowOf('box', 'message').match(/"(.*)"/)[1];
    const missing = await serveFolder(undefined, { leaveOut: [missingPicture] });
    const page = await openPage(browser, server.url);
    const folder = mkdtempSync(join(tmpdir(), 'velmaro-rows-'));
    try {
      writeFileSync(join(folder, 'expected'), expectedRows);
      writeFileSync(join(folder, 'actual'), await pageRows(page, missing.url));
      // A page is UTF-8 throughout, takes no focus of its own when it loads,
      // and has no start-up probe; the outcomes' texts are read in the games below.
      const leftOut = ['charset', 'focus', 'says-1', 'says-2', 'says-3', 'first-frame', 'after-error'];
      const compare = fileURLToPath(new URL('../conformance/compare_rows.sh', import.meta.url));
      try {
        execFileSync('sh', [compare, join(folder, 'expected'), join(folder, 'actual'), ...leftOut],
                     { encoding: 'utf8' });
      } catch (e) {
        assert.fail(`the page differs from the layout table:\n${e.stdout}`);
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
      await page.close();
      await missing.close();
    }
  });
});

describe('on a phone', () => {
  test('the window fills the screen\'s width and a tap plays', async () => {
    const page = await browser.newPage();
    await page.emulate({ viewport: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true,
                                     hasTouch: true }, userAgent: '' });
    await page.goto(server.url);
    await waitForFirstFrame(page);
    assert.equal(await page.evaluate(() => window.innerWidth), 340);
    const at = async (x, y) => {
      const origin = await boxOrigin(page);
      await page.touchscreen.tap(origin.x + x, origin.y + y);
    };
    await at(buttons.Button1.x + 10, buttons.Button1.y + 10);
    await at(pressPoints[4].x, pressPoints[4].y);
    // The move was taken: the pass button is off.
    assert.equal(await page.$eval('#Button3', (b) => b.disabled), true);
    await page.close();
  });
});

describe('a classic game', () => {
  test('puts the cross where the press was and the nought on its own cell', async () => {
    const page = await openPage(browser, server.url);
    await clickButton(page, 'Button1');
    assert.equal(await cellsOf(page), '.........');
    await clickCell(page, 5);
    const cells = await cellsOf(page);
    assert.equal(cells[4], 'X');
    assert.equal(count(cells, 'O'), 1);
    assert.equal(count(cells, '.'), 7);
    assert.equal(await page.$eval('#Button3', (b) => b.disabled), true);
    // A press of the right button, and one on the credit line, which is the
    // label's own.
    const free = [...cells].indexOf('.') + 1;
    await clickCell(page, free, { button: 'right' });
    const afterRight = await cellsOf(page);
    assert.equal(afterRight[free - 1], 'X');
    const [x, y, width, height] = placeOf('Label1');
    await clickAt(page, x + width / 2, y + height / 2);
    assert.equal(await cellsOf(page), afterRight);
    await page.close();
  });

  test('is played to its message', async () => {
    const page = await openPage(browser, server.url);
    const { message } = await playToMessage(page, 'Button1', variants.classic);
    assert.ok(messages.includes(message));
    await page.close();
  });
});

describe('every variant', () => {
  for (const [name, rules] of Object.entries(variants).slice(1)) {
    test(`${name} is played to its message`, async () => {
      const page = await openPage(browser, server.url);
      const { message } = await playToMessage(page, rules.button, rules);
      assert.ok(messages.includes(message));
      await page.close();
    });
  }
});

describe('the pass button', () => {
  test('does nothing before the first game and stays enabled', async () => {
    const page = await openPage(browser, server.url);
    await clickButton(page, 'Button3');
    assert.equal(await page.$eval('#Button3', (b) => b.disabled), false);
    assert.equal(await cellsOf(page), '.........');
    await page.close();
  });

  test('lets the computer open, then disables itself until the next game', async () => {
    const page = await openPage(browser, server.url, () => {
      // Counts the secure random numbers the page asks for.
      const original = crypto.getRandomValues.bind(crypto);
      window.randomValuesAsked = 0;
      crypto.getRandomValues = (array) => { window.randomValuesAsked += 1; return original(array); };
    });
    const asked = () => page.evaluate(() => window.randomValuesAsked);
    const beforeGame = await asked();
    await clickButton(page, 'Button1');
    await clickButton(page, 'Button3');
    // The opening's chance was seeded from the browser's secure random numbers.
    assert.ok(await asked() > beforeGame);
    const cells = await cellsOf(page);
    assert.equal(count(cells, 'O'), 1);
    assert.equal(count(cells, '.'), 8);
    assert.equal(await page.$eval('#Button3', (b) => b.disabled), true);
    await clickButton(page, 'Button3');
    assert.equal(await cellsOf(page), cells);
    await clickButton(page, 'Button2');
    assert.equal(await page.$eval('#Button3', (b) => b.disabled), false);
    await clickButton(page, 'Button3');
    assert.equal(await cellsOf(page), '....O....');  // the giveaway opens in the centre
    // The pass handed the focus on to the board: a second Enter plays its
    // marked cell, the centre, which is taken, and the opening stays.
    assert.equal(await page.evaluate(() => document.activeElement.localName), 'canvas');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    const after = await cellsOf(page);
    assert.equal(after[4], 'O', 'the computer\'s opening stays');
    assert.equal(after[3], 'X', 'Enter played the marked cell above the centre');
    await page.close();
  });
});

describe('the keyboard', () => {
  test('presses the focused button with Space and Enter', async () => {
    const page = await openPage(browser, server.url);
    await page.focus('#Button1');
    await page.keyboard.press('Space');
    await page.focus('#Button3');
    await page.keyboard.press('Enter');
    const cells = await cellsOf(page);
    assert.equal(count(cells, 'O'), 1);
    assert.equal(await page.$eval('#Button3', (b) => b.disabled), true);
    await page.close();
  });
});

describe('keys only', () => {
  test('play a whole game of every variant', async () => {
    const page = await openPage(browser, server.url);
    const keys = byKeys(pressKeypad);
    for (const rules of Object.values(variants)) {
      const { message } = await playToMessage(page, rules.button, rules, keys);
      assert.ok(messages.includes(message));
    }
    // The page did not scroll under the arrows and Space.
    assert.equal(await page.evaluate(() => window.scrollY), 0);
    await page.close();
  });

  test('the mark shows over the board while it has the focus, and is no part of the canvas', async () => {
    const page = await openPage(browser, server.url);
    await clickButton(page, 'Button1');
    const mark = markPlaces[4];
    const edge = { x: mark.x, y: mark.y + Math.floor(mark.height / 2) };
    const inside = { x: edge.x + 2, y: edge.y };
    const before = await readScreen(page, [edge, inside]);
    assert.notDeepEqual(before.colours[0], [0, 0, 0]);
    await tabTo(page, 'canvas');
    const marked = await readScreen(page, [edge, inside]);
    assert.deepEqual(marked.colours[0], [0, 0, 0], 'no mark on the centre');
    assert.deepEqual(marked.colours[1], before.colours[1], 'the mark is wider than its frame');
    assert.equal(marked.cells, '.........');
    const canvasPixel = await page.evaluate(({ x, y }) =>
      Array.from(document.querySelector('canvas').getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)), edge);
    assert.deepEqual(canvasPixel, before.colours[0], 'the mark is drawn on the canvas');
    // A digit with Ctrl is the browser's, no move.
    await page.keyboard.down('Control');
    await page.keyboard.press('5');
    await page.keyboard.up('Control');
    assert.equal(await cellsOf(page), '.........');
    // Elsewhere the focus leaves no mark.
    await page.keyboard.press('Tab');
    assert.deepEqual((await readScreen(page, [edge])).colours[0], before.colours[0]);
    await page.close();
  });
});

// In a new classic game, presses each of `keys` (a key, a list of keys
// held together, or a function that presses) on `stop` (a button's id, or
// canvas: the board): none plays; then `last`, which plays cell k alone,
// with the computer's answer.
async function onlyLastPlays(page, stop, keys, last, k) {
  await clickButton(page, 'Button1');
  await tabTo(page, stop);
  for (const key of keys) {
    if (typeof key === 'function') {
      await key(page);
      continue;
    }
    const held = [key].flat();
    for (const modifier of held.slice(0, -1)) await page.keyboard.down(modifier);
    await page.keyboard.press(held.at(-1));
    for (const modifier of held.slice(0, -1).reverse()) await page.keyboard.up(modifier);
  }
  const named = keys.map((key) => typeof key === 'function' ? String(key) : [key].flat().join('+')).join(', ');
  assert.equal(await cellsOf(page), '.........', `${stop}: ${named} played`);
  await last(page);
  const cells = await cellsOf(page);
  assert.equal(cells[k - 1], 'X', `${stop}: no cross in cell ${k}: ${cells}`);
  assert.deepEqual([count(cells, 'X'), count(cells, 'O')], [1, 1], `${stop}: ${cells}`);
}

describe('the key rules', () => {
  test('a digit held with Ctrl, Alt or Meta is no move, from a button or the board', async () => {
    const page = await openPage(browser, server.url);
    // The keypad's digits with Num Lock on, held with Ctrl (2), Alt (1) and Meta (4).
    const held = [['Control', '1'], ['Alt', '2'], ['Meta', '3'], (page) => pressKeypad(page, 1, 2),
                  (page) => pressKeypad(page, 6, 1), (page) => pressKeypad(page, 9, 4)];
    for (const stop of ['Button1', 'canvas'])
      await onlyLastPlays(page, stop, held, (page) => page.keyboard.press('5'), 5);
    await page.close();
  });

  test('with Num Lock off the keypad\'s keys are Home, the arrows, End and the rest, no moves', async () => {
    const page = await openPage(browser, server.url);
    // puppeteer's keypad keys are those of Num Lock off: Numpad7 is Home.
    const keypad = [1, 2, 3, 4, 5, 6, 7, 8, 9].map((digit) => `Numpad${digit}`);
    await onlyLastPlays(page, 'Button2', keypad, (page) => pressKeypad(page, 7), 1);
    // On the board the arrows among them move the mark, as arrows do there.
    const notArrows = keypad.filter((key, i) => i % 2 === 0);
    await onlyLastPlays(page, 'canvas', notArrows, (page) => pressKeypad(page, 3), 9);
    await page.close();
  });

  test('keys inside the error dialog are the dialog\'s: Esc closes it and the game goes on', async () => {
    const missing = await serveFolder(undefined, { leaveOut: ['tic4.bmp'] });
    try {
      const page = await openPage(browser, missing.url);
      await page.waitForSelector('dialog[open]');
      assert.equal(await page.evaluate(() => document.activeElement.closest('dialog') !== null), true);
      for (const key of ['5', 'Numpad5', 'Escape']) await page.keyboard.press(key);
      assert.notEqual(await page.$('#velmaro'), null, 'Esc in the dialog ended the program');
      await page.waitForSelector('dialog', { hidden: true });
      await clickButton(page, 'Button1');
      await clickCell(page, 5);
      assert.equal((await cellsOf(page))[4], 'X');
      await page.close();
    } finally {
      await missing.close();
    }
  });
});

describe('a program that stops once the window is shown', () => {
  // Out of memory as the program takes a picture in (an abort), and a trap
  // of the program's left uncaught in an event's handler or a promise's.
  const trap = 'new WebAssembly.RuntimeError("unreachable")';
  const stops = {
    aborted: (page) => page.evaluate(() => { try { Module._velmaro_picture_room(0, 2 ** 31 - 1); } catch {} }),
    trapped: (page) => page.addScriptTag({ content: `setTimeout(() => { throw ${trap}; });` }),
    'trapped in a promise': (page) => page.addScriptTag({ content: `Promise.resolve().then(() => { throw ${trap}; });` }),
  };
  for (const [how, stop] of Object.entries(stops)) {
    test(`(${how}) leaves in place of the window a sentence that says so, and loads again`, async () => {
      const page = await openPage(browser, server.url);
      await clickButton(page, 'Button1');
      await stop(page);
      const notice = await page.waitForSelector('#velmaro-stopped');
      assert.equal(await notice.$eval('p', (p) => p.textContent),
                   'Velmaro has stopped: the program failed and cannot go on. Load the page to play again.');
      assert.equal(await page.$('#velmaro'), null);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Load again');
      await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
      await waitForFirstFrame(page);
      await page.close();
    });
  }
});

describe('the app', () => {
  test('is installable, with its name, icon and a window of its own', async () => {
    const page = await openPage(browser, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await page.createCDPSession();
    assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    const { errors, data } = await session.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'Velmaro');
    assert.equal(manifest.display, 'standalone');
    // The tab's icon, added once the window is up.
    assert.deepEqual(await page.evaluate(() =>
      [...document.querySelectorAll('link[rel$=icon]')].map((link) => `${link.rel} ${link.getAttribute('href')}`)),
                     ['icon velmaro-192.png', 'apple-touch-icon velmaro-192.png']);
    for (const icon of manifest.icons) {
      const size = await page.evaluate(async (src) => {
        const image = await createImageBitmap(await (await fetch(src)).blob());
        return `${image.width}x${image.height}`;
      }, icon.src);
      assert.equal(size, icon.sizes);
    }
    await page.close();
  });
});

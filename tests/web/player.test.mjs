// The page as a player meets it, in the browser engine VELMARO_BROWSER
// names (chromium, firefox or webkit): it loads, plays by clicks and by
// keys, ends on Esc,
// reports a missing picture in a dialog, starts again with its server gone
// after one visit, and draws its canvas at the screen's pixels at two device
// pixels a pixel.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { browser, browserAt, engine, openPage, server, serveFolder, sharedBrowserAndServer, waitForFirstFrame }
  from './browser.mjs';
import { boardDifferences, cellNames, noDifferences } from './board_pixels.mjs';
import { byKeys, count, messages, playToMessage, pressKeypad, variants } from './games.mjs';
import { buttons, cellsOf, clickButton, clickCell, controlPlaces, label2 } from './window.mjs';

sharedBrowserAndServer();

describe('the page', () => {
  test('loads into the window: its buttons at their places and the bare board', async () => {
    const page = await openPage(browser, server.url);
    assert.equal(await page.title(), 'Velmaro');
    const places = await controlPlaces(page);
    for (const [name, place] of Object.entries(buttons)) assert.deepEqual(places[name], place, name);
    assert.equal(await cellsOf(page), '.........');
    assert.equal(await label2(page), '');
    assert.equal(await page.$('dialog'), null);
    await page.close();
  });
});

describe('every variant', () => {
  const ways = { 'with the mouse': () => undefined, 'with keys only': () => byKeys(pressKeypad) };
  for (const [way, how] of Object.entries(ways)) {
    test(`is played to its message ${way}`, async () => {
      const page = await openPage(browser, server.url);
      const keys = how();
      for (const rules of Object.values(variants)) {
        const { message } = await playToMessage(page, rules.button, rules, keys);
        assert.ok(messages.includes(message));
      }
      assert.equal(await page.evaluate(() => window.scrollY), 0);
      await page.close();
    });
  }
});

describe('Esc', () => {
  const focusCases = { 'the window': null, 'a button': 'Button2' };
  for (const [where, focus] of Object.entries(focusCases)) {
    test(`ends the program when ${where} has the focus; starting again loads the page afresh`, async () => {
      const page = await openPage(browser, server.url);
      await clickButton(page, 'Button1');
      if (focus) await page.focus(`#${focus}`);
      else await page.evaluate(() => document.activeElement.blur());
      await page.keyboard.press('Escape');
      assert.equal(await page.$('#velmaro'), null);
      assert.match(await page.$eval('#velmaro-ended', (e) => e.textContent), /Velmaro has ended/);
      await page.click('#velmaro-ended button');
      await page.waitForFunction(() => document.getElementById('velmaro-ended') === null &&
                                       performance.getEntriesByName('velmaro-first-frame').length > 0);
      assert.equal(await cellsOf(page), '.........');
      await page.close();
    });
  }
});

describe('a missing picture', () => {
  test('is reported in a dialog the player closes; the game then plays on', async () => {
    const missing = await serveFolder(undefined, { leaveOut: ['tic4.bmp'] });
    try {
      const page = await openPage(browser, missing.url);
      const dialog = await page.waitForSelector('dialog[open]');
      assert.match(await dialog.evaluate((d) => d.textContent), /tic4\.bmp/);
      // The dialog is modal: the window under it takes no click, neither
      // a button's nor the board's.
      await clickButton(page, 'Button1');
      await clickCell(page, 5);
      assert.notEqual(await page.$('dialog[open]'), null);
      assert.equal((await cellNames(page))[4], 'centre, empty');
      await page.click('dialog button');
      await page.waitForSelector('dialog', { hidden: true });
      // The pictures after the missing one were not read: a nought or an
      // empty cell draws nothing, a cross does.
      await clickButton(page, 'Button1');
      assert.equal(await cellsOf(page), '.........');
      await clickCell(page, 5);
      assert.equal((await cellsOf(page))[4], 'X');
      await page.close();
    } finally {
      await missing.close();
    }
  });
});

describe('with its server gone', () => {
  test('the page starts again and plays after one visit', async () => {
    const own = await serveFolder();
    const page = await openPage(browser, own.url);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await own.close();
    // Chromium can also be told that the network is gone.
    if (engine === 'chromium') await page.setOfflineMode(true);
    await page.reload();
    await waitForFirstFrame(page);
    await clickButton(page, 'Button1');
    await clickCell(page, 5);
    const cells = await cellsOf(page);
    assert.equal(cells[4], 'X');
    assert.equal(count(cells, 'O'), 1);
    await page.close();
  });
});

describe('at two device pixels a pixel', () => {
  test('the canvas has the screen\'s pixels and shows the dense pictures pixel for pixel', async () => {
    const page = await (await browserAt(2)).newPage();
    await page.setViewport({ width: 400, height: 520, deviceScaleFactor: 2 });
    await page.goto(server.url);
    await waitForFirstFrame(page);
    assert.deepEqual(await page.$eval('canvas', (c) => {
      const r = c.getBoundingClientRect();
      return [c.width, c.height, r.width, r.height];
    }), [680, 960, 340, 480]);
    const asked = await page.evaluate(() => performance.getEntriesByType('resource')
      .map((entry) => new URL(entry.name).pathname).filter((path) => /@\dx\./.test(path)));
    assert.deepEqual(asked.map((path) => path.match(/@(\d)x\./)[1]), ['2', '2', '2', '2']);

    await clickButton(page, 'Button1');
    await clickCell(page, 5);
    const names = await cellNames(page);
    assert.equal(names[4], 'centre, cross');
    const differences = await boardDifferences(page, 2, true, names);
    assert.deepEqual(differences, noDifferences(differences));
    assert.equal(await page.$('dialog'), null);
    await page.close();
  });
});

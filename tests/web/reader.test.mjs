// The page as a screen reader reads it, through Chromium's accessibility
// tree: the window an application, in which readers pass the keys on; the
// board a grid of nine cells named by their places and what they show, what
// each event came to said in a polite live region, row by row as the kit
// says it over its scripted game, and the buttons' Russian captions with
// their descriptions.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { browser, openPage, server, sharedBrowserAndServer } from './browser.mjs';
import { clickButton, clickCell, spokenRows, spokenSteps } from './window.mjs';

sharedBrowserAndServer();

// The page's accessibility tree as Chromium gives it to screen readers:
// { role, name, description, live, active (the DOM node of its active
// descendant), domNode, children }, without the nodes it ignores.
async function accessibilityTree(page) {
  const session = await page.createCDPSession();
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const shaped = (node) => {
    const children = (node.childIds ?? []).flatMap((id) => {
      const child = byId.get(id);
      if (!child) return [];
      return child.ignored ? shaped(child).children : [shaped(child)];
    });
    const property = (name) => node.properties?.find((p) => p.name === name)?.value;
    return { role: node.role?.value, name: node.name?.value ?? '', description: node.description?.value ?? '',
             live: property('live')?.value,
             active: property('activedescendant')?.relatedNodes?.[0]?.backendDOMNodeId,
             domNode: node.backendDOMNodeId, children };
  };
  return shaped(nodes[0]);
}

const find = (node, wanted) => wanted(node) ? node
  : node.children.reduce((found, child) => found ?? find(child, wanted), undefined);
const all = (node, wanted) => [...(wanted(node) ? [node] : []), ...node.children.flatMap((c) => all(c, wanted))];
const textOf = (node) => node.role === 'StaticText' ? node.name : node.children.map(textOf).join('');

// The board's cells in reading order, rows of three, by their names.
async function boardRows(page) {
  const board = find(await accessibilityTree(page), (n) => n.role === 'grid');
  assert.ok(board, 'no grid in the accessibility tree');
  assert.equal(board.name, 'Board');
  const rows = board.children.filter((n) => n.role === 'row');
  return rows.map((row) => all(row, (n) => n.role === 'gridcell').map((cell) => cell.name));
}

const places = [['top left', 'top middle', 'top right'], ['middle left', 'centre', 'middle right'],
  ['bottom left', 'bottom middle', 'bottom right']];
// Cell k runs down each column in turn; the tree reads by rows.
const inReadingOrder = (rows) => [1, 2, 3, 4, 5, 6, 7, 8, 9].map((k) => rows[(k - 1) % 3][Math.floor((k - 1) / 3)]);

describe('the board', () => {
  test('is a grid of three rows of three cells, named as they show, that follows the game', async () => {
    const page = await openPage(browser, server.url);
    const empty = places.map((row) => row.map((place) => `${place}, empty`));
    assert.deepEqual(await boardRows(page), empty);
    await clickButton(page, 'Button1');
    await clickCell(page, 5);
    const cells = (await boardRows(page)).flat();
    assert.equal(cells[4], 'centre, cross');
    assert.equal(cells.filter((name) => name.endsWith(', nought')).length, 1, cells.join(' / '));
    assert.equal(cells.filter((name) => name.endsWith(', empty')).length, 7, cells.join(' / '));
    // Each keeps its place whatever it shows.
    assert.deepEqual(cells.map((name) => name.split(', ')[0]), places.flat());
    // A new game empties them again.
    await clickButton(page, 'Button2');
    assert.deepEqual(await boardRows(page), empty);

    // With the focus on the board, the marked cell is its active cell.
    while (await page.evaluate(() => document.activeElement.localName !== 'canvas')) await page.keyboard.press('Tab');
    for (const [key, name] of [[null, 'centre, empty'], ['ArrowLeft', 'middle left, empty'],
      ['ArrowUp', 'top left, empty'], ['Space', 'top left, cross']]) {
      if (key) await page.keyboard.press(key);
      const tree = await accessibilityTree(page);
      const board = find(tree, (n) => n.role === 'grid');
      assert.equal(find(board, (n) => n.domNode === board.active)?.name, name, `after ${key}`);
    }
    await page.close();
  });
});

describe('the window', () => {
  test('is an application named by its caption, round the buttons and the board', async () => {
    const page = await openPage(browser, server.url);
    const tree = await accessibilityTree(page);
    const window = find(tree, (n) => n.role === 'application');
    assert.ok(window, 'no application in the accessibility tree');
    assert.equal(window.name, 'Velmaro');
    assert.ok(find(window, (n) => n.role === 'grid'), 'the board is outside the application');
    assert.equal(all(window, (n) => n.role === 'button').length, 4, 'the buttons are not all inside the application');
    await page.close();
  });
});

describe('what each event came to', () => {
  test('is said politely, row by row as the kit says it over its scripted game', async () => {
    const page = await openPage(browser, server.url);
    const region = find(await accessibilityTree(page), (n) => n.live === 'polite');
    assert.ok(region, 'no polite live region');
    assert.equal(region.role, 'status');
    // The live region's successive texts, as the page sets them.
    await page.evaluate(() => {
      const said = document.getElementById('velmaro-said');
      globalThis.velmaroSaid = [];
      new MutationObserver(() => globalThis.velmaroSaid.push(said.textContent.replace(/\u00a0$/, '')))
        .observe(said, { childList: true, characterData: true, subtree: true });
    });
    const heard = () => page.evaluate(() => globalThis.velmaroSaid.length);
    for (const step of spokenSteps) {
      const before = await heard();
      if (step.startsWith('Button')) {
        await clickButton(page, step);
      } else {
        let digit = step;
        if (step === 'next') {  // the first empty cell in reading order
          const names = inReadingOrder(await boardRows(page));
          const reading = places.flat();
          digit = String(reading.findIndex((place) => names.includes(`${place}, empty`)) + 1);
        }
        await page.keyboard.press(digit);
      }
      await page.waitForFunction((n) => globalThis.velmaroSaid.length > n, {}, before);
    }
    const texts = await page.evaluate(() => globalThis.velmaroSaid);
    await page.close();
    const scratch = mkdtempSync(join(tmpdir(), 'velmaro-said-'));
    try {
      writeFileSync(join(scratch, 'expected'), spokenRows);
      writeFileSync(join(scratch, 'actual'), texts.map((text, i) => `said ${i + 1} ${text}\n`).join(''));
      const compare = join(dirname(fileURLToPath(import.meta.url)), '..', 'conformance', 'compare_rows.sh');
      execFileSync(compare, [join(scratch, 'expected'), join(scratch, 'actual')], { encoding: 'utf8' });
    } catch (error) {
      assert.fail(`the live region said otherwise:\n${error.stdout ?? error.message}`);
    } finally {
      rmSync(scratch, { recursive: true });
    }
  });
});

describe('the buttons', () => {
  const descriptions = {
    en: ['you and the computer take turns; three of your crosses in a line win',
      'whoever completes a line of their own marks loses', 'the computer opens',
      'both place crosses; whoever completes any line loses'],
    ru: ['вы и компьютер ходите по очереди; три ваших крестика в ряд — победа',
      'кто выстроит ряд из своих знаков, тот проиграл', 'первый ход делает компьютер',
      'оба ставят крестики; кто выстроит любой ряд, тот проиграл'],
  };
  const captions = ['Крестики-нолики', 'Поддавки', 'Пасс', 'Крестики поддавки'];
  for (const [language, said] of [['en-GB', descriptions.en], ['ru-RU', descriptions.ru], ['de', descriptions.en]]) {
    test(`say what their games are in the browser's language (${language}), in Russian captions, as the board does`, async () => {
      const page = await openPage(browser, server.url, (language) => {
        Object.defineProperty(Navigator.prototype, 'language', { get: () => language });
      }, language);
      const tree = await accessibilityTree(page);
      const ids = ['Button1', 'Button2', 'Button3', 'Button4'];
      for (const [i, id] of ids.entries()) {
        const button = find(tree, (n) => n.role === 'button' && n.name === captions[i]);
        assert.ok(button, `no button ${captions[i]}`);
        assert.equal(button.description, said[i], id);
        assert.deepEqual(await page.$eval(`#${id}`, (b) => [b.title, b.lang]), [said[i], 'ru'], id);
      }
      // The board and its cells in the same language.
      const board = find(tree, (n) => n.role === 'grid');
      const russian = language === 'ru-RU';
      assert.equal(board.name, russian ? 'Поле' : 'Board');
      assert.ok(find(board, (n) => n.role === 'gridcell' && n.name === (russian ? 'в центре, пусто' : 'centre, empty')),
        'no empty centre in the board\'s language');
      // The page around them is English, the result too.
      assert.equal(await page.$eval('html', (h) => h.lang), 'en');
      assert.equal(await page.$eval('#Label2', (l) => l.lang), '');
      await page.close();
    });
  }
});

// Games played on the page as a player plays them, in any engine: with the
// mouse or with keys only, each move checked on the screen against the
// rules of its variant. The computer's choices are its own: every check
// holds whatever it plays.

import assert from 'node:assert/strict';
import { engine } from './browser.mjs';
import { cellsOf, clickButton, clickCell, expectedRows, label2 } from './window.mjs';

const lines = [[1, 2, 3], [4, 5, 6], [7, 8, 9], [1, 4, 7], [2, 5, 8], [3, 6, 9], [1, 5, 9], [3, 5, 7]];
// The value of the row SUBJECT FIELD of the layout table's rows.
export const rowOf = (subject, field) => expectedRows.split('\n').find((line) => line.startsWith(`${subject} ${field} `))
  ?.slice(subject.length + field.length + 2);
const [youWin, youLost, tieGame] = ['says-1', 'says-2', 'says-3'].map((field) => rowOf('Label2', field));
export const messages = [youWin, youLost, tieGame];

export const hasLine = (cells, mark) => lines.some((line) => line.every((k) => cells[k - 1] === mark));
export const withCross = (cells, k) => cells.slice(0, k - 1) + 'X' + cells.slice(k);
export const count = (cells, mark) => [...cells].filter((c) => c === mark).length;

// How a player moves: with the mouse, or with keys only (byKeys).
export const byMouse = { start: clickButton, move: clickCell };

// Plays the game started by `button` to its first message, pressing the
// first free cell each time, and checks every move on the screen: the
// player's cross where it was pressed, then at most one mark of the
// computer's, and the message that the board calls for.
export async function playToMessage(page, button, rules, how = byMouse) {
  await how.start(page, button);
  let cells = await cellsOf(page);
  assert.equal(await label2(page), '');
  for (let moves = 0; moves < 9; ++moves) {
    const k = [...cells].indexOf('.') + 1;
    assert.ok(k > 0, `a free cell on ${cells}`);
    await how.move(page, k);
    const before = withCross(cells, k);
    cells = await cellsOf(page);
    const added = [...cells].filter((c, i) => c !== before[i]);
    assert.ok(added.length <= 1 && added.every((c) => c === rules.computer), `${before} then ${cells}`);
    const message = await label2(page);
    assert.equal(message, rules.expected(before, cells), `message on ${cells}`);
    if (message) return { cells, message };
  }
  assert.fail('no message after nine moves');
}

export const variants = {
  classic: {
    button: 'Button1',
    computer: 'O',
    expected: (afterPlayer, cells) => hasLine(afterPlayer, 'X') ? youWin
      : hasLine(cells, 'O') ? youLost : count(cells, '.') === 0 ? tieGame : '',
  },
  giveaway: {
    button: 'Button2',
    computer: 'O',
    expected: (afterPlayer, cells) => hasLine(afterPlayer, 'X') ? youLost
      : hasLine(cells, 'O') ? youWin : count(cells, '.') === 0 ? tieGame : '',
  },
  'crosses giveaway': {
    button: 'Button4',
    computer: 'X',
    expected: (afterPlayer, cells) => hasLine(afterPlayer, 'X') ? youLost
      : hasLine(cells, 'X') ? youWin : '',
  },
};

export const focusedName = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.localName);

// Tab until `name` (a button's id, or canvas: the board) has the focus;
// from the board, the last stop, Shift+Tab back, as the focus would
// otherwise leave the page for the browser's own bar (where a key sent by
// a test, not typed, may not follow it back).
export async function tabTo(page, name) {
  let back = false;
  for (let i = 0; i < 7; ++i) {
    const focused = await focusedName(page);
    if (focused === name) break;
    back ||= focused === 'canvas';
    if (back) await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    if (back) await page.keyboard.up('Shift');
  }
  assert.equal(await focusedName(page), name);
}

// A key of the numeric keypad with Num Lock on, as a keyboard sends it:
// WebDriver's keypad keys are those, puppeteer's own for Chromium those of
// Num Lock off.
// In Chromium it may be held with the modifiers CDP names (1 Alt, 2 Ctrl,
// 4 Meta, 8 Shift).
export async function pressKeypad(page, digit, modifiers = 0) {
  if (engine !== 'chromium') return page.keyboard.press(`Numpad${digit}`);
  const session = await page.target().createCDPSession();
  const key = { key: String(digit), code: `Numpad${digit}`, windowsVirtualKeyCode: 0x60 + digit, location: 3,
                modifiers };
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', text: String(digit), ...key });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  await session.detach();
}

// A player with a keyboard only: Tab to a button and Space (' ', as every
// engine names it); each cell in turn by its digit (1 2 3 the top row) from
// whatever has the focus, by its keypad key (7 8 9 the top row) as
// pressKeypad(page, digit) sends it with Num Lock on, and by the board's
// mark, moved with the arrows and pressed with Space or Enter.
export function byKeys(pressKeypad) {
  let mark = 5;  // the mark starts on the centre
  let moves = 0;
  return {
    start: async (page, button) => {
      await tabTo(page, button);
      await page.keyboard.press(' ');
    },
    move: async (page, k) => {
      const col = Math.floor((k - 1) / 3) + 1, row = (k - 1) % 3 + 1;
      switch (moves++ % 4) {
        case 0: await page.keyboard.press(String((row - 1) * 3 + col)); break;
        case 1: await pressKeypad(page, (3 - row) * 3 + col); break;
        default:
          await tabTo(page, 'canvas');
          while (mark !== k) {
            const markCol = Math.floor((mark - 1) / 3) + 1, markRow = (mark - 1) % 3 + 1;
            const [arrow, step] = markCol < col ? ['ArrowRight', 3] : markCol > col ? ['ArrowLeft', -3]
              : markRow < row ? ['ArrowDown', 1] : ['ArrowUp', -1];
            await page.keyboard.press(arrow);
            mark += step;
          }
          await page.keyboard.press(moves % 2 ? 'Enter' : ' ');
      }
    },
  };
}

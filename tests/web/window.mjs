// The page's window as a player sees and uses it: its places as the layout
// says, presses at client pixels with a real mouse, and the board read back
// from a screenshot.

import { execFileSync } from 'node:child_process';

// The layout's numbers as the game was built with them, from velmaro-places
// (VELMARO_PLACES): placeOf(name) gives the numbers of the item `name`.
const placesProgram = process.env.VELMARO_PLACES;
if (!placesProgram) throw new Error('VELMARO_PLACES names no velmaro-places program');
const places = new Map(execFileSync(process.execPath, [placesProgram], { encoding: 'utf8' })
  .split('\n').filter((line) => line !== '').map((line) => {
    const [name, ...values] = line.split(' ');
    return [name, values.map(Number)];
  }));
// The rows every front end must show, as "SUBJECT FIELD VALUE..." lines.
export const expectedRows = execFileSync(process.execPath, [placesProgram, 'conformance'], { encoding: 'utf8' });
// The kit's scripted game for the speech rows: its steps, and what the kit
// says over it as "said N TEXT" lines.
const speech = execFileSync(process.execPath, [placesProgram, 'speech'], { encoding: 'utf8' }).split('\n');
export const spokenSteps = speech.find((line) => line.startsWith('steps ')).split(' ').slice(1);
export const spokenRows = speech.filter((line) => line.startsWith('said ')).map((line) => line + '\n').join('');
export function placeOf(name) {
  const values = places.get(name);
  if (!values) throw new Error(`velmaro-places gives no ${name}`);
  return values;
}

// The window as its layout says: places in the client area.
export const buttons = {
  Button1: { x: 16, y: 16, width: 145, height: 33, text: 'Крестики-нолики' },
  Button2: { x: 176, y: 16, width: 145, height: 33, text: 'Поддавки' },
  Button4: { x: 16, y: 335, width: 177, height: 33, text: 'Крестики поддавки' },
  Button3: { x: 208, y: 335, width: 113, height: 33, text: 'Пасс' },
};
// Cell k = 1..9 runs down each column in turn: the corner of its picture,
// and the point that presses it.
const cells = [1, 2, 3, 4, 5, 6, 7, 8, 9];
const point = ([x, y]) => ({ x, y });
export const cellPlaces = cells.map((k) => point(placeOf(`cell${k}`)));
export const pressPoints = cells.map((k) => point(placeOf(`press${k}`)));

// The board's focus mark over cell k, and how far in from the cell's edge
// the picture under it is whole.
export const markPlaces = cells.map((k) => {
  const [x, y, width, height] = placeOf(`mark${k}`);
  return { x, y, width, height };
});
const markInset = markPlaces[0].x - cellPlaces[0].x + 2;

// The window's buttons and labels as shown, by id: their places in the
// client area and their texts.
export const controlPlaces = (page) => page.$$eval('#velmaro > button, #velmaro > span', (elements) => {
  const box = elements[0].parentElement.getBoundingClientRect();
  return Object.fromEntries(elements.map((e) => {
    const r = e.getBoundingClientRect();
    return [e.id, { x: r.left - box.left, y: r.top - box.top, width: r.width, height: r.height, text: e.textContent }];
  }));
});

export async function boxOrigin(page) {
  return page.$eval('#velmaro', (box) => {
    const r = box.getBoundingClientRect();
    return { x: r.left, y: r.top };
  });
}

// A press at client pixel (x, y) of the window, with a real mouse (its
// left button, unless `options` say another).
export async function clickAt(page, x, y, options = {}) {
  const origin = await boxOrigin(page);
  await page.mouse.click(origin.x + x, origin.y + y, options);
}

// A press on cell k.
export const clickCell = (page, k, options) => clickAt(page, pressPoints[k - 1].x, pressPoints[k - 1].y, options);

export async function clickButton(page, name) {
  const b = buttons[name];
  await clickAt(page, b.x + b.width / 2, b.y + b.height / 2);
}

export const label2 = (page) => page.$eval('#Label2', (l) => l.textContent);

// The screen as the player sees it: a screenshot of the window, and at each
// cell's place the picture it shows: X (a cross), O (a nought), . (an empty
// cell, which looks as the bare board does) or ? (none of them), read inside
// the board's focus mark, which the page may show over a cell. Also the
// colours at the `points` asked for.
export async function readScreen(page, points = []) {
  const shot = await (await page.$('#velmaro')).screenshot({ encoding: 'base64' });
  return page.evaluate(async (shot, places, points, inset) => {
    const pixelsOf = async (blob) => {
      const image = await createImageBitmap(blob);
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const screen = await pixelsOf(await (await fetch(`data:image/png;base64,${shot}`)).blob());
    const pictures = {};
    for (const [mark, file] of [['X', 'tic3.bmp'], ['O', 'tic4.bmp'], ['.', 'tic5.bmp']]) {
      const response = await fetch(Module.files?.[file] ?? file, { cache: 'no-store' });
      if (response.ok) pictures[mark] = await pixelsOf(await response.blob());
    }
    const shows = (picture, left, top) => {
      let difference = 0;
      for (let y = inset; y < picture.height - inset; ++y)
        for (let x = inset; x < picture.width - inset; ++x)
          for (let c = 0; c < 3; ++c)
            difference += Math.abs(picture.data[(y * picture.width + x) * 4 + c] -
                                   screen.data[((top + y) * screen.width + left + x) * 4 + c]);
      return difference / ((picture.width - 2 * inset) * (picture.height - 2 * inset) * 3) < 2;
    };
    const cells = places.map(({ x, y }) =>
      Object.keys(pictures).find((mark) => shows(pictures[mark], x, y)) ?? '?').join('');
    const colours = points.map(({ x, y }) => Array.from(screen.data.slice((y * screen.width + x) * 4,
                                                                           (y * screen.width + x) * 4 + 3)));
    return { cells, colours };
  }, shot, cellPlaces, points, markInset);
}

export const cellsOf = async (page) => (await readScreen(page)).cells;

// The colours of the part { x, y, width, height } of the window as shown:
// the darkest (a text's colour) and the commonest (what is behind it).
export async function partColours(page, part) {
  const shot = await (await page.$('#velmaro')).screenshot({ encoding: 'base64', type: 'png' });
  return page.evaluate(async (shot, part) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${shot}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(part.x, part.y, part.width, part.height).data;
    const counts = new Map();
    let darkest = [255, 255, 255];
    for (let i = 0; i < data.length; i += 4) {
      const rgb = [data[i], data[i + 1], data[i + 2]];
      counts.set(rgb.join(' '), (counts.get(rgb.join(' ')) ?? 0) + 1);
      if (rgb[0] + rgb[1] + rgb[2] < darkest[0] + darkest[1] + darkest[2]) darkest = rgb;
    }
    const commonest = [...counts].sort((a, b) => b[1] - a[1])[0][0];
    return { darkest: darkest.join(' '), commonest };
  }, shot, part);
}

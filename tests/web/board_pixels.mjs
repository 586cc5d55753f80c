// The board's canvas read pixel by pixel, in any engine: whether each cell
// and the board around them show, at device pixels, the pictures that the
// cells' names call for.

import { cellPlaces } from './window.mjs';

// The cells as screen readers read them, k = 1..9.
export const cellNames = (page) => page.evaluate(() =>
  [1, 2, 3, 4, 5, 6, 7, 8, 9].map((k) => document.getElementById(`velmaro-cell${k}`).getAttribute('aria-label')));

// Compares the canvas's own pixels with what the board must show at
// `factor`: the board's background and, at each cell's place, the picture
// its name calls for, each the one drawn for that density (`dense`) or the
// picture itself with each pixel repeated `factor` x `factor` times. Returns
// how many pixels differ, by picture.
export async function boardDifferences(page, factor, dense, cellNames) {
  return page.evaluate(async (factor, dense, cellNames, cells) => {
    const decode = async (file) => {
      const response = await fetch(Module.files[file]);
      const image = await createImageBitmap(await response.blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    // The picture at device pixels: the dense one, or its own repeated.
    const shown = async (file) => {
      if (dense) {
        const picture = await decode(file.replace('.bmp', `@${factor}x.bmp`));
        return { width: picture.width, height: picture.height, at: (x, y) => picture.data.slice((y * picture.width + x) * 4, (y * picture.width + x) * 4 + 3) };
      }
      const picture = await decode(file);
      return { width: picture.width * factor, height: picture.height * factor,
               at: (x, y) => picture.data.slice((Math.floor(y / factor) * picture.width + Math.floor(x / factor)) * 4,
                                                (Math.floor(y / factor) * picture.width + Math.floor(x / factor)) * 4 + 3) };
    };
    const canvas = document.querySelector('canvas');
    const screen = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const differs = (picture, left, top, skip = () => false) => {
      let count = 0;
      for (let y = 0; y < picture.height; ++y)
        for (let x = 0; x < picture.width; ++x) {
          if (skip(left + x, top + y)) continue;
          const want = picture.at(x, y);
          const i = ((top + y) * screen.width + left + x) * 4;
          if (want[0] !== screen.data[i] || want[1] !== screen.data[i + 1] || want[2] !== screen.data[i + 2]) ++count;
        }
      return count;
    };
    const files = { cross: 'tic3.bmp', nought: 'tic4.bmp', empty: 'tic5.bmp' };
    const result = {};
    const cellPictures = [];
    for (const [k, name] of cellNames.entries()) {
      const picture = await shown(files[name.split(', ')[1]]);
      const place = { x: cells[k].x * factor, y: cells[k].y * factor, width: picture.width, height: picture.height };
      cellPictures.push(place);
      result[`cell${k + 1}`] = differs(picture, place.x, place.y);
    }
    const inCell = (x, y) => cellPictures.some((c) => x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height);
    result.board = differs(await shown('tic2.bmp'), 20 * factor, 60 * factor, inCell);
    return result;
  }, factor, dense, cellNames, cellPlaces);
}

export const noDifferences = (differences) => Object.fromEntries(Object.keys(differences).map((key) => [key, 0]));

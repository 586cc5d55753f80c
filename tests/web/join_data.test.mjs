// join_data.mjs over a WebAssembly file made here: the memory the program
// starts with is byte for byte the same, runs of up to 64 zeros are written
// out and longer ones left out, places whose encoding needs a sign bit or
// more bytes are kept, and a data count follows the pieces.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { signed, unsigned } from '../../packaging/web/wasm_numbers.mjs';

const script = new URL('../../packaging/web/join_data.mjs', import.meta.url).pathname;
const section = (id, content) => [id, ...unsigned(content.length), ...content];

// A module of two pages of memory, exported as "m", with `pieces` as its
// active data ([offset, bytes]) and, if asked, the data count.
function module(pieces, dataCount) {
  const data = [...unsigned(pieces.length), ...pieces.flatMap(([offset, bytes]) =>
    [0, 0x41, ...signed(offset), 0x0b, ...unsigned(bytes.length), ...bytes])];
  return Buffer.from([0x00, 0x61, 0x73, 0x6d, 1, 0, 0, 0, ...section(5, [1, 0, 2]), ...section(7, [1, 1, 0x6d, 2, 0]),
                      ...(dataCount ? section(12, unsigned(pieces.length)) : []), ...section(11, data)]);
}
const memory = async (bytes) =>
  Buffer.from((await WebAssembly.instantiate(bytes)).instance.exports.m.buffer);
const bytesOf = (length, seed) => Array.from({ length }, (_, i) => (i * 7 + seed) % 251 + 1);
const pieces = [
  [8, bytesOf(10, 1)],
  [8 + 10 + 1, bytesOf(5, 2)],          // after one zero: joined
  [19 + 5 + 64, bytesOf(3, 3)],         // after 64 zeros: joined
  [88 + 3 + 65, bytesOf(3, 4)],         // after 65 zeros: left apart
  [8200, bytesOf(4, 5)],                // its place, written short, would read as negative
  [70000, bytesOf(20, 6)],              // and three bytes
];

for (const dataCount of [false, true]) {
  test(`the joined file starts with the same memory${dataCount ? ', its data count following' : ''}`, async () => {
    const folder = mkdtempSync(join(tmpdir(), 'velmaro-join-'));
    try {
      const file = join(folder, 'program.wasm');
      const before = module(pieces, dataCount);
      writeFileSync(file, before);
      execFileSync(process.execPath, [script, file]);
      const after = readFileSync(file);
      assert.ok(WebAssembly.validate(after));
      const started = await memory(after);
      assert.deepEqual(started, await memory(before));
      for (const [offset, bytes] of pieces) assert.deepEqual([...started.subarray(offset, offset + bytes.length)], bytes);
      // The first three pieces are one; the other three stay apart.
      const expected = module([[8, [...bytesOf(10, 1), 0, ...bytesOf(5, 2), ...Array(64).fill(0), ...bytesOf(3, 3)]],
                               ...pieces.slice(3)], dataCount);
      assert.deepEqual(after, expected);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
}

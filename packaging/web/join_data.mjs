// Usage: node join_data.mjs velmaro.wasm
// Writes the program's WebAssembly back with its data in fewer pieces. The
// linker leaves out every run of zeros of the data (memory is all zeros to
// start with), each a piece of its own; the books' entries, alike in shape,
// are then cut at different places, and gzip no longer finds them alike. A
// run of at most `joinedGap` zeros is written out again: the data gzips
// about 1.5 kB smaller and is 6.7 kB longer as it stands (with every run
// written out, 1.9 kB and 15 kB), fewer bytes than the runtime's JavaScript
// loses to terser, so the page is fewer bytes gzipped or not.
import { readFileSync, writeFileSync } from 'node:fs';
import { signed, unsigned } from './wasm_numbers.mjs';

const joinedGap = 64;
const [file] = process.argv.slice(2);
if (!file) throw new Error('usage: node join_data.mjs velmaro.wasm');
const bytes = readFileSync(file);
const fail = (what) => { throw new Error(`join_data.mjs: ${file}: ${what}`); };

let at = 8;
const read = (sign) => {
  let value = 0, shift = 0, byte;
  do {
    byte = bytes[at++];
    value |= (byte & 0x7f) << shift;
    shift += 7;
  } while (byte & 0x80);
  return sign && shift < 32 && (byte & 0x40) ? value | (-1 << shift) : value >>> 0;
};
// Each active piece of memory 0 at its constant offset, in the order given.
const readPieces = () => {
  const pieces = [];
  for (let count = read(); count > 0; --count) {
    if (read() !== 0) fail('a data piece that is not active in memory 0');
    if (bytes[at++] !== 0x41) fail('a data piece whose place is not a constant');
    const offset = read(true);
    if (bytes[at++] !== 0x0b) fail('a data piece whose place is more than a constant');
    const length = read();
    pieces.push({ offset, bytes: bytes.subarray(at, at + length) });
    at += length;
  }
  return pieces;
};
const join = (pieces) => {
  const joined = [];
  for (const piece of pieces) {
    const last = joined.at(-1);
    const end = last ? last.offset + last.bytes.length : 0;
    if (last && piece.offset < end) fail('data pieces out of order');
    if (last && piece.offset - end <= joinedGap) {
      last.bytes = Buffer.concat([last.bytes, Buffer.alloc(piece.offset - end), piece.bytes]);
    } else {
      joined.push({ ...piece });
    }
  }
  return joined;
};
const section = (id, content) => Buffer.concat([Buffer.from([id]), unsigned(content.length), content]);

const out = [bytes.subarray(0, 8)];
let joinedCount = null;
while (at < bytes.length) {
  const start = at;
  const id = bytes[at++];
  const size = read();
  const end = at + size;
  if (id === 11) {
    const joined = join(readPieces());
    if (at !== end) fail('the data section holds more than its pieces');
    joinedCount = joined.length;
    out.push(section(11, Buffer.concat([unsigned(joined.length), ...joined.flatMap((piece) =>
      [Buffer.from([0, 0x41]), signed(piece.offset), Buffer.from([0x0b]), unsigned(piece.bytes.length), piece.bytes])])));
  } else if (id === 12) {
    out.push(null);  // the data count, written once the pieces are joined
  } else {
    out.push(bytes.subarray(start, end));
  }
  at = end;
}
const count = out.indexOf(null);
if (count >= 0) {
  if (joinedCount === null) fail('a data count without data');
  out[count] = section(12, unsigned(joinedCount));
}
writeFileSync(file, Buffer.concat(out));

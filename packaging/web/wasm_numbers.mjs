// Numbers as a WebAssembly file writes them (LEB128): `unsigned` for
// counts and lengths, `signed` for an i32.const. Each gives the bytes.
export const unsigned = (value) => {
  const out = [];
  do {
    out.push((value & 0x7f) | (value > 0x7f ? 0x80 : 0));
    value >>>= 7;
  } while (value);
  return Buffer.from(out);
};
export const signed = (value) => {
  const out = [];
  for (;;) {
    const low = value & 0x7f;
    value >>= 7;
    const last = (value === 0 && !(low & 0x40)) || (value === -1 && (low & 0x40));
    out.push(last ? low : low | 0x80);
    if (last) return Buffer.from(out);
  }
};

// Usage: node minify_program.mjs velmaro.js
// Writes the program's JavaScript (the runtime and the page's side of the
// front end) back with its local names shortened and its statements
// compressed (Debian's terser), as velmaro.html carries it: the page's first
// frame waits for every byte of it. Names the page reaches from outside
// (velmaroProgram, Module's members) are kept.
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const [file] = process.argv.slice(2);
if (!file) throw new Error('usage: node minify_program.mjs velmaro.js');
const require = createRequire(import.meta.url);
const { minify } = require('terser');
const result = await minify(readFileSync(file, 'utf8'), { ecma: 2020, compress: true, mangle: true });
writeFileSync(file, result.code);

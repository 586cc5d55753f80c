// How the page loads, from servers, networks and disks that misbehave: a
// new release on a server that sends old dates and no Cache-Control, a first
// visit cut off while the service worker keeps the page, a release cut off
// while a whole one is kept, pictures that come slowly, never, or far too
// large, a program sent as another type or none, answers with other bytes
// than their names give, and kept files damaged on the disk.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { bareName, launchChromium, openPage, pageDir, serveFolder, waitForFirstFrame, writeRelease }
  from './browser.mjs';
import { cellsOf, clickAt, clickButton } from './window.mjs';

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => { await browser?.close(); });

const daysAgo = (days) => new Date(Date.now() - days * 24 * 3600 * 1000);
const releaseRunning = (page) => page.evaluate(() => globalThis.velmaroRelease);
const keptReleases = (page) => page.evaluate(() => caches.keys());

// What a start shows: the window once its first frame is out, or the
// sentence that says why it cannot start.
async function shownAtStart(page) {
  await page.waitForFunction(() => performance.getEntriesByName('velmaro-first-frame').length > 0 ||
                                   document.getElementById('velmaro-unavailable'), { timeout: 60000 });
  return page.evaluate(() => document.getElementById('velmaro-unavailable')?.textContent.trim() ?? 'the window');
}

// Each test in a browser context of its own: its own HTTP cache, service
// workers and kept files.
async function inContext(body) {
  const context = await browser.createBrowserContext();
  try {
    await body(context);
  } finally {
    await context.close();
  }
}

// Answers the first request for a file as usual, and every later one with
// `answer(request, response)`.
function afterFirst(answer) {
  let asked = 0;
  return (request, response, bytes) => {
    if (++asked === 1) response.writeHead(200, { 'content-type': 'application/wasm' }).end(bytes);
    else answer(request, response);
  };
}

// Writes `chunk` for as long as the page takes it, up to `most` bytes;
// `sent` counts them.
function flood(response, chunk, sent, most) {
  const more = () => {
    while (!response.destroyed && sent.bytes < most) {
      sent.bytes += chunk.length;
      if (!response.write(chunk)) return response.once('drain', more);
    }
    response.end();
  };
  more();
}

describe('a new release', () => {
  test('runs on the first reload from a server with old dates and no Cache-Control, then with no network', async () => {
    const a = writeRelease('A');
    const b = writeRelease('B');
    const server = await serveFolder(a.page, { lastModified: daysAgo(20) });
    try {
      await inContext(async (context) => {
        const page = await openPage(context, server.url);
        await page.evaluate(() => navigator.serviceWorker.ready);
        // Now the worker answers, and the browser holds every file since.
        await page.reload();
        await waitForFirstFrame(page);
        assert.equal(await releaseRunning(page), 'A');

        server.set({ folder: b.page, lastModified: daysAgo(10) });
        await page.reload();
        await waitForFirstFrame(page);
        assert.equal(await releaseRunning(page), 'B');

        // The new worker keeps the new release whole, lets the old one go,
        // and starts it with no network.
        await page.waitForFunction((name) => caches.keys().then((keys) => keys.join() === name),
                                   { polling: 100, timeout: 60000 }, `velmaro-${b.release}`);
        server.set({ down: true });
        await page.reload();
        assert.equal(await shownAtStart(page), 'the window');
        assert.equal(await releaseRunning(page), 'B');
        await clickButton(page, 'Button1');
        await clickAt(page, 150, 170);
        assert.equal((await cellsOf(page))[4], 'X');
      });
    } finally {
      await server.close();
      a.remove();
      b.remove();
    }
  });

  test('cut off while it is kept leaves the release kept before, whole', async () => {
    const a = writeRelease('A');
    // B differs from A in one colour of the empty cell's picture, which never
    // comes from the server.
    const b = writeRelease('B', (parts) => {
      const file = join(parts, 'tic5.bmp');
      const bytes = readFileSync(file);
      bytes[54] ^= 1;
      writeFileSync(file, bytes);
    });
    const server = await serveFolder(a.page);
    try {
      await inContext(async (context) => {
        const page = await openPage(context, server.url);
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction((name) => caches.keys().then((keys) => keys.join() === name),
                                   { polling: 100, timeout: 60000 }, `velmaro-${a.release}`);

        server.set({ folder: b.page, answers: { 'tic5.bmp': (request) => request.socket.destroy() } });
        await page.reload();
        await waitForFirstFrame(page);
        assert.equal(await releaseRunning(page), 'B');
        // The new worker tries to keep B and cannot.
        await page.evaluate(async () => {
          const registration = await navigator.serviceWorker.getRegistration();
          await registration.update();
          const installing = registration.installing;
          if (installing) {
            await new Promise((done) => installing.addEventListener('statechange', () => {
              if (installing.state === 'redundant' || installing.state === 'activated') done();
            }));
          }
        });
        assert.deepEqual(await keptReleases(page), [`velmaro-${a.release}`]);

        server.set({ down: true });
        await page.reload();
        assert.equal(await shownAtStart(page), 'the window');
        assert.equal(await releaseRunning(page), 'A');
        assert.equal(await page.$('dialog[open]'), null);
        assert.equal(await cellsOf(page), '.........');
      });
    } finally {
      await server.close();
      a.remove();
      b.remove();
    }
  });
});

describe('a first visit cut off half-way', () => {
  const sent = { bytes: 0 };
  const cases = {
    'cut off': (request) => request.socket.destroy(),
    'answered with no end': (request, response) => {
      response.writeHead(200, { 'content-type': 'application/wasm' });
      flood(response, Buffer.alloc(65536, 7), sent, 2 ** 30);
    },
  };
  for (const [name, answer] of Object.entries(cases)) {
    test(`(${name}) starts with no network to a sentence, and once back online keeps the page whole`, async () => {
      const server = await serveFolder(undefined, { answers: { 'velmaro.wasm': afterFirst(answer) } });
      try {
        await inContext(async (context) => {
          // The page itself loads whole; the worker, keeping its files after
          // the first frame, does not get the program.
          const page = await openPage(context, server.url);
          await page.evaluate(() => navigator.serviceWorker.ready);
          server.set({ down: true });
          await page.reload();
          assert.match(await shownAtStart(page), /^Velmaro cannot start: there is no network/);

          // Online again, the start keeps what was missing; then the page
          // starts with no network.
          server.set({ down: false, answers: {} });
          await page.reload();
          assert.equal(await shownAtStart(page), 'the window');
          await page.waitForFunction(() => caches.keys().then(async (keys) =>
            keys.length === 1 && (await (await caches.open(keys[0])).match('velmaro-release-kept')) !== undefined),
          { polling: 100, timeout: 60000 });
          server.set({ down: true });
          await page.reload();
          assert.equal(await shownAtStart(page), 'the window');
        });
        // An answer with no end was refused once longer than the program.
        // (The bound is far below the answer's gigabyte and leaves room for
        // what a slow machine lets through before the worker stops it.)
        assert.ok(sent.bytes < 2 ** 28, `${sent.bytes} bytes sent`);
      } finally {
        await server.close();
      }
    });
  }
});

describe('a picture', () => {
  const limit = 1000;
  const tooLarge = 4 * 2 ** 24 + 4096;
  const header = { 'content-type': 'image/bmp' };
  const cases = {
    'answered never': {
      answer: () => {},
      says: 'it did not arrive within 1 second',
    },
    'answered a byte at a time': {
      answer: (request, response, bytes) => {
        response.writeHead(200, { ...header, 'content-length': bytes.length });
        let at = 0;
        const timer = setInterval(() => {
          if (response.destroyed || at === bytes.length) clearInterval(timer);
          else response.write(bytes.subarray(at, ++at));
        }, 50);
      },
      says: 'it did not arrive within 1 second',
    },
    // The size, not the time, is refused here: with a minute to arrive in,
    // the picture's bytes past the size limit arrive in time on a slow,
    // busy machine too.
    'answered with a huge length': {
      answer: (request, response, bytes, sent) => {
        response.writeHead(200, { ...header, 'content-length': 10 * tooLarge });
        flood(response, Buffer.alloc(65536, 7), sent, 4 * tooLarge);
      },
      says: `the file is too large: it has more than ${tooLarge} bytes`,
      within: 60 * limit,
    },
    'answered with no end and no length': {
      answer: (request, response, bytes, sent) => {
        response.writeHead(200, header);
        flood(response, Buffer.concat([bytes, Buffer.alloc(65536 - bytes.length, 7)]), sent, 4 * tooLarge);
      },
      says: `the file is too large: it has more than ${tooLarge} bytes`,
      within: 60 * limit,
    },
  };
  for (const [name, { answer, says, within = limit }] of Object.entries(cases)) {
    test(`${name} is reported in the dialog, and the game plays on`, async () => {
      // Only the page's own ask is answered so; the test's later look at
      // the picture, to read the board, gets it.
      const sent = { bytes: 0 };
      let asked = 0;
      const server = await serveFolder(undefined, {
        answers: {
          'tic4.bmp': (request, response, bytes) => {
            if (++asked === 1) answer(request, response, bytes, sent);
            else response.writeHead(200, header).end(bytes);
          },
        },
      });
      try {
        await inContext(async (context) => {
          const page = await openPage(context, server.url, (limit) => { globalThis.velmaroFetchTimeLimit = limit; },
                                      within);
          const dialog = await page.waitForSelector('dialog[open]');
          // tic5.bmp, after it, is not read: the box says so.
          assert.equal(await dialog.$eval('p', (p) => p.textContent),
                       `Cannot load the picture "tic4.bmp": ${says}. The picture after it was not read and may fail too.`);
          await page.click('dialog button');
          await clickButton(page, 'Button1');
          await clickAt(page, 150, 170);
          assert.equal((await cellsOf(page))[4], 'X');
        });
        // Refused as it arrived, not read whole: the server stopped long
        // before the end of what it would send (four times the limit). How
        // far past the limit it got depends on how fast the machine is and
        // what the network held on the way, so the bound leaves room for
        // a slow, busy machine.
        assert.ok(sent.bytes < 2 * tooLarge, `${sent.bytes} bytes sent`);
      } finally {
        await server.close();
      }
    });
  }

  // Half a second late, within a limit of ten: a busy machine has time to
  // spare, where half of a one-second limit would leave it little.
  test('answered slowly but within the time limit is read', async () => {
    const roomy = 10 * limit;
    const server = await serveFolder(undefined, {
      answers: {
        'tic4.bmp': (request, response, bytes) => setTimeout(() => {
          response.writeHead(200, { ...header, 'content-length': bytes.length }).end(bytes);
        }, limit / 2),
      },
    });
    try {
      await inContext(async (context) => {
        const page = await openPage(context, server.url, (limit) => { globalThis.velmaroFetchTimeLimit = limit; },
                                    roomy);
        await clickButton(page, 'Button1');
        await clickButton(page, 'Button3');
        // The computer's opening nought is drawn: the picture was read.
        assert.equal(await page.$('dialog'), null);
        assert.equal((await cellsOf(page)).replaceAll('.', ''), 'O');
      });
    } finally {
      await server.close();
    }
  });
});

// The bytes of the built page's file `bare` (tic3.bmp for tic3.<hash>.bmp).
const builtFile = (bare) => readFileSync(join(pageDir, readdirSync(pageDir).find((name) => bareName(name) === bare)));
// The worker's sentence for a start with no network and no release kept
// whole.
const noNetwork = /^Velmaro cannot start: there is no network/;

// Waits until the worker keeps one release whole with `file` in it as built.
const waitUntilKept = (page, file) => page.waitForFunction(async (file, hash) => {
  const keys = await caches.keys();
  const cache = keys.length === 1 && (await caches.open(keys[0]));
  const copy = cache && (await cache.match('velmaro-release-kept')) && (await cache.match(Module.files[file] ?? file));
  if (!copy) return false;
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await copy.arrayBuffer()));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('') === hash;
}, { polling: 100, timeout: 60000 }, file, createHash('sha256').update(builtFile(file)).digest('hex'));

describe('a kept file damaged on the disk', () => {
  // Flips bytes of the kept copy of `file` in the middle, keeping its length.
  const damage = (page, file) => page.evaluate(async (file) => {
    const cache = await caches.open((await caches.keys())[0]);
    const name = Module.files[file] ?? file;
    const copy = await cache.match(name);
    const bytes = new Uint8Array(await copy.arrayBuffer());
    for (let at = bytes.length >> 1; at < (bytes.length >> 1) + 16; ++at) bytes[at] ^= 0xff;
    await cache.put(name, new Response(bytes, { headers: copy.headers }));
  }, file);
  for (const file of ['velmaro.wasm', 'tic3.bmp', 'velmaro.html']) {
    test(`(${file}) is fetched again online; with no network the page says it cannot start`, async () => {
      const server = await serveFolder();
      try {
        await inContext(async (context) => {
          const page = await openPage(context, server.url);
          await waitUntilKept(page, file);
          await damage(page, file);
          await page.reload();
          assert.equal(await shownAtStart(page), 'the window');
          assert.equal(await page.$('dialog[open]'), null);
          // Kept whole again, then started with no network.
          await waitUntilKept(page, file);
          server.set({ down: true });
          await page.reload();
          assert.equal(await shownAtStart(page), 'the window');
          await clickButton(page, 'Button1');
          await clickAt(page, 150, 170);
          assert.equal((await cellsOf(page))[4], 'X');

          await damage(page, file);
          await page.reload();
          assert.match(await shownAtStart(page), noNetwork);
        });
      } finally {
        await server.close();
      }
    });
  }
});

// The program with a custom section more: a program that compiles and runs
// as the built one, with other bytes than its name gives.
const otherProgram = () => Buffer.concat([builtFile('velmaro.wasm'), Buffer.from([0, 2, 1, 0x78])]);
// The cross with one colour changed: a picture that reads, but is not the
// one its name gives (as another release's would be).
const otherCross = () => {
  const bytes = builtFile('tic3.bmp');
  bytes[bytes.length - 2] ^= 1;
  return bytes;
};

// Loads `url` in a new tab of `context`, `prepare` run first, and says what
// the start shows.
async function load(context, url, prepare) {
  const page = await context.newPage();
  if (prepare) await page.evaluateOnNewDocument(prepare);
  await page.setViewport({ width: 400, height: 520 });
  await page.goto(url);
  return { page, shows: await shownAtStart(page) };
}

const theWindow = /^the window$/;
const cannotStart = /^Velmaro could not start: part of the page did not arrive\. Check the network and load the page again\./;

describe('the program', () => {
  const withType = (type, bytes) => (request, response) =>
    response.writeHead(200, type ? { 'content-type': type } : {}).end(bytes());
  const noSubtleCrypto = () => Object.defineProperty(crypto, 'subtle', { value: undefined });
  // The type the server gives the program, its bytes, whether the browser
  // offers SubtleCrypto, and what the start shows. Where it does not (plain
  // http from another host), the page cannot check the bytes and takes them.
  const cases = [
    ['application/wasm', builtFile, theWindow],
    ['application/octet-stream', builtFile, theWindow],
    [undefined, builtFile, theWindow],
    ['application/wasm', otherProgram, cannotStart],
    ['application/octet-stream', otherProgram, cannotStart],
    ['application/wasm', builtFile, theWindow, noSubtleCrypto],
    [undefined, builtFile, theWindow, noSubtleCrypto],
  ];
  for (const [type, bytes, shows, prepare] of cases) {
    const what = `${bytes === builtFile ? 'as built' : 'with other bytes than its name gives'}, ` +
                 `sent as ${type ?? 'no type'}${prepare ? ', with no SubtleCrypto' : ''}`;
    test(`${what}: the start shows ${shows === theWindow ? 'the window' : 'why not'}`, async () => {
      const server = await serveFolder(undefined, { answers: { 'velmaro.wasm': withType(type, () => bytes('velmaro.wasm')) } });
      try {
        await inContext(async (context) => {
          const start = await load(context, server.url, prepare);
          assert.match(start.shows, shows);
          if (shows !== theWindow) return;
          await clickButton(start.page, 'Button1');
          await clickAt(start.page, 150, 170);
          assert.equal((await cellsOf(start.page))[4], 'X');
        });
      } finally {
        await server.close();
      }
    });
  }
});

// Whether the worker keeps one release whole.
const keptWhole = (page) => page.evaluate(() => caches.keys().then(async (keys) =>
  keys.length === 1 && (await (await caches.open(keys[0])).match('velmaro-release-kept')) !== undefined));

describe('a picture with other bytes than its name gives', () => {
  test('is reported as a picture that cannot be read, and never kept', async () => {
    const server = await serveFolder(undefined, {
      answers: { 'tic3.bmp': (request, response) => response.writeHead(200, { 'content-type': 'image/bmp' }).end(otherCross()) },
    });
    try {
      await inContext(async (context) => {
        const page = await openPage(context, server.url);
        const dialog = await page.waitForSelector('dialog[open]');
        assert.equal(await dialog.$eval('p', (p) => p.textContent),
                     'Cannot load the picture "tic3.bmp": the file cannot be read. ' +
                     'The 2 pictures after it were not read and may fail too.');
        // The worker tried to keep the release, and did not keep the cross.
        const state = await page.evaluate(async () => {
          const worker = (await navigator.serviceWorker.ready).active;
          return worker.state === 'activated' ? worker.state : new Promise((done) =>
            worker.addEventListener('statechange', () => worker.state === 'activated' && done(worker.state)));
        });
        assert.equal(state, 'activated');
        assert.equal(await keptWhole(page), false);
        server.set({ down: true });
        await page.reload();
        assert.match(await shownAtStart(page), noNetwork);
      });
    } finally {
      await server.close();
    }
  });
});

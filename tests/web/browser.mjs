// What the browser tests and the start-up benchmark share: the page folder
// served on 127.0.0.1, and a browser of Debian's to show it: Chromium
// (unless told otherwise) or Firefox ESR driven by puppeteer-core, or
// WebKitGTK through WebDriver (webdriver.mjs) behind the same calls.

import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, relative, resolve, isAbsolute } from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';
import { launchWebKit } from './webdriver.mjs';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.bmp': 'image/bmp',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export const pageDir = process.env.VELMARO_PAGE_DIR;

// A release of the page of the tests' own, written as the build writes one
// (release.cmake) into a temporary folder, from the build's parts with
// `marker` set by its program: globalThis.velmaroRelease tells which
// release's code runs. `change(parts)` may alter the parts first. Returns
// the folder and the release's name, which its service worker keeps it by.
export function writeRelease(marker, change = () => {}) {
  const folder = mkdtempSync(join(tmpdir(), 'velmaro-release-'));
  const parts = join(folder, 'parts');
  cpSync(process.env.VELMARO_PAGE_PARTS, parts, { recursive: true });
  appendFileSync(join(parts, 'velmaro.js'), `\nglobalThis.velmaroRelease = ${JSON.stringify(marker)};\n`);
  change(parts);
  const page = join(folder, 'page');
  execFileSync(process.env.VELMARO_CMAKE ?? 'cmake',
               [`-DPARTS=${parts}`, `-DPAGE=${page}`, '-P', process.env.VELMARO_RELEASE_SCRIPT]);
  const release = readFileSync(join(page, 'service-worker.js'), 'utf8').match(/const release = '(\w+)'/)[1];
  return { page, release, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// A file's name without the hash a release names it by: tic4.bmp for
// tic4.c95ebcbcf379.bmp.
export const bareName = (name) => name.replace(/\.[0-9a-f]{12}(\.[a-z]+)$/, '$1');

// Serves the files of `folder` on a free port of 127.0.0.1; nothing outside
// the folder is ever served. Options, which set() changes while it serves:
// - leaveOut: bare names of files answered 404;
// - lastModified: a Date sent as every file's Last-Modified, with no
//   Cache-Control, as most static servers do; a request that says it holds
//   the file since then is answered 304;
// - answers: bare names mapped to a function (request, response, bytes) that
//   answers for that file in its own way;
// - down: every request is cut off, as when the network is gone.
export async function serveFolder(folder = pageDir, options = {}) {
  let served = { folder, ...options };
  const sockets = new Set();
  const server = createServer((request, response) => {
    const { folder, leaveOut = [], lastModified, answers = {}, down } = served;
    if (down) {
      request.socket.destroy();
      return;
    }
    const root = resolve(folder);
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '');
    const file = resolve(root, name);
    const inside = relative(root, file);
    let ok = inside !== '' && !inside.startsWith('..') && !isAbsolute(inside) && !leaveOut.includes(bareName(inside));
    try { ok = ok && statSync(file).isFile(); } catch { ok = false; }
    if (!ok) {
      response.writeHead(404).end();
      return;
    }
    const bytes = readFileSync(file);
    const answer = answers[bareName(inside)];
    if (answer) {
      answer(request, response, bytes);
      return;
    }
    const headers = { 'content-type': types[extname(file)] ?? 'application/octet-stream' };
    if (lastModified) {
      headers['last-modified'] = lastModified.toUTCString();
      const since = Date.parse(request.headers['if-modified-since'] ?? '');
      if (since >= Math.floor(lastModified.getTime() / 1000) * 1000) {
        response.writeHead(304, headers).end();
        return;
      }
    }
    response.writeHead(200, headers);
    response.end(bytes);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const url = `http://127.0.0.1:${server.address().port}/velmaro.html`;
  return {
    url,
    set: (changes) => { served = { ...served, ...changes }; },
    close: () => new Promise((done) => {
      for (const socket of sockets) socket.destroy();
      server.close(done);
    }),
  };
}

// Debian's Chromium, headless, with a profile of its own that is removed
// when the browser closes.
export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'velmaro-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  // Chromium's sandbox refuses to start as root (as in a CI container); the
  // tests load only the page built here, from 127.0.0.1.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Debian's Firefox ESR, headless, driven over WebDriver BiDi, with a
// profile of its own that is removed when the browser closes.
export async function launchFirefox() {
  const profile = mkdtempSync(join(tmpdir(), 'velmaro-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: profile,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// The engine the tests run in: VELMARO_BROWSER, chromium, firefox or webkit.
export const engine = process.env.VELMARO_BROWSER ?? 'chromium';
const launchers = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };
export function launchBrowser(name = engine) {
  const launch = launchers[name];
  if (!launch) throw new Error(`no browser engine ${name}: chromium, firefox or webkit`);
  return launch();
}

// The browser and the server of the built page that a test file's tests
// share: sharedBrowserAndServer() starts them before the file's tests and
// closes them after. The browser is the engine's (Chromium unless told).
export let browser;
export let server;
let denseBrowsers = new Map();
export function sharedBrowserAndServer() {
  before(async () => {
    browser = await launchBrowser();
    server = await serveFolder();
  });
  after(async () => {
    await server?.close();
    for (const dense of denseBrowsers.values()) await dense.close();
    denseBrowsers = new Map();
    await browser?.close();
  });
}

// A browser that can show pages at `ratio` device pixels a CSS pixel: the
// shared one, which sets it for each page, except WebKitGTK, whose ratio is
// the screen's: a second one of its own, started once.
export async function browserAt(ratio) {
  if (ratio === 1 || engine !== 'webkit') return browser;
  if (!denseBrowsers.has(ratio)) denseBrowsers.set(ratio, await launchWebKit({ ratio }));
  return denseBrowsers.get(ratio);
}

// Opens the page at `url` in a new tab and waits for its first frame;
// `prepare(...values)` runs in the page before any of its own scripts.
export async function openPage(browser, url, prepare, ...values) {
  const page = await browser.newPage();
  if (prepare) await page.evaluateOnNewDocument(prepare, ...values);
  await page.setViewport({ width: 400, height: 520 });
  await page.goto(url);
  await waitForFirstFrame(page);
  return page;
}

export function waitForFirstFrame(page) {
  return page.waitForFunction(() => performance.getEntriesByName('velmaro-first-frame').length > 0);
}

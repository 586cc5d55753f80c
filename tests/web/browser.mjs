// What the browser tests and the start-up benchmark share: the page folder
// served on 127.0.0.1, Debian's Chromium driven by puppeteer-core, and the
// board read back from a screenshot of the page.

import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, relative, resolve, isAbsolute } from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.bmp': 'image/bmp',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

export const pageDir = process.env.VELMARO_PAGE_DIR;

// Serves the files of `folder`, except those named in `leaveOut`, on a free
// port of 127.0.0.1. Nothing outside the folder is ever served.
export async function serveFolder(folder = pageDir, { leaveOut = [] } = {}) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '');
    const file = resolve(root, name);
    const inside = relative(root, file);
    let ok = inside !== '' && !inside.startsWith('..') && !isAbsolute(inside) && !leaveOut.includes(inside);
    try { ok = ok && statSync(file).isFile(); } catch { ok = false; }
    if (!ok) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const url = `http://127.0.0.1:${server.address().port}/velmaro.html`;
  return {
    url,
    close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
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

// Opens the page at `url` in a new tab and waits for its first frame;
// `prepare` runs in the page before any of its own scripts.
export async function openPage(browser, url, prepare) {
  const page = await browser.newPage();
  if (prepare) await page.evaluateOnNewDocument(prepare);
  await page.setViewport({ width: 400, height: 520 });
  await page.goto(url);
  await waitForFirstFrame(page);
  return page;
}

export function waitForFirstFrame(page) {
  return page.waitForFunction(() => performance.getEntriesByName('velmaro-first-frame').length > 0);
}

// Debian's WebKitGTK (its MiniBrowser, under automation) driven through
// WebKitWebDriver in plain W3C WebDriver, behind the part of puppeteer's
// Browser and Page that the player's tests use: pages as windows of one
// session, scripts, element screenshots, and a real mouse and keyboard.
// The browser opens its windows on DISPLAY (tests/x11/with_openbox.sh).

import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const miniBrowser = process.env.WEBKIT_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';
// Longest wait for the page to come to what a test waits for.
const waitLimit = 60000;

// The keys puppeteer names, as WebDriver's code points. The keypad's digits
// are those of Num Lock on.
const keys = {
  Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', Space: ' ', Control: '\uE009', Shift: '\uE008', Alt: '\uE00A',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  ...Object.fromEntries([...'0123456789'].map((d) => [`Numpad${d}`, String.fromCharCode(0xE01A + Number(d))])),
};
const keyValue = (name) => keys[name] ?? name;

const freePort = () => new Promise((done, fail) => {
  const probe = createServer().once('error', fail).listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => done(port));
  });
});
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Starts WebKitWebDriver on a free port of 127.0.0.1 and waits until it
// takes sessions; a port taken in between by another program is given up
// for another one.
async function startDriver(env) {
  for (let tries = 0; ; ++tries) {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=local'], { env, stdio: 'ignore' });
    let exited = false;
    driver.once('exit', () => { exited = true; });
    // The driver, and with it its browser, never outlives the tests.
    process.once('exit', () => driver.kill());
    const base = `http://127.0.0.1:${port}`;
    for (let waited = 0; !exited && waited < 300; ++waited) {
      try {
        if ((await (await fetch(`${base}/status`)).json()).value?.ready) return { driver, base };
      } catch { /* not listening yet */ }
      await pause(100);
    }
    driver.kill();
    if (tries === 2) throw new Error('WebKitWebDriver did not start');
  }
}

// The browser at `ratio` device pixels a CSS pixel (GTK's scale of the
// screen), with one window that stays open so that the session lives
// while pages come and go.
export async function launchWebKit({ ratio = 1 } = {}) {
  if (!process.env.DISPLAY) throw new Error('WebKitGTK needs an X display (tests/x11/with_openbox.sh)');
  const { driver, base } = await startDriver({ ...process.env, GDK_SCALE: String(ratio), GDK_DPI_SCALE: '1' });
  const call = async (method, path, body) => {
    const response = await fetch(`${base}${path}`, {
      method, headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) {
      const error = new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
      error.webdriver = value?.error;
      throw error;
    }
    return value;
  };
  let session;
  try {
    session = await call('POST', '/session', { capabilities: { alwaysMatch: {
      'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
      timeouts: { script: waitLimit, pageLoad: waitLimit },
    } } });
  } catch (error) {
    driver.kill();
    throw error;
  }
  const prefix = `/session/${session.sessionId}`;
  const command = (method, path, body) => call(method, `${prefix}${path}`, body);
  const keeper = await command('GET', '/window');
  let current = keeper;
  const inWindow = async (handle) => {
    if (current !== handle) await command('POST', '/window', { handle });
    current = handle;
  };
  return {
    ratio,
    async newPage() {
      const { handle } = await command('POST', '/window/new', { type: 'window' });
      await inWindow(handle);
      return webDriverPage(ratio, async (method, path, body) => {
        await inWindow(handle);
        return command(method, path, body);
      }, async () => {
        await inWindow(handle);
        await command('DELETE', '/window');
        current = null;
        await inWindow(keeper);
      });
    },
    async close() {
      try {
        await command('DELETE', '');
      } finally {
        driver.kill();
      }
    },
  };
}

// A script run in the page: `fn` (a function or its source) called with
// `values`, its promise awaited.
function script(fn) {
  return `const values = [...arguments], done = values.pop();
    Promise.resolve().then(() => (${fn})(...values))
      .then((value) => done({ value }), (error) => done({ error: String(error) + "\\n" + error?.stack }));`;
}

function webDriverPage(ratio, command, close) {
  const evaluate = async (fn, ...values) => {
    const { value, error } = await command('POST', '/execute/async', { script: script(fn), args: values });
    if (error) throw new Error(`in the page: ${error}`);
    return value ?? undefined;
  };
  const find = async (selector) => {
    try {
      return (await command('POST', '/element', { using: 'css selector', value: selector }))[elementKey];
    } catch (error) {
      if (error.webdriver === 'no such element') return null;
      throw error;
    }
  };
  const drawn = () => evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const handleOf = (id) => ({
    reference: { [elementKey]: id },
    evaluate: (fn, ...values) => evaluate(fn, { [elementKey]: id }, ...values),
    // WebKitGTK's own screenshot of an element leaves part of it black: the
    // element's part of the page's screenshot instead, as a PNG in base64,
    // taken once the page has drawn what it last changed.
    screenshot: async () => evaluate(async (shot, element) => {
      const r = element.getBoundingClientRect();
      const ratio = window.devicePixelRatio;
      const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${shot}`)).blob());
      const canvas = new OffscreenCanvas(Math.round(r.width * ratio), Math.round(r.height * ratio));
      canvas.getContext('2d').drawImage(image, -Math.round(r.left * ratio), -Math.round(r.top * ratio));
      const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: 'image/png' })).arrayBuffer());
      let text = '';
      for (const byte of bytes) text += String.fromCharCode(byte);
      return btoa(text);
    }, await drawn().then(() => command('GET', '/screenshot')), { [elementKey]: id }),
  });
  // Asks `check` again until it gives something; a page that is being
  // loaded afresh answers nothing meanwhile.
  const until = async (check) => {
    const end = Date.now() + waitLimit;
    for (;;) {
      try {
        const value = await check();
        if (value) return value;
      } catch (error) {
        if (Date.now() > end) throw error;
      }
      if (Date.now() > end) throw new Error(`waited ${waitLimit} ms in vain for ${check}`);
      await pause(50);
    }
  };
  const keyActions = (actions) => command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  const page = {
    goto: (url) => command('POST', '/url', { url }),
    reload: () => command('POST', '/refresh', {}),
    title: () => command('GET', '/title'),
    screenshot: () => command('GET', '/screenshot'),
    evaluate,
    $: async (selector) => {
      const id = await find(selector);
      return id ? handleOf(id) : null;
    },
    $eval: async (selector, fn, ...values) => {
      const id = await find(selector);
      if (!id) throw new Error(`no element ${selector}`);
      return evaluate(fn, { [elementKey]: id }, ...values);
    },
    $$eval: (selector, fn, ...values) =>
      evaluate(`(selector, ...values) => (${fn})([...document.querySelectorAll(selector)], ...values)`,
               selector, ...values),
    focus: (selector) => page.$eval(selector, (element) => element.focus()),
    click: async (selector) => {
      const id = await find(selector);
      if (!id) throw new Error(`no element ${selector}`);
      await command('POST', `/element/${id}/click`, {});
    },
    waitForFunction: (fn, ...values) => until(() => evaluate(fn, ...values)),
    waitForSelector: (selector, { hidden = false } = {}) => until(async () => {
      const shown = await evaluate((selector) => {
        const element = document.querySelector(selector);
        return element !== null && element.getClientRects().length > 0;
      }, selector);
      if (hidden) return !shown;
      return shown && page.$(selector);
    }),
    // The window so large that the page has at least `width` x `height`
    // CSS pixels; the device pixels a CSS pixel are the browser's own.
    async setViewport({ width, height, deviceScaleFactor = 1 }) {
      if (deviceScaleFactor !== ratio) throw new Error(`this WebKit shows ${ratio} device pixels a pixel`);
      for (let tries = 0; tries < 3; ++tries) {
        const inner = await evaluate(() => [window.innerWidth, window.innerHeight]);
        if (inner[0] >= width && inner[1] >= height) return;
        const rect = await command('GET', '/window/rect');
        await command('POST', '/window/rect', { width: rect.width + Math.max(0, width - inner[0]),
                                                height: rect.height + Math.max(0, height - inner[1]) });
      }
    },
    mouse: {
      async click(x, y, { button = 'left' } = {}) {
        const number = { left: 0, middle: 1, right: 2 }[button];
        await command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse',
          parameters: { pointerType: 'mouse' }, actions: [
            { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
            { type: 'pointerDown', button: number }, { type: 'pointerUp', button: number }] }] });
      },
    },
    keyboard: {
      press: (name) => keyActions([{ type: 'keyDown', value: keyValue(name) }, { type: 'keyUp', value: keyValue(name) }]),
      down: (name) => keyActions([{ type: 'keyDown', value: keyValue(name) }]),
      up: (name) => keyActions([{ type: 'keyUp', value: keyValue(name) }]),
    },
    close,
  };
  return page;
}

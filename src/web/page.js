// The page side of the browser front end: makes the window's elements as the
// C++ side lays them out, copies the game's pixels to the canvas, and hands
// the page's events to the game. Buttons are real buttons, so focus, the tab
// order, and Space and Enter come from the browser.

mergeInto(LibraryManager.library, {
  $velmaroPage: {
    box: null,
    context: null,
    controls: [],
    shown: false,
    ended: false,
  },

  velmaro_page_ratio: function () {
    return window.devicePixelRatio || 1;
  },

  velmaro_page_speaks_russian: function () {
    return /^ru\b/i.test(navigator.language ?? '') ? 1 : 0;
  },

  // The window's elements are in the page as the build wrote them from the
  // layout (page_markup.cpp), hidden: here they are made the game's.
  velmaro_page_open__deps: ['$velmaroPage', '$velmaroVirtualKey'],
  velmaro_page_open: function (width, height, backingWidth, backingHeight) {
    const page = velmaroPage;
    const box = document.getElementById('velmaro');
    // On a touch screen (a phone or a tablet, whose pointer is a finger),
    // where the viewport is smaller than the window (a phone held sideways),
    // the whole box is shown smaller, presses and all. With a mouse the box
    // keeps its size, which the browser's zoom enlarges, and the page
    // scrolls where it is larger than the view.
    const touch = window.matchMedia('(pointer: coarse)');
    const fit = () => {
      const scale = touch.matches ? Math.min(1, window.innerWidth / width, window.innerHeight / height) : 1;
      Object.assign(box.style, scale < 1
        ? { transform: `scale(${scale})`, transformOrigin: 'top center', marginBottom: (scale - 1) * height + 'px' }
        : { transform: '', marginBottom: '0' });
    };
    fit();
    window.addEventListener('resize', fit);
    touch.addEventListener('change', fit);
    // The canvas has the screen's own pixels, shown in the window's size.
    const canvas = box.querySelector('canvas');
    if (canvas.width !== backingWidth || canvas.height !== backingHeight) {
      canvas.width = backingWidth;
      canvas.height = backingHeight;
    }
    // Any button of the mouse, a pen or a finger: a press on the client area.
    // The press's place is in the canvas's CSS pixels, which are the
    // window's, at any density and however the box is shown.
    canvas.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      _velmaro_on_press(Math.floor(event.offsetX), Math.floor(event.offsetY));
    });
    // A canvas the browser dropped to save memory comes back blank: the only
    // time the page itself needs repainting.
    canvas.addEventListener('contextrestored', () => _velmaro_on_repaint());
    box.addEventListener('contextmenu', (event) => event.preventDefault());
    page.said = document.getElementById('velmaro-said');
    page.box = box;
    page.context = canvas.getContext('2d');

    // A key goes to the button that has the focus, else to the window, and
    // to the board (page_board.js) when it has the focus; keys inside a
    // dialog are the dialog's. The modifiers held go with it as the game's
    // flags: Shift 1, Ctrl 2, Alt 4, Meta 8.
    document.addEventListener('keydown', (event) => {
      if (page.ended || !page.box.isConnected || event.target.closest('dialog')) return;
      const focused = page.controls.indexOf(event.target);
      const control = focused >= 0 && event.target.localName === 'button' ? focused : -1;
      const held = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) | (event.metaKey ? 8 : 0);
      if (_velmaro_on_key(control, velmaroVirtualKey(event), event.target === page.board, held)) {
        event.preventDefault();
      }
    });
  },

  // The control of the layout's `id`, by its designer's name; a button's
  // clicks go to the game.
  velmaro_page_add_control__deps: ['$velmaroPage'],
  velmaro_page_add_control: function (id, name, isButton) {
    const element = document.getElementById(UTF8ToString(name));
    if (isButton) element.addEventListener('click', () => _velmaro_on_click(id));
    velmaroPage.controls[id] = element;
  },

  velmaro_page_set_text__deps: ['$velmaroPage'],
  velmaro_page_set_text: function (id, text) {
    velmaroPage.controls[id].textContent = UTF8ToString(text);
  },

  velmaro_page_describe__deps: ['$velmaroPage'],
  velmaro_page_describe: function (id, description) {
    const element = velmaroPage.controls[id];
    element.title = UTF8ToString(description);
    element.setAttribute('aria-description', element.title);
  },

  velmaro_page_announce__deps: ['$velmaroPage'],
  // The same words again are a new text too, with a space that is not read.
  velmaro_page_announce: function (text) {
    const said = UTF8ToString(text);
    const region = velmaroPage.said;
    region.textContent = region.textContent === said ? said + '\u00a0' : said;
  },

  velmaro_page_enable__deps: ['$velmaroPage'],
  velmaro_page_enable: function (id, enabled) {
    velmaroPage.controls[id].disabled = !enabled;
  },

  velmaro_page_has_focus__deps: ['$velmaroPage'],
  velmaro_page_has_focus: function (id) {
    return document.activeElement === velmaroPage.controls[id] ? 1 : 0;
  },

  velmaro_page_focus__deps: ['$velmaroPage'],
  velmaro_page_focus: function (id) {
    (id < 0 ? velmaroPage.board : velmaroPage.controls[id]).focus();
  },

  // Each picture is asked for by velmaro.html as soon as the page loads, in
  // parallel with the program, and its first bytes read there; here the rest
  // is read, within the time limit from that first ask, and refused as soon
  // as it passes `maxBytes`, without being read whole; once whole, it is
  // refused as damaged where its bytes do not match its name (velmaro.html
  // checks them). A picture the page did not ask for is not this release's:
  // it is missing. Tests shorten the limit with globalThis.velmaroFetchTimeLimit
  // (milliseconds), set before the page's scripts run.
  velmaro_page_fetch: function (names, count, maxBytes, timeLimit) {
    const limit = globalThis.velmaroFetchTimeLimit ?? timeLimit;
    // The numbers are the C++ side's Refusal.
    const missing = 1, late = 2, tooLarge = 3, unreachable = 4, damaged = 5;
    const refuse = (index, why) => _velmaro_picture_refused(index, why, limit);
    const isTooLarge = (picture) =>
      Number(picture.response.headers.get('content-length') ?? 0) > maxBytes || picture.size > maxBytes;
    // Hands picture `index` over, or why it did not come; false while more
    // of it is still to be read.
    const settle = (index, picture) => {
      if (!picture) return refuse(index, missing), true;
      if (!picture.settled) return false;
      if (picture.failed) return refuse(index, picture.timedOut ? late : unreachable), true;
      if (!picture.response.ok) return refuse(index, missing), true;
      if (isTooLarge(picture)) return picture.abort.abort(), refuse(index, tooLarge), true;
      if (!picture.done || picture.matches === undefined) return false;
      if (!picture.matches) return refuse(index, damaged), true;
      let at = _velmaro_picture_room(index, picture.size);
      for (const chunk of picture.chunks) {
        HEAPU8.set(chunk, at);
        at += chunk.length;
      }
      return true;
    };
    const readRest = async (picture) => {
      try {
        await picture.reading;
        while (!picture.failed && picture.response.ok && !picture.done && !isTooLarge(picture)) {
          await velmaroReadChunk(picture);
        }
        await picture.checked;
      } catch {
        picture.failed = true;
      }
    };

    const pictures = [];
    for (let index = 0; index < count; ++index) {
      const picture = (Module['pictures'] ?? {})[UTF8ToString(HEAP32[(names >> 2) + index])];
      if (picture) {
        picture.timer = setTimeout(() => { picture.timedOut = true; picture.abort.abort(); },
                                   Math.max(0, picture.started + limit - performance.now()));
      }
      pictures.push(picture);
    }
    const fetched = () => {
      for (const picture of pictures) if (picture) clearTimeout(picture.timer);
      _velmaro_pictures_fetched();
    };
    // What has all come is handed over at once, so that when everything is
    // in the window starts without waiting for another turn of the page.
    const waiting = pictures.map((picture, index) =>
      settle(index, picture) ? null : readRest(picture).then(() => settle(index, picture)));
    if (waiting.every((wait) => wait === null)) fetched();
    else Promise.all(waiting).then(fetched);
  },

  velmaro_page_show__deps: ['$velmaroPage'],
  velmaro_page_show: function (rgba, x, y, width, height) {
    const page = velmaroPage;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    page.context.putImageData(new ImageData(pixels, width, height), x, y);
    if (!page.shown) {
      page.shown = true;
      page.box.style.display = '';
      page.box.style.visibility = 'visible';
      // The animation frame's callbacks run before its paint: a task they
      // queue runs once the frame is out, and the page's later work (the
      // worker, the icon) with it, outside that frame.
      requestAnimationFrame(() => {
        const painted = new MessageChannel();
        painted.port1.onmessage = () => {
          performance.mark('velmaro-first-frame');
          velmaroShown();
        };
        painted.port2.postMessage(null);
      });
    }
  },

  velmaro_page_show_error: function (title, message, close) {
    const dialog = document.createElement('dialog');
    const heading = document.createElement('h1');
    heading.textContent = UTF8ToString(title);
    heading.style.fontSize = 'larger';
    const text = document.createElement('p');
    text.textContent = UTF8ToString(message);
    const form = document.createElement('form');
    form.method = 'dialog';
    const button = document.createElement('button');
    button.textContent = UTF8ToString(close);
    form.append(button);
    dialog.append(heading, text, form);
    dialog.addEventListener('close', () => dialog.remove());
    document.body.append(dialog);
    dialog.showModal();
  },

  velmaro_page_end__deps: ['$velmaroPage'],
  velmaro_page_end: function (notice, again) {
    const page = velmaroPage;
    page.ended = true;
    page.box.remove();
    const ended = document.createElement('main');
    ended.id = 'velmaro-ended';
    const text = document.createElement('p');
    text.textContent = UTF8ToString(notice);
    const button = document.createElement('button');
    button.textContent = UTF8ToString(again);
    button.addEventListener('click', () => location.reload());
    ended.append(text, button);
    document.body.append(ended);
    button.focus();
  },
});

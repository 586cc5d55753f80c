// The board on the page as a stop of the focus: the canvas takes the focus
// after the buttons, and while it has it a frame over the marked cell shows
// where Space or Enter presses. The frame is an element over the canvas,
// never drawn on it.

mergeInto(LibraryManager.library, {
  velmaro_page_add_board__deps: ['$velmaroPage'],
  velmaro_page_add_board: function () {
    const page = velmaroPage;
    const canvas = page.context.canvas;
    // For screen readers the canvas is the board, a grid of three rows of
    // three cells, named as they show; the marked one is the active cell.
    page.cells = [];
    for (let k = 1; k <= 9; ++k) page.cells[k] = document.getElementById('velmaro-cell' + k);
    const mark = document.getElementById('velmaro-mark');
    canvas.addEventListener('focus', () => { mark.style.visibility = 'visible'; });
    canvas.addEventListener('blur', () => { mark.style.visibility = 'hidden'; });
    page.board = canvas;
    page.mark = mark;
  },

  velmaro_page_mark__deps: ['$velmaroPage'],
  velmaro_page_mark: function (k, x, y, width, height) {
    Object.assign(velmaroPage.mark.style, { left: x + 'px', top: y + 'px', width: width + 'px', height: height + 'px' });
    velmaroPage.board.setAttribute('aria-activedescendant', 'velmaro-cell' + k);
  },

  velmaro_page_name_cell__deps: ['$velmaroPage'],
  velmaro_page_name_cell: function (k, name) {
    (k === 0 ? velmaroPage.board : velmaroPage.cells[k]).setAttribute('aria-label', UTF8ToString(name));
  },

  // The Windows virtual-key code of a key: what keyCode gives in every
  // browser, but a digit of the numeric keypad known by its place, as the
  // key it typed.
  $velmaroVirtualKey: function (event) {
    const pad = /^Numpad([0-9])$/.exec(event.code);
    return pad && event.key === pad[1] ? 0x60 + Number(pad[1]) : event.keyCode;
  },
});

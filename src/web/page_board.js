// The board on the page as a stop of the focus: the canvas takes the focus
// after the buttons, and while it has it a frame over the marked cell shows
// where Space or Enter presses. The frame is an element over the canvas,
// never drawn on it.

mergeInto(LibraryManager.library, {
  velmaro_page_add_board__deps: ['$velmaroPage'],
  velmaro_page_add_board: function (tabIndex, thickness, colour) {
    const page = velmaroPage;
    const canvas = page.context.canvas;
    canvas.tabIndex = tabIndex;
    // The browser's own ring would go round the whole window; the mark
    // shows where the focus is.
    canvas.style.outline = 'none';
    const mark = document.createElement('div');
    mark.id = 'velmaro-mark';
    Object.assign(mark.style, {
      position: 'absolute', boxSizing: 'border-box', border: thickness + 'px solid ' + UTF8ToString(colour),
      pointerEvents: 'none', visibility: 'hidden',
    });
    // For screen readers the canvas is the board, a grid of three rows of
    // three cells, named as they show; the marked one is the active cell.
    canvas.setAttribute('role', 'grid');
    canvas.setAttribute('aria-label', 'Board');
    page.cells = [];
    for (let row = 1; row <= 3; ++row) {
      const line = document.createElement('div');
      line.setAttribute('role', 'row');
      for (let column = 1; column <= 3; ++column) {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        const k = (column - 1) * 3 + row;
        cell.id = 'velmaro-cell' + k;
        page.cells[k] = cell;
        line.append(cell);
      }
      canvas.append(line);
    }
    canvas.addEventListener('focus', () => { mark.style.visibility = 'visible'; });
    canvas.addEventListener('blur', () => { mark.style.visibility = 'hidden'; });
    page.box.append(mark);
    page.board = canvas;
    page.mark = mark;
  },

  velmaro_page_mark__deps: ['$velmaroPage'],
  velmaro_page_mark: function (k, x, y, width, height) {
    Object.assign(velmaroPage.mark.style, { left: x + 'px', top: y + 'px', width: width + 'px', height: height + 'px' });
    velmaroPage.board.setAttribute('aria-activedescendant', 'velmaro-cell' + k);
  },

  velmaro_page_name_cells__deps: ['$velmaroPage'],
  velmaro_page_name_cells: function (names) {
    UTF8ToString(names).split('\n').slice(0, 9).forEach((name, i) => {
      velmaroPage.cells[i + 1].setAttribute('aria-label', name);
    });
  },

  // The Windows virtual-key code of a key: what keyCode gives in every
  // browser, but a digit of the numeric keypad known by its place, as the
  // key it typed.
  $velmaroVirtualKey: function (event) {
    const pad = /^Numpad([0-9])$/.exec(event.code);
    return pad && event.key === pad[1] ? 0x60 + Number(pad[1]) : event.keyCode;
  },
});

#pragma once
// The game's one window, `Form1` of class `TForm1`: all game state, the event
// handlers, and the routines of the three variants. The variants' routines
// (`kre01`, `krescomp`, `podd2`, ...) take no arguments and return nothing;
// they talk to each other through the shared state (`result`, `moved`,
// `nomatch`, the boards). The steps they share (the matcher, the book walk,
// the random move) take the boards they work on.

#include <cstdint>
#include <string_view>

#include "app/platform.h"
#include "board/cells.h"
#include "patterns/book.h"
#include "patterns/pattern_rows.h"

namespace velmaro {

inline constexpr std::string_view kYouWin = "You win!";
inline constexpr std::string_view kYouLost = "You lost!";
inline constexpr std::string_view kTieGame = "Tie game!";

// The values of `mode`, `opener` and `result`. In the two giveaway variants
// a complete line of the computer's marks is the player's win.
enum Mode : std::uint8_t { kNoGame = 0, kClassic = 1, kGiveaway = 2, kCrossesGiveaway = 3 };
enum Opener : std::uint8_t { kNotOpened = 0, kComputerOpened = 1, kPlayerOpened = 2 };
enum Result : std::uint8_t { kGoesOn = 0, kComputerLine = 1, kBoardFull = 2, kPlayerLine = 3 };

// All game state: zero when the program starts, living for the whole run.
struct GameState {
  std::uint8_t mode = 0;    // 0 no game yet, 1 classic, 2 giveaway, 3 crosses giveaway
  std::uint8_t opener = 0;  // 0 new game, 1 the computer opened, 2 the player did
  std::uint8_t result = 0;  // outcome of the last end check or computer turn
  std::int32_t clickcol = 0;
  std::int32_t clickrow = 0;
  ByteBoard board;  // classic and crosses giveaway
  ByteBoard templ;
  IntBoard pboard;  // giveaway
  IntBoard ptempl;
  PatternRow patt1{}, patt2{}, patt3{};
  std::uint8_t nomatch = 0;
  std::int32_t moved = 0;
  std::uint8_t pattno = 0;

  bool operator==(const GameState&) const = default;
};

class TForm1 : public GameState {
 public:
  TForm1(WindowSystem& window, RandomSource& chance) : window_(window), chance_(chance) {}

  TBitmap bmpboard, bmpcross, bmpnought, bmpempty;

  // Window events.
  void FormCreate();
  void FormPaint();
  void FormMouseDown(int x, int y);
  void FormKeyDown(std::uint16_t key) { escapeRule(key); }
  void Button1KeyDown(std::uint16_t key) { escapeRule(key); }
  void Button2KeyDown(std::uint16_t key) { escapeRule(key); }
  void Button3KeyDown(std::uint16_t key) { escapeRule(key); }
  void Button4KeyDown(std::uint16_t key) { escapeRule(key); }
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

  // Painters.
  void krespain();
  void podd5();
  void bpodd5();

  // Classic game.
  void kre01();
  void kreopen();
  void krescomp();
  void kresglav();
  void krestik();

  // Giveaway game.
  void kre02();
  void poddopen();
  void podd2();
  void podd3();
  void podd4();
  void null();
  void null2();

  // Crosses giveaway game.
  void kre03();
  void bpodd2();
  void bpodd3();
  void bpodd4();
  void bpodd6();
  void bnull();
  void bnull2();

  // Steps shared by the computer's moves of all three variants.
  // The pattern engine: one matcher and one orientation walk for all three boards.
  template <class Cell>
  void matchTemplate(Cells<Cell>& onBoard, const Cells<Cell>& withTempl, Cell mark, bool setsMoved,
                     void (TForm1::*painter)());
  // Walks `book` from entry 1 to its end marker (or the bound of 40),
  // playing each entry on `onBoard` with `withTempl` and `matcher`; with
  // `reseedEveryEntry` the random source starts afresh before every entry,
  // the end marker included. True when an entry placed a mark.
  template <class Cell>
  bool walkBook(const Book& book, const Cells<Cell>& onBoard, Cells<Cell>& withTempl, void (TForm1::*matcher)(),
                bool reseedEveryEntry);
  // A nought or cross on the first or second empty cell of a scan in a random
  // direction; false if the scan ends without a move.
  template <class Cell>
  bool randomMove(Cells<Cell>& onBoard, Cell mark);

 private:
  // Esc ends the program, whatever has the focus; other keys are the
  // window system's.
  void escapeRule(std::uint16_t key) {
    if (key == kKeyEscape) window_.terminate();
  }
  void draw(const TBitmap& bitmap, int x, int y) {
    if (bitmap.loaded()) window_.draw(bitmap, x, y);
  }
  void drawBackground();
  template <class Cell>
  void paintCells(const Cells<Cell>& cells, bool crossesOnly);

  WindowSystem& window_;
  RandomSource& chance_;
};

}  // namespace velmaro

// The computer's turn in each variant, on its slowest position: a board on
// which no alternative of any book entry fits, so the walk runs to the end
// marker before the fallback or heuristic move. Side by side, a plain
// negamax player choosing a move on the same position.

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>

#include "app/clock_random.h"
#include "app/main_window.h"
#include "bench_common.h"
#include "classic/classic_books.h"
#include "crosses/crosses_books.h"
#include "giveaway/giveaway_books.h"
#include "negamax.h"

namespace velmaro::bench {
namespace {

struct Constant final : RandomSource {
  double value = 0.5;
  double random() override { return value; }
  void randomize() override {}
};

const Book& bookOf(int mode, int opener) {
  const bool a = opener == 1;
  return mode == 1 ? (a ? kClassicBookA : kClassicBookB) : mode == 2 ? (a ? kGiveawayBookA : kGiveawayBookB)
                                                                      : (a ? kCrossesBookA : kCrossesBookB);
}

// Whether some alternative of some entry fits the board of `form`.
bool anyAlternativeFits(TForm1& form, int mode) {
  const Book& book = bookOf(mode, form.opener);
  const GameState saved = form;
  for (const Alternative& alt : book.alternatives()) {
    const std::span<const Alternative> one(&alt, 1);
    const bool fits = mode == 1   ? form.playEntry<std::uint8_t>(one, symmetryClass(form.board), form.templ, &TForm1::krestik)
                      : mode == 2 ? form.playEntry<std::int32_t>(one, symmetryClass(form.pboard), form.ptempl, &TForm1::podd4)
                                  : form.playEntry<std::uint8_t>(one, symmetryClass(form.board), form.templ, &TForm1::bpodd4);
    static_cast<GameState&>(form) = saved;
    if (fits) return true;
  }
  return false;
}

bool hasLine(const std::array<int, 9>& c) {
  for (const Line& l : kLines)
    if (c[l[0] - 1] != 0 && c[l[0] - 1] == c[l[1] - 1] && c[l[1] - 1] == c[l[2] - 1]) return true;
  return false;
}

// Whether the classic tactics would decide the turn before the books.
bool tacticsDecide(const std::array<int, 9>& c) {
  for (const Line& l : kLines) {
    int x = 0, o = 0;
    for (int k : l) x += c[k - 1] == 1, o += c[k - 1] == 2;
    if (x + o == 2 && (x == 2 || o == 2)) return true;
  }
  return false;
}

// How many empty cells take `mark` without completing a line.
int quietMoves(std::array<int, 9> c, int mark) {
  int n = 0;
  for (int i = 0; i < 9; ++i) {
    if (c[i] != 0) continue;
    c[i] = mark;
    n += !hasLine(c);
    c[i] = 0;
  }
  return n;
}

struct SlowPosition {
  std::array<int, 9> cells;
  int opener;
};

// Of the positions that no book alternative fits, with the computer to move
// and no line deciding the turn, the one with the most empty cells, and of
// those the one with the most moves that complete no line (the costliest for
// the search it is measured against). The empty board is the pass's, not a
// turn's.
SlowPosition slowestPosition(int mode) {
  Constant chance;
  NullWindow window;
  TForm1 form(window, chance);
  std::optional<SlowPosition> best;
  int bestEmpty = -1;  // empty cells * 10 + quiet moves
  for (int code = 0; code < 19683; ++code) {
    std::array<int, 9> c{};
    int n = code, crosses = 0, noughts = 0;
    for (int i = 0; i < 9; ++i, n /= 3) {
      c[i] = n % 3;
      crosses += c[i] == 1;
      noughts += c[i] == 2;
    }
    const int empty = 9 - crosses - noughts;
    if (mode == 3 && noughts > 0) continue;
    if (crosses == 0 || empty < 3 || hasLine(c) || (mode == 1 && tacticsDecide(c))) continue;
    const int open = empty * 10 + quietMoves(c, mode == 3 ? 1 : 2);
    if (open <= bestEmpty) continue;
    int opener;
    if (mode == 3) opener = crosses % 2 == 0 ? 1 : 2;
    else if (crosses == noughts) opener = 1;
    else if (crosses == noughts + 1) opener = 2;
    else continue;
    form.mode = static_cast<std::uint8_t>(mode);
    form.opener = static_cast<std::uint8_t>(opener);
    for (int k = 1; k <= 9; ++k) {
      form.board[k] = static_cast<std::uint8_t>(c[k - 1]);
      form.pboard[k] = c[k - 1];
    }
    if (anyAlternativeFits(form, mode)) continue;
    best = SlowPosition{c, opener};
    bestEmpty = open;
  }
  return *best;
}

void computerTurn(benchmark::State& state, int mode) {
  const SlowPosition p = slowestPosition(mode);
  ClockRandom chance;
  NullWindow window;
  TForm1 form(window, chance);
  form.FormCreate();
  form.mode = static_cast<std::uint8_t>(mode);
  form.opener = static_cast<std::uint8_t>(p.opener);
  ByteBoard board;
  IntBoard pboard;
  for (int k = 1; k <= 9; ++k) {
    board[k] = static_cast<std::uint8_t>(p.cells[k - 1]);
    pboard[k] = p.cells[k - 1];
  }
  for (auto _ : state) {
    form.board = board;  // the turn places a mark: start each from the same position
    form.pboard = pboard;
    form.result = 0;
    switch (mode) {
      case 1: form.krescomp(); break;
      case 2: form.podd2(); break;
      default: form.bpodd2(); break;
    }
    benchmark::DoNotOptimize(form.board);
    benchmark::DoNotOptimize(form.pboard);
  }
  std::string cells;
  for (int v : p.cells) cells += static_cast<char>('0' + v);
  state.SetLabel("position " + cells);
}

void negamaxTurn(benchmark::State& state, int mode) {
  const SlowPosition p = slowestPosition(mode);
  const Rules rules = mode == 1 ? Rules::kClassic : mode == 2 ? Rules::kGiveaway : Rules::kCrosses;
  for (auto _ : state) benchmark::DoNotOptimize(negamaxMove(p.cells, mode == 3 ? 1 : 2, rules));
}

BENCHMARK_CAPTURE(computerTurn, classic, 1);
BENCHMARK_CAPTURE(negamaxTurn, classic, 1);
BENCHMARK_CAPTURE(computerTurn, giveaway, 2);
BENCHMARK_CAPTURE(negamaxTurn, giveaway, 2);
BENCHMARK_CAPTURE(computerTurn, crosses, 3);
BENCHMARK_CAPTURE(negamaxTurn, crosses, 3);

}  // namespace
}  // namespace velmaro::bench

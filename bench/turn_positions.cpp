#include "turn_positions.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <map>
#include <utility>

namespace velmaro::bench {
namespace {

bool hasLine(const std::array<int, 9>& c) {
  for (const Line& l : kLines)
    if (c[l[0] - 1] != 0 && c[l[0] - 1] == c[l[1] - 1] && c[l[1] - 1] == c[l[2] - 1]) return true;
  return false;
}

}  // namespace

const std::vector<Position>& everyPosition(int mode) {
  static std::map<int, std::vector<Position>> cache;
  std::vector<Position>& all = cache[mode];
  if (!all.empty()) return all;
  for (int code = 0; code < 19683; ++code) {
    std::array<int, 9> c{};
    int n = code, crosses = 0, noughts = 0;
    for (int i = 0; i < 9; ++i, n /= 3) {
      c[i] = n % 3;
      crosses += c[i] == 1;
      noughts += c[i] == 2;
    }
    if ((mode == 3 && noughts > 0) || crosses == 0 || crosses + noughts == 9 || hasLine(c)) continue;
    if (mode == 3)
      all.push_back({c, crosses % 2 == 0 ? 1 : 2});
    else if (crosses == noughts)
      all.push_back({c, 1});
    else if (crosses == noughts + 1)
      all.push_back({c, 2});
  }
  return all;
}

void Game::turn(int mode, const Position& p) {
  form.mode = static_cast<std::uint8_t>(mode);
  form.opener = static_cast<std::uint8_t>(p.opener);
  for (int k = 1; k <= 9; ++k) {
    form.board[k] = static_cast<std::uint8_t>(p.cells[k - 1]);
    form.pboard[k] = p.cells[k - 1];
  }
  form.result = 0;
  switch (mode) {
    case 1: form.krescomp(); break;
    case 2: form.podd2(); break;
    default: form.bpodd2(); break;
  }
}

const Position& slowestPosition(int mode) {
  static std::map<int, Position> cache;
  if (auto it = cache.find(mode); it != cache.end()) return it->second;
  using Clock = std::chrono::steady_clock;
  Game game;
  // Each position's fastest of `runs` runs of eight turns.
  auto fastest = [&](const Position& p, int runs) {
    auto best = Clock::duration::max();
    for (int run = 0; run < runs; ++run) {
      const auto start = Clock::now();
      for (int i = 0; i < 8; ++i) game.turn(mode, p);
      best = std::min(best, Clock::now() - start);
    }
    return best;
  };
  // A quick look at every position, then a longer one at the slowest few,
  // so that a moment's load on the machine does not choose the position.
  std::vector<std::pair<Clock::duration, const Position*>> times;
  for (const Position& p : everyPosition(mode)) times.emplace_back(fastest(p, 15), &p);
  const std::size_t few = std::min<std::size_t>(16, times.size());
  std::partial_sort(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(few), times.end(),
                    [](const auto& a, const auto& b) { return a.first > b.first; });
  const Position* slowest = times.front().second;
  auto longest = Clock::duration::zero();
  for (std::size_t i = 0; i < few; ++i) {
    const auto t = fastest(*times[i].second, 400);
    if (t > longest) {
      longest = t;
      slowest = times[i].second;
    }
  }
  return cache[mode] = *slowest;
}

}  // namespace velmaro::bench

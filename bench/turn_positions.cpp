#include "turn_positions.h"

#include <chrono>
#include <map>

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
    if (mode == 3) all.push_back({c, crosses % 2 == 0 ? 1 : 2});
    else if (crosses == noughts) all.push_back({c, 1});
    else if (crosses == noughts + 1) all.push_back({c, 2});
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
  Game game;
  Position slowest{};
  auto longest = std::chrono::steady_clock::duration::zero();
  for (const Position& p : everyPosition(mode)) {
    auto fastest = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < 15; ++run) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < 8; ++i) game.turn(mode, p);
      fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
    }
    if (fastest > longest) {
      longest = fastest;
      slowest = p;
    }
  }
  return cache[mode] = slowest;
}

}  // namespace velmaro::bench

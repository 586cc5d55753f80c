// The computer's play, pinned as a chess engine pins its move generator: for
// each variant and opening, how many positions, player's moves and computer's
// outcomes the explorer finds, and one checksum over every reachable
// computer move with its exact probability and the weights of its ways with
// draws exactly on a threshold, so that the direction of a comparison counts
// too.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "explorer/explorer.h"

namespace velmaro::explore {
namespace {

struct Signature {
  long positions = 0;  // distinct positions after the computer's turns
  long moves = 0;      // the player's moves and passes, from every position
  long outcomes = 0;   // distinct outcomes of those moves
  std::uint64_t checksum = 0;
};

bool operator==(const Signature& a, const Signature& b) {
  return a.positions == b.positions && a.moves == b.moves && a.outcomes == b.outcomes && a.checksum == b.checksum;
}

// FNV-1a, mixed at the end, so that adding the records' hashes depends on
// neither their order nor on near-equal texts.
std::uint64_t hashOf(const std::string& text) {
  std::uint64_t h = 0xcbf29ce484222325u;
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdu;
  h ^= h >> 33;
  return h;
}

// [0] the player opens, [1] the computer opens with the pass.
std::array<Signature, 2> signaturesOf(Variant variant) {
  std::array<Signature, 2> s;
  std::array<std::unordered_set<std::string>, 2> positions;
  forEachMove(variant, [&](const Position& from, int k, const std::vector<Outcome>& outcomes) {
    const int opening = k == 0 || from.state.opener == 1 ? 1 : 0;
    ++s[opening].moves;
    for (const Outcome& o : outcomes) {
      ++s[opening].outcomes;
      positions[opening].insert(keyOf(o.position));
      std::string record = keyOf(from) + "#" + std::to_string(k) + ">" + keyOf(o.position) +
                           (o.facts.randomMove ? " random " : " ") + o.exact.text();
      for (const Exact& w : o.atThresholds) record += " " + w.text();
      s[opening].checksum += hashOf(record);
    }
  });
  for (int opening = 0; opening < 2; ++opening) s[opening].positions = static_cast<long>(positions[opening].size());
  return s;
}

std::string asRow(const std::string& variant, const char* opening, const Signature& s) {
  char text[160];
  std::snprintf(text, sizeof text, "{Variant::%s, %s, {%ld, %ld, %ld, 0x%016" PRIx64 "u}},", variant.c_str(), opening,
                s.positions, s.moves, s.outcomes, s.checksum);
  return text;
}

struct Pinned {
  Variant variant;
  int opening;  // 0 the player, 1 the computer (pass)
  Signature signature;
};

constexpr int kPlayer = 0, kComputer = 1;

// Update on purpose only: when a change of the computer's play is meant, the
// failing test prints the rows to put here.
const Pinned kPinned[] = {
    {Variant::kClassic, kPlayer, {794, 1939, 2130, 0x7d4f3939a304a552u}},
    {Variant::kClassic, kComputer, {1177, 2901, 3245, 0x2e30b8afdce8b8b3u}},
    {Variant::kGiveaway, kPlayer, {1497, 3006, 3033, 0x75886de1d7d6706fu}},
    {Variant::kGiveaway, kComputer, {258, 464, 464, 0x09bf447fe146377cu}},
    {Variant::kCrosses, kPlayer, {420, 1690, 2189, 0xb62ba2fab2455073u}},
    {Variant::kCrosses, kComputer, {397, 1596, 1904, 0x2994039f10415cb9u}},
};

class PlaySignature : public ::testing::TestWithParam<Variant> {};

TEST_P(PlaySignature, MatchesThePinnedCountsAndChecksum) {
  const Variant variant = GetParam();
  const std::string name = "k" + nameOf(variant);
  const std::array<Signature, 2> found = signaturesOf(variant);
  for (const Pinned& p : kPinned) {
    if (p.variant != variant) continue;
    const Signature& now = found[p.opening];
    EXPECT_TRUE(now == p.signature) << "The computer's play changed (" << name << ", "
                                    << (p.opening == kComputer ? "kComputer" : "kPlayer") << " opens): positions "
                                    << now.positions << " (pinned " << p.signature.positions << "), moves " << now.moves
                                    << " (" << p.signature.moves << "), outcomes " << now.outcomes << " ("
                                    << p.signature.outcomes
                                    << ").\nIf the change is meant, put this row into kPinned in " << __FILE__
                                    << " and update the README's strength tables:\n    "
                                    << asRow(name, p.opening == kComputer ? "kComputer" : "kPlayer", now);
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, PlaySignature, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace velmaro::explore

#pragma once
// The giveaway game's pattern books.
// Rows are given as laid down in orientation 1 (`patt1` is the left column,
// top to bottom); 3 marks the target. The draws after the rows are the
// outcomes that select an alternative, first draw first.

#include "patterns/book.h"

namespace velmaro {

// Book A: the computer opened with the pass button.
// clang-format off
inline constexpr Alternative kGiveawayBookARows[] = {
    {1, "010", "020", "030"},
    {2, "001", "020", "300"},
    {3, "020", "321", "010"},
    {4, "021", "221", "310"},
    {5, "120", "221", "013"},
    {6, "031", "122", "210"},
    {7, "001", "122", "300"},
    {8, "210", "020", "031"},
    {9, "102", "221", "103"},
    {10, "032", "221", "110"},
};
// clang-format on
inline constexpr Book kGiveawayBookA{kGiveawayBookARows};

// Book B: the player opened.
// clang-format off
inline constexpr Alternative kGiveawayBookBRows[] = {
    {1, "030", "010", "000", {below(0.5), below(0.5), below(0.5)}},
    {1, "000", "310", "000", {below(0.5), below(0.5), atLeast(0.5)}},
    {1, "000", "010", "030", {below(0.5), atLeast(0.5), below(0.5)}},
    {1, "000", "013", "000", {below(0.5), atLeast(0.5), atLeast(0.5)}},
    {1, "003", "010", "000", {atLeast(0.5), below(0.5), below(0.5)}},
    {1, "300", "010", "000", {atLeast(0.5), below(0.5), atLeast(0.5)}},
    {1, "000", "010", "300", {atLeast(0.5), atLeast(0.5), below(0.5)}},
    {1, "000", "010", "003", {atLeast(0.5), atLeast(0.5), atLeast(0.5)}},
    {2, "000", "003", "010"},
    {3, "000", "102", "013"},
    {4, "300", "112", "012"},
    {5, "030", "102", "112"},
    {6, "001", "132", "012"},
    {7, "003", "002", "110"},
    {8, "132", "002", "110"},
    {9, "312", "002", "110"},
    {10, "002", "132", "110"},
    {11, "002", "312", "110"},
    {12, "003", "002", "011"},
    {13, "032", "102", "011"},
    {14, "001", "002", "013"},
    {15, "031", "002", "112"},
    {16, "131", "002", "012"},
    {17, "010", "302", "010"},
    {18, "130", "002", "010"},
    {19, "121", "002", "013"},
    {20, "020", "010", "013"},
    {21, "021", "013", "012"},
    {22, "120", "310", "012", {below(0.26)}},
    {22, "123", "010", "012", {atLeast(0.26), below(0.5)}},
    {22, "120", "013", "012", {atLeast(0.26), atLeast(0.5)}},
    {23, "120", "010", "030"},
    {24, "100", "013", "002", {below(0.5)}},
    {24, "100", "310", "012", {atLeast(0.5)}},
    {25, "100", "312", "012"},
    {26, "130", "112", "002"},
    {27, "121", "013", "200"},
    {28, "000", "300", "001"},
    {29, "130", "010", "002"},
    {30, "031", "200", "001"},
};
// clang-format on
inline constexpr Book kGiveawayBookB{kGiveawayBookBRows};

}  // namespace velmaro

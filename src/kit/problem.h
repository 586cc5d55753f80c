#pragma once

#include <string>
#include <utility>

namespace velmaro {

// Says why something cannot be done: `why` goes into `problem`, and the
// answer is false, as in `return fail(problem, "the file is missing");`.
inline bool fail(std::string& problem, std::string why) {
  problem = std::move(why);
  return false;
}

}  // namespace velmaro

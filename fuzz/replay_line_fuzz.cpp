// Fuzzes velmaro-replay's script lines: the input as one line for the
// parser, then as a whole script for the driver. A refusal must be short and
// printable, and the driver must end with one of its three statuses.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "replay/replay.h"
#include "replay/script_line.h"

namespace {

bool shortAndPrintable(std::string_view text) {
  if (text.size() > 4 * velmaro::kQuotedPrefixBytes + 64) return false;
  for (const char c : text)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const velmaro::ParsedLine parsed = velmaro::parseScriptLine(text);
  if (!parsed.problem.empty() && !shortAndPrintable(parsed.problem)) __builtin_trap();
  for (const double u : parsed.command.draws)
    if (!(u >= 0.0 && u < 1.0)) __builtin_trap();

  std::istringstream in(text);
  std::ostringstream out, err;
  const int status = velmaro::runReplay(in, out, err);
  if (status != 0 && status != 2 && status != 3) __builtin_trap();
  std::string message = err.str();
  if (!message.empty() && message.back() == '\n') message.pop_back();
  if (!shortAndPrintable(message)) __builtin_trap();
  return 0;
}

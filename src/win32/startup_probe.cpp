#include "win32/startup_probe.h"

#include <windows.h>

#include <string>

namespace velmaro {

bool exitAfterFirstPaintRequested() {
  wchar_t value[4];
  return GetEnvironmentVariableW(L"VELMARO_EXIT_AFTER_FIRST_PAINT", value, 4) == 1 && value[0] == L'1';
}

namespace {

void writeLine(DWORD handle, std::string_view text) {
  const HANDLE out = GetStdHandle(handle);
  if (out == nullptr || out == INVALID_HANDLE_VALUE) return;  // a program started without them
  const std::string line = std::string(text) + "\n";
  DWORD written = 0;
  WriteFile(out, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace

void writeErrorLine(std::string_view text) { writeLine(STD_ERROR_HANDLE, text); }
void writeOutputLine(std::string_view text) { writeLine(STD_OUTPUT_HANDLE, text); }

}  // namespace velmaro

#pragma once
// A button as screen readers see it: the system's own object for it, which
// says its caption and its role and presses it, with what its game is as
// its description.

#include <windows.h>

#include <string>

namespace velmaro {

// The answer to a reader's request (WM_GETOBJECT, `wparam` as it came) for
// the client area of `button`: its system object, described by
// `description`; 0 when there is none.
LRESULT describedButton(HWND button, WPARAM wparam, const std::wstring& description);

}  // namespace velmaro

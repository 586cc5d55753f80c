// Velmaro on Windows: the game's one window and its message loop.

#include <windows.h>

#include <commctrl.h>

#include <exception>

#include "kit/seeded_random.h"
#include "kit/startup_probe.h"
#include "win32/game_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  // Loads the common controls of the manifest's version, which draw the
  // buttons in the look of the running Windows, and show their tooltips.
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);

  velmaro::SeededRandom chance;
  try {
    velmaro::GameWindow window(instance, chance);
    window.show(show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
  } catch (const std::exception& e) {  // the window could not be made
    velmaro::StartupProbe probe;
    if (probe.watching())
      probe.error(e.what());
    else
      velmaro::showErrorBox(nullptr, e.what());
    return 1;
  }
}

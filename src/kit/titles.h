#pragma once
// The window's caption and the application's title. They are macros so that
// the Windows resource script, which knows only the C preprocessor, takes
// them from here as the layout does.

#define VELMARO_CAPTION "Velmaro"
#define VELMARO_APPLICATION_TITLE "Orvex"

#pragma once
// Names of the program's resources, shared by the resource script and the code.

#define VELMARO_ICON 1

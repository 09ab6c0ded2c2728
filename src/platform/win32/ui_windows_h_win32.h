#pragma once

// <windows.h> and the common dialogs without the A/W macros that share their
// names with methods of the UI layer (CreateWindow, DrawText, ChooseColor).
// The UI files include this first.

#include <windows.h>
#include <commdlg.h>

#undef CreateWindow
#undef DrawText
#undef ChooseColor

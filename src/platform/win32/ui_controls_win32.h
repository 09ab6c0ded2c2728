#pragma once

#include "platform/win32/ui_windows_h_win32.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace platform::win32 {

// The system's edit box and drop-down list (combo box) as children of
// `parent`; null when the system refuses one.
std::unique_ptr<ui::EditBox> CreateSystemEditBox(HWND parent, const Rect& rect, ui::EditKind kind);
std::unique_ptr<ui::DropDownList> CreateSystemDropDownList(HWND parent, const Rect& rect);

// The face names that EnumFonts reports for the screen.
std::vector<std::string> SystemFontFaceNames();

// Test-only: the child window of a control made here (null otherwise).
HWND ControlWindow(const ui::Control& control);

}  // namespace platform::win32

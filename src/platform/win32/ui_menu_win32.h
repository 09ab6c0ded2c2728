#pragma once

#include "platform/win32/ui_windows_h_win32.h"

#include "platform/ui/menu.h"

namespace platform::win32 {

// A popup menu (with its submenus) built from the plain data; null on
// failure. The caller destroys it.
HMENU BuildPopupMenu(const ui::Menu& menu);

// The plain data read back from a built menu. Used by tests.
ui::Menu ReadPopupMenu(HMENU menu);

}  // namespace platform::win32

#pragma once

// Test-only: what the tests of the Win32 UI layer read back from the system
// (they include no system header themselves). Not used by the program.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/window.h"

namespace platform::win32::test_access {

// A pixel of the window's off-screen bitmap; nothing outside it.
std::optional<ui::Color> OffscreenPixel(const ui::Window& window, ui::Point point);
std::wstring WindowTitle(WindowHandle window);
bool IsLiveWindow(WindowHandle window);
bool IsTopMostWindow(WindowHandle window);
// The colour key of a layered window; nothing when it has none.
std::optional<ui::Color> LayeredColorKey(WindowHandle window);
void PostCommandMessage(WindowHandle window, std::uint32_t id);
// The user's close request: WM_CLOSE itself, or the system command that
// Alt+F4 and the task bar's Close give (DefWindowProc turns it into WM_CLOSE).
void PostCloseMessage(WindowHandle window);
void PostSystemCloseCommand(WindowHandle window);
// Queues the keys that choose the item `downPresses` steps down in an open menu.
void PostMenuKeys(WindowHandle window, int downPresses);
// Cancels an open menu of the window's thread (from any thread).
void PostCancelMode(WindowHandle window);
// A child control as the system holds it: its text (UTF-16), whether it
// masks its text, whether it was given a font, its parent window.
std::wstring ControlText(const ui::Control& control);
bool IsMaskedEdit(const ui::Control& control);
bool HasControlFont(const ui::Control& control);
WindowHandle ControlParent(const ui::Control& control);
// The menu built from `menu`, read back.
ui::Menu RebuildPopupMenu(const ui::Menu& menu);

}  // namespace platform::win32::test_access

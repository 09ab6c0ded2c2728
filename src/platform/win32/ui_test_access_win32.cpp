/*
 * Reads window and control state back through plain Win32 calls and posts the messages a user's
 * action would cause. Handles arrive as WindowHandle values and are cast to HWND, and a control is
 * first resolved to its window by ControlWindow. The posting functions only queue a message, so
 * its effect shows after the window's thread has dispatched it.
 */
#include "platform/win32/ui_test_access_win32.h"

#include "platform/win32/ui_windows_h_win32.h"

#include <vector>

#include "platform/win32/ui_controls_win32.h"
#include "platform/win32/ui_menu_win32.h"
#include "platform/win32/ui_window_win32.h"

namespace platform::win32::test_access {
namespace {

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

}  // namespace

// Another implementation of ui::Window has no Win32 canvas, so the cast fails and the answer is
// nothing.
std::optional<ui::Color> OffscreenPixel(const ui::Window& window, ui::Point point) {
    const auto* win32Window = dynamic_cast<const Win32Window*>(&window);
    if (win32Window == nullptr) {
        return std::nullopt;
    }
    return win32Window->OffscreenCanvas().PixelAt(point);
}

std::wstring WindowTitle(WindowHandle window) {
    // The buffer holds 255 characters and the terminator, so a longer title comes back cut.
    // ControlText goes through here and has the same limit.
    std::vector<wchar_t> title(256, L'\0');
    const int length = GetWindowTextW(ToHwnd(window), title.data(), static_cast<int>(title.size()));
    return std::wstring(title.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

bool IsLiveWindow(WindowHandle window) { return IsWindow(ToHwnd(window)) != FALSE; }

std::wstring ControlText(const ui::Control& control) {
    return WindowTitle(reinterpret_cast<WindowHandle>(ControlWindow(control)));
}

bool IsMaskedEdit(const ui::Control& control) {
    return (GetWindowLongPtrW(ControlWindow(control), GWL_STYLE) & ES_PASSWORD) != 0;
}

bool HasControlFont(const ui::Control& control) {
    // WM_GETFONT answers 0 while a control still uses the system font.
    return SendMessageW(ControlWindow(control), WM_GETFONT, 0, 0) != 0;
}

WindowHandle ControlParent(const ui::Control& control) {
    return reinterpret_cast<WindowHandle>(GetParent(ControlWindow(control)));
}

bool IsTopMostWindow(WindowHandle window) {
    return (GetWindowLongPtrW(ToHwnd(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

std::optional<ui::Color> LayeredColorKey(WindowHandle window) {
    HWND hwnd = ToHwnd(window);
    if ((GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) == 0) {
        return std::nullopt;
    }
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    // A window can be layered for its alpha alone, so the flag decides whether `key` means
    // anything.
    if (!GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags) || (flags & LWA_COLORKEY) == 0) {
        return std::nullopt;
    }
    return static_cast<ui::Color>(key);
}

void PostCommandMessage(WindowHandle window, std::uint32_t id) {
    PostMessageW(ToHwnd(window), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void PostCloseMessage(WindowHandle window) { PostMessageW(ToHwnd(window), WM_CLOSE, 0, 0); }

void PostSystemCloseCommand(WindowHandle window) {
    PostMessageW(ToHwnd(window), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void PostMenuKeys(WindowHandle window, int downPresses) {
    // With 2 presses the queue gets Down, Down, Return. In a menu with nothing highlighted yet,
    // the first Down lands on the first item.
    for (int i = 0; i < downPresses; ++i) {
        PostMessageW(ToHwnd(window), WM_KEYDOWN, VK_DOWN, 0);
    }
    PostMessageW(ToHwnd(window), WM_KEYDOWN, VK_RETURN, 0);
}

void PostCancelMode(WindowHandle window) { PostMessageW(ToHwnd(window), WM_CANCELMODE, 0, 0); }

ui::Menu RebuildPopupMenu(const ui::Menu& menu) {
    HMENU built = BuildPopupMenu(menu);
    if (built == nullptr) {
        return {};
    }
    ui::Menu readBack = ReadPopupMenu(built);
    // Destroying the top menu also frees its submenus, so one call is enough.
    DestroyMenu(built);
    return readBack;
}

}  // namespace platform::win32::test_access

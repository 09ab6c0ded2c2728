/*
 * Wraps one top-level window and turns its messages into WindowEvents calls. Create passes the
 * object to CreateWindowExW, WindowProc ties it to the window at WM_NCCREATE, and HandleMessage
 * picks the event for each later message. Painting goes to an off-screen canvas that is then
 * copied to the screen. An exception from an event waits in a thread-local slot until
 * RethrowEventError. Once the window has gone, hwnd_ is null and the methods do nothing or return
 * an empty value.
 */
#include "platform/win32/ui_window_win32.h"

#include <windowsx.h>

#include <exception>
#include <string>
#include <utility>

#include "platform/win32/ui_controls_win32.h"
#include "platform/win32/ui_menu_win32.h"
#include "platform/win32/ui_text_win32.h"

namespace platform::win32 {
namespace {

// The first exception an event threw on this thread and that no DispatchOne
// has thrown again yet.
thread_local std::exception_ptr pendingEventError;

// Call it only inside a catch block, where current_exception has something to give. A second
// failure before the rethrow is dropped, so the loop reports the earliest one.
void KeepEventError() {
    if (!pendingEventError) pendingEventError = std::current_exception();
}

// Registers the class of `name` unless the process has it already.
bool RegisterClassOnce(HINSTANCE instance, const std::wstring& name, bool withIcon,
                       WNDPROC windowProc) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    // A class that exists is used as it is: the icon and the window procedure of its first
    // registration stay, whatever this call asks for.
    if (GetClassInfoExW(instance, name.c_str(), &existing)) {
        return true;
    }
    HICON icon = nullptr;
    if (withIcon) {
        icon = LoadIconW(instance, L"ICON1");
        // A program without that icon resource gets the system's stock application icon.
        if (icon == nullptr) {
            icon = LoadIconW(nullptr, IDI_APPLICATION);
        }
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = name.c_str();
    return RegisterClassExW(&windowClass) != 0;
}

ui::Size ClientSize(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    return {client.right - client.left, client.bottom - client.top};
}

}  // namespace

Win32Window::Win32Window(ui::WindowEvents& events) : events_(events), canvas_(ui::Size{}) {}

Win32Window::~Win32Window() {
    // Emptying hwnd_ and the window's user data first makes WindowProc send the messages of the
    // coming DestroyWindow to DefWindowProcW, so the events hear nothing of it.
    HWND hwnd = hwnd_.exchange(nullptr);
    if (hwnd == nullptr) {
        return;
    }
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    // When OnDestroy itself deletes the object, DestroyWindow is already running further up the
    // stack and must not be started again.
    if (!destroying_) {
        DestroyWindow(hwnd);
    }
}

bool Win32Window::Create(const ui::WindowSpec& spec, std::uint32_t& error) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::wstring className = UiWide(spec.className);
    if (!RegisterClassOnce(instance, className, spec.withIcon, &Win32Window::WindowProc)) {
        error = GetLastError();
        return false;
    }
    const std::wstring title = UiWide(spec.title);
    // WS_SYSMENU gives a popup window the system menu that TrimSystemMenu edits; a popup tool
    // window goes without.
    const DWORD style = spec.popup ? WS_POPUP | (spec.toolWindow ? 0 : WS_SYSMENU)
                                   : WS_OVERLAPPEDWINDOW;
    const DWORD exStyle = spec.toolWindow ? WS_EX_TOOLWINDOW : 0;
    // A refusal by OnCreate need not set an error number. Clearing the old one keeps an unrelated
    // earlier failure from being reported as the reason.
    SetLastError(ERROR_SUCCESS);
    // The system wants a width and a height, not edges: left 100 and right 420 give a width of
    // 320. The last argument, `this`, comes back in WM_NCCREATE.
    HWND hwnd = CreateWindowExW(exStyle, className.c_str(), title.c_str(), style, spec.rect.left,
                                spec.rect.top, spec.rect.right - spec.rect.left,
                                spec.rect.bottom - spec.rect.top, nullptr, nullptr, instance, this);
    if (hwnd == nullptr) {
        error = GetLastError();
        return false;
    }
    return true;
}

LRESULT CALLBACK Win32Window::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // hwnd_ is set here, before CreateWindowExW returns, so that OnCreate can already use the
    // window's methods.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32Window*>(
            reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Null before WM_NCCREATE, since some messages come earlier, and again after the object has
    // detached itself. The default procedure answers then.
    if (self == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    // No exception may cross the system's code: it is kept for the message
    // loop, and the message gets a neutral answer (a creation is refused).
    try {
        return self->HandleMessage(hwnd, message, wParam, lParam);
    } catch (...) {
        KeepEventError();
        // -1 makes CreateWindowExW fail and return null; for other messages 0 means handled.
        return message == WM_CREATE ? -1 : 0;
    }
}

void RethrowEventError() {
    // The slot is emptied before the throw, so the same error is thrown only once and the next one
    // can be kept.
    if (std::exception_ptr error = std::exchange(pendingEventError, nullptr)) {
        std::rethrow_exception(error);
    }
}

// Nothing of the object is touched after an event returns: the event may
// have deleted it.
LRESULT Win32Window::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // The canvas gets its size before OnCreate, so the event can already draw on it.
        canvas_.Resize(ClientSize(hwnd));
        // If OnCreate throws, created_ stays false. The system then destroys the window, and
        // OnDestroy is not called for a window that was never accepted.
        created_ = events_.OnCreate();
        return created_ ? 0 : -1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        // The paint is ended even when the event fails, or it would come again at once.
        try {
            // OnPaint must leave the object alive, because canvas_ is copied to the screen right
            // after it.
            events_.OnPaint(canvas_);
        } catch (...) {
            KeepEventError();
        }
        canvas_.CopyTo(dc);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        // Nothing is erased: the picture comes whole from the canvas, and filling with the white
        // class brush first would flicker.
        return 0;
    case WM_TIMER:
        events_.OnTimer(static_cast<std::uint32_t>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        // The macros keep the sign. A coordinate of -5, possible while the mouse is captured,
        // would come out of LOWORD as 65531.
        events_.OnLButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_RBUTTONDOWN:
        events_.OnRButtonDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_COMMAND:
        // Only the low word, the id, is passed on. Notifications from child controls also arrive
        // here, with the control's id and without their code.
        events_.OnCommand(LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        // The default procedure is not called, so the window stays open unless OnClose destroys
        // it.
        events_.OnClose();
        return 0;
    case WM_DESTROY:
        // Set before the event, because OnDestroy may delete the object and the destructor then
        // reads this flag.
        destroying_ = true;
        if (created_) {
            events_.OnDestroy();
        }
        return 0;
    case WM_NCDESTROY:
        // The last message of a window. Detaching here leaves no pointer behind in the window and
        // no dead handle in the object.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        created_ = false;
        destroying_ = false;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

WindowHandle Win32Window::Handle() const { return reinterpret_cast<WindowHandle>(hwnd_.load()); }

void Win32Window::Show(ui::ShowCommand command) {
    // The atomic handle is read once into a local, so the test and the use see the same value.
    if (HWND hwnd = hwnd_) {
        // The number is passed on unchanged, so the ShowCommand values must equal the system's SW_
        // constants.
        ShowWindow(hwnd, static_cast<int>(command));
    }
}

bool Win32Window::IsVisible() const {
    HWND hwnd = hwnd_;
    return hwnd != nullptr && IsWindowVisible(hwnd);
}

Rect Win32Window::GetNormalRect() const {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    HWND hwnd = hwnd_;
    if (hwnd == nullptr || !GetWindowPlacement(hwnd, &placement)) {
        return {};
    }
    // The rectangle of the restored state, even while the window is minimised or maximised.
    // SetNormalRect takes the same coordinates, so a saved value can be put back.
    const RECT& normal = placement.rcNormalPosition;
    return {normal.left, normal.top, normal.right, normal.bottom};
}

void Win32Window::SetNormalRect(const Rect& rect, ui::ShowCommand command) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    HWND hwnd = hwnd_;
    // The current placement is read first so that the fields not set below keep their values.
    if (hwnd == nullptr || !GetWindowPlacement(hwnd, &placement)) {
        return;
    }
    placement.flags = 0;
    placement.showCmd = static_cast<UINT>(command);
    placement.rcNormalPosition = RECT{rect.left, rect.top, rect.right, rect.bottom};
    SetWindowPlacement(hwnd, &placement);
}

void Win32Window::MoveTo(ui::Point topLeft) {
    if (HWND hwnd = hwnd_) {
        SetWindowPos(hwnd, nullptr, topLeft.x, topLeft.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Win32Window::SetTopMost(bool topMost) {
    if (HWND hwnd = hwnd_) {
        SetWindowPos(hwnd, topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Win32Window::TrimSystemMenu(const std::string& title) {
    // FALSE asks for the window's own copy of the system menu, which can be changed without
    // touching other windows.
    HMENU menu = hwnd_ != nullptr ? GetSystemMenu(hwnd_, FALSE) : nullptr;
    if (menu == nullptr) return;
    for (const UINT command : {SC_MAXIMIZE, SC_MINIMIZE, SC_SIZE, SC_RESTORE}) DeleteMenu(menu, command, MF_BYCOMMAND);
    const std::wstring wide = UiWide(title);
    // The title becomes the top entry at position 0, and the separator goes in below it at 1.
    InsertMenuW(menu, 0, MF_BYPOSITION | MF_STRING, 0, wide.c_str());
    InsertMenuW(menu, 1, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

void Win32Window::SetColorKey(const std::optional<ui::Color>& key) {
    HWND hwnd = hwnd_;
    if (hwnd == nullptr) {
        return;
    }
    const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    if (key) {
        // The style must be there first: SetLayeredWindowAttributes fails on a window that is not
        // layered.
        SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
        SetLayeredWindowAttributes(hwnd, *key, 0, LWA_COLORKEY);
    } else {
        SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
        SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA);
        InvalidateRect(hwnd, nullptr, FALSE);
    }
}

void Win32Window::Repaint() {
    if (HWND hwnd = hwnd_) {
        InvalidateRect(hwnd, nullptr, FALSE);
        // UpdateWindow sends WM_PAINT directly, so for a visible window OnPaint has run by the
        // time this returns.
        UpdateWindow(hwnd);
    }
}

// InvalidateRect may be called from any thread; the paint follows on the
// window's own thread.
void Win32Window::InvalidateFromAnyThread() {
    if (HWND hwnd = hwnd_) {
        InvalidateRect(hwnd, nullptr, FALSE);
    }
}

// The system's move loop, as if the caption had been pressed; returns when
// the button is released.
void Win32Window::BeginDrag() {
    if (HWND hwnd = hwnd_) {
        // A mouse capture still held would keep the mouse messages from the system's move loop.
        ReleaseCapture();
        SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    }
}

// Without a callback the ticks arrive as WM_TIMER and reach OnTimer with this id. Setting an id
// again replaces its timer.
void Win32Window::SetTimer(std::uint32_t id, std::uint32_t periodMs) {
    if (HWND hwnd = hwnd_) {
        ::SetTimer(hwnd, id, periodMs, nullptr);
    }
}

void Win32Window::KillTimer(std::uint32_t id) {
    if (HWND hwnd = hwnd_) {
        ::KillTimer(hwnd, id);
    }
}

std::uint32_t Win32Window::TrackPopupMenu(const ui::Menu& menu, ui::Point where) {
    // The menu runs its own message loop, in which events can run. From here on only this local
    // copy of the handle is used, not the object.
    HWND hwnd = hwnd_;
    if (hwnd == nullptr) {
        return 0;
    }
    HMENU popup = BuildPopupMenu(menu);
    if (popup == nullptr) {
        return 0;
    }
    // The owner must be in the foreground for the menu to close when the user
    // clicks elsewhere.
    SetForegroundWindow(hwnd);
    // With TPM_RETURNCMD the result is the chosen id, or 0 when the menu was cancelled, so an item
    // with id 0 cannot be told from no choice.
    const BOOL chosen = ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD,
                                         where.x, where.y, 0, hwnd, nullptr);
    DestroyMenu(popup);
    const auto id = static_cast<std::uint32_t>(chosen);
    // Posted, not sent, so OnCommand runs from the message loop later. WM_COMMAND carries 16 bits
    // of the id: 65537 would arrive as 1.
    if (id != 0) {
        // As a menu without TPM_RETURNCMD would: the choice arrives as WM_COMMAND.
        PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
    return id;
}

void Win32Window::Destroy() {
    if (HWND hwnd = hwnd_) {
        // Unlike the destructor, this leaves the object attached, so OnDestroy is called before
        // DestroyWindow returns.
        DestroyWindow(hwnd);
    }
}

std::unique_ptr<ui::EditBox> Win32Window::CreateEditBox(const Rect& rect, ui::EditKind kind) {
    HWND hwnd = hwnd_;
    return hwnd != nullptr ? CreateSystemEditBox(hwnd, rect, kind) : nullptr;
}

std::unique_ptr<ui::DropDownList> Win32Window::CreateDropDownList(const Rect& rect) {
    HWND hwnd = hwnd_;
    return hwnd != nullptr ? CreateSystemDropDownList(hwnd, rect) : nullptr;
}

}  // namespace platform::win32

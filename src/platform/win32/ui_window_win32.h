#pragma once

#include "platform/win32/ui_windows_h_win32.h"

#include <atomic>

#include "platform/ui/window.h"
#include "platform/win32/ui_canvas_win32.h"

namespace platform::win32 {

// An exception thrown by a window's events never crosses the system's window
// procedure: the first one of the thread is kept and thrown again here (by
// DispatchOne, after the message it came from).
void RethrowEventError();

// A top-level window whose messages go to a WindowEvents. The object is
// found from the window through GWLP_USERDATA; it detaches itself when the
// window goes (WM_NCDESTROY) or when it is deleted first, so no message ever
// reaches a deleted object.
class Win32Window final : public ui::Window {
public:
    explicit Win32Window(ui::WindowEvents& events);
    // Destroys a window that is still there, without telling the events.
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Registers the class when needed and creates the window, invisible.
    // False with the system's error number in `error`.
    bool Create(const ui::WindowSpec& spec, std::uint32_t& error);

    WindowHandle Handle() const override;
    void Show(ui::ShowCommand command) override;
    bool IsVisible() const override;
    Rect GetNormalRect() const override;
    void SetNormalRect(const Rect& rect, ui::ShowCommand command) override;
    void MoveTo(ui::Point topLeft) override;
    void SetTopMost(bool topMost) override;
    void SetColorKey(const std::optional<ui::Color>& key) override;
    void TrimSystemMenu(const std::string& title) override;
    void Repaint() override;
    void InvalidateFromAnyThread() override;
    void BeginDrag() override;
    void SetTimer(std::uint32_t id, std::uint32_t periodMs) override;
    void KillTimer(std::uint32_t id) override;
    std::uint32_t TrackPopupMenu(const ui::Menu& menu, ui::Point where) override;
    void Destroy() override;
    std::unique_ptr<ui::EditBox> CreateEditBox(const Rect& rect, ui::EditKind kind) override;
    std::unique_ptr<ui::DropDownList> CreateDropDownList(const Rect& rect) override;

    // The off-screen bitmap OnPaint draws into.
    const Win32Canvas& OffscreenCanvas() const { return canvas_; }
    ui::Canvas* GetCanvas() override { return &canvas_; }

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    ui::WindowEvents& events_;
    std::atomic<HWND> hwnd_{nullptr};
    Win32Canvas canvas_;
    // OnCreate accepted the window: only then is OnDestroy told.
    bool created_ = false;
    bool destroying_ = false;
};

}  // namespace platform::win32

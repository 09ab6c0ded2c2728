#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/game_host.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/menu.h"
#include "platform/ui/ui_types.h"

namespace platform::ui {

// What a window is told by the system. Runs on the GUI thread.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    // The window exists; false refuses it (the creation then fails).
    virtual bool OnCreate() { return true; }
    // The window is being destroyed (by Destroy, or by the system).
    virtual void OnDestroy() {}
    // The window's client area needs painting: draw into the canvas; the
    // system shows it when this returns.
    virtual void OnPaint(Canvas&) {}
    virtual void OnTimer(std::uint32_t /*id*/) {}
    virtual void OnLButtonDown(Point) {}
    virtual void OnRButtonDown(Point) {}
    virtual void OnCommand(std::uint32_t /*id*/) {}
    // A close request (the user's Alt+F4 or the task bar's Close): the window
    // stays as it is unless the handler hides or destroys it.
    virtual void OnClose() {}
};

struct WindowSpec {
    std::string className;  // code page 932
    std::string title;      // code page 932
    bool toolWindow = false;  // no task bar button
    bool popup = true;        // borderless
    bool withIcon = false;
    Rect rect{300, 300, 500, 400};
};

enum class ShowCommand { kHide = 0, kShowNormal = 1, kShow = 5 };

class Window {
public:
    virtual ~Window() = default;
    virtual WindowHandle Handle() const = 0;

    virtual void Show(ShowCommand command) = 0;
    virtual bool IsVisible() const = 0;
    // Normal (restored) rectangle, screen coordinates.
    virtual Rect GetNormalRect() const = 0;
    virtual void SetNormalRect(const Rect& rect, ShowCommand command) = 0;
    // Moves without resizing.
    virtual void MoveTo(Point topLeft) = 0;
    virtual void SetTopMost(bool topMost) = 0;
    // Pixels of exactly `key` become transparent; nothing: fully opaque.
    virtual void SetColorKey(const std::optional<Color>& key) = 0;
    // Paints now (OnPaint) and shows the result.
    virtual void Repaint() = 0;
    // The window's off-screen canvas, the one OnPaint draws into, so that the
    // drawing set-up can select the font, measure text and size it before a
    // paint.
    virtual Canvas* GetCanvas() = 0;
    // Asks for a repaint from any thread.
    virtual void InvalidateFromAnyThread() = 0;
    // Lets the user drag the window while the left button is held.
    virtual void BeginDrag() = 0;
    virtual void SetTimer(std::uint32_t id, std::uint32_t periodMs) = 0;
    virtual void KillTimer(std::uint32_t id) = 0;
    // Shows the menu at `where`; the chosen id (0: none). The choice also
    // reaches OnCommand.
    virtual std::uint32_t TrackPopupMenu(const Menu& menu, Point where) = 0;
    // Destroys the window now (OnDestroy runs); the object stays until deleted.
    virtual void Destroy() = 0;
    // The window menu (Alt+Space) loses its maximise, minimise, size and
    // restore items and is headed by `title` (code page 932, no command)
    // and a separator. Windows without such a menu ignore it.
    virtual void TrimSystemMenu(const std::string& /*title*/) {}
    // Child controls at `rect` of the client area, visible; null when the
    // system refuses one. A drop-down list's rect includes its open list.
    // Delete them before the window goes.
    virtual std::unique_ptr<EditBox> CreateEditBox(const Rect& rect, EditKind kind) = 0;
    virtual std::unique_ptr<DropDownList> CreateDropDownList(const Rect& rect) = 0;
};

}  // namespace platform::ui

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_canvas.h"
#include "platform/headless/headless_control.h"
#include "platform/ui/window.h"

namespace platform::headless {

class HeadlessWindowSystem;

// A window that exists only as state: what a test can ask of it is below
// the ui::Window operations. Made by HeadlessWindowSystem::CreateWindow.
class HeadlessWindow final : public ui::Window {
public:
    HeadlessWindow(HeadlessWindowSystem& system, WindowHandle handle, const ui::WindowSpec& spec,
                   ui::WindowEvents& events);
    // Deleting a window that was not destroyed removes it without OnDestroy
    // (its events object may be half gone by then). A window that outlives
    // its system keeps its state but is told nothing more.
    ~HeadlessWindow() override;
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    WindowHandle Handle() const override { return handle_; }
    void Show(ui::ShowCommand command) override;
    bool IsVisible() const override { return visible_; }
    Rect GetNormalRect() const override { return rect_; }
    void SetNormalRect(const Rect& rect, ui::ShowCommand command) override;
    void MoveTo(ui::Point topLeft) override;
    void SetTopMost(bool topMost) override;
    void SetColorKey(const std::optional<ui::Color>& key) override;
    void Repaint() override;
    void InvalidateFromAnyThread() override;
    void BeginDrag() override;
    void SetTimer(std::uint32_t id, std::uint32_t periodMs) override;
    void KillTimer(std::uint32_t id) override;
    std::uint32_t TrackPopupMenu(const ui::Menu& menu, ui::Point where) override;
    void Destroy() override;
    void TrimSystemMenu(const std::string& title) override { systemMenuTitle_ = title; }
    std::unique_ptr<ui::EditBox> CreateEditBox(const Rect& rect, ui::EditKind kind) override;
    std::unique_ptr<ui::DropDownList> CreateDropDownList(const Rect& rect) override;

    // What a test can ask.
    const ui::WindowSpec& Spec() const { return spec_; }
    const std::string& ClassName() const { return spec_.className; }
    // The last painted frame (empty before the first paint) and the number of paints.
    const PaintedFrame& Frame() const { return frame_; }
    int PaintCount() const { return paintCount_; }
    // The canvas as it stands (its size and selected font).
    const HeadlessCanvas& Canvas() const { return canvas_; }
    ui::Canvas* GetCanvas() override { return &canvas_; }
    Rect Placement() const { return rect_; }
    // The last show command given (by Show or SetNormalRect).
    ui::ShowCommand LastShowCommand() const { return showCommand_; }
    bool TopMost() const { return topMost_; }
    // The head of the trimmed window menu; nothing while it is untrimmed.
    const std::optional<std::string>& SystemMenuTitle() const { return systemMenuTitle_; }
    std::optional<ui::Color> ColorKey() const { return colorKey_; }
    // Running timers: id -> period in ms.
    std::map<std::uint32_t, std::uint32_t> Timers() const;
    int DragCount() const { return dragCount_; }
    // The window's live controls, in creation order.
    const std::vector<HeadlessEditBox*>& EditBoxes() const { return editBoxes_; }
    const std::vector<HeadlessDropDownList*>& DropDownLists() const { return dropDownLists_; }
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class HeadlessWindowSystem;
    friend class HeadlessEditBox;
    friend class HeadlessDropDownList;

    struct Timer {
        std::uint32_t periodMs = 0;
        std::uint64_t dueMs = 0;
        std::uint64_t order = 0;  // when it was set, to order timers due together
    };

    // Called by the system's message pump.
    void Paint();
    ui::WindowEvents& Events() { return events_; }
    void Forget(HeadlessEditBox& control) { std::erase(editBoxes_, &control); }
    void Forget(HeadlessDropDownList& control) { std::erase(dropDownLists_, &control); }
    // The controls go with the window.
    void OrphanControls();

    HeadlessWindowSystem* system_;  // null once the system is gone
    const WindowHandle handle_;
    const ui::WindowSpec spec_;
    ui::WindowEvents& events_;
    HeadlessCanvas canvas_;
    PaintedFrame frame_;
    int paintCount_ = 0;
    Rect rect_;
    bool visible_ = false;
    ui::ShowCommand showCommand_ = ui::ShowCommand::kHide;
    bool topMost_ = false;
    std::optional<std::string> systemMenuTitle_;
    std::optional<ui::Color> colorKey_;
    std::map<std::uint32_t, Timer> timers_;
    int dragCount_ = 0;
    std::vector<HeadlessEditBox*> editBoxes_;
    std::vector<HeadlessDropDownList*> dropDownLists_;
    bool destroying_ = false;
    bool destroyed_ = false;
};

}  // namespace platform::headless

/*
 * Keeps a window as plain state and leaves the queue, the clock and the menu answers to its window
 * system. A paint is either posted there as a message or run at once; both record into the canvas,
 * from which the finished frame is copied. Destroy tells the events object first and only then
 * takes down timers, controls and queued messages. The system may go before the window does, so
 * each use of its pointer is preceded by a null test.
 */
#include "platform/headless/headless_window.h"

#include <algorithm>

#include "platform/headless/headless_window_system.h"

namespace platform::headless {
namespace {

// Win32 raises shorter periods to this.
constexpr std::uint32_t kMinimumTimerPeriodMs = 10;

bool IsShowing(ui::ShowCommand command) {
    return command != ui::ShowCommand::kHide;
}

ui::Size SizeOf(const Rect& rect) {
    return ui::Size{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

HeadlessWindow::HeadlessWindow(HeadlessWindowSystem& system, WindowHandle handle, const ui::WindowSpec& spec,
                               ui::WindowEvents& events)
    : system_(&system), handle_(handle), spec_(spec), events_(events), canvas_(SizeOf(spec.rect)), rect_(spec.rect) {}

HeadlessWindow::~HeadlessWindow() {
    // The controls belong to whoever asked for them and may outlive the window, so their pointers
    // to it are cleared here.
    OrphanControls();
    if (system_ != nullptr) {
        system_->Forget(*this);
    }
}

void HeadlessWindow::Show(ui::ShowCommand command) {
    if (destroyed_) {
        return;
    }
    const bool wasVisible = visible_;
    showCommand_ = command;
    visible_ = IsShowing(command);
    // Only the change from hidden to visible asks for a paint; going from one showing command to
    // another does not.
    if (visible_ && !wasVisible) {
        InvalidateFromAnyThread();
    }
}

void HeadlessWindow::SetNormalRect(const Rect& rect, ui::ShowCommand command) {
    if (destroyed_) {
        return;
    }
    rect_ = rect;
    Show(command);
}

void HeadlessWindow::MoveTo(ui::Point topLeft) {
    const ui::Size size = SizeOf(rect_);
    // The size is taken from the old rectangle: 10,10,110,60 moved to 200,20 becomes
    // 200,20,300,70.
    rect_ = Rect{topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
}

void HeadlessWindow::SetTopMost(bool topMost) {
    topMost_ = topMost;
}

void HeadlessWindow::SetColorKey(const std::optional<ui::Color>& key) {
    colorKey_ = key;
}

void HeadlessWindow::Repaint() {
    if (destroyed_ || system_ == nullptr) {
        return;
    }
    // The paint below covers what the queued ones asked for, so they are dropped first.
    system_->DropMessages(handle_, HeadlessWindowSystem::MessageKind::kPaint);
    Paint();
}

void HeadlessWindow::InvalidateFromAnyThread() {
    if (system_ == nullptr) {
        return;
    }
    system_->Post(HeadlessWindowSystem::Message{HeadlessWindowSystem::MessageKind::kPaint, handle_, 0, {}});
}

void HeadlessWindow::BeginDrag() {
    ++dragCount_;
}

void HeadlessWindow::SetTimer(std::uint32_t id, std::uint32_t periodMs) {
    if (destroyed_ || system_ == nullptr) {
        return;
    }
    const std::uint32_t period = std::max(periodMs, kMinimumTimerPeriodMs);
    // Setting a timer that already runs replaces its entry, so its wait starts anew: a period of 3
    // set at time 100 is raised to 10 and falls due at 110.
    timers_[id] = Timer{period, system_->NowMs() + period, system_->NextTimerOrder()};
}

void HeadlessWindow::KillTimer(std::uint32_t id) {
    timers_.erase(id);
    if (system_ != nullptr) {
        // Erasing the entry does not reach timer messages already queued under this id.
        system_->DropMessages(handle_, HeadlessWindowSystem::MessageKind::kTimer, id);
    }
}

std::uint32_t HeadlessWindow::TrackPopupMenu(const ui::Menu& menu, ui::Point where) {
    if (destroyed_ || system_ == nullptr) {
        return 0;
    }
    return system_->AnswerMenu(*this, menu, where);
}

void HeadlessWindow::Destroy() {
    // The second flag stops a Destroy called from within OnDestroy, which would otherwise call the
    // handler again without end.
    if (destroyed_ || destroying_) {
        return;
    }
    destroying_ = true;
    // `destroyed_` is still false here, so the handler can use the window and its controls as
    // before, for example to read a text or stop a timer.
    events_.OnDestroy();
    destroying_ = false;
    destroyed_ = true;
    visible_ = false;
    timers_.clear();
    OrphanControls();
    if (system_ != nullptr) {
        // Comes after the handler, so that messages it caused to be posted are dropped as well.
        system_->DropMessages(handle_);
    }
}

std::unique_ptr<ui::EditBox> HeadlessWindow::CreateEditBox(const Rect& rect, ui::EditKind kind) {
    if (destroyed_) return nullptr;
    auto control = std::make_unique<HeadlessEditBox>(*this, rect, kind);
    // The list holds a plain pointer while the caller owns the control; the control's destructor
    // removes it from the list through Forget.
    editBoxes_.push_back(control.get());
    return control;
}

std::unique_ptr<ui::DropDownList> HeadlessWindow::CreateDropDownList(const Rect& rect) {
    if (destroyed_) return nullptr;
    auto control = std::make_unique<HeadlessDropDownList>(*this, rect);
    dropDownLists_.push_back(control.get());
    return control;
}

void HeadlessWindow::OrphanControls() {
    // Orphaning comes before the lists are cleared, as they are the window's only way to reach its
    // controls.
    for (auto* control : editBoxes_) control->Orphan();
    for (auto* control : dropDownLists_) control->Orphan();
    editBoxes_.clear();
    dropDownLists_.clear();
}

std::map<std::uint32_t, std::uint32_t> HeadlessWindow::Timers() const {
    std::map<std::uint32_t, std::uint32_t> periods;
    for (const auto& [id, timer] : timers_) {
        periods[id] = timer.periodMs;
    }
    return periods;
}

void HeadlessWindow::Paint() {
    canvas_.BeginFrame();
    events_.OnPaint(canvas_);
    // Copied only after the handler returns, so Frame() keeps giving the previous complete frame
    // while a paint is under way.
    frame_ = canvas_.Current();
    ++paintCount_;
}

}  // namespace platform::headless

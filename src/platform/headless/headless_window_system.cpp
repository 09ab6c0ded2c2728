/*
 * Windows, dialogs and a message pump without a screen. Whatever happens to a window passes
 * through Post into one queue, which DispatchOne and DispatchPending empty through HandleMessage
 * into the window's event handlers; signals and due timers become messages just before the queue
 * is read. Dialogs and menus take their answers from scripted lists and record what they were
 * shown. The queue mutex covers the queue alone; the window list, the timers and the scripted
 * answers have no lock.
 */
#include "platform/headless/headless_window_system.h"

#include <algorithm>
#include <iterator>
#include <atomic>
#include <chrono>
#include <utility>

#include "platform/clock.h"
#include "platform/headless/headless_terminal.h"

namespace platform::headless {
namespace {

std::atomic<bool> interactiveMode{false};

// How long an interactive DispatchOne sleeps at most before it looks at the
// signals and timers again.
constexpr std::uint64_t kIdlePollMs = 50;

// Searches depth first through nested submenus. A submenu's own id never matches, and an id that
// is grayed in one place still counts if an enabled item elsewhere carries it.
bool Selectable(const std::vector<ui::MenuItem>& items, std::uint32_t id) {
    for (const auto& item : items) {
        if (item.kind == ui::MenuItem::Kind::kSubmenu && Selectable(item.items, id)) {
            return true;
        }
        if (item.kind == ui::MenuItem::Kind::kString && item.id == id && !item.grayed) {
            return true;
        }
    }
    return false;
}

}  // namespace

HeadlessWindowSystem::HeadlessWindowSystem()
    : interactive_(interactiveMode.load()), startMs_(platform::MonotonicMs()) {
    if (interactive_) {
        InstallQuitSignalHandlers();
    }
}

HeadlessWindowSystem::~HeadlessWindowSystem() {
    // The caller of CreateWindow owns the windows and may keep them longer than this system, so
    // their pointer back to it is cleared.
    for (auto* window : windows_) {
        window->system_ = nullptr;
    }
}

void HeadlessWindowSystem::SetInteractive(bool interactive) {
    interactiveMode.store(interactive);
}

bool HeadlessWindowSystem::IsInteractive() {
    return interactiveMode.load();
}

std::unique_ptr<ui::Window> HeadlessWindowSystem::CreateWindow(const ui::WindowSpec& spec, ui::WindowEvents& events,
                                                               std::uint32_t& error) {
    if (failNextCreate_) {
        // The exchange empties the scripted failure, so it hits one creation only; no handle is
        // used up.
        error = *std::exchange(failNextCreate_, std::nullopt);
        return nullptr;
    }
    auto window = std::make_unique<HeadlessWindow>(*this, nextHandle_, spec, events);
    nextHandle_ += 4;
    // Listed before OnCreate runs, so that a handler can already be found by handle. A refused
    // window still uses up its number: after 0x10000 is refused, the next window gets 0x10004.
    windows_.push_back(window.get());
    if (!events.OnCreate()) {
        // Refused: the window goes away as Win32 destroys it (OnDestroy runs),
        // and it never counts as created.
        window->Destroy();
        window.reset();
        // Takes back the class name that Forget added as the window object went, so a refused
        // window shows up in neither list.
        deleted_.pop_back();
        error = kCreateRefusedError;
        return nullptr;
    }
    created_.push_back(spec.className);
    return window;
}

bool HeadlessWindowSystem::HasMessage() {
    PollQuitSignal();
    PostDueTimers();
    std::lock_guard lock(queueMutex_);
    return !queue_.empty();
}

bool HeadlessWindowSystem::DispatchOne(int& exitCode) {
    Message message;
    for (;;) {
        PollQuitSignal();
        PostDueTimers();
        // Locked only after the two calls above, because both may call Post, which takes this same
        // non-recursive mutex.
        std::unique_lock lock(queueMutex_);
        if (!queue_.empty()) {
            message = queue_.front();
            queue_.pop_front();
            break;
        }
        if (!interactive_) {
            return true;
        }
        // Post ends the wait early, but a signal only sets something to be polled, hence the time
        // limit. After any wakeup, even a spurious one, the loop checks everything again.
        queueChanged_.wait_for(lock, std::chrono::milliseconds(IdleWaitMs()));
    }
    if (message.kind == MessageKind::kQuit) {
        exitCode = message.exitCode;
        return false;
    }
    // The lock is released by now, so the handler is free to post further messages.
    HandleMessage(message);
    return true;
}

void HeadlessWindowSystem::PostQuit(int exitCode) {
    Message message;
    message.kind = MessageKind::kQuit;
    message.exitCode = exitCode;
    Post(message);
}

ui::MessageBoxAnswer HeadlessWindowSystem::ShowMessageBox(const std::string& text, const std::string& caption,
                                                          ui::MessageBoxKind kind) {
    ui::MessageBoxAnswer answer =
        kind == ui::MessageBoxKind::kYesNo ? ui::MessageBoxAnswer::kNo : ui::MessageBoxAnswer::kOk;
    // A scripted answer wins even in interactive mode, and it is not checked against the kind of
    // box.
    if (!messageBoxAnswers_.empty()) {
        answer = messageBoxAnswers_.front();
        messageBoxAnswers_.pop_front();
    } else if (interactive_) {
        answer = AskOnTerminal(text, caption, kind);
    }
    messageBoxes_.push_back(MessageBoxRecord{text, caption, kind, answer});
    return answer;
}

std::optional<ui::Color> HeadlessWindowSystem::ChooseColor(ui::Color initial, ui::CustomColors& customColors,
                                                           WindowHandle owner) {
    ++colorDialogs_;
    // Copies the custom colours before a scripted choice can overwrite them below.
    lastColorDialog_ = ColorDialogRecord{initial, customColors, owner};
    if (colorChoices_.empty()) {
        return std::nullopt;
    }
    const ColorChoice choice = colorChoices_.front();
    colorChoices_.pop_front();
    // Applied even when the choice holds no colour, so a cancelled dialog can still change the
    // custom colours.
    if (choice.customColors) customColors = *choice.customColors;
    return choice.color;
}

std::vector<std::string> HeadlessWindowSystem::FontFaceNames() {
    return std::vector<std::string>(std::begin(kFontFaceNames), std::end(kFontFaceNames));
}

std::optional<std::filesystem::path> HeadlessWindowSystem::ChooseSaveFile(const std::string& initialFolder,
                                                                          const std::string& defaultName,
                                                                          const std::string&) {
    ++saveFileDialogs_;
    lastSaveFolder_ = initialFolder;
    lastSaveName_ = defaultName;
    if (saveFileChoices_.empty()) {
        return std::nullopt;
    }
    // The entry may itself be empty, which scripts a cancelled dialog.
    auto choice = std::move(saveFileChoices_.front());
    saveFileChoices_.pop_front();
    return choice;
}

HeadlessWindow* HeadlessWindowSystem::FindWindow(const std::string& className) const {
    for (auto* window : windows_) {
        if (window->ClassName() == className) {
            return window;
        }
    }
    return nullptr;
}

HeadlessWindow* HeadlessWindowSystem::FindWindow(WindowHandle handle) const {
    for (auto* window : windows_) {
        if (window->Handle() == handle) {
            return window;
        }
    }
    return nullptr;
}

void HeadlessWindowSystem::PostCommand(WindowHandle window, std::uint32_t id) {
    Post(Message{MessageKind::kCommand, window, id, {}, 0});
}

void HeadlessWindowSystem::PostLButtonDown(WindowHandle window, ui::Point where) {
    Post(Message{MessageKind::kLButtonDown, window, 0, where, 0});
}

void HeadlessWindowSystem::PostRButtonDown(WindowHandle window, ui::Point where) {
    Post(Message{MessageKind::kRButtonDown, window, 0, where, 0});
}

void HeadlessWindowSystem::PostClose(WindowHandle window) {
    Post(Message{MessageKind::kClose, window, 0, {}, 0});
}

std::size_t HeadlessWindowSystem::PendingMessageCount() const {
    std::lock_guard lock(queueMutex_);
    return queue_.size();
}

std::size_t HeadlessWindowSystem::DispatchPending() {
    // Timers are checked once, at the start, but messages that handlers post during the loop are
    // handled in the same call.
    PostDueTimers();
    std::size_t handled = 0;
    for (;;) {
        Message message;
        {
            std::lock_guard lock(queueMutex_);
            if (queue_.empty() || queue_.front().kind == MessageKind::kQuit) {
                return handled;
            }
            message = queue_.front();
            queue_.pop_front();
        }
        HandleMessage(message);
        ++handled;
    }
}

std::uint64_t HeadlessWindowSystem::NowMs() const {
    // Without a person at the terminal the real part is 0, so two calls of AdvanceClock(30) give
    // exactly 60.
    const std::uint64_t real = interactive_ ? platform::MonotonicMs() - startMs_ : 0;
    return real + advancedMs_;
}

void HeadlessWindowSystem::AdvanceClock(std::uint64_t ms) {
    advancedMs_ += ms;
    PostDueTimers();
}

void HeadlessWindowSystem::Post(const Message& message) {
    {
        std::lock_guard lock(queueMutex_);
        // Only paints and timers fold together; two equal commands both stay queued, as two clicks
        // would.
        const bool coalesced = message.kind == MessageKind::kPaint || message.kind == MessageKind::kTimer;
        if (coalesced && std::any_of(queue_.begin(), queue_.end(), [&](const Message& waiting) {
                return waiting.kind == message.kind && waiting.window == message.window && waiting.id == message.id;
            })) {
            return;
        }
        queue_.push_back(message);
    }
    queueChanged_.notify_all();
}

void HeadlessWindowSystem::DropMessages(WindowHandle window, std::optional<MessageKind> kind,
                                        std::optional<std::uint32_t> id) {
    std::lock_guard lock(queueMutex_);
    std::erase_if(queue_, [&](const Message& message) {
        // An empty kind or id matches everything. Quit belongs to no window and survives every
        // drop.
        return message.kind != MessageKind::kQuit && message.window == window &&
               (!kind || message.kind == *kind) && (!id || message.id == *id);
    });
}

void HeadlessWindowSystem::PostDueTimers() {
    struct Due {
        HeadlessWindow* window;
        std::uint32_t id;
        HeadlessWindow::Timer* timer;
    };
    const std::uint64_t now = NowMs();
    std::vector<Due> due;
    for (auto* window : windows_) {
        for (auto& [id, timer] : window->timers_) {
            if (timer.dueMs <= now) {
                due.push_back(Due{window, id, &timer});
            }
        }
    }
    // Sorted across all windows before posting, so the queue follows due times rather than window
    // order; timers due at the same moment go by their order number. The stored pointers stay
    // valid because no timer is added or removed in this function.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.timer->dueMs != b.timer->dueMs ? a.timer->dueMs < b.timer->dueMs : a.timer->order < b.timer->order;
    });
    for (const auto& entry : due) {
        Post(Message{MessageKind::kTimer, entry.window->Handle(), entry.id, {}, 0});
        // Periods missed while the message waited fold into it.
        auto& timer = *entry.timer;
        // Moves to the first due time after now, staying on the timer's own grid. With a period of
        // 10, due at 10 and now at 35, that is 10 + (2 + 1) * 10 = 40: one message instead of
        // three.
        timer.dueMs += ((now - timer.dueMs) / timer.periodMs + 1) * timer.periodMs;
    }
}

std::uint64_t HeadlessWindowSystem::IdleWaitMs() const {
    const std::uint64_t now = NowMs();
    std::uint64_t wait = kIdlePollMs;
    for (const auto* window : windows_) {
        for (const auto& entry : window->timers_) {
            // A timer due in 12 ms shortens the wait to 12, and one already due makes it 0;
            // without timers it stays at 50.
            wait = std::min(wait, entry.second.dueMs > now ? entry.second.dueMs - now : 0);
        }
    }
    return wait;
}

void HeadlessWindowSystem::PollQuitSignal() {
    if (interactive_ && TakeQuitSignal()) {
        PostQuit(0);
    }
}

void HeadlessWindowSystem::HandleMessage(const Message& message) {
    // Messages carry a handle, not a pointer, since the window may be gone by the time its message
    // comes up; such a message is dropped but still counts as handled.
    HeadlessWindow* window = FindWindow(message.window);
    if (window == nullptr || window->IsDestroyed()) {
        return;
    }
    auto& events = window->Events();
    // A handler may delete its own window, so no case touches the window after calling out.
    switch (message.kind) {
    case MessageKind::kCommand:
        events.OnCommand(message.id);
        break;
    case MessageKind::kLButtonDown:
        events.OnLButtonDown(message.where);
        break;
    case MessageKind::kRButtonDown:
        events.OnRButtonDown(message.where);
        break;
    case MessageKind::kClose:
        events.OnClose();
        break;
    case MessageKind::kPaint:
        window->Paint();
        break;
    case MessageKind::kTimer:
        // The timer may have been removed after its message was queued.
        if (window->timers_.contains(message.id)) {
            events.OnTimer(message.id);
        }
        break;
    case MessageKind::kQuit:
        break;
    }
}

std::uint32_t HeadlessWindowSystem::AnswerMenu(HeadlessWindow& window, const ui::Menu& menu, ui::Point where) {
    std::uint32_t choice = 0;
    if (!menuChoices_.empty()) {
        choice = menuChoices_.front();
        menuChoices_.pop_front();
    }
    // The scripted id is used up even when the menu does not offer it, so it cannot spill over to
    // the next menu.
    if (choice != 0 && !Selectable(menu.items, choice)) {
        choice = 0;
    }
    shownMenus_.push_back(ShownMenu{window.Handle(), menu, where, choice});
    if (choice != 0) {
        // The choice is returned and also queued as a command, so OnCommand runs later from the
        // pump, not inside this call.
        PostCommand(window.Handle(), choice);
    }
    return choice;
}

void HeadlessWindowSystem::Forget(HeadlessWindow& window) {
    std::erase(windows_, &window);
    deleted_.push_back(window.ClassName());
    // HandleMessage would skip these anyway, but left in the queue they would still be counted by
    // PendingMessageCount.
    DropMessages(window.Handle());
}

}  // namespace platform::headless

namespace platform::ui {

std::unique_ptr<WindowSystem> CreateSystemWindowSystem() {
    return std::make_unique<headless::HeadlessWindowSystem>();
}

}  // namespace platform::ui

#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_canvas.h"
#include "platform/headless/headless_window.h"
#include "platform/ui/window_system.h"

namespace platform::headless {

struct MessageBoxRecord {
    std::string text;     // code page 932
    std::string caption;  // code page 932
    ui::MessageBoxKind kind = ui::MessageBoxKind::kInformation;
    ui::MessageBoxAnswer answer = ui::MessageBoxAnswer::kOk;
};

struct ShownMenu {
    WindowHandle window = 0;
    ui::Menu menu;
    ui::Point where;
    std::uint32_t choice = 0;  // 0: nothing chosen
};

// The fonts of the headless system (code page 932): a few plain names, then
// the Japanese system faces MS Gothic and MS Mincho, the vertical face of MS
// Gothic ("@") and MS PGothic, in their Japanese names (written as bytes:
// this layer holds no Japanese text).
inline constexpr const char* kFontFaceNames[] = {
    "Arial",
    "Arial Black",
    "Courier New",
    "MS UI Gothic",
    "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E",
    "\x82\x6C\x82\x72 \x96\xBE\x92\xA9",
    "@\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E",
    "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E",
};

// The windowing of the Linux build and of the tests: windows are objects
// (see HeadlessWindow), dialogs never block, and time moves only when a test
// advances it (or, for a person at the terminal, with the real clock).
//
// Message boxes are recorded and answered from the queue a test fills;
// unscripted, information boxes answer OK and yes/no boxes No. When the
// program runs for a person (SetInteractive(true)) they are printed to the
// terminal, and a yes/no box reads its answer there (anything but "y": No).
//
// Messages (commands, clicks, close requests, paints, timers, quit) wait in
// one queue and are handled by DispatchOne in the order they came. Paint
// requests for a window and the messages of one timer do not pile up: one
// waits at most, as with Win32.
class HeadlessWindowSystem final : public ui::WindowSystem {
public:

    // Error number of a creation that OnCreate refused.
    static constexpr std::uint32_t kCreateRefusedError = 1223;

    HeadlessWindowSystem();
    ~HeadlessWindowSystem() override;
    HeadlessWindowSystem(const HeadlessWindowSystem&) = delete;
    HeadlessWindowSystem& operator=(const HeadlessWindowSystem&) = delete;

    // Set by the entry point when a person runs the program: message boxes
    // go to the terminal, the clock is the real one, DispatchOne waits for a
    // message, and SIGINT/SIGTERM post the quit message (exit code 0).
    // Off by default (tests). Takes effect for systems created afterwards.
    static void SetInteractive(bool interactive);
    static bool IsInteractive();

    // OnCreate runs before this returns; when it refuses, OnDestroy runs (as
    // Win32 destroys the window) and the creation fails with kCreateRefusedError.
    std::unique_ptr<ui::Window> CreateWindow(const ui::WindowSpec& spec, ui::WindowEvents& events,
                                             std::uint32_t& error) override;
    bool HasMessage() override;
    // With no message waiting: returns true at once (waits for one when interactive).
    bool DispatchOne(int& exitCode) override;
    void PostQuit(int exitCode) override;  // any thread
    ui::MessageBoxAnswer ShowMessageBox(const std::string& text, const std::string& caption,
                                        ui::MessageBoxKind kind) override;
    // Answered from the queue; unscripted: cancelled.
    std::optional<ui::Color> ChooseColor(ui::Color initial, ui::CustomColors& customColors,
                                         WindowHandle owner) override;
    std::optional<std::filesystem::path> ChooseSaveFile(const std::string& initialFolder, const std::string& defaultName,
                                              const std::string& filter) override;
    std::string GetClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    ui::Point CursorPosition() override { return cursor_; }
    // A fixed list (kFontFaceNames).
    std::vector<std::string> FontFaceNames() override;

    // Windows whose objects exist, in creation order (destroyed ones included).
    std::vector<HeadlessWindow*> Windows() const { return windows_; }
    // The first such window of the class; null when none.
    HeadlessWindow* FindWindow(const std::string& className) const;
    HeadlessWindow* FindWindow(WindowHandle handle) const;
    // Class names of every window created, and of every window object
    // deleted, in order.
    const std::vector<std::string>& CreatedClassNames() const { return created_; }
    const std::vector<std::string>& DeletedClassNames() const { return deleted_; }
    // The next CreateWindow fails with `error` before OnCreate.
    void FailNextCreateWindow(std::uint32_t error) { failNextCreate_ = error; }

    // Posting as the user would (any thread).
    void PostCommand(WindowHandle window, std::uint32_t id);
    void PostLButtonDown(WindowHandle window, ui::Point where);
    void PostRButtonDown(WindowHandle window, ui::Point where);
    void PostClose(WindowHandle window);
    std::size_t PendingMessageCount() const;
    // Handles waiting messages until none is left or the quit message is
    // next (it stays waiting). Returns how many were handled.
    std::size_t DispatchPending();

    // The clock of the timers, in ms from the system's creation.
    std::uint64_t NowMs() const;
    // Moves the clock on; every timer that fell due posts its message.
    void AdvanceClock(std::uint64_t ms);

    void QueueMessageBoxAnswer(ui::MessageBoxAnswer answer) { messageBoxAnswers_.push_back(answer); }
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return messageBoxes_; }
    // The id the next popup menu answers (0: nothing chosen). An id that is
    // not an enabled item of the menu cannot be chosen and answers 0.
    void QueueMenuChoice(std::uint32_t id) { menuChoices_.push_back(id); }
    const std::vector<ShownMenu>& ShownMenus() const { return shownMenus_; }
    // The next colour dialog's answer; `customColors`, when given, are the
    // custom colours the user leaves in it.
    void QueueColorChoice(std::optional<ui::Color> color,
                          std::optional<ui::CustomColors> customColors = std::nullopt) {
        colorChoices_.push_back(ColorChoice{color, customColors});
    }
    // What the last colour dialog was given.
    struct ColorDialogRecord {
        ui::Color initial = 0;
        ui::CustomColors customColors{};
        WindowHandle owner = 0;
    };
    const ColorDialogRecord& LastColorDialog() const { return lastColorDialog_; }
    void QueueSaveFileChoice(std::optional<std::filesystem::path> path) { saveFileChoices_.push_back(std::move(path)); }
    // The initial folder and default name of the last save dialog.
    const std::string& LastSaveFolder() const { return lastSaveFolder_; }
    const std::string& LastSaveName() const { return lastSaveName_; }
    int ColorDialogCount() const { return colorDialogs_; }
    int SaveFileDialogCount() const { return saveFileDialogs_; }
    void SetCursorPosition(ui::Point where) { cursor_ = where; }

private:
    friend class HeadlessWindow;

    enum class MessageKind { kCommand, kLButtonDown, kRButtonDown, kClose, kPaint, kTimer, kQuit };
    struct Message {
        MessageKind kind = MessageKind::kCommand;
        WindowHandle window = 0;
        std::uint32_t id = 0;  // command or timer id
        ui::Point where;
        int exitCode = 0;  // of quit
    };

    void Post(const Message& message);
    // Drops the waiting messages of a window (of one kind, and one id, when given).
    void DropMessages(WindowHandle window, std::optional<MessageKind> kind = std::nullopt,
                      std::optional<std::uint32_t> id = std::nullopt);
    void PostDueTimers();
    // How long an idle interactive pump may sleep: until the next timer is due.
    std::uint64_t IdleWaitMs() const;
    void PollQuitSignal();
    void HandleMessage(const Message& message);
    std::uint32_t AnswerMenu(HeadlessWindow& window, const ui::Menu& menu, ui::Point where);
    void Forget(HeadlessWindow& window);
    std::uint64_t NextTimerOrder() { return ++timerOrder_; }

    const bool interactive_;
    const std::uint64_t startMs_;
    std::uint64_t advancedMs_ = 0;
    std::uint64_t timerOrder_ = 0;
    WindowHandle nextHandle_ = 0x10000;
    std::vector<HeadlessWindow*> windows_;
    std::vector<std::string> created_;
    std::vector<std::string> deleted_;
    std::optional<std::uint32_t> failNextCreate_;

    mutable std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<Message> queue_;

    std::deque<ui::MessageBoxAnswer> messageBoxAnswers_;
    std::vector<MessageBoxRecord> messageBoxes_;
    std::deque<std::uint32_t> menuChoices_;
    std::vector<ShownMenu> shownMenus_;
    struct ColorChoice {
        std::optional<ui::Color> color;
        std::optional<ui::CustomColors> customColors;
    };
    std::deque<ColorChoice> colorChoices_;
    ColorDialogRecord lastColorDialog_;
    std::deque<std::optional<std::filesystem::path>> saveFileChoices_;
    std::string lastSaveFolder_;
    std::string lastSaveName_;
    int colorDialogs_ = 0;
    int saveFileDialogs_ = 0;
    std::string clipboard_;
    ui::Point cursor_;
};

}  // namespace platform::headless

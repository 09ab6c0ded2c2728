#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settings/veyra_tools_option.h"
#include "platform/ui/window_system.h"
#include "ui/base_window.h"

namespace ui {

class SettingWindow;
class VeyraToolsWindow;

// Told when a window fails in the window pass; "<key>: " and the error's
// text follow.
// (caption kWindowErrorCaption).
inline constexpr char kWindowErrorMessage[] = "ウィンドウの処理中にエラーが発生しました。\n";

// One window of the program: its key and how it is built.
struct WindowEntry {
    std::string key;
    std::function<std::unique_ptr<BaseWindowClass>()> make;
};
// In construction order: the main window first, the settings window last.
using WindowTable = std::vector<WindowEntry>;

// The program's windows.
WindowTable DefaultWindowTable();

// Owns every window of the program and drives them in key order. The table
// must hold "01Main" (a VeyraToolsWindow) and "02Setting" (a SettingWindow).
class WindowManager {
public:
    // Builds every window object (no window exists yet) and makes `system`
    // the program's windowing system.
    explicit WindowManager(platform::ui::WindowSystem& system, const WindowTable& table = DefaultWindowTable());
    // Deletes the windows in reverse construction order, the main window last.
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Creates the windows in key order, "02Setting" last; 0, or -1 at the
    // first window that fails.
    int Init();
    // Gives the main window's options each window's shown flag by key.
    void LinkShownFlags();
    // Before the game is frozen: PreUpdate of every window.
    void PreUpdate();
    // The window pass: visibility follows the shown flags, dirty windows are
    // redrawn after the game's release (a redraw saves the settings), then
    // Update and PostUpdate of every window. Returns the closing flag.
    // In both, a window that throws is skipped for that step and the others
    // go on; each error text is told once, after the tick
    // (kWindowErrorMessage).
    bool Update();
    bool IsClosing() const { return option_->closing; }

    BaseWindowClass* Find(const std::string& key) const;
    const std::map<std::string, BaseWindowClass*>& Windows() const { return windows_; }
    VeyraToolsWindow& MainWindow() const { return *mainWindow_; }
    SettingWindow& Settings() const { return *settingWindow_; }
    settings::VeyraToolsOption& Option() const { return *option_; }

private:
    template <typename Step>
    void ForEachWindow(Step&& step);
    void ReportWindowError(const std::string& key, const std::string& detail);

    std::vector<std::unique_ptr<BaseWindowClass>> owned_;  // construction order
    std::map<std::string, BaseWindowClass*> windows_;
    VeyraToolsWindow* mainWindow_ = nullptr;
    SettingWindow* settingWindow_ = nullptr;
    settings::VeyraToolsOption* option_ = nullptr;
    std::set<std::string> reportedErrors_;
    // Redraws queued for after the release skip windows of a manager gone since.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace ui

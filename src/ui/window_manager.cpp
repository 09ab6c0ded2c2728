/*
 * Builds the program's windows from a table, creates them and drives them through each tick.
 * `owned_` holds the objects in construction order, while `windows_` points to the same objects
 * sorted by key, which is the order of the passes. Init has to succeed before PreUpdate and Update
 * are used. The main window's options are shared state: they carry the closing flag and the shown
 * flags. An exception in a window's step is caught and reported, so it does not stop the other
 * windows.
 */
#include "ui/window_manager.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "game/util/exception_text.h"
#include "hack/hack_context.h"

#include "game/attach/after_release.h"
#include "ui/setting_window.h"
#include "ui/ui_system.h"
#include "ui/history/veyra_history_window.h"
#include "ui/monster/veyra_monster2_window.h"
#include "ui/monster/veyra_monster_window.h"
#include "ui/restart/veyra_restart_window.h"
#include "ui/veyra_hack_sub_window.h"
#include "ui/veyra_hack_window.h"
#include "ui/veyra_lap_time_window.h"
#include "ui/veyra_network_window.h"
#include "ui/veyra_time_window.h"
#include "ui/veyra_tools_window.h"
#include "ui/veyra_ws_window.h"
#include "settings/window_sections.h"

namespace ui {

// The order here sets construction and, reversed, destruction; the keys alone set the order of the
// passes. The settings window comes last so that it is deleted first, as Init gives it pointers
// into the other windows.
WindowTable DefaultWindowTable() {
    return {
        {settings::kWindowKeyMain, [] { return std::make_unique<VeyraToolsWindow>(); }},
        {settings::kWindowKeyWs, [] { return std::make_unique<VeyraWSWindow>(); }},
        {settings::kWindowKeyTime, [] { return std::make_unique<VeyraTimeWindow>(); }},
        {settings::kWindowKeyLapTime, [] { return std::make_unique<VeyraLapTimeWindow>(); }},
        {settings::kWindowKeyHack, [] { return std::make_unique<VeyraHackWindow>(); }},
        {settings::kWindowKeyHackSub, [] { return std::make_unique<VeyraHackSubWindow>(); }},
        {settings::kWindowKeyHackSub2, [] { return std::make_unique<VeyraHackSubWindow2>(); }},
        {settings::kWindowKeyHistory, [] { return std::make_unique<VeyraHistoryWindow>(); }},
        {settings::kWindowKeyRestart, [] { return std::make_unique<VeyraRestartWindow>(); }},
        {settings::kWindowKeyMonster, [] { return std::make_unique<VeyraMonsterWindow>(); }},
        {settings::kWindowKeyMonster2, [] { return std::make_unique<VeyraMonster2Window>(); }},
        {settings::kWindowKeyNetwork, [] { return std::make_unique<VeyraNetworkWindow>(); }},
        {settings::kWindowKeySetting, [] { return std::make_unique<SettingWindow>(); }},
    };
}

WindowManager::WindowManager(platform::ui::WindowSystem& system, const WindowTable& table) {
    // Set before the first window is built, so that window constructors can already reach the
    // windowing system.
    SetUiSystem(system);
    for (const WindowEntry& entry : table) {
        owned_.push_back(entry.make());
        // emplace refuses a key that is already present, which would leave a window owned but
        // never driven, so a duplicate ends construction.
        if (!windows_.emplace(entry.key, owned_.back().get()).second) {
            throw std::logic_error("window key used twice: " + entry.key);
        }
    }
    // dynamic_cast passes a null pointer through, so a missing key and a window of the wrong type
    // both end in the check below.
    mainWindow_ = dynamic_cast<VeyraToolsWindow*>(Find(settings::kWindowKeyMain));
    settingWindow_ = dynamic_cast<SettingWindow*>(Find(settings::kWindowKeySetting));
    if (mainWindow_ == nullptr || settingWindow_ == nullptr) {
        throw std::logic_error("the window table lacks the main or the settings window");
    }
    // Points into the main window, so it is valid only as long as that window lives.
    option_ = &mainWindow_->Option();
}

WindowManager::~WindowManager() {
    // Cleared first, so Find returns null while the windows go down. They are then removed one by
    // one from the back, because the vector's own destruction does not promise that order.
    windows_.clear();
    while (!owned_.empty()) owned_.pop_back();
}

BaseWindowClass* WindowManager::Find(const std::string& key) const {
    auto found = windows_.find(key);
    return found == windows_.end() ? nullptr : found->second;
}

// The settings window is left out of the first loop although its key sorts second: it is given the
// designs, option owners and window list of the others before its own Init. A failure returns at
// once and leaves the windows created so far in place.
int WindowManager::Init() {
    std::vector<settings::WindowDesign*> designs;
    for (const auto& [key, window] : windows_) {
        if (window == settingWindow_) continue;
        if (!window->Init()) return -1;
        designs.push_back(&window->Design());
    }
    settingWindow_->SetDesigns(std::move(designs));
    SettingOwners owners;
    owners.tools = option_;
    // These windows are optional in the table. Without one, its owner entry is simply not set.
    if (auto* ws = dynamic_cast<VeyraWSWindow*>(Find(settings::kWindowKeyWs))) owners.ws = &ws->Option();
    if (auto* hackWindow = dynamic_cast<VeyraHackWindow*>(Find(settings::kWindowKeyHack))) {
        owners.hack = &hackWindow->List().settings;
    }
    if (auto* network = dynamic_cast<VeyraNetworkWindow*>(Find(settings::kWindowKeyNetwork))) {
        owners.network = &network->Option();
    }
    settingWindow_->SetOwners(owners);
    std::vector<BaseWindowClass*> all;
    for (const auto& [key, window] : windows_) all.push_back(window);
    settingWindow_->SetWindows(std::move(all));
    if (!settingWindow_->Init()) return -1;
    LinkShownFlags();
    return 0;
}

void WindowManager::LinkShownFlags() {
    for (const auto& [key, window] : windows_) {
        // emplace keeps an entry that already exists, so calling this again does not replace a
        // flag linked earlier.
        option_->shownFlags.emplace(key, window->ShownFlag());
    }
}

// The try block sits inside the loop, so an exception ends only the step of the window that threw.
template <typename Step>
void WindowManager::ForEachWindow(Step&& step) {
    for (const auto& [key, window] : windows_) {
        try {
            step(*window);
        } catch (...) {
            ReportWindowError(key, game::CurrentExceptionText());
        }
    }
}

void WindowManager::ReportWindowError(const std::string& key, const std::string& detail) {
    std::string text = kWindowErrorMessage + key + ": " + detail;
    // Without this check, a window failing at every tick would queue a message each time. The text
    // includes the key and the detail, so a different error of the same window is still told.
    if (!reportedErrors_.insert(text).second) return;
    hack::HackContext& context = hack::TheHackContext();
    context.tick.AfterTick([&context, text = std::move(text)] { context.ShowMessage(text, kWindowErrorCaption); });
}

void WindowManager::PreUpdate() {
    const bool closing = IsClosing();
    ForEachWindow([closing](BaseWindowClass& window) { window.PreUpdate(closing); });
}

bool WindowManager::Update() {
    // Read once, so every window in this pass sees the same value. A close requested during the
    // pass is returned by the next call.
    const bool closing = IsClosing();
    ForEachWindow([this](BaseWindowClass& window) {
        window.ApplyShown();
        if (window.IsDirty()) {
            // Cleared before the redraw is queued, so one change queues one redraw, and a window
            // marked dirty again later gets another.
            window.SetDirty(false);
            // Redrawing saves the settings file: not while the game is frozen.
            game::TheAfterRelease().Add([alive = std::weak_ptr<const bool>(alive_), target = &window] {
                if (!alive.expired()) target->Redraw();
            });
        }
    });
    // Update and PostUpdate are separate loops, so PostUpdate starts only after every window has
    // had its Update.
    ForEachWindow([closing](BaseWindowClass& window) { window.Update(closing); });
    ForEachWindow([closing](BaseWindowClass& window) { window.PostUpdate(closing); });
    return closing;
}

}  // namespace ui

#pragma once

#include <cstdint>

#include "platform/ui/menu.h"
#include "ui/base_window.h"
#include "ui/history/history_manager.h"

namespace ui {

// Commands of the history window besides the output switches.
inline constexpr std::uint32_t kCommandHistoryToggleAuto = 1084;
inline constexpr std::uint32_t kCommandHistorySetData = 1085;

// "09History": a strip showing its title that records the run floor by floor
// while it is shown, and whose menu chooses automatic or manual acquisition
// and the sections of the report.
class VeyraHistoryWindow final : public BaseWindowClass {
public:
    VeyraHistoryWindow() = default;
    // With the report written by `writer` instead of into the history folder.
    explicit VeyraHistoryWindow(HistoryManager::Writer writer) : manager_(std::move(writer)) {}
    // Destroys the window, which saves the settings.
    ~VeyraHistoryWindow() override;

    bool Init() override;
    // Loads the history settings and sets up drawing for 15 x 1 cells.
    bool OnCreate() override;
    // Saves the common and the history settings.
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    void OnRButtonDown(platform::ui::Point where) override;
    // The common commands, then the history commands.
    void OnCommand(std::uint32_t id) override;
    // Hidden: the run is dropped. Shown and not closing: the game gone ends
    // the run; attached with the hero present, the manager's tick.
    void Update(bool closing) override;

    platform::ui::Menu BuildMenu() const;
    HistoryManager& Manager() { return manager_; }

private:
    HistoryManager manager_;
};

}  // namespace ui

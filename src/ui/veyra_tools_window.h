#pragma once

#include "app/settings/veyra_tools_option.h"
#include "ui/base_window.h"

namespace ui {

inline constexpr char kProgramVersion[] = "2.3.773";
// Command of the main window's "終了".
inline constexpr std::uint32_t kCommandQuit = kCommandDestroy;

// The main window ("01Main"): a one-line strip with the program's title.
// Destroying it sets the closing flag of its options, which ends the program.
class VeyraToolsWindow final : public BaseWindowClass {
public:
    VeyraToolsWindow() = default;
    ~VeyraToolsWindow() override;

    bool Init() override;
    bool OnCreate() override;
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    void OnRButtonDown(platform::ui::Point where) override;
    // Closing the main window ends the program, as "終了" does.
    void OnClose() override;

    settings::VeyraToolsOption& Option() { return option_; }

private:
    settings::VeyraToolsOption option_;
};

}  // namespace ui

#pragma once

#include <vector>

#include "app/settings/veyra_tools_option.h"
#include "app/settings/window_settings.h"
#include "ui/base_window.h"

namespace ui {

// The settings page ("02Setting"): fixed design, created hidden and after
// every other window, whose designs it is handed first.
class SettingWindow final : public BaseWindowClass {
public:
    static constexpr int kWidth = 625;

    SettingWindow() = default;
    ~SettingWindow() override;

    bool Init() override;
    bool OnCreate() override;
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    // The page is not dragged.
    void OnLButtonDown(platform::ui::Point) override {}

    // The designs of every other window, in key order.
    void SetDesigns(std::vector<settings::WindowDesign*> designs) { designs_ = std::move(designs); }
    const std::vector<settings::WindowDesign*>& Designs() const { return designs_; }
    void SetToolsOption(settings::VeyraToolsOption* option) { toolsOption_ = option; }
    settings::VeyraToolsOption* ToolsOption() const { return toolsOption_; }

    // Height of the page for its number of design rows.
    int PageHeight() const;

private:
    std::vector<settings::WindowDesign*> designs_;
    settings::VeyraToolsOption* toolsOption_ = nullptr;
};

}  // namespace ui

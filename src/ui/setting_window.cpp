#include "ui/setting_window.h"

#include <string>

#include "app/settings/window_sections.h"

namespace ui {

namespace {

constexpr int kFontSize = 12;

}  // namespace

SettingWindow::~SettingWindow() {
    DestroyWindow();
}

bool SettingWindow::Init() {
    const std::string name(settings::kSectionOption);
    SetNames(name, name, name);
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    spec.rect = platform::Rect{0, 0, 0, 0};
    return Create(spec);
}

int SettingWindow::PageHeight() const {
    // Design rows of 21 pixels from 26, then the program, equipment, network
    // and account blocks, then the buttons' row.
    const int programBlock = 26 + 21 * static_cast<int>(designs_.size()) + 36;
    const int accountBlock = programBlock + 99 + 120 + 99;
    return accountBlock + 57 + 28;
}

bool SettingWindow::OnCreate() {
    SetClientSize(kWidth, PageHeight());
    SetupDrawing(0, 0, kFontSize, platform::ui::ShowCommand::kHide);
    return true;
}

void SettingWindow::OnDestroy() {
    SaveIni();
}

void SettingWindow::OnPaint(platform::ui::Canvas& canvas) {
    canvas.SetFont(platform::ui::FontSpec{Design().fontName, Design().fontSize, Design().fontWeight});
    PaintBackground(canvas);
}

}  // namespace ui

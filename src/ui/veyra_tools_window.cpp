#include "ui/veyra_tools_window.h"

#include <string>

#include "app/settings/ini_file.h"
#include "app/settings/safe_save.h"
#include "app/settings/window_sections.h"
#include "ui/menu_items.h"
#include "ui/ui_system.h"

namespace ui {

VeyraToolsWindow::~VeyraToolsWindow() {
    DestroyWindow();
}

bool VeyraToolsWindow::Init() {
    SetNames("VeyraTools", std::string("VeyraTools ") + kProgramVersion, std::string(settings::kSectionMain));
    platform::ui::WindowSpec spec;
    spec.withIcon = true;
    spec.rect = platform::Rect{300, 300, 500, 400};
    return Create(spec);
}

bool VeyraToolsWindow::OnCreate() {
    option_.section = Section();
    try {
        option_.LoadIni();
    } catch (...) {
        ShowInfoMessage(settings::kSettingsBrokenMessage, settings::kSettingsBrokenCaption);
        return false;
    }
    SetupDrawing(20, 1, 0, platform::ui::ShowCommand::kShow);
    return true;
}

void VeyraToolsWindow::OnDestroy() {
    SaveIni();
    settings::SaveSettingsSafely([this] { option_.SaveIni(); }, option_.section);
    option_.closing = true;
}

void VeyraToolsWindow::OnClose() {
    OnCommand(kCommandQuit);
}

void VeyraToolsWindow::OnPaint(platform::ui::Canvas& canvas) {
    PaintText(canvas, Title(), platform::ui::kTextCenter | platform::ui::kTextVCenter | platform::ui::kTextSingleLine);
}

void VeyraToolsWindow::OnRButtonDown(platform::ui::Point) {
    platform::ui::Window* window = GetWindow();
    if (!IsAlive()) return;
    platform::ui::Menu menu;
    const std::uint32_t position = AddCommonMenuHead(menu, 0);
    InsertStringItem(menu, position, "終了", kCommandQuit, 0);
    window->TrackPopupMenu(menu, UiSystem().CursorPosition());
}

}  // namespace ui

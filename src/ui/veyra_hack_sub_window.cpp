/*
 * Drives the two strips that show texts a running hack publishes in the shared hack context. A
 * constant table per window names the text, lock and size fields, so both share one code path.
 * From creation on, a timer reads the requested size, shows or hides the window, fetches the text
 * and repaints on a change. The first strip also works the other way: its menu lets the hack
 * insert an entry, and a chosen id goes back through the shared menu command, which is used under
 * the hack lock.
 */
#include "ui/veyra_hack_sub_window.h"

#include <utility>

#include "settings/window_sections.h"
#include "hack/hack_in_dungeon.h"
#include "hack/veyra_hack.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

// The window keeps a reference to this table, not a copy, so it needs storage that outlives the
// window.
constexpr HackInfoSource kInfoSource{
    "VeyraHackSubWindow",
    "VeyraHackSub",
    settings::kSectionHackSub,
    &hack::HackContextState::infoText,
    &hack::HackContext::infoTextLock,
    &hack::HackContextState::subWindowColumns,
    &hack::HackContextState::subWindowRows,
};

constexpr HackInfoSource kNetworkSource{
    "VeyraHackSubWindow2",
    "VeyraHackSub2",
    settings::kSectionHackSub2,
    &hack::HackContextState::networkText,
    &hack::HackContext::networkTextLock,
    &hack::HackContextState::subWindow2Columns,
    &hack::HackContextState::subWindow2Rows,
};

constexpr int kCells = 50;

}  // namespace

// Destroying the window here, not in the base destructor, lets virtual calls made meanwhile still
// reach this class's overrides.
HackInfoWindow::~HackInfoWindow() {
    DestroyWindow();
}

bool HackInfoWindow::Init() {
    SetNames(source_.className, source_.title, std::string(source_.section));
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    return Create(spec);
}

bool HackInfoWindow::OnCreate() {
    SetupDrawing(kCells, kCells, 0, platform::ui::ShowCommand::kHide);
    GetWindow()->SetTimer(kHackInfoTimerId, kHackInfoTimerMs);
    SetShown(false);
    return true;
}

void HackInfoWindow::OnDestroy() {
    if (IsAlive()) GetWindow()->KillTimer(kHackInfoTimerId);
    SaveIni();
}

void HackInfoWindow::OnPaint(platform::ui::Canvas& canvas) {
    PaintText(canvas, text_, platform::ui::kTextWordBreak);
}

void HackInfoWindow::OnTimer(std::uint32_t id) {
    if (id == kHackInfoTimerId) Follow();
}

std::string HackInfoWindow::PublishedText() const {
    hack::HackContext& context = hack::TheHackContext();
    std::lock_guard lock(context.*source_.textLock);
    return context.*source_.text;
}

void HackInfoWindow::Follow() {
    hack::HackContext& context = hack::TheHackContext();
    // These are references: the zeros below go into the context itself, so a size left by an ended
    // hack cannot show the window again.
    std::int32_t& columns = context.*source_.columns;
    std::int32_t& rows = context.*source_.rows;
    if (!context.hack) {
        columns = 0;
        rows = 0;
    }
    if (columns <= 0 || rows <= 0) {
        SetShown(false);
        return;
    }

    bool changed = false;
    if (!IsShown()) {
        SetShown(true);
        changed = true;
    }
    // Columns count in line heights too, so a cell is square: 20 columns by 3 rows at line height
    // 16 give 322 x 50.
    const int width = columns * LineHeight() + 2;
    const int height = rows * LineHeight() + 2;
    if (width != Width() || height != Height()) {
        Resize(width, height);
        changed = true;
    }
    // A copy made under the text lock; comparing and painting then need no lock.
    std::string text = PublishedText();
    if (text != text_) {
        text_ = std::move(text);
        changed = true;
    }
    if (changed && IsAlive()) GetWindow()->Repaint();
}

VeyraHackSubWindow::VeyraHackSubWindow() : HackInfoWindow(kInfoSource) {}

void VeyraHackSubWindow::OnRButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    platform::ui::Menu menu;
    AddCommonMenuHead(menu, 0);
    hack::HackContext& context = hack::TheHackContext();
    // Inside a tick (a box's nested loop) the tick holds the hack lock: the
    // hack's items are left out.
    if (!context.tick.InProgress()) {
        std::lock_guard lock(context.hackLock);
        if (hack::HackAcceptsDungeon()) {
            hack::HackMenuCommand& command = context.menuCommand;
            // The hack is asked first; an answer of 1 means it has an entry to insert.
            command.command = hack::HackMenuStep::kQuestion;
            if (context.hack->SubWindowMenu(command) == 1) {
                command.command = hack::HackMenuStep::kInsert;
                command.menu = hack::HandleOfMenu(menu);
                command.value = static_cast<std::int32_t>(menu.items.size());
                context.hack->SubWindowMenu(command);
            }
            // The menu ends with this call: nothing may keep it.
            command = hack::HackMenuCommand{};
        }
    }
    // The item count is read again because the hack may have added its entry, and the tail must
    // follow it.
    AddCommonMenuTail(menu, static_cast<std::uint32_t>(menu.items.size()));
    GetWindow()->TrackPopupMenu(menu, UiSystem().CursorPosition());
}

void VeyraHackSubWindow::OnCommand(std::uint32_t id) {
    BaseWindowClass::OnCommand(id);
    hack::HackContext& context = hack::TheHackContext();
    // The hack's own item waits for the tick that holds the hack lock.
    if (context.tick.InProgress()) {
        // The task captures this, so the window must still exist when the tick ends.
        context.tick.AfterTick([this, id] { PassToHack(id); });
        return;
    }
    PassToHack(id);
}

void VeyraHackSubWindow::PassToHack(std::uint32_t id) {
    hack::HackContext& context = hack::TheHackContext();
    std::lock_guard lock(context.hackLock);
    // Checked under the lock, since the hack may have gone between opening the menu and this call.
    if (!context.hack) return;
    hack::HackMenuCommand& command = context.menuCommand;
    command.command = hack::HackMenuStep::kQuestion;
    if (context.hack->SubWindowMenu(command) == 1) {
        // The order is just left in the context; the hack is not called again here.
        command.command = hack::HackMenuStep::kExecute;
        command.value = static_cast<std::int32_t>(id);
    }
}

VeyraHackSubWindow2::VeyraHackSubWindow2() : HackInfoWindow(kNetworkSource) {}

}  // namespace ui

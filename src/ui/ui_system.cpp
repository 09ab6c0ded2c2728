#include "ui/ui_system.h"

#include <stdexcept>

#include "settings/safe_save.h"
#include "game/util/program_wide.h"
#include "hack/hack_context.h"
#include "platform/clock.h"

namespace ui {

namespace {

struct CurrentUiSystem {
    platform::ui::WindowSystem* system = nullptr;
};

}  // namespace

void SetUiSystem(platform::ui::WindowSystem& system) {
    game::ProgramWide<CurrentUiSystem>().system = &system;
    // A settings file that cannot be written is told in the program's message
    // box (a windowed program has no standard error).
    settings::SetSettingsFailureReporter(
        [](const std::string& message) { ShowInfoMessage(message, kSettingsProblemCaption); });
    // The hacks below the windows ask their questions and show their messages
    // through it, and wait on the program clock.
    hack::HackContext& context = hack::TheHackContext();
    context.askYesNo = AskYesNo;
    context.showMessage = [](const std::string& text, const std::string& caption) { ShowInfoMessage(text, caption); };
    context.clock = {platform::MonotonicMs, platform::SleepMs};
}

platform::ui::WindowSystem& UiSystem() {
    platform::ui::WindowSystem* system = game::ProgramWide<CurrentUiSystem>().system;
    if (system == nullptr) throw std::logic_error("no window system set");
    return *system;
}

platform::ui::MessageBoxAnswer ShowInfoMessage(const std::string& text, const std::string& caption) {
    return UiSystem().ShowMessageBox(text, caption, platform::ui::MessageBoxKind::kInformation);
}

bool AskYesNo(const std::string& text, const std::string& caption) {
    return UiSystem().ShowMessageBox(text, caption, platform::ui::MessageBoxKind::kYesNo) ==
           platform::ui::MessageBoxAnswer::kYes;
}

}  // namespace ui

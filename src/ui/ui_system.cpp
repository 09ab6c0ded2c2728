#include "ui/ui_system.h"

#include <stdexcept>

namespace {

platform::ui::WindowSystem* theSystem = nullptr;

}  // namespace

void SetUiSystem(platform::ui::WindowSystem& system) {
    theSystem = &system;
}

platform::ui::WindowSystem& UiSystem() {
    if (theSystem == nullptr) throw std::logic_error("no window system set");
    return *theSystem;
}

platform::ui::MessageBoxAnswer ShowInfoMessage(const std::string& text, const std::string& caption) {
    return UiSystem().ShowMessageBox(text, caption, platform::ui::MessageBoxKind::kInformation);
}

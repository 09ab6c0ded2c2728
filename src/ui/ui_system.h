#pragma once

#include <string>

#include "platform/ui/window_system.h"

namespace ui {

// Caption of the messages about the settings file.
inline constexpr char kSettingsProblemCaption[] = "VeyraTools";

// The program's one windowing system, set once at start (the window manager
// sets the one it is given; tests set the headless one). From then on the
// settings' problems (a failed save) are told through ShowInfoMessage, the
// hacks' Yes/No questions and messages are shown in its message box, and the
// hacks' clock is the program clock.
void SetUiSystem(platform::ui::WindowSystem& system);
// Throws std::logic_error when none was set.
platform::ui::WindowSystem& UiSystem();

// An information box without owner, top-most and task-modal; returns when the
// user has closed it. Every information and error message of the windows
// goes through it.
platform::ui::MessageBoxAnswer ShowInfoMessage(const std::string& text, const std::string& caption);
// A Yes/No question without owner, top-most and task-modal; true for Yes.
bool AskYesNo(const std::string& text, const std::string& caption);

}  // namespace ui

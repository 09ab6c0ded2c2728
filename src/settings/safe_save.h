#pragma once

#include <functional>
#include <string>

namespace settings {

// Problems with the settings file are told to the user through the reporter,
// each kind once per run, so that a failure that repeats at every save (a full
// disk, a read-only file) does not bury the user in messages.

enum class SettingsProblem {
    kSaveFailed,          // a section could not be saved
    kPasswordProtection,  // the account password could not be protected or opened
};

using SettingsFailureReporter = std::function<void(const std::string& message)>;

// Replaces the reporter (default: a line on standard error). The window layer
// installs the program's message box at start.
void SetSettingsFailureReporter(SettingsFailureReporter reporter);

// Tells the user `message` (code page 932) unless a problem of that kind was
// told before in this run. Never throws.
void ReportSettingsProblem(SettingsProblem kind, const std::string& message) noexcept;

// Savers that run from destructors must not throw. SaveSettingsSafely runs
// one and reports a failure (`what` names the settings); true when it finished.
bool SaveSettingsSafely(const std::function<void()>& saver, const std::string& what) noexcept;

}  // namespace settings

#pragma once

#include <functional>
#include <string>

namespace settings {

// Savers that run from destructors must not throw. SaveSettingsSafely runs
// one, catches any failure and reports the first failure of the process
// through the reporter; later failures are dropped silently.

using SettingsFailureReporter = std::function<void(const std::string& message)>;

// Replaces the reporter (default: a line on standard error).
void SetSettingsFailureReporter(SettingsFailureReporter reporter);

// Runs `saver`; true when it finished. `what` names the settings in the report.
bool SaveSettingsSafely(const std::function<void()>& saver, const std::string& what) noexcept;

// Tests only: the next failure is reported again.
void ResetSettingsFailureReportForTesting();

}  // namespace settings

/*
 * Runs settings savers so that no exception leaves them, and passes failures on to one reporter
 * shared through ProgramWide. A failed save goes from SaveSettingsSafely to ReportSettingsProblem,
 * which drops a kind already in the reported set, else calls the reporter or falls back to
 * standard error.
 */
#include "settings/safe_save.h"

#include <exception>
#include <iostream>
#include <mutex>
#include <set>
#include <utility>

#include "settings/ini_file.h"
#include "game/util/program_wide.h"

namespace settings {

namespace {

struct FailureReport {
    std::mutex mutex;
    SettingsFailureReporter reporter;
    std::set<SettingsProblem> reported;

    // Clearing the set lets each kind be told once more.
    void ResetProgramWide() {
        std::lock_guard lock(mutex);
        reporter = nullptr;
        reported.clear();
    }
};

FailureReport& Report() { return game::ProgramWide<FailureReport>(); }

void WriteToStandardError(const std::string& message) noexcept {
    try {
        std::cerr << message << '\n';
    } catch (...) {
    }
}

}  // namespace

void SetSettingsFailureReporter(SettingsFailureReporter reporter) {
    std::lock_guard lock(Report().mutex);
    Report().reporter = std::move(reporter);
}

void ReportSettingsProblem(SettingsProblem kind, const std::string& message) noexcept {
    SettingsFailureReporter reporter;
    {
        std::lock_guard lock(Report().mutex);
        // The kind is marked before the message goes out, so it counts as told even if the
        // reporter throws.
        if (!Report().reported.insert(kind).second) return;
        // Copied so that the call below runs without the mutex; a reporter that reports another
        // problem would otherwise lock it twice.
        reporter = Report().reporter;
    }
    if (!reporter) {
        WriteToStandardError(message);
        return;
    }
    try {
        reporter(message);
    } catch (...) {
        WriteToStandardError(message);
    }
}

bool SaveSettingsSafely(const std::function<void()>& saver, const std::string& what) noexcept {
    try {
        saver();
        return true;
    } catch (...) {
        // Building the message can itself throw, which must not leave a noexcept function.
        try {
            std::string reason = "unknown error";
            try {
                throw;
            } catch (const std::exception& e) {
                reason = e.what();
            } catch (...) {
            }
            ReportSettingsProblem(SettingsProblem::kSaveFailed, std::string(kSettingsFileName) +
                                                                    "に設定を保存できませんでした。(" + what + ")\n" +
                                                                    reason);
        } catch (...) {
        }
    }
    return false;
}

}  // namespace settings

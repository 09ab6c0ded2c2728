/*
 * Runs a saving function, turns an exception from it into a false result and passes the first
 * failure to a replaceable reporter or to standard error.
 */
#include "app/settings/safe_save.h"

#include <atomic>
#include <exception>
#include <iostream>
#include <utility>

#include "app/util/program_wide.h"

namespace settings {

namespace {

struct FailureReport {
    SettingsFailureReporter reporter;
    // Only the first failure of a run is reported.
    std::atomic<bool> reported{false};

    void ResetProgramWide() {
        reporter = nullptr;
        reported = false;
    }
};

SettingsFailureReporter& Reporter() { return game::ProgramWide<FailureReport>().reporter; }

std::atomic<bool>& Reported() { return game::ProgramWide<FailureReport>().reported; }

void Report(const std::string& message) {
    // Reads and sets the flag in one step, so of two threads failing together only one reports.
    if (Reported().exchange(true)) return;
    if (Reporter()) {
        Reporter()(message);
    } else {
        std::cerr << message << '\n';
    }
}

}  // namespace

void SetSettingsFailureReporter(SettingsFailureReporter reporter) {
    Reporter() = std::move(reporter);
}

bool SaveSettingsSafely(const std::function<void()>& saver, const std::string& what) noexcept {
    try {
        saver();
        return true;
    } catch (...) {
        // The function is noexcept, so an exception from building the message or from the reporter
        // would end the program if it got out.
        try {
            std::string reason = "unknown error";
            try {
                // Thrown again to sort it by type: a std::exception supplies its text, anything
                // else keeps "unknown error".
                throw;
            } catch (const std::exception& e) {
                reason = e.what();
            } catch (...) {
            }
            Report("VeyraTools.iniに設定を保存できませんでした。(" + what + ")\n" + reason);
        } catch (...) {
        }
    }
    return false;
}

void ResetSettingsFailureReportForTesting() {
    Reported() = false;
}

}  // namespace settings

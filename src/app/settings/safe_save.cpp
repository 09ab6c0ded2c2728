#include "app/settings/safe_save.h"

#include <atomic>
#include <exception>
#include <iostream>
#include <utility>

namespace {

SettingsFailureReporter& Reporter() {
    static SettingsFailureReporter reporter;
    return reporter;
}

std::atomic<bool>& Reported() {
    static std::atomic<bool> reported{false};
    return reported;
}

void Report(const std::string& message) {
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
        try {
            std::string reason = "unknown error";
            try {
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

/*
 * Holds deferred work in one program-wide queue and drains it from the front.
 */
#include "game/attach/after_release.h"

#include <utility>

#include "game/util/exception_text.h"
#include "game/util/program_wide.h"

namespace game {

void AfterRelease::Add(std::function<void()> work) { queue_.push_back(std::move(work)); }

void AfterRelease::Run(const std::function<void(const std::string&)>& report) {
    while (!queue_.empty()) {
        // Taken off the queue before the call, so work may add more, and a piece that throws is
        // not run again.
        const std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        try {
            work();
        } catch (...) {
            if (report) report(CurrentExceptionText());
        }
    }
}

AfterRelease& TheAfterRelease() { return ProgramWide<AfterRelease>(); }

}  // namespace game

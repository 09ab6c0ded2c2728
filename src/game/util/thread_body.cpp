/*
 * Runs a thread's body and turns whatever it throws into one error text for the report, or for
 * standard error.
 */
#include "game/util/thread_body.h"

#include <exception>
#include <iostream>

namespace game {

namespace {

std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

bool RunThreadBody(const std::function<void()>& body, const ThreadErrorReport& report) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        // Making the text or reporting it can throw too; leaving a noexcept function that way
        // would end the program, so it is swallowed here.
        try {
            const std::string text = ErrorText(std::current_exception());
            if (report) {
                report(text);
            } else {
                std::cerr << text << '\n';
            }
        } catch (...) {
        }
    }
    return false;
}

}  // namespace game

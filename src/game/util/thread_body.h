#pragma once

// The whole body of a thread the program starts: an exception that left a
// thread would end the program (std::terminate), with the game perhaps
// frozen.

#include <functional>
#include <string>

namespace game {

using ThreadErrorReport = std::function<void(const std::string& error)>;

// Runs `body`. Whatever it throws ends it there and is told once to
// `report` (standard error when empty): the exception's text, or a fixed
// one for what is no std::exception. Nothing escapes, a report that throws
// included. True when the body ended without an exception.
bool RunThreadBody(const std::function<void()>& body, const ThreadErrorReport& report = {}) noexcept;

}  // namespace game

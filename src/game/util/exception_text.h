#pragma once

#include <string>

namespace game {

// The text of an exception that is not a std::exception.
inline constexpr char kUnknownErrorText[] = "不明なエラー";

// Only inside a catch block: the handled exception's what(), or
// kUnknownErrorText.
std::string CurrentExceptionText();

}  // namespace game

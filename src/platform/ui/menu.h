#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::ui {

// A popup menu as plain data; texts are code page 932.
struct MenuItem {
    enum class Kind { kString, kSeparator, kSubmenu };
    Kind kind = Kind::kString;
    std::string text;
    std::uint32_t id = 0;  // 0: none
    bool checked = false;
    bool grayed = false;
    std::vector<MenuItem> items;  // of a submenu
};

struct Menu {
    std::vector<MenuItem> items;
};

}  // namespace platform::ui

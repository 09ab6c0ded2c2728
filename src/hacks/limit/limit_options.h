#pragma once

// What the limit hacks with an option share: the option kept as an integer
// in "VeyraTools.ini", in the section named after the hack's class, through
// the program's settings store, and its submenu in the hack information
// window's context menu.

#include <cstdint>
#include <span>
#include <string>

#include "hack/hack_context.h"

namespace hacks {

// The stored value; `kept` when the file cannot be read (it is never written
// then). A missing key or a non-number gives `defaultValue`.
std::int32_t LoadHackOption(const std::string& section, const std::string& key, std::int32_t defaultValue,
                            std::int32_t kept);
// Puts the value and saves the file through the safe save (a failure is told
// once; an unreadable file stays as it is).
void SaveHackOption(const std::string& section, const std::string& key, std::int32_t value);

// One entry of an option's submenu.
struct HackOptionItem {
    std::string text;
    std::int32_t commandId = 0;
};
// Inserts into the command's menu, at its position (clamped to the menu), an
// item `title` opening a submenu of the items in order.
void InsertHackOptionMenu(const hack::HackMenuCommand& command, const std::string& title,
                          std::span<const HackOptionItem> items);

}  // namespace hacks

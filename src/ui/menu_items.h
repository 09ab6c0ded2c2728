#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/menu.h"

namespace ui {

// Item states of InsertStringItem (the values of MFS_CHECKED and MFS_GRAYED).
inline constexpr std::uint32_t kMenuItemChecked = 0x0008;
inline constexpr std::uint32_t kMenuItemGrayed = 0x0003;

// Inserters by position; a position past the end appends.
void InsertSeparator(platform::ui::Menu& menu, std::uint32_t position);
void InsertSubmenuItem(platform::ui::Menu& menu, std::uint32_t position, platform::ui::Menu submenu,
                       const std::string& text);
// `id` 0 gives no id; `state` 0 neither checks nor greys.
void InsertStringItem(platform::ui::Menu& menu, std::uint32_t position, const std::string& text, std::uint32_t id,
                      std::uint32_t state);
// The position after the menu's last item.
std::uint32_t MenuEnd(const platform::ui::Menu& menu);
// A string item at the end, with a check mark when `checked`.
void AppendCheckItem(platform::ui::Menu& menu, const std::string& text, std::uint32_t id, bool checked);
// A string item at the end in `state` (as InsertStringItem).
void AppendStringItem(platform::ui::Menu& menu, const std::string& text, std::uint32_t id, std::uint32_t state);

}  // namespace ui

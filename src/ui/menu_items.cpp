/*
 * Builds menu contents one item at a time. The insert functions each fill a MenuItem and pass it
 * to InsertAt, the one place that changes the item list, while the append functions go through
 * InsertStringItem with MenuEnd as the position.
 */
#include "ui/menu_items.h"

#include <algorithm>
#include <utility>

namespace ui {

namespace {

using platform::ui::Menu;
using platform::ui::MenuItem;

void InsertAt(Menu& menu, std::uint32_t position, MenuItem item) {
    // Clamping keeps the iterator inside the list: position 10 in a menu of 3 items becomes 3,
    // which appends.
    const auto at = std::min<std::size_t>(position, menu.items.size());
    menu.items.insert(menu.items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
}

}  // namespace

void InsertSeparator(Menu& menu, std::uint32_t position) {
    MenuItem item;
    item.kind = MenuItem::Kind::kSeparator;
    InsertAt(menu, position, std::move(item));
}

void InsertSubmenuItem(Menu& menu, std::uint32_t position, Menu submenu, const std::string& text) {
    MenuItem item;
    item.kind = MenuItem::Kind::kSubmenu;
    item.text = text;
    item.items = std::move(submenu.items);
    InsertAt(menu, position, std::move(item));
}

void InsertStringItem(Menu& menu, std::uint32_t position, const std::string& text, std::uint32_t id,
                      std::uint32_t state) {
    MenuItem item;
    item.text = text;
    item.id = id;
    item.checked = (state & kMenuItemChecked) == kMenuItemChecked;
    // Grayed covers two bits and either of them grays the item, while the check mark is a single
    // bit.
    item.grayed = (state & kMenuItemGrayed) != 0;
    InsertAt(menu, position, std::move(item));
}

std::uint32_t MenuEnd(const Menu& menu) { return static_cast<std::uint32_t>(menu.items.size()); }

void AppendCheckItem(Menu& menu, const std::string& text, std::uint32_t id, bool checked) {
    AppendStringItem(menu, text, id, checked ? kMenuItemChecked : 0);
}

void AppendStringItem(Menu& menu, const std::string& text, std::uint32_t id, std::uint32_t state) {
    InsertStringItem(menu, MenuEnd(menu), text, id, state);
}

}  // namespace ui

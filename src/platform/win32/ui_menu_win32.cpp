/*
 * Converts between the program's menu description and a Win32 popup menu, in both directions.
 * Building and reading each recurse into submenus, so nesting is kept. Building is all or nothing:
 * one refused item makes the whole menu fail, and what was made so far is destroyed.
 */
#include "platform/win32/ui_menu_win32.h"

#include <string>
#include <vector>

#include "platform/win32/ui_text_win32.h"

namespace platform::win32 {
namespace {

// Stops at the first failure and leaves the items already inserted in `menu`; the caller destroys
// it, and the attached submenus go with it.
bool InsertItems(HMENU menu, const std::vector<ui::MenuItem>& items) {
    UINT position = 0;
    for (const ui::MenuItem& item : items) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        std::wstring text;
        HMENU submenu = nullptr;
        if (item.kind == ui::MenuItem::Kind::kSeparator) {
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_SEPARATOR;
        } else {
            if (item.kind == ui::MenuItem::Kind::kSubmenu) {
                // The submenu is filled before it is attached. Until then no menu owns it, so each
                // failure path has to destroy it by hand.
                submenu = CreatePopupMenu();
                if (submenu == nullptr || !InsertItems(submenu, item.items)) {
                    if (submenu != nullptr) {
                        DestroyMenu(submenu);
                    }
                    return false;
                }
                info.fMask |= MIIM_SUBMENU;
                info.hSubMenu = submenu;
            }
            text = UiWide(item.text);
            info.fMask |= MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE;
            info.fType = MFT_STRING;
            // `text` is declared outside this branch because the pointer must stay valid until
            // InsertMenuItemW has copied the string.
            info.dwTypeData = text.data();
            info.cch = static_cast<UINT>(text.size());
            info.wID = item.id;
            info.fState = (item.checked ? MFS_CHECKED : 0u) | (item.grayed ? MFS_GRAYED : 0u);
        }
        if (!InsertMenuItemW(menu, position, TRUE, &info)) {
            if (submenu != nullptr) {
                DestroyMenu(submenu);
            }
            return false;
        }
        ++position;
    }
    return true;
}

std::vector<ui::MenuItem> ReadItems(HMENU menu) {
    std::vector<ui::MenuItem> items;
    // A failed count is -1, so the loop does not run and the result is empty.
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        wchar_t text[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_SUBMENU;
        info.dwTypeData = text;
        // On input this is the room in `text`, terminator included, so longer item texts are cut
        // to 255 characters. The call overwrites it, which is why `info` is set up anew for each
        // item.
        info.cch = static_cast<UINT>(std::size(text));
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) {
            // An item that cannot be read is left out, so later ones move up in the result.
            continue;
        }
        ui::MenuItem item;
        // A separator keeps the default text, id and state; only its kind is set.
        if ((info.fType & MFT_SEPARATOR) != 0) {
            item.kind = ui::MenuItem::Kind::kSeparator;
        } else {
            item.kind = info.hSubMenu != nullptr ? ui::MenuItem::Kind::kSubmenu
                                                 : ui::MenuItem::Kind::kString;
            item.text = UiNarrow(text);
            item.id = info.wID;
            item.checked = (info.fState & MFS_CHECKED) != 0;
            item.grayed = (info.fState & MFS_GRAYED) != 0;
            if (info.hSubMenu != nullptr) {
                item.items = ReadItems(info.hSubMenu);
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

HMENU BuildPopupMenu(const ui::Menu& menu) {
    HMENU popup = CreatePopupMenu();
    // DestroyMenu also destroys attached submenus, so this one call clears a partly built tree. A
    // menu that is returned is left for the caller to destroy.
    if (popup != nullptr && !InsertItems(popup, menu.items)) {
        DestroyMenu(popup);
        return nullptr;
    }
    return popup;
}

ui::Menu ReadPopupMenu(HMENU menu) { return ui::Menu{ReadItems(menu)}; }

}  // namespace platform::win32

/*
 * Checks that inserting a string item carries its text, id and state bits over to the menu, the
 * checked and grayed bits independently of each other.
 */
#include "ui/menu_items.h"

#include <gtest/gtest.h>

namespace {

namespace pui = platform::ui;

TEST(MenuItems, StringItemTakesItsIdAndStateOnlyWhenGiven) {
    const struct {
        std::uint32_t id;
        std::uint32_t state;
        bool checked;
        bool grayed;
    } cases[] = {
        {1075, 0, false, false},
        {1075, ui::kMenuItemChecked, true, false},
        {1075, ui::kMenuItemGrayed, false, true},
        {1075, ui::kMenuItemChecked | ui::kMenuItemGrayed, true, true},
        {0, ui::kMenuItemGrayed, false, true},
    };
    for (const auto& c : cases) {
        pui::Menu menu;
        ui::InsertStringItem(menu, 0, "first", 1, 0);
        // Inserting at position 0 again pushes the earlier item to index 1, so the last check
        // proves that the position is an insertion point and nothing is overwritten.
        ui::InsertStringItem(menu, 0, "店主", c.id, c.state);
        ASSERT_EQ(menu.items.size(), 2u);
        const pui::MenuItem& item = menu.items[0];
        EXPECT_EQ(item.kind, pui::MenuItem::Kind::kString);
        EXPECT_EQ(item.text, "店主");
        EXPECT_EQ(item.id, c.id);
        EXPECT_EQ(item.checked, c.checked) << c.state;
        EXPECT_EQ(item.grayed, c.grayed) << c.state;
        EXPECT_EQ(menu.items[1].text, "first");
    }
}

}  // namespace

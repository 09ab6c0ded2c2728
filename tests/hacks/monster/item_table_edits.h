#pragma once

// A hack's item tables checked against the dungeon's default tables, entry by
// entry: for each table the defaults hold, the hack's table is the defaults
// as `edit` leaves them (it answers false to drop an entry), followed by the
// entries `appended` gives for that table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hack/item_pop_control.h"

namespace sim {

// Pop types from here on are shop tables.
inline constexpr int kFirstShopPopType = 15;

enum class ItemTable : bool { kFloor, kShop };

inline ItemTable ItemTableOf(int popType) {
    return popType >= kFirstShopPopType ? ItemTable::kShop : ItemTable::kFloor;
}

template <typename Edit, typename Appended>
void ExpectItemTablesEdited(const hack::ItemPopControl& made, const hack::ItemPopControl& defaults, Edit edit,
                            Appended appended) {
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* own = defaults.GetTable(popType);
        if (own == nullptr) continue;
        SCOPED_TRACE("pop type " + std::to_string(popType));
        std::vector<hack::PopData> expected;
        for (hack::PopData entry : *own) {
            if (edit(ItemTableOf(popType), entry)) expected.push_back(entry);
        }
        for (const hack::PopData& entry : appended(popType)) expected.push_back(entry);
        const hack::PopTable* written = made.GetTable(popType);
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(*written, expected);
    }
}

template <typename Edit>
void ExpectItemTablesEdited(const hack::ItemPopControl& made, const hack::ItemPopControl& defaults, Edit edit) {
    ExpectItemTablesEdited(made, defaults, edit, [](int) { return std::vector<hack::PopData>{}; });
}

}  // namespace sim

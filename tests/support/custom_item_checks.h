#pragma once

// Checks of a hack's custom items shared by the families' tests.
//
//   sim::ExpectItemRegistrations(hack, {{39, typeid(items::OriginalItemWeaponIronHammer)}, ...});
//   sim::ExpectOuenLists(*staff, {{3, 0, {1, 1, 80}, {7, 7, 100}}, {0, 0, {}, {}}});

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/records/data_array.h"
#include "game/util/random.h"
#include "game/records/item_record.h"
#include "hack/veyra_hack.h"
#include "items/original_item.h"
#include "items/original_item_staff.h"

namespace sim {

struct ItemRegistration {
    std::uint16_t kind;
    std::type_index type;
    std::int32_t firstFloor = 1;
    std::int32_t lastFloor = 9999;
};

// The hack's custom items are these, in this order, each for its floors.
inline void ExpectItemRegistrations(const hack::VeyraHack& hack, const std::vector<ItemRegistration>& expected) {
    const auto& items = hack.OriginalItems();
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(expected[k].kind);
        EXPECT_EQ(items[k].itemKind, expected[k].kind);
        EXPECT_EQ(std::type_index(typeid(*items[k].item)), expected[k].type);
        EXPECT_EQ(items[k].firstFloor, expected[k].firstFloor);
        EXPECT_EQ(items[k].lastFloor, expected[k].lastFloor);
    }
}

// The script routine an item of this class gives its kind's records.
template <typename Item>
std::uint16_t ScriptRoutineOf() {
    Item item;
    item.SetItemInfo();
    return item.recordFields.at(items::RecordKey(game::ItemRecord::kScriptRoutine));
}

// The cheering staff's callback against its four lists: each case fills the
// lists with `size` elements (byte lists 1, word lists 7), answers `draw` to
// the callback's draw and expects the second lists as given and the first
// ones untouched.
struct OuenListsCase {
    std::size_t size;
    int draw;
    std::vector<std::uint8_t> numbers;
    std::vector<std::uint16_t> values;
};

inline void ExpectOuenLists(const items::OriginalItemStaffOuen& staff, const std::vector<OuenListsCase>& cases) {
    ASSERT_TRUE(staff.tickCallback);
    for (const OuenListsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " elements, draw " + std::to_string(c.draw));
        Data::Array<std::uint8_t> numbersA(std::vector<std::uint8_t>(c.size, 1));
        Data::Array<std::uint8_t> numbersB(std::vector<std::uint8_t>(c.size, 1));
        Data::Array<std::uint16_t> valuesA(std::vector<std::uint16_t>(c.size, 7));
        Data::Array<std::uint16_t> valuesB(std::vector<std::uint16_t>(c.size, 7));
        game::ScriptRandom({c.draw});
        staff.tickCallback(numbersA, numbersB, valuesA, valuesB);
        EXPECT_EQ(numbersB.ToVector(), c.numbers);
        EXPECT_EQ(valuesB.ToVector(), c.values);
        EXPECT_EQ(numbersA.ToVector(), std::vector<std::uint8_t>(c.size, 1));
        EXPECT_EQ(valuesA.ToVector(), std::vector<std::uint16_t>(c.size, 7));
    }
}

}  // namespace sim

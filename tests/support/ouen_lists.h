#pragma once

// The cheering staff's callback against its four lists: each case fills the
// lists with `size` elements (byte lists 1, word lists 7), answers `draw` to
// the callback's draw and expects the second lists as given and the first
// ones untouched.
//
//   sim::ExpectOuenLists(*staff, {{3, 0, {1, 1, 80}, {7, 7, 100}}, {0, 0, {}, {}}});

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/data_array.h"
#include "game/util/random.h"
#include "items/original_item_staff.h"

namespace sim {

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

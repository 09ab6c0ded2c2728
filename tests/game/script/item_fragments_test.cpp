/*
 * Links single item script fragments and compares their bytes with hex listings, without writing a
 * routine. Each builder returns tokens, which become bytes only when LinkScriptTokens places them
 * at an offset. The listing is resolved at the same offset, so bytes that depend on position can
 * be compared.
 */
#include "game/script/item_fragments.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/memory/game_address.h"
#include "game/script/item_scroll_routines.h"
#include "script_listing.h"

using namespace game;

namespace {

// The fragments that no generator writes yet, linked alone at an offset of
// the master block.
TEST(ItemFragments, FragmentsWithoutAGenerator) {
    constexpr std::uint32_t kAt = 0x7A000;
    struct Case {
        const char* name;
        ScriptTokens tokens;
        std::string listing;
    };
    // The argument of Call7DAE1Test is the number of bytes to pass over; the stored skip adds 3
    // for its own word and the FF. So 0x20 becomes 23 00, and 0xFE becomes 0x101, stored as 01 01.
    // In Flag400ASetCmd the skip 11 00 is 17 and lands right behind the fragment.
    const Case cases[] = {
        {"Cmd063A", BuildItemCmd063A(), "1A 88 00 33 00 01 3A 06 01 00 01"},
        {"Cmd12DB", BuildItemCmd12DB(), "1A 88 00 33 00 05 DB 12 00"},
        {"Cmd04F8", BuildItemCmd04F8(), "1A 88 00 33 00 01 F8 04 01 00 00"},
        {"TestB801Call", BuildItemTestB801Call(0x9001, 0x2A, 7),
         "1A B0 01 34 90 01 0B 0E 00 15 11 B0 01 00 2A 41 2E 00 FF"},
        {"Flag400ASetCmd", BuildItemFlag400ASetCmd(),
         "15 01 40 0A 41 11 00 FF 1A 88 00 33 00 4F 9D 10 01 97 FF 1E 00 00"},
        {"Return0ThenValue", BuildItemReturn0ThenValue(3), "1E 00 00 1E 00 03"},
        {"Cmd107ATest", BuildItemCmd107ATest(0x21),
         "1A 88 00 33 00 4F 7A 10 02 00 00 00 21 1A 88 01 34 00 21 46 0E 01 00 01 15 10 88 01 00 00 41 3F 00 FF"},
        {"Call76798 with 0xB800", BuildItemCall76798(0xB800),
         "1A 88 00 7D [abs 0x76798] 02 B8 00 00 01 1A 88 00 7D [abs 0x76879] 00"},
        {"Call7DAE1Test", BuildItemCall7DAE1Test(0x20), "1A 80 01 7D [abs 0x7DAE1] 00 15 01 80 01 41 23 00 FF"},
        // The skip past 255 carries into its high byte.
        {"Call7DAE1Test, long skip", BuildItemCall7DAE1Test(0xFE),
         "1A 80 01 7D [abs 0x7DAE1] 00 15 01 80 01 41 01 01 FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinkScriptTokens(c.tokens, DataOffset{kAt}).ToVector(), listing::Bytes(c.listing, kAt)) << c.name;
    }
}

}  // namespace

/*
 * Compares the bytes that the operand setters write to the script block with expected lists, first
 * for each row of sim::ScriptOperandRows() and then for hand-written cases. The table pass builds
 * its expectations with EncodeValueBytes, so the literal bytes in the hand-written cases check
 * byte order, clamping and write order independently of that encoder. A check clears the write
 * log, calls a setter and compares BlockWrites() with an ordered list, so the right bytes in the
 * wrong order fail too.
 */
#include "game/patches/script_operand_patches.h"

#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "game/memory/patch_writers.h"
#include "game/util/bytes.h"
#include "support/attached_game.h"
#include "support/synthetic_script_sites.h"

using namespace game;

namespace {

using ScriptOperandPatches = sim::AttachedGameTest;

std::vector<std::uint8_t> Encoded(std::int64_t value, SiteFormat format) {
    return EncodeValueBytes(value, format.width, format.order).ToVector();
}

// Arguments that show the byte order at u16 sites and fit u8 sites.
std::vector<int> DistinctArguments(const sim::ScriptOperandRow& row) {
    // Arguments start at 0x21 plus their index, so swapped arguments give different bytes. One
    // that feeds a two-byte site becomes 0x1234 plus its index, whose two bytes differ. With a u8
    // argument 0 and a u16 argument 1 the result is {0x21, 0x1235}.
    std::vector<int> arguments(static_cast<std::size_t>(row.argumentCount));
    for (std::size_t i = 0; i < arguments.size(); ++i) arguments[i] = 0x21 + static_cast<int>(i);
    for (const sim::ScriptOperandSite& site : row.sites) {
        if (site.format.width == 2) arguments[static_cast<std::size_t>(site.argument)] = 0x1234 + site.argument;
    }
    return arguments;
}

TEST_F(ScriptOperandPatches, EverySetterWritesItsRow) {
    // Fails when a row is lost from the table, which the loop alone would not notice.
    EXPECT_EQ(sim::ScriptOperandRows().size(), 34u);
    for (const sim::ScriptOperandRow& row : sim::ScriptOperandRows()) {
        const std::vector<int> arguments = DistinctArguments(row);
        std::vector<Write> values;
        std::vector<Write> pristine;
        // One argument may feed several sites, so the expected writes are built per site, in the
        // row's order.
        for (const sim::ScriptOperandSite& site : row.sites) {
            values.push_back({site.offset, Encoded(arguments[static_cast<std::size_t>(site.argument)], site.format)});
            pristine.push_back({site.offset, Encoded(site.pristine, site.format)});
        }

        game.ClearWriteLog();
        row.call(arguments);
        EXPECT_EQ(BlockWrites(), values) << row.setter;

        game.ClearWriteLog();
        // Runs after a real patch, so the sites hold other bytes than the pristine ones when the
        // restore is asked for.
        row.call(std::vector<int>(arguments.size(), RestoreValue));
        EXPECT_EQ(BlockWrites(), pristine) << row.setter;

        game.ClearWriteLog();
        row.call(std::vector<int>(arguments.size(), KeepValue));
        EXPECT_TRUE(BlockWrites().empty()) << row.setter;
    }
}

TEST_F(ScriptOperandPatches, Examples) {
    struct Case {
        const char* name;
        std::function<void()> patch;
        std::vector<Write> expected;
    };
    const std::vector<std::uint8_t> nops(20, 0x06);
    // The cases run in order on one block that is not reset between them. 175 is 0x00AF and
    // becomes 00 AF; the little-endian 0x0700 becomes 00 07. In the saturated case 300 and 65536
    // end as 0xFF and -200 as 0x00.
    const Case cases[] = {
        {"u16 big-endian", [] { PatchScript5DA0(175, 925); }, {{0x5DA0, {0x00, 0xAF}}, {0x5DA3, {0x03, 0x9D}}}},
        {"restore and keep", [] { PatchScript5DA0(RestoreValue, KeepValue); }, {{0x5DA0, {0x00, 0x96}}}},
        {"one value, two sites", [] { PatchScriptCD120(2); }, {{0xCD120, {0x02}}, {0xCD12A, {0x02}}}},
        {"byte then u16", [] { PatchScript62A9(20, 500); }, {{0x62A9, {0x14}}, {0x62AB, {0x01, 0xF4}}}},
        {"little-endian words", [] { PatchScript5FBC(0x0700, 0x0800, 3, 4); },
         {{0x5FBC, {0x00, 0x07}}, {0x5FCF, {0x00, 0x08}}, {0x5FC3, {0x03}}, {0x5FC8, {0x04}}}},
        {"u16 written last", [] { PatchScript5FB2(0x4801, 1, 2, 3); },
         {{0x5FB5, {0x01}}, {0x5FC3, {0x02}}, {0x5FC8, {0x03}}, {0x5FB2, {0x48, 0x01}}}},
        {"saturated", [] { PatchScript6020(300, -1, -200, 65536); },
         {{0x6020, {0xFF}}, {0x6026, {0xFF}}, {0x603E, {0x00}}, {0x6044, {0xFF}}}},
        {"blank mode 2", [] { PatchScript583C(2); }, {{0x583C, nops}}},
        {"other modes restore", [] { PatchScript583C(1); },
         {{0x583C, {0x1F, 0xB0, 0x09, 0x00, 0x03, 0x1A, 0x88, 0x00, 0x35, 0xAF,
                    0x00, 0x04, 0xB0, 0x05, 0xB8, 0x01, 0x80, 0x08, 0x80, 0x07}}}},
        {"mode 0 restores", [] { PatchScript583C(0); }, {{0x583C, Pristine(0x583C, 20)}}},
        {"A8D4 on", [] { PatchScriptA8D4(Switch::kOn); }, {{0xA8D4, {6, 6, 6, 6, 6}}}},
        {"A8D4 off", [] { PatchScriptA8D4(Switch::kOff); }, {{0xA8D4, Pristine(0xA8D4, 5)}}},
        {"A8D9 on", [] { PatchScriptA8D9(Switch::kOn); }, {{0xA8D9, {6, 6, 6, 6, 6}}}},
        {"A8D9 off", [] { PatchScriptA8D9(Switch::kOff); }, {{0xA8D9, Pristine(0xA8D9, 5)}}},
    };
    for (const Case& c : cases) {
        game.ClearWriteLog();
        c.patch();
        EXPECT_EQ(BlockWrites(), c.expected) << c.name;
    }
}

TEST_F(ScriptOperandPatches, NothingWrittenWithoutTheHandle) {
    CloseHandle();
    // Cleared after closing, so that only the two calls below could add a write.
    game.ClearWriteLog();
    PatchScript5DA0(1, 2);
    PatchScript583C(2);
    EXPECT_TRUE(BlockWrites().empty());
}

}  // namespace

// The floor-start item rules of MonsterPlusExtreme, Extreme2 and
// ExtremeInsane: category and shop weights, blessing and curse chances, and
// the fixed patches of the master data block.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/game_data_resource.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/obj_table.h"
#include "hack/hack_factory.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "support/attached_game.h"
#include "support/custom_dungeon.h"
#include "support/synthetic_resource.h"

using namespace hacks;
using game::DungeonStateRecord;
using hack::HackFactory;
using hack::MakeFactory;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

constexpr std::uint32_t kMasterSize = game::GameDataResource::kMasterBlockSize;
// Marks the dungeon state's blessing and curse bytes before a call.
constexpr std::uint8_t kUnwritten = 0xEE;

class ExtremeItemRules : public sim::AttachedGameTest {
protected:
    // The synthetic dungeon of `type` on `floor`, the state's blessing and
    // curse bytes marked, the master block pristine.
    void Enter(std::uint8_t type, std::uint16_t floor) {
        // The old dungeon goes first, so nothing its destructor does can land on the restored
        // block, and two dungeons never exist at once.
        dungeon.reset();
        // Patches stay in memory after a call. Without this, a case could pass on bytes that an
        // earlier one wrote.
        Mem().SetBytes(Block(), Pristine(0, kMasterSize));
        dungeon.emplace(game, sim::SyntheticDungeonSpec(type));
        dungeon->Enter(floor);
        // Marked last, so that entering the floor cannot overwrite the marks. The value occurs in
        // none of the expected chances, which makes an untouched byte visible.
        Mem().SetBytes(State() + 398, Bytes(30, kUnwritten));
    }
    game::GameAddress State() { return game.Record(game::ObjTable::kDungeonStateRecord); }
    Bytes BlessCurse() { return Mem().Bytes(State() + 398, 30); }
    std::uint16_t CategoryTotal() { return Mem().U16((State() + DungeonStateRecord::kItemCategoryPopTotal).address); }
    // Every row of a section: `rows` rows of `words` u16 after the row table.
    std::vector<Words> Rows(int section, std::uint32_t rows, std::uint32_t words) {
        const game::GameAddress base = game::TheGameSnapshot().dungeonSections[section];
        std::vector<Words> out;
        for (std::uint32_t r = 0; r < rows; ++r) {
            Words row;
            // The row table takes two bytes per row and the rows follow without gaps. For 3 rows
            // of 15 words the first row starts at base + 6 and the second at base + 36.
            for (std::uint32_t w = 0; w < words; ++w) row.push_back(Mem().U16(base + 2 * rows + r * 2 * words + 2 * w));
            out.push_back(row);
        }
        return out;
    }
    Bytes MasterBlock() { return Mem().Bytes(Block(), kMasterSize); }

    // Optional so that one test can go through several dungeons. It is empty until Enter is
    // called, and the readers above expect an entered dungeon.
    std::optional<sim::CustomDungeon> dungeon;
};

TEST_F(ExtremeItemRules, WeightsAndBlessingByClassAndDungeonType) {
    const Words e{15, 15, 5, 5, 1, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0};
    const Words e2{16, 15, 5, 5, 1, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0};
    // Differs from Extreme2's row in the fifth and seventh weights. Types 16 and 28 then change
    // only the third, to 2 and 4.
    const Words ei{16, 15, 5, 5, 2, 20, 60, 50, 0, 30, 20, 0, 10, 0, 0};
    const Words ei16{16, 15, 2, 5, 2, 20, 60, 50, 0, 30, 20, 0, 10, 0, 0};
    const Words ei28{16, 15, 4, 5, 2, 20, 60, 50, 0, 30, 20, 0, 10, 0, 0};
    // Expected in both rows for each class and type, even where the category weights stay the
    // dungeon's own.
    const Words shops{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes eBless{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes eiBless{10, 1, 10, 1, 10, 10, 10, 2, 10, 0, 10, 10, 10, 3, 10,
                        0,  0, 0,  10, 0, 0,  0,  0, 0, 10, 0, 0,  0,  0, 0};
    // Round brackets give thirty zeros; braces would make a vector of the two bytes 30 and 0.
    Bytes ei28Bless(30, 0);
    ei28Bless[11] = 10;
    const Bytes unwritten(30, kUnwritten);
    struct Case {
        HackFactory make;
        std::uint8_t type;
        const Words* weights;  // null: the dungeon's own rows stay
        const Bytes* bless;
    };
    // Weights and chances are chosen separately: Insane in type 27 sets the weights and leaves the
    // chances alone, and in type 2 it is the other way round.
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 15, &e, &eBless},
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 16, &e, &unwritten},
        // Type 2 stands for any type the lists leave out.
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 2, &e, &unwritten},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 29, &e2, &eBless},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 27, &e2, &unwritten},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 28, &e2, &unwritten},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 15, &ei, &eiBless},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 33, &ei, &eiBless},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 16, &ei16, &eiBless},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 27, &ei, &unwritten},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 28, &ei28, &ei28Bless},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 2, nullptr, &eiBless},
    };
    for (const Case& c : cases) {
        const auto hack = c.make();
        SCOPED_TRACE(hack->GetHackName() + " type " + std::to_string(c.type));
        Enter(c.type, 3);
        // Read after entering and before the call, as the reference for the case where the rows
        // must stay.
        const std::vector<Words> ownRows = Rows(game::kItemWeightSection, 3, 15);
        hack->Cds1Item();
        EXPECT_EQ(BlessCurse(), *c.bless);
        EXPECT_EQ(Rows(game::kSection5, 2, 13), std::vector<Words>(2, shops));
        if (c.weights == nullptr) {
            EXPECT_EQ(Rows(game::kItemWeightSection, 3, 15), ownRows);
            continue;
        }
        EXPECT_EQ(Rows(game::kItemWeightSection, 3, 15), std::vector<Words>(3, *c.weights));
        // The stored total has to follow the row: Extreme's weights add up to 221, Extreme2's to
        // 222. Where the dungeon keeps its own rows, the total is not checked.
        std::uint16_t total = 0;
        for (const std::uint16_t w : *c.weights) total = static_cast<std::uint16_t>(total + w);
        EXPECT_EQ(CategoryTotal(), total);
    }
}

// A site of the master block: the game's bytes there (empty: the synthetic
// block does not carry them) and the bytes after the call.
struct Site {
    // Counted from the start of the master block, which is also the start of the synthetic
    // resource.
    std::uint32_t offset;
    Bytes game;
    Bytes after;
};

Bytes Nops(std::size_t n) { return Bytes(n, 0x06); }
Bytes WithNul(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    // The string's range ends before its terminator, so the zero that must be in the block is
    // added by hand.
    bytes.push_back(0);
    return bytes;
}
// Place of the 16-bit value at byte 32 of an item's entry. The lookup is dereferenced unchecked,
// so the kind must have an entry.
std::uint32_t Field32(int kind) { return game::ItemDataEntryOf(kind)->Value() + 32; }
std::vector<Site> Field32Sites(const std::array<std::uint16_t, 7>& values) {
    // Paired with the values by position, so both must keep seven items in the same order; the
    // last value goes to kind 144.
    const int kinds[] = {129, 130, 131, 132, 133, 142, 144};
    std::vector<Site> sites;
    for (std::size_t i = 0; i < 7; ++i) {
        // Low byte first, so 120 becomes 120, 0. The game's bytes are left empty and are therefore
        // not compared with the synthetic block.
        sites.push_back({Field32(kinds[i]), {}, {static_cast<std::uint8_t>(values[i]), static_cast<std::uint8_t>(values[i] >> 8)}});
    }
    return sites;
}
// Shared by the expectations of all three classes; for Extreme it is the only change in the master
// block.
const Site kPairOfWeapon15{0xCF7FE, {60, 15}, {96, 96}};

std::vector<Site> InsaneSites(std::uint16_t floor) {
    const std::string prompt = "腕輪をつけかえますか？　　　　";
    // Both ends belong to the deep range. It decides a single site, 0x2B520; on other floors that
    // site must keep the game's bytes.
    const bool deep = floor >= 70 && floor <= 99;
    // Some sites list the same bytes before and after. They change nothing in the comparison, but
    // the call still writes there, which the test below checks for three of them.
    std::vector<Site> sites = {
        {0x77DF7, {20}, {75}},
        {0x76BDA, {11}, {51}},
        {0x76BDF, {30}, {20}},
        {0x881D5, {154}, {154}},
        {0x881D9, {20}, {255}},
        {0x881E5, {154}, {154}},
        {0x881E9, {255}, {15}},
        {0x7928D, {1}, {2}},
        {0x83021, {20}, {50}},
        {0x83029, {40}, {10}},
        {0x82B3D, {4}, {4}},
        {0x82B43, {3}, {1}},
        {0x882CA, {85}, {85}},
        {0x882E0, {86}, {86}},
        {0x882E4, {50}, {100}},
        {0x789D, {4}, {8}},
        {0x78A3, {3}, {1}},
        {0x877C, {3}, {10}},
        {0x8823, {3}, {10}},
        {0x2C31D, {3}, {10}},
        {0x2B517, {50}, {20}},
        {0xB3C52, {}, {1}},
        {0xB3CD2, {}, Nops(14)},
        {0xB3CF2, {}, Nops(12)},
        {0xB3C86, {}, WithNul(prompt)},
        {0x7EE35, {10}, {50}},
        {0x7EE5D, {20}, {100}},
        {0x9532, {2}, {2}},
        {0x9538, {1}, {0}},
        {0x2B520, {0x1A, 0xB0, 0x02, 0x52, 0x00, 0x08},
         deep ? Bytes{0x1F, 0xB0, 0x02, 0x00, 0x01, 0x06} : Bytes{0x1A, 0xB0, 0x02, 0x52, 0x00, 0x08}},
        {0x630A, {3}, {5}},
        {0x5B23, {10}, {2}},
        {0x6020, {8}, {5}},
        {0x6026, {5}, {4}},
        {0x603E, {4}, {5}},
        {0x6044, {1}, {1}},
        {0x613E, {5}, {1}},
        {0x6129, {8}, {8}},
        {0x612F, {1}, {1}},
        {0xCD120, {3}, {2}},
        {0xCD12A, {3}, {2}},
        {0xCD172, {2}, {5}},
        {0x62A9, {10}, {40}},
        {0x62AB, {0x01, 0xA4}, {0x00, 40}},
        {0x62C8, {50}, {80}},
        {0x62CA, {0x01, 0xE0}, {0x00, 80}},
        {0x2B508, {50}, {30}},
        {0xA8D9, {0x21, 0xB0, 0x0B, 0xB0, 0x09}, Nops(5)},
        {0x75CE, {159}, {159}},
        {0x75D2, {5}, {1}},
        {0x759C, {16}, {8}},
        {0x75A1, {}, {0x00, 0x01}},
        {0x39467, {0x34, 0x90, 0x01, 0xB8, 0x06, 0x01, 0x01, 0x40, 0x00},
         {0x33, 0x00, 0x56, 0x2F, 0x10, 0x01, 0x00, 0x43, 0x06}},
        {0x80DE4, {67}, {92}},
        {0x749B, {10}, {100}},
        {0x749D, {58}, {100}},
        {0x73F0, {20}, {50}},
        {0x73F2, {0x00, 200}, {0x00, 50}},
        {0x7429, {15}, {100}},
        {0x742B, {0x00, 150}, {0x00, 100}},
        {0x7462, {40}, {120}},
        {0x7464, {0x01, 0x90}, {0x00, 120}},
        kPairOfWeapon15,
    };
    // Five places of the same shape: two bytes at the address and two more three bytes on. The
    // byte between them is not listed, so it must keep its pristine value.
    for (const std::uint32_t at : {0x5D5Cu, 0x5DA0u, 0x5DE4u, 0x5E86u, 0x5ECBu}) {
        sites.push_back({at, {0x00, 150}, {0x00, 200}});
        sites.push_back({at + 3, {0x02, 0xBC}, {0x03, 0xE8}});
    }
    for (const Site& s : Field32Sites({0, 2, 3, 10, 30, 2, 120})) sites.push_back(s);
    return sites;
}

// The master block holds the pristine bytes but at the sites, which hold
// their bytes after the call; the synthetic block carries the game's bytes
// the sites list.
void ExpectMasterBlock(const Bytes& block, const std::vector<Site>& sites) {
    const Bytes& resource = sim::SyntheticResource();
    Bytes expected(resource.begin(), resource.begin() + kMasterSize);
    for (const Site& site : sites) {
        // Checks the list itself: if the synthetic block no longer carried these bytes, the
        // expectations would rest on a wrong starting point.
        if (!site.game.empty()) {
            EXPECT_EQ(Bytes(resource.begin() + site.offset, resource.begin() + site.offset + site.game.size()),
                      site.game)
                << std::hex << site.offset;
        }
        // Laid over the pristine copy, so the comparison below also catches a write at a place
        // that is not listed.
        std::copy(site.after.begin(), site.after.end(), expected.begin() + site.offset);
    }
    ASSERT_EQ(block.size(), expected.size());
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (block[i] != expected[i]) {
            // Reports the first difference and stops, as one misplaced patch could otherwise give
            // a flood of failures. The conversion to int prints numbers instead of characters, and
            // std::hex holds for both values too.
            ADD_FAILURE() << "block byte 0x" << std::hex << i << ": " << int{block[i]} << ", expected "
                          << int{expected[i]};
            return;
        }
    }
}

TEST_F(ExtremeItemRules, InsaneFixedPatchesOnEachSideOfTheDeepFloors) {
    // The floors on either side of both limits of the deep range, 70 to 99.
    for (const std::uint16_t floor : {69, 70, 99, 100}) {
        SCOPED_TRACE(floor);
        Enter(15, floor);
        VeyraHackMonsterPlusExtremeInsane hack;
        // Entering the dungeon may write as well, so the log is emptied after it.
        game.ClearWriteLog();
        hack.Cds1Item();
        const Bytes once = MasterBlock();
        ExpectMasterBlock(once, InsaneSites(floor));
        // Unchanged sites are written too; the sites kept are not.
        const std::vector<Write> writes = BlockWrites();
        // At these sites the bytes are the same before and after, so the block cannot tell a write
        // from none; only the log can.
        for (const std::uint32_t at : {0x881D5u, 0x882CAu, 0x9532u}) {
            EXPECT_TRUE(std::any_of(writes.begin(), writes.end(), [&](const Write& w) { return w.first == at; }))
                << std::hex << at;
        }
        for (const std::uint32_t kept : {0x77DE0u, 0x77DF3u, 0x7927Eu, 0x613Au}) {
            for (const Write& w : writes) {
                // A write covers the addresses from its start up to, but not including, its start
                // plus its size. None may include a kept address, not even as part of a longer
                // run.
                EXPECT_FALSE(w.first <= kept && kept < w.first + w.second.size()) << std::hex << kept;
            }
        }
        // A second call on the same floor: the same bytes again (section rows
        // already holding them are not rewritten).
        game.ClearWriteLog();
        hack.Cds1Item();
        EXPECT_EQ(MasterBlock(), once);
        // Goes one way only: each write of the second call must have occurred in the first, but
        // the second may have fewer.
        for (const Write& w : BlockWrites()) EXPECT_NE(std::find(writes.begin(), writes.end(), w), writes.end());
    }
}

TEST_F(ExtremeItemRules, ExtremeAndExtreme2PatchesInEveryType) {
    // The first three sites and their values are also in Insane's list; the seven item values are
    // Extreme2's own.
    std::vector<Site> e2Sites = {{0x7928D, {1}, {2}}, {0x83021, {20}, {50}}, {0x83029, {40}, {10}}, kPairOfWeapon15};
    for (const Site& s : Field32Sites({0, 5, 5, 15, 15, 5, 50})) e2Sites.push_back(s);
    for (const std::uint8_t type : {2, 16}) {
        SCOPED_TRACE(int{type});
        Enter(type, 3);
        // The hack is a temporary and is gone before the block is compared, so its patches have to
        // outlast it.
        VeyraHackMonsterPlusExtreme().Cds1Item();
        ExpectMasterBlock(MasterBlock(), {kPairOfWeapon15});
        // Both classes patch the same pair of bytes. Without a fresh block, Extreme's patch would
        // hide it if Extreme2 did not write its own.
        Enter(type, 3);
        VeyraHackMonsterPlusExtreme2().Cds1Item();
        ExpectMasterBlock(MasterBlock(), e2Sites);
    }
}

}  // namespace

// Frog against the simulated game through the real selection, driver and
// per-object pass: the routine re-roll on new turns, the held-back ghost
// type, the Nedayashi word from floor 94, and the item tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/fixed_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "hack/item_pop_control.h"
#include "hacks/monster/frog.h"
#include "item_table_edits.h"
#include "movement_fixture.h"

namespace {

using game::ObjExtRecord;

constexpr int kFrogType = 314;
constexpr game::MonsterIndexEntry kGhost = *game::MonsterIndexEntryOf(222);
static_assert(kGhost.family == 97);

class FrogTest : public sim::MovementHackTest {
protected:
    static constexpr sim::RoutineCopy kRerolled[] = {kWord466, kWord468, kWord470, kWord472, kWord474From14,
                                                     kWord476From16};
    static int OwnType(std::uint16_t family, std::uint16_t level) {
        return static_cast<int>(game::MonsterIdOfFamilyLevel(family, level));
    }

    game::GameValueAt<std::uint16_t> Word348() {
        return game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWord348;
    }
    // The logged writes that touch the word.
    std::size_t Word348Writes() {
        const std::uint32_t at = Word348().address.Value();
        std::size_t count = 0;
        for (const auto& [address, bytes] : Writes()) {
            if (address < at + 2 && address + bytes.size() > at) ++count;
        }
        return count;
    }
};

// Each new turn a monster draws: below 52 of 256 it re-rolls, a second
// draw from 128 giving the frog's routines, below it its own (undoing the
// frog's). The same turn again draws nothing.
TEST_F(FrogTest, RerollsOnlyOnNewTurns) {
    ASSERT_NE(WithRoutinesOf({}, kFrogType, kRerolled), WithRoutinesOf({}, OwnType(80, 2), kRerolled));
    Play<hacks::VeyraHackFrog>(20);
    PlaceMonster(80, 2).WithExtRecord();
    const Buffer placed = ReadRecord();
    const Buffer frog = WithRoutinesOf(placed, kFrogType, kRerolled);
    const Buffer own = WithRoutinesOf(placed, OwnType(80, 2), kRerolled);
    struct Step {
        std::vector<int> draws;
        const Buffer& after;
    };
    const Step steps[] = {
        {{52}, placed},      {{51, 128}, frog}, {{255}, frog},     {{0, 127}, own},
        {{256 + 51, 255}, frog}, {{200}, frog},  {{0, 0}, own},
    };
    std::uint16_t turns = 11;
    for (const Step& step : steps) {
        SCOPED_TRACE(turns);
        NewTurn(turns++, step.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ReadRecord(), step.after);
    }
    DriverTick({0, 255});
    EXPECT_EQ(drawsLeft, 2u);
    EXPECT_EQ(ReadRecord(), own);
}

// Families 76 to 132 take part, the others draw nothing.
TEST_F(FrogTest, OnlyFamilies76To132Draw) {
    Play<hacks::VeyraHackFrog>(20);
    std::uint16_t turns = 11;
    for (const std::uint16_t family : {75, 76, 132, 133}) {
        SCOPED_TRACE(family);
        PlaceMonster(family, 1).WithExtRecord();
        const bool draws = family >= 76 && family <= 132;
        const Buffer expected = draws ? WithRoutinesOf(ReadRecord(), kFrogType, kRerolled) : ReadRecord();
        NewTurn(turns++, {0, 255});
        EXPECT_EQ(drawsLeft, draws ? 0u : 2u);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// Type 222 (family 97's one level) held back (byte +60 at 8, no extension
// record, extension byte 0 at 17) takes its draw and never re-rolls; free,
// or another family in the same state, it re-rolls.
TEST_F(FrogTest, HeldBackGhostTypeNeverRerolls) {
    enum class Hold { kNone, kByte60, kNoExtRecord, kExtByte17 };
    struct Case {
        std::uint16_t family;
        Hold hold;
        bool rerolls;
    };
    const Case cases[] = {
        {kGhost.family, Hold::kByte60, false},    {kGhost.family, Hold::kNoExtRecord, false},
        {kGhost.family, Hold::kExtByte17, false}, {kGhost.family, Hold::kNone, true},
        {98, Hold::kByte60, true},                {98, Hold::kNoExtRecord, true},
        {98, Hold::kExtByte17, true},
    };
    Play<hacks::VeyraHackFrog>(20);
    std::uint16_t turns = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(static_cast<int>(c.hold)));
        sim::CharaBuilder ghost = PlaceMonster(c.family, kGhost.level);
        const game::GameAddress ext = game.ExtRecord(kRecord);
        Mem().Set(ext + ObjExtRecord::kByte0, c.hold == Hold::kExtByte17 ? 17 : 0);
        if (c.hold != Hold::kNoExtRecord) ghost.WithExtRecord();
        if (c.hold == Hold::kByte60) ghost.Set(C::kByte60, 8);
        const Buffer expected = c.rerolls ? WithRoutinesOf(ReadRecord(), kFrogType, kRerolled) : ReadRecord();
        NewTurn(turns++, {0, 255});
        EXPECT_EQ(drawsLeft, c.rerolls ? 0u : 1u);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// From floor 94 the hero's hook sets the word to 0xFFFF once; it writes
// again only after the game changed it. Floor 93 leaves it alone.
TEST_F(FrogTest, NedayashiWordHeldFromFloor94) {
    Play<hacks::VeyraHackFrog>(93, 16);
    Mem().Set(Word348(), 5);
    DriverTick();
    EXPECT_EQ(Word348Writes(), 0u);
    EXPECT_EQ(Mem().Get(Word348()), 5);
    StartFloor(94);
    EXPECT_EQ(Word348Writes(), 1u);
    EXPECT_EQ(Mem().Get(Word348()), 0xFFFF);
    DriverTick();
    EXPECT_EQ(Word348Writes(), 0u);
    Mem().Set(Word348(), 3);
    DriverTick();
    EXPECT_EQ(Word348Writes(), 1u);
    EXPECT_EQ(Mem().Get(Word348()), 0xFFFF);
}

// The dungeon's own tables: shield 69 out of the floor tables and at 1 in
// every shop table that held it; the staffs at their fixed numbers, 377
// changed in the shops alone. No entry is added.
TEST_F(FrogTest, ItemTablesFixTheStaffsAndSellTheShield) {
    constexpr std::uint16_t kEdited[] = {69, 369, 362, 376, 352, 364, 377};
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    for (auto* tables : {&spec.items, &spec.shops}) {
        for (std::vector<sim::PopEntrySpec>& list : tables->lists) {
            for (const std::uint16_t kind : kEdited) list.push_back({9, kind});
        }
    }
    auto& hack = SelectIn<hacks::VeyraHackFrog>(spec, 5);
    Run(&hack::VeyraHack::SetItemPopControlData);
    hack::ItemPopControl defaults;
    Run([&] { defaults.LoadDefault(15); });
    // A floor number of 0: the entry keeps its own.
    struct Numbers {
        std::uint16_t kind, floor, shop;
    };
    const Numbers numbers[] = {{369, 7, 15}, {362, 3, 5}, {376, 5, 3}, {352, 37, 61}, {364, 13, 21}, {377, 0, 3}};
    int seen = 0;
    sim::ExpectItemTablesEdited(hack.itemPop, defaults, [&](sim::ItemTable table, hack::PopData& entry) {
        const bool shop = table == sim::ItemTable::kShop;
        if (entry.id == 69) {
            ++seen;
            if (!shop) return false;
            entry.popNumber = 1;
        }
        for (const Numbers& n : numbers) {
            if (entry.id != n.kind) continue;
            if (shop) entry.popNumber = n.shop;
            if (!shop && n.floor != 0) entry.popNumber = n.floor;
        }
        return true;
    });
    EXPECT_GT(seen, 0);
}

}  // namespace

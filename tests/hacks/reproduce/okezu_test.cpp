// Okezu selected as the menu selects it and run through the real driver and
// per-object pass against the simulated game: the remembered positions of
// carried items and their gitan piles, the late speed-up, the map row and
// the monster table.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "hack/monster_pop_control.h"
#include "okezu_fixture.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Words = std::vector<std::uint16_t>;

// Shared base of the tests below. kRecord holds the item or monster under test and kWatcher is the
// record next to it, used for a second object. The short readers return the tested item's fields
// after a driver run.
class OkezuRules : public sim::OkezuTest {
protected:
    static constexpr std::uint32_t kWatcher = kRecord + 1;
    // Position x 4, y 4, one byte each, which is the stamp an item gets when it has not been
    // moved.
    static constexpr std::uint16_t kStart = 0x0404;

    std::uint16_t Kind() { return ItemValue(ItemRecord::kKind); }
    std::int32_t Number() { return ItemValue(ItemRecord::kNumber); }
    std::uint16_t Stamp() { return ItemValue(ItemRecord::kRememberedPosition); }
    void PlaceFamily73() { game.Monster(kWatcher, 73).Level(1).Hp(20).At(7, 7); }
};

// ---- Remembered positions and gitan piles.

TEST_F(OkezuRules, CarriedItemsRememberedAtFloorStartAndConvertedWhenMoved) {
    struct Case {
        // Not just a label: the loop compares it with "place state 0 forgets" to pick an extra
        // step, so the two strings must stay the same.
        std::string what;
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t place;
        // The item's x after the floor start; 4 keeps it in place.
        std::uint8_t x;
        // 0 clears the stamp after the floor start.
        bool keepStamp;
        bool watcher;
        std::uint16_t word;
        std::uint16_t wantedKind;
        std::int32_t wantedNumber;
        std::uint16_t wantedStamp;
    };
    // A carried item whose stamp differs from its position becomes kind 566 with number 0 and
    // loses its stamp. Kind 569 keeps its kind, and place state 0 or bit 0x40 (0x50 is 0x10 with
    // that bit) spares the item but still clears the stamp. Family 73 and word 1 must come
    // together to hold the conversion.
    const Case cases[] = {
        {"in place", 5, 3, 0x10, 4, true, false, 0, 5, 3, kStart},
        {"moved", 5, 3, 0x10, 5, true, false, 0, 566, 0, 0},
        {"stamp of 0", 5, 3, 0x10, 4, false, false, 0, 566, 0, 0},
        {"place state 0 forgets", 5, 3, 0x10, 4, true, false, 0, 5, 3, 0},
        {"bit 0x40 keeps it whole", 5, 3, 0x50, 5, true, false, 0, 5, 3, 0},
        {"kind 569", 569, 0, 0x10, 5, true, false, 0, 569, 0, 0},
        {"gitan of 0", 566, 0, 0x10, 5, true, false, 0, 566, 0, 0},
        {"gitan with an amount", 566, 120, 0x10, 5, true, false, 0, 566, 0, 0},
        {"family 73 and word 1", 5, 3, 0x10, 5, true, true, 1, 5, 3, 0},
        {"family 73 alone", 5, 3, 0x10, 5, true, true, 0, 566, 0, 0},
        {"word 1 alone", 5, 3, 0x10, 5, true, false, 1, 566, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play();
        PlaceKnownItem(c.kind, c.number).PlaceState(c.place);
        // Removes a family 73 monster left by an earlier case; "word 1 alone" depends on there
        // being none.
        ClearRecord(kWatcher);
        if (c.watcher) PlaceFamily73();
        SetRecord11Word(c.word);
        StartFloor(5);
        EXPECT_EQ(Stamp(), kStart);
        EXPECT_EQ(Kind(), c.kind) << "nothing converts at floor start";
        // Moves the item only after the floor start has stamped it, so x 5 no longer matches the 4
        // in the stamp.
        game.Item(kRecord).At(c.x, 4);
        if (!c.keepStamp) Mem().Set(Item() + ItemRecord::kRememberedPosition, std::uint16_t{0});
        if (c.what == "place state 0 forgets") game.Item(kRecord).PlaceState(ItemRecord::kPlaceState0);
        // The family-73 watch runs on the first turns only.
        NewTurn(2);
        EXPECT_EQ(Kind(), c.wantedKind);
        EXPECT_EQ(Number(), c.wantedNumber);
        EXPECT_EQ(Stamp(), c.wantedStamp);
    }
}

TEST_F(OkezuRules, ItemsNotCarriedAtFloorStartAreNotRemembered) {
    Play();
    PlaceKnownItem(5, 3).PlaceState(ItemRecord::kPlaceState32);
    StartFloor(5);
    // Place state 32 gets no stamp, and the item still keeps its kind on the next turn: a missing
    // stamp counts against carried items only.
    EXPECT_EQ(Stamp(), 0);
    NewTurn(6);
    EXPECT_EQ(Kind(), 5);
}

TEST_F(OkezuRules, PastOneThousandTurnsNewItemsAreRememberedAtOnce) {
    struct Case {
        std::uint16_t turns, kind;
        std::int32_t number;
        std::uint16_t wantedKind, wantedStamp;
    };
    // The limit is exclusive: at 1001 a new item is stamped, at 1000 it is converted. Kind 130
    // also needs more than one piece, since 2 are kept and 1 becomes a pile.
    const Case cases[] = {
        {1001, 5, 3, 5, kStart},    {1001, 130, 2, 130, kStart}, {1001, 130, 1, 566, 0},
        {1000, 5, 3, 566, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.turns) + " " + std::to_string(c.kind) + " " + std::to_string(c.number));
        // Starts one turn early, so that NewTurn moves the counter onto exactly the turn being
        // tested.
        Play(5, c.turns - 1);
        PlaceItem(c.kind, c.number).PlaceState(ItemRecord::kPlaceState16);
        NewTurn(c.turns);
        EXPECT_EQ(Kind(), c.wantedKind);
        EXPECT_EQ(Stamp(), c.wantedStamp);
        // A remembered item stays as it is on later turns.
        NewTurn(c.turns + 1);
        EXPECT_EQ(Kind(), c.wantedKind);
    }
}

// ---- The late speed-up.

TEST_F(OkezuRules, EnemiesAndBossesSpedUpOncePastOneThousandTurns) {
    struct Case {
        std::uint16_t species, turns, speed, wantedSpeed, wantedMark;
    };
    // Speed 2 becomes 4, but 7 becomes 8 and not 14, so the result stops at 8. Species 20 is left
    // alone even past the limit, and turn 1000 is still too early.
    const Case cases[] = {
        {100, 1001, 2, 4, 0xFFFF}, {73, 1001, 2, 4, 0xFFFF}, {140, 1001, 2, 4, 0xFFFF},
        {132, 1001, 7, 8, 0xFFFF}, {100, 1000, 2, 2, 0},     {20, 1001, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.species) + " " + std::to_string(c.turns));
        Play(5, c.turns - 1);
        PlaceMonster(c.species, 1);
        for (std::size_t k = 0; k < 3; ++k) game.Monster(kRecord, c.species).Set(CharaRecord::kSpeeds[k], c.speed);
        NewTurn(c.turns);
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kSpeeds[0]), c.wantedSpeed);
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kAngerCounter), c.wantedMark);
        // The case at turn 1000 has to stop here: its next turn would be 1001, when the speed-up
        // is due, and the unchanged speed expected would be wrong.
        if (c.turns <= 1000) continue;
        // Only once.
        NewTurn(c.turns + 1);
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kSpeeds[0]), c.wantedSpeed);
    }
}

TEST_F(OkezuRules, SteadyTickWritesNothing) {
    Play(5, 1001);
    PlaceMonster(100, 1);
    NewTurn(1002);
    // The item goes into the second record because the first still holds the monster; both kinds
    // of object are then settled before the last tick.
    PlaceKnownItem(5, 3, kWatcher);
    StartFloor(5);
    NewTurn(6);
    // The tick returns its writes. With the turn unchanged and both objects already handled, the
    // list must be empty.
    EXPECT_TRUE(DriverTick().empty());
}

// ---- Map row and monster table.

TEST_F(OkezuRules, Section4FirstWordByDungeonType) {
    struct Case {
        std::uint8_t type;
        std::uint16_t first;
    };
    // Types 22, 18 and 17 each have their own value, while 16 and 33 share 14.
    const Case cases[] = {{22, 0}, {18, 26}, {17, 16}, {16, 14}, {33, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.type});
        Play(5, 10, c.type);
        std::vector<Words> section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        Run(&hack::VeyraHack::Cds1Map);
        // Changes just the first word in the copy taken before the call, so the comparison also
        // covers the words that must stay.
        for (Words& kept : section4) kept[0] = c.first;
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17), section4);
    }
}

TEST_F(OkezuRules, MonsterTableIsTheDungeonsOwnWithoutFamily106) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kDungeonType);
    // Three rows to be removed, one per level, and below them a family 105 row that must be kept.
    for (const std::uint8_t level : {1, 2, 3}) spec.monsters.push_back({0, 99, 10, 106, level});
    spec.monsters.push_back({0, 99, 10, 105, 1});
    Okezu& hack = SelectIn<Okezu>(spec, 5);
    hack::MonsterPopControl own;
    Run([&] { hacks::SetMonsterPopDataDefault(own); });
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    std::vector<hack::PopData> wanted;
    for (const hack::PopData& row : own.table)
        if (row.id != 106) wanted.push_back(row);
    // Proves that the dungeon's default table really held the three rows; otherwise the comparison
    // below could pass with nothing removed.
    ASSERT_EQ(wanted.size() + 3, own.table.size()) << "the dungeon's table holds family 106";
    ASSERT_EQ(hack.monsterPop.table.size(), wanted.size());
    // Compares position by position, so the remaining rows must also keep their order.
    for (std::size_t k = 0; k < wanted.size(); ++k) {
        EXPECT_EQ(hack.monsterPop.table[k].id, wanted[k].id);
        EXPECT_EQ(hack.monsterPop.table[k].level, wanted[k].level);
        EXPECT_EQ(hack.monsterPop.table[k].popNumber, wanted[k].popNumber);
    }
    EXPECT_EQ(hack.monsterPop.dungeonType, kDungeonType);
    EXPECT_TRUE(hack.monsterPop.enabled);
}

}  // namespace

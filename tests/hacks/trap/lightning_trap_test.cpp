// LightningTrap through the real selection, driver and per-object pass
// against the simulated game: the hero, the generator, the GAMESEQ routine,
// the monster rows, the turn rules, the new items and the pickaxe.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_types.h"
#include "game/records/fixed_records.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/script/camp_routines.h"
#include "game/script/script_routines.h"
#include "game/util/random.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/trap/lightning_trap.h"
#include "hacks/trap/lightning_trap_rows.h"
#include "support/hero_inventory.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Lightning = hacks::VeyraHackLightningTrap;
namespace rows = hacks::lightning_trap_rows;

class LightningTrapTest : public HakujaHackTest<Lightning, game::kDungeonYuugen> {
protected:
    template <typename T>
    void SetAt(game::ObjField<T> field, std::int64_t value, std::uint32_t index = kRecord) {
        Mem().Set(game.Record(index) + field, value);
    }
    std::string NameAt(std::uint32_t index = kRecord) { return game::CharaName(game::ConstObjView(ReadRecord(index))); }
};

// The hero goes down to level 1 in one tick, then to 1 HP of 1: the level
// down does not leave its maximum of 15 behind. A hero already there gets
// no write.
TEST_F(LightningTrapTest, HeroAtLevelOneWithOneHp) {
    Play();
    SetHero(CharaRecord::kLevel, 6);
    SetHero(CharaRecord::kExperience, 900);
    SetHero(CharaRecord::kHp, 30);
    SetHero(CharaRecord::kMaxHp, 40);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kLevel), 1);
    EXPECT_EQ(Hero(CharaRecord::kExperience), 0u);
    EXPECT_EQ(Hero(CharaRecord::kHp), 1);
    EXPECT_EQ(Hero(CharaRecord::kMaxHp), 1);

    DriverTick();
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
}

// Type 334 is the generator: its name, model 264's look and routines, the
// values and words of its own.
TEST_F(LightningTrapTest, GeneratorStatusAtTheFloorStart) {
    using Rec = game::MonsterStatusRecord;
    Play();
    StartOn(6);
    const game::Monster generator(rows::kGenerator);
    ExpectedStatus expected(generator);
    expected.S(900, 200, 100, 1, 32767)
        .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine14}, 264)
        .W(Rec::kRoutine16, 3495)
        .W(Rec::kWord28, 64)
        .B(Rec::kSleep, 128)
        .B(Rec::kWake46, 128)
        .B(Rec::kWake47, 128)
        .Drop(0, 1)
        .W(game::StatusWord{20}, 2358)
        .W(game::StatusWord{22}, 2360);
    EXPECT_EQ(InGame(generator), expected.record);
    EXPECT_EQ(Hack().monsterStatus.GetOrCreate(generator).name, "ジェネレータ");
}


// GAMESEQ routine 1 at the floor start: the game's own on floor number 1
// (whatever the current floor) and in dungeon type 1; on floor 2 with bytes +14, +15 = 9, 0 the loop of
// 9 passes with type 334 first, no draw made.
TEST_F(LightningTrapTest, GameSeqRoutineByFloorNumber) {
    const game::ScriptRoutine routine = game::FindScriptRoutine(game::kGameSeqBank, 1);
    ASSERT_GT(routine.length, 0u);
    const auto RoutineBytes = [&] { return Data(routine.offset.Value(), routine.length); };
    const std::vector<std::uint8_t> own = RoutineBytes();

    DungeonBlockSpec spec = DeepDungeonSpec(game::kDungeonYuugen);
    spec.floors[2].countPairs[4] = 9;
    spec.floors[2].countPairs[5] = 0;
    SelectIn<Lightning>(spec, 5);
    StartFloor(2);
    const std::vector<std::uint8_t> nine = RoutineBytes();
    const game::Monster first(rows::kGenerator);
    Run([&] { game::WriteGameSeqRoutine1(9, {first.kind, first.level}, 1, {}); });
    EXPECT_EQ(RoutineBytes(), nine);
    EXPECT_NE(nine, own);

    StartFloor(1);
    EXPECT_EQ(RoutineBytes(), own);

    // By the floor number, not the current floor.
    StartOn(2, 1);
    EXPECT_EQ(RoutineBytes(), nine);
    StartOn(1, 2);
    EXPECT_EQ(RoutineBytes(), own);

    StartFloor(2);
    ASSERT_EQ(RoutineBytes(), nine);
    OnFloor(1, 5, 0);
    DriverTick();
    EXPECT_EQ(RoutineBytes(), own);
}

struct MonsterCase {
    std::uint16_t species;
    std::uint16_t level;
    std::vector<int> draws;
    // maxHp 0: no status of the rows.
    game::CharaStatusValues status;
    bool anger;
    bool mark;
};

// The rows by family and level: a level's status with the family's
// every-level rule, the rules of one level alone, the one-in-three mark on
// both sides of its draw, and a family outside the table marked only.
TEST_F(LightningTrapTest, FirstVisitRowsByFamilyAndLevel) {
    const MonsterCase cases[] = {
        {5, 1, {}, {25, 45, 15, 2, 0}, false, false},
        {7, 2, {}, {}, false, false},
        {73, 3, {}, {}, false, true},
        {74, 2, {}, {100, 50, 40, 4, 3000}, false, false},
        {78, 1, {}, {}, true, false},
        {78, 3, {}, {100, 50, 25, 6, 2000}, true, false},
        {79, 2, {}, {}, true, false},
        {79, 3, {}, {200, 50, 15, 6, 1500}, true, false},
        {90, 4, {}, {120, 50, 15, 4, 1600}, true, false},
        {101, 3, {}, {}, true, false},
        {102, 2, {}, {}, false, true},
        {102, 4, {}, {1, 0, 25, 2, 4}, false, false},
        {109, 1, {}, {}, true, false},
        {112, 3, {3}, {}, false, true},
        {112, 3, {4}, {}, false, false},
        {112, 4, {}, {120, 58, 30, 2, 1200}, false, false},
        {113, 3, {}, {160, 70, 15, 6, 3800}, true, false},
        {118, 4, {}, {}, true, false},
        {122, 2, {}, {}, false, false},
        {122, 3, {}, {60, 25, 15, 4, 90}, true, false},
        {76, 1, {}, {}, false, false},
    };
    Play();
    for (const MonsterCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.species) + " level " + std::to_string(c.level));
        PlaceMonster(c.species, c.level, 20, 20);
        DriverTick(c.draws);
        const bool status = c.status.maxHp != 0;
        EXPECT_EQ(ItemValue(CharaRecord::kMaxHp), status ? c.status.maxHp : 20);
        EXPECT_EQ(ItemValue(CharaRecord::kHp), status ? c.status.maxHp : 20);
        EXPECT_EQ(ItemValue(CharaRecord::kStrength), status ? c.status.attack : 7);
        EXPECT_EQ(ItemValue(CharaRecord::kDefence), status ? c.status.defence : 5);
        EXPECT_EQ(ItemValue(CharaRecord::kSpeeds[0]), status ? c.status.speed : 2);
        EXPECT_EQ(ItemValue(CharaRecord::kExperienceGiven), status ? c.status.exp : 9);
        EXPECT_EQ(ItemValue(CharaRecord::kAngerCounter), c.anger ? 0xFFFF : 0);
        EXPECT_EQ(ItemValue(CharaRecord::kKiguniCounter), c.mark ? 0xFFFF : 0);
        EXPECT_EQ(NameAt(), "ケルナ+");
    }
}

// Families 88 (level 3) and 99 (levels 2 and 3) take word +476 of type 183.
TEST_F(LightningTrapTest, LookOfType183) {
    const std::uint16_t word = PristineStatus(game::Monster(183)).Status()[game::MonsterStatusRecord::kRoutine16];
    Play();
    struct Case {
        std::uint16_t species, level;
        bool looks;
    };
    for (const Case c : {Case{88, 3, true}, Case{88, 2, false}, Case{99, 2, true}, Case{99, 3, true}}) {
        SCOPED_TRACE(c.species * 10 + c.level);
        PlaceMonster(c.species, c.level).Set(CharaRecord::kRoutineWords[6], 1);
        DriverTick();
        EXPECT_EQ(ItemValue(CharaRecord::kRoutineWords[6]), c.looks ? word : 1);
    }
}

// A marked name or a set +498 keeps the monster's values.
TEST_F(LightningTrapTest, HandledMonstersKeepTheirValues) {
    Play();
    PlaceMonster(74, 1, 20, 20, "ケルナ+");
    DriverTick();
    EXPECT_FALSE(RecordWritten(kRecord));
    PlaceMonster(74, 1).Set(CharaRecord::kTierByte498, 1);
    DriverTick();
    EXPECT_FALSE(RecordWritten(kRecord));
}

// Family 5 met on turn 3 gets 7 turns on +416; on turn 10 nothing; a count
// the game holds stays.
TEST_F(LightningTrapTest, Family5CountsDownToTurnTen) {
    Play();
    struct Case {
        std::uint16_t turn, before, after;
    };
    for (const Case c : {Case{3, 0, 7}, Case{9, 0, 1}, Case{10, 0, 0}, Case{3, 2, 2}}) {
        SCOPED_TRACE(c.turn);
        PlaceMonster(5, 2).Set(CharaRecord::kInvincibleCounter, c.before);
        NewTurn(c.turn);
        EXPECT_EQ(ItemValue(CharaRecord::kInvincibleCounter), c.after);
    }
}

// Family 139: slow (speed 1) for 100 turns, fast (speed 4) for 10, then
// slow again, each phase begun when the game's count +420 reaches 0.
TEST_F(LightningTrapTest, Family139SlowAndFastPhases) {
    Play();
    PlaceMonster(139, 1, 20, 20, "ケルナ+");
    struct Phase {
        std::uint8_t mark;
        std::uint16_t speed, turns, mark422;
    };
    const Phase slow{2, 1, 100, 0};
    const Phase fast{3, 4, 10, 10};
    std::uint16_t turn = 11;
    for (const Phase& p : {slow, fast, slow}) {
        SCOPED_TRACE(p.mark);
        NewTurn(turn++);
        EXPECT_EQ(ItemValue(CharaRecord::kTierByte498), p.mark);
        EXPECT_EQ(ItemValue(CharaRecord::kSpeeds[0]), p.speed);
        EXPECT_EQ(ItemValue(CharaRecord::kSpeeds[1]), p.speed);
        EXPECT_EQ(ItemValue(CharaRecord::kEffectiveCounter), p.turns);
        EXPECT_EQ(ItemValue(CharaRecord::kKiguniCounter), p.mark422);
        SetAt(CharaRecord::kEffectiveCounter, 1);
        NewTurn(turn++);
        EXPECT_FALSE(RecordWritten(kRecord));
        SetAt(CharaRecord::kEffectiveCounter, 0);
        SetAt(CharaRecord::kKiguniCounter, 0);
    }
}

// The Ereki box: capacity 16, its sixteen seals sorted, experience, gauges
// and +392; identified.
TEST_F(LightningTrapTest, NewErekiBox) {
    Play();
    PlaceItem(rows::kErekiBox);
    DriverTick();
    std::vector<std::uint8_t> seals(4, 11);
    seals.insert(seals.end(), 6, 13);
    seals.insert(seals.end(), 5, 14);
    seals.push_back(16);
    EXPECT_EQ(HeldSeals(), seals);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity) & 0xFF, 16);
    EXPECT_EQ(ItemValue(ItemRecord::kExperience), 375000u);
    EXPECT_EQ(ItemValue(ItemRecord::kGauge), 211);
    EXPECT_EQ(ItemValue(ItemRecord::kGaugeMax), 211);
    EXPECT_EQ(ItemValue(rows::kBoxSetting), 54);
    EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    DriverTick();
    EXPECT_FALSE(RecordWritten(kRecord));
}

// New items by kind; a stamped one is left alone.
TEST_F(LightningTrapTest, NewItemsByKind) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t flags;
        std::vector<int> draws;
        std::int32_t number;
        std::uint8_t flagsAfter;
    };
    const Case cases[] = {
        {304, ItemRecord::kFlagCursed, {}, 0, ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified},
        {364, 0, {}, 9, ItemRecord::kFlagIdentified},
        {393, 0, {}, 9, ItemRecord::kFlagIdentified},
        {368, 0, {5}, 4, ItemRecord::kFlagIdentified},
        {368, 0, {3}, 6, ItemRecord::kFlagIdentified},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceItem(c.kind, 0, c.flags);
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.flagsAfter);
    }
    PlaceKnownItem(364, 3);
    DriverTick();
    EXPECT_FALSE(RecordWritten(kRecord));
}

// Bracelets at durability 20 or less return to 60, but kind 109.
TEST_F(LightningTrapTest, BraceletDurability) {
    Play();
    struct Case {
        std::uint16_t kind, before, after;
    };
    for (const Case c : {Case{89, 20, 60}, Case{89, 21, 21}, Case{109, 20, 20}}) {
        SCOPED_TRACE(c.kind * 100 + c.before);
        PlaceKnownItem(c.kind).Set(ItemRecord::kDurability, c.before);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.after);
    }
}

// The pickaxe: +10 on a new floor up to 120 (121 kept); its name shows the
// durability from each new turn on.
TEST_F(LightningTrapTest, PickaxeDurabilityAndName) {
    struct Case {
        std::uint16_t floor, before, after;
    };
    for (const Case c : {Case{6, 120, 130}, Case{7, 121, 121}, Case{8, 3, 13}}) {
        SCOPED_TRACE(c.before);
        Play();
        PlaceKnownItem(rows::kPickaxe).Set(ItemRecord::kDurability, c.before);
        StartOn(c.floor);
        NewTurn(1);
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.after);
        NewTurn(2);
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.after);
    }
    const auto Name = [&] {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(Item() + ItemRecord::kOwnNameText.Offset(), 24);
        return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    };
    EXPECT_EQ(Name(), "つるはし(13)");
    EXPECT_EQ(ItemValue(ItemRecord::kNameTextAddress), (Item() + ItemRecord::kOwnNameText.Offset()).Value());
    DriverTick();
    EXPECT_FALSE(RecordWritten(kRecord));
    SetAt(ItemRecord::kDurability, 7);
    NewTurn(3);
    EXPECT_EQ(Name(), "つるはし(7)");
}

// Floor start: scrolls alone, the section-5 rows, section-4 word 0 = 8
// (the rest kept), the MAIN run and the two patches.
TEST_F(LightningTrapTest, FloorStartPatches) {
    using Words = std::vector<std::uint16_t>;
    using Bytes = std::vector<std::uint8_t>;
    Play();
    auto section4 = SectionRows(Mem(), game::kSection4, 2, 17);
    ASSERT_FALSE(section4.empty());
    StartOn(6);
    const Words scrolls{0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0};
    for (const Words& row : SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, scrolls);
    const Words shops{0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const Words& row : SectionRows(Mem(), game::kSection5, 4, 13)) EXPECT_EQ(row, shops);
    for (Words& row : section4) row[0] = 8;
    EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), section4);
    EXPECT_EQ(Data(0x7C0B, 3), (Bytes{0x1E, 0x00, 0x01}));
    EXPECT_EQ(Data(0xC72D4, 2), (Bytes{0x00, 0x01}));
    EXPECT_EQ(Data(0xD0C9, 1), Bytes{1});
    EXPECT_EQ(Data(0x16745, 1), Bytes{1});
}

// Two bracelets, the pickaxe with seal 11 in its one slot and the storage
// pot of 5, identified, in that order; the landmine pot is kind 393.
TEST_F(LightningTrapTest, StartingItemsAndTheCustomPot) {
    const Lightning& hack = Play(1);
    ASSERT_EQ(hack.OriginalItems().size(), 1u);
    EmptyInventory(game);
    EXPECT_EQ(RunAddHaveItem(), 1);
    struct Held {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t capacity;
        std::vector<std::uint8_t> seals;
        bool operator==(const Held&) const = default;
    };
    std::vector<Held> held;
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    for (std::size_t slot = 0; slot < game::HeroInventoryRecord::kItems.kCount; ++slot) {
        const std::uint32_t item = Mem().U32(inventory + game::HeroInventoryRecord::kItems[slot].Offset());
        if (item == 0) continue;
        const game::GameAddress at{item};
        EXPECT_NE(Mem().U8(at + ItemRecord::kFlags.Offset()) & ItemRecord::kFlagIdentified, 0);
        const std::uint8_t count = Mem().U8(at + ItemRecord::kSealCount.Offset());
        std::vector<std::uint8_t> seals = Mem().Bytes(at + ItemRecord::kSealIds.Offset(), count);
        held.push_back({Mem().U16(at + ItemRecord::kKind.Offset()), Mem().Get(at + ItemRecord::kNumber),
                        static_cast<std::uint8_t>(Mem().U16(at + ItemRecord::kSealCapacity.Offset())), seals});
    }
    const std::vector<Held> expected{{89, 0, 0, {}}, {102, 0, 0, {}}, {8, 0, 1, {11}}, {388, 5, 0, {}}};
    EXPECT_EQ(held, expected);
}

}  // namespace
}  // namespace sim

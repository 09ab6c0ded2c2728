// SkillFlashingHard through the real selection, driver and per-object pass on
// a type-16 floor: the hero's caps and deep-floor counters, the learning
// table by floor, the item, monster and floor-start rules and the statuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hacks/monster/planted_status.h"
#include "hacks/skill/skill_flashing.h"
#include "hacks/skill/skill_flashing_fixture.h"
#include "hacks/skill/skill_flashing_hard_rows.h"
#include "items/original_item.h"
#include "items/original_traps.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Hard = hacks::VeyraHackSkillFlashingHard;
using Bytes = std::vector<std::uint8_t>;
using Rec = game::MonsterStatusRecord;

// Counter value the tests expect where a rule holds a status, such as +418 and the paralysis
// counter on floors 66 to 99. It is all 16 bits set, so a counter that was merely left alone at 7
// or 5 cannot be mistaken for it.
constexpr std::uint16_t kLasting = 0xFFFF;
const std::string kName = "ケルナ";

// Runs SkillFlashingHard through the same selection and driver as the base fixture. Tests place
// one monster or item at kRecord, or write the hero's fields, then run a tick or a new turn and
// read the simulated memory back. Rules tied to a tick and rules tied to a turn are kept apart by
// choosing DriverTick or NextTurn.
class SkillFlashingHardTest : public SkillFlashingTestOf<Hard> {
protected:
    // The hack on `floor` (floor number and current floor), its floor start behind it.
    Hard& PlayOn(std::uint16_t floor) {
        Hard& hack = Play(floor);
        // This tick takes the floor start, so a tick that a test runs afterwards shows the
        // per-tick rules on values the test wrote after selection.
        DriverTick();
        return hack;
    }
    // A floor start on `floor`, then its first turn.
    void Enter(std::uint16_t floor) {
        StartFloor(floor);
        // The number is raised before use, so the first turn of a test is 11. PlayOn does not
        // reset it, which keeps turn numbers rising through a loop that selects the hack again for
        // each case.
        NewTurn(++turn_);
    }
    void NextTurn(const std::vector<int>& draws = {}) { NewTurn(++turn_, draws); }

    template <typename T>
    T Hero(game::ObjField<T> field) {
        return Mem().Get(HeroAt(0) + field);
    }
    template <typename T>
    void SetHero(game::ObjField<T> field, std::int64_t value) {
        Mem().Set(HeroAt(0) + field, value);
    }

    // An unmarked monster of the type at kRecord.
    CharaBuilder PlaceType(std::uint32_t type) {
        // The type must have an entry in the index table, because PlaceMonster takes the family
        // and level found there. The name is passed without the "+" mark, so the hook treats the
        // monster as one it has not named yet.
        const std::optional<game::MonsterIndexEntry> entry = game::MonsterIndexEntryOf(type);
        EXPECT_TRUE(entry.has_value());
        return PlaceMonster(entry->family, entry->level, 20, 20, kName);
    }
    Bytes RecordBytes(std::uint32_t index = kRecord) { return Mem().Bytes(game.Record(index), game::ObjLayout::kSize); }
    std::string MonsterName() {
        const Bytes bytes = RecordBytes();
        return game::CharaName(game::ConstObjView(bytes.data()));
    }
    // Kind, number and flags of the monster's current held item; nothing without one.
    std::optional<std::tuple<std::uint16_t, std::int32_t, std::uint8_t>> HeldItem() {
        // Reads the first held slot alone. An address of 0 there means that nothing is held, so it
        // is turned into nullopt before any item field is read through it.
        const std::uint32_t item = Mem().Get(game.Record(kRecord) + CharaRecord::kHeldItems[0]);
        if (item == 0) return std::nullopt;
        const game::GameAddress at{item};
        return std::tuple<std::uint16_t, std::int32_t, std::uint8_t>{
            Mem().Get(at + ItemRecord::kKind), Mem().Get(at + ItemRecord::kNumber), Mem().Get(at + ItemRecord::kFlags)};
    }

    // Last turn number used; Enter and NextTurn both advance it, so they can be mixed in one test
    // without repeating a turn.
    std::uint16_t turn_ = 10;
};

// --- Hero.

TEST_F(SkillFlashingHardTest, CapsStrengthHpAndExperience) {
    struct Case {
        std::uint16_t strength, maxStrength, hp, maxHp;
        std::uint32_t experience;
        std::uint16_t strengthAfter, maxStrengthAfter, hpAfter, maxHpAfter;
        std::uint32_t experienceAfter;
    };
    // The first row lies above each cap and comes down to strength 20, HP 400 and experience
    // 1,850,000. The second lies at or below them, with maximum strength and maximum HP exactly on
    // the cap and experience one short of it, and must come through unchanged.
    const Case cases[] = {
        {25, 30, 450, 500, 1'900'000, 20, 20, 400, 400, 1'850'000},
        {15, 20, 300, 400, 1'849'999, 15, 20, 300, 400, 1'849'999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        PlayOn(20);
        // Level 70 is the highest level that the hero keeps, so the level rule has nothing to
        // lower here and the final check can expect 70 again.
        SetHero(CharaRecord::kLevel, 70);
        SetHero(CharaRecord::kStrength, c.strength);
        SetHero(CharaRecord::kMaxStrength, c.maxStrength);
        SetHero(CharaRecord::kHp, c.hp);
        SetHero(CharaRecord::kMaxHp, c.maxHp);
        SetHero(CharaRecord::kExperience, c.experience);
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kStrength), c.strengthAfter);
        EXPECT_EQ(Hero(CharaRecord::kMaxStrength), c.maxStrengthAfter);
        EXPECT_EQ(Hero(CharaRecord::kHp), c.hpAfter);
        EXPECT_EQ(Hero(CharaRecord::kMaxHp), c.maxHpAfter);
        EXPECT_EQ(Hero(CharaRecord::kExperience), c.experienceAfter);
        EXPECT_EQ(Hero(CharaRecord::kLevel), 70);
    }
}

TEST_F(SkillFlashingHardTest, LevelComesDownToSeventyInOneTickAndTheLoopEndsWhenNothingChanges) {
    struct Case {
        std::uint16_t level;
        std::uint16_t after;
    };
    // A level byte above 99 cannot go down: the tick ends with it unchanged.
    const Case cases[] = {{75, 70}, {71, 70}, {70, 70}, {12, 12}, {200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayOn(20);
        // HP and its maximum stay under the cap of 400, which keeps the HP rule out of this test.
        SetHero(CharaRecord::kMaxHp, 300);
        SetHero(CharaRecord::kHp, 300);
        SetHero(CharaRecord::kLevel, c.level);
        // A single tick has to do the whole descent: 75 loses five levels here, not one level per
        // tick.
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kLevel), c.after);
    }
}

TEST_F(SkillFlashingHardTest, GitanAndRunningCountersAreHeldOnFloors66To99Only) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t speed;
        std::uint8_t byte405;
        std::uint32_t gitan;
        // +418, +402, +436, +424 after; they start at 7, 5, 0, 0xFFFF.
        std::uint16_t slowed, paralysis, miss, counter424;
        std::uint8_t byte405After;
        std::uint32_t gitanAfter;
    };
    // Floors 65 and 66 show the lower edge, 99 and 100 the upper one. Within the range, +405 goes
    // to 127 from 5 and from 80, gitan of 10,001 comes down to 10,000, and paralysis goes to
    // 0xFFFF whatever the speed, while +418 follows only when the speed word is 1.
    const Case cases[] = {
        {65, 1, 5, 10'001, 7, 5, 0, kLasting, 5, 10'001},
        {66, 1, 5, 10'001, kLasting, kLasting, 0, kLasting, 127, 10'000},
        {99, 1, 80, 10'000, kLasting, kLasting, 0, kLasting, 127, 10'000},
        // Not slowed: +418 keeps its count; +405 from 81 and 0 stays.
        {66, 2, 81, 9'000, 7, kLasting, 0, kLasting, 81, 9'000},
        {66, 2, 0, 9'000, 7, kLasting, 0, kLasting, 0, 9'000},
        // Past the dungeon's last floor the driver runs no hook at all.
        {100, 1, 5, 10'001, 7, 5, 0, kLasting, 5, 10'001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floor << " " << c.speed << " " << int{c.byte405});
        PlayOn(c.floor);
        SetHero(CharaRecord::kSpeeds[1], c.speed);
        SetHeroU8(405, c.byte405);
        SetHero(CharaRecord::kGitan, c.gitan);
        // 7 and 5 are neither 0 nor 0xFFFF, so a held counter is told apart from an untouched one.
        // The miss counter and +424 instead start at the very values that each row expects, so
        // their checks show that the tick leaves them there.
        SetHero(CharaRecord::StatusCounterAt(418), 7);
        SetHero(CharaRecord::kParalysisCounter, 5);
        SetHero(CharaRecord::kMissCounter, 0);
        SetHero(CharaRecord::StatusCounterAt(424), kLasting);
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::StatusCounterAt(418)), c.slowed);
        EXPECT_EQ(Hero(CharaRecord::kParalysisCounter), c.paralysis);
        EXPECT_EQ(Hero(CharaRecord::kMissCounter), c.miss);
        EXPECT_EQ(Hero(CharaRecord::StatusCounterAt(424)), c.counter424);
        EXPECT_EQ(Mem().U8(HeroAt(405)), c.byte405After);
        EXPECT_EQ(Hero(CharaRecord::kGitan), c.gitanAfter);
    }
}

TEST_F(SkillFlashingHardTest, TheTableIsRebuiltForFloors66To99WhenTheHeroCrossesFrom65) {
    Hard& hack = PlayOn(65);
    RecordMonster(73, 3);
    // The draw of 0 lets the technique be learned. The same tick fills the table for this floor,
    // teaches 312 from family 73 level 3 and sets the recorded word back to 0, so one recorded
    // monster is used once.
    DriverTick({0});
    EXPECT_EQ(hack.hardFlashTableMode, 1);
    EXPECT_EQ(Known(), (std::vector<std::uint16_t>{312}));
    EXPECT_EQ(Recorded(), 0);

    // Emptied with its mode kept: floor 65 teaches nothing more.
    SetKnown({});
    // The table is built when its mode differs from the one the floor needs, not on each tick.
    // With mode 1 kept and the rows gone, floor 65 finds no row for the monster, yet the recorded
    // word is still cleared.
    hack.hardFlashTable.Clear();
    RecordMonster(73, 3);
    DriverTick({0});
    EXPECT_TRUE(Known().empty());
    EXPECT_EQ(Recorded(), 0);

    // Crossing to 66 asks for mode 2, which no longer matches the stored 1, so the emptied table
    // is filled again and 312 can be learned once more.
    Enter(66);
    RecordMonster(73, 3);
    DriverTick({0});
    EXPECT_EQ(hack.hardFlashTableMode, 2);
    EXPECT_EQ(Known(), (std::vector<std::uint16_t>{312}));
    EXPECT_EQ(Recorded(), 0);
}

// --- Items.

TEST_F(SkillFlashingHardTest, NewItemsTakeTheirKindsAndValues) {
    struct Case {
        std::uint16_t kind;
        // The kind stamp's copy +492: not 0 for an item known before.
        std::uint16_t known;
        std::vector<int> draws;
        std::uint16_t kindAfter;
        // -1: the kind's own.
        int capacity;
        int strength;
    };
    // An item new to the pass is converted: 6 becomes 3 with strength 10, and 53 becomes 46 with
    // strength 7. The same kinds when already known are not converted that way, but 53 can still
    // turn into 72 on a draw of 49, while 61 stays 61 on a draw of 50.
    const Case cases[] = {
        {6, 0, {}, 3, -1, 10},   {6, 6, {}, 6, -1, -1},       {10, 0, {}, 1, -1, -1},   {12, 12, {}, 12, -1, -1},
        {50, 0, {}, 46, -1, 7},  {53, 0, {}, 46, -1, 7},      {53, 53, {49}, 72, -1, -1}, {61, 61, {50}, 61, -1, -1},
        {4, 0, {}, 4, 2, -1},    {59, 0, {}, 59, 4, -1},      {69, 0, {}, 69, 5, 11},   {76, 0, {}, 76, 10, 1},
        {27, 0, {}, 27, 5, 9},   {34, 0, {}, 34, 5, 10},      {5, 0, {}, 5, -1, 12},    {64, 0, {}, 64, -1, 8},
    };
    PlayOn(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " known " << c.known);
        // The stamp copy decides whether the pass sees the item as new. It is set after PlaceItem
        // so that the case's value is the one in force when the tick runs.
        PlaceItem(c.kind).Set(ItemRecord::kKindStampCopy, c.known);
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        if (c.capacity >= 0) {
            // The capacity is compared by its low byte; the rest of the field is masked off and
            // not tested.
            EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity) & 0xFF, c.capacity);
        }
        if (c.strength >= 0) {
            EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strength);
        }
    }
}

TEST_F(SkillFlashingHardTest, NewBraceletStaffAndPots) {
    PlayOn(20);
    // Durability 4 must drop to 1 while the auxiliary value keeps its 9, which shows that the
    // bracelet rule writes one of the two fields and not both.
    PlaceItem(103).Set(ItemRecord::kDurability, 4).Set(ItemRecord::kAuxValue, 9);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 1);
    EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), 9);
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
    };
    // Pot 397 takes 3 here, 2 in the base class.
    for (const Case& c : {Case{390, 2}, Case{401, 2}, Case{397, 3}, Case{387, 3}, Case{371, 0}}) {
        SCOPED_TRACE(c.kind);
        // The starting number 7 differs from all the numbers expected below, so each check proves
        // that the tick wrote the value. For kind 371 that value is 0.
        PlaceItem(c.kind, 7);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
    }
}

TEST_F(SkillFlashingHardTest, NewTurnHoldsWeaponValuesNumbersAndTheBracelet) {
    PlayOn(20);
    // The weapon is known and holds wrong values on purpose: number 25, capacity 3 and strength 4.
    // The tick without a new turn must leave the number alone; the turn then lowers it to 20 and
    // restores capacity 10 and strength 1, the values a new item of kind 76 gets.
    PlaceKnownItem(76, 25).Set(ItemRecord::kSealCapacity, 3).Set(ItemRecord::kBaseStrength, 4);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 25) << "not before the turn";
    NextTurn();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 20);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity) & 0xFF, 10);
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 1);

    PlaceKnownItem(10, 3);
    NextTurn();
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 55000u);
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 20000u);
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 1);

    // The turn limits durability to 1 and does not assign it: 2 becomes 1, but 1 and 0 stay as
    // they are, so a durability of 0 is not raised.
    for (const std::uint16_t durability : {2, 1, 0}) {
        PlaceKnownItem(103).Set(ItemRecord::kDurability, durability);
        NextTurn();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), durability == 2 ? 1 : durability);
    }
}

TEST_F(SkillFlashingHardTest, TheTwoHandedShieldTakesItsTextLosesBit20Of450AndItsNumberAtEachTurn) {
    PlayOn(20);
    // The second bit, 0x01, is there to show that the turn clears bit 20 alone; the expected image
    // below keeps 0x01 in the same field.
    PlaceKnownItem(61, 25).Set(ItemRecord::kFlags2, ItemRecord::kFlags2Bit20 | 0x01);
    DriverTick();
    // The image is taken after the plain tick, so whatever that tick changed is already in it and
    // the comparison covers the turn's work alone.
    Bytes expected = RecordBytes();
    const game::ObjView view(expected.data());
    // The expected weapon and shield values come from the hack's own function, so this test checks
    // that the turn applies them along with the text, flag and number. The values themselves are
    // pinned by the tables of the item tests above.
    Hard::AdjustWeaponShield(view, hacks::VeyraHackSkillFlashing::WeaponShieldPass::kFresh);
    game::SetItemTexts(view, Item(), {"", "", hacks::skill_flashing_hard_rows::kTwoHandedShieldText});
    view.Set(ItemRecord::kFlags2, 0x01);
    game::SetItemNumber(view, 20);
    NextTurn();
    EXPECT_EQ(RecordBytes(), expected);
    // Reads the number back from the expected image, so the comparison above cannot agree on an
    // image whose stored number is not really 20.
    EXPECT_EQ(game::GetItemNumber(game::ConstObjView(expected.data())), 20);
}

TEST_F(SkillFlashingHardTest, UnequippedWeaponLosesItsListedSealsButKeepsSeal22) {
    PlayOn(20);
    WearKinds(game, {2});
    // The worn weapon at record 400 and the one in the inventory have the same kind and the same
    // five seals. A difference after the turn can then only come from one being equipped: the
    // loose one loses 2, 6 and 61 and keeps 22 and the unlisted 9, the worn one keeps all five.
    SetSeals({22, 2, 6, 61, 9}, 400);
    // Capacity 8 on both weapons leaves room for the five seals, so none is missing merely for
    // want of space.
    game.Item(400).Set(ItemRecord::kSealCapacity, 8);
    PlaceKnownItem(2).InInventory(1).PlaceState(ItemRecord::kPlaceState0).Set(ItemRecord::kSealCapacity, 8);
    SetSeals({22, 2, 6, 61, 9});
    NextTurn();
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{22, 9}));
    EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    EXPECT_EQ(HeldSeals(400), (std::vector<std::uint8_t>{22, 2, 6, 61, 9}));
}

// --- Monsters.

TEST_F(SkillFlashingHardTest, ShopkeepersAreNamedOnEveryFloorAndMayCarryTheirItems) {
    struct Case {
        std::uint32_t type;
        std::uint16_t floor;
        std::vector<int> draws;
        std::string name;
        // Kind, number and flags.
        std::optional<std::tuple<std::uint16_t, std::int32_t, std::uint8_t>> held;
    };
    using Held = std::tuple<std::uint16_t, std::int32_t, std::uint8_t>;
    // For 166 the first draw decides whether an item is given, and the edge shows in 127 against
    // 128; the second draw picks the item, and the choice also depends on the floor. 168 takes a
    // single draw that picks the item directly. On floor 5, for example, its draw of 3 gives kind
    // 566 with number 5963.
    const std::vector<Case> cases = {
        {166, 5, {127, 2}, "店主+", Held{331, 0, 1}},  {166, 70, {128}, "店主+", std::nullopt},
        {166, 70, {0, 3}, "店主+", Held{594, 0, 1}},   {167, 5, {0, 0}, "店長+", Held{29, 3, 1}},
        {167, 70, {127, 1}, "店長+", Held{47, 3, 1}},  {167, 5, {255}, "店長+", std::nullopt},
        {168, 5, {3}, "大店長+", Held{566, 5963, 1}},   {168, 70, {0}, "大店長+", Held{35, 0, 1}},
        {168, 99, {1}, "大店長+", Held{316, 0, 1}},     {168, 5, {2}, "大店長+", Held{315, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " floor " << c.floor);
        PlayOn(c.floor);
        // An item to copy a new one from, and a free record for it.
        WearKinds(game, {2});
        game.Free(kRecord + 1);
        // Every category needs identifying: the held item's flags tell.
        for (std::size_t word = 0; word < game::DungeonStateRecord::kCategoryWords.kCount; ++word) {
            Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kCategoryWords[word],
                      1);
        }
        PlaceType(c.type).WithExtRecord();
        DriverTick(c.draws);
        // No draw may be left over, which ties each case to the exact number of draws: a refused
        // item uses one, a given one for 166 or 167 uses two.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(MonsterName(), c.name);
        EXPECT_EQ(HeldItem(), c.held);
    }
}

TEST_F(SkillFlashingHardTest, NamedMonstersOnFloors66To99) {
    struct Case {
        std::uint32_t type;
        std::string name;
        std::uint8_t colour;
        // 0: the speed words keep 2.
        std::uint16_t speed;
        std::uint8_t flags103;
    };
    const Case cases[] = {
        {231, "カイザーアント+", 187, 0, 0},
        {258, "どろボウヤー+", 159, 3, 0},
        {282, "ボムフェニックス+", 159, 0, 0},
        {300, "ボンテン丸+", 159, 0, 0},        {325, "グランドドラゴン+", 187, 2, 0x04},
        {328, "グランドドラゴン+", 187, 6, 0x04},
    };
    for (const Case& c : cases) {
        // 65 lies just below the range, and 66 and 99 are its two ends. On 65 the same monster
        // gets just the mark after its placed name, with colour byte and flag byte 0.
        for (const std::uint16_t floor : {65, 66, 99}) {
            SCOPED_TRACE(testing::Message() << c.type << " floor " << floor);
            PlayOn(floor);
            PlaceType(c.type);
            DriverTick();
            const bool deep = floor != 65;
            EXPECT_EQ(MonsterName(), deep ? c.name : kName + "+");
            EXPECT_EQ(Mem().U8(game.Record(kRecord) + CharaRecord::kByte497.Offset()), deep ? c.colour : 0);
            // Elsewhere the speed is the stored status's.
            if (deep && c.speed != 0) {
                EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kSpeeds[0]), c.speed);
                EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kSpeeds[1]), c.speed);
            }
            EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kFlagByte103), deep ? c.flags103 : 0);
        }
    }
    // Type 259 has its speed rule outside the deep floors too, so it is checked on floor 20, where
    // the monsters of the table above get no name of their own.
    PlayOn(20);
    PlaceType(259);
    DriverTick();
    EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kSpeeds[1]), 3) << "259 on every floor";
}

TEST_F(SkillFlashingHardTest, TheAssassinHidesWithOrWithoutAnExtensionRecord) {
    constexpr auto kState = CharaRecord::kState;
    constexpr auto kSubState = CharaRecord::kSubState;
    for (const bool withExt : {true, false}) {
        SCOPED_TRACE(withExt);
        PlayOn(66);
        CharaBuilder monster = PlaceType(307);
        // The starting bits show how each byte changes: state 0x01 gains 0x20 and becomes 0x21,
        // while +100 goes from 0x05 to 0x21 and so loses 0x04.
        monster.Set(kState, 0x01).Set(CharaRecord::kFlagByte100, 0x05);
        if (withExt) monster.WithExtRecord();
        Bytes expected = RecordBytes();
        const Bytes extBefore = Mem().Bytes(game.ExtRecord(kRecord), game::ObjExtLayout::kSize);
        const game::ObjView view(expected.data());
        game::SetCharaName(view, "アサシン+");
        view.Set(CharaRecord::kByte497, 159);
        view.Set(kState, 0x21);
        view.Set(kSubState, 9);
        view.Set(CharaRecord::kFlagByte100, 0x21);
        DriverTick();
        EXPECT_EQ(RecordBytes(), expected);
        // Bit 0x10 is added to the byte's existing bits, and just for a monster that has the
        // extension record. Without one, the memory at that place must keep its old byte, since
        // writing there would touch data that does not belong to the monster.
        const std::uint8_t byte0 = withExt ? extBefore[0] | 0x10 : extBefore[0];
        EXPECT_EQ(Mem().U8(game.ExtRecord(kRecord)), byte0);
    }
}

TEST_F(SkillFlashingHardTest, AHoldingThiefOnFloors66To99TakesTheRoutinesOf197And196AtEachTurn) {
    struct Case {
        std::uint16_t floor;
        bool holding;
    };
    // The first case meets both conditions; each of the others fails exactly one, the floor or the
    // held item, and must leave the record as it was.
    for (const Case& c : {Case{66, true}, Case{65, true}, Case{66, false}}) {
        SCOPED_TRACE(testing::Message() << c.floor << " holding " << c.holding);
        PlayOn(c.floor);
        PlaceType(258).WithExtRecord();
        if (c.holding) {
            game.Item(301).Kind(2).At(0, 0);
            Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], game.Record(301).Value());
        }
        // Naming and the other first-sight changes happen in this tick. Taking the image
        // afterwards leaves the routines as the one difference the turn may make.
        DriverTick();
        // A speed word the pass would rewrite from the speed with the main fields.
        Mem().Set(game.ExtRecord(kRecord) + game::ObjExtRecord::kWord28, 1);
        const Bytes extBefore = Mem().Bytes(game.ExtRecord(kRecord), game::ObjExtLayout::kSize);
        Bytes expected = RecordBytes();
        const game::ObjView view(expected.data());
        const bool rule = c.floor == 66 && c.holding;
        if (rule) {
            // The words come from two donors: +466 and +468 to +472 from type 197, +474 and +476
            // from type 196. Each mode copies its own group, so the donors do not overwrite one
            // another.
            game::ApplyMonsterToChara(view, 197, game::CharaChangeMode::kRoutine466);
            game::ApplyMonsterToChara(view, 197, game::CharaChangeMode::kRoutines468To472);
            game::ApplyMonsterToChara(view, 196, game::CharaChangeMode::kRoutine474From14);
            game::ApplyMonsterToChara(view, 196, game::CharaChangeMode::kRoutine476From16);
        }
        NextTurn();
        EXPECT_EQ(RecordBytes(), expected);
        if (!rule) {
            // Where the rule does not apply, the planted 1 in word 28 must survive too. A
            // rewritten word would mean that the hook reported changed main fields for a monster
            // it had not changed.
            EXPECT_EQ(Mem().Bytes(game.ExtRecord(kRecord), game::ObjExtLayout::kSize), extBefore);
        }
    }
}

// --- Floor start.

TEST_F(SkillFlashingHardTest, RegistersSevenItemsAndTheTwoBearTraps) {
    const Hard& hack = PlayOn(20);
    std::vector<std::uint16_t> kinds;
    for (const auto& set : hack.OriginalItems()) kinds.push_back(set.itemKind);
    // The comparison covers the order as well as the kinds. The lookup of index 2 further down
    // relies on it to reach kind 111.
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{112, 114, 111, 113, 218, 213, 403}));
    ASSERT_EQ(hack.OriginalTraps().size(), 2u);
    const auto& bear = hack.OriginalTraps()[0];
    const auto& seal = hack.OriginalTraps()[1];
    // Both traps use kind 10, and their ranges meet without overlap: 1 to 65, then 66 to 99. A
    // floor from 1 to 99 therefore falls to exactly one of them.
    EXPECT_EQ(std::tuple(bear.trapKind, bear.firstFloor, bear.lastFloor), std::tuple(10, 1, 65));
    EXPECT_EQ(std::tuple(seal.trapKind, seal.firstFloor, seal.lastFloor), std::tuple(10, 66, 99));
    // The casts check which class stands behind each registration, as the kind is the same for
    // both. They give null for another class, so the assertions must come before the fields are
    // read.
    const auto* bearTrap = dynamic_cast<const items::OriginalTrapNormalTorabasami*>(bear.trap.get());
    const auto* sealTrap = dynamic_cast<const items::OriginalTrapFuuinbasami*>(seal.trap.get());
    ASSERT_NE(bearTrap, nullptr);
    ASSERT_NE(sealTrap, nullptr);
    EXPECT_EQ(bearTrap->trapDataValue, 100);
    EXPECT_EQ(sealTrap->trapDataValue, 100);
    EXPECT_EQ(sealTrap->parameter, 255);
    const auto* noroi = dynamic_cast<const items::OriginalItem*>(hack.OriginalItems()[2].item.get());
    ASSERT_NE(noroi, nullptr);
    EXPECT_EQ(noroi->values.at(items::ItemValue::kBuyPrice), 15000);
    EXPECT_EQ(noroi->values.at(items::ItemValue::kSellPrice), 7000);
}

TEST_F(SkillFlashingHardTest, FloorStartCostsTrapsMapAndChrBytes) {
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> costs = {
        {264, 10}, {288, 2}, {289, 3}, {290, 4}, {296, 7}, {297, 10}, {306, 10},
        {315, 10}, {324, 10}, {325, 10}, {326, 10}, {327, 10}, {328, 10}};
    struct Case {
        std::uint16_t floor;
        std::uint16_t word354, word358;
        std::uint8_t chrByte;
    };
    for (const Case& c : {Case{24, 5, 0, 0x81}, Case{25, 0, 0, 0x81}, Case{66, 0, 20, 0x84}}) {
        SCOPED_TRACE(c.floor);
        // Eight different values make a write to the wrong word visible. The words are two bytes
        // each, so 354 and 358 fall at indexes 2 and 4 of this list.
        const std::vector<std::uint16_t> wordsBefore{11, 12, 13, 14, 15, 16, 17, 18};
        PlayOn(c.floor);
        SetCountWords(wordsBefore);
        // 0x3AB95 holds 70 in the pristine game.
        for (const std::uint32_t site : {0x3AB95u, 0x3AB99u}) Mem().SetU8(game.DataBlock() + site, 0x7E);
        StartFloor(c.floor);
        std::vector<std::uint16_t> words = wordsBefore;
        // A 0 in the case means that the word keeps its earlier value, not that 0 is written. On
        // floor 25 neither word changes, so the whole list must equal wordsBefore.
        if (c.word354 != 0) words[2] = c.word354;
        if (c.word358 != 0) words[4] = c.word358;
        EXPECT_EQ(CountWords(), words);
        Run([&] {
            for (const auto& [id, value] : costs) {
                EXPECT_EQ(game::HigiField4Of(id, game::DataSource::kGame), value) << id;
            }
            for (const std::uint16_t kind : {6, 7, 30, 38, 33, 35}) {
                EXPECT_EQ(game::TrapDataValueAt(kind, game::DataOffset{10}, 2), 100) << kind;
            }
        });
        EXPECT_EQ(Mem().U8(game.DataBlock() + 134351), c.chrByte);
        // Both bytes were overwritten with 0x7E before the floor start. Finding 70 here therefore
        // proves a write, which the pristine value alone would not.
        EXPECT_EQ(Mem().U8(game.DataBlock() + 0x3AB95), 70);
        EXPECT_EQ(Mem().U8(game.DataBlock() + 0x3AB99), 30);
        for (const std::uint32_t site : {0xC72D4u, 0xC72E4u}) {
            // The two bytes are one big-endian word: 0x01 * 256 + 0x90 = 400, the same amount as
            // the 16-bit word checked next.
            EXPECT_EQ(Mem().Bytes(game.DataBlock() + site, 2), (Bytes{0x01, 0x90})) << std::hex << site;
        }
        EXPECT_EQ(Mem().U16(game.ObjTable() + 0x405EC), 400);
        for (const std::uint32_t site : {0x2BBC1u, 0x30A1Cu, 0x30A25u, 0x30A2Bu, 0x30A34u}) {
            EXPECT_EQ(Mem().U8(game.DataBlock() + site), 20) << std::hex << site;
        }
        for (const std::vector<std::uint16_t>& row : SectionRows(Mem(), game::kSection3, 3, 17)) {
            EXPECT_EQ(row[9], 0);
        }
    }
}

TEST_F(SkillFlashingHardTest, EachNewTurnDrawsTheStaffsOfThreeLevels) {
    // Big-endian kind words of levels 1, 2 and the rest.
    const auto kindAt = [&](std::uint32_t offset) {
        const Bytes bytes = Mem().Bytes(game.DataBlock() + offset, 2);
        // Puts the high byte first: for 357 the game holds 0x01 and 0x65, and 1 * 256 + 101 = 357.
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    };
    struct Case {
        std::vector<int> draws;
        std::uint16_t level1, level2, rest;
    };
    // The rest first, then level 2, then level 1.
    const Case cases[] = {{{0, 0, 0}, 357, 360, 361}, {{1, 1, 1}, 360, 373, 360}, {{0, 1, 0}, 357, 373, 361}};
    PlayOn(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws[0] * 100 + c.draws[1] * 10 + c.draws[2]);
        NextTurn(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(kindAt(0x27525), c.level1);
        EXPECT_EQ(kindAt(0x27540), c.level2);
        EXPECT_EQ(kindAt(0x27551), c.rest);
    }
}

// --- Statuses.

class SkillFlashingHardStatusTest : public SkillFlashingHardTest {
protected:
    // A floor start on floor number `number` with the current floor `current`.
    void StartOn(std::uint16_t number, std::uint16_t current) {
        Dungeon().Enter(current);
        // Written after Enter, so the floor number can differ from the current floor. The two
        // matter separately: the number selects the factors, the current floor decides whether the
        // deep types' own status stands.
        Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kFloorIndex, number);
        SetTurns(0);
        Tick();
        DriverTick();
    }
    game::MonsterStatusBuffer InGame(int type) { return StatusRecordInGame(game, game::Monster(type)); }
};

// The listed type's pristine status with the floor number's factors.
ExpectedStatus ByFloor(std::uint16_t f, ExpectedStatus e) {
    // Read before any write, so the factor applies to the unscaled maximum. The product is
    // computed as int, which lets 3 * 11000 = 33000 reach the limit of 32767 instead of being cut
    // to 16 bits first.
    const std::uint16_t hp = e.View()[Rec::kMaxHp];
    if (f >= 25 && f <= 65) e.W(Rec::kMaxHp, static_cast<std::uint16_t>(std::min(0x7FFF, 2 * hp)));
    if (f >= 66 && f <= 99) e.W(Rec::kMaxHp, static_cast<std::uint16_t>(std::min(0x7FFF, 3 * hp)));
    // The bonus is 10 on floors 47 to 65, 15 on 66 to 93 and 20 on 94 to 99; elsewhere it is 0 and
    // the additions change nothing. Defence below has one step more, as it already gains 20 from
    // floor 25.
    const std::uint16_t attack = f >= 47 && f <= 65 ? 10 : f >= 66 && f <= 93 ? 15 : f >= 94 && f <= 99 ? 20 : 0;
    e.Add(Rec::kAttack, attack).Add(Rec::kAttack2, attack);
    const std::uint16_t defence = f >= 25 && f <= 46   ? 20
                                  : f >= 47 && f <= 65 ? 25
                                  : f >= 66 && f <= 93 ? 30
                                  : f >= 94 && f <= 99 ? 40
                                                       : 0;
    e.Add(Rec::kDefence, defence);
    return e;
}

TEST_F(SkillFlashingHardStatusTest, ListedTypesByFloorNumber) {
    PlayOn(20);
    // Each pair stands on both sides of a step in ByFloor. The floors are started one after
    // another in the same game, so a factor applied to the previous floor's result instead of the
    // pristine status would show up as too large a value.
    for (const std::uint16_t f : {24, 25, 46, 47, 65, 66, 93, 94}) {
        SCOPED_TRACE(f);
        StartOn(f, f);
        for (const int type : {171, 190, 306, 314, 327}) {
            EXPECT_EQ(InGame(type), ByFloor(f, ExpectedStatus(type)).record) << type;
        }
        // For these three types the changes of their own go in first and ByFloor then scales the
        // result. Reversing the order would let the fixed values overwrite the factors.
        EXPECT_EQ(InGame(259), ByFloor(f, ExpectedStatus(259).Drop(360, 8)).record);
        EXPECT_EQ(InGame(260), ByFloor(f, ExpectedStatus(260).S(108, 32, 5, 4, 155)).record);
        EXPECT_EQ(InGame(217), ByFloor(f, ExpectedStatus(217).W(Rec::kRoutine18, 2348)).record);
    }
}

TEST_F(SkillFlashingHardStatusTest, ShopkeepersAndTheDeepTypesSetFirst) {
    PlayOn(20);
    // The deep records for 307 and 258 hold fixed values and are not passed through ByFloor: on
    // the deep floors the listed step must skip these types, or their HP would be tripled on top.
    const ExpectedStatus deep307 =
        ExpectedStatus(307).S(280, 100, 50, 4, 2010).W(Rec::kAttack2, 100).W(Rec::kRoutine18, 2348).W(Rec::kWord28, 65);
    const ExpectedStatus deep258 = ExpectedStatus(258)
                                       .S(600, 90, 40, 4, 2800)
                                       .W(Rec::kAttack2, 90)
                                       .W(Rec::kRoutine18, 2348)
                                       .W(Rec::kWord28, 256)
                                       .W(Rec::kRoutine6, 2564)
                                       .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12,
                                              Rec::kRoutine14, Rec::kRoutine16},
                                             192)
                                       .B(Rec::kSleep, 0)
                                       .B(Rec::kWake46, 0xFF)
                                       .B(Rec::kWake47, 0xFF);
    struct Case {
        std::uint16_t number, current;
        int type;
        ExpectedStatus expected;
    };
    const std::vector<Case> cases = {
        {10, 10, 166, ExpectedStatus(166).S(500, 200, 500, 2, 5000)},
        {70, 70, 168, ExpectedStatus(168).S(900, 900, 90, 6, 32767)},
        {70, 70, 170, ExpectedStatus(170).S(900, 400, 400, 2, 0)},
        // Set first on the deep floors and skipped by the listed types' step.
        {66, 66, 307, deep307},
        {94, 94, 258, deep258},
        {70, 70, 325, ExpectedStatus(325).S(999, 80, 200, 2, 3080).W(Rec::kRoutine18, 2348).W(Rec::kWord28, 584)},
        // 311 has no first row: the listed step stores it on the deep floors too, not
        // the status an earlier floor left in the game.
        {70, 70, 311, ByFloor(70, ExpectedStatus(311).S(70, 20, 20, 6, 901).W(Rec::kRoutine18, 2348))},
        // The floor number past 99 scales nothing.
        {100, 99, 311, ExpectedStatus(311).S(70, 20, 20, 6, 901).W(Rec::kRoutine18, 2348)},
        // Floor number 66 while the current floor is 65: the listed step wins.
        {66, 65, 307, ByFloor(66, ExpectedStatus(307))},
        // Outside the deep floors both steps run: the listed one wins.
        {65, 65, 307, ByFloor(65, ExpectedStatus(307))},
        {65, 65, 311, ByFloor(65, ExpectedStatus(311).S(70, 20, 20, 6, 901).W(Rec::kRoutine18, 2348))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " floor " << c.number);
        StartOn(c.number, c.current);
        EXPECT_EQ(InGame(c.type), c.expected.record);
        // This byte follows the floor number, not the current floor: number 66 with current floor
        // 65 expects 127, and number 100 with current floor 99 expects the pristine byte, even
        // though deep floors ran before it in the same game.
        EXPECT_EQ(Mem().U8(game.DataBlock() + 0x4C0A0), c.number >= 66 && c.number <= 99
                                                             ? 127
                                                             : Pristine(0x4C0A0, 1)[0]);
    }
}

TEST_F(SkillFlashingHardStatusTest, TheFloorRowsHoldValuesAt0x7FFF) {
    PlayOn(20);
    // Planted before the floor start so that the factors work on these values. On floor 94 they
    // give 3 * 11000 = 33000, 32752 + 20 = 32772 and 32736 + 40 = 32776, each just past 32767, so
    // all three must stop at 0x7FFF.
    const PlantedStatus planted(190, {{Rec::kMaxHp, 11000}, {Rec::kAttack, 0x7FF0}, {Rec::kDefence, 0x7FE0}});
    StartOn(94, 94);
    game::MonsterStatusBuffer inGame = InGame(190);
    const game::MonsterStatusView view(inGame);
    EXPECT_EQ(view[Rec::kMaxHp], 0x7FFF);
    EXPECT_EQ(view[Rec::kAttack], 0x7FFF);
    EXPECT_EQ(view[Rec::kDefence], 0x7FFF);
    // Compares the rest of the record as well, so the limit may not disturb neighbouring fields,
    // and it checks that ByFloor applies the same limit as the hack.
    EXPECT_EQ(inGame, ByFloor(94, ExpectedStatus(190)).record);
}

}  // namespace
}  // namespace sim

// SuiminwanaShine and TrapCrasher selected as the menu selects them in dungeon
// types 15 and 16 and run through the real driver and per-object pass with
// scripted draws: the floor start, the wooden mallet, the hero's growth and
// refill, and the new-item rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_types.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/experience_table.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "game/util/random.h"
#include "hack/hack_profile.h"
#include "hacks/monster/inventory_room.h"
#include "suiminwana_shine_fixture.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::EquipSlot;
using game::ItemRecord;
using game::ObjRecord;

constexpr std::uint8_t kHakuja = game::kDungeonHakuja;
constexpr std::uint8_t kUraHakuja = game::kDungeonUraHakuja;
constexpr game::ObjField<std::uint8_t> kGrowthLevel{499};

class SuiminwanaShine : public sim::SuiminwanaShineTest {
protected:
    static constexpr std::uint32_t kWeaponRecord = kFirstWornRecord;

    // Field +10 of a trap kind's record in the game.
    int TrapValue(std::uint16_t kind) {
        int value = 0;
        Run([&] { value = game::TrapDataValueAt(kind, game::DataOffset{10}, 2); });
        return value;
    }
    // A hero of the level, his experience that level's least (never 0: level 2's for level 1), at full HP,
    // bit 0x01 of +101 set.
    void SetHeroLevel(int level, std::uint16_t hp = 50) {
        SetHeroField(game, CharaRecord::kLevel, level);
        const auto least = game::kExperienceTable[static_cast<std::size_t>(std::max(level, 2) - 1)];
        SetHeroField(game, CharaRecord::kExperience, least);
        SetHeroField(game, CharaRecord::kHp, hp);
        SetHeroField(game, CharaRecord::kMaxHp, hp);
        SetHeroField(game, CharaRecord::kFightCounter, 0);
        SetHeroField(game, CharaRecord::kFlagByte101, 0x01);
    }
};

TEST_F(SuiminwanaShine, IdentityAndModeByDungeonType) {
    struct Case {
        bool crasher;
        std::uint8_t type;
        std::int32_t mode;
    };
    for (const Case c : {Case{false, kUraHakuja, 4}, {false, kHakuja, 5}, {true, kUraHakuja, 6}, {true, kHakuja, 7}}) {
        SCOPED_TRACE(std::to_string(c.crasher) + " type " + std::to_string(c.type));
        hacks::VeyraHackReadjustment& hack =
            c.crasher ? static_cast<hacks::VeyraHackReadjustment&>(PlayPast<Crasher>(c.type))
                      : static_cast<hacks::VeyraHackReadjustment&>(PlayPast<Shine>(c.type));
        EXPECT_EQ(hack.dungeonMode, c.mode);
        EXPECT_EQ(hack.GetHackName(), c.crasher ? "TrapCrasher" : "SuiminwanaShine");
        EXPECT_EQ(hack.GetVersion(), c.crasher ? "2.2.29" : "2.2.54");
        EXPECT_TRUE(hack.CanPlayDungeon(15) && hack.CanPlayDungeon(16));
        EXPECT_FALSE(hack.CanPlayDungeon(17));
        using enum hack::HackSwitch;
        for (const hack::HackSwitch n : {kReseedEachFloor, kRepairPlace48Items, kBlankScriptRanges}) {
            EXPECT_TRUE(hack.UseSwitch(n)) << static_cast<int>(n);
        }
        EXPECT_FALSE(hack.UseSwitch(kSealBonusOnNewTurn));
    }
}

// Every listed trap kind's value, the others as the game holds them; the
// Readjustment statuses, then types 181-183 and 286-288 drop nothing at rate 3.
TEST_F(SuiminwanaShine, FloorStartTrapValuesAndStatuses) {
    const std::uint16_t untouched[] = {0, 1, 2, 3, 9, 22, 24};
    std::vector<int> before;
    for (const std::uint16_t kind : untouched) before.push_back(TrapValue(kind));
    const game::Monster gitan(171);
    Play<Readjustment>(kHakuja);
    StartFloor(5);
    const game::MonsterStatusBuffer readjusted = sim::StatusRecordInGame(game, gitan);

    PlayPast<Crasher>(kHakuja);
    EXPECT_EQ(TrapValue(32), 100);
    EXPECT_EQ(TrapValue(17), 100);
    for (const std::uint16_t kind : {6,  7,  30, 31, 39, 16, 34, 36, 28, 29, 25, 26, 27, 5,  18, 37,
                                     19, 20, 11, 12, 13, 14, 15, 21, 4,  8,  23, 38, 10, 33, 35}) {
        EXPECT_EQ(TrapValue(kind), 0) << kind;
    }
    std::vector<int> after;
    for (const std::uint16_t kind : untouched) after.push_back(TrapValue(kind));
    EXPECT_EQ(after, before);

    EXPECT_EQ(sim::StatusRecordInGame(game, gitan), readjusted);
    for (const int type : {181, 182, 183, 286, 287, 288}) {
        EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(type)), sim::ExpectedStatus(type).Drop(0, 3).record)
            << type;
    }
}

// One identified mallet into the first free entry: a new kind-39 record with
// number 0, seal capacity 10 and +404 at 120, its +406 as the kind gives it;
// a full inventory gets nothing.
TEST_F(SuiminwanaShine, StartingMallet) {
    PlayPast<Shine>(kUraHakuja, 1);
    sim::PrepareInventory(game, [&] { Tick(); }, 20, 2);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const std::vector<game::ObjRecordBuffer> given = sim::InventoryRecordsFrom(game, 2);
    ASSERT_EQ(given.size(), 1u);
    game::ObjRecordBuffer wanted = given[0];
    Run([&] {
        const game::ObjView mallet(wanted);
        game::ChangeItemKind(mallet, 39);
        game::SetItemNumber(mallet, 0);
        game::SetSealCapacity(mallet, 10);
        mallet.Set(ItemRecord::kDurability, 120);
        mallet.Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
        game::StampItemKind(mallet, game::KindStamp::kFirst);
    });
    EXPECT_EQ(given[0], wanted);
    EXPECT_EQ(game::ConstObjView(wanted)[ItemRecord::kAuxValue], 0);
    EXPECT_EQ(game::ConstObjView(wanted)[ItemRecord::kSealCount], 0);

    sim::PrepareInventory(game, [&] { Tick(); }, 3, 3);
    EXPECT_EQ(RunAddHaveItem(), 1);
    EXPECT_TRUE(sim::InventoryRecordsFrom(game, 3).empty());
}

// Strength at 20, 40, 60, 80 and 99, the worn weapon +1 at every 10 and 99,
// each bonus of a jump over several levels; the weapon marked with the level
// its bonus started from, the hero with the level reached.
TEST_F(SuiminwanaShine, GrowthBonusesOverLevels) {
    struct Case {
        int given;
        int level;
        int strength;
        int plus;
    };
    const Case cases[] = {{19, 20, 1, 1}, {39, 40, 1, 1}, {59, 60, 1, 1}, {79, 80, 1, 1}, {98, 99, 1, 1},
                          {9, 10, 0, 1},  {89, 90, 0, 1}, {20, 29, 0, 0}, {1, 99, 5, 10}, {15, 45, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.given) + " to " + std::to_string(c.level));
        PlayPast<Shine>(kUraHakuja);
        Wear(EquipSlot::kWeapon, 3, 2);
        SetHeroLevel(c.level);
        SetHeroField(game, CharaRecord::kStrength, 8);
        SetHeroField(game, CharaRecord::kMaxStrength, 8);
        SetHeroField(game, kGrowthLevel, c.given);
        Bytes hero = HeroBytes();
        Bytes weapon = RecordBytes(kWeaponRecord);
        DriverTick();
        ViewOf(hero).Set(CharaRecord::kStrength, 8 + c.strength);
        ViewOf(hero).Set(CharaRecord::kMaxStrength, 8 + c.strength);
        ViewOf(hero).Set(kGrowthLevel, c.level);
        ViewOf(weapon).Set(ItemRecord::kNumber, 2 + c.plus);
        ViewOf(weapon).Set(kGrowthLevel, c.given);
        EXPECT_EQ(HeroBytes(), hero);
        EXPECT_EQ(RecordBytes(kWeaponRecord), weapon);
    }
}

// A weapon already marked with the level the bonus starts from gains nothing;
// strength stays at most 99; an experience of 0 starts the growth at level 1.
TEST_F(SuiminwanaShine, GrowthMarksAndCaps) {
    PlayPast<Shine>(kUraHakuja);
    Wear(EquipSlot::kWeapon, 3, 2);
    Mem().Set(Item(kWeaponRecord) + kGrowthLevel, 79);
    SetHeroLevel(80);
    SetHeroField(game, CharaRecord::kStrength, 99);
    SetHeroField(game, CharaRecord::kMaxStrength, 99);
    SetHeroField(game, kGrowthLevel, 79);
    const Bytes weapon = RecordBytes(kWeaponRecord);
    DriverTick();
    EXPECT_EQ(RecordBytes(kWeaponRecord), weapon);
    EXPECT_EQ(HeroField(game, CharaRecord::kStrength), 99);
    EXPECT_EQ(HeroField(game, CharaRecord::kMaxStrength), 99);
    EXPECT_EQ(HeroField(game, kGrowthLevel), 80);

    SetHeroLevel(1);
    SetHeroField(game, CharaRecord::kExperience, 0);
    SetHeroField(game, kGrowthLevel, 0);
    DriverTick();
    EXPECT_EQ(HeroField(game, kGrowthLevel), 1);
}

// The weapon's address is followed only when it is a record of the table:
// nothing of the game is written there, and the hero still grows.
TEST_F(SuiminwanaShine, WornWeaponOutsideTheTableIsLeftAlone) {
    PlayPast<Shine>(kUraHakuja);
    Wear(EquipSlot::kWeapon, 3, 2);
    const std::uint32_t inside = Item(kWeaponRecord).Value() + 100;
    const std::uint32_t past = game.Record(game::ObjTable::kRecordCount).Value();
    for (const std::uint32_t address : {inside, past}) {
        SCOPED_TRACE(address);
        WearAt(EquipSlot::kWeapon, address);
        SetHeroLevel(30);
        SetHeroField(game, kGrowthLevel, 10);
        const Bytes weapon = RecordBytes(kWeaponRecord);
        const Bytes beyond = Mem().Bytes(game::GameAddress(past), game::ObjLayout::kSize);
        DriverTick();
        EXPECT_EQ(RecordBytes(kWeaponRecord), weapon);
        EXPECT_EQ(Mem().Bytes(game::GameAddress(past), game::ObjLayout::kSize), beyond);
        EXPECT_EQ(HeroField(game, kGrowthLevel), 30);
    }
}

// The mallet's level-up while a weapon is worn: the next level's experience,
// HP by the old level, capped at 999; at level 99, or without a weapon, the
// hero stays as he is.
TEST_F(SuiminwanaShine, MalletLevelUp) {
    struct Case {
        int level;
        std::uint16_t hp;
        std::uint16_t maxHp;
        bool weapon;
        std::uint16_t wantedHp;
        std::uint16_t wantedMaxHp;
    };
    const Case cases[] = {{1, 15, 15, true, 25, 25},    {9, 50, 60, true, 60, 70},     {10, 50, 60, true, 54, 64},
                          {39, 50, 60, true, 54, 64},   {40, 50, 60, true, 53, 63},    {98, 996, 997, true, 999, 999},
                          {99, 50, 60, true, 50, 60},   {20, 50, 60, false, 50, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.weapon ? " armed" : " unarmed"));
        Shine& hack = PlayPast<Shine>(kUraHakuja);
        if (c.weapon) Wear(EquipSlot::kWeapon, 3);
        SetHeroLevel(c.level);
        SetHeroField(game, CharaRecord::kHp, c.hp);
        SetHeroField(game, CharaRecord::kMaxHp, c.maxHp);
        SetHeroField(game, kGrowthLevel, 0);
        hack.levelUpPending = 1;
        Bytes hero = HeroBytes();
        DriverTick();
        if (c.weapon && c.level < 99) {
            ViewOf(hero).Set(CharaRecord::kLevel, c.level + 1);
            ViewOf(hero).Set(CharaRecord::kExperience, game::kExperienceTable[static_cast<std::size_t>(c.level)]);
        }
        ViewOf(hero).Set(CharaRecord::kHp, c.wantedHp);
        ViewOf(hero).Set(CharaRecord::kMaxHp, c.wantedMaxHp);
        EXPECT_EQ(HeroBytes(), hero);
        // No mallet in the game to clear the request: still one level.
        DriverTick();
        EXPECT_EQ(HeroField(game, CharaRecord::kLevel), ViewOf(hero)[CharaRecord::kLevel]);
        EXPECT_EQ(hack.levelUpPending, c.weapon ? 0 : 1);
    }
}

// The mallet's counter at 120 - b asks for the level-up; the hero gains it
// on the next tick, whose item pass clears the request.
TEST_F(SuiminwanaShine, MalletCounterAsksForTheLevelUp) {
    struct Case {
        std::uint8_t type;
        int level;
        std::uint16_t counter;
        bool asks;
    };
    const Case cases[] = {{kHakuja, 4, 117, true},     {kHakuja, 4, 118, false},   {kHakuja, 5, 115, true},
                          {kHakuja, 80, 40, true},     {kHakuja, 80, 41, false},   {kHakuja, 99, 110, true},
                          {kUraHakuja, 39, 110, true}, {kUraHakuja, 40, 101, false}, {kUraHakuja, 98, 20, true},
                          {kUraHakuja, 98, 21, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " level " + std::to_string(c.level) + " counter " +
                     std::to_string(c.counter));
        Shine& hack = PlayPast<Shine>(c.type);
        Wear(EquipSlot::kWeapon, 3);
        SetHeroLevel(c.level);
        SetHeroField(game, kGrowthLevel, 0);
        game.Item(320).Kind(39).Set(ItemRecord::kKindStamp, 39).Set(ItemRecord::kKindStampCopy, 39).InInventory(1)
            .Set(ItemRecord::kSealCapacity, 10).Set(ItemRecord::kDurability, c.counter);
        DriverTick();
        EXPECT_EQ(hack.levelUpPending, c.asks ? 1 : 0);
        EXPECT_EQ(ItemValue(ItemRecord::kDurability, 320), c.asks ? 120 : c.counter);
        EXPECT_EQ(HeroField(game, CharaRecord::kLevel), c.level);
        DriverTick();
        EXPECT_EQ(HeroField(game, CharaRecord::kLevel), c.asks && c.level < 99 ? c.level + 1 : c.level);
        EXPECT_EQ(hack.levelUpPending, 0);
    }
}

// Fullness returns at 50 thousandths a turn, up to the maximum; never while
// starving or full, with bit 0x02 of +101 or with bracelet 91 worn. HP below
// its maximum returns at (maximum / 200 + 1) a turn while fed and +405 is 0;
// an HP of 0 stays 0.
TEST_F(SuiminwanaShine, FullnessAndHpRefill) {
    struct Hp {
        std::uint16_t now = 50, maximum = 50, word405 = 0, wanted = 50;
    };
    struct Case {
        const char* name;
        std::uint16_t fullness, thousandths, maximum;
        std::uint8_t flags;
        bool bracelet91;
        std::uint16_t turns;
        std::uint16_t wantedFullness, wantedThousandths;
        Hp hp{};
    };
    const Case cases[] = {
        {"one point in 20 turns", 50, 0, 100, 0, false, 30, 51, 0},
        {"one turn", 50, 0, 100, 0, false, 11, 50, 50},
        {"thousandths carried", 50, 980, 100, 0, false, 11, 51, 30},
        {"up to the maximum", 99, 990, 100, 0, false, 31, 100, 0},
        {"starving", 0, 0, 100, 0, false, 30, 0, 0},
        {"full", 100, 0, 100, 0, false, 30, 100, 0},
        {"bit 0x02", 50, 0, 100, 0x02, false, 30, 50, 0},
        {"bracelet 91", 50, 0, 100, 0, true, 30, 50, 0},
        {"same turn", 50, 0, 100, 0, false, 10, 50, 0},
        {"HP over 20 turns", 100, 0, 100, 0, false, 30, 100, 0, {100, 400, 0, 160}},
        {"HP up to the maximum", 100, 0, 100, 0, false, 30, 100, 0, {390, 400, 0, 400}},
        {"HP while starving", 0, 0, 100, 0, false, 30, 0, 0, {100, 400, 0, 100}},
        {"HP with +405", 100, 0, 100, 0, false, 30, 100, 0, {100, 400, 1, 100}},
        {"HP 0", 100, 0, 100, 0, false, 30, 100, 0, {0, 400, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayPast<Shine>(kUraHakuja);
        if (c.bracelet91) Wear(EquipSlot::kSlot2, 91);
        SetHeroLevel(5);
        SetHeroField(game, kGrowthLevel, 5);
        SetHeroField(game, CharaRecord::kFlagByte101, c.flags | 0x01);
        SetHeroField(game, CharaRecord::kFullness, c.fullness);
        SetHeroField(game, CharaRecord::kFullnessThousandths, c.thousandths);
        SetHeroField(game, CharaRecord::kMaxFullness, c.maximum);
        SetHeroField(game, CharaRecord::kHp, c.hp.now);
        SetHeroField(game, CharaRecord::kMaxHp, c.hp.maximum);
        SetHeroField(game, CharaRecord::kWord405, c.hp.word405);
        Bytes hero = HeroBytes();
        NewTurn(c.turns);
        ViewOf(hero).Set(CharaRecord::kFullness, c.wantedFullness);
        ViewOf(hero).Set(CharaRecord::kFullnessThousandths, c.wantedThousandths);
        ViewOf(hero).Set(CharaRecord::kHp, c.hp.wanted);
        EXPECT_EQ(HeroBytes(), hero);
    }
}

// The hero's fight counter 0xFFFF becomes 500; SuiminwanaShine sets bit 0x01
// of +101, TrapCrasher leaves it.
TEST_F(SuiminwanaShine, HeroCounterAndBit) {
    for (const bool crasher : {false, true}) {
        SCOPED_TRACE(crasher ? "TrapCrasher" : "SuiminwanaShine");
        if (crasher) {
            PlayPast<Crasher>(kHakuja);
        } else {
            PlayPast<Shine>(kHakuja);
        }
        SetHeroLevel(5);
        SetHeroField(game, kGrowthLevel, 5);
        SetHeroField(game, CharaRecord::kFightCounter, 0xFFFF);
        SetHeroField(game, CharaRecord::kFlagByte101, 0x04);
        Bytes hero = HeroBytes();
        DriverTick();
        ViewOf(hero).Set(CharaRecord::kFightCounter, 500);
        ViewOf(hero).Set(CharaRecord::kFlagByte101, crasher ? 0x04 : 0x05);
        EXPECT_EQ(HeroBytes(), hero);
    }
}

// ---- New items.

constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
constexpr std::int32_t kUnchecked = -1000;

// How a case's item lies: new on the floor, new at the floor's start (place state 80), or stamped copy only.
enum class Lying : std::uint8_t { kFloor, kStart80 };

struct ItemCase {
    std::uint8_t type;
    std::uint16_t kind;
    std::vector<int> draws;
    // As ChangeItemKind takes it: a wet scroll stays one and takes it as the kind it was.
    std::uint16_t wantedKind;
    std::int32_t wantedNumber = kUnchecked;
    std::uint8_t wantedFlags = 0;  // of cursed and blessed
    std::uint16_t stampCopy = 0;
    Lying lying = Lying::kFloor;
    std::uint16_t floor = 5;
    std::int32_t number = 0;
    std::uint16_t formerKind = 0;
};

class SuiminwanaShineItems : public SuiminwanaShine {
protected:
    // The case's item placed new on a played floor, one driver tick with its draws; the record as placed.
    game::ObjRecordBuffer PlaceAndTick(const ItemCase& c) {
        // Turn 1 still counts as the floor's start.
        PlayPast<Shine>(c.type, c.floor, c.lying == Lying::kStart80 ? 1 : 10);
        const std::uint16_t category = GameItemDefinition(c.kind).itemClass;
        PlaceItem(c.kind, c.number)
            .Set(ItemRecord::kCategory, category)
            .Set(ItemRecord::kKindStampCopy, c.stampCopy)
            .Set(ItemRecord::kAuxValue, c.formerKind)
            .PlaceState(c.lying == Lying::kStart80 ? ItemRecord::kPlaceState80 : ItemRecord::kPlaceState16);
        const game::ObjRecordBuffer placed = ReadRecord();
        DriverTick(c.draws);
        return placed;
    }
    // The whole record: the placed one turned into the wanted kind, number
    // and state by the game's own edits, the case's draws taken first, and
    // stamped as the pass stamps a new item.
    void RunCase(const ItemCase& c) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " kind " + std::to_string(c.kind) + " draws " +
                     testing::PrintToString(c.draws));
        game::ObjRecordBuffer wanted = PlaceAndTick(c);
        EXPECT_EQ(drawsLeft, 0u);
        const game::ObjRecordBuffer got = ReadRecord();
        RunDrawing(c.draws, [&] {
            for (std::size_t k = 0; k < c.draws.size(); ++k) game::GetRandom();
            const game::ObjView item(wanted);
            if (c.wantedKind != c.kind) game::ChangeItemKind(item, c.wantedKind);
            if (c.wantedNumber != kUnchecked) game::SetItemNumber(item, c.wantedNumber);
            if (c.wantedFlags == kCursed) game::SetBlessCurseState(item, game::BlessCurse::kCursed);
            if (c.wantedFlags == kBlessed) game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
            // The pass's stamp.
            game::StampItemKind(item, game::KindStamp::kFirst);
        });
        EXPECT_EQ(got, wanted);
    }
};

// The kind rules of both dungeon types; a bracelet, grass or scroll mark
// draws the item's kind from its list (the case's last draw).
TEST_F(SuiminwanaShineItems, KindRulesByDungeonType) {
    const ItemCase cases[] = {
        // Type 16 alone.
        {kUraHakuja, 393, {31, 1}, 390, 5},
        {kUraHakuja, 393, {32, 1}, 393, 5},
        {kUraHakuja, 401, {31, 2}, 402, 6},
        {kUraHakuja, 401, {32, 1}, 401, 3},
        {kUraHakuja, 395, {1}, 395, 5},
        {kUraHakuja, 99, {14}, 109},
        {kUraHakuja, 99, {}, 99, kUnchecked, 0, 99},
        {kUraHakuja, 105, {}, 105, kUnchecked, 0, 0, Lying::kStart80},
        {kUraHakuja, 89, {}, 89},
        {kUraHakuja, 91, {}, 91},
        {kUraHakuja, 101, {0}, 81},
        // Type 15 alone.
        {kHakuja, 395, {15, 0}, 401, 2},
        {kHakuja, 395, {16, 0}, 402, 4},
        {kHakuja, 393, {0}, 393, 4},
        {kHakuja, 89, {2}, 84},
        {kHakuja, 89, {}, 89, kUnchecked, 0, 89},
        {kHakuja, 91, {}, 91, kUnchecked, 0, 0, Lying::kStart80, 51},
        {kHakuja, 93, {3}, 85, kUnchecked, 0, 0, Lying::kStart80, 50},
        {kHakuja, 91, {4}, 86, kUnchecked, 0, 0, Lying::kFloor, 60},
        {kHakuja, 101, {0}, 81},
        {kHakuja, 99, {}, 99},
        // Both.
        {kUraHakuja, 88, {5}, 90},
        {kHakuja, 104, {14}, 109},
        {kUraHakuja, 151, {63}, 152},
        {kHakuja, 151, {64}, 153},
        {kUraHakuja, 151, {}, 151, kUnchecked, 0, 151},
        {kUraHakuja, 159, {191, 0}, 157},
        {kHakuja, 159, {192}, 159},
        {kUraHakuja, 166, {1}, 158},
        {kHakuja, 167, {18}, 181},
        {kHakuja, 166, {}, 166, kUnchecked, 0, 166},
        {kUraHakuja, 198, {}, 218, kUnchecked, 0, 0, Lying::kStart80},
        {kHakuja, 198, {0}, 191},
        {kUraHakuja, 198, {}, 198, kUnchecked, 0, 198},
        {kUraHakuja, 204, {17}, 224},
        {kHakuja, 206, {1}, 192},
        {kHakuja, 206, {}, 206, kUnchecked, 0, 206},
        {kUraHakuja, 217, {127, 2}, 195},
        {kUraHakuja, 221, {128}, 221},
        {kHakuja, 223, {127}, 218},
        {kHakuja, 223, {128}, 223},
        {kUraHakuja, 145, {3}, 145, 10, 0, 0, Lying::kFloor, 5, 5},
        {kHakuja, 145, {}, 145, 1, 0, 0, Lying::kFloor, 5, 1},
        {kUraHakuja, 363, {0, 2}, 377, 5},
        {kHakuja, 363, {1}, 363},
        {kHakuja, 371, {0, 0}, 374, 3},
        {kUraHakuja, 566, {15, 128}, 566, kUnchecked, kCursed},
        {kHakuja, 566, {15, 127}, 566, kUnchecked, kBlessed},
        {kUraHakuja, 566, {16}, 566},
    };
    for (const ItemCase& c : cases) RunCase(c);
}

// A wet scroll that was one of the five listed scrolls is marked: it stays
// wet and takes the drawn kind as the kind it was.
TEST_F(SuiminwanaShineItems, WetScrollsOfTheListedKinds) {
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {{198, 191}, {204, 191}, {217, 191},
                                                             {221, 191}, {206, 191}, {200, 226}};
    for (const auto& [former, wanted] : cases) {
        SCOPED_TRACE(former);
        RunCase({kUraHakuja, 226, wanted == 226 ? std::vector<int>{} : std::vector<int>{0}, wanted, kUnchecked, 0, 0,
                 Lying::kFloor, 5, 0, former});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 226);
        EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), wanted == 226 ? former : wanted);
    }
}

// Kind 101 is marked in SuiminwanaShine only.
TEST_F(SuiminwanaShineItems, Bracelet101InTrapCrasher) {
    for (const std::uint8_t type : {kHakuja, kUraHakuja}) {
        PlayPast<Crasher>(type);
        PlaceItem(101);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 101);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// A new weapon or shield never stays one: a draw % 5 of 0 or 1 gives a staff
// of the list with 3-6 charges, 2 a bracelet, 3 a grass, 4 a scroll of the lists.
TEST_F(SuiminwanaShineItems, NewArmsNeverStayArms) {
    const std::vector<std::uint16_t> staffs{352, 353, 354, 355, 356, 357, 358, 359, 360, 361, 362,
                                            363, 364, 365, 366, 367, 368, 369, 370, 372, 373, 376};
    const std::vector<std::uint16_t> bracelets{81, 83, 84, 85, 86, 90, 94, 95, 96, 97, 98, 100, 107, 108, 109};
    const std::vector<std::uint16_t> grasses{157, 158, 160, 161, 164, 165, 168, 169, 171, 172,
                                             173, 174, 175, 176, 177, 178, 179, 180, 181};
    const std::vector<std::uint16_t> scrolls{191, 192, 195, 196, 197, 199, 202, 203, 208,
                                             209, 210, 211, 212, 213, 219, 220, 222, 224};
    const std::vector<std::uint16_t>* outcomes[] = {&staffs, &staffs, &bracelets, &grasses, &scrolls};
    for (const std::uint8_t type : {kHakuja, kUraHakuja}) {
        for (const std::uint16_t kind : {3, 39, 50, 79}) {
            for (int r = 0; r < 5; ++r) {
                SCOPED_TRACE("type " + std::to_string(type) + " kind " + std::to_string(kind) + " r " +
                             std::to_string(r));
                PlaceAndTick({type, kind, {r, 5 + r}, 0});
                const std::uint16_t now = ItemValue(ItemRecord::kKind);
                EXPECT_NE(std::ranges::find(*outcomes[r], now), outcomes[r]->end()) << now;
                if (r < 2) {
                    EXPECT_EQ(now, staffs[static_cast<std::size_t>(5 + r)]);
                    EXPECT_GE(ItemValue(ItemRecord::kNumber), 3);
                    EXPECT_LE(ItemValue(ItemRecord::kNumber), 6);
                }
            }
        }
    }
}

// On a new turn, thrown items numbered 2-15 become a technique book on half the draws.
TEST_F(SuiminwanaShineItems, ThrownItemsOnANewTurn) {
    PlayPast<Shine>(kUraHakuja);
    // The draws a new turn takes besides the item's come first.
    const std::vector<int> padding(30, 0);
    NewTurn(11, padding);
    std::vector<int> draws(padding.size() - drawsLeft, 0);
    const auto withItemDraws = [&](std::vector<int> item) {
        std::vector<int> all = draws;
        all.insert(all.end(), item.begin(), item.end());
        return all;
    };
    PlaceItem(129, 5);
    NewTurn(12, withItemDraws({127, 99, 99, 0}));
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 276);
    EXPECT_EQ(drawsLeft, 0u);
    PlaceItem(129, 5);
    NewTurn(13, withItemDraws({128}));
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 129);
    EXPECT_EQ(drawsLeft, 0u);
    PlaceItem(130, 1);
    NewTurn(14, draws);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 130);
    EXPECT_EQ(drawsLeft, 0u);
    PlaceItem(129, 5);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 129);
}

// Kind 569 rebuilt on 16 draws in 256, its sprites moved by 1152 or 1108.
TEST_F(SuiminwanaShineItems, FloorStoneSprites) {
    const game::ExtField<std::uint32_t> table = game::ObjExtRecord::kSpriteTable;
    struct Case {
        std::vector<int> draws;
        std::uint32_t offset;  // 0: untouched
    };
    for (const Case& c : {Case{{15, 128}, 1152}, {{15, 127}, 1108}, {{16}, 0}}) {
        SCOPED_TRACE(c.offset);
        PlayPast<Shine>(kUraHakuja);
        PlaceItem(569).WithExtRecord();
        const game::GameAddress ext = game.ExtRecord(kRecord);
        Mem().Set(ext + table, 0x10000);
        const Bytes before = Mem().Bytes(ext, game::ObjExtLayout::kSize);
        DriverTick(c.draws);
        Bytes wanted = before;
        if (c.offset != 0) {
            const game::ObjExtView view(wanted.data());
            for (std::size_t k = 0; k < 4; ++k) {
                view.Set(game::ObjExtRecord::kSprites[k], 0x10000 + c.offset - 8 * (k % 2));
            }
        }
        EXPECT_EQ(Mem().Bytes(ext, game::ObjExtLayout::kSize), wanted);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 569);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// A mallet holding seal 73 that neither the weapon nor the shield slot wears
// becomes kind 20 with the class's seals; a worn one stays. Every mallet
// becomes cursed and worthless.
TEST_F(SuiminwanaShineItems, MalletSealsAndCurse) {
    struct Case {
        bool crasher;
        std::optional<EquipSlot> worn;
        std::uint16_t wantedKind;
        std::uint16_t wantedCapacity;
        std::vector<std::uint8_t> wantedSeals;
    };
    const Case cases[] = {
        {false, std::nullopt, 20, 3, {46, 24, 45}},
        {true, std::nullopt, 20, 2, {24, 45}},
        {false, EquipSlot::kWeapon, 39, 10, {5, 73}},
        {true, EquipSlot::kShield, 39, 10, {5, 73}},
        {false, EquipSlot::kSlot2, 20, 3, {46, 24, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.crasher) + " worn " + std::to_string(c.worn ? static_cast<int>(*c.worn) : -1));
        if (c.crasher) {
            PlayPast<Crasher>(kHakuja);
        } else {
            PlayPast<Shine>(kHakuja);
        }
        const std::uint32_t record = c.worn ? kFirstWornRecord + static_cast<std::uint32_t>(*c.worn) : kRecord;
        if (c.worn) {
            Wear(*c.worn, 39);
        } else {
            PlaceKnownItem(39).InInventory(0);
        }
        game.Item(record).Seals({5, 73}).Set(ItemRecord::kSealCapacity, 10).Set(ItemRecord::kFlags, kBlessed)
            .Set(ItemRecord::kBuyPrice, 500).Set(ItemRecord::kSellPrice, 250).Set(ItemRecord::kDurability, 120);
        game::ObjRecordBuffer wanted = ReadRecord(record);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind, record), c.wantedKind);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity, record), c.wantedCapacity);
        EXPECT_EQ(HeldSeals(record), c.wantedSeals);
        const game::ObjRecordBuffer got = ReadRecord(record);
        RunDrawing({}, [&] {
            const game::ObjView mallet(wanted);
            if (c.wantedKind == 20) {
                game::ChangeItemKind(mallet, 20);
                game::SetSealCapacity(mallet, c.wantedCapacity);
                for (const std::uint8_t seal : c.wantedSeals) game::AddSeal(mallet, seal);
                game::RebuildSealBits(mallet);
                game::StampItemKind(mallet, game::KindStamp::kFirst);
            } else {
                game::SetBlessCurseState(mallet, game::BlessCurse::kCursed);
                game::SetItemPrices(mallet, 0, 0, game::kKeepPrice);
            }
        });
        EXPECT_EQ(got, wanted);
    }
}

// Outside types 15 and 16 only the Readjustment pass acts: a new weapon stays,
// a sealed mallet with a spent counter keeps its kind, counter, blessing and
// price, a held scroll becomes blessed. The pass skips every floor of a type
// without a dungeon block (type 1, where the driver runs every hack, among
// them), so the hook is called on the record as the pass hands it.
TEST_F(SuiminwanaShineItems, OtherDungeonTypesOnlyReadjust) {
    Shine& hack = PlayPast<Shine>(kUraHakuja);
    const auto convert = [&](std::uint32_t index) {
        game::ObjRecordBuffer record = ReadRecord(index);
        game::ObjExtBuffer ext{};
        Run([&] {
            game::TheGameSnapshot().dungeonType = 17;
            Current().ObjConvertItem(game::ObjView(record), game::ObjExtView(ext), Item(index));
        });
        return record;
    };
    PlaceItem(3, 2);
    EXPECT_EQ(convert(kRecord), ReadRecord());
    PlaceKnownItem(39).InInventory(0).Seals({73}).Set(ItemRecord::kSealCapacity, 10)
        .Set(ItemRecord::kDurability, 0).Set(ItemRecord::kFlags, kBlessed).Set(ItemRecord::kBuyPrice, 500);
    EXPECT_EQ(convert(kRecord), ReadRecord());
    EXPECT_EQ(hack.levelUpPending, 0);
    PlaceKnownItem(200).Set(ItemRecord::kHeldMark, 1);
    game::ObjRecordBuffer blessed = ReadRecord();
    game::SetBlessCurseState(game::ObjView(blessed), game::BlessCurse::kBlessed);
    EXPECT_EQ(convert(kRecord), blessed);
}

}  // namespace

// The QuarterHamabe chain's identity, registrations, hero, inventory and
// trap hooks, each class selected as the menu selects it and run through the
// real driver against the simulated game.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/script/script_bytes.h"
#include "game/util/random.h"
#include "items/original_item.h"
#include "items/original_item_staff.h"
#include "items/original_traps.h"
#include "quarter_hamabe_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::TrapRecord;
using hacks::VeyraHackQHFrightNight;
using hacks::VeyraHackQuarterHamabe;
using hacks::VeyraHackQuarterHamabeHard;
using Bytes = std::vector<std::uint8_t>;

// The helpers find their record through the simulated game on each call and read or write its
// memory directly, so the expectations see the bytes the driver left and not a copy kept by the
// test. Offsets count bytes from the start of the record: +384 is the hero's speed word, +354 the
// level byte.
class QuarterHamabeSetup : public sim::QuarterHamabeTest {
protected:
    game::GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    std::uint16_t HeroU16(std::uint16_t offset) { return Mem().U16(HeroAt(offset)); }
    std::uint8_t HeroU8(std::uint16_t offset) { return Mem().U8(HeroAt(offset)); }
    void SetHeroU16(std::uint16_t offset, std::uint16_t value) { Mem().SetU16(HeroAt(offset), value); }
    // The field carries its value type, so Mem().Get and Mem().Set take the width from the result
    // and the tests name no sizes. Tests write through it before ticking to stage a state that
    // Play alone does not set up.
    game::GameValueAt<std::uint16_t> DungeonState(game::ObjField<std::uint16_t> field) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + field;
    }
    // F runs ahead of C while the next floor is prepared.
    void SetFloorNumber(std::uint16_t floor) { Mem().Set(DungeonState(game::DungeonStateRecord::kFloorIndex), floor); }
    // The 12 is a byte offset from the start of the effect words, just as the 6 added to
    // SealValues() reaches the fourth 16-bit value there.
    game::GameAddress EffectWord12() { return game.ObjTable() + game::GameWorkArea::kEffectWords.Offset() + 12; }
    // Start of a run of 12 bytes, six 16-bit values. The set bonus test reads the first against
    // the weapon's base strength and the fourth, 6 bytes on, against the shield's.
    game::GameAddress SealValues() {
        return game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kEquipStrength.Offset();
    }
};

// ---- Identity.

TEST_F(QuarterHamabeSetup, ClassTable) {
    struct Case {
        Chain hack;
        std::string name, version;
        // The complete set of dungeon types the class accepts. The loop below asks about types
        // outside it too, so a class that accepts one type too many fails just like one that
        // refuses a type it should take.
        std::set<int> dungeons;
    };
    const Case cases[] = {
        {Chain::kQuarterHamabe, "QuarterHamabe", "1.4.15", {16}},
        {Chain::kHard, "QuarterHamabeHard", "1.2.16", {15, 16, 22}},
        {Chain::kFrightNight, "QHFrightNight", "1.0.12", {15, 16, 27}},
    };
    // One set serves all three classes: the later hacks in the chain answer for the same switches
    // as QuarterHamabe.
    const std::set<int> switches{7, 8, 10, 11};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hack::VeyraHack& hack = Play(c.hack);
        EXPECT_EQ(hack.GetHackName(), c.name);
        EXPECT_EQ(hack.GetVersion(), c.version);
        // Type 1 is the driver's own: the classes do not name it.
        for (int type = 0; type <= 48; ++type) {
            EXPECT_EQ(hack.CanPlayDungeon(static_cast<std::uint8_t>(type)), c.dungeons.contains(type))
                << "type " << type;
        }
        for (int n = 0; n <= 14; ++n) {
            EXPECT_EQ(hack.UseSwitch(static_cast<hack::HackSwitch>(n)), switches.contains(n)) << "switch " << n;
        }
        // Only QHFrightNight asks for a size of its own. The other two must return the
        // value-initialised size, which is compared as a whole.
        const hack::SubWindowSize window =
            c.hack == Chain::kFrightNight ? hack::SubWindowSize{30, 10} : hack::SubWindowSize{};
        EXPECT_EQ(hack.GetSubWindowSize(), window);
    }
}

// ---- Registrations.

struct ItemExpect {
    // The only field that is checked for each row. The defaults of the others mean "not checked":
    // keep = false does not claim that the flag is off, and -1 does not claim that a capacity or
    // strength is absent.
    std::uint16_t kind;
    bool keep = false;
    int capacity = -1;
    int strength = -1;
};

// Items are compared by index and trap kinds as a whole vector, so the order of registration is
// part of what is pinned, not just the set of kinds. Swapping two registrations in a class fails
// here even if both items stay the same.
TEST_F(QuarterHamabeSetup, InitRegistersInOrder) {
    struct Case {
        Chain hack;
        std::vector<ItemExpect> items;
        std::vector<std::uint16_t> traps;
    };
    // A row reads kind, keep flag, capacity, strength. {15, false, 6, 15} is kind 15 with capacity
    // 6 and base strength 15; {20, false, -1, 8} checks strength 8 and leaves the capacity open.
    const Case cases[] = {
        {Chain::kQuarterHamabe,
         {{32, true}, {17, true}, {15}, {43}, {22}, {20}, {18}, {42}, {73, true}, {77}, {78}, {79}, {113}, {227},
          {403}},
         {24}},
        {Chain::kHard,
         {{32, true, 5},
          {17, true},
          {15, false, 6, 15},
          {43},
          {22},
          {20, false, -1, 8},
          {18},
          {42},
          {16},
          {7},
          {40},
          {73, true},
          {77},
          {78},
          {79},
          {113},
          {112},
          {120},
          {227},
          {382},
          {380},
          {383},
          {381},
          {385},
          {403}},
         {24}},
        {Chain::kFrightNight,
         {{32, true, 4},      {17, true},         {7},   {43, false, -1, 8}, {18},  {42},  {16},  {39},
          {15, false, -1, 10}, {38, true},        {73, true}, {77, true},    {78, false, -1, 8},
          {79, false, -1, 8}, {113},              {112}, {120}, {116}, {114}, {227}, {382}, {380},
          {383},              {381},              {385}, {375}, {378}, {379}, {384}, {362}, {403}},
         {10, 10, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack));
        const hack::VeyraHack& hack = Play(c.hack);
        // Fatal on purpose: the loop indexes the registered list by the expected size, so a
        // shorter list would be read past its end.
        ASSERT_EQ(hack.OriginalItems().size(), c.items.size());
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const ItemExpect& want = c.items[i];
            const hack::OriginalItemEntry& entry = hack.OriginalItems()[i];
            SCOPED_TRACE("kind " + std::to_string(want.kind));
            EXPECT_EQ(entry.itemKind, want.kind);
            EXPECT_EQ(entry.firstFloor, 1);
            EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
            const items::OriginalItem* item = items::ItemOf(entry);
            // The checks below dereference the item, so a null one has to end the test here.
            ASSERT_NE(item, nullptr);
            // Some classes keep the records' capacity of their own.
            if (want.keep) {
                EXPECT_NE(item->keepSealCapacity, 0);
            }
            if (want.capacity >= 0) {
                // The capacity lives in two places, the item's own member and the map of record
                // fields, and both must agree. The map is read with at(), which throws when the
                // key is not there, so an item that never set the field fails instead of comparing
                // a default.
                EXPECT_EQ(item->sealCapacity, want.capacity);
                EXPECT_EQ(item->recordFields.at(items::RecordKey(ItemRecord::kSealCapacity)), want.capacity);
            }
            if (want.strength >= 0) {
                EXPECT_EQ(item->recordFields.at(items::RecordKey(ItemRecord::kBaseStrength)), want.strength);
            }
        }
        // Kinds may repeat, because one kind can be registered for several floor ranges.
        // QHFrightNight's {10, 10, 24} is two sets of kind 10 followed by the fake stairs.
        std::vector<std::uint16_t> traps;
        for (const hack::OriginalTrapSet& set : hack.OriginalTraps()) traps.push_back(set.trapKind);
        EXPECT_EQ(traps, c.traps);
    }
    // FrightNight's bear traps split the floors; the fake stairs cover all.
    const auto& traps = Play(Chain::kFrightNight).OriginalTraps();
    // typeid on the dereferenced trap gives its dynamic type. This is what tells the two entries
    // apart, since both are registered under trap kind 10.
    EXPECT_EQ(typeid(*traps[0].trap), typeid(items::OriginalTrapNormalTorabasami));
    EXPECT_EQ(std::pair(traps[0].firstFloor, traps[0].lastFloor), std::pair(1, 75));
    EXPECT_EQ(traps[0].trap->trapDataValue, 5);
    EXPECT_EQ(typeid(*traps[1].trap), typeid(items::OriginalTrapFuuinbasami));
    EXPECT_EQ(std::pair(traps[1].firstFloor, traps[1].lastFloor), std::pair(76, 99));
    // The static_cast depends on the dynamic type expected just above, so the two checks have to
    // stay together and keep using the same index.
    EXPECT_EQ(static_cast<const items::OriginalTrapFuuinbasami&>(*traps[1].trap).parameter, 0xFF);
    EXPECT_EQ(traps[1].trap->trapDataValue, 5);
    EXPECT_EQ(std::pair(traps[2].firstFloor, traps[2].lastFloor), std::pair(1, hack::kToLastFloor));
    EXPECT_EQ(traps[2].trap->trapDataValue, 100);
}

// Hard's kind 15 takes capacity 6 on every new turn; kind 32 keeps what the
// game made of the record once it was written.
TEST_F(QuarterHamabeSetup, SealCapacityOnNewTurn) {
    struct Case {
        Chain hack;
        std::uint16_t kind;
        std::uint16_t expected;
    };
    // Hard registers kind 32 with capacity 5 and QHFrightNight with 4, yet both rows expect the 2
    // planted by the test: the keep flag wins over the registered number. Kind 15 has no such flag
    // and goes back to 6.
    const Case cases[] = {{Chain::kHard, 15, 6}, {Chain::kFrightNight, 32, 2}, {Chain::kHard, 32, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " kind " + std::to_string(c.kind));
        Play(c.hack);
        PlaceItem(c.kind);
        // The first new turn lets the hack write the record once. Only then is 2 planted, a value
        // that differs from 4, 5 and 6, so the second new turn shows whether the capacity is
        // written again.
        NewTurn(11);
        Mem().Set(game.Record(kRecord) + ItemRecord::kSealCapacity, 2);
        NewTurn(12);
        EXPECT_EQ(Mem().U16(game.Record(kRecord) + ItemRecord::kSealCapacity.Offset()), c.expected);
    }
}

// The chooser maps a random draw to a list entry by remainder. For QuarterHamabe's 28 kinds a draw
// of 30 lands on index 2 and gives kind 30; for the list of 12 a draw of 15 lands on index 3 and
// gives kind 18. Draws 27 and 11 reach the last entries.
TEST_F(QuarterHamabeSetup, FakeStairsKindSelectors) {
    struct Case {
        Chain hack;
        int draw;
        std::uint16_t kind;
    };
    // 28 kinds for QuarterHamabe, the Hard list of 12 for the other two.
    const Case cases[] = {
        {Chain::kQuarterHamabe, 0, 6},  {Chain::kQuarterHamabe, 27, 35}, {Chain::kQuarterHamabe, 28 + 2, 30},
        {Chain::kHard, 0, 30},          {Chain::kHard, 11, 38},          {Chain::kHard, 12 + 3, 18},
        {Chain::kFrightNight, 5, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " draw " + std::to_string(c.draw));
        // The fake stairs are taken as the last registered trap set, which holds because
        // InitRegistersInOrder pins kind 24 at the end for each class. A trap registered after
        // them would make this cast name the wrong type.
        const auto& stairs = static_cast<const items::OriginalTrapNiseKaidan&>(*Play(c.hack).OriginalTraps().back().trap);
        game::ScriptRandom({c.draw});
        EXPECT_EQ(stairs.kindChooser(), c.kind);
        // Exactly one draw may be used. An extra or skipped draw would shift all random results
        // that follow it in a scripted run.
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
    }
}

// The staff is built directly and its callback called by hand, so the four operand lists can be
// chosen freely. The floor number F decides the amount and the random draw decides the state.
TEST_F(QuarterHamabeSetup, SupportStaffOperands) {
    Play(Chain::kFrightNight);
    auto staff = static_cast<const VeyraHackQHFrightNight&>(Current()).CreateOriginalItemStaffOuen();
    EXPECT_EQ(staff->routineId, 4063);
    struct Case {
        std::uint16_t floor;
        int draw;
        std::uint16_t value;
        std::uint8_t state;
    };
    // The amount is 100 on F 76 to 99 and 50 at 75 and at 100, so the rows sit on both edges of
    // the band. The state repeats after three draws: 0, 1 and 2 give 80, 172 and 66, and draw 3
    // gives 80 again.
    const Case cases[] = {{75, 0, 50, 80}, {76, 1, 100, 172}, {99, 2, 100, 66}, {100, 3, 50, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE("F " + std::to_string(c.floor));
        SetFloorNumber(c.floor);
        Tick();
        // Filled with 9, which the callback writes in none of these cases, so an element that
        // still holds 9 was left alone.
        Data::Array<std::uint8_t> statesA{9, 9, 9}, states{9, 9, 9};
        Data::Array<std::uint16_t> valuesA{9, 9, 9}, values{9, 9, 9};
        game::ScriptRandom({c.draw});
        staff->tickCallback(statesA, states, valuesA, values);
        // The first two elements take the floor's amount while the third is 100 on any of these
        // floors. Of the states only the third element changes.
        EXPECT_EQ(values, (Data::Array<std::uint16_t>{c.value, c.value, 100}));
        EXPECT_EQ(states, (Data::Array<std::uint8_t>{9, 9, c.state}));
        EXPECT_EQ(statesA, (Data::Array<std::uint8_t>{9, 9, 9}));
    }
    // Short lists take the index past their end at element 0; empty ones stay empty.
    Data::Array<std::uint8_t> none, one{9};
    Data::Array<std::uint16_t> empty, two{9, 9};
    game::ScriptRandom({1});
    staff->tickCallback(none, one, empty, two);
    EXPECT_EQ(one, (Data::Array<std::uint8_t>{172}));
    // F is still 100 from the last case, so elements 0 and 1 first get 50. The write meant for
    // index 2 is past the end of a two-element list and goes to element 0, which turns {50, 50}
    // into {100, 50}.
    EXPECT_EQ(two, (Data::Array<std::uint16_t>{100, 50}));
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(none.empty());
}

// ---- The hero.

constexpr std::uint16_t kSpeed = 384;
// Checked together with the speed: a slowed hero has speed 1 and 8 here, and a hero left alone
// keeps the 2 and 0 the test put in.
constexpr std::uint16_t kSpeedCounter = 418;
// Weapon 3 and shield 40, which form no set, followed by the two bracelets 100 and 101. The order
// matters, as WearKinds is given weapon and shield first throughout these tests.
std::vector<std::uint16_t> NoSet() { return {3, 40, 100, 101}; }

// Two bracelets without a set: one turn of grace, then slowed every tick.
TEST_F(QuarterHamabeSetup, BraceletRule) {
    struct Step {
        std::vector<std::uint16_t> worn;
        // The number given to NewTurn. A repeated number, such as the second 13 in the first case,
        // is a further tick in the same turn and shows that the slowing is applied on each tick
        // and not once per turn.
        std::uint16_t turn;
        bool slowed;
    };
    struct Case {
        std::string name;
        std::vector<Step> steps;
    };
    const std::vector<std::uint16_t> set{32, 73, 100, 101};
    const std::vector<std::uint16_t> one{3, 40, 100};
    // A pair first worn on turn 11 is free on 12 and slowed on 13. Taking one bracelet off on 14
    // starts this again: worn on 15, free on 16, slowed on 17. Turns worn with a set give no new
    // grace, so a set removed on 16 is followed by slowing on 17.
    const Case cases[] = {
        {"without a set", {{NoSet(), 11, false}, {NoSet(), 12, false}, {NoSet(), 13, true}, {NoSet(), 13, true}}},
        {"with a set", {{set, 11, false}, {set, 12, false}, {set, 13, false}, {set, 20, false}}},
        {"one taken off",
         {{NoSet(), 11, false}, {NoSet(), 13, true}, {one, 14, false}, {NoSet(), 15, false}, {NoSet(), 16, false},
          {NoSet(), 17, true}}},
        {"set taken off", {{set, 11, false}, {set, 15, false}, {NoSet(), 16, false}, {NoSet(), 17, true}}},
    };
    for (const Chain hack : kChain) {
        for (const Case& c : cases) {
            SCOPED_TRACE(ChainName(hack) + " " + c.name);
            Play(hack);
            for (const Step& step : c.steps) {
                SCOPED_TRACE("turn " + std::to_string(step.turn));
                sim::WearKinds(game, step.worn);
                // Speed and counter are put back before each step. Otherwise the 1 and 8 from a
                // slowed step would still be there in the next one and hide whether the rule ran.
                SetHeroU16(kSpeed, 2);
                SetHeroU16(kSpeedCounter, 0);
                NewTurn(step.turn);
                EXPECT_EQ(HeroU16(kSpeed), step.slowed ? 1 : 2);
                EXPECT_EQ(HeroU16(kSpeedCounter), step.slowed ? 8 : 0);
            }
        }
    }
}

// The remembered turn outlives the floor: a hero arriving with both bracelets
// is slowed on the new floor's first tick.
TEST_F(QuarterHamabeSetup, BraceletTurnCarriesToTheNextFloor) {
    auto& hack = Play(Chain::kQuarterHamabe);
    sim::WearKinds(game, NoSet());
    NewTurn(11);
    EXPECT_EQ(hack.braceletTurn, 11);
    SetHeroU16(kSpeed, 2);
    StartFloor(6);
    EXPECT_EQ(HeroU16(kSpeed), 1);
    EXPECT_EQ(HeroU16(kSpeedCounter), 8);
}

// The four CAMP sites change only on a turn change: patched without a set,
// the game's own with one.
TEST_F(QuarterHamabeSetup, BraceletSwapPrompt) {
    // Offsets from the start of the script block, with 1, 14, 12 and 30 bytes at the four sites.
    // They all lie between kVariable and the end of kCalls2, which the write check further down
    // relies on.
    constexpr std::uint32_t kVariable = 0xB3C52, kCalls1 = 0xB3CD2, kCalls2 = 0xB3CF2, kMessage = 0xB3C86;
    auto at = [&](std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); };
    // True only if all four sites hold the game's own bytes at once, so a swap that restores just
    // some of them counts as not restored.
    auto pristine = [&] {
        return at(kVariable, 1) == Pristine(kVariable, 1) && at(kCalls1, 14) == Pristine(kCalls1, 14) &&
               at(kCalls2, 12) == Pristine(kCalls2, 12) && at(kMessage, 30) == Pristine(kMessage, 30);
    };
    for (const Chain hack : kChain) {
        SCOPED_TRACE(ChainName(hack));
        Play(hack);
        sim::WearKinds(game, {32, 73});
        NewTurn(11);
        ASSERT_TRUE(pristine());
        // No bracelet is worn here, so the prompt depends on the weapon and shield alone, unlike
        // the slowing rule, which also needs both bracelets.
        sim::WearKinds(game, {3, 40});
        DriverTick();  // no turn passed
        EXPECT_TRUE(pristine());
        NewTurn(12);
        EXPECT_EQ(at(kVariable, 1), Bytes{0x01});
        EXPECT_EQ(at(kCalls1, 14), Bytes(14, game::kScriptNop));
        EXPECT_EQ(at(kCalls2, 12), Bytes(12, game::kScriptNop));
        // Fifteen characters at two bytes each fill the 30 bytes of the site, the four wide spaces
        // at the end making up the length. The comparison can only succeed if the literal is
        // encoded with two bytes per character.
        const std::string asked = "腕輪をつけかえますか？　　　　";
        EXPECT_EQ(at(kMessage, 30), Bytes(asked.begin(), asked.end()));
        // A turn that keeps the prompt writes none of its sites.
        NewTurn(13);
        // An overlap test on half-open ranges: a write counts if it ends after kVariable and
        // starts before 0xB3CFE, the end of kCalls2. It also covers the gaps between the sites.
        for (const auto& [offset, bytes] : BlockWrites()) {
            EXPECT_FALSE(offset + bytes.size() > kVariable && offset < kCalls2 + 12) << std::hex << offset;
        }
        // 28 and 67 make a set again, but the plain driver tick must leave the patched byte in
        // place. Only the turn change to 14 brings the game's bytes back.
        sim::WearKinds(game, {28, 67});
        DriverTick();
        EXPECT_EQ(at(kVariable, 1), Bytes{0x01});
        NewTurn(14);
        EXPECT_TRUE(pristine());
    }
}

TEST_F(QuarterHamabeSetup, NedayashiValue110IsCleared) {
    // The low byte decides. 110 is 0x6E, so 0x0A6E is cleared to 0xFFFF as well, while 0x6E00,
    // with the same byte in the high half, stays as it is.
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {
        {110, 0xFFFF}, {0x0A6E, 0xFFFF}, {0xFFFF, 0xFFFF}, {111, 111}, {0x6E00, 0x6E00}};
    for (const Chain hack : kChain) {
        for (const auto& [value, expected] : cases) {
            SCOPED_TRACE(ChainName(hack) + " value " + std::to_string(value));
            Play(hack);
            Mem().Set(DungeonState(game::DungeonStateRecord::kWord348), value);
            Tick();
            DriverTick();
            EXPECT_EQ(Mem().Get(DungeonState(game::DungeonStateRecord::kWord348)), expected);
        }
    }
}

// Hard's caps on one tick; FrightNight leaves them.
TEST_F(QuarterHamabeSetup, HardCaps) {
    for (const Chain hack : {Chain::kHard, Chain::kFrightNight}) {
        SCOPED_TRACE(ChainName(hack));
        Play(hack);
        // Each value starts above Hard's cap, so one driver tick has to bring all of them down:
        // level 80 to 75, both strengths 25 to 20, experience 3000000 to 2150000.
        game.Hero()
            .Level(80)
            .Hp(500)
            .Set(CharaRecord::kMaxHp, 500)
            .Set(CharaRecord::kStrength, 25)
            .Set(CharaRecord::kMaxStrength, 25)
            .Set(CharaRecord::kExperience, 3000000);
        DriverTick();
        const bool hard = hack == Chain::kHard;
        EXPECT_EQ(HeroU8(354), hard ? 75 : 80);
        // Capped at 400 first, then each level down takes some.
        if (hard) {
            // Only an upper bound is checked, because the five steps from level 80 to 75 each take
            // an amount this test does not pin.
            EXPECT_LT(HeroU16(362), 400);
        } else {
            EXPECT_EQ(HeroU16(362), 500);
        }
        EXPECT_EQ(HeroU16(366), hard ? 20 : 25);
        EXPECT_EQ(HeroU16(364), hard ? 20 : 25);
        EXPECT_EQ(Mem().U32(HeroAt(128)), hard ? 2150000u : 3000000u);
    }
    // A level byte beyond the game's levels ends the loop; the experience is
    // capped all the same.
    Play(Chain::kHard);
    // The experience is one above the cap, so the cap has to act on the smallest excess even
    // though the level is left at 150.
    game.Hero().Level(150).Hp(100).Set(CharaRecord::kMaxHp, 100).Set(CharaRecord::kExperience, 2150001);
    DriverTick();
    EXPECT_EQ(HeroU8(354), 150);
    EXPECT_EQ(Mem().U32(HeroAt(128)), 2150000u);
}

TEST_F(QuarterHamabeSetup, FightCounterDefaultByFloor) {
    struct Case {
        Chain hack;
        std::uint16_t floor, before, after;
    };
    // 0xFFFF stands for a counter not yet set, and only that value is replaced: a counter of 7
    // stays 7. Hard gives 1000 up to floor 75, 500 on 76 to 89 and 200 from 90. QHFrightNight
    // gives 200 on floor 40, and QuarterHamabe leaves the counter alone.
    const Case cases[] = {
        {Chain::kHard, 1, 0xFFFF, 1000},    {Chain::kHard, 75, 0xFFFF, 1000},
        {Chain::kHard, 76, 0xFFFF, 500},      {Chain::kHard, 89, 0xFFFF, 500},    {Chain::kHard, 90, 0xFFFF, 200},
        {Chain::kHard, 40, 7, 7},             {Chain::kFrightNight, 40, 0xFFFF, 200},
        {Chain::kQuarterHamabe, 40, 0xFFFF, 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " C " + std::to_string(c.floor));
        Play(c.hack, c.floor);
        SetHeroU16(434, c.before);
        Tick();
        DriverTick();
        EXPECT_EQ(HeroU16(434), c.after);
    }
}

// Work effect word 12 is held at 0xFFFF while weapon 19 and shield 57 are
// worn, and comes back after; a word the hack never saved stays.
TEST_F(QuarterHamabeSetup, EffectWordWithSet1957) {
    for (const Chain hack : {Chain::kHard, Chain::kFrightNight}) {
        SCOPED_TRACE(ChainName(hack));
        Play(hack);
        // The game's own value has to be in place for a tick before the set is worn, so that there
        // is something to give back. 37 merely differs from 0xFFFF.
        Mem().SetU16(EffectWord12(), 37);
        DriverTick();
        EXPECT_EQ(Mem().U16(EffectWord12()), 37);
        sim::WearKinds(game, {19, 57});
        DriverTick();
        EXPECT_EQ(Mem().U16(EffectWord12()), 0xFFFF);
        // Changing the shield alone is enough to break the pair and end the hold.
        sim::WearKinds(game, {19, 40});
        DriverTick();
        EXPECT_EQ(Mem().U16(EffectWord12()), 37);
    }
    Play(Chain::kQuarterHamabe);
    sim::WearKinds(game, {19, 57});
    Mem().SetU16(EffectWord12(), 37);
    DriverTick();
    EXPECT_EQ(Mem().U16(EffectWord12()), 37);
}

// Counters +400, +402, +408 set once while they run at night, by band of C.
TEST_F(QuarterHamabeSetup, NightRule) {
    struct Case {
        std::uint8_t type;
        std::uint32_t turns;
        std::uint16_t floor;
        std::uint16_t c400, c402, c408;  // after a start at 3
        std::uint16_t floorNumber = 0;   // F when it differs from C
    };
    // Night starts one turn past the half: 500 is day and 501 night. 1500 is day again and 1999
    // night, which fits the remainder after 1000 turns. Type 27 starts at 251, type 15 does not.
    // Shallow floors set 50, 50 and 20; from 76 the values are 0xFFFF, 100 and 30.
    const Case cases[] = {
        {16, 500, 40, 3, 3, 3},       {16, 501, 40, 50, 50, 20},     {16, 1999, 40, 50, 50, 20},
        {16, 1500, 40, 3, 3, 3},      {16, 501, 10, 3, 3, 3},        {16, 501, 11, 50, 50, 20},
        {16, 501, 76, 0xFFFF, 100, 30}, {16, 501, 99, 0xFFFF, 100, 30}, {16, 501, 100, 3, 3, 3},
        {27, 250, 40, 3, 3, 3},       {27, 251, 40, 50, 50, 20},     {15, 251, 40, 3, 3, 3},
        // The night needs F 11-99; C picks the values.
        {16, 501, 40, 3, 3, 3, 10},   {16, 501, 40, 3, 3, 3, 100},   {16, 501, 10, 3, 3, 3, 40},
        {16, 501, 80, 0xFFFF, 100, 30, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " T " + std::to_string(c.turns) + " C " +
                     std::to_string(c.floor) + " F " + std::to_string(c.floorNumber));
        Play(Chain::kFrightNight, c.floor, c.type);
        // Play sets up the floor first, and F is moved away from C only afterwards and only for
        // rows that ask for it; 0 means that both stay equal.
        if (c.floorNumber != 0) SetFloorNumber(c.floorNumber);
        SetTotalTurns(c.turns);
        for (const std::uint16_t offset : {400, 402, 408}) SetHeroU16(offset, 3);
        for (const std::uint16_t offset : {430, 410, 440}) SetHeroU16(offset, 0);
        Tick();
        DriverTick();
        EXPECT_EQ(HeroU16(400), c.c400);
        EXPECT_EQ(HeroU16(402), c.c402);
        EXPECT_EQ(HeroU16(408), c.c408);
        // Latched: once only.
        if (c.c402 != 3) {
            SetHeroU16(402, 7);
            DriverTick();
            EXPECT_EQ(HeroU16(402), 7);
        }
    }
    // The Hard hack has no night.
    Play(Chain::kHard, 40);
    SetTotalTurns(501);
    SetHeroU16(402, 3);
    Tick();
    DriverTick();
    EXPECT_EQ(HeroU16(402), 3);
}

TEST_F(QuarterHamabeSetup, DawnCutsCountersOnce) {
    struct Case {
        std::uint16_t speed;
        std::uint16_t before;
        std::uint16_t after, after404, after418;
    };
    // Only counters above 1 are cut, so 1 and 0 stay as they are and nothing is raised. The word
    // at +404 becomes 0x0101, a 1 in each of its bytes. The speed counter is cut only at speed 1;
    // at speed 2 it keeps its 9.
    const Case cases[] = {
        {1, 9, 1, 0x0101, 1}, {2, 9, 1, 0x0101, 9}, {1, 1, 1, 1, 1}, {1, 0, 0, 0, 0},
    };
    const std::uint16_t cut[] = {400, 402, 408, 424, 436};
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " counters " + std::to_string(c.before));
        auto& hack = static_cast<VeyraHackQHFrightNight&>(Play(Chain::kFrightNight, 5));
        for (const std::uint16_t offset : cut) SetHeroU16(offset, c.before);
        SetHeroU16(404, c.before);
        SetHeroU16(kSpeedCounter, c.before);
        SetHeroU16(kSpeed, c.speed);
        // The flag is raised by hand, so the cut can be tested without playing through a night.
        // The driver tick has to clear it, or the counters would be cut again on the next one.
        hack.dawnPending = 1;
        DriverTick();
        EXPECT_EQ(hack.dawnPending, 0);
        for (const std::uint16_t offset : cut) EXPECT_EQ(HeroU16(offset), c.after) << "+" << offset;
        EXPECT_EQ(HeroU16(404), c.after404);
        EXPECT_EQ(HeroU16(kSpeedCounter), c.after418);
        // Once per dawn.
        SetHeroU16(400, 9);
        DriverTick();
        EXPECT_EQ(HeroU16(400), 9);
    }
}

// ---- The set bonuses, in the seal values the pass writes on a new turn.

TEST_F(QuarterHamabeSetup, SetBonusesInTheSealValues) {
    struct Case {
        Chain hack;
        std::vector<std::uint16_t> worn;
        std::uint16_t first, fourth;
    };
    // first and fourth are bonuses on top of the base strengths, not totals. With 6/50 in
    // QuarterHamabe, bases 4 and 6 give 9 and 11. QHFrightNight adds nothing to the shield for
    // that pair, and 6/49 mixes two sets and earns nothing.
    const Case cases[] = {
        {Chain::kQuarterHamabe, {6, 50}, 5, 5}, {Chain::kHard, {6, 50}, 5, 5},
        {Chain::kFrightNight, {6, 50}, 5, 0},   {Chain::kFrightNight, {21, 49}, 5, 5},
        {Chain::kHard, {18, 78}, 3, 3},          {Chain::kQuarterHamabe, {20, 54}, 3, 3},
        {Chain::kFrightNight, {28, 67}, 3, 3},   {Chain::kQuarterHamabe, {6, 49}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " " + std::to_string(c.worn[0]) + "/" + std::to_string(c.worn[1]));
        Play(c.hack);
        sim::WearKinds(game, c.worn);
        game.Item(400).Set(ItemRecord::kBaseStrength, 4);
        game.Item(401).Set(ItemRecord::kBaseStrength, 6);
        // Zeroed so that the values found after the new turn must have been written during it.
        Mem().SetBytes(SealValues(), Bytes(12, 0));
        NewTurn(11);
        // The bases as the game holds them after the tick (a custom item writes its own).
        const std::uint16_t weapon = Mem().U16(game.Record(400) + ItemRecord::kBaseStrength.Offset());
        const std::uint16_t shield = Mem().U16(game.Record(401) + ItemRecord::kBaseStrength.Offset());
        EXPECT_EQ(Mem().U16(SealValues()), weapon + c.first);
        EXPECT_EQ(Mem().U16(SealValues() + 6), shield + c.fourth);
        // One write carries them.
        int writes = 0;
        // Counts writes that begin exactly at the first seal value. Two would mean that base and
        // bonus were written one after the other, leaving values without the bonus in between.
        for (const auto& [address, bytes] : Writes()) writes += address == SealValues().Value() ? 1 : 0;
        EXPECT_EQ(writes, 1);
        // A turn on which the values stay writes neither them nor the hero's +376.
        const Bytes values = Mem().Bytes(SealValues(), 12);
        NewTurn(12);
        EXPECT_EQ(Mem().Bytes(SealValues(), 12), values);
        for (const auto& [address, bytes] : Writes()) {
            EXPECT_FALSE(address + bytes.size() > SealValues().Value() && address < SealValues().Value() + 12);
            EXPECT_NE(address, HeroAt(CharaRecord::kAttack2.Offset()).Value());
        }
        // No write without a turn change, nor while +432 runs.
        Mem().SetBytes(SealValues(), Bytes(12, 0));
        DriverTick();
        EXPECT_EQ(Mem().Bytes(SealValues(), 12), Bytes(12, 0));
        // With +432 running, even a turn change must leave the zeros. The counter is set back
        // afterwards.
        SetHeroU16(432, 1);
        NewTurn(13);
        EXPECT_EQ(Mem().Bytes(SealValues(), 12), Bytes(12, 0));
        SetHeroU16(432, 0);
    }
}

// ---- Traps.

class QuarterHamabeTraps : public QuarterHamabeSetup {
protected:
    static constexpr std::uint32_t kFirstTrap = 300;
    // Active traps of the kinds from record 300 on, each stamped with its kind (+492) unless told.
    void PlaceTraps(const std::vector<std::uint16_t>& kinds, std::uint16_t stamp = 0) {
        for (std::uint32_t i = 0; i < kinds.size(); ++i) {
            game.Trap(kFirstTrap + i, kinds[i]).At(static_cast<std::uint8_t>(3 + i), 4).Set(TrapRecord::kKindWord492, stamp);
        }
    }
    // Takes the index within the placed list, not a record number, and reads the kind from game
    // memory, so a conversion shows only once it has been written back.
    std::uint16_t KindOf(std::uint32_t i) { return Mem().U16(game.Record(kFirstTrap + i) + TrapRecord::kKind.Offset()); }
};

TEST_F(QuarterHamabeTraps, FakeStairsFromFloor90InPassOrder) {
    struct Case {
        std::uint16_t floor;
        int draw;  // r mod 3 + 1 traps convert
        std::vector<std::uint16_t> kinds, expected;
    };
    // Draw 2 gives three conversions: 12, 13 and 14 change, while kind 5 between them is passed
    // over without using one up. Draw 4 gives 4 mod 3 + 1 = 2, spent on 15 and 12 while 11 and 16
    // stay. Floor 89 converts nothing.
    const Case cases[] = {
        {89, 2, {12, 13, 14, 15}, {12, 13, 14, 15}},
        {90, 0, {12, 13, 14, 15}, {24, 13, 14, 15}},
        {90, 2, {12, 5, 13, 14, 15}, {24, 5, 24, 24, 15}},
        {95, 4, {11, 15, 16, 12}, {11, 24, 16, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("C " + std::to_string(c.floor) + " draw " + std::to_string(c.draw));
        Play(Chain::kQuarterHamabe, c.floor);
        PlaceTraps(c.kinds);
        Pass({c.draw, 0, 0, 0, 0, 0, 0, 0});
        for (std::size_t i = 0; i < c.kinds.size(); ++i) EXPECT_EQ(KindOf(i), c.expected[i]) << "trap " << i;
    }
}

// Drawn on the first trap of each current floor, then only spent.
TEST_F(QuarterHamabeTraps, CountDrawnAgainOnEachFloor) {
    auto& hack = Play(Chain::kQuarterHamabe, 90);
    PlaceTraps({12, 13});
    Pass({0});
    EXPECT_EQ(hack.fakeStairsFloor, 90);
    // Draw 0 allows one conversion, used by the first trap, so the second one keeps its 13.
    EXPECT_EQ(hack.fakeStairsLeft, 0);
    EXPECT_EQ(KindOf(1), 13);
    PlaceTraps({12, 13});
    Pass({2});
    EXPECT_EQ(KindOf(0), 12);  // same floor: none left
    // Only the current floor C is moved on. That is enough to make the remembered floor differ and
    // cause a fresh count.
    Mem().Set(DungeonState(game::DungeonStateRecord::kCurrentFloor), 91);
    PlaceTraps({12, 13});
    Tick();
    Pass({2});
    EXPECT_EQ(hack.fakeStairsFloor, 91);
    // Draw 2 allows three conversions and only two traps are there, so one is left over.
    EXPECT_EQ(hack.fakeStairsLeft, 1);
    EXPECT_EQ(KindOf(0), 24);
    EXPECT_EQ(KindOf(1), 24);
}

// Every active trap whose kind differs from its +492 is written back; one
// with both bits 0x08 and 0x10 of +96 is skipped; Hard and FrightNight convert nothing.
TEST_F(QuarterHamabeTraps, WriteBackAndSkips) {
    Play(Chain::kQuarterHamabe, 95);
    PlaceTraps({12, 13, 14}, 9);
    game.Trap(kFirstTrap + 1, 13).Set(TrapRecord::kPlaceState, 0x18);
    game.Trap(kFirstTrap + 2, 14).Set(TrapRecord::kKindWord492, 14);
    // The draw allows three conversions for three traps, so a trap that keeps its kind was skipped
    // for its own state and not because the count had run out.
    Pass({2});
    EXPECT_EQ(KindOf(0), 24);
    EXPECT_EQ(KindOf(1), 13);
    EXPECT_EQ(KindOf(2), 14);
    // The framework's own stamp of +492 aside, the skipped trap is not written.
    for (const auto& [offset, size] : RecordWrites(kFirstTrap + 1)) EXPECT_EQ(offset, 492u) << size;
    EXPECT_FALSE(RecordWritten(kFirstTrap + 2));

    for (const Chain hack : {Chain::kHard, Chain::kFrightNight}) {
        SCOPED_TRACE(ChainName(hack));
        Play(hack, 95);
        PlaceTraps({12, 13}, 9);
        Pass({2});
        EXPECT_EQ(KindOf(0), 12);
        EXPECT_EQ(KindOf(1), 13);
    }
}

}  // namespace

// The missions on the hero, the turns, the time and the kills: scripted
// ticks through the driver and the judgement at the next floor's start.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "mission_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using hacks::mission::kFailed;
using hacks::mission::kSucceeded;

// One scripted change of the game; kTurn is a new turn through the driver.
enum class Set {
    kTurn,
    kKills,
    // Counted in sixtieths of a second: the three-minute limit is 3 * 60 * 60 = 10800, so from a
    // start of 1000 the last good value is 11800.
    kPlayTime,
    kHp,
    kMaxHp,
    kStrength,
    kLevel,
    kFullness,
    // The part of fullness below one point. Missions 12 and 13 round it up: 99 with 1 thousandth
    // counts as 100 and 49 with 500 as 50, while 100 with 1 thousandth is already past full.
    kThousandths,
    kMaxFullness,
    kGitan,
    kConfusion,
    // Any value but 0 puts the shield on, 0 takes it off.
    kShield,
    // The value is the kind of the item carried.
    kCarry,
    // The value is not used.
    kFullInventory,
};
struct Change {
    Set what;
    std::int64_t value;
};

// Each case runs the same course: PlayHero sets a known hero, `before` adjusts him, a tick takes
// that in, the mission is drawn, the steps are played and the start of floor 11 judges the result.
// Direct changes only reach the hack at the next tick, so the order of steps and ticks decides
// what a mission sees.
class MissionsHeroTest : public MissionTest {
protected:
    // The hero at 40 of 40 HP, strength 8, level 5, fullness 100 of 100,
    // 1000 gitan, 5 kills, nothing worn or carried; a plain tick reads it.
    Mission& PlayHero() {
        Mission& hack = Play(10);
        Apply({{Set::kHp, 40}, {Set::kMaxHp, 40}, {Set::kStrength, 8}, {Set::kLevel, 5}, {Set::kFullness, 100},
               {Set::kThousandths, 0}, {Set::kMaxFullness, 100}, {Set::kGitan, 1000}, {Set::kKills, 5},
               {Set::kPlayTime, 0}, {Set::kConfusion, 0}});
        // Items and equipment are emptied by hand because the cases share one test, and a full
        // inventory or a worn shield from an earlier case would change the result of missions 11,
        // 62 and 2.
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            Mem().Set(inventory + game::HeroInventoryRecord::kItems[row], std::uint32_t{0});
        }
        for (std::uint32_t slot = 0; slot < game::HeroInventoryRecord::kEquipment.kCount; ++slot) {
            Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], std::uint32_t{0});
        }
        // Lets the hack read this state before a mission is drawn, so that setting up the hero
        // does not count as something he did.
        Tick();
        return hack;
    }
    void Apply(const std::vector<Change>& steps) {
        for (const Change& change : steps) Apply(change);
    }
    void Apply(const Change& change) {
        const auto value = change.value;
        const game::GameAddress equipment = game.Record(game::ObjTable::kHeroInventoryRecord);
        switch (change.what) {
            case Set::kTurn: NewTurn(static_cast<std::uint16_t>(value)); break;
            case Set::kKills: game.SetWorkArea(game::GameWorkArea::kKilledCount, value); break;
            case Set::kPlayTime: game.SetWorkArea(game::GameWorkArea::kPlayTime, value); break;
            case Set::kHp: game.Hero().Set(CharaRecord::kHp, value); break;
            case Set::kMaxHp: game.Hero().Set(CharaRecord::kMaxHp, value); break;
            case Set::kStrength: game.Hero().Set(CharaRecord::kStrength, value); break;
            case Set::kLevel: game.Hero().Set(CharaRecord::kLevel, value); break;
            case Set::kFullness: game.Hero().Set(CharaRecord::kFullness, value); break;
            case Set::kThousandths: game.Hero().Set(CharaRecord::kFullnessThousandths, value); break;
            case Set::kMaxFullness: game.Hero().Set(CharaRecord::kMaxFullness, value); break;
            case Set::kGitan: game.Hero().Set(CharaRecord::kGitan, value); break;
            case Set::kConfusion: game.Hero().Set(CharaRecord::kConfusionCounter, value); break;
            // The equipment entry holds the address of the worn item's record, and 0 means that
            // nothing is worn. Entry 1 is the shield; the weapon test uses entry 0.
            case Set::kShield:
                game.Item(401).Kind(44);
                Mem().Set(equipment + game::HeroInventoryRecord::kEquipment[1],
                          value != 0 ? game.Record(401).Value() : 0);
                break;
            case Set::kCarry: game.Item(402).Kind(static_cast<std::uint16_t>(value)).InInventory(0); break;
            case Set::kFullInventory:
                // Twenty rows make the inventory full for mission 62. The records from 410 to 429
                // stay clear of those used for the shield, the carried item and the weapon.
                for (std::uint32_t row = 0; row < 20; ++row) game.Item(410 + row).Kind(157).InInventory(row);
                break;
        }
    }
    // The mission drawn on the hero's floor, the steps played, answering the
    // judgement at floor 11.
    std::int32_t Judged(std::int32_t mission, const std::vector<Change>& before, const std::vector<Change>& steps) {
        PlayHero();
        Apply(before);
        // Makes the adjusted values the starting point. With kills set from 5 to 0, for example,
        // the mission must start from 0 and not see a change from 5.
        Tick();
        Draw(mission);
        Apply(steps);
        // The floor start ticks the driver as well, so steps after the last turn still count where
        // only the final value matters: 25 kills set after turn 11 give 25 - 5 = 20 for mission 5.
        return NextFloor(11);
    }
};

struct Case {
    const char* name;
    std::int32_t mission;
    // Changes made before the mission is drawn; they set its starting values.
    std::vector<Change> before;
    // A change belongs to the turn of the next kTurn after it. HP 39 set after turn 49 is seen on
    // turn 50 and fails mission 39; set after turn 50 it is seen on turn 51, when the mission is
    // already won. Confusion set after the last turn does not win mission 1.
    std::vector<Change> steps;
    std::int32_t result;
};

// Limits are tried from both sides, counted from the hero in PlayHero: a quarter of 40 HP is 10,
// and ten kills from 5 end at 15. When the count starts at 0, the step from 0 to 1 is not counted,
// so 10 kills make nine and 11 make ten. In missions 55 and 56 each turn adds at most one kill:
// kills on turns 11 and 13 fit into three turns, those on 11 and 14 do not.
TEST_F(MissionsHeroTest, JudgedByTheirRulesAtTheNextFloor) {
    const Case cases[] = {
        // Judged at the floor start alone.
        {"9 a quarter", 9, {}, {{Set::kHp, 10}}, kSucceeded},
        {"9 above a quarter", 9, {}, {{Set::kHp, 11}}, kFailed},
        {"11 none carried", 11, {}, {{Set::kCarry, 157}}, kSucceeded},
        {"11 carried", 11, {}, {{Set::kCarry, 148}}, kFailed},
        {"12 full", 12, {}, {{Set::kFullness, 100}, {Set::kThousandths, 0}}, kSucceeded},
        {"12 one below with thousandths", 12, {}, {{Set::kFullness, 99}, {Set::kThousandths, 1}}, kSucceeded},
        {"12 full with thousandths", 12, {}, {{Set::kFullness, 100}, {Set::kThousandths, 1}}, kFailed},
        {"12 one below", 12, {}, {{Set::kFullness, 99}, {Set::kThousandths, 0}}, kFailed},
        {"13 fifty", 13, {}, {{Set::kFullness, 50}}, kSucceeded},
        {"13 forty-nine and some", 13, {}, {{Set::kFullness, 49}, {Set::kThousandths, 500}}, kSucceeded},
        {"13 forty-nine", 13, {}, {{Set::kFullness, 49}}, kFailed},
        {"17 5000", 17, {}, {{Set::kGitan, 5000}}, kSucceeded},
        {"17 5001", 17, {}, {{Set::kGitan, 5001}}, kFailed},
        {"18 4990", 18, {}, {{Set::kGitan, 4990}}, kFailed},
        {"18 5000", 18, {}, {{Set::kGitan, 5000}}, kSucceeded},
        {"18 5010", 18, {}, {{Set::kGitan, 5010}}, kFailed},
        {"18 5020", 18, {}, {{Set::kGitan, 5020}}, kSucceeded},
        {"19 full", 19, {}, {}, kSucceeded},
        {"19 hurt", 19, {}, {{Set::kHp, 39}}, kFailed},
        {"62 room", 62, {}, {}, kSucceeded},
        {"62 full", 62, {}, {{Set::kFullInventory, 0}}, kFailed},
        {"44 always", 44, {}, {{Set::kHp, 1}}, kSucceeded},
        // The hero watched on every tick.
        {"1 confused on a turn", 1, {}, {{Set::kConfusion, 3}, {Set::kTurn, 11}, {Set::kConfusion, 0}}, kSucceeded},
        {"1 confused between turns only", 1, {}, {{Set::kTurn, 11}, {Set::kConfusion, 3}}, kFailed},
        {"2 shield on turn 4", 2, {}, {{Set::kShield, 1}, {Set::kTurn, 4}, {Set::kShield, 0}, {Set::kTurn, 5}},
         kSucceeded},
        {"2 shield on turn 5", 2, {}, {{Set::kShield, 1}, {Set::kTurn, 5}, {Set::kShield, 0}}, kFailed},
        {"4 down by 2", 4, {}, {{Set::kStrength, 6}, {Set::kTurn, 11}, {Set::kStrength, 8}}, kSucceeded},
        {"4 down by 1", 4, {}, {{Set::kStrength, 7}, {Set::kTurn, 11}}, kFailed},
        {"4 zero from 1", 4, {{Set::kStrength, 1}}, {{Set::kStrength, 0}, {Set::kTurn, 11}}, kSucceeded},
        {"8 a quarter once", 8, {}, {{Set::kHp, 10}, {Set::kTurn, 11}, {Set::kHp, 40}}, kSucceeded},
        {"37 exactly 20", 37, {}, {{Set::kHp, 20}, {Set::kTurn, 11}, {Set::kHp, 40}}, kSucceeded},
        {"37 21", 37, {}, {{Set::kHp, 21}, {Set::kTurn, 11}}, kFailed},
        {"38 a level up", 38, {}, {{Set::kLevel, 6}, {Set::kTurn, 11}}, kSucceeded},
        {"38 none", 38, {}, {{Set::kTurn, 11}}, kFailed},
        {"39 hurt on turn 50", 39, {}, {{Set::kTurn, 49}, {Set::kHp, 39}, {Set::kTurn, 50}}, kFailed},
        {"39 hurt on turn 51", 39, {}, {{Set::kTurn, 50}, {Set::kHp, 39}, {Set::kTurn, 51}}, kSucceeded},
        {"39 healed", 39, {}, {{Set::kHp, 41}, {Set::kTurn, 11}, {Set::kHp, 41}, {Set::kTurn, 12}}, kSucceeded},
        // Turns and time.
        {"22 a kill on turn 30", 22, {}, {{Set::kKills, 6}, {Set::kTurn, 30}}, kFailed},
        {"22 a kill on turn 31", 22, {}, {{Set::kTurn, 30}, {Set::kKills, 6}, {Set::kTurn, 31}}, kSucceeded},
        {"25 a kill on turn 100", 25, {}, {{Set::kKills, 6}, {Set::kTurn, 100}}, kFailed},
        {"23 three minutes", 23, {{Set::kPlayTime, 1000}}, {{Set::kPlayTime, 11800}, {Set::kTurn, 11}}, kSucceeded},
        {"23 past three minutes", 23, {{Set::kPlayTime, 1000}}, {{Set::kPlayTime, 11801}, {Set::kTurn, 11}}, kFailed},
        {"26 left on turn 99", 26, {}, {{Set::kTurn, 99}}, kFailed},
        {"26 left on turn 100", 26, {}, {{Set::kTurn, 99}, {Set::kTurn, 100}}, kSucceeded},
        {"26 left on turn 101", 26, {}, {{Set::kTurn, 100}, {Set::kTurn, 101}}, kFailed},
        {"27 turn 1299", 27, {}, {{Set::kTurn, 1299}}, kFailed},
        {"27 turn 1300", 27, {}, {{Set::kTurn, 1300}, {Set::kTurn, 1301}}, kSucceeded},
        {"28 turn 500", 28, {}, {{Set::kTurn, 500}}, kSucceeded},
        {"28 turn 501", 28, {}, {{Set::kTurn, 501}}, kFailed},
        // Kills.
        {"5 twenty", 5, {}, {{Set::kTurn, 11}, {Set::kKills, 25}}, kSucceeded},
        {"5 nineteen", 5, {}, {{Set::kTurn, 11}, {Set::kKills, 24}}, kFailed},
        {"24 nine", 24, {}, {{Set::kTurn, 11}, {Set::kKills, 14}}, kFailed},
        {"24 ten", 24, {}, {{Set::kTurn, 11}, {Set::kKills, 15}}, kSucceeded},
        {"24 eleven", 24, {}, {{Set::kTurn, 11}, {Set::kKills, 16}}, kFailed},
        {"24 from 0: ten", 24, {{Set::kKills, 0}}, {{Set::kTurn, 11}, {Set::kKills, 1}, {Set::kTurn, 12},
                                                     {Set::kKills, 10}}, kFailed},
        {"24 from 0: the first uncounted", 24, {{Set::kKills, 0}}, {{Set::kTurn, 11}, {Set::kKills, 1},
                                                                     {Set::kTurn, 12}, {Set::kKills, 11}}, kSucceeded},
        {"55 kills on turns 1 and 3", 55, {},
         {{Set::kKills, 6}, {Set::kTurn, 11}, {Set::kTurn, 12}, {Set::kKills, 7}, {Set::kTurn, 13}}, kSucceeded},
        {"55 kills on turns 1 and 4", 55, {},
         {{Set::kKills, 6}, {Set::kTurn, 11}, {Set::kTurn, 12}, {Set::kTurn, 13}, {Set::kKills, 7}, {Set::kTurn, 14}},
         kFailed},
        {"55 two kills in one turn", 55, {},
         {{Set::kKills, 6}, {Set::kTurn, 11}, {Set::kKills, 8}, {Set::kTurn, 12}}, kFailed},
        {"56 three in four", 56, {},
         {{Set::kKills, 6}, {Set::kTurn, 11}, {Set::kKills, 7}, {Set::kTurn, 12}, {Set::kTurn, 13},
          {Set::kKills, 8}, {Set::kTurn, 14}}, kSucceeded},
        {"56 two in four", 56, {},
         {{Set::kKills, 6}, {Set::kTurn, 11}, {Set::kTurn, 12}, {Set::kTurn, 13}, {Set::kKills, 7}, {Set::kTurn, 14}},
         kFailed},
    };
    // Judged sets the hero up again for each case, so the order of the rows does not matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Judged(c.mission, c.before, c.steps), c.result);
    }
}

TEST_F(MissionsHeroTest, TextsOfTheKillWindowsAndOfTheFinalTrialByTheSuccessCount) {
    Mission& hack = PlayHero();
    Draw(55);
    EXPECT_EQ(hack.mission55.GetText(hacks::mission::TextDetail::kShort), "3Tで2体以上倒せ！");
    EXPECT_EQ(hack.mission55.GetText(hacks::mission::TextDetail::kDetailed), "1Tに1体ずつ、3Tの間に2体以上倒す");
    Draw(56);
    EXPECT_EQ(hack.mission56.GetText(hacks::mission::TextDetail::kShort), "4Tで3体以上倒せ！");
    EXPECT_EQ(hack.mission56.GetRank(hacks::mission::RankUse::kDraw), 3);
    Draw(44);
    // The success counts come in pairs on either side of a limit: 90 and 89, then 70 and 69. Each
    // pair must give two different texts.
    const struct {
        std::int32_t successes;
        const char* text;
    } praises[] = {
        {90, "フェイ:貴方を称えミッションマスター神と呼ぶアル"},
        {89, "フェイ:80以上!?かっこいいアル 貴方は輝いているアル"},
        {70, "フェイ:ミッション遊んでくれてありがとうアル"},
        {69, "フェイ:ここまでお疲れ様アル"},
    };
    for (const auto& praise : praises) {
        // The text is chosen when GetText is called, so changing the count is enough and no tick
        // is needed in between.
        hack.successCount = praise.successes;
        EXPECT_EQ(hack.mission44.GetText(hacks::mission::TextDetail::kDetailed), praise.text);
    }
}

// Mission6 reads the worn weapon's record.
TEST_F(MissionsHeroTest, CursedTwoHandedWeaponWornAtTheLastTick) {
    const game::GameAddress equipment = game.Record(game::ObjTable::kHeroInventoryRecord);
    // Puts the address on the weapon entry without checking it, so a case can also wear nothing or
    // point into the middle of a record.
    const auto wear = [&](game::GameAddress weapon) {
        Mem().Set(equipment + game::HeroInventoryRecord::kEquipment[0], weapon.Value());
    };
    const game::GameAddress axe = game.Record(403);
    const struct {
        const char* name;
        std::uint16_t kind;
        std::uint8_t flags;
        std::uint32_t lastWorn;  // 0: the axe, 1: nothing, 2: outside the table
        std::int32_t result;
    } cases[] = {
        {"cursed axe", 11, game::ItemRecord::kFlagCursed, 0, kSucceeded},
        {"cursed chain", 38, game::ItemRecord::kFlagCursed, 0, kSucceeded},
        {"uncursed axe", 11, 0, 0, kFailed},
        {"cursed one-handed sword", 12, game::ItemRecord::kFlagCursed, 0, kFailed},
        {"taken off", 11, game::ItemRecord::kFlagCursed, 1, kFailed},
        // Four bytes on, the bytes read as a record hold a cursed axe.
        {"between two records", 12, 0, 2, kFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayHero();
        game.Item(403).Kind(c.kind).Set(game::ObjRecord::kFlags, c.flags).InInventory(1);
        // Lays a second kind and flag byte over the same memory, four bytes on. Read from axe + 4,
        // the bytes look like a cursed weapon of kind 11, which would win the mission; the last
        // case expects a failure because that address is not the start of a record.
        Mem().Set(axe + 4 + game::ObjRecord::kKind, std::uint16_t{11});
        Mem().Set(axe + 4 + game::ObjRecord::kFlags, game::ItemRecord::kFlagCursed);
        wear(axe);
        // The hack sees the weapon worn before the mission is drawn.
        Tick();
        Draw(6);
        NewTurn(11);
        // Changed between two turns, so turn 11 still sees the axe and turn 12 the new state. The
        // case "taken off" fails although the axe was worn on turn 11: what counts is the weapon
        // at the end.
        wear(c.lastWorn == 0 ? axe : c.lastWorn == 1 ? game::GameAddress{} : axe + 4);
        NewTurn(12);
        EXPECT_EQ(NextFloor(11), c.result);
    }
}

// Mission59 keeps the hero's curse counter at 60 and +208 at the table.
TEST_F(MissionsHeroTest, CurseCounterSetAndBrokenByteForByte) {
    const game::GameAddress counter = HeroAt(CharaRecord::StatusCounterAt(444).Offset());
    const game::GameAddress word208 = HeroAt(CharaRecord::kDeathTable.Offset());
    // The value expected at +208 while the curse is kept up is the address of the hero's own
    // record.
    const std::uint32_t table = game.Record(game::ObjTable::kHeroRecord).Value();
    // The writes that reach [at, at + size), applied in order to `before`.
    const auto written = [](const std::vector<Write>& writes, game::GameAddress at, std::size_t size,
                            std::vector<std::uint8_t> before) {
        // Remembers whether any write reached the range, as the bytes alone cannot tell an
        // untouched value from one written again unchanged.
        bool touched = false;
        for (const Write& write : writes) {
            for (std::size_t k = 0; k < write.second.size(); ++k) {
                const std::uint32_t address = write.first + static_cast<std::uint32_t>(k);
                // Checked byte by byte, so a wider write that only partly covers the range counts
                // with the bytes that fall inside it.
                if (address < at.Value() || address >= at.Value() + size) continue;
                before[address - at.Value()] = write.second[k];
                touched = true;
            }
        }
        // An empty result means that no write reached the range.
        return touched ? before : std::vector<std::uint8_t>{};
    };
    // Splits a value into four bytes, lowest first, as they lie in game memory.
    const auto le32 = [](std::uint32_t v) {
        return std::vector<std::uint8_t>{std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                                         std::uint8_t(v >> 24)};
    };
    const std::vector<std::uint8_t> zero16{0, 0};
    const std::vector<std::uint8_t> sixty{60, 0};

    Mission& hack = PlayHero();
    Draw(59);
    // The first turn after the draw puts the curse in place: the counter goes to 60 and +208 to
    // the hero's record.
    std::vector<Write> writes = NewTurn(11);
    EXPECT_EQ(written(writes, counter, 2, zero16), sixty);
    EXPECT_EQ(written(writes, word208, 4, le32(0)), le32(table));
    // Counting down without a kill writes nothing of the mission's.
    SetHeroU16(444, 20);
    // The 20 was written by the test itself and is not among the writes of this tick, so an empty
    // result means that the mission left the counter alone.
    writes = NewTurn(12);
    EXPECT_TRUE(written(writes, counter, 2, zero16).empty());
    // A kill while above 8 sets 60 again.
    game.SetWorkArea(game::GameWorkArea::kKilledCount, 6);
    // Kills go from 5 to 6 with the counter at 20, so it returns to 60.
    writes = NewTurn(13);
    EXPECT_EQ(written(writes, counter, 2, {20, 0}), sixty);
    // Down to 10: the curse is lifted and the mission broken, once.
    SetHeroU16(444, 10);
    writes = NewTurn(14);
    // The counter goes straight from 10 to 0 instead of running down, and +208 is cleared in the
    // same tick.
    EXPECT_EQ(written(writes, counter, 2, {10, 0}), zero16);
    EXPECT_EQ(written(writes, word208, 4, le32(table)), le32(0));
    EXPECT_EQ(hack.mission59.state, hacks::mission::kStateBroken);
    // A counter of 5 would be low enough to lift the curse again, but a broken mission no longer
    // writes to it.
    SetHeroU16(444, 5);
    writes = NewTurn(15);
    EXPECT_TRUE(written(writes, counter, 2, zero16).empty());
    // The broken state lasts until the judgement, so the floor counts as failed.
    EXPECT_EQ(NextFloor(11), kFailed);
}

}  // namespace
}  // namespace sim

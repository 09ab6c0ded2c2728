// SpeedAndLimit's death limits over ticks through the driver, the
// information text, and the strength and gitan caps of the hero hook.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "hack/hack_context.h"
#include "speed_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::EquipSlot;
using game::ItemRecord;

// Lays out a state that keeps or breaks one rule, runs a tick and compares the hero's whole record
// or the total turns. PlaySpeed comes first, then the items, time and worn equipment, and last
// NewTurn, since the death rules are evaluated only when the turn changes; DriverTick alone is
// enough for the caps. On type 16 a broken rule kills the hero; on types 27 and 28 it sets the
// total turns to 10000 and leaves the hero's record alone. CarryGrasses keeps the grass rules
// satisfied, so that they don't hide the rule being tested.
class SpeedRulesTest : public SpeedAndLimitTest {
protected:
    // Four grasses in rows 16-19: every grass rule holds.
    void CarryGrasses(int count = 4) {
        // Rows from 16 up leave the low rows to the case itself; the largest one, six staffs,
        // takes rows 0 to 5.
        for (int k = 0; k < count; ++k) Carry(static_cast<std::uint32_t>(16 + k), 156, kGrass);
    }
    // The hero's record with its death written as KillHero writes it.
    std::vector<std::uint8_t> KilledHero(std::vector<std::uint8_t> hero) {
        hero[CharaRecord::kDeadMark.Offset()] = 1;
        const std::uint32_t address = HeroAt(0).Value();
        for (std::size_t k = 0; k < 4; ++k) {
            // The address of the hero's own record goes in lowest byte first: 0x00123456 would
            // become 56 34 12 00.
            hero[CharaRecord::kDeathTable.Offset() + k] = static_cast<std::uint8_t>(address >> (8 * k));
        }
        return hero;
    }
};

// The steps a table row can lay. They are public because the rows' functions take a
// DeathLimitTableTest&, and a test class derived from it can't reach protected members through a
// reference to its base.
class DeathLimitTableTest : public SpeedRulesTest {
public:
    void Fullness(std::uint16_t fullness) { SetFullness(fullness); }
    // The weapon is at its lowest when the number cancels the base strength: -3 on base 3 breaks
    // the rule and -2 doesn't. A base of 0 with number 0 also sums to 0 but is allowed.
    void Weapon(std::int32_t number, std::uint16_t base) {
        Wear(EquipSlot::kWeapon, Carry(0, 1, kWeapon).Number(number).Set(ItemRecord::kBaseStrength, base));
    }
    void PotOfGrasses(int count) {
        // Drops the four loose grasses laid before, so that only those inside the pot can satisfy
        // the rule.
        EmptyInventory();
        if (count == 1) CarryPot(0, {{156, kGrass}});
        if (count == 2) CarryPot(0, {{156, kGrass}, {157, kGrass}});
    }
    void OnlyGrasses(int count) {
        EmptyInventory();
        CarryGrasses(count);
    }
    void StrayOutsideTable() { StrayRecord(game.ExtRecord(3)); }
    // Two bytes into record 490 lies within the table but not at the start of a record, so a check
    // of the address range alone would let it through.
    void StrayBetweenRecords() { StrayRecord(game.Record(490) + 2); }
    // A weapon -3 of base 3 at an address that is no record of the table.
    void StrayRecord(game::GameAddress at) {
        // The same values kill the hero when the weapon is a real record, so surviving here can
        // only come from the address being refused.
        Mem().Set(at + ItemRecord::kNumber, -3);
        Mem().Set(at + ItemRecord::kBaseStrength, 3);
        WearAddress(EquipSlot::kWeapon, at.Value());
    }
    void Rings() {
        Wear(EquipSlot::kSlot2, Carry(0, 80, kBracelet));
        Wear(EquipSlot::kSlot3, Carry(1, 81, kBracelet));
    }
    void Carried(std::uint16_t category, int count) {
        // Kind 200 serves for every category, so the rules have to count by the category and not
        // by the kind.
        for (int k = 0; k < count; ++k) Carry(static_cast<std::uint32_t>(k), 200, category);
    }
    void Pots(int count) {
        for (int k = 0; k < count; ++k) CarryPot(static_cast<std::uint32_t>(k), {});
    }
};

// kAlive looks at the hero's record alone. The last three are about the total turns: held at 1
// while the run goes on, set to 10000 when it ends, and left at 0 if they were 0.
enum class Outcome { kAlive, kDead, kRunGoing, kRunEnded, kCounterUntouched };

struct DeathCase {
    const char* name;
    std::uint8_t type;
    std::uint16_t floor;
    std::uint32_t playTime;
    std::uint32_t totalTurns;
    std::function<void(DeathLimitTableTest&)> lay;
    Outcome outcome;
};

TEST_F(DeathLimitTableTest, EachRuleBreaksAtItsBoundAndTheRunEndsByDungeonType) {
    using T = DeathLimitTableTest;
    const auto none = [](T&) {};
    // Play time counts 3600 to the minute: 432000 is the 120 minutes of type 16 and 396000 the 110
    // minutes of types 27 and 28. Both bounds are still allowed, and one more breaks the rule. The
    // other rows likewise sit on both sides of a bound or of the floor where a rule begins.
    const DeathCase cases[] = {
            {"time 432000 on type 16", 16, 5, 432000, 5, none, Outcome::kAlive},
            {"time 432001 on type 16", 16, 5, 432001, 5, none, Outcome::kDead},
            {"time 432001 on type 16 at total 0", 16, 5, 432001, 0, none, Outcome::kDead},
            {"time 396000 on type 27", 27, 5, 396000, 5, none, Outcome::kRunGoing},
            {"time 396001 on type 27", 27, 5, 396001, 5, none, Outcome::kRunEnded},
            {"time 396001 on type 28", 28, 5, 396001, 5, none, Outcome::kRunEnded},
            {"time 396001 on type 27 at total 0", 27, 5, 396001, 0, none, Outcome::kCounterUntouched},
            {"fullness 99 on floor 25", 16, 25, 0, 5, [](T& t) { t.Fullness(99); },
             Outcome::kAlive},
            {"fullness 100 on floor 25", 16, 25, 0, 5, [](T& t) { t.Fullness(100); },
             Outcome::kDead},
            {"fullness 100 on floor 24", 16, 24, 0, 5, [](T& t) { t.Fullness(100); },
             Outcome::kAlive},
            {"weapon -3 of base 3", 16, 5, 0, 5, [](T& t) { t.Weapon(-3, 3); },
             Outcome::kDead},
            {"weapon -2 of base 3", 16, 5, 0, 5, [](T& t) { t.Weapon(-2, 3); },
             Outcome::kAlive},
            {"weapon 0 of base 0", 16, 5, 0, 5, [](T& t) { t.Weapon(0, 0); },
             Outcome::kAlive},
            {"weapon -3 of base 3 outside the table", 16, 5, 0, 5,
             [](T& t) { t.StrayOutsideTable(); }, Outcome::kAlive},
            {"weapon -3 of base 3 between records", 16, 5, 0, 5,
             [](T& t) { t.StrayBetweenRecords(); }, Outcome::kAlive},
            {"two grasses in a pot on floor 25", 16, 25, 0, 5,
             [](T& t) { t.PotOfGrasses(2); }, Outcome::kAlive},
            {"one grass in a pot on floor 25", 16, 25, 0, 5,
             [](T& t) { t.PotOfGrasses(1); }, Outcome::kDead},
            {"three grasses on floor 50", 16, 50, 0, 5, [](T& t) { t.OnlyGrasses(3); }, Outcome::kDead},
            {"two bracelets worn", 16, 5, 0, 5, [](T& t) { t.Rings(); },
             Outcome::kDead},
            {"an arrow on floor 25", 16, 25, 0, 5, [](T& t) { t.Carried(kArrow, 1); },
             Outcome::kDead},
            {"a stone on floor 24", 16, 24, 0, 5, [](T& t) { t.Carried(kStone, 1); },
             Outcome::kAlive},
            {"three bracelets on floor 75", 16, 75, 0, 5,
             [](T& t) { t.Carried(kBracelet, 3); }, Outcome::kDead},
            {"four scrolls", 16, 5, 0, 5, [](T& t) { t.Carried(kScroll, 4); },
             Outcome::kAlive},
            {"five scrolls", 16, 5, 0, 5, [](T& t) { t.Carried(kScroll, 5); },
             Outcome::kDead},
            {"six staffs on floor 49", 16, 49, 0, 5, [](T& t) { t.Carried(kStaff, 6); },
             Outcome::kAlive},
            {"six staffs on floor 50", 16, 50, 0, 5, [](T& t) { t.Carried(kStaff, 6); },
             Outcome::kDead},
            {"five pots on floor 24", 16, 24, 0, 5, [](T& t) { t.Pots(5); },
             Outcome::kAlive},
            {"five pots on floor 25", 16, 25, 0, 5, [](T& t) { t.Pots(5); },
             Outcome::kDead},
            {"three pots on floor 85", 16, 85, 0, 5, [](T& t) { t.Pots(3); },
             Outcome::kDead},
            {"a broken rule on type 27", 27, 25, 0, 5, [](T& t) { t.Fullness(100); },
             Outcome::kRunEnded},
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlaySpeed(c.type, c.floor);
        CarryGrasses();
        SetPlayTime(c.playTime);
        SetTotalTurns(c.totalTurns);
        // Runs after the grasses are carried, because some rows empty the inventory and lay their
        // own.
        c.lay(*this);
        // Taken after the layout and right before the tick, so that any difference is the tick's
        // own writing.
        const std::vector<std::uint8_t> before = HeroBytes();
        NewTurn(11);
        switch (c.outcome) {
            case Outcome::kAlive: break;
            case Outcome::kDead: EXPECT_EQ(HeroBytes(), KilledHero(before)); break;
            case Outcome::kRunGoing: EXPECT_EQ(TotalTurns(), 1u); break;
            case Outcome::kRunEnded: EXPECT_EQ(TotalTurns(), 10000u); break;
            case Outcome::kCounterUntouched: EXPECT_EQ(TotalTurns(), 0u); break;
        }
        // Covers the ended runs as well: there the counter alone changes and the hero's record
        // must stay as it was.
        if (c.outcome != Outcome::kDead) {
            EXPECT_EQ(HeroBytes(), before);
        }
    }
}

TEST_F(SpeedRulesTest, RulesAreEvaluatedOnlyWhenTheTurnChanges) {
    PlaySpeed(16, 5);
    SetTotalTurns(5);
    SetPlayTime(432001);
    // The time is already one past the limit, but the turn hasn't changed, so the rules aren't
    // evaluated.
    DriverTick();
    EXPECT_FALSE(HeroDead());

    PlaySpeed(27, 5);
    SetTotalTurns(5);
    SetPlayTime(396001);
    DriverTick();
    // Still 5: without a new turn the counter is neither held at 1 nor set to 10000.
    EXPECT_EQ(TotalTurns(), 5u);
    NewTurn(11);
    EXPECT_EQ(TotalTurns(), 10000u);
}

TEST_F(SpeedRulesTest, AShieldWornForTwentyTurnsEndsTheRunAndATurnWithoutItRestartsTheCount) {
    auto& hack = PlaySpeed(16, 94);
    CarryGrasses();
    const ItemBuilder shield = Carry(0, 44, kShield);
    Wear(EquipSlot::kShield, shield);
    std::uint16_t turn = 10;
    // Turns 11 to 29 make a count of 19, one short of the limit.
    for (int k = 0; k < 19; ++k) NewTurn(++turn);
    EXPECT_EQ(hack.limitShield.turnsWorn, 19);
    EXPECT_FALSE(HeroDead());

    TakeOff(EquipSlot::kShield);
    // Turn 30 without the shield sets the count to 0. With it worn again, turn 31 counts 1, the
    // jump to turn 49 adds 18 for 19, and turn 50 reaches 20 and kills the hero.
    NewTurn(++turn);
    EXPECT_EQ(hack.limitShield.turnsWorn, 0);
    Wear(EquipSlot::kShield, shield);
    NewTurn(++turn);
    // Turns passed at once count together.
    turn = static_cast<std::uint16_t>(turn + 18);
    NewTurn(turn);
    EXPECT_EQ(hack.limitShield.turnsWorn, 19);
    EXPECT_FALSE(HeroDead());
    NewTurn(++turn);
    EXPECT_TRUE(HeroDead());
}

TEST_F(SpeedRulesTest, TheWalkStopsAtTheFirstBrokenRule) {
    auto& hack = PlaySpeed(16, 94);
    CarryGrasses();
    Wear(EquipSlot::kShield, Carry(0, 44, kShield));
    NewTurn(11);
    EXPECT_EQ(hack.limitShield.turnsWorn, 1);
    SetPlayTime(432001);
    NewTurn(12);
    EXPECT_TRUE(HeroDead());
    // The time rule is evaluated before the shield rule and ends the walk, so turn 12 isn't
    // counted; otherwise this would be 2. Moving the shield rule ahead of it would change the
    // count.
    EXPECT_EQ(hack.limitShield.turnsWorn, 1);
}

TEST_F(SpeedRulesTest, OneWalkCountsEachCategoryAsTheCountOfOneCategoryDoes) {
    PlaySpeed(16, 5);
    Carry(0, 1, kWeapon);
    Carry(1, 200, kScroll);
    Carry(2, 201, kScroll);
    CarryPot(3, {{156, kGrass}, {351, kStaff}, {200, kScroll}});
    CarryPot(4, {{140, kArrow}});
    // Category 40 lies beyond the fifteen that are counted. It must add to none of them, and
    // asking for it below gives 0.
    Carry(5, 600, 40);
    // A stray content and a stray item count nowhere.
    Mem().Set(Item(kFirstCarried + 4) + ItemRecord::kPotContents[1], game.Record(490).Value() + 2);
    // Raises the count to 2 so that the stray address in the second place is among the pot's
    // contents.
    Mem().Set(Item(kFirstCarried + 4) + ItemRecord::kPotCount, 2);
    Mem().Set(Inventory() + game::HeroInventoryRecord::kItems[6], game.ExtRecord(2).Value());
    game::InventoryCategoryCounts counts;
    std::vector<int> single;
    Run([&] {
        counts = game::CountInventoryItemsByCategory();
        for (std::uint16_t category = 0; category < game::kItemCategoryCount; ++category) {
            single.push_back(game::CountInventoryItemsOfCategory(category));
        }
    });
    EXPECT_EQ(std::vector<int>(counts.counts.begin(), counts.counts.end()), single);
    // The 3 is two carried scrolls and the one in the first pot, and the 2 is the pots themselves.
    // The four ones are the weapon and the grass, staff and arrow inside the pots.
    EXPECT_EQ(single, (std::vector<int>{1, 0, 0, 1, 0, 0, 1, 3, 0, 1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(counts.Of(40), 0);
}

TEST_F(SpeedRulesTest, TheTextListsTheRulesOfTheFloorAndThoseOfTheNext) {
    PlaySpeed(16, 24);
    StartFloor(24);
    // After the empty line come only the rules that floor 25 changes or adds: the pot limit falls
    // from six to five, while the scroll and staff limits stay and aren't repeated.
    const std::string floor24 =
            "SpeedAndLimit ◆制限事項◆\n"
            " プレイ時間が120分を超えてはいけない\n"
            " 最低修正値の武器を装備してはいけない\n"
            " 腕輪を2つ装備してはいけない\n"
            " 巻物を5つ以上所持してはいけない\n"
            " 杖を7本以上所持してはいけない\n"
            " 壺を6つ以上所持してはいけない\n"
            "\n"
            " ↓次階から変更・追加となる制限\n"
            " 現在満腹度を100以上にしてはいけない\n"
            " 投擲アイテムを所持してはいけない\n"
            " 壺を5つ以上所持してはいけない\n"
            " 草を2つ以上所持していなければならない\n";
    EXPECT_EQ(InfoWindowText(), floor24);
    // Shift-JIS in the program: ◆ and 杖を.
    EXPECT_EQ(InfoWindowText().substr(14, 2), "\x81\x9F");
    // The literal is split before the 7 because a hex escape takes in every hex digit that
    // follows, so the 7 would otherwise become part of the last byte.
    EXPECT_NE(InfoWindowText().find("\x8F\xF1\x82\xF0" "7"), std::string::npos);

    PlaySpeed(27, 25);
    StartFloor(25);
    // Floor 26 changes nothing, so the part about the next floor is left out entirely.
    EXPECT_EQ(InfoWindowText(),
              "SpeedAndLimit ◆制限事項◆\n"
              " プレイ時間が110分を超えてはいけない\n"
              " 現在満腹度を100以上にしてはいけない\n"
              " 最低修正値の武器を装備してはいけない\n"
              " 腕輪を2つ装備してはいけない\n"
              " 投擲アイテムを所持してはいけない\n"
              " 巻物を5つ以上所持してはいけない\n"
              " 杖を7本以上所持してはいけない\n"
              " 壺を5つ以上所持してはいけない\n"
              " 草を2つ以上所持していなければならない\n");

    // Past the floor's start the text stays.
    hack::TheHackContext().SetInfoText("kept");
    NewTurn(5);
    EXPECT_EQ(InfoWindowText(), "kept");
}

TEST_F(SpeedRulesTest, TheHeroHookCapsMaximumStrengthByFloorAndGitanAt10000) {
    struct CapCase {
        std::uint16_t floor;
        std::uint32_t gitan;
        std::uint16_t strength;
        std::uint16_t maxStrength;
        std::uint32_t gitanAfter;
        std::uint16_t strengthAfter;
        std::uint16_t maxStrengthAfter;
    };
    // The maximum is capped at 25 on floor 49, 20 on floor 50 and 15 on floor 75, and not at all
    // on floor 24. Strength comes down only as far as the new maximum: on floor 50, 30 becomes 20
    // while 12 stays.
    const CapCase cases[] = {
            {50, 10001, 30, 30, 10000, 20, 20},
            {50, 10000, 12, 30, 10000, 12, 20},
            {24, 10000, 30, 30, 10000, 30, 30},
            {75, 0, 16, 16, 0, 15, 15},
            {49, 50000, 26, 26, 10000, 25, 25},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.floor);
        PlaySpeed(16, c.floor);
        CarryGrasses();
        SetHero(CharaRecord::kGitan, c.gitan);
        SetHero(CharaRecord::kStrength, c.strength);
        SetHero(CharaRecord::kMaxStrength, c.maxStrength);
        // Copied once the values are set, then changed in three fields only, so a write to any
        // other byte of the record fails the comparison.
        std::vector<std::uint8_t> expected = HeroBytes();
        const auto put = [&expected](std::uint16_t offset, std::uint32_t value, std::size_t size) {
            // Writes the lowest byte first: 10000 is 0x2710 and becomes 10 27 00 00.
            for (std::size_t k = 0; k < size; ++k) expected[offset + k] = static_cast<std::uint8_t>(value >> (8 * k));
        };
        put(CharaRecord::kGitan.Offset(), c.gitanAfter, 4);
        put(CharaRecord::kStrength.Offset(), c.strengthAfter, 2);
        put(CharaRecord::kMaxStrength.Offset(), c.maxStrengthAfter, 2);
        // No new turn is needed here; the caps apply on a plain tick, unlike the death rules.
        DriverTick();
        EXPECT_EQ(HeroBytes(), expected);
    }
}

}  // namespace
}  // namespace sim

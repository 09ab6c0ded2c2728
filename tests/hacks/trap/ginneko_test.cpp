// The Ginneko hacks' hero, item and monster hooks, information text and
// floor-start patches through the real selection, driver and per-object pass
// against the simulated game.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/item_definition.h"
#include "game/records/chara_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "ginneko_fixture.h"
#include "items/original_traps.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using NoDifference = std::vector<std::string>;

// Tests of the rules that run on the hero, items and monsters during a tick. Most monster tests
// follow one pattern: place a record, copy its bytes, write the expected changes into the copy,
// tick, and compare the whole record. A field the rule should have left alone thus shows up as
// well. The copy has to be taken after the set-up and before the tick it describes.
class GinnekoHooksTest : public GinnekoTest {
protected:
    // More draws than a tick of these floors takes.
    static constexpr std::size_t kTickDraws = 64;
    // Work effect word 2, as the game holds it.
    std::uint16_t ParalysisEffectWord() {
        // Added to a byte offset, so the word read starts two bytes into kEffectWords.
        constexpr std::uint32_t kWordAt = 2;
        return Mem().U16(game.ObjTable() + (game::GameWorkArea::kEffectWords.Offset() + kWordAt));
    }
};

TEST_F(GinnekoHooksTest, FakeStairsAsTrapKind24OnEveryFloor) {
    struct Case {
        Variant variant;
        std::uint16_t value;
    };
    for (const Case& c : {Case{Variant::kHard, 100}, Case{Variant::kVeryHard, 100}, Case{Variant::kHardest, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        const hack::VeyraHack& hack = Play(c.variant, 20);
        // Must hold before front() is called, which is undefined on an empty list.
        ASSERT_EQ(hack.OriginalTraps().size(), 1u);
        const hack::OriginalTrapSet& set = hack.OriginalTraps().front();
        EXPECT_EQ(set.trapKind, 24);
        EXPECT_EQ(set.firstFloor, 1);
        EXPECT_EQ(set.lastFloor, 9999);
        // The cast tells the concrete trap class and gives null for another one. The check after
        // it stops the test before the pointer is used.
        const auto* stairs = dynamic_cast<const items::OriginalTrapNiseKaidan*>(set.trap.get());
        ASSERT_NE(stairs, nullptr);
        EXPECT_EQ(stairs->trapDataValue, c.value);
    }
}

// --- Hero.

TEST_F(GinnekoHooksTest, HeroCapsByVariant) {
    struct Case {
        Variant variant;
        std::uint16_t hpCap;
        std::uint16_t strengthCap;
    };
    // Hard and VeryHard share their caps. The strength of 80 set below already equals theirs and
    // has to stay, while Hardest brings it down to 0.
    const Case cases[] = {{Variant::kHard, 500, 80}, {Variant::kVeryHard, 500, 80}, {Variant::kHardest, 350, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        Play(c.variant, 20);
        // 600 lies above both HP caps, so the first tick must lower it in each variant.
        SetHero(CharaRecord::kHp, 600);
        SetHero(CharaRecord::kMaxHp, 600);
        SetHero(CharaRecord::kStrength, 80);
        SetHero(CharaRecord::kMaxStrength, 80);
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kHp), c.hpCap);
        EXPECT_EQ(Hero(CharaRecord::kMaxHp), c.hpCap);
        EXPECT_EQ(Hero(CharaRecord::kStrength), c.strengthCap);
        EXPECT_EQ(Hero(CharaRecord::kMaxStrength), c.strengthCap);
        // 400 lies between the two caps: Hardest lowers it to 350, the others must leave it, which
        // shows that the cap is a limit and not a value written each tick.
        SetHero(CharaRecord::kMaxHp, 400);
        SetHero(CharaRecord::kHp, 400);
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kMaxHp), c.variant == Variant::kHardest ? 350 : 400);
    }
}

TEST_F(GinnekoHooksTest, HardestLowersTheLevelToSeventyInOneTick) {
    struct Case {
        std::uint16_t level;
        std::uint16_t after;
    };
    // A level byte above 99 cannot go down: the loop ends.
    const Case cases[] = {{75, 70}, {70, 70}, {12, 12}, {200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Play<Hardest>(20);
        // Below the 350 cap, so that the HP cap has nothing to change in this test.
        SetHero(CharaRecord::kMaxHp, 300);
        SetHero(CharaRecord::kLevel, c.level);
        // A single tick has to take the level down all five steps from 75 to 70.
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kLevel), c.after);
    }
}

TEST_F(GinnekoHooksTest, HardestCapsExperienceAndGitanAndSealsForGood) {
    Play<Hardest>(20);
    // Experience and gitan start above their limits, gitan by just 1, and the seal counter at a
    // small value that must become 0xFFFF.
    SetHero(CharaRecord::kExperience, 1'900'000);
    SetHero(CharaRecord::kGitan, 10'001);
    SetHero(CharaRecord::kSealedCounter, 5);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kExperience), 1'850'000u);
    EXPECT_EQ(Hero(CharaRecord::kGitan), 10'000u);
    EXPECT_EQ(Hero(CharaRecord::kSealedCounter), 0xFFFF);

    // Now values at or just under the limits, which must stay as they are. The seal counter of 0
    // shows that a hero without a seal is not given a permanent one.
    SetHero(CharaRecord::kExperience, 1'849'999);
    SetHero(CharaRecord::kGitan, 10'000);
    SetHero(CharaRecord::kSealedCounter, 0);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kExperience), 1'849'999u);
    EXPECT_EQ(Hero(CharaRecord::kGitan), 10'000u);
    EXPECT_EQ(Hero(CharaRecord::kSealedCounter), 0);
}

TEST_F(GinnekoHooksTest, HardestParalysisLastsFiftyAndIsReleased) {
    Play<Hardest>(20);
    // A short paralysis of 3 is raised to 50. The pinned counter and the effect word go from unset
    // to 0xFFFF in the same tick, and the rest of the test starts from that state.
    SetHero(CharaRecord::kParalysisCounter, 3);
    SetHero(CharaRecord::kPinnedCounter, 0);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kParalysisCounter), 50);
    EXPECT_EQ(Hero(CharaRecord::kPinnedCounter), 0xFFFF);
    EXPECT_EQ(ParalysisEffectWord(), 0xFFFF);

    // With the pinned counter still set, a counter that has run down to 20 must be left alone;
    // raising it to 50 again would keep the hero paralysed for ever.
    SetHero(CharaRecord::kParalysisCounter, 20);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kParalysisCounter), 20) << "made permanent once";

    // Once the counter is 0, the pinned counter and the effect word must be cleared too, or the
    // hero would stay held after the paralysis ended.
    SetHero(CharaRecord::kParalysisCounter, 0);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kPinnedCounter), 0);
    EXPECT_EQ(ParalysisEffectWord(), 0);
}

TEST_F(GinnekoHooksTest, HardestWakeUpOnANewTurnWakesEverySleeperOfThatPass) {
    constexpr std::uint32_t kWithExt = kRecord;
    constexpr std::uint32_t kWithoutExt = kRecord + 1;
    constexpr std::uint8_t kAsleep = 0x02;
    auto& hack = Play<Hardest>(51);
    // Two sleepers that differ in one point: the first has an ext record and the second has none,
    // so waking is tested both with and without one.
    for (const std::uint32_t record : {kWithExt, kWithoutExt}) {
        ClearRecord(record);
        CharaBuilder monster = game.Monster(record, 80);
        // The record number less 290 serves as the x position, so the two neighbours in the table
        // stand on different squares of row 6.
        monster.Level(1).Hp(20).At(static_cast<std::uint8_t>(record - 290), 6).Set(CharaRecord::kFlagByte99, kAsleep);
        if (record == kWithExt) monster.WithExtRecord();
    }
    // Every draw of the tick alike: the new-turn patches draw before the pass.
    NewTurn(11, std::vector<int>(kTickDraws, 1));
    // A draw of 1 wakes nobody. This first turn also lets the pass make its first-visit changes to
    // both monsters.
    EXPECT_FALSE(hack.wakeAll);
    // Copied after turn 11, so those first-visit changes are already included and the sleep flag
    // is the one change expected from the next turn.
    Bytes withExt = RecordBytes(kWithExt);
    Bytes withoutExt = RecordBytes(kWithoutExt);
    const Bytes extBefore = ExtBytes(kWithExt);
    ViewOf(withExt).Set(CharaRecord::kFlagByte99, 0);
    ViewOf(withoutExt).Set(CharaRecord::kFlagByte99, 0);

    // A draw of 0 sets wakeAll, and both monsters must wake in this same pass.
    NewTurn(12, std::vector<int>(kTickDraws, 0));
    EXPECT_TRUE(hack.wakeAll);
    EXPECT_EQ(Differences(RecordBytes(kWithExt), withExt), NoDifference());
    EXPECT_EQ(Differences(RecordBytes(kWithoutExt), withoutExt), NoDifference());
    Bytes extAfter = extBefore;
    // In the ext record three neighbouring bytes become 1 on waking; the rest must stay as copied.
    extAfter[16] = extAfter[17] = extAfter[18] = 1;
    EXPECT_EQ(Differences(ExtBytes(kWithExt), extAfter), NoDifference());
    EXPECT_NE(InfoWindowText().find(" 敵が起き出した"), std::string::npos);

    // A draw of 0 is offered again, but without a new turn the flag must drop back to false, so
    // that later sleepers are not woken by an old result.
    DriverTick({0});
    EXPECT_FALSE(hack.wakeAll) << "only on a new turn";
}

TEST_F(GinnekoHooksTest, HardestWakeUpOnlyOnFloorsFiftyOneToNinetyNine) {
    // 50 and 100 are the nearest floors outside the range. The draws of 0 would wake the monsters
    // on 51, so a false flag here comes from the floor and not from the draw.
    for (const std::uint16_t floor : {20, 50, 100}) {
        SCOPED_TRACE(floor);
        auto& hack = Play<Hardest>(floor);
        NewTurn(11, std::vector<int>(kTickDraws, 0));
        EXPECT_FALSE(hack.wakeAll);
    }
}

// --- Items.

TEST_F(GinnekoHooksTest, NewArrowsAreRecountedInEveryVariant) {
    // The cases mark the limits by kind: 129 is counted anew at 15 but not at 16, and 130 at 2 but
    // not at 1. The neighbouring kinds 128 and 131 keep their number although a draw is on offer.
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::int32_t after;
    };
    // Draw 3: wooden arrows 20 + 3, iron arrows 15 + 3.
    const Case cases[] = {{129, 2, 23}, {129, 15, 23}, {129, 16, 16}, {130, 2, 18},
                          {130, 1, 1},  {131, 5, 5},   {128, 9, 9}};
    for (const Variant variant : {Variant::kHard, Variant::kVeryHard, Variant::kHardest}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(variant) << " kind " << c.kind << " number "
                                            << c.number);
            Play(variant, 20);
            PlaceItem(c.kind, c.number);
            DriverTick({3});
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.after);
        }
    }
}

TEST_F(GinnekoHooksTest, HardBraceletDurability) {
    Play<Hard>(20);
    PlaceItem(89).Set(ItemRecord::kDurability, 30);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 8) << "a new bracelet";
    // Written into the placed record instead of placing the item again, so that it counts as one
    // already seen. The next tick must then leave the 10 alone until a new turn comes.
    Mem().Set(Item() + ItemRecord::kDurability, std::uint16_t{10});
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 10) << "not on the same turn";
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 8);
    // 9 is the highest value that passes: 10 was just brought down to 8, while 9 is kept.
    Mem().Set(Item() + ItemRecord::kDurability, std::uint16_t{9});
    NewTurn(12);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 9);

    Play<VeryHard>(20);
    PlaceItem(89).Set(ItemRecord::kDurability, 30);
    // The item is new and the turn is new, the two occasions on which Hard lowers the value to 8,
    // so one tick covers both.
    NewTurn(13);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 30) << "VeryHard has no bracelet rule";
}

TEST_F(GinnekoHooksTest, NewPotsAndStaffsByVariant) {
    struct Case {
        Variant variant;
        std::uint16_t kind;
        int draw;
        std::int32_t after;
        bool identified;
    };
    // The items are placed with 6, so a 6 afterwards means that the number was not drawn. A draw
    // of 1 on kind 390 gives 4 in VeryHard and 3 in Hardest. Kind 20 keeps its number in Hardest
    // but is still identified.
    const Case cases[] = {
        {Variant::kHard, 390, 1, 6, false},     {Variant::kVeryHard, 390, 0, 3, false},
        {Variant::kVeryHard, 390, 1, 4, false}, {Variant::kVeryHard, 360, 1, 6, false},
        {Variant::kHardest, 390, 1, 3, true},   {Variant::kHardest, 360, 1, 3, true},
        {Variant::kHardest, 20, 1, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.variant) << " kind " << c.kind);
        Play(c.variant, 20);
        PlaceItem(c.kind, 6);
        DriverTick({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.after);
        // Tests the one bit and leaves the other flags out of the comparison.
        EXPECT_EQ((ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified) != 0, c.identified);
    }
}

TEST_F(GinnekoHooksTest, HardestPricesFromThePristineDefinitionByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t factor;
    };
    // The factor changes at 51 and 76. On floor 50 it is 1, but the prices are still written: the
    // placed price of 1 must give way to the price in the definition.
    const Case cases[] = {{50, 1}, {51, 2}, {75, 2}, {76, 4}, {99, 4}};
    for (const Case& c : cases) {
        for (const std::uint16_t kind : {157, 399, 129}) {
            SCOPED_TRACE(testing::Message() << "floor " << c.floor << " kind " << kind);
            Play<Hardest>(c.floor);
            // Read from the unchanged data and not from the running game, so that the expected
            // price cannot follow a definition the hack has edited. The texts are skipped because
            // only the prices are used.
            const game::ItemDefinition pristine(kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
            // Both prices start at 1, so a result worked out from the record instead of the
            // definition would be wrong.
            PlaceKnownItem(kind, 5).Set(ItemRecord::kBuyPrice, 1).Set(ItemRecord::kSellPrice, 1);
            NewTurn(11);
            EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), static_cast<std::uint32_t>(pristine.buyPrice) * c.factor);
            // Whole-number division, so the remainder is dropped: a sell price of 5 at factor 2
            // becomes 2.
            EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), static_cast<std::uint32_t>(pristine.sellPrice) / c.factor);
            // Run again on the next turn: the same prices.
            NewTurn(12);
            // Multiplying the price already in the record would give four times the base on floor
            // 51 by now; the price must stay at twice.
            EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), static_cast<std::uint32_t>(pristine.buyPrice) * c.factor);
        }
    }
}

TEST_F(GinnekoHooksTest, HardestPricesStacksOnlyAboveOneAndOnlyListedKinds) {
    Play<Hardest>(51);
    // Kind 129 is priced in the test above with a stack of 5; with a stack of 1 its price must be
    // left alone.
    PlaceKnownItem(129, 1).Set(ItemRecord::kBuyPrice, 1);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 1u);
    // A kind outside the price list: neither the floor nor the new turn may change its price.
    PlaceKnownItem(159, 1).Set(ItemRecord::kBuyPrice, 1);
    NewTurn(12);
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 1u);
    // A listed kind this time, but the tick brings no new turn, so the placed price of 1 has to
    // remain.
    PlaceKnownItem(157, 1).Set(ItemRecord::kBuyPrice, 1);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 1u) << "only on a new turn";
}

TEST_F(GinnekoHooksTest, HardestBadOnigiriTextsOnFloorsFiftyOneToNinetyNine) {
    for (const std::uint16_t floor : {20, 50, 51, 99}) {
        SCOPED_TRACE(floor);
        Play<Hardest>(floor);
        PlaceKnownItem(150);
        Bytes expected = RecordBytes();
        DriverTick();
        const bool renamed = floor >= 51 && floor <= 99;
        const Bytes now = RecordBytes();
        // Reads a text field up to its first zero byte, so a field that starts with zero gives an
        // empty string. It looks into the local copy `now`, not into the game's memory.
        const auto text = [&](std::uint16_t offset) {
            return std::string(reinterpret_cast<const char*>(now.data() + offset));
        };
        EXPECT_EQ(text(ItemRecord::kOwnNameText.Offset()), renamed ? "まずすぎるおにぎり" : "");
        EXPECT_EQ(text(ItemRecord::kOwnSecondText.Offset()), renamed ? "まずすぎるおにぎり" : "");
        const std::string third = text(ItemRecord::kOwnThirdText.Offset());
        EXPECT_EQ(third, renamed ? "食べると死ぬ。" : "");
        // Outside the range the whole record must be unchanged. Within it just the three texts are
        // checked, since the text fields differ from the copy by design.
        if (!renamed) {
            EXPECT_EQ(Differences(now, expected), NoDifference());
        }
    }
}

// --- Monsters.

// The name field holding `name` and zeros after it.
Bytes NameField(const std::string& name) {
    // The name must fit into the field, since the copy does not check its length. The zeros after
    // it count in the comparison, which covers the whole field.
    Bytes field(CharaRecord::kName.kCount, 0);
    std::copy(name.begin(), name.end(), field.begin());
    return field;
}
// Replaces the full field, zeros included, so that nothing of a longer earlier name is left in the
// expected bytes.
void PutName(Bytes& record, const std::string& name) {
    const Bytes field = NameField(name);
    std::copy(field.begin(), field.end(), record.begin() + CharaRecord::kName.Offset());
}

TEST_F(GinnekoHooksTest, Monster242ByFloorAndVariant) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        std::uint8_t colour;  // 0: untouched
        std::string name;
    };
    // The plus sign is the mark a monster gets on its first visit, also where the name stays. Hard
    // and VeryHard colour the monster on floor 50 too, Hardest from 51 on, and from 76 Hardest has
    // a name and colour of its own.
    const Case cases[] = {
        {Variant::kHard, 50, 178, "ケルナ+"},          {Variant::kVeryHard, 50, 178, "ケルナ+"},
        {Variant::kHardest, 50, 0, "ケルナ+"},         {Variant::kHard, 51, 178, "巨大チンタラ+"},
        {Variant::kVeryHard, 76, 178, "巨大チンタラ+"}, {Variant::kHardest, 51, 178, "巨大チンタラ+"},
        {Variant::kHardest, 75, 178, "巨大チンタラ+"},  {Variant::kHardest, 76, 181, "特大チンタラ+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.variant) << " floor " << c.floor);
        Play(c.variant, c.floor);
        // The current floor decides, not the floor number.
        SetFloorNumber(c.floor <= 50 ? 51 : 50);
        // Colour 7 is none of the values the rules write, so an untouched colour can be told from
        // a written one.
        PlaceType(242).Set(CharaRecord::kByte497, 7);
        Bytes expected = RecordBytes();
        PutName(expected, c.name);
        if (c.colour != 0) ViewOf(expected).Set(CharaRecord::kByte497, c.colour);
        DriverTick();
        EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference());
    }
}

TEST_F(GinnekoHooksTest, AMarkedMonsterKeepsItsNameAndColour) {
    for (const Variant variant : {Variant::kHard, Variant::kVeryHard, Variant::kHardest}) {
        SCOPED_TRACE(static_cast<int>(variant));
        Play(variant, 76);
        // The name already ends in the plus sign, so the monster counts as visited. On floor 76
        // each variant would otherwise have renamed and coloured it.
        PlaceType(242, "ケルナ+").Set(CharaRecord::kByte497, 7);
        const Bytes expected = RecordBytes();
        DriverTick();
        EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference());
    }
}

TEST_F(GinnekoHooksTest, AngerIsMadePermanentFromVeryHardOn) {
    struct Case {
        Variant variant;
        std::uint16_t anger;
        std::uint16_t after;
    };
    const Case cases[] = {{Variant::kHard, 3, 3},     {Variant::kVeryHard, 3, 0xFFFF}, {Variant::kHardest, 1, 0xFFFF},
                          {Variant::kVeryHard, 0, 0}, {Variant::kHardest, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.variant) << " anger " << c.anger);
        Play(c.variant, 20);
        // The mark in the name keeps the first-visit edits out of the comparison and shows that
        // the anger rule also reaches monsters visited before. An anger of 0 must stay 0.
        PlaceType(80, "ケルナ+").Set(CharaRecord::kAngerCounter, c.anger);
        Bytes expected = RecordBytes();
        ViewOf(expected).Set(CharaRecord::kAngerCounter, c.after);
        DriverTick();
        EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference());
    }
}

TEST_F(GinnekoHooksTest, HardestFloatingAndAngryAppearances) {
    struct Case {
        std::uint16_t floor;
        int floatDraw;
        int angerDraw;
        bool floating;
        bool angry;
    };
    // On 51 the two results are independent: a draw up to 3 floats, a draw up to 1 angers, and
    // both may happen. On 76 the limits are 7 and 3, and anger shuts out floating: draws 7 and 3
    // give an angry monster that does not float, 7 and 4 a floating one.
    const Case cases[] = {
        {51, 3, 1, true, true},   {51, 4, 2, false, false}, {51, 3, 2, true, false}, {51, 4, 1, false, true},
        {76, 7, 3, false, true},  {76, 7, 4, true, false},  {76, 8, 4, false, false}, {99, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draws " << c.floatDraw << " " << c.angerDraw);
        Hardest& hack = Play<Hardest>(c.floor);
        // Drops the lines left by the floor start, so that the list holds only what this tick
        // reports.
        hack.messages.Clear();
        // Grown since it was made: a changed monster, whose level the pass
        // takes over as made.
        PlaceType(171, "ケルナ+").Set(CharaRecord::kLevelAtCreation, 2);
        Bytes expected = RecordBytes();
        ViewOf(expected).Set(CharaRecord::kLevelAtCreation, 1);
        std::vector<std::string> messages;
        if (c.floating) {
            ViewOf(expected).Set(CharaRecord::kMove1, 0x80);
            ViewOf(expected).Set(CharaRecord::kByte497, 124);
            messages.push_back("ケルナ+ が浮遊状態で出現した");
        }
        // Must come after the floating part: a monster that is both ends with the anger colour 142
        // in place of 124, and its floating message stands first.
        if (c.angry) {
            ViewOf(expected).Set(CharaRecord::kAngerCounter, 0xFFFF);
            ViewOf(expected).Set(CharaRecord::kByte497, 142);
            messages.push_back("ケルナ+ がイカリ状態で出現した");
        }
        // The added 256 and 512 must make no difference: 3 is sent as 259 and 1 as 513, and the
        // rule has to reduce them before it compares.
        DriverTick({c.floatDraw + 256, c.angerDraw + 512});
        EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference());
        EXPECT_EQ(std::vector<std::string>(hack.messages.messages.begin(), hack.messages.messages.end()), messages);
    }
}

TEST_F(GinnekoHooksTest, HardestAppearancesNeedAChangedMonsterNotYetFloating) {
    for (const std::uint16_t floor : {50, 51}) {
        Play<Hardest>(floor);
        // Each round lacks one condition: on floor 50 the monster has changed but the floor is too
        // shallow, on 51 the floor fits but the level is the one it was made with.
        PlaceType(171, "ケルナ+").Set(CharaRecord::kLevelAtCreation, floor == 50 ? 2 : 1);
        Bytes expected = RecordBytes();
        ViewOf(expected).Set(CharaRecord::kLevelAtCreation, 1);
        DriverTick({0, 0});
        EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference()) << floor;
        // Both answers must still be there. The rule has to check its conditions before drawing,
        // or it would use up draws meant for others.
        EXPECT_EQ(drawsLeft, 2u);
    }
    Play<Hardest>(51);
    // Floor and level both fit now; the 0x80 bit in kMove1, the one the floating rule sets, is
    // what stops the draws.
    PlaceType(171, "ケルナ+").Set(CharaRecord::kLevelAtCreation, 2).Set(CharaRecord::kMove1, 0x80);
    DriverTick({0, 0});
    EXPECT_EQ(drawsLeft, 2u) << "a floating monster draws nothing";
}

TEST_F(GinnekoHooksTest, HardestSealAndParalysisOfMonsters) {
    Play<Hardest>(20);
    PlaceType(80, "ケルナ+").Set(CharaRecord::kSealedCounter, 0xFFFF).Set(CharaRecord::kParalysisCounter, 4);
    Bytes expected = RecordBytes();
    // Seal 50 + 7; paralysis 25 + 3, marked.
    ViewOf(expected).Set(CharaRecord::kSealedCounter, 57);
    // The paralysis counter and its mark belong together: 0xFFFF in kEffectiveCounter shows that
    // the length has been drawn.
    ViewOf(expected).Set(CharaRecord::kParalysisCounter, 28);
    ViewOf(expected).Set(CharaRecord::kEffectiveCounter, 0xFFFF);
    // The draws lie above the ranges and must wrap: 458 modulo 451 is 7, giving 50 + 7 = 57, and
    // 29 modulo 26 is 3, giving 25 + 3 = 28.
    DriverTick({451 + 7, 26 + 3});
    EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference());

    // If the lengths were drawn again, these zeros would turn 57 into 50 and 28 into 25.
    DriverTick({0, 0});
    EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference()) << "drawn once";
    // Item() gives the address of the record under test, here a monster. With its paralysis at 0
    // the mark must go back to 0 as well, while the seal keeps its 57.
    Mem().Set(Item() + CharaRecord::kParalysisCounter, std::uint16_t{0});
    ViewOf(expected).Set(CharaRecord::kParalysisCounter, 0);
    ViewOf(expected).Set(CharaRecord::kEffectiveCounter, 0);
    DriverTick();
    EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference());
}

TEST_F(GinnekoHooksTest, HardestFirstVisitEditsByType) {
    struct Case {
        std::uint32_t type;
        std::uint16_t floor;
        game::ObjField<std::uint8_t> byte;
        std::uint8_t before;
        std::uint8_t after;
    };
    // The starting bytes hold further bits where it matters, to show that a single bit changes:
    // 0x02 becomes 0x03 for 222, and 0x05 becomes 0x01 for 272. 75 and 51 are floors on which 216
    // and 274 must keep their byte.
    const Case cases[] = {
        {216, 76, CharaRecord::kFlagByte101, 0x00, 0x01}, {216, 75, CharaRecord::kFlagByte101, 0x00, 0x00},
        {217, 76, CharaRecord::kFlagByte103, 0x00, 0x01}, {222, 99, CharaRecord::kFlagByte103, 0x02, 0x03},
        {272, 20, CharaRecord::kFlagByte103, 0x05, 0x01}, {273, 76, CharaRecord::kFlagByte103, 0x04, 0x00},
        {274, 76, CharaRecord::kFlagByte103, 0x00, 0x04}, {274, 51, CharaRecord::kFlagByte103, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " floor " << c.floor);
        Play<Hardest>(c.floor);
        PlaceType(c.type).Set(c.byte, c.before);
        Bytes expected = RecordBytes();
        // The monster is placed without the mark, because these edits run on the first visit. The
        // plus sign it gains is therefore part of the expected record on each floor, also where
        // the byte stays.
        PutName(expected, "ケルナ+");
        ViewOf(expected).Set(c.byte, c.after);
        DriverTick();
        EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference());
    }
}

TEST_F(GinnekoHooksTest, HardestSpeedsByTypeAndFloor) {
    struct Case {
        std::uint32_t type;
        std::uint16_t floor;
        std::uint16_t speed;
    };
    // 195 goes from 2 to 3 between floors 75 and 76, and 294 from 2 on floor 50 to 8 on 76, while
    // 173 has its 8 on floor 20 already.
    const Case cases[] = {{173, 20, 8}, {195, 76, 3}, {195, 75, 2}, {213, 76, 7}, {294, 76, 8}, {294, 50, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " floor " << c.floor);
        Play<Hardest>(c.floor);
        PlaceType(c.type);
        DriverTick();
        EXPECT_EQ(Mem().U16(Item() + CharaRecord::kSpeeds[0].Offset()), c.speed);
        EXPECT_EQ(Mem().U16(Item() + CharaRecord::kSpeeds[1].Offset()), c.speed);
    }
}

TEST_F(GinnekoHooksTest, HardestGitanHoldersCarryAGitanPile) {
    struct Case {
        std::uint32_t type;
        std::int32_t amount;
    };
    for (const Case& c : {Case{203, 2000}, Case{204, 3000}}) {
        SCOPED_TRACE(c.type);
        Play<Hardest>(20);
        ClearRecord(kRecord + 1);
        game.Item(kRecord + 1).Kind(157).PlaceState(0);
        // Kept in a variable because the span below points at it and needs an address that lasts
        // through the call.
        const game::GameAddress held = game.Record(kRecord + 1);
        PlaceType(c.type).Holding(std::span<const game::GameAddress>(&held, 1));
        DriverTick();
        // The slot is read again after the tick, so the checks follow whatever the monster holds
        // now. It must not be zero before it is used as an address.
        const game::GameAddress now{Mem().U32(Item() + CharaRecord::kHeldItems[0].Offset())};
        ASSERT_FALSE(now.IsZero());
        EXPECT_EQ(Mem().U16(now + ItemRecord::kKind.Offset()), 566);
        EXPECT_EQ(static_cast<std::int32_t>(Mem().U32(now + ItemRecord::kNumber.Offset())), c.amount);
    }
    Play<Hardest>(20);
    // The same type without an item: the rule exchanges what is held and must not create a pile
    // for a monster that holds nothing.
    PlaceType(203);
    DriverTick();
    EXPECT_EQ(Mem().U32(Item() + CharaRecord::kHeldItems[0].Offset()), 0u) << "nothing given to an empty hand";
}

// --- Monsters: new-turn rules by type, on a marked monster.

using Mode = game::CharaChangeMode;

// Copies two groups of routine values from a monster type into the record. The view is passed by
// value but writes through to the bytes it was made from, so the caller's expected record changes.
void Routines(game::ObjView r, int type) {
    game::ApplyMonsterToChara(r, type, Mode::kRoutine466);
    game::ApplyMonsterToChara(r, type, Mode::kRoutines468To472);
}

TEST_F(GinnekoHooksTest, NewTurnRulesByTypeAndFloor) {
    // setUp shapes the monster before the first tick; expect then makes on a copy of its bytes the
    // changes the new turn should make. An empty expect says that the new turn must change
    // nothing.
    struct Case {
        const char* what;
        Variant variant;
        std::uint32_t type;
        std::uint16_t level;  // 0: the type's own
        std::uint16_t floor;
        std::function<void(CharaBuilder&)> setUp;
        std::function<void(game::ObjView)> expect;
    };
    const auto none = [](CharaBuilder&) {};
    // Returns a set-up step that gives all three speed fields one value. The speed is captured by
    // value because the step runs long after this call has returned.
    const auto speeds = [](std::uint16_t speed) {
        return [speed](CharaBuilder& m) {
            for (std::size_t k = 0; k < 3; ++k) m.Set(CharaRecord::kSpeeds[k], speed);
        };
    };
    // Most types come in pairs, one case where the rule applies and one where floor, level or
    // state rules it out. The lambdas that capture by reference do so to reach the fixture or
    // `speeds`.
    const Case cases[] = {
        {"173 kept fast", Variant::kHard, 173, 0, 51, [](CharaBuilder& m) { m.Set(CharaRecord::kPairByte504, 5); },
         [](game::ObjView r) {
             // The set-up put 5 into kPairByte504; the rule must set the speed and clear that byte
             // in the same turn.
             game::SetCharaSpeed(r, 8);
             r.Set(CharaRecord::kPairByte504, 0);
         }},
        {"173 below floor 51", Variant::kHardest, 173, 0, 50, none, [](game::ObjView) {}},
        {"218 level 99", Variant::kHard, 218, 99, 20, none, [](game::ObjView r) { Routines(r, 200); }},
        {"218 level 4", Variant::kVeryHard, 218, 4, 20, none, [](game::ObjView) {}},
        {"218 Hardest 51-75", Variant::kHardest, 218, 99, 75, none, [](game::ObjView r) { Routines(r, 200); }},
        {"218 Hardest deep", Variant::kHardest, 218, 99, 76, none,
         [](game::ObjView r) {
             // The 0x40 bit is added to what kMove2 holds after the move helper has run, so the
             // order of these two steps must stay.
             game::SetCharaMovePakorepu(r);
             r.Set(CharaRecord::kMove2, r[CharaRecord::kMove2] | 0x40);
             game::SetCharaSpeed(r, 8);
         }},
        {"218 Hardest shallow", Variant::kHardest, 218, 99, 50, none, [](game::ObjView) {}},
        {"192 empty-handed", Variant::kHardest, 192, 0, 76, none,
         [](game::ObjView r) { game::ApplyMonsterToChara(r, 268, Mode::kRoutine466); }},
        {"192 holding", Variant::kHardest, 192, 0, 76,
         [&](CharaBuilder& m) {
             ClearRecord(kRecord + 1);
             game.Item(kRecord + 1).Kind(157).PlaceState(0);
             const game::GameAddress held = game.Record(kRecord + 1);
             m.Holding(std::span<const game::GameAddress>(&held, 1));
         },
         [](game::ObjView r) { game::ApplyMonsterToChara(r, 192, Mode::kRoutine466); }},
        {"192 not deep", Variant::kHardest, 192, 0, 75, none, [](game::ObjView) {}},
        {"281 healthy", Variant::kHardest, 281, 0, 76, speeds(8),
         [](game::ObjView r) {
             // The set-up gave speed 8, so the 2 has to come from the rule. The wounded case goes
             // the other way: with 4 HP the monster has its own routines and speed 8.
             Routines(r, 200);
             game::SetCharaSpeed(r, 2);
         }},
        {"281 wounded", Variant::kHardest, 281, 0, 76, [](CharaBuilder& m) { m.Hp(4); },
         [](game::ObjView r) {
             Routines(r, 281);
             game::SetCharaSpeed(r, 8);
         }},
        {"281 wounded but angry", Variant::kHardest, 281, 0, 76,
         [&](CharaBuilder& m) {
             // Anger outweighs the wound for the routines, which are those of 200 again. The
             // speed, however, stays at the 8 set here instead of falling to 2 as for the healthy
             // monster.
             speeds(8)(m);
             m.Hp(4).Set(CharaRecord::kAngerCounter, 0xFFFF);
         },
         [](game::ObjView r) { Routines(r, 200); }},
        {"294 not the hero's killer", Variant::kHardest, 294, 0, 76,
         [](CharaBuilder& m) { m.Set(CharaRecord::kMove2, 0x01); },
         [](game::ObjView r) {
             game::SetCharaMovePakorepu(r);
             r.Set(CharaRecord::kMove1, r[CharaRecord::kMove1] & ~0x80);
         }},
        {"325 calmed", Variant::kHardest, 325, 0, 76,
         [](CharaBuilder& m) { m.Set(CharaRecord::kMove2, 0x53).Set(CharaRecord::kFlagByte103, 0x03); },
         [](game::ObjView r) {
             // Clears the bits 0x50 and leaves the rest: 0x53 becomes 0x03. In the flag byte 0x01
             // goes and 0x02 stays. The case of 328 sets the same bits instead.
             r.Set(CharaRecord::kMove2, 0x03);
             r.Set(CharaRecord::kFlagByte103, 0x02);
         }},
        {"328 roused", Variant::kHardest, 328, 0, 76, none,
         [](game::ObjView r) {
             r.Set(CharaRecord::kMove2, 0x50);
             r.Set(CharaRecord::kFlagByte103, 0x01);
         }},
        {"328 not deep", Variant::kHardest, 328, 0, 51, none, [](game::ObjView) {}},
        {"350 slowed", Variant::kHardest, 350, 0, 20, speeds(5), [](game::ObjView r) { game::SetCharaSpeed(r, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.variant, c.floor);
        const std::optional<game::MonsterIndexEntry> entry = game::MonsterIndexEntryOf(c.type);
        // Stops the test before the entry is read; an unknown type has none.
        ASSERT_TRUE(entry);
        CharaBuilder monster = PlaceMonster(entry->family, c.level == 0 ? entry->level : c.level, 20, 20, "ケルナ+");
        // Runs before the bytes are copied, so the set-up itself does not count as a change.
        c.setUp(monster);
        const Bytes before = RecordBytes();
        Bytes expected = before;
        c.expect(ViewOf(expected));
        // The monster is already marked and the turn is not new, so this tick must leave it as
        // placed. Without this check a rule that ran on each tick would go unnoticed.
        DriverTick();
        EXPECT_EQ(Differences(RecordBytes(), before), NoDifference()) << "not on the same turn";
        // Draws of 1 keep the wake-up of Hardest from happening, and there are enough of them for
        // whatever else the turn draws.
        NewTurn(11, std::vector<int>(kTickDraws, 1));
        EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference());
    }
}

TEST_F(GinnekoHooksTest, Hardest294AsTheHerosKillerTakesItsOwnRoutine) {
    Play<Hardest>(76);
    // The 0x80 bit is set in both move bytes, so that its removal can be seen: 0x81 must become
    // 0x01 in each.
    PlaceType(294, "ケルナ+").Set(CharaRecord::kMove1, 0x81).Set(CharaRecord::kMove2, 0x81);
    // The hero's record names its killer by the address of the monster's record; this link is what
    // sets the case apart from "294 not the hero's killer".
    SetHero(CharaRecord::kDeathTable, game.Record(kRecord).Value());
    Bytes expected = RecordBytes();
    game::ApplyMonsterToChara(ViewOf(expected), 294, Mode::kRoutine466);
    ViewOf(expected).Set(CharaRecord::kMove1, 0x01);
    ViewOf(expected).Set(CharaRecord::kMove2, 0x01);
    NewTurn(11, std::vector<int>(kTickDraws, 1));
    EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference());
}

// --- Information text (Hardest).

TEST_F(GinnekoHooksTest, HardestInformationTextAtFloorStart) {
    const std::string title = "GinnekoHardest 1.0.8\n";
    const std::string hints =
        "ここからは赤くなっているイカリ状態の敵が出現するぞ\n青い敵は浮遊状態だぞ\n敵が突然起きる事があるぞ\n"
        "満腹度が5ターンで1消費になった\n";
    Play<Hardest>(20);
    StartFloor(51);
    EXPECT_EQ(InfoWindowText(), title + hints);
    StartFloor(52);
    // The text is built anew at a floor start, so the hints of 51 must be gone and the title must
    // not appear twice.
    EXPECT_EQ(InfoWindowText(), title) << "the hints on floor number 51 alone";
    StartFloor(50);
    EXPECT_EQ(InfoWindowText(), title);
    // Floor number 51 on current floor 50.
    Dungeon().Enter(51);
    // Set after entering, which leaves floor number 51 on current floor 50. The start is then
    // played step by step, so that this change falls between the entry and the first tick.
    SetCurrentFloor(50);
    SetTurns(0);
    Tick();
    DriverTick();
    EXPECT_EQ(InfoWindowText(), title + hints);
}

TEST_F(GinnekoHooksTest, HardestEleventhMessageDropsTheOldest) {
    Hardest& hack = Play<Hardest>(20);
    StartFloor(51);
    // The title and the four lines of hints. The test counts on from here: 5 + 6 = 11 messages,
    // one more than the list keeps.
    ASSERT_EQ(hack.messages.messages.size(), 5u);
    // Three changed monsters, each floating and angry: six more lines.
    PlaceType(171, "ケルナ+").Set(CharaRecord::kLevelAtCreation, 2);
    // Copied before a tick has visited the monster, so the two copies made from it still count as
    // changed monsters.
    Bytes monster = RecordBytes();
    for (std::uint32_t record = kRecord + 1; record < kRecord + 3; ++record) {
        // Gives each copy a position of its own. Everything else in the record is the same.
        ViewOf(monster).Set(CharaRecord::kX, record - 290);
        Mem().SetBytes(game.Record(record), monster);
    }
    // Draws of 1: no wake-up, both appearances.
    NewTurn(1, std::vector<int>(kTickDraws, 1));
    ASSERT_EQ(hack.messages.messages.size(), 10u);
    // The title was the oldest line and is gone, so the first hint now leads the list.
    EXPECT_EQ(hack.messages.messages.front(), "ここからは赤くなっているイカリ状態の敵が出現するぞ");
    EXPECT_EQ(InfoWindowText().find("GinnekoHardest"), std::string::npos);
}

// --- Floor start.

class GinnekoFloorStartTest : public GinnekoTest {
protected:
    // The master block, the dungeon block and the dungeon state after `body`
    // in a tick; each put back as it was.
    Bytes StateAfter(const std::function<void()>& body) {
        // The memory a floor-start hook is compared by. A write outside these three regions is
        // neither seen nor undone, so a hook that writes elsewhere needs another region here.
        const struct {
            game::GameAddress at;
            std::uint32_t size;
        } regions[] = {{Block(), kMasterBlockSize},
                       {kDefaultDungeonBlock, static_cast<std::uint32_t>(Dungeon().Block().size())},
                       {game.Record(game::ObjTable::kDungeonStateRecord), game::ObjLayout::kSize}};
        std::vector<Bytes> before;
        for (const auto& region : regions) before.push_back(Mem().Bytes(region.at, region.size));
        Run(body);
        Bytes after;
        // Collects the new bytes of a region and then puts the saved ones back, so the next call
        // starts from the same memory.
        for (std::size_t k = 0; k < std::size(regions); ++k) {
            const Bytes now = Mem().Bytes(regions[k].at, regions[k].size);
            after.insert(after.end(), now.begin(), now.end());
            Mem().SetBytes(regions[k].at, before[k]);
        }
        return after;
    }
    // The hook's state against the state of the reference body.
    void ExpectSame(Step hook, const std::function<void()>& reference) {
        // Both runs start from the same state because StateAfter undoes the first. The hook is
        // called on the current hack through a member pointer, so one helper serves the different
        // floor-start hooks.
        const Bytes expected = StateAfter(reference);
        const Bytes actual = StateAfter([&] { (Current().*hook)(); });
        // Compared as a plain condition: a failure then prints the number of differing bytes and
        // not the two whole blocks.
        EXPECT_TRUE(actual == expected) << Differences(actual, expected).size() << " bytes differ";
    }
    // The hack on floor number `floor` with the current floor on the other
    // side of 50: the floor-start hooks go by the floor number.
    hack::VeyraHack& PlayOnFloorNumber(Variant variant, std::uint16_t floor) {
        hack::VeyraHack& hack = Play(variant, floor);
        SetCurrentFloor(floor <= 50 ? 51 : 50);
        return hack;
    }
    // Both sides of each border the Hardest rules use: 15/16, 50/51, 60/61, 75/76 and 99/100.
    static constexpr std::uint16_t kFloors[] = {15, 16, 50, 51, 60, 61, 75, 76, 99, 100};
};

TEST_F(GinnekoFloorStartTest, TrapValuesWithKind32InHardest) {
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> shared = {{23, 16}, {21, 16}, {37, 16}, {19, 100},
                                                                         {39, 30}, {25, 15}, {26, 20}};
    for (const Variant variant : {Variant::kHard, Variant::kVeryHard, Variant::kHardest}) {
        SCOPED_TRACE(static_cast<int>(variant));
        Play(variant, 20);
        ExpectSame(&hack::VeyraHack::Cds1Trap, [&] {
            // The seven shared values are written in all three variants; kind 32 is added for
            // Hardest alone, so in the other two a write to it would fail the comparison.
            for (const auto& [kind, value] : shared) game::SetTrapDataField(kind, 10, value);
            if (variant == Variant::kHardest) game::SetTrapDataField(32, 10, 25);
        });
    }
}

TEST_F(GinnekoFloorStartTest, ItemScriptValuesByVariantAndFloorNumber) {
    for (const Variant variant : {Variant::kHard, Variant::kVeryHard, Variant::kHardest}) {
        for (const std::uint16_t floor : kFloors) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(variant) << " floor " << floor);
            PlayOnFloorNumber(variant, floor);
            const bool upper = floor >= 51 && floor <= 99;
            ExpectSame(&hack::VeyraHack::Cds1Item, [&] {
                if (variant == Variant::kHard) {
                    game::PatchItem7A9DB(1, 2, 3);
                } else {
                    game::PatchItem7A9DB(0, 0, 5);
                }
                // Goes by 51 and up without an upper end, and leaves the second value as it is.
                // For Hard and VeryHard this is the final state, so floor 100 has 50.
                game::PatchItem83021(floor >= 51 ? 50 : 20, game::KeepValue);
                if (variant != Variant::kHardest) return;
                using L = Data::Array<std::uint8_t>;
                game::WriteGameByteList(game::DataOffsets{0x8697C}, upper ? L{0x1F, 0xB0, 0x02, 0x00, 0x03, 0x06}
                                                                          : L{0x1A, 0xB0, 0x02, 0x52, 0x00, 0x06});
                game::WriteGameByteList(game::DataOffsets{0x86A40},
                                        upper ? L{0x34, 0xB8, 0x01, 0x65, 0x07, 0x01, 0x00, 0x00}
                                              : L{0x34, 0xB8, 0x01, 0x9D, 0x06, 0x01, 0x00, 0xFF});
                // The choice is 20 on 76 to 99, 15 on 51 to 75 and 10 elsewhere. The cast is
                // needed because an int would not be accepted in a braced list of bytes.
                game::WriteGameByteList(game::DataOffsets{0x77C2F},
                                        {static_cast<std::uint8_t>(floor >= 76 && floor <= 99 ? 20 : upper ? 15 : 10)});
                // Writes the same patch a second time for Hardest, now with 99 as the last floor:
                // on 100 the 50 from above becomes 20 again. The second value is set to 40 here.
                game::PatchItem83021(upper ? 50 : 20, 40);
                game::SetItemDataField(18, 32, 7);
            });
        }
    }
}

TEST_F(GinnekoFloorStartTest, HardestMapRowsByFloorNumber) {
    using Row = std::array<std::uint16_t, 17>;
    const Row shallow4{12, 2, 1, 4, 4, 0, 3, 2, 4, 4, 4, 16, 3, 0, 3, 3, 0};
    const Row deep4{6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 4, 0, 2, 2, 0};
    const Row first3{320, 10, 10, 10, 20, 20, 20, 20, 20, 0, 10, 10, 10, 10, 10, 10, 10};
    Row middle3{200, 3, 3, 3, 10, 10, 10, 10, 2, 0, 2, 2, 2, 3, 10, 3, 3};
    for (const std::uint16_t floor : kFloors) {
        SCOPED_TRACE(floor);
        PlayOnFloorNumber(Variant::kHardest, floor);
        ExpectSame(&hack::VeyraHack::Cds1Map, [&] {
            std::array<std::uint16_t, 8> words;
            words.fill(0xFFFF);
            // The comma joins both assignments under the one condition. On other floors all eight
            // words stay 0xFFFF, so a floor start after 76 to 99 also clears them.
            if (floor >= 76 && floor <= 99) words[4] = 15, words[5] = 6;
            game::WriteGameShorts(game.Record(game::ObjTable::kDungeonStateRecord) + 350, words);
            game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, 32, floor <= 50 ? shallow4 : deep4);
            Row row3 = middle3;
            // Matters on 51 to 60 alone: up to 15 the first row is used instead, and from 61 on
            // the floors get their own rows back.
            row3[9] = floor >= 51 ? 2 : 0;
            if (floor <= 15) {
                game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, 32, first3);
            } else if (floor <= 60) {
                game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, 32, row3);
            } else {
                game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
            }
        });
    }
}

TEST_F(GinnekoFloorStartTest, HardestMonsterSettingAndFirstSeries) {
    for (const std::uint16_t floor : kFloors) {
        SCOPED_TRACE(floor);
        PlayOnFloorNumber(Variant::kHardest, floor);
        const bool deep = floor >= 76 && floor <= 99;
        ExpectSame(&hack::VeyraHack::Cds1MonsterSetting, [&] {
            // Written on 76 to 99 alone. On the other floors the hook must not touch this byte, or
            // the comparison fails.
            if (deep) game::SetFloorByte15C0(89);
            // 35 on 51 to 75, 30 on 76 to 99 and 40 elsewhere, so floor 100 is back at the value
            // of the shallow floors.
            game::PatchMain1000E(deep ? 30 : floor >= 51 && floor <= 75 ? 35 : 40, 10);
        });
        ExpectSame(&hack::VeyraHack::Cds1Veyra, [] {
            game::PatchGameSeqC72D4(350);
            game::PatchChr2BBC1(0);
        });
    }
    Play<VeryHard>(20);
    ExpectSame(&hack::VeyraHack::Cds1Veyra, [] { game::PatchGameSeqC72D4(500); });
    for (const Step step : {&hack::VeyraHack::Cds1Map, &hack::VeyraHack::Cds1MonsterSetting}) {
        // An empty body gives the untouched state, against which the two hooks must show no change
        // at all.
        const Bytes before = StateAfter([] {});
        EXPECT_TRUE(StateAfter([&] { (Current().*step)(); }) == before) << "none in VeryHard";
    }
}

TEST_F(GinnekoFloorStartTest, HouseRowsAndSupportTablesByVariantAndFloorNumber) {
    // Which support table a house takes on odd and on even floor numbers.
    struct Write {
        int house;
        int odd;
        int even;
    };
    // Used for VeryHard as well as for Hard.
    const std::vector<Write> hard = {{1, 9, 10}, {7, 7, 7}, {8, 8, 8}};
    const std::vector<Write> hardest = {{1, 9, 13}, {2, 10, 10}, {3, 11, 11}, {4, 12, 12}, {7, 14, 14}, {8, 15, 15}};
    for (const Variant variant : {Variant::kHard, Variant::kVeryHard, Variant::kHardest}) {
        for (const std::uint16_t floor : {50, 51, 76, 99, 100}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(variant) << " floor " << floor);
            hack::VeyraHack& hack = PlayOnFloorNumber(variant, floor);
            // Support tables 9-15 with one row each, to tell them apart.
            for (int table = 7; table <= 15; ++table) {
                // Emptied first, so that the one row added is all the table holds. Its monster
                // family is the table number plus 70, so table 9 brings family 79 and table 13
                // family 83, and a mixed-up table shows in the bytes.
                hack.housePop.tables[table].clear();
                hack.housePop.AddOnFloorsWithPopNum(table, 1, 99, static_cast<std::uint16_t>(table),
                                                    game::Monster(static_cast<std::uint16_t>(table + 70), 1));
            }
            ExpectSame(&hack::VeyraHack::Cds1House, [&] {
                // The first value drops from 30 to 15 on floor number 51 and stays there, also on
                // 100; the other eight are the same on each floor.
                const std::array<std::uint16_t, 9> row{static_cast<std::uint16_t>(floor >= 51 ? 15 : 30), 2, 1, 1, 1,
                                                       0, 0, 1, 1};
                game::FillSectionRows(game::kSection7, game::RowCountIndex::kSection7, 16, row);
                for (const Write& w : variant == Variant::kHardest ? hardest : hard) {
                    // Goes by the parity of the floor number: in Hardest house 1 takes table 9 on
                    // 51 and 99, and table 13 on 50, 76 and 100.
                    hack.housePop.WriteHouse(w.house, floor % 2 != 0 ? w.odd : w.even,
                                             hack::HouseLastFloor::kDeepRunsToTheEnd);
                }
            });
        }
    }
}

TEST_F(GinnekoFloorStartTest, HardestNewTurnScriptValuesWhileBlind) {
    constexpr game::ObjField<std::uint16_t> kBlindness = CharaRecord::StatusCounterAt(424);
    for (const std::uint16_t blindness : {0, 3}) {
        SCOPED_TRACE(blindness);
        Play<Hardest>(20);
        SetHero(kBlindness, blindness);
        // A counter of 0 stands for a hero who can see and expects 19 and 20; a counter of 3
        // expects 7 and 10.
        ExpectSame(&hack::VeyraHack::Cds3Veyra, [&] { game::PatchMain598D(blindness ? 7 : 19, blindness ? 10 : 20); });
    }
}

TEST_F(GinnekoFloorStartTest, TheDriversFloorStartWritesHardestsItemBytes) {
    Play<Hardest>(20);
    // Unlike the tests above, this one does not call the hook itself: the bytes must arrive
    // through the driver's own floor start.
    StartFloor(76);
    EXPECT_EQ(Mem().Bytes(Block() + 0x8697C, 6), (Bytes{0x1F, 0xB0, 0x02, 0x00, 0x03, 0x06}));
    EXPECT_EQ(Mem().Bytes(Block() + 0x86A40, 8), (Bytes{0x34, 0xB8, 0x01, 0x65, 0x07, 0x01, 0x00, 0x00}));
    EXPECT_EQ(Mem().Bytes(Block() + 0x77C2F, 1), Bytes{20});
    // Going back up must restore the shallow bytes, for they are written on each floor start and
    // not just when the deep floors begin.
    StartFloor(20);
    EXPECT_EQ(Mem().Bytes(Block() + 0x8697C, 6), (Bytes{0x1A, 0xB0, 0x02, 0x52, 0x00, 0x06}));
    EXPECT_EQ(Mem().Bytes(Block() + 0x86A40, 8), (Bytes{0x34, 0xB8, 0x01, 0x9D, 0x06, 0x01, 0x00, 0xFF}));
    EXPECT_EQ(Mem().Bytes(Block() + 0x77C2F, 1), Bytes{10});
}

}  // namespace
}  // namespace sim

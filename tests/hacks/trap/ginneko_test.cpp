// The Ginneko hacks' hero, item and monster hooks, information text and
// floor-start patches through the real selection, driver and per-object pass
// against the simulated game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "ginneko_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using NoDifference = std::vector<std::string>;

class GinnekoHooksTest : public GinnekoTest {
protected:
    // More draws than a tick of these floors takes.
    static constexpr std::size_t kTickDraws = 64;
    // Work effect word 2, as the game holds it.
    std::uint16_t ParalysisEffectWord() {
        constexpr std::uint32_t kWordAt = 2;
        return Mem().U16(game.ObjTable() + (game::GameWorkArea::kEffectWords.Offset() + kWordAt));
    }
};

// --- Hero.

TEST_F(GinnekoHooksTest, HeroCapsByVariant) {
    struct Case {
        Variant variant;
        std::uint16_t hpCap;
        std::uint16_t strengthCap;
    };
    const Case cases[] = {{Variant::kHard, 500, 80}, {Variant::kVeryHard, 500, 80}, {Variant::kHardest, 350, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        Play(c.variant, 20);
        SetHero(CharaRecord::kHp, 600);
        SetHero(CharaRecord::kMaxHp, 600);
        SetHero(CharaRecord::kStrength, 80);
        SetHero(CharaRecord::kMaxStrength, 80);
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kHp), c.hpCap);
        EXPECT_EQ(Hero(CharaRecord::kMaxHp), c.hpCap);
        EXPECT_EQ(Hero(CharaRecord::kStrength), c.strengthCap);
        EXPECT_EQ(Hero(CharaRecord::kMaxStrength), c.strengthCap);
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
        SetHero(CharaRecord::kMaxHp, 300);
        SetHero(CharaRecord::kLevel, c.level);
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kLevel), c.after);
    }
}

TEST_F(GinnekoHooksTest, HardestCapsExperienceAndGitanAndSealsForGood) {
    Play<Hardest>(20);
    SetHero(CharaRecord::kExperience, 1'900'000);
    SetHero(CharaRecord::kGitan, 10'001);
    SetHero(CharaRecord::kSealedCounter, 5);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kExperience), 1'850'000u);
    EXPECT_EQ(Hero(CharaRecord::kGitan), 10'000u);
    EXPECT_EQ(Hero(CharaRecord::kSealedCounter), 0xFFFF);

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
    SetHero(CharaRecord::kParalysisCounter, 3);
    SetHero(CharaRecord::kPinnedCounter, 0);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kParalysisCounter), 50);
    EXPECT_EQ(Hero(CharaRecord::kPinnedCounter), 0xFFFF);
    EXPECT_EQ(ParalysisEffectWord(), 0xFFFF);

    SetHero(CharaRecord::kParalysisCounter, 20);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kParalysisCounter), 20) << "made permanent once";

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
    for (const std::uint32_t record : {kWithExt, kWithoutExt}) {
        ClearRecord(record);
        CharaBuilder monster = game.Monster(record, 80);
        monster.Level(1).Hp(20).At(static_cast<std::uint8_t>(record - 290), 6).Set(CharaRecord::kFlagByte99, kAsleep);
        if (record == kWithExt) monster.WithExtRecord();
    }
    // Every draw of the tick alike: the new-turn patches draw before the pass.
    NewTurn(11, std::vector<int>(kTickDraws, 1));
    EXPECT_FALSE(hack.wakeAll);
    Bytes withExt = RecordBytes(kWithExt);
    Bytes withoutExt = RecordBytes(kWithoutExt);
    const Bytes extBefore = ExtBytes(kWithExt);
    ViewOf(withExt).Set(CharaRecord::kFlagByte99, 0);
    ViewOf(withoutExt).Set(CharaRecord::kFlagByte99, 0);

    NewTurn(12, std::vector<int>(kTickDraws, 0));
    EXPECT_TRUE(hack.wakeAll);
    EXPECT_EQ(Differences(RecordBytes(kWithExt), withExt), NoDifference());
    EXPECT_EQ(Differences(RecordBytes(kWithoutExt), withoutExt), NoDifference());
    Bytes extAfter = extBefore;
    extAfter[16] = extAfter[17] = extAfter[18] = 1;
    EXPECT_EQ(Differences(ExtBytes(kWithExt), extAfter), NoDifference());
    EXPECT_NE(InfoWindowText().find(" 敵が起き出した"), std::string::npos);

    DriverTick({0});
    EXPECT_FALSE(hack.wakeAll) << "only on a new turn";
}

TEST_F(GinnekoHooksTest, HardestWakeUpOnlyOnFloorsFiftyOneToNinetyNine) {
    for (const std::uint16_t floor : {20, 50}) {
        SCOPED_TRACE(floor);
        auto& hack = Play<Hardest>(floor);
        NewTurn(11, std::vector<int>(kTickDraws, 0));
        EXPECT_FALSE(hack.wakeAll);
    }
}

// --- Items.

TEST_F(GinnekoHooksTest, NewArrowsAreRecountedInEveryVariant) {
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
            SCOPED_TRACE(testing::Message() << static_cast<int>(variant) << " kind " << c.kind << " number " << c.number);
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
    Mem().Set(Item() + ItemRecord::kDurability, std::uint16_t{10});
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 10) << "not on the same turn";
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 8);
    Mem().Set(Item() + ItemRecord::kDurability, std::uint16_t{9});
    NewTurn(12);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 9);

    Play<VeryHard>(20);
    PlaceItem(89).Set(ItemRecord::kDurability, 30);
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
        EXPECT_EQ((ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified) != 0, c.identified);
    }
}

TEST_F(GinnekoHooksTest, HardestPricesFromThePristineDefinitionByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t factor;
    };
    const Case cases[] = {{50, 1}, {51, 2}, {75, 2}, {76, 4}, {99, 4}};
    for (const Case& c : cases) {
        for (const std::uint16_t kind : {157, 399, 129}) {
            SCOPED_TRACE(testing::Message() << "floor " << c.floor << " kind " << kind);
            Play<Hardest>(c.floor);
            const game::ItemDefinition pristine(kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
            PlaceKnownItem(kind, 5).Set(ItemRecord::kBuyPrice, 1).Set(ItemRecord::kSellPrice, 1);
            NewTurn(11);
            EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), static_cast<std::uint32_t>(pristine.buyPrice) * c.factor);
            EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), static_cast<std::uint32_t>(pristine.sellPrice) / c.factor);
            // Run again on the next turn: the same prices.
            NewTurn(12);
            EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), static_cast<std::uint32_t>(pristine.buyPrice) * c.factor);
        }
    }
}

TEST_F(GinnekoHooksTest, HardestPricesStacksOnlyAboveOneAndOnlyListedKinds) {
    Play<Hardest>(51);
    PlaceKnownItem(129, 1).Set(ItemRecord::kBuyPrice, 1);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 1u);
    PlaceKnownItem(159, 1).Set(ItemRecord::kBuyPrice, 1);
    NewTurn(12);
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 1u);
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
        const std::string name(reinterpret_cast<const char*>(now.data() + ItemRecord::kOwnNameText.Offset()));
        const std::string third(reinterpret_cast<const char*>(now.data() + ItemRecord::kOwnThirdText.Offset()));
        EXPECT_EQ(name, renamed ? "まずすぎるおにぎり" : "");
        EXPECT_EQ(third, renamed ? "食べると死ぬ。" : "");
        if (!renamed) {
            EXPECT_EQ(Differences(now, expected), NoDifference());
        }
    }
}

// --- Monsters.

// The name field holding `name` and zeros after it.
Bytes NameField(const std::string& name) {
    Bytes field(CharaRecord::kName.kCount, 0);
    std::copy(name.begin(), name.end(), field.begin());
    return field;
}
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
    const Case cases[] = {
        {Variant::kHard, 50, 178, "ケルナ+"},          {Variant::kVeryHard, 50, 178, "ケルナ+"},
        {Variant::kHardest, 50, 0, "ケルナ+"},         {Variant::kHard, 51, 178, "巨大チンタラ+"},
        {Variant::kVeryHard, 76, 178, "巨大チンタラ+"}, {Variant::kHardest, 51, 178, "巨大チンタラ+"},
        {Variant::kHardest, 75, 178, "巨大チンタラ+"},  {Variant::kHardest, 76, 181, "特大チンタラ+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.variant) << " floor " << c.floor);
        Play(c.variant, c.floor);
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
    const Case cases[] = {{Variant::kHard, 3, 3},        {Variant::kVeryHard, 3, 0xFFFF}, {Variant::kHardest, 1, 0xFFFF},
                          {Variant::kVeryHard, 0, 0},    {Variant::kHardest, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.variant) << " anger " << c.anger);
        Play(c.variant, 20);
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
    const Case cases[] = {
        {51, 3, 1, true, true},   {51, 4, 2, false, false}, {51, 3, 2, true, false}, {51, 4, 1, false, true},
        {76, 7, 3, false, true},  {76, 7, 4, true, false},  {76, 8, 4, false, false}, {99, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draws " << c.floatDraw << " " << c.angerDraw);
        Hardest& hack = Play<Hardest>(c.floor);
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
        if (c.angry) {
            ViewOf(expected).Set(CharaRecord::kAngerCounter, 0xFFFF);
            ViewOf(expected).Set(CharaRecord::kByte497, 142);
            messages.push_back("ケルナ+ がイカリ状態で出現した");
        }
        DriverTick({c.floatDraw + 256, c.angerDraw + 512});
        EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference());
        EXPECT_EQ(std::vector<std::string>(hack.messages.messages.begin(), hack.messages.messages.end()), messages);
    }
}

TEST_F(GinnekoHooksTest, HardestAppearancesNeedAChangedMonsterNotYetFloating) {
    for (const std::uint16_t floor : {50, 51}) {
        Play<Hardest>(floor);
        PlaceType(171, "ケルナ+").Set(CharaRecord::kLevelAtCreation, floor == 50 ? 2 : 1);
        Bytes expected = RecordBytes();
        ViewOf(expected).Set(CharaRecord::kLevelAtCreation, 1);
        DriverTick({0, 0});
        EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference()) << floor;
        EXPECT_EQ(drawsLeft, 2u);
    }
    Play<Hardest>(51);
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
    ViewOf(expected).Set(CharaRecord::kParalysisCounter, 28);
    ViewOf(expected).Set(CharaRecord::kEffectiveCounter, 0xFFFF);
    DriverTick({451 + 7, 26 + 3});
    EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference());

    DriverTick({0, 0});
    EXPECT_EQ(Differences(RecordBytes(), expected), NoDifference()) << "drawn once";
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
        const game::GameAddress held = game.Record(kRecord + 1);
        PlaceType(c.type).Holding(std::span<const game::GameAddress>(&held, 1));
        DriverTick();
        const game::GameAddress now{Mem().U32(Item() + CharaRecord::kHeldItems[0].Offset())};
        ASSERT_FALSE(now.IsZero());
        EXPECT_EQ(Mem().U16(now + ItemRecord::kKind.Offset()), 566);
        EXPECT_EQ(static_cast<std::int32_t>(Mem().U32(now + ItemRecord::kNumber.Offset())), c.amount);
    }
    Play<Hardest>(20);
    PlaceType(203);
    DriverTick();
    EXPECT_EQ(Mem().U32(Item() + CharaRecord::kHeldItems[0].Offset()), 0u) << "nothing given to an empty hand";
}

}  // namespace
}  // namespace sim

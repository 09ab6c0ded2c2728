// The companion hacks on a type-16 floor through the menu's selection and
// the driver: the hero's hit points by character, Heizi's gitan, Kihachi's
// morning star and its heal, the sealed axe and the starting items.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "hack/hack_factory.h"
#include "hacks/mimicry/mimicry_of_npc/mimicry_of_npc.h"
#include "hacks/monster/inventory_room.h"
#include "support/hero_inventory.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;

// Drives each companion hack against simulated memory and reads the result back from the game
// records. A test calls Play for a fresh selection on a chosen floor and turn, then plants hero
// fields or an item, then runs DriverTick for a pass within the turn or NewTurn for one that
// begins a turn. Planting comes after Play because Play enters the dungeon and already runs one
// driver tick. The fixture's `game` is shared by the rows of a table, so each row selects its hack
// again, and SCOPED_TRACE names the row that fails.
constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint32_t kHero = game::ObjTable::kHeroRecord;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
// The level up to which the hero grew.
constexpr game::ObjField<std::uint8_t> kGrowthMarker{499};

// Adds to the general monster-hack fixture the two things these tests share: one way of starting a
// hack on a floor, and a reading of the bless and curse bits.
class MimicryCompanionsTest : public MonsterHackTest {
protected:
    MimicryCompanionsTest() : MonsterHackTest(kUraHakuja, 5) {}

    // The hack selected as the menu selects it on `floor`, the floor turn
    // counter at `turns`, after the driver's tick that starts the floor.
    hack::VeyraHack& Play(const hack::HackFactory& factory, std::uint16_t floor = 5, std::uint16_t turns = 10) {
        // The dungeon is in place before the floor is entered, and the turn counter is set before
        // Tick, so the selected hack's first driver tick already meets the chosen floor and turn.
        // Tests of the floor start pass 1 turn; 5 and 10 stand for later.
        UseDungeon(DeepDungeonSpec(kUraHakuja));
        Dungeon().Enter(floor);
        SetTurns(turns);
        Tick();
        // Selection comes before DriverTick, so the tick here is the hack's first. What a test
        // places afterwards is first met by the test's own tick.
        hack::VeyraHack& hack = Select(factory);
        DriverTick();
        return hack;
    }
    // Builds the factory from the type and hands it to the other overload, which does the work.
    // Tests that read the hack's own State() need this form, since the other returns the base
    // class.
    template <class Hack>
    Hack& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        // The cast holds because the hack selected is the one this very factory makes.
        return static_cast<Hack&>(Play(hack::MakeFactory<Hack>(), floor, turns));
    }

    // Keeps just the cursed and blessed bits, so a change in another flag bit doesn't disturb a
    // comparison. 0 means neither; a result equal to kBlessed also proves that the curse is gone.
    std::uint8_t BlessCurse(std::uint32_t index = kRecord) {
        return ItemValue(ItemRecord::kFlags, index) & (kCursed | kBlessed);
    }
};

// Maximum HP follows the character's curve on a new turn, HP comes down to
// it, and the character's bits join the hero's +343; nothing between turns.
// A level the curve has no value for (a hostile 0) leaves both alone.
TEST_F(MimicryCompanionsTest, HeroHitPointsAndBitsByCharacterOnANewTurn) {
    // One row gives the hero's level, HP and maximum before the turn, then the values wanted after
    // it and the bits that join +343.
    struct Case {
        const char* what;
        hack::HackFactory factory;
        std::uint16_t level;
        std::uint16_t hp;
        std::uint16_t maxHp;
        std::uint16_t expectedMaxHp;
        std::uint16_t expectedHp;
        std::uint8_t bits;
    };
    // At level 10 Minamo's curve gives 20 + 5 * 10 = 70, under the planted 80, so both values drop
    // to 70. Zinpachi at level 1 gets 40 + 5 = 45, which raises the maximum from 30 while HP stays
    // at 20: the curve caps HP and doesn't refill it.
    const Case cases[] = {
        {"Minamo 20 + 5L", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 10, 80, 80, 70, 70, 0x00},
        {"Zinpachi 40 + 5L, HP below it", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachiEasy>(), 1, 20, 30, 45,
         20, 0x00},
        {"Kihachi 25 + 5L", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiHard>(), 3, 50, 50, 40, 40, 0x01},
        {"Heizi 30 + 5L", hack::MakeFactory<hacks::VeyraHackMimicryOfHeizi>(), 2, 60, 60, 40, 40, 0x05},
        {"a level off the curve keeps HP", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 0, 80, 80, 80, 80,
         0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.factory);
        // Just the low byte of the level is planted, so the rows stay within what one byte holds,
        // 0 included.
        SetHeroField(game, game::LowByte(CharaRecord::kLevel), c.level);
        SetHeroField(game, CharaRecord::kHp, c.hp);
        SetHeroField(game, CharaRecord::kMaxHp, c.maxHp);
        SetHeroField(game, CharaRecord::kFullness, 100);
        SetHeroField(game, CharaRecord::kMaxFullness, 100);
        // A bit that none of the rows expects the hack to set. Heizi must end at 0x10 | 0x05 =
        // 0x15; a plain assignment of his bits would lose the 0x10.
        SetHeroField(game, CharaRecord::kMove2, 0x10);
        // The counter still stands at the 10 that Play set, so this pass belongs to the same turn
        // and must leave the maximum alone. NewTurn(11) then supplies the change of turn that the
        // rule waits for.
        DriverTick();
        EXPECT_EQ(HeroField(game, CharaRecord::kMaxHp), c.maxHp) << "no new turn";
        NewTurn(11);
        EXPECT_EQ(HeroField(game, CharaRecord::kMaxHp), c.expectedMaxHp);
        EXPECT_EQ(HeroField(game, CharaRecord::kHp), c.expectedHp);
        EXPECT_EQ(HeroField(game, CharaRecord::kMove2), 0x10 | c.bits);
    }
}

// Kihachi alone regains HP and fullness over the turns: HP at the normal
// rate while fed, 33 thousandths of fullness a turn.
TEST_F(MimicryCompanionsTest, KihachiRegeneratesOnANewTurn) {
    // The wanted HP and thousandths of fullness after one new turn, from the same starting hero in
    // both rows.
    struct Case {
        const char* what;
        hack::HackFactory factory;
        std::uint16_t hp;
        std::uint16_t thousandths;
    };
    // Kihachi goes from 40 to 41 HP and from 100 to 100 + 33 = 133 thousandths. Heizi is the
    // control: the same hero under his hack keeps 40 and 100.
    const Case cases[] = {
        {"Kihachi", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiEasy>(), 41, 133},
        {"Heizi", hack::MakeFactory<hacks::VeyraHackMimicryOfHeizi>(), 40, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.factory);
        // At level 5 Kihachi's curve gives 25 + 5 * 5 = 50, the maximum planted below, so the
        // curve moves nothing. Heizi's gives 55, which also leaves his 40 HP untouched.
        SetHeroField(game, game::LowByte(CharaRecord::kLevel), 5);
        SetHeroField(game, CharaRecord::kHp, 40);
        SetHeroField(game, CharaRecord::kMaxHp, 50);
        // Half full, so the hero counts as fed and still has room to gain. The thousandths start
        // low enough that adding 33 stays far from a whole point.
        SetHeroField(game, CharaRecord::kFullness, 50);
        SetHeroField(game, CharaRecord::kFullnessThousandths, 100);
        SetHeroField(game, CharaRecord::kMaxFullness, 100);
        NewTurn(11);
        EXPECT_EQ(HeroField(game, CharaRecord::kHp), c.hp);
        EXPECT_EQ(HeroField(game, CharaRecord::kFullnessThousandths), c.thousandths);
    }
}

// Half of the thrown items lying on the floor as it starts become blessed
// gitan piles of 127-1115; later, or with the draw failing, they stay.
TEST_F(MimicryCompanionsTest, HeiziTurnsThrownItemsAtTheFloorStartIntoBlessedGitan) {
    // The draws are the random numbers handed to the pass in order; kind and number are what the
    // item must be afterwards.
    struct Case {
        const char* what;
        std::uint16_t turns;
        std::vector<int> draws;
        std::uint16_t kind;
        std::int32_t number;
    };
    // The first draw decides: 127 converts and 128 does not. The second sets the size on top of
    // 127, so 988 gives 127 + 988 = 1115 and 0 gives 127. A refused item takes one draw, and an
    // item after the floor start takes none.
    const Case cases[] = {
        {"the draw below 128", 1, {127, 988}, 566, 1115},
        {"the least pile", 1, {0, 0}, 566, 127},
        {"the draw at 128", 1, {128}, 129, 5},
        {"after the floor start, no draw", 5, {}, 129, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Play's own tick runs before the item exists. The item is met by the later tick with the
        // counter still at c.turns, so at 1 the floor start is still going on.
        Play<hacks::VeyraHackMimicryOfHeiziHard>(5, c.turns);
        // Placed cursed so that the blessing has something to replace: a converted pile must show
        // the blessed bit alone, and an item left as it was must keep its curse.
        PlaceItem(129, 5, kCursed);
        DriverTick(c.draws);
        // Proves that the pass took as many numbers as the row lists, so a rule that stopped
        // drawing early would fail here even if the item came out right.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        EXPECT_EQ(BlessCurse(), c.kind == 566 ? kBlessed : kCursed);
    }
}

// Rules of new items by character, each keeping the item from the base's
// conversion; the favourite bracelet's durability and the starting shield's
// base strength on items already seen.
TEST_F(MimicryCompanionsTest, ItemRulesByCharacter) {
    // `known` chooses between an item the pass has already seen and a new one. The new-item rules
    // should answer to the second alone.
    struct Case {
        const char* what;
        hack::HackFactory factory;
        std::uint16_t kind;
        bool known;
        std::vector<int> draws;
        std::uint16_t expectedKind;
        std::uint8_t expectedFlags;
    };
    // The seed shows the boundary of its draw: 84 turns 172 into 159, and 85 leaves it at 172.
    // Kind 84 becomes 97, 98 or 95 depending on whether the hack is Minamo's, Kihachi's or
    // Heizi's. The last row repeats Heizi's gitan as a seen item, which keeps its curse.
    const Case cases[] = {
        {"Minamo's 会心の腕輪", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 84, false, {}, 97, kCursed},
        {"Minamo's ちからの種, draw 84", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamoHard>(), 172, false,
         {84}, 159, kCursed},
        {"Minamo's ちからの種, draw 85", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 172, false, {85}, 172,
         kCursed},
        {"Easy Minamo's ちからの種, a staff of the base", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamoEasy>(),
         172, false, {0, 0, 0, 255}, 352, kCursed},
        {"Zinpachi's 命の草", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachiHard>(), 163, false, {}, 172,
         kBlessed},
        {"Zinpachi's 痛恨の腕輪", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachiEasy>(), 85, false, {}, 88,
         kCursed},
        {"Kihachi's 会心の腕輪", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiHard>(), 84, false, {}, 98,
         kCursed},
        {"Kihachi's おにぎり", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiEasy>(), 147, false, {}, 149,
         kCursed},
        {"Kihachi's 胃縮小の種", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachi>(), 165, false, {}, 164,
         kBlessed},
        {"Heizi's gitan", hack::MakeFactory<hacks::VeyraHackMimicryOfHeiziEasy>(), 566, false, {}, 566, kBlessed},
        {"Heizi's 会心の腕輪", hack::MakeFactory<hacks::VeyraHackMimicryOfHeizi>(), 84, false, {}, 95, kCursed},
        {"a seen gitan", hack::MakeFactory<hacks::VeyraHackMimicryOfHeizi>(), 566, true, {}, 566, kCursed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.factory, 5, 10);
        if (c.known) {
            // The curse is written separately here, after the record is placed, so that both
            // branches start from the same flags and differ in whether the item was seen.
            PlaceKnownItem(c.kind, 5).Set(ItemRecord::kFlags, kCursed);
        } else {
            PlaceItem(c.kind, 5, kCursed);
        }
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.expectedKind);
        EXPECT_EQ(BlessCurse(), c.expectedFlags);
    }

    // Both properties under test are 16-bit fields, so the field itself can be a column and one
    // loop serves durability and base strength.
    struct Seen {
        const char* what;
        hack::HackFactory factory;
        std::uint16_t kind;
        game::ObjField<std::uint16_t> field;
        std::uint16_t before;
        std::uint16_t after;
    };
    // A bracelet at 20 or below is set to 60, while one at 21 stays, and Heizi's hack leaves kind
    // 97 alone because his own is 95. The shields take a fixed strength whatever they had: 1 rises
    // to 6, and 12 falls to 11. Kind 48 becomes 8 for Kihachi and 9 for Heizi.
    const Seen seen[] = {
        {"Minamo's worn bracelet", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 97,
         ItemRecord::kDurability, 20, 60},
        {"a bracelet with more left", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 97,
         ItemRecord::kDurability, 21, 21},
        {"Zinpachi's worn bracelet", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachiHard>(), 88,
         ItemRecord::kDurability, 3, 60},
        {"Kihachi's worn bracelet", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiEasy>(), 98,
         ItemRecord::kDurability, 0, 60},
        {"Heizi's worn bracelet", hack::MakeFactory<hacks::VeyraHackMimicryOfHeizi>(), 95, ItemRecord::kDurability,
         20, 60},
        {"another's bracelet", hack::MakeFactory<hacks::VeyraHackMimicryOfHeizi>(), 97, ItemRecord::kDurability, 20,
         20},
        {"Minamo's shield", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamoEasy>(), 55, ItemRecord::kBaseStrength,
         1, 6},
        {"Kihachi's shield", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiHard>(), 48,
         ItemRecord::kBaseStrength, 5, 8},
        {"Heizi's shield", hack::MakeFactory<hacks::VeyraHackMimicryOfHeiziEasy>(), 48, ItemRecord::kBaseStrength,
         5, 9},
        {"Zinpachi's shield", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachi>(), 56,
         ItemRecord::kBaseStrength, 12, 11},
    };
    for (const Seen& c : seen) {
        SCOPED_TRACE(c.what);
        Play(c.factory, 5, 10);
        PlaceKnownItem(c.kind).Set(c.field, c.before);
        DriverTick();
        EXPECT_EQ(ItemValue(c.field), c.after);
        // The kind is checked too, because an item already seen must get its new value without
        // being converted to something else.
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
    }
}

// A こんぼう lying on the floor as it starts becomes a plain モーニングスター
// +0 holding seal 10 in a capacity of one; one carried, or found later, is
// left to the base's rule for weapons (めぐすり草).
TEST_F(MimicryCompanionsTest, KihachiFindsTheMorningStarAtTheFloorStart) {
    // Turn 1 puts the tick below within the floor start.
    Play<hacks::VeyraHackMimicryOfKihachiEasy>(5, 1);
    // The +3, the curse and the mark 7 all differ from what a plain +0 morning star has. Each
    // later check therefore shows a value that the conversion really wrote or cleared.
    PlaceItem(1, 3, kCursed).Set(ItemRecord::kHeldMark, 7);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 25);
    EXPECT_EQ(BlessCurse(), 0);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 1);
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{10}));
    EXPECT_EQ(ItemValue(ItemRecord::kHeldMark), 0);

    // Two counterexamples that each break one condition: state 16 is the item lying on the floor,
    // but at turn 5, and state 0 is the item carried, though at turn 1. Both must end as kind 159.
    for (const std::uint8_t place : {ItemRecord::kPlaceState16, ItemRecord::kPlaceState0}) {
        Play<hacks::VeyraHackMimicryOfKihachi>(5, place == ItemRecord::kPlaceState16 ? 5 : 1);
        PlaceItem(1, 3).PlaceState(place);
        DriverTick();
        // The place is widened to int because a std::uint8_t would be printed as a character.
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 159) << int{place};
    }
}

// Kihachi's two 秘技書 are blessed while the floor starts, seen or not.
TEST_F(MimicryCompanionsTest, KihachisBooksAreBlessedAtTheFloorStart) {
    // Each book is tried on both sides of the floor start, so the turn is what decides the
    // outcome.
    for (const std::uint16_t book : {292, 279}) {
        for (const std::uint16_t turns : {1, 5}) {
            SCOPED_TRACE(testing::Message() << book << " at turn " << turns);
            Play<hacks::VeyraHackMimicryOfKihachi>(5, turns);
            // Placed as already seen and cursed. A rule tied to an item's first pass would skip
            // it, and the curse shows whether the blessing took its place.
            PlaceKnownItem(book).Set(ItemRecord::kFlags, kCursed);
            DriverTick();
            EXPECT_EQ(BlessCurse(), turns == 1 ? kBlessed : kCursed);
        }
    }
}

// The morning star's +N going down while carried, or from +0 to -1
// anywhere, asks for a heal; the marker follows the number either way.
TEST_F(MimicryCompanionsTest, KihachiWatchesTheSealedWeaponsNumber) {
    // The marker is the number as remembered from an earlier pass and `number` is the present one;
    // the hack compares them to notice a drop.
    struct Case {
        const char* what;
        std::uint8_t place;
        std::uint8_t marker;
        std::int32_t number;
        std::vector<std::uint8_t> seals;
        bool asks;
        std::uint8_t expectedMarker;
    };
    // The marker is a single byte, so -1 is remembered as 0xFF. Going from +3 to +2 asks when
    // carried and stays quiet on the floor, while +0 to -1 asks in both places. With seal 10 in
    // the second slot the weapon isn't watched at all: no request, and the marker keeps its old 3.
    const Case cases[] = {
        {"+0 to -1 carried", ItemRecord::kPlaceState0, 0, -1, {10}, true, 0xFF},
        {"+0 to -1 on the floor", ItemRecord::kPlaceState16, 0, -1, {10}, true, 0xFF},
        {"+3 to +2 carried", ItemRecord::kPlaceState0, 3, 2, {10}, true, 2},
        {"+3 to +2 on the floor", ItemRecord::kPlaceState16, 3, 2, {10}, false, 2},
        {"+2 to +3 carried", ItemRecord::kPlaceState0, 2, 3, {10}, false, 3},
        {"unchanged", ItemRecord::kPlaceState0, 2, 2, {10}, false, 2},
        {"seal 10 second", ItemRecord::kPlaceState0, 3, 2, {4, 10}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows that expect no request follow rows that made one, so each row begins with its own
        // selection.
        auto& hack = Play<hacks::VeyraHackMimicryOfKihachiHard>();
        PlaceKnownItem(25, c.number).PlaceState(c.place).Set(ItemRecord::kHeldMark, c.marker);
        // The seals go into the record just placed, and before the tick, since the first seal
        // decides whether the weapon is watched.
        SetSeals(c.seals);
        DriverTick();
        EXPECT_EQ(hack.State().healRequested, c.asks);
        EXPECT_EQ(ItemValue(ItemRecord::kHeldMark), c.expectedMarker);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 25);
    }
}

// The pass after the request, a new turn here: 15 fullness buy full HP and
// strength, the hero's 16 bytes from +358 written at once; with 14 nothing
// is restored. The request is gone either way, and that pass runs nothing
// else of the hero hook (no regeneration, curve, bits or growth).
TEST_F(MimicryCompanionsTest, KihachisHealCostsFifteenFullness) {
    // The fullness the hero has when the heal is due, and what must be left of the three values
    // afterwards.
    struct Case {
        std::uint16_t fullness;
        std::uint16_t expectedFullness, expectedHp, expectedStrength;
    };
    // 15 is the exact price: 15 - 15 leaves 0, HP rises from 10 to 50 and strength from 3 to 8.
    // One point less buys nothing and costs nothing.
    for (const Case c : {Case{15, 0, 50, 8}, Case{14, 14, 10, 3}}) {
        SCOPED_TRACE(c.fullness);
        auto& hack = Play<hacks::VeyraHackMimicryOfKihachi>();
        // Each rule that must stay out has a trap set for it. The curve at level 3 would bring the
        // maximum from 50 down to 25 + 15 = 40, Kihachi's bits would turn 0x10 into 0x11, and a
        // growth marker of 2 is one behind the level.
        SetHeroField(game, game::LowByte(CharaRecord::kLevel), 3);
        SetHeroField(game, CharaRecord::kMove2, 0x10);
        SetHeroField(game, kGrowthMarker, 2);
        SetHeroField(game, CharaRecord::kHp, 10);
        SetHeroField(game, CharaRecord::kMaxHp, 50);
        SetHeroField(game, CharaRecord::kStrength, 3);
        SetHeroField(game, CharaRecord::kMaxStrength, 8);
        SetHeroField(game, CharaRecord::kFullness, c.fullness);
        SetHeroField(game, CharaRecord::kMaxFullness, 100);
        // A carried weapon at -1 with seal 10 first makes the next pass raise the request.
        PlaceKnownItem(25, -1).PlaceState(ItemRecord::kPlaceState0);
        SetSeals({10});
        DriverTick();
        // Without a pending request the rest of the loop would prove nothing, so it stops here.
        ASSERT_TRUE(hack.State().healRequested);
        // Taken after the pass that made the request, so the comparison below covers just the pass
        // that answers it.
        const std::vector<std::uint8_t> before = Mem().Bytes(game.Record(kHero) + 358, 16);

        NewTurn(11);
        EXPECT_FALSE(hack.State().healRequested);
        EXPECT_EQ(HeroField(game, CharaRecord::kFullness), c.expectedFullness);
        EXPECT_EQ(HeroField(game, CharaRecord::kHp), c.expectedHp);
        EXPECT_EQ(HeroField(game, CharaRecord::kStrength), c.expectedStrength);
        std::vector<std::uint8_t> expected = before;
        // The block starts at +358, so these are the low bytes of HP at +358, strength at +364 and
        // fullness at +368. The values stay under 256, so the high bytes keep what `before` holds,
        // as does the rest of the block.
        expected[0] = static_cast<std::uint8_t>(c.expectedHp);
        expected[6] = static_cast<std::uint8_t>(c.expectedStrength);
        expected[10] = static_cast<std::uint8_t>(c.expectedFullness);
        EXPECT_EQ(Mem().Bytes(game.Record(kHero) + 358, 16), expected);
        // Looks at the writes themselves and not just at the result, so a field written back with
        // its old value outside the block is caught as well.
        for (const auto& [offset, size] : RecordWrites(kHero)) {
            EXPECT_TRUE(offset >= 358 && offset + size <= 374) << offset << " " << size;
        }
        // With 14 fullness the hero's record must not be written at all, not even with equal
        // values.
        EXPECT_EQ(RecordWrites(kHero).empty(), c.fullness < 15);
        EXPECT_EQ(HeroField(game, CharaRecord::kMaxHp), 50);
        EXPECT_EQ(HeroField(game, CharaRecord::kMove2), 0x10);
        EXPECT_EQ(HeroField(game, kGrowthMarker), 2);

        // HP is lowered again while the weapon stays at -1. Nothing new has happened to it, so no
        // second heal may follow.
        SetHeroField(game, CharaRecord::kHp, 10);
        DriverTick();
        EXPECT_EQ(HeroField(game, CharaRecord::kHp), 10) << "one heal per request";
    }
}

// A changed ミノタウロス holding an item carries the companion's sealed axe:
// seal 10 for Kihachi, 30 for Heizi; Minamo's keeps its item, and so does
// one that is not changed.
TEST_F(MimicryCompanionsTest, TheMinotaurCarriesTheSealedAxe) {
    // Ties the family and level used below to monster 182 while compiling, so a change in the
    // index table can't quietly turn the test on another monster.
    static_assert(game::MonsterIdOfFamilyLevel(80, 2) == 182);
    // The monster is always placed at level 2; its level at creation decides whether it counts as
    // changed.
    struct Case {
        const char* what;
        hack::HackFactory factory;
        std::uint8_t levelAtCreation;
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
    };
    // Created at level 1 and now at level 2 is a changed monster, and created at 2 is not. The
    // last row uses Heizi's hack, which does hand out the axe, so the level at creation alone
    // explains why kind 3 stays.
    const Case cases[] = {
        {"Kihachi", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiHard>(), 1, 11, {10}},
        {"Heizi", hack::MakeFactory<hacks::VeyraHackMimicryOfHeiziEasy>(), 1, 11, {30}},
        {"Minamo", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 1, 3, {}},
        {"not changed", hack::MakeFactory<hacks::VeyraHackMimicryOfHeizi>(), 2, 3, {}},
    };
    // The held item has a record of its own, apart from the monster's.
    constexpr std::uint32_t kHeld = 301;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.factory);
        // The record is reused by each row, so an axe and its seal from the row before would
        // otherwise still be there.
        ClearRecord(kHeld);
        // Both stamps repeat the item's own kind, 3, so the record is consistent before the hack
        // replaces the item.
        game.Item(kHeld).Kind(3).Number(2).Set(ItemRecord::kKindStamp, 3).Set(ItemRecord::kKindStampCopy, 3);
        const GameAddress held[] = {game.Record(kHeld)};
        // The monster refers to the item by address, so the item's record is filled in first.
        PlaceMonster(80, 2).Set(CharaRecord::kLevelAtCreation, c.levelAtCreation).Holding(held);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind, kHeld), c.kind);
        EXPECT_EQ(HeldSeals(kHeld), c.seals);
        if (c.kind == 11) {
            EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity, kHeld), 1);
        }
        // A second pass meets the same changed monster with the axe in hand. The replacement must
        // recognise its own work, or it would write the item again on each pass.
        DriverTick();
        EXPECT_FALSE(RecordWritten(kHeld)) << "the axe already held is not written again";
    }
}

// A starting item as the inventory holds it.
struct Given {
    std::uint16_t kind;
    std::uint8_t flags;
    std::int32_t number;
    std::uint16_t sealCapacity;
    std::vector<std::uint8_t> seals;
    // Compares the seals as well, member by member, so whole lists of starting items can be
    // checked with one EXPECT_EQ.
    friend bool operator==(const Given&, const Given&) = default;
    // Used by the test framework when a comparison fails. The flags are widened to int to print as
    // a number, and the seals take part in the comparison but not in this text.
    friend std::ostream& operator<<(std::ostream& out, const Given& g) {
        return out << "{" << g.kind << ", " << int{g.flags} << ", " << g.number << ", " << g.sealCapacity << "}";
    }
};

// Each class's starting items in order into the free entries; those that
// find the inventory full are left out.
TEST_F(MimicryCompanionsTest, StartingItemsByClassUpToAFullInventory) {
    // The plain shields and the books recur in several rows, so they are written once here.
    const Given shield55{55, 0x05, 0, 0, {}}, shield56{56, 0x05, 0, 0, {}}, shield48{48, 0x05, 0, 0, {}};
    const Given books[] = {{292, 0x41, 0, 0, {}}, {279, 0x41, 0, 0, {}}};
    struct Case {
        const char* what;
        hack::HackFactory factory;
        std::vector<Given> items;
    };
    // The Easy classes get the same shield kind with flags 0x15 and seal 60 in a capacity of two;
    // the others get it with flags 0x05 and no seal. For Heizi the number of kind 388 varies too:
    // 3 normally, 5 on Easy and 1 on Hard.
    const Case cases[] = {
        {"Minamo", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), {shield55}},
        {"Minamo Hard", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamoHard>(), {shield55}},
        {"Minamo Easy", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamoEasy>(), {{55, 0x15, 0, 2, {60}}}},
        {"Zinpachi", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachi>(), {shield56}},
        {"Zinpachi Hard", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachiHard>(), {shield56}},
        {"Zinpachi Easy", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachiEasy>(), {{56, 0x15, 0, 2, {60}}}},
        {"Kihachi", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachi>(), {shield48, books[0], books[1]}},
        {"Kihachi Hard", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiHard>(), {shield48, books[0], books[1]}},
        {"Kihachi Easy", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiEasy>(),
         {{48, 0x15, 0, 2, {60}}, books[0], books[1]}},
        {"Heizi", hack::MakeFactory<hacks::VeyraHackMimicryOfHeizi>(), {shield48, {388, 0x09, 3, 0, {}}}},
        {"Heizi Easy", hack::MakeFactory<hacks::VeyraHackMimicryOfHeiziEasy>(),
         {{48, 0x15, 0, 2, {60}}, {388, 0x09, 5, 0, {}}}},
        {"Heizi Hard", hack::MakeFactory<hacks::VeyraHackMimicryOfHeiziHard>(), {shield48, {388, 0x01, 1, 0, {}}}},
    };
    for (const Case& c : cases) {
        // Out of 20 entries, 0 held leaves room for the whole list, 19 leaves one entry, and 20
        // leaves none.
        for (const std::uint32_t held : {0u, 19u, 20u}) {
            SCOPED_TRACE(testing::Message() << c.what << " holding " << held);
            Play(c.factory, 1, 1);
            PrepareInventory(game, [&] { Tick(); }, 20, held);
            // The call must return 1 even with the inventory full, where nothing is handed out.
            EXPECT_EQ(RunAddHaveItem(), 1);
            std::vector<Given> given;
            // Reading starts behind the `held` items already there, so the list contains just what
            // the hack added, in entry order.
            for (const game::ObjRecordBuffer& record : InventoryRecordsFrom(game, held)) {
                const game::ConstObjView item(record);
                // The seal array has a fixed size and the count says how much of it is in use, so
                // the copy stops at the count.
                std::vector<std::uint8_t> seals(item[ItemRecord::kSealIds].begin(),
                                                item[ItemRecord::kSealIds].begin() + item[ItemRecord::kSealCount]);
                given.push_back({item[ItemRecord::kKind], item[ItemRecord::kFlags], item[ItemRecord::kNumber],
                                 item[ItemRecord::kSealCapacity], seals});
            }
            std::vector<Given> expected = c.items;
            // The wanted list is cut to the free entries. Kihachi's three items with 19 held
            // become min(3, 1) = 1, the shield, and with 20 held the list is empty.
            expected.resize(std::min<std::size_t>(expected.size(), 20 - held));
            EXPECT_EQ(given, expected);
        }
    }
}

}  // namespace
}  // namespace sim

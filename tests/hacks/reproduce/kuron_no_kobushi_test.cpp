// KuronNoKobushi's item steps, branch, hero rule, arrows and trap table, and
// OugiSaishokuShugi's grass-only tables, each class selected as the menu
// selects it and run through the real driver and pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "hack/hack_context.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/written_pop_rows.h"
#include "items/original_item.h"
#include "items/original_item_weapon.h"
#include "kuron_no_kobushi_fixture.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Where a new item lies: mid-floor, on the floor at its start, or placed (+96
// of 80) at its start.
enum class KuronLying { kFloor, kFloorStart, kShopStart };

// Fixture for one rolled item: a test plays a floor, sets the hero, places the item and then calls
// Pass with the scripted draws. PlayLying and PlaceLying must get the same KuronLying, since one
// sets the moment in the floor and the other how the item lies on it.
class KuronItems : public sim::KuronNoKobushiTest {
protected:
    // Mid-floor: the driver has seen this floor before.
    void PlayLying(KuronLying lying) {
        // The second argument is 10 for a floor under way and 1 for a floor at its start.
        Play(20, lying == KuronLying::kFloor ? 10 : 1);
        // The 20 has to match the floor given to Play. With the context already on that floor, the
        // next pass is not taken for a floor start, which selects other rolls for placed
        // bracelets, scrolls, pots and sleep grass.
        if (lying == KuronLying::kFloor) hack::TheHackContext().floor = 20;
    }
    // Of the class the game gives the kind.
    void PlaceLying(std::uint16_t kind, std::int32_t number, KuronLying lying) {
        // The class comes from the game's own definition of the kind, so a case can name any kind
        // and still reach the step meant for that class.
        const std::uint16_t itemClass = GameItemDefinition(kind).itemClass;
        PlaceItem(kind, number)
            .PlaceState(lying == KuronLying::kShopStart ? ItemRecord::kPlaceState80 : ItemRecord::kPlaceState16)
            .Set(ItemRecord::kCategory, itemClass);
    }
    // Writes straight into the hero record of the game in play, so it comes after PlayLying in
    // each case.
    void SetHeroStrength(std::uint16_t strength) {
        Mem().Set(game.Record(game::ObjTable::kHeroRecord) + CharaRecord::kStrength, strength);
    }
};

// Each step by its rolls; an item a step changes into a later step's class
// is rolled again there.
TEST_F(KuronItems, StepsByTheirRolls) {
    // One item and the draws it meets, in the order they are consumed. The outcome depends on how
    // the item lies and on the hero's strength as well as on the draws.
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::int32_t number;
        KuronLying lying;
        std::uint16_t strength;
        std::vector<int> draws;
        std::uint16_t kindAfter;
    };
    constexpr std::uint16_t kWeak = 10;
    // 99 is the lowest strength that counts as strong: the case with 98 still turns the weapon
    // into 172 on a draw of 0.
    constexpr std::uint16_t kStrong = 99;
    constexpr KuronLying kFloor = KuronLying::kFloor;
    constexpr KuronLying kStart = KuronLying::kFloorStart;
    constexpr KuronLying kShop = KuronLying::kShopStart;
    // Many cases sit on either side of a limit. A weak hero's weapon becomes 172 at 127, but at
    // 128 it goes on: the next 0 picks 84, two draws go to its counter, and 255, 0, 0 in the
    // bracelet step make it 85. Staffs split at 159 and 160, grass at 239 and 240. Shifting a draw
    // in such a chain changes what each later draw decides.
    const Case cases[] = {
        {"weapon into the seed", 3, 0, kFloor, kWeak, {127}, 172},
        {"shield into the seed", 50, 0, kFloor, kWeak, {0}, 172},
        {"98 is not strong", 3, 0, kFloor, 98, {0}, 172},
        // 218 is a scroll for the last step: 100, then 0 and 255 keep it.
        {"strong weapon: the fight scroll", 3, 0, kFloor, kStrong, {0, 128, 100, 0, 255}, 218},
        // 84 takes two counter draws, then the bracelet step's 255, 0, 0.
        {"strong weapon: 84 rolled again", 3, 0, kFloor, kStrong, {0, 127, 0, 0, 255, 0, 0}, 85},
        {"weapon at 128: 84 rolled again", 3, 0, kFloor, kWeak, {128, 0, 0, 0, 255, 0, 0}, 85},
        {"thrown item of 1 untouched", 129, 1, kFloor, kWeak, {0}, 129},
        {"thrown items of 2", 129, 2, kFloor, kWeak, {0}, 172},
        {"staff into the seed", 351, 3, kFloor, kWeak, {159}, 172},
        {"staff at 160 kept", 351, 3, kFloor, kStrong, {160}, 351},
        {"bracelet placed at floor start", 100, 0, kShop, kWeak, {7}, 89},
        {"bracelet at floor start, not placed", 100, 0, kStart, kWeak, {7, 0, 19}, 85},
        {"bracelet placed at 8", 100, 0, kShop, kWeak, {8, 239, 20}, 84},
        {"bracelet picked", 100, 0, kFloor, kWeak, {0, 240, 14}, 108},
        {"grass into the seed", 157, 0, kFloor, kWeak, {239}, 172},
        {"grass at 240 kept", 157, 0, kFloor, kWeak, {240}, 157},
        {"strong: grass stays grass", 157, 0, kFloor, kStrong, {0}, 157},
        {"sleep grass mid-floor kept", 175, 0, kFloor, kWeak, {0}, 175},
        {"sleep grass at floor start", 175, 0, kStart, kWeak, {0}, 172},
        {"scroll placed: uprooting", 191, 0, kShop, kWeak, {31, 127}, 200},
        {"scroll placed: kept", 191, 0, kShop, kWeak, {31, 128}, 191},
        {"scroll: trouble", 191, 0, kStart, kWeak, {31, 199, 127}, 195},
        {"scroll: fight", 191, 0, kFloor, kWeak, {0, 199, 128}, 218},
        {"scroll picked", 191, 0, kFloor, kWeak, {0, 200, 22}, 225},
        {"rice ball untouched", 146, 0, kFloor, kWeak, {0}, 146},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayLying(c.lying);
        SetHeroStrength(c.strength);
        PlaceLying(c.kind, c.number, c.lying);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        // A kept item must keep its number too. After a change the number comes from the new
        // kind's own rolls, so it is not compared here.
        if (c.kind == c.kindAfter) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        }
    }
}

// Draws after the kind's own are repeated, so that the number does not
// depend on how many the kind change takes.
TEST_F(KuronItems, PotsAndTheirNumbers) {
    struct Case {
        std::string name;
        KuronLying lying;
        std::vector<int> draws;
        std::uint16_t kindAfter;
        std::int32_t numberAfter;
    };
    // The pot starts as 390 with number 2, which no case expects afterwards, so a leftover value
    // cannot pass. When placed at floor start, 31 gives 388 at once while 32 moves on to the pick.
    // The trailing draws then set the number: the 2s end at 6, the 0s at 3 and the 1s at 4.
    const Case cases[] = {
        {"placed at floor start: the keeping pot", KuronLying::kShopStart, {31, 2, 2, 2, 2}, 388, 6},
        {"placed at floor start at 32: picked", KuronLying::kShopStart, {32, 240, 8, 0, 0, 0, 0}, 399, 3},
        {"mid-floor below 32: picked", KuronLying::kFloor, {0, 255, 0, 1, 1, 1, 1}, 389, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayLying(c.lying);
        PlaceLying(390, 2, c.lying);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
    }
}

// A pot that becomes the branch (kind 1) ends with neither blessing nor
// curse, whatever the weapon's own roll of them gave (the pot's class is the
// game's, so the kind change rolls them).
TEST_F(KuronItems, PotTurnedIntoTheBranchLosesItsBlessingElseItsCurse) {
    constexpr std::uint8_t kBoth = ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed;
    // Each row follows the two draws that choose the branch and steers the kind change's own
    // rolls. Three flag settings times four rows give twelve runs, and the flags must end clear in
    // each.
    const std::vector<std::vector<int>> rerolls = {{0, 0, 0, 0, 0}, {99, 0, 0, 0, 0}, {99, 0, 255, 0, 1},
                                                   {0, 255, 255, 255, 2}};
    for (const std::uint8_t flags : {ItemRecord::kFlagBlessed, ItemRecord::kFlagCursed, kBoth}) {
        for (const std::vector<int>& reroll : rerolls) {
            SCOPED_TRACE("flags " + std::to_string(flags) + ", reroll from " + std::to_string(reroll[0]));
            Play();
            PlaceLying(393, 3, KuronLying::kFloor);
            // Set after PlaceLying, so that the flags under test are on the record the pass reads.
            Mem().Set(Item() + ItemRecord::kFlags, flags);
            // 239 is the last value below the 240 that sends a pot to the picked kinds, so these
            // two draws lead to kind 1.
            std::vector<int> draws{32, 239};
            draws.insert(draws.end(), reroll.begin(), reroll.end());
            Pass(draws);
            // Stops here if the pot did not become the branch, since the flag and number checks
            // below hold for that kind alone.
            ASSERT_EQ(ItemValue(ItemRecord::kKind), 1);
            EXPECT_EQ(ItemValue(ItemRecord::kFlags) & kBoth, 0);
            // The rows end in different draws, so the number is checked against its range of 4 to
            // 6 and not against one value.
            EXPECT_GE(ItemValue(ItemRecord::kNumber), 4);
            EXPECT_LE(ItemValue(ItemRecord::kNumber), 6);
        }
    }
}

// Kind 3 with a draw of 0 becomes 172 when the item is new, as in StepsByTheirRolls. Here the same
// draw must cause no write to the record at all, which is stricter than finding the kind
// unchanged.
TEST_F(KuronItems, AnItemSeenBeforeIsLeftAlone) {
    Play();
    PlaceKnownItem(3);
    Pass({0});
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 3);
}

TEST_F(KuronItems, TheBranchIsRegisteredAsKind1) {
    const hack::VeyraHack& hack = Play();
    // Asserted before the entry is indexed, since reading element 0 of an empty list would be
    // undefined.
    ASSERT_EQ(hack.OriginalItems().size(), 1U);
    const hack::OriginalItemEntry& entry = hack.OriginalItems()[0];
    EXPECT_EQ(entry.itemKind, 1);
    EXPECT_EQ(entry.firstFloor, 1);
    EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
    // The pointer cast yields null for an item of another class, so this checks the concrete type
    // behind the entry.
    EXPECT_NE(dynamic_cast<const items::OriginalItemWeaponKaifukueda*>(items::ItemOf(entry)), nullptr);
}

// ---- Both classes.

enum class Fist { kKuron, kOugi };
constexpr Fist kBothFists[] = {Fist::kKuron, Fist::kOugi};
std::string NameOf(Fist which) { return which == Fist::kOugi ? "OugiSaishokuShugi" : "KuronNoKobushi"; }

// The fixture is typed on KuronNoKobushi, so OugiSaishokuShugi is selected through SelectIn. This
// lets one loop run the same checks on both.
class KuronAndOugi : public sim::KuronNoKobushiTest {
protected:
    // Returns the common base, so callers reach what both classes share. The two branches use
    // different dungeon blocks.
    hack::VeyraHack& PlayAs(Fist which, std::uint16_t floor = 5) {
        if (which == Fist::kOugi) {
            return SelectIn<hacks::VeyraHackOugiSaishokuShugi>(sim::NightmareMPTablesUndrawnBlock(), floor, 10);
        }
        return Play(floor);
    }
};

// +434 of neither 0 nor 0xFFFF becomes 0xFFFF; bit 0x20 of +102 is set.
TEST_F(KuronAndOugi, HeroRule) {
    struct Case {
        std::uint16_t fight;
        std::uint8_t flags;
        std::uint16_t fightAfter;
        std::uint8_t flagsAfter;
    };
    // The cases separate the two halves of the rule. {1, 0x20} changes the counter alone, {0,
    // 0x00} the flag alone, and {5, 0x01} both, giving 0x21 because the other bits survive. {0,
    // 0x20} and {0xFFFF, 0x21} are already settled.
    const Case cases[] = {
        {5, 0x01, 0xFFFF, 0x21}, {0, 0x20, 0, 0x20}, {0xFFFF, 0x21, 0xFFFF, 0x21}, {1, 0x20, 0xFFFF, 0x20},
        {0, 0x00, 0, 0x20},
    };
    for (const Fist which : kBothFists) {
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(which) + " fight " + std::to_string(c.fight) + " flags " + std::to_string(c.flags));
            PlayAs(which);
            SetHeroU16(CharaRecord::kFightCounter.Offset(), c.fight);
            SetHeroU8(CharaRecord::kFlagByte102.Offset(), c.flags);
            // The hero record may be written just when one of the two values differs, so settled
            // cases also prove that no needless write happens.
            const bool changes = c.fight != c.fightAfter || c.flags != c.flagsAfter;
            Pass();
            EXPECT_EQ(RecordWritten(game::ObjTable::kHeroRecord), changes);
            EXPECT_EQ(HeroU16(CharaRecord::kFightCounter.Offset()), c.fightAfter);
            EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kFlagByte102.Offset())), c.flagsAfter);
            // A second pass finds 0xFFFF or 0 and the bit set, so the rule must leave the record
            // alone from then on.
            Pass();
            EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
        }
    }
}

TEST_F(KuronAndOugi, ArrowData) {
    for (const Fist which : kBothFists) {
        SCOPED_TRACE(NameOf(which));
        PlayAs(which);
        // PlayAs leaves the game on floor 5, so moving to 6 gives the hack a floor start before
        // the item data is read.
        StartFloor(6);
        for (const int kind : {129, 130, 131, 134}) {
            SCOPED_TRACE(kind);
            // The entry is an offset within the dungeon block, so the block's base is added to
            // reach the item's data.
            const game::GameAddress data = Block() + game::ItemDataEntryOf(kind)->Value();
            EXPECT_EQ(Mem().Bytes(data + 22, 3), (Bytes{238, 15, 0}));
        }
    }
}

// Kuron: the dungeon's own traps without its eight kinds; Ougi keeps the
// control as it was and turns no item.
TEST_F(KuronAndOugi, TrapTablesAndOugisPlainItems) {
    // The expected table is built from the dungeon's default and then thinned by kind, so the test
    // follows the default if its rows or weights change.
    hack::TrapPopControl expected;
    hacks::VeyraHackKuronNoKobushi& kuron = Play();
    hacks::SetTrapPopDataDefault(expected);
    const std::vector<std::uint16_t> removed{5, 7, 21, 25, 26, 27, 31, 39};
    std::erase_if(expected.table, [&](const hack::PopData& entry) {
        return std::ranges::find(removed, entry.id) != removed.end();
    });
    // Guards the comparison below: two empty tables would be equal and prove nothing.
    ASSERT_FALSE(expected.table.empty());
    kuron.SetTrapPopControlData();
    EXPECT_EQ(sim::TrapTableOf(kuron.trapPop), sim::TrapTableOf(expected));

    hack::VeyraHack& ougi = PlayAs(Fist::kOugi);
    // Copied before the call, because SetTrapPopControlData works on the same control object that
    // is compared afterwards.
    const sim::TrapTable before = sim::TrapTableOf(ougi.trapPop);
    ougi.SetTrapPopControlData();
    EXPECT_EQ(sim::TrapTableOf(ougi.trapPop), before);
    EXPECT_TRUE(ougi.OriginalItems().empty());
    // The same kind and draw that KuronNoKobushi turns into 172 for a weak hero, here expected to
    // stay 3.
    PlaceItem(3);
    Pass({0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 3);
}

// ---- OugiSaishokuShugi's item tables, written by floor starts into a block
// of the test's own (room for every row, so nothing is drawn).

constexpr std::size_t kOugiMonsterRows = 30;
// Both row counts size the block and are also template arguments of OugiTables, so the spec and
// the fixture agree on how many rows there are.
constexpr std::size_t kOugiTrapRows = 20;
constexpr int kOugiListRows = 40;
constexpr std::uint16_t kOugiFillerKind = 1000;
// kOugiOwnItems has no entry for this pop type; ItemWeights is told of it when it collects a
// kind's weights.
constexpr int kOugiPopTypeWithoutList = 13;
// Filler rows start at 150, beyond the 1 to 99 of the real rows, so they take up room without
// adding to the floors played.
constexpr std::uint8_t kOugiUnlistedFloor = 150;

// Weapons, shields, bracelets, the grass floor list (6) and shop (20), a
// scroll list (9) and the normal shop (15).
const std::map<int, std::vector<sim::PopEntrySpec>> kOugiOwnItems = {
    {0, {{10, 3}}},
    {1, {{10, 50}}},
    {2, {{10, 100}}},
    {6, {{10, 157}, {10, 162}, {10, 172}, {10, 175}, {10, 181}, {10, 178}}},
    {9, {{10, 191}}},
    {15, {{10, 388}}},
    {20, {{10, 157}, {10, 177}, {10, 182}}},
};

// Each table gets its real row first and resize then appends filler: one monster row becomes 30
// and one trap row 20. Assigning the rows after the resize would throw the padding away.
sim::DungeonBlockSpec OugiPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.monsters = {{1, 99, 7, 73, 1}};
    spec.monsters.resize(kOugiMonsterRows, {kOugiUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 1}};
    spec.traps.resize(kOugiTrapRows, {kOugiUnlistedFloor, 1, 1, 1});
    sim::AddPaddedItemLists(spec, kOugiOwnItems, kOugiListRows, kOugiListRows, kOugiFillerKind);
    return spec;
}

class OugiTables : public sim::WrittenPopRows<sim::OugiSaishokuShugiTest, kOugiMonsterRows, kOugiTrapRows> {
protected:
    void PlayOwn() { SelectIn<hacks::VeyraHackOugiSaishokuShugi>(OugiPopBlock(), 5); }
};

TEST_F(OugiTables, GrassOnlyItemLists) {
    using PerList = std::map<int, std::uint32_t>;
    // Weights by pop type after the floor start; an empty map means the kind is on no list. Each
    // listed kind began at 10. On floor list 6, 157 and 181 drop to 4 and 175 to 1, while 162, 172
    // and 178 vanish. Shop list 20 keeps 157 at 4 and 177 at 3 and loses 182. The scroll 191 and
    // pot 388 stay at 10.
    const std::vector<std::pair<std::uint16_t, PerList>> cases = {
        {3, {}},          {50, {}}, {100, {}}, {157, {{6, 4}, {20, 4}}}, {162, {}}, {172, {}}, {178, {}},
        {175, {{6, 1}}},  {181, {{6, 4}}},     {177, {{20, 3}}},         {182, {}},
        // Lists left empty keep the game's rows.
        {191, {{9, 10}}}, {388, {{15, 10}}},
    };
    PlayOwn();
    StartFloor(6);
    for (const auto& [kind, weights] : cases) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(ItemWeights(kind, kOugiPopTypeWithoutList), weights);
    }
}

TEST_F(OugiTables, EveryFloorItemIsAGrass) {
    PlayOwn();
    // Taken before the floor start, so that the rewritten section can be compared with the
    // original row count.
    const auto section5 = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    StartFloor(6);
    // The whole weight of 20 sits at index 6, the grass floor list of kOugiOwnItems, and the other
    // fourteen entries are 0, so no other class can be chosen.
    const Words weights{0, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, weights);
    const auto rows = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    // The rewrite must change weights in place, neither adding nor dropping rows.
    ASSERT_EQ(rows.size(), section5.size());
    for (const Words& row : rows) EXPECT_EQ(row, (Words{0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace

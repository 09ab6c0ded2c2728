// The BubbleBurst economies' patches and tables, each variant beside the
// other: condition and item patches, the floor-start seals and deep-floor
// script, the dungeon rows, the Bubble slime and its attack, the drop rates
// and the appearance tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bubble_burst_fixture.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/data/game_data_resource.h"
#include "game/memory/patch_writers.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_message_effect_routine.h"
#include "hack/pop_control.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using hacks::BubbleVariant;
using hacks::VeyraHackBubbleBurst;
using hacks::VeyraHackBubbleBurstPrototype;
using Rec = game::MonsterStatusRecord;
// Special arguments for the patch writers: kKeep leaves an operand as it is, kRestore puts the
// original value back.
constexpr int kKeep = game::KeepValue;
constexpr int kRestore = game::RestoreValue;
constexpr BubbleVariant kVariants[] = {BubbleVariant::kBubbleBurst, BubbleVariant::kPrototype};

const char* NameOf(BubbleVariant v) { return v == BubbleVariant::kBubbleBurst ? "BubbleBurst" : "Prototype"; }

// Plays either variant through the shared Base. Most patch tests build the expected data block
// with the game's own patch writers, run the hack's step from the same starting bytes and compare
// the two blocks whole, so a stray write fails as well as a missing one.
class BubbleTablesTest : public BubbleEconomyTest<VeyraHackBubbleBurst> {
protected:
    // Selected on the floor, after the driver's first tick (the floor start).
    Base& PlayAs(BubbleVariant variant, std::uint16_t floor) {
        // The two hacks are different classes, so both arms are cast to Base& to give the
        // conditional one common type.
        Base& hack = variant == BubbleVariant::kPrototype
                         ? static_cast<Base&>(SelectIn<VeyraHackBubbleBurstPrototype>(Spec(), floor))
                         : static_cast<Base&>(SelectIn<VeyraHackBubbleBurst>(Spec(), floor));
        DriverTick();
        return hack;
    }
    // The states are written after PlayAs has ticked, because the floor start rolls them and would
    // replace the ones a test asks for. Nothing is run afterwards: the test calls the step it
    // checks.
    Base& PlayWith(BubbleVariant variant, std::uint16_t floor, const States& states) {
        Base& hack = PlayAs(variant, floor);
        hack.states = states;
        return hack;
    }
    // The data block as `body` leaves it; the block is put back as it was.
    Bytes BlockAfter(const std::function<void()>& body) {
        // The snapshot lets two calls in a row start from identical bytes, which the comparisons
        // rely on. It covers the data block alone; changes that `body` makes to the hack's own
        // fields, such as itemPop, remain.
        const Bytes before = Mem().Bytes(Block(), kBlockSize);
        Run(body);
        Bytes after = Mem().Bytes(Block(), kBlockSize);
        Mem().SetBytes(Block(), before);
        return after;
    }
    Bytes Data(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    // The hero's shield carries `count` copies of seal 83.
    void WearSeal83(int count) {
        WearKinds(game, {0, 50});
        SetSeals(std::vector<std::uint8_t>(static_cast<std::size_t>(count), 83), 401);
        Tick();
    }
    // Gives {first floor, last floor, number} for the entries of one kind and level, in table
    // order and with duplicates kept. A kind that is absent gives an empty list, which is how the
    // tests express a removal.
    static std::vector<Words> EntriesOf(const hack::PopTable& table, std::uint16_t kind, std::uint8_t level = 0) {
        std::vector<Words> entries;
        for (const hack::PopData& entry : table) {
            if (entry.id == kind && entry.level == level) {
                entries.push_back({entry.firstFloor, entry.LastFloor(), entry.popNumber});
            }
        }
        return entries;
    }

private:
    static constexpr std::uint32_t kBlockSize = game::GameDataResource::kMasterBlockSize;
    // Type 16's lists hold the kinds the item edits name.
    static DungeonBlockSpec Spec() {
        DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
        // Each listed kind gets the number 5, so an entry that a variant leaves alone still reads
        // 5 in the item table test.
        const auto list = [](std::initializer_list<std::uint16_t> kinds) {
            std::vector<PopEntrySpec> entries;
            for (const std::uint16_t kind : kinds) entries.push_back({5, kind});
            return entries;
        };
        spec.items.lists[1] = list({65, 69});
        spec.items.lists[2] = list({81, 99, 102, 103, 110});
        spec.items.lists[6] = list({166, 169});
        spec.items.lists[7] = list({190, 191, 202, 214, 225, 226});
        spec.items.lists[10] = list({388, 390, 401, 403});
        // Shop list 0 is read back as table type 15 and shop list 3 as type 18; the item lists
        // keep their own index as the type.
        spec.shops.lists[0] = list({166, 169, 81});
        spec.shops.lists[3] = list({202, 214});
        return spec;
    }
    DungeonBlockSpec PlayBlock() const override { return Spec(); }
};

// ---- Condition and item patches.

TEST_F(BubbleTablesTest, ConditionPatchesFollowTheConditionWithTheCountOfSeal83) {
    // R stands for a patch that is not in force: the writers take -1 as the request to restore.
    constexpr int R = -1;
    for (const BubbleVariant variant : kVariants) {
        // Condition 7 lies past the last state and must leave all these patches restored, as 3 and
        // 6 do.
        for (int c = 0; c <= 7; ++c) {
            SCOPED_TRACE(testing::Message() << NameOf(variant) << " condition " << c);
            Base& hack = PlayWith(variant, 30, {3, 3, 3, 3, c});
            WearSeal83(2);
            const int bubble83 = variant == BubbleVariant::kBubbleBurst ? 5 : 3;
            // The two worn copies of seal 83 are added to a base that depends on the condition. At
            // condition 0 that is 2 + 5 = 7 for BubbleBurst and 2 + 3 = 5 for the prototype; at
            // condition 1 both give 2 + 2 = 4. The count also raises seal 82 to 3 at condition 2.
            const int seal83 = c == 0 ? 2 + bubble83 : c == 1 ? 2 + 2 : R;
            const int seal82 = c == 2 ? 2 + 1 : R;
            const int bracelets = c == 0 ? 1 : R;
            const int seals2And55 = c == 1 ? 1 : R;
            const int bracelet92 = c == 4 || c == 5 ? 1 : R;
            const Bytes expected = BlockAfter([&] {
                game::ApplySealPatches(83, seal83);
                game::ApplySealPatches(82, seal82);
                game::PatchBraceletSites(91, bracelets);
                game::PatchBraceletSites(99, bracelets);
                game::ApplySealPatches(2, seals2And55);
                game::ApplySealPatches(55, seals2And55);
                game::PatchBraceletSites(92, bracelet92);
            });
            EXPECT_TRUE(BlockAfter([&] { hack.Cds3Veyra(); }) == expected);
        }
    }
}

TEST_F(BubbleTablesTest, ItemPatchesByConditionAndFood) {
    struct Case {
        BubbleVariant variant;
        States states;
        std::function<void()> expected;
        bool tablesBuilt;
    };
    // Condition 0 turns on the script patch and seal 32, and conditions 2 and 6 restore them. The
    // byte at 0x86B32 follows food instead: 127 at food 0, restored at food 1. The prototype has
    // food 0 in both cases and leaves that byte alone, which the whole-block comparison confirms.
    const Case cases[] = {
        {BubbleVariant::kBubbleBurst, {3, 3, 0, 3, 0},
         [] {
             game::PatchScript5B23(1);
             game::ApplySealPatches(32, 1);
             game::WriteGameBytes(game::DataOffsets{game::DataOffset{0x86B32}}, {127});
         },
         true},
        {BubbleVariant::kBubbleBurst, {3, 3, 1, 3, 2},
         [] {
             game::PatchScript5B23(kRestore);
             game::ApplySealPatches(32, -1);
             game::RestoreDataBytes(game::DataOffset{0x86B32}, 1);
         },
         true},
        {BubbleVariant::kPrototype, {3, 3, 0, 3, 0},
         [] {
             game::NopDataBytes(game::DataOffset{0x5B24}, 10, true);
             game::ApplySealPatches(32, 1);
         },
         false},
        {BubbleVariant::kPrototype, {3, 3, 0, 3, 6},
         [] {
             game::NopDataBytes(game::DataOffset{0x5B24}, 10, false);
             game::ApplySealPatches(32, -1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.variant) << " condition " << c.states[4]);
        Base& hack = PlayWith(c.variant, 30, c.states);
        // The patched state first, so that the restores have something to restore.
        Mem().Fill(Block() + 0x5B20, 16, 0x77);
        Mem().SetU8((Block() + 0x86B32).Value(), 0x55);
        // Emptied so that a table found below was built by this call of Cds3Item and not by an
        // earlier step.
        hack.itemPop.Clear();
        const Bytes expected = BlockAfter(c.expected);
        EXPECT_TRUE(BlockAfter([&] { hack.Cds3Item(); }) == expected);
        // BlockAfter put the block back but not the hack's tables, so they can still be examined
        // here.
        EXPECT_EQ(!hack.itemPop.IsEmpty(), c.tablesBuilt);
    }
    // The bytes themselves.
    PlayWith(BubbleVariant::kBubbleBurst, 30, {3, 3, 0, 3, 3});
    // Run directly, not through BlockAfter, so the written bytes are still in the block when read.
    // Condition 3 with food 0 shows that the 127 doesn't depend on the condition.
    Run(&hack::VeyraHack::Cds3Item);
    EXPECT_EQ(Data(0x86B32, 1), Bytes{127});
    PlayWith(BubbleVariant::kPrototype, 30, {3, 3, 0, 3, 0});
    Run(&hack::VeyraHack::Cds3Item);
    EXPECT_EQ(Data(0x5B24, 10), Bytes(10, 0x06));
}

TEST_F(BubbleTablesTest, FloorStartSealsAndTheDeepFloorsScript) {
    // The length has to match the 22 bytes restored at the same offset on the other floors, or
    // part of the script would be left behind.
    const Bytes deepScript{0x1F, 0xB0, 0x07, 0x01, 0x70, 0x70, 0x1F, 0xB0, 0x06, 0x01, 0x27,
                           0x10, 0x1F, 0xB0, 0x01, 0x01, 0x70, 0x70, 0x06, 0x06, 0x06, 0x06};
    // 86 and 99 are the ends of the deep range, 85 and 100 the floors just outside it.
    for (const std::uint16_t floor : {85, 86, 99, 100}) {
        SCOPED_TRACE(floor);
        Base& hack = PlayWith(BubbleVariant::kBubbleBurst, floor, {3, 3, 3, 3, 3});
        // Filler that is neither the script nor the original, so that a restore that did nothing
        // would show.
        Mem().Fill(Block() + 0x1CD26, 22, 0x77);
        const bool deep = floor >= 86 && floor <= 99;
        const Bytes expected = BlockAfter([&] {
            // The first two operands are kept on every floor; the third is 88 on deep floors and
            // restored elsewhere.
            game::PatchChr1CA90(kKeep, kKeep, deep ? 88 : kRestore);
            if (deep) {
                // Data:: names the scope of Array here although the fixture has a method called
                // Data, because C++ ignores functions when it looks up a name before ::.
                game::WriteGameBytes(game::DataOffsets{game::DataOffset{0x1CD26}},
                                     Data::Array<int>(std::vector<int>(deepScript.begin(), deepScript.end())));
            } else {
                game::RestoreDataBytes(game::DataOffset{0x1CD26}, 22);
            }
        });
        EXPECT_TRUE(BlockAfter([&] { hack.Cds1MonsterAttack(); }) == expected);
        // The step runs a second time because BlockAfter undid the first, and the bytes are now
        // read from the block itself.
        Run(&hack::VeyraHack::Cds1MonsterAttack);
        EXPECT_EQ(Data(0x1CD26, 22), deep ? deepScript : Pristine(0x1CD26, 22));
    }

    Base& hack = PlayAs(BubbleVariant::kBubbleBurst, 30);
    const Bytes neutral = BlockAfter([] {
        // These are the four seals that shift BubbleBurst's roll; the step is expected to set the
        // value of each to 0.
        for (const std::uint8_t seal : std::initializer_list<std::uint8_t>{70, 87, 74, 85}) {
            game::ApplySealPatches(seal, 0);
        }
    });
    EXPECT_TRUE(BlockAfter([&] { hack.Cds1Item(); }) == neutral);

    // The prototype has none of the three floor-start patches.
    Base& prototype = PlayAs(BubbleVariant::kPrototype, 90);
    // Floor 90 is inside the range where BubbleBurst writes its deep-floor script, so an empty
    // write list shows that the prototype skips these steps and isn't just on a quiet floor.
    Run([&] {
        prototype.Cds1Item();
        prototype.Cds1MonsterAttack();
        prototype.Cds1MonsterStatus();
    });
    EXPECT_TRUE(BlockWrites().empty());
}

TEST_F(BubbleTablesTest, MonsterSettingPatchesByTheMonstersState) {
    for (const int monsters : {6, 0, 5}) {
        SCOPED_TRACE(monsters);
        Base& hack = PlayWith(BubbleVariant::kBubbleBurst, 30, {3, 3, 3, monsters, 3});
        // Monsters at Burst (6) lower the first operand from 40 to 27; 0 and 5 show that neither
        // the other extreme nor the state next to Burst does so.
        const Bytes expected = BlockAfter([&] { game::PatchMain1000E(monsters == 6 ? 27 : 40, 10); });
        EXPECT_TRUE(BlockAfter([&] { hack.Cds3MonsterSetting(); }) == expected);
    }
}

// ---- Dungeon rows.

TEST_F(BubbleTablesTest, DungeonRowsByArmsSundriesAndFloor) {
    struct Case {
        const char* what;
        BubbleVariant variant;
        std::uint16_t floor;
        States states;
        std::uint16_t column0, column11;
        bool defaultLayout;
        Words shops;
        Words weights;
    };
    const Words shops{180, 10, 10, 10, 10, 10, 10, 10, 10, 0, 10, 0, 0};
    const Words richShops{0, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Words weights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0};
    // Differs from the ordinary weights at positions 2, 7 and 10, which drop to zero.
    const Words burstWeights{15, 15, 0, 5, 6, 20, 50, 0, 0, 30, 0, 0, 20, 0, 0};
    // Arms at Bubble selects the rich shops, the default layout and columns 31 and 0, but not on
    // floor 86; on floor 91 it applies again. Sundries at Burst zeroes shop positions 3, 6 and 7
    // and uses the reduced item weights. With both, the shops follow arms while the weights still
    // follow sundries. The prototype's ordinary column 0 is 6 where BubbleBurst has 10.
    const Case cases[] = {
        {"arms Bubble", BubbleVariant::kBubbleBurst, 30, {0, 3, 3, 3, 3}, 31, 0, true, richShops, weights},
        {"arms Bubble on floor 86", BubbleVariant::kBubbleBurst, 86, {0, 3, 3, 3, 3}, 10, 16, false, shops,
         weights},
        {"arms Bubble on floor 91", BubbleVariant::kBubbleBurst, 91, {0, 3, 3, 3, 3}, 31, 0, true, richShops,
         weights},
        {"sundries Burst", BubbleVariant::kBubbleBurst, 30, {1, 6, 3, 3, 3}, 10, 16, false,
         {180, 10, 10, 0, 10, 10, 0, 0, 10, 0, 10, 0, 0}, burstWeights},
        {"arms Bubble, sundries Burst", BubbleVariant::kBubbleBurst, 30, {0, 6, 3, 3, 3}, 31, 0, true, richShops,
         burstWeights},
        {"prototype", BubbleVariant::kPrototype, 30, {3, 3, 3, 3, 3}, 6, 16, false, shops, weights},
        {"prototype, arms Bubble", BubbleVariant::kPrototype, 30, {0, 3, 3, 3, 3}, 31, 0, true, richShops,
         weights},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayWith(c.variant, c.floor, c.states);
        // Read before the step runs, then altered in columns 0 and 11, so the comparison also
        // proves that the remaining columns are untouched.
        std::vector<Words> section4 = SectionRows(Mem(), game::kSection4, 2, 17);
        for (Words& row : section4) {
            row[0] = c.column0;
            row[11] = c.column11;
        }
        // Both layouts are obtained by restoring them in turn and reading the rows, so the test
        // needs no copy of the floor's data.
        Run([] { game::RestoreSection3Rows(game::RowSource::kFloorsOwn); });
        const std::vector<Words> ownLayout = SectionRows(Mem(), game::kSection3, 3, 17);
        Run([] { game::RestoreSection3Rows(game::RowSource::kDefault); });
        const std::vector<Words> defaultLayout = SectionRows(Mem(), game::kSection3, 3, 17);
        // If the two layouts were equal, the layout check below would pass whichever one the step
        // chose.
        ASSERT_NE(ownLayout, defaultLayout);
        // The other layout first, so that the step has to write its own.
        Run([&] {
            game::RestoreSection3Rows(c.defaultLayout ? game::RowSource::kFloorsOwn : game::RowSource::kDefault);
        });

        Run(&hack::VeyraHack::Cds1Map);
        EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), section4) << "columns 0 and 11, the others kept";
        EXPECT_EQ(SectionRows(Mem(), game::kSection3, 3, 17), c.defaultLayout ? defaultLayout : ownLayout);
        for (const Words& row : SectionRows(Mem(), game::kSection5, 4, 13)) EXPECT_EQ(row, c.shops);
        for (const Words& row : SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, c.weights);
    }
}

// ---- Monster statuses.

TEST_F(BubbleTablesTest, TheBubbleSlimeAndItsWeakeningAttack) {
    Base& hack = PlayAs(BubbleVariant::kBubbleBurst, 30);
    const Bytes before = Mem().Bytes(Block(), game::GameDataResource::kMasterBlockSize);
    // Writes the expected routine once to learn which bytes it consists of. The recorded writes
    // serve as the expectation after the block has been put back.
    Run([] {
        game::WriteChrMessageEffectRoutine(
            3402, "衰弱攻撃！",
            {game::ChainedValueRow(1994, 253, 253, 253, 253), game::ChainedValueRow(1995, 65533, 65533, 65533, 65533)},
            {0x1000006B, 0x20000042, 0x2000005F}, game::ChrRedirect::kNone, game::ChrAttackTarget::kSearch);
    });
    const std::vector<Write> routine = BlockWrites();
    // An empty list would let the loop below pass without checking a byte.
    ASSERT_FALSE(routine.empty());
    // Removes the routine again, so that the bytes found after the floor start were written by the
    // hack.
    Mem().SetBytes(Block(), before);
    StartFloor(31, {0, 0, 0, 0, 0});
    for (const Write& w : routine) {
        EXPECT_EQ(Data(w.first, static_cast<std::uint32_t>(w.second.size())), w.second) << w.first;
    }

    (void)hack;
    // Type 334 is expected to be type 271's record with new stats, a drop and two routine words;
    // 3402 is the routine checked above.
    EXPECT_EQ(StatusRecordInGame(game, game::Monster(334)),
              ExpectedStatus(271).S(100, 45, 15, 2, 400).Drop(228, 3).W(Rec::kRoutine16, 3402).W(Rec::kRoutine18, 2348)
                  .record);
    // The look is kept in the header, apart from the status record, so it is built and compared
    // separately: type 271's header with the look of 237 copied in.
    game::MonsterStatusAll look(game::Monster(271), game::DataSource::kPristine);
    look.CopyLookFrom(game::Monster(237));
    const game::MonsterHeaderBuffer header = look.entryHeader;
    EXPECT_EQ(StatusHeaderInGame(game, game::Monster(334)), std::vector<std::uint8_t>(header.begin(), header.end()))
        << "the look of type 237";
}

TEST_F(BubbleTablesTest, DropRatesByTheMonstersStateAndType296sScroll) {
    const Data::Array<int> enemies = game::GetEnemyMonsterIds();
    ASSERT_EQ(enemies.size(), 158u);
    // The plain monster must not be type 296, whose drop item BubbleBurst replaces, or the
    // unchanged-item check below would fail.
    const int plain = enemies[0] == 296 ? enemies[1] : enemies[0];
    const game::MonsterStatusAll pristine(game::Monster(plain), game::DataSource::kPristine);
    const game::MonsterStatusAll pristine296(game::Monster(296), game::DataSource::kPristine);
    struct Case {
        BubbleVariant variant;
        int monsters;
        int rate;  // -1: the pristine rate
    };
    // The rate is 127 at monsters 0 and 31 at 1, stays pristine at 2 and 4, and is 0 at 5 and 6.
    // Type 296 follows the same rates; its item becomes 227 in BubbleBurst at every state and
    // stays pristine in the prototype.
    const Case cases[] = {
        {BubbleVariant::kBubbleBurst, 0, 127}, {BubbleVariant::kBubbleBurst, 1, 31},
        {BubbleVariant::kBubbleBurst, 2, -1},  {BubbleVariant::kBubbleBurst, 5, 0},
        {BubbleVariant::kBubbleBurst, 6, 0},   {BubbleVariant::kPrototype, 0, 127},
        {BubbleVariant::kPrototype, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << NameOf(c.variant) << " monsters " << c.monsters);
        PlayWith(c.variant, 30, {3, 3, 3, c.monsters, 3});
        // The states were assigned directly, so a new turn is needed before the monster records in
        // the game reflect them.
        NewTurn(11);
        game::MonsterStatusBuffer record = StatusRecordInGame(game, game::Monster(plain));
        game::MonsterStatusBuffer record296 = StatusRecordInGame(game, game::Monster(296));
        const game::MonsterStatusView inGame(record);
        const game::MonsterStatusView inGame296(record296);
        EXPECT_EQ(inGame[Rec::kDropRate], c.rate < 0 ? pristine.Status()[Rec::kDropRate] : c.rate);
        EXPECT_EQ(inGame[Rec::kDropItem], pristine.Status()[Rec::kDropItem]);
        EXPECT_EQ(inGame296[Rec::kDropRate], c.rate < 0 ? pristine296.Status()[Rec::kDropRate] : c.rate);
        EXPECT_EQ(inGame296[Rec::kDropItem],
                  c.variant == BubbleVariant::kBubbleBurst ? 227 : pristine296.Status()[Rec::kDropItem]);
    }
}

// ---- Appearance tables.

TEST_F(BubbleTablesTest, ItemTablesOfEachVariant) {
    struct Case {
        const char* what;
        BubbleVariant variant;
        int sundries;
        int popType;
        std::uint16_t kind;
        std::vector<Words> entries;
    };
    const std::vector<Words> none;
    const auto all = [](std::uint16_t pop) { return std::vector<Words>{{1, 9999, pop}}; };
    // Replaced kinds remain three separate entries of 5 and aren't merged into one of 15, so their
    // total weight is unchanged.
    const std::vector<Words> three{{1, 9999, 5}, {1, 9999, 5}, {1, 9999, 5}};
    const BubbleVariant bb = BubbleVariant::kBubbleBurst;
    const BubbleVariant proto = BubbleVariant::kPrototype;
    // In BubbleBurst sundries 5 already swaps bracelets 81, 99 and 103 for 157, while 4 leaves 81
    // alone; at 6 the three pots become 176 and scroll 190 disappears. The prototype drops
    // bracelet 99 and pot 390 even at sundries 3, and at 6 it removes scroll 191 but keeps 190.
    const Case cases[] = {
        {"grass 166 on floors", bb, 3, 6, 166, all(3)},
        {"grass 166 in the shop", bb, 3, 15, 166, all(25)},
        {"grass 169 in the shop", bb, 3, 15, 169, all(10)},
        {"shield 65", bb, 3, 1, 65, all(10)},
        {"scroll 202 on floors", bb, 3, 7, 202, all(80)},
        {"scroll 215 on floors", bb, 3, 7, 215, all(5)},
        {"scroll 227 on floors", bb, 3, 7, 227, all(15)},
        {"scroll 229 in the shop", bb, 3, 18, 229, all(90)},
        {"scroll 202 in the shop", bb, 3, 18, 202, all(300)},
        {"bracelet 81 at sundries 5", bb, 5, 2, 81, none},
        {"bracelets 81, 99 and 103 become 157", bb, 5, 2, 157, three},
        {"bracelet 102 stays", bb, 6, 2, 102, all(5)},
        {"bracelet 110 stays", bb, 6, 2, 110, all(5)},
        {"pot 403 stays", bb, 6, 10, 403, all(5)},
        {"pots 388, 390 and 401 become 176", bb, 6, 10, 176, three},
        {"pot 388 at sundries 6", bb, 6, 10, 388, none},
        {"scroll 190 at sundries 6", bb, 6, 7, 190, none},
        {"scroll 226 at sundries 6", bb, 6, 7, 226, all(5)},
        {"bracelet 81 at sundries 4", bb, 4, 2, 81, all(5)},
        {"prototype: grass 166 kept", proto, 3, 15, 166, all(5)},
        {"prototype: shield 65 kept", proto, 3, 1, 65, all(5)},
        {"prototype: scroll 202 on floors", proto, 3, 7, 202, all(100)},
        {"prototype: scroll 214 in the shop", proto, 3, 18, 214, all(2)},
        {"prototype: no 215", proto, 3, 7, 215, none},
        {"prototype: scroll 232", proto, 3, 7, 232, all(10)},
        {"prototype: bracelet 99 removed", proto, 3, 2, 99, none},
        {"prototype: pot 390 removed", proto, 3, 10, 390, none},
        {"prototype: scroll 190 kept at sundries 6", proto, 6, 7, 190, all(5)},
        {"prototype: scroll 191 at sundries 6", proto, 6, 7, 191, none},
        {"prototype: bracelet 81 at sundries 6", proto, 6, 2, 81, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Base& hack = PlayWith(c.variant, 30, {3, c.sundries, 3, 3, 3});
        // Called directly because the sundries state was set after the first tick; the tables have
        // to be built again from it.
        Run([&] { hack.SetItemPopControlData(); });
        const hack::PopTable* table = hack.itemPop.GetTable(c.popType);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(EntriesOf(*table, c.kind), c.entries);
    }
}

TEST_F(BubbleTablesTest, MonsterTableAddsTypes173And334AndOnOneDungeonType208) {
    // Type 208 is added when this word is 878; with 0 the table must have no entry for it.
    for (const std::uint16_t word348 : {0, 878}) {
        SCOPED_TRACE(word348);
        Base& hack = PlayAs(BubbleVariant::kBubbleBurst, 30);
        Mem().SetU16(DungeonStateAt(348), word348);
        Tick();
        Run([&] { hack.SetMonsterPopControlData(); });
        const hack::PopTable& table = hack.monsterPop.table;
        const auto rows = [&](int type) {
            // A monster type is looked up as a kind plus a level, so both have to match; the kind
            // alone could mix in other levels.
            const game::Monster m(type);
            return EntriesOf(table, m.kind, static_cast<std::uint8_t>(m.level));
        };
        EXPECT_EQ(rows(173), (std::vector<Words>{{86, 99, 3}}));
        EXPECT_EQ(rows(334), (std::vector<Words>{{56, 60, 1}, {63, 67, 1}, {71, 72, 1}}));
        const std::vector<Words> type208{{61, 65, 3}, {71, 75, 3}, {82, 86, 3}, {94, 96, 5}, {97, 99, 10}};
        EXPECT_EQ(rows(208), word348 == 878 ? type208 : std::vector<Words>{});
        EXPECT_TRUE(hack.monsterPop.enabled);
        EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopAll);
    }
}

// ---- Tables kept while nothing they follow changes.

TEST_F(BubbleTablesTest, NewTurnsWithTheSameStatesKeepTheTablesARebuildWouldMake) {
    const Data::Array<int> enemies = game::GetEnemyMonsterIds();
    struct Built {
        std::vector<hack::PopTable> items;
        hack::PopTable monsters;
        std::vector<game::MonsterStatusBuffer> statuses;
        // Compares all three members, so a difference in one table or one status record makes two
        // snapshots unequal.
        bool operator==(const Built&) const = default;
    };
    // Sundries 5 and monsters 0 both alter what gets built, so the snapshots hold changed item
    // tables and drop rates, not just the original ones.
    Base& hack = PlayWith(BubbleVariant::kBubbleBurst, 51, {3, 5, 3, 0, 3});
    const auto built = [&] {
        Built b;
        for (int type = 0; type <= 27; ++type) {
            const hack::PopTable* table = hack.itemPop.GetTable(type);
            // A type without a table is stored as an empty one, which keeps the positions of the
            // others aligned between snapshots.
            b.items.push_back(table != nullptr ? *table : hack::PopTable{});
        }
        b.monsters = hack.monsterPop.table;
        for (const int type : enemies) b.statuses.push_back(StatusRecordInGame(game, game::Monster(type)));
        return b;
    };
    const auto rateOf = [&](int type) {
        game::MonsterStatusBuffer record = StatusRecordInGame(game, game::Monster(type));
        return game::MonsterStatusView(record)[Rec::kDropRate];
    };
    const int type = enemies[0];

    NewTurn(11);
    const Built first = built();
    EXPECT_EQ(rateOf(type), 127);
    NewTurn(12);
    EXPECT_TRUE(built() == first) << "kept";
    // Forces the next turn to build everything anew. Equality with the first snapshot then shows
    // that the tables kept on turn 12 were still correct.
    hack.ForgetBuilds();
    NewTurn(13);
    EXPECT_TRUE(built() == first) << "rebuilt the same";

    // Monsters alone goes from 0 to 1, which must be enough to replace the stored rate of 127 with
    // 31.
    hack.states = {3, 5, 3, 1, 3};
    NewTurn(14);
    EXPECT_EQ(rateOf(type), 31) << "a changed state rebuilds";

    // A floor start empties the stored statuses: the same states store them again.
    hack.states = {0, 0, 0, 0, 0};
    NewTurn(15);
    // Draw 0 gives state 0 on floor 52, so the roll ends with the states it began with. A rebuild
    // decided by comparing states alone would be skipped here, although the floor start has
    // emptied the statuses.
    StartFloor(52, {0, 0, 0, 0, 0});
    // The rest of the test means something only if the roll really left the states unchanged, so
    // it stops here otherwise.
    ASSERT_EQ(hack.states, (States{0, 0, 0, 0, 0}));
    NewTurn(1);
    // Looks in the hack's own store as well as in the game's record, since the store is what the
    // floor start emptied.
    const auto stored = hack.monsterStatus.Statuses().find(game::Monster(type));
    ASSERT_NE(stored, hack.monsterStatus.Statuses().end());
    EXPECT_EQ(stored->second.Status()[Rec::kDropRate], 127);
    EXPECT_EQ(rateOf(type), 127);
}

}  // namespace
}  // namespace sim

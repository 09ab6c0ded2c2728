// The ShareWeaponShield2020 pair's item side: the floor start's item
// weights, its item-data and item-script patches, and the item tables the
// driver writes into the dungeon block.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/script_operand_patches.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "hack/hack_factory.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_weapon.h"
#include "support/counted_prompts.h"
#include "support/monster_hacks.h"
#include "support/item_lists.h"
#include "support/section_rows.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using game::KeepValue;
using hacks::VeyraHackShareWeaponShield2020Shield;
using hacks::VeyraHackShareWeaponShield2020Weapon;

// Checks the item side of two sibling hacks on a simulated game. One part compares the log of
// block writes from the item hook with a list built in the same order; the other drives whole
// floor starts and reads the weight rows and item lists back from memory. Expected bytes come
// partly from literals and partly from running the patch functions alone, so the tests settle
// arguments and order for the latter. Building that list changes the block, so markers are set
// after it and before the hook runs.
constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint8_t kNoOp = 0x06;

class ShareWeaponShield2020Items : public sim::MonsterHackTest {
protected:
    ShareWeaponShield2020Items() : MonsterHackTest(kUraHakuja, 5) {}

    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    game::GameAddress DungeonStateAt(std::uint32_t offset) {
        return game.Record(game::ObjTable::kDungeonStateRecord) + offset;
    }
    // What the named patches write, logged alone (as data-block offsets).
    std::vector<Write> Alone(const std::function<void()>& patches) {
        Run(patches);
        return BlockWrites();
    }
    // The floor start on `floor` through the driver.
    void StartOn(std::uint16_t floor) {
        OnFloor(kUraHakuja, floor, 0);
        DriverTick();
    }

    // The network question of the selection answered yes.
    sim::CountedPrompts prompts;
};

class ItemPatchLog : public ShareWeaponShield2020Items {
protected:
    // The item patches of every floor start, write by write, with GAMESEQ's operands a and b.
    std::vector<Write> Expected(std::uint8_t a, std::uint8_t b) {
        // The state record is turned into an offset from the block, the same measure that the
        // logged writes use.
        const std::uint32_t chancesAt = DungeonStateAt(398) - Block();
        std::vector<Write> log;
        const auto add = [&](std::vector<Write> writes) { log.insert(log.end(), writes.begin(), writes.end()); };
        Bytes chances(30, 0);
        // Thirty bytes from +398 to +427 go out as a single write, all 0 but the one at +409,
        // which is index 11.
        chances[409 - 398] = 50;
        add({{chancesAt, chances}});
        add(Alone([] {
            game::PatchItem7A9DB(1, 2, 3);
            // KeepValue leaves an operand unwritten, so it has no entry in the log; the kept sites
            // below cover those operands.
            game::PatchItem77DE0(KeepValue, KeepValue, 255);
        }));
        add({{0x76BDA, {51}}, {0x76BDF, {80}}, {0x76AB3, {127}}, {0x76AB8, {50}}, {0x8846B, {4}}});
        add(Alone([] {
            game::PatchItem7BA51(255, KeepValue);
            game::PatchScript5D5C(200, 1000);
            game::PatchScript5DA0(200, 1000);
            game::PatchScript5DE4(200, 1000);
            game::PatchScript5E86(200, 1000);
            game::PatchScript5ECB(200, 1000);
            game::PatchScript5E28(200, 1000);
            game::PatchScript5E43(250, 1000);
        }));
        add({{0x583C, Bytes(20, kNoOp)}});
        add(Alone([] {
            game::PatchScriptCD172(7);
            game::PatchScript630A(5);
            game::PatchScript5B23(2);
            game::PatchScript62A9(40, 40);
            game::PatchScript62C8(80, 80);
        }));
        // The log is compared in sequence, so the order here is that of the writes and not of the
        // addresses: 0x5FB2 comes after 0x5FC8.
        add({{0x5FB5, {4}}, {0x5FC3, {9}}, {0x5FC8, {10}}, {0x5FB2, {0xB0, 0x0D}},
             {0x5B59, {2}}, {0x5B72, {6}}, {0x5B63, {1}}, {0x5B93, {4}}, {0x5BAC, {10}}, {0x5B98, {1}}});
        add(Alone([] { game::PatchScript2B508(33); }));
        // Two neighbouring five-byte sites, the higher one first. A single ten-byte write from
        // 0xA8D4 would leave the same memory but fail the comparison.
        add({{0xA8D9, Bytes(5, kNoOp)}, {0xA8D4, Bytes(5, kNoOp)}});
        add(Alone([] { game::PatchScript75CE(KeepValue, KeepValue, 3, KeepValue); }));
        add({{0x736F, {2}}, {0x737E, {6}}, {0x7383, {1}}, {0x73A7, {4}}, {0x73B6, {6}}, {0x73BB, {1}},
             {0x7229, Bytes(10, kNoOp)}});
        add(Alone([] { game::PatchMain877C(10); }));
        // Starts directly behind the two-byte operand at 0x2BF5A, which holds the max-HP quotient.
        add({{0x2BF5C, {0x1F, 0x88, 0x04, 0x02, 0x03, 0xFF, 0xFC, 0x22, 0x88, 0x04, 0xB0, 0x01, 0x06, 0x06, 0x06}}});
        add(Alone([&] { game::PatchGameSeqC9ABE(a, b); }));
        add({{0xCE150, {9}}, {0xCE1AA, {9}}});
        // Seventeen bytes: eleven of script and six of filler. Index 5 holds 11 (0x0B) and index
        // 10 holds 45 (0x2D), the two numbers that the variants below replace.
        const Bytes run11From45{0x1A, 0x48, 0x03, 0x52, 0x00, 0x0B, 0x20, 0x48, 0x03, 0x00, 0x2D,
                                0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
        Bytes run2From3 = run11From45;
        run2From3[5] = 0x02;
        run2From3[10] = 0x03;
        Bytes run1From5 = run11From45;
        run1From5[5] = 0x01;
        run1From5[10] = 0x05;
        // The first five sites are 27 bytes apart. The runs are 17 bytes long, so none reaches
        // into the next.
        add({{0x7C98D, run11From45}, {0x7C9A8, run11From45}, {0x7C9C3, run11From45}, {0x7C9DE, run11From45},
             {0x7C9F9, run2From3}, {0x7CA4D, run1From5}, {0x7CA6D, run1From5}});
        add(Alone([] { game::PatchItem7CD95(8, 4, 2, 3); }));
        return log;
    }
};

// The sites of the patches' kept values (77DE0's first two, 7BA51's second, 75CE's but the third).
constexpr std::uint32_t kKeptSites[] = {0x77DE0, 0x77DF3, 0x7BA84, 0x75CE, 0x75D2, 0x75A1, 0x75A2};

// The weights' writes come first; then the patches, in the order of the list. Floor number 1 is
// the floor number (+336), whatever the current floor (+340) says.
TEST_F(ItemPatchLog, WritesThePatchListInOrderAfterTheWeights) {
    // Takes the draws fed to the hook and the operands a and b they lead to, with the floor number
    // and the current floor set apart from each other.
    struct Case {
        std::uint16_t floor, currentFloor;
        std::vector<int> draws;
        std::uint8_t a, b;
        std::uint16_t normalShop;
    };
    // Floor number 40 with current floor 1 still gets drawn operands and a normal shop, while
    // floor number 1 with current floor 2 gets 4, 4 and no shop. On floor number 1 both sets of
    // draws lead to 4, 4.
    const Case cases[] = {
        {5, 5, {6, 1}, 3, 2, 250}, {40, 1, {3, 4}, 4, 1, 250}, {1, 1, {6, 1}, 4, 4, 0}, {1, 2, {3, 4}, 4, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << ", current floor " << c.currentFloor);
        OnFloor(kUraHakuja, c.floor);
        Select<VeyraHackShareWeaponShield2020Weapon>();
        const std::vector<Write> expected = Expected(c.a, c.b);
        // Fills 31 bytes, one more than the hook writes, so that the last shows a write running
        // past the thirty.
        Mem().Fill(DungeonStateAt(398), 31, 0x33);
        // Set after Expected has run its patches; a kept operand written by the hook, even with
        // its old value, would replace the marker.
        for (const std::uint32_t site : kKeptSites) Mem().SetU8(Block() + site, 0xA5);
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kCurrentFloor.Offset()), c.currentFloor);
        RunDrawing(c.draws, &hack::VeyraHack::Cds1Item);
        // The two draws are used up on floor number 1 as well, though the operands there don't
        // depend on them.
        EXPECT_EQ(drawsLeft, 0u) << "both operands are drawn";
        for (const Words& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) EXPECT_EQ(row[0], c.normalShop);
        const std::vector<Write> log = BlockWrites();
        // Guards the iterator below, which would point before the start of a shorter log.
        ASSERT_GE(log.size(), expected.size());
        // Only the tail is compared, because the writes of the weights come first and are checked
        // through the rows.
        EXPECT_EQ(std::vector<Write>(log.end() - static_cast<std::ptrdiff_t>(expected.size()), log.end()), expected);
        EXPECT_EQ(Mem().U8(DungeonStateAt(428)), 0x33) << "the byte after the thirty is kept";
        for (const std::uint32_t site : kKeptSites) EXPECT_EQ(Data(site), Bytes{0xA5}) << std::hex << site;
    }
}

// Floor number 1 has no normal shop; each side's own shop weighs 2 on every floor. The item patches
// follow the weights.
TEST_F(ShareWeaponShield2020Items, EachSideWeighsItsOwnEquipmentAndShop) {
    // The two sides differ in the first two columns alone, where 20 and 0 change places. Both rows
    // add up to 20 + 5 + 20 + 50 + 50 + 20 + 20 = 185, the total checked below.
    const Words weaponSide{20, 0, 5, 0, 0, 20, 50, 50, 0, 20, 20, 0, 0, 0, 0};
    const Words shieldSide{0, 20, 5, 0, 0, 20, 50, 50, 0, 20, 20, 0, 0, 0, 0};
    struct Case {
        hack::HackFactory make;
        std::uint16_t floor;
        // A reference to one of the two rows above, which outlive the case list.
        const Words& categories;
        Words shops;
    };
    const Case cases[] = {
        {hack::MakeFactory<VeyraHackShareWeaponShield2020Weapon>(), 1, weaponSide,
         {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {hack::MakeFactory<VeyraHackShareWeaponShield2020Weapon>(), 7, weaponSide,
         {250, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {hack::MakeFactory<VeyraHackShareWeaponShield2020Shield>(), 1, shieldSide,
         {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {hack::MakeFactory<VeyraHackShareWeaponShield2020Shield>(), 60, shieldSide,
         {250, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.make()->GetHackName() << " on floor " << c.floor);
        Select(c.make);
        StartOn(c.floor);
        const auto categories = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
        // An empty section would let the loop below pass without checking a row.
        ASSERT_FALSE(categories.empty());
        for (const Words& row : categories) EXPECT_EQ(row, c.categories);
        const auto shops = sim::SectionRows(Mem(), game::kSection5, 4, 13);
        ASSERT_FALSE(shops.empty());
        for (const Words& row : shops) EXPECT_EQ(row, c.shops);
        EXPECT_EQ(Mem().Get(DungeonStateAt(0) + game::DungeonStateRecord::kItemCategoryPopTotal), 185);
        EXPECT_EQ(Data(0x5FB5), (Bytes{4})) << "the item patches run in the floor start";
        EXPECT_EQ(Data(0x7CA6D, 17), (Bytes{0x1A, 0x48, 0x03, 0x52, 0x00, 0x01, 0x20, 0x48, 0x03, 0x00, 0x05, 0x06,
                                            0x06, 0x06, 0x06, 0x06, 0x06}));
    }
}

class ShareWeaponShield2020Tables : public ShareWeaponShield2020Items {
protected:
    // The block's lists before the hack, then the hack selected and its floor start on floor 5.
    void StartWith(const hack::HackFactory& make) {
        UseDungeon(sim::LongItemListsSpec(kUraHakuja));
        Dungeon().Enter(5);
        Tick();
        own = sim::AllItemLists(Mem());
        Select(make);
        StartFloor(5);
    }

    sim::ItemLists own;
};

// The other side's floor table goes out empty and its kinds are in no list the
// hack writes; the lists it leaves alone keep the block's rows.
TEST_F(ShareWeaponShield2020Tables, EachSideWritesItsEquipmentBesideTheCommonRows) {
    using sim::ListSum;
    const std::map<int, ListSum> common{
        {2, {20, 500, 47929}}, {6, {22, 1015, 167850}}, {7, {30, 537, 117416}}, {10, {12, 255, 100374}}};
    // The member own is what this side is expected to write; the fixture's own holds the block's
    // lists from before the hack.
    struct Case {
        hack::HackFactory make;
        std::map<int, ListSum> own;
        std::uint16_t firstAbsent, lastAbsent;
        std::map<int, std::uint32_t> weightsOf72;
    };
    const Case cases[] = {
        {hack::MakeFactory<VeyraHackShareWeaponShield2020Weapon>(),
         {{0, {18, 565, 7423}}, {1, {0, 0, 0}}, {15, {60 + 16, 3265 + 424, 791570 + 19290}}, {16, {12, 152, 3393}}},
         44, 79, {}},
        {hack::MakeFactory<VeyraHackShareWeaponShield2020Shield>(),
         {{0, {0, 0, 0}}, {1, {24, 926, 54012}}, {15, {60 + 14, 3265 + 369, 791570 + 21400}}, {17, {9, 131, 7877}}},
         1, 43, {{15, 4}, {17, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.make()->GetHackName());
        StartWith(c.make);
        const sim::ItemLists lists = sim::AllItemLists(Mem());
        std::map<int, ListSum> written = common;
        // insert keeps an entry that is already there, which does no harm since the common lists
        // 2, 6, 7 and 10 are in neither side's map.
        written.insert(c.own.begin(), c.own.end());
        for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
            SCOPED_TRACE(popType);
            const auto at = written.find(popType);
            // This covers list 17 for the weapon side and list 16 for the shield side, as each is
            // written by the other side only.
            if (at == written.end()) {
                EXPECT_EQ(lists[popType], own[popType]) << "a list the hack leaves alone";
                continue;
            }
            EXPECT_EQ(sim::SumOf(lists[popType]), at->second);
            for (const sim::ItemListRow& row : lists[popType]) {
                // Applies to the written lists alone; those left alone are held to the block's
                // rows instead, whatever kinds they contain.
                EXPECT_FALSE(row.kind >= c.firstAbsent && row.kind <= c.lastAbsent) << row.kind;
            }
        }
        // Looks through all the lists: kind 72 is in none for the weapon side, and for the shield
        // side it is in list 15 with weight 4 and in list 17 with weight 20.
        EXPECT_EQ(sim::WeightsOfKind(lists, 72), c.weightsOf72) << "the weapon side's shield carrier";
        EXPECT_TRUE(sim::WeightsOfKind(lists, 15).empty()) << "the shield side's weapon carrier";
    }
}

}  // namespace

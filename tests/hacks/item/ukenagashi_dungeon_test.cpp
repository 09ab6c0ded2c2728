// UkenagashiDungeon against the simulated game through the driver: the
// starting kit, the floor-start rows, the redraws and charges of new items,
// the parrying bracelet every ten floors, the two bracelet counters, the
// weak 洞窟マムル, the traps shown and the tables without weapons and
// shields.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/monster_status.h"
#include "game/records/trap_record.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/item/ukenagashi_dungeon.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using hacks::VeyraHackUkenagashiDungeon;
using Words = std::vector<std::uint16_t>;

// Each test selects the hack on a floor, writes item, monster or trap records straight into the
// simulated game's memory, lets a floor start or a driver tick run, and reads the same memory
// back. The tests that use case tables reuse one record from row to row, so a row must set up what
// it depends on before the tick. Changes made at a floor start are set up on the floor before,
// while per-tick changes are checked inside a floor. The table test instead calls the hack's own
// setters and inspects the lists they build. Kind 97 is the parrying bracelet throughout.
constexpr std::uint16_t kBracelet = 97;

class UkenagashiDungeonTest : public HakujaHackTest<VeyraHackUkenagashiDungeon> {
protected:
    // The counter lies in the floor state record, so it outlasts a single case. Zeroing it before
    // new carried items are placed lets each case start from the same count.
    void ResetCarriedCounter() { Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter, 0); }
    // A new item the hero carries, at the record.
    ItemBuilder NewCarried(std::uint32_t index, std::uint16_t kind, std::uint8_t flags = 0) {
        // Clearing first keeps fields of an earlier case, such as an old kind or flags, from
        // reaching the new item.
        ClearRecord(index);
        return game.Item(index).Kind(kind).At(4, 4).PlaceState(ItemRecord::kPlaceState16).Set(ItemRecord::kFlags,
                                                                                            flags);
    }
    std::uint16_t KindAt(std::uint32_t index) { return ItemValue(ItemRecord::kKind, index); }
};

TEST_F(UkenagashiDungeonTest, StartingKit) {
    Play(1);
    EXPECT_EQ(RunAddHaveItem(), 1);
    std::vector<game::GameAddress> listed;
    // Pot contents are left out, so an item inside a pot cannot shift the positions compared
    // below.
    Run([&] { listed = game::ListInventoryItems(0, game::PotContents::kLeaveOut); });
    struct Kit {
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
    };
    const Kit expected[] = {{kBracelet, 9, 0}, {130, 1, 60}, {148, 1, 0}};
    // The index below subtracts three from an unsigned size, which would wrap around on a shorter
    // list. The assertion ends the test before that can happen.
    ASSERT_GE(listed.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        // The kit is matched against the end of the list, so items listed earlier do not matter:
        // with five listed, k = 0 reads entry 2 and k = 2 reads entry 4.
        const game::GameAddress at = listed[listed.size() - std::size(expected) + k];
        SCOPED_TRACE(expected[k].kind);
        EXPECT_EQ(Mem().Get(at + ItemRecord::kKind), expected[k].kind);
        EXPECT_EQ(Mem().Get(at + ItemRecord::kFlags), expected[k].flags);
        EXPECT_EQ(Mem().Get(at + ItemRecord::kNumber), expected[k].number);
    }
}

// Category weights, shop kinds, the two arrows, trap 27 and the drops of the
// six monsters, whatever the block held before.
TEST_F(UkenagashiDungeonTest, FloorStartRows) {
    Play(4);
    // Both snapshots are taken on floor 4, before the floor start under test, because the expected
    // rows are derived from them.
    const auto weights = SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    const auto shops = SectionRows(Mem(), game::kSection5, 4, 13);
    // The entry address is worked out again on each call, so the same lambda serves before and
    // after the floor start.
    const auto arrowBytes = [&](int kind) {
        return Mem().Bytes(Block() + game::ItemDataEntryOf(kind)->Value() + 22, 3);
    };
    const std::vector<std::uint8_t> arrow131 = arrowBytes(131);
    StartFloor(5);

    // Starting from the snapshot means that every column not assigned here must come through the
    // floor start unchanged.
    auto expectedWeights = weights;
    for (Words& row : expectedWeights) {
        row[0] = row[1] = 0;
        row[7] = row[9] = 40;
    }
    EXPECT_EQ(SectionRows(Mem(), game::kItemWeightSection, 0, 15), expectedWeights);
    auto expectedShops = shops;
    for (Words& row : expectedShops) row[1] = row[2] = 0;
    EXPECT_EQ(SectionRows(Mem(), game::kSection5, 4, 13), expectedShops);
    for (const int kind : {129, 130}) EXPECT_EQ(arrowBytes(kind), (std::vector<std::uint8_t>{0xEE, 0x0F, 0x00}));
    // Kind 131 is the control: its bytes must equal the snapshot while those of 129 and 130 are
    // rewritten.
    EXPECT_EQ(arrowBytes(131), arrow131);
    int trapField = 0;
    Run([&] { trapField = game::TrapDataValueAt(27, game::DataOffset{10}, 2); });
    EXPECT_EQ(trapField, 40);

    using Rec = game::MonsterStatusRecord;
    // All six monsters drop kind 212, the 飛ばずの巻物, and differ only in their rates.
    const std::pair<int, std::uint8_t> drops[] = {{181, 2}, {182, 32}, {183, 2}, {286, 10}, {287, 2}, {288, 2}};
    for (const auto& [type, rate] : drops) {
        game::MonsterStatusBuffer record = StatusRecordInGame(game, game::Monster(type));
        const game::MonsterStatusView status(record);
        EXPECT_EQ(status[Rec::kDropItem], 212) << type;
        EXPECT_EQ(status[Rec::kDropRate], rate) << type;
    }
}

// New items on a tick of the same turn, with the first draws scripted.
TEST_F(UkenagashiDungeonTest, NewItemsAreRedrawnOrCharged) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::vector<int> draws;
        std::uint16_t expectedKind;
        // The default of -1 means the number is not checked, which suits rows where only the kind
        // matters.
        std::int32_t expectedNumber = -1;
    };
    // The rows for 171 sit at the edges of the draw ranges: 0 and 2 give 212, 3 gives 101, 8 gives
    // 104, 9 gives 100, and 10 and 29 keep the herb. For staffs 359 and 377 the number is 8 plus
    // the draw, so 0 gives 8 and 4 gives 12. The last row needs three draws: 3 selects the staff,
    // 0 is used up in between, and 4 gives it 8 + 4 = 12 charges.
    const Case cases[] = {
        {"毒消し草 to 飛ばずの巻物", 171, {0}, 212},
        {"毒消し草 to 飛ばずの巻物, last", 171, {2}, 212},
        {"毒消し草 to ねむらずの腕輪", 171, {3}, 101},
        {"毒消し草 to 必着の腕輪", 171, {8}, 104},
        {"毒消し草 to まもりの腕輪", 171, {9}, 100},
        {"毒消し草 kept", 171, {10}, 171},
        {"毒消し草 kept, last", 171, {29}, 171},
        {"staff 359 of 8", 359, {0}, 359, 8},
        {"staff 377 of 12", 377, {4}, 377, 12},
        {"トンネルの杖 of 5", 368, {0}, 368, 5},
        {"ばくだんの杖 of 9", 372, {9}, 372, 9},
        {"手封じの壺 to 回復の壺", 398, {0}, 392},
        {"手封じの壺 to 回復の壺 again", 398, {1}, 392},
        {"手封じの壺 to 保存の壺", 398, {2}, 388},
        {"手封じの壺 to 入れ替えの杖", 398, {3, 0, 4}, 373, 12},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The item starts with number 2, so an expected 8, 12, 5 or 9 can only come from the
        // hack's charging.
        PlaceItem(c.kind, 2).PlaceState(ItemRecord::kPlaceState0);
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.expectedKind);
        if (c.expectedNumber >= 0) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.expectedNumber);
        }
    }
    // A staff seen before keeps its charges.
    PlaceKnownItem(359, 2);
    // A new staff would turn this draw into 8 + 4 = 12 charges, so a number still at 2 shows that
    // the staff was passed over.
    DriverTick({4});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 2);
}

// At the start of floors 11, 21, ... the first new carried item becomes the
// bracelet while the hero has none.
TEST_F(UkenagashiDungeonTest, BraceletReplacedEveryTenFloors) {
    struct Case {
        std::uint16_t floor;
        bool carried;
        bool replaced;
    };
    // Floor 1 also ends in 1 but is no replacement floor, and 10 and 12 bracket floor 11. The last
    // two rows are replacement floors on which the carried bracelet alone prevents the change.
    const Case cases[] = {{1, false, false},  {10, false, false}, {11, false, true}, {12, false, false},
                          {21, false, true},  {31, false, true},  {11, true, false}, {91, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << (c.carried ? ", one carried" : ""));
        // Play stops one floor short so that StartFloor makes the change of floor. Floor 1 has
        // none before it, so that case comes from floor 2.
        Play(c.floor == 1 ? 2 : c.floor - 1);
        // Record 400 holds the hero's own bracelet in the carried cases and must be emptied, or it
        // would remain for the next case.
        ClearRecord(400);
        if (c.carried) {
            WearKinds(game, {kBracelet});
            PlaceKnownItem(kBracelet, 0, 400).InInventory(0);
        } else {
            WearKinds(game, {});
        }
        ResetCarriedCounter();
        // Two identical new items show that the replacement stops after the first: the second must
        // stay 81 even on floor 11.
        NewCarried(kRecord, 81);
        NewCarried(kRecord + 1, 81);
        StartFloor(c.floor);
        EXPECT_EQ(KindAt(kRecord), c.replaced ? kBracelet : 81);
        EXPECT_EQ(KindAt(kRecord + 1), 81);
    }
    // Later on the floor a new carried item stays what it is.
    Play(10);
    WearKinds(game, {});
    ResetCarriedCounter();
    StartFloor(11);
    // Moving the turn counter on makes the next tick an ordinary one of floor 11. The counter is
    // zeroed again so that a count left by the floor start cannot be what keeps the item at 81.
    SetTurns(12);
    ResetCarriedCounter();
    NewCarried(kRecord, 81);
    DriverTick();
    EXPECT_EQ(KindAt(kRecord), 81);
}

// The bracelet's flags: corrosion-proof and identified, a blessing taken
// away or else a curse.
TEST_F(UkenagashiDungeonTest, ReplacementBraceletFlags) {
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kMade = ItemRecord::kFlagCorrosionProof | ItemRecord::kFlagIdentified;
    // An item with one of the two bits ends with neither. With both set, only the blessing goes
    // and the curse stays, which is why the last row expects kMade | kCursed.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {
        {0, kMade}, {kCursed, kMade}, {kBlessed, kMade}, {kCursed | kBlessed, kMade | kCursed}};
    for (const auto& [flags, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(flags));
        Play(20);
        WearKinds(game, {});
        ResetCarriedCounter();
        NewCarried(kRecord, 81, flags);
        StartFloor(21);
        // Flags are worth judging only on an item that was replaced, so a wrong kind ends the test
        // here.
        ASSERT_EQ(KindAt(kRecord), kBracelet);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kMade | kCursed | kBlessed), expected);
    }
}

// On every tick: パコレプキンの腕輪 at a second counter of 4 or more goes
// to 0 and 3; the parrying bracelet sells for nothing.
TEST_F(UkenagashiDungeonTest, BraceletCountersAndPrice) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t aux;
        std::uint16_t expectedDurability;
        std::uint16_t expectedAux;
        std::uint32_t expectedSellPrice;
    };
    // For kind 103 a counter of 3 is left alone, while 4 and 40 both end at 3, so the value is set
    // and not counted down. The bracelet at 40 keeps its counters and loses only its price, and
    // kind 81 keeps everything.
    const Case cases[] = {
        {103, 3, 20, 3, 500}, {103, 4, 0, 3, 500}, {103, 40, 0, 3, 500}, {kBracelet, 40, 20, 40, 0}, {81, 40, 20, 40, 500},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.aux);
        // Durability 20 and price 500 are nonzero, so a field set to 0 can be told from one left
        // alone.
        PlaceKnownItem(c.kind)
            .Set(ItemRecord::kDurability, 20)
            .Set(ItemRecord::kAuxValue, c.aux)
            .Set(ItemRecord::kSellPrice, 500);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.expectedDurability);
        EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), c.expectedAux);
        EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), c.expectedSellPrice);
    }
}

// 洞窟マムル (88 at level 3) on floor 1 only, once.
TEST_F(UkenagashiDungeonTest, CaveMamulOnTheFirstFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t level;
        bool weakened;
    };
    // Each of the last two rows breaks one condition, the floor or the level, so both are shown to
    // be required.
    const Case cases[] = {{1, 3, true}, {2, 3, false}, {1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << ", level " << c.level);
        Play(c.floor);
        PlaceMonster(88, c.level);
        DriverTick();
        const auto value = [&](game::ObjField<std::uint16_t> field) { return Mem().Get(game.Record(kRecord) + field); };
        const game::ObjRecordBuffer record = ReadRecord();
        // The mark on the name must go together with the weakening: present on the changed
        // monster, absent on the others.
        EXPECT_EQ(game::IsCharaNameUnmarked(game::ConstObjView(record)), !c.weakened);
        if (c.weakened) {
            EXPECT_EQ(value(CharaRecord::kMaxHp), 5);
            EXPECT_EQ(value(CharaRecord::kStrength), 50);
            EXPECT_EQ(value(CharaRecord::kDefence), 99);
            EXPECT_EQ(value(CharaRecord::kExperienceGiven), 3000);
        } else {
            EXPECT_EQ(value(CharaRecord::kMaxHp), 20);
            EXPECT_EQ(value(CharaRecord::kStrength), 7);
            EXPECT_EQ(value(CharaRecord::kExperienceGiven), 9);
        }
    }
}

// A plain trap on the floor is shown.
TEST_F(UkenagashiDungeonTest, TrapsAreShown) {
    Play(5);
    ClearRecord();
    game.Trap(kRecord, 3).At(6, 6).WithExtRecord();
    DriverTick();
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + 2), 1);
    // Only the top bit of this byte is tested; its other bits may hold anything.
    EXPECT_NE(Mem().U8(game.Record(kRecord) + 96) & 0x80, 0);
}

// No weapon or shield in any table, floor or shop, and the edits of the
// hack on the dungeon's own rows; traps 20 and 28 gone.
TEST_F(UkenagashiDungeonTest, AppearanceTables) {
    // Every shop list of the block sells a weapon and a shield as well.
    DungeonBlockSpec spec = DeepDungeonSpec(15);
    // Weapon 3 and shield 50 are added with weight 5 to give the shop filter something to remove.
    for (std::vector<PopEntrySpec>& list : spec.shops.lists) {
        list.push_back({5, 3});
        list.push_back({5, 50});
    }
    VeyraHackUkenagashiDungeon& hack = SelectIn<VeyraHackUkenagashiDungeon>(spec, 5);
    // This control is filled from the same dungeon by the default setter alone, as the baseline
    // without the hack's edits.
    hack::ItemPopControl own;
    Run([&] {
        hack.SetItemPopControlData();
        hack.SetTrapPopControlData();
        hacks::SetItemPopDataDefault(own);
    });
    const hack::PopData ikari{1, 3, 40, 376};
    // These two flags record whether the baseline held weapons or shields, in floor and shop
    // tables separately. Without them, the check that none are left would also pass on a dungeon
    // that never had any.
    bool ownWeapons = false;
    bool ownShopWeapons = false;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* table = hack.itemPop.GetTable(popType);
        if (table == nullptr) continue;
        SCOPED_TRACE(popType);
        const bool shop = popType >= 15;
        for (const hack::PopData& entry : *own.GetTable(popType)) {
            // The conditional yields the variable itself, so the assignment sets whichever flag
            // belongs to this pop type.
            if (hack::IsWeaponOrShieldKind(entry.id)) (shop ? ownShopWeapons : ownWeapons) = true;
        }
        for (const hack::PopData& entry : *table) {
            EXPECT_FALSE(hack::IsWeaponOrShieldKind(entry.id)) << entry.id;
            // The parrying bracelet, 97, is among these, so no table may offer it.
            for (const std::uint16_t gone : {97, 99, 83, 165, 203, 204}) EXPECT_NE(entry.id, gone);
            if (shop) {
                EXPECT_NE(entry.id, 400);
            }
            // The number is checked only where the entry occurs; a table without kind 217 passes.
            if (entry.id == 217) {
                EXPECT_EQ(entry.popNumber, shop ? 8 : 4);
            }
            if (entry.id == 212) {
                EXPECT_EQ(entry.popNumber, shop ? 52 : 21);
            }
        }
        // The entry must occur exactly once in types 9, 15 and 25 and nowhere else, so adding it
        // twice fails as well.
        const bool listsIkari = popType == 9 || popType == 15 || popType == 25;
        EXPECT_EQ(std::ranges::count(*table, ikari), listsIkari ? 1 : 0);
    }
    EXPECT_TRUE(ownWeapons);
    EXPECT_TRUE(ownShopWeapons);
    for (const hack::PopData& entry : hack.trapPop.table) {
        EXPECT_NE(entry.id, 20);
        EXPECT_NE(entry.id, 28);
    }
}

}  // namespace
}  // namespace sim

// MonsterPlusAllstar's own core: the golden rooms floor by floor through the
// driver, its custom items and traps, the cheering staff's lists and the
// fake stairs' look.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "allstar_pass.h"
#include "support/custom_dungeon.h"
#include "support/custom_item_checks.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"
#include "game/data/game_data_block.h"
#include "game/data/higi.h"
#include "game/data/trap_data.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "game/util/random.h"
#include "hack/hack_context.h"
#include "items/original_item_grass.h"
#include "items/original_item_kairo.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_scroll.h"
#include "items/original_item_shield.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"
#include "items/original_traps.h"

namespace {

using game::ObjRecord;
using game::TrapRecord;
using hacks::NS_VeyraHackMonsterPlusAllstar::kGoldRoomFoundByte;
using GoldStairs = items::OriginalTrapGoldKaidan;

constexpr std::uint8_t kUntouchedBits = 0x08 | 0x10;
constexpr char kNotFound[] = "黄金の間：未発見";
constexpr char kFoundElsewhere[] = "黄金の間：発見！";

// Dungeon type 16 with as many floors as the game's: the golden rooms reach
// floor 90.
class AllstarCore : public sim::AllstarDeepPass {
protected:

    // A plain trap of a new kind lying on the floor.
    sim::TrapBuilder PlaceTrap(std::uint32_t index, std::uint16_t kind, bool withExt = true) {
        ClearRecord(index);
        sim::TrapBuilder trap = game.Trap(index, kind).At(static_cast<std::uint8_t>(index % 50 + 2), 9);
        if (withExt) trap.WithExtRecord();
        return trap;
    }
    // Golden stairs of an earlier tick (kind already stamped) at `stage`.
    void PlaceGoldStairs(std::uint32_t index, std::uint8_t stage) {
        PlaceTrap(index, 3).Set(TrapRecord::kKindWord492, 3).Set(GoldStairs::kStage, stage);
    }
    // A floor start on `floor` through the driver, with the draws given.
    void StartFloor(std::uint16_t floor, const std::vector<int>& draws = {}) {
        dungeon.Enter(floor);
        SetTurns(0);
        Tick();
        DriverTick(draws);
    }
    // The writes of the last run that reach the found byte.
    std::vector<Write> FoundByteWrites() {
        const std::uint32_t at = kGoldRoomFoundByte.Value();
        std::vector<Write> writes;
        for (const Write& write : Writes()) {
            if (write.first <= at && at < write.first + write.second.size()) writes.push_back(write);
        }
        return writes;
    }
    std::uint16_t KindAt(std::uint32_t index) { return Mem().U16(game.Record(index) + ObjRecord::kKind.Offset()); }
    std::uint8_t FoundByte() { return Mem().U8(kGoldRoomFoundByte.Value()); }
    std::string InfoText() { return sim::InfoWindowText(); }
    std::string Line(const std::string& text) { return text + "\n"; }
};

// Whether golden stairs are due on a new floor: the first row's chance on
// floor 13, 100 % on floor 83, never on a treasure floor or outside the
// stretches.
TEST_F(AllstarCore, GoldenStairsAreDueByTheStretchsChance) {
    struct Case {
        std::uint16_t floor;
        int draw;
        bool due;
    };
    const Case cases[] = {{13, 29, true}, {13, 30, false}, {83, 99, true}, {16, 0, false}, {5, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " draw " + std::to_string(c.draw));
        Select<Allstar>();
        PlaceTrap(300, 5);
        StartFloor(c.floor, {c.draw});
        EXPECT_EQ(KindAt(300), c.due ? 3 : 5);
        EXPECT_EQ(Hack().goldRoom->stairsDone, true);
        EXPECT_EQ(InfoText(), Line(kNotFound));
    }
}

// Only the first qualifying trap in record order becomes golden stairs, with
// an extension record, without one, or with one that cannot be read (then
// nothing is written for it); traps with both bits 0x08 and 0x10 of +96 and
// traps of a stamped kind are passed over.
TEST_F(AllstarCore, FirstQualifyingTrapBecomesGoldenStairs) {
    enum class Ext { kReadable, kNone, kUnreadable };
    constexpr std::uint32_t kUnmapped = 0x07000000;
    for (const Ext ext : {Ext::kReadable, Ext::kNone, Ext::kUnreadable}) {
        SCOPED_TRACE(static_cast<int>(ext));
        Select<Allstar>();
        PlaceTrap(300, 5).Set(ObjRecord::kPlaceState, kUntouchedBits);
        PlaceTrap(301, 6).Set(TrapRecord::kKindWord492, 6);
        sim::TrapBuilder stairs = PlaceTrap(302, 7, ext == Ext::kReadable);
        if (ext == Ext::kUnreadable) stairs.Set(ObjRecord::kExtAddress, kUnmapped);
        PlaceTrap(303, 8);
        game::ObjRecordBuffer untouched = ReadRecord(300);
        const int failedWrites = game.Proc().failedWrites;
        const int failedReads = game.Proc().failedReads;
        StartFloor(83, {0});
        EXPECT_EQ(game.Proc().failedReads > failedReads, ext == Ext::kUnreadable);
        // The pass itself stamps the kind.
        game::ObjView(untouched).Set(TrapRecord::kKindWord492, 5);
        EXPECT_EQ(ReadRecord(300), untouched);
        EXPECT_EQ(KindAt(301), 6);
        EXPECT_EQ(KindAt(302), 3);
        EXPECT_EQ(KindAt(303), 8);
        // The golden stairs took the new record at once.
        EXPECT_NE(Mem().U8(game.Record(302) + GoldStairs::kStage.Offset()), 0);
        EXPECT_EQ(game.Proc().failedWrites, failedWrites);
        const std::uint32_t extRecord = game.ExtRecord(302).Value();
        bool extWritten = false;
        for (const auto& [address, bytes] : Writes()) {
            extWritten |= address >= extRecord && address < extRecord + game::ObjExtLayout::kSize;
        }
        EXPECT_EQ(extWritten, ext == Ext::kReadable);
        // Later ticks of the floor place no more.
        PlaceTrap(304, 9);
        SetTurns(1);
        DriverTick();
        EXPECT_EQ(KindAt(304), 9);
    }
}

// A run through the first stretch: stairs used on floor 14, the treasure
// floors 16-20 named, floor 21 clears the flag in the tool and the game.
TEST_F(AllstarCore, FoundFlagThroughAStretch) {
    Hack();
    StartFloor(14, {99});
    EXPECT_EQ(InfoText(), Line(kNotFound));
    PlaceGoldStairs(300, GoldStairs::kShown);
    SetTurns(1);
    DriverTick();
    EXPECT_FALSE(Hack().goldRoom->found);

    PlaceGoldStairs(300, GoldStairs::kRevealed);
    SetTurns(2);
    DriverTick();
    EXPECT_EQ(FoundByteWrites(), (std::vector<Write>{{kGoldRoomFoundByte.Value(), {1}}}));
    EXPECT_TRUE(Hack().goldRoom->found);
    EXPECT_EQ(InfoText(), Line(kFoundElsewhere));
    // Written once: later ticks find it set.
    SetTurns(3);
    DriverTick();
    EXPECT_TRUE(FoundByteWrites().empty());

    ClearRecord(300);
    StartFloor(15);
    EXPECT_EQ(InfoText(), Line(kFoundElsewhere));
    const char* const treasureTexts[] = {"第一黄金の間 1F", "第一黄金の間 2F", "第一黄金の間 3F", "第一黄金の間 4F",
                                         "第一黄金の間 宝物フロア"};
    for (std::uint16_t floor = 16; floor <= 20; ++floor) {
        StartFloor(floor);
        EXPECT_EQ(InfoText(), Line(treasureTexts[floor - 16])) << floor;
        EXPECT_TRUE(Hack().IsTreasureFloor()) << floor;
        EXPECT_EQ(Hack().IsLastTreasureFloor(), floor == 20);
    }
    StartFloor(21, {0});
    EXPECT_FALSE(Hack().goldRoom->found);
    EXPECT_EQ(FoundByte(), 0);
    EXPECT_EQ(InfoText(), Line(kNotFound));
}

// A second floor start on the same floor refreshes the flag only: no draw,
// no new text; a new hack object reads the flag back from the game.
TEST_F(AllstarCore, SameFloorAndNewObjectReadTheFlagFromTheGame) {
    Hack();
    StartFloor(13, {29});
    EXPECT_FALSE(Hack().goldRoom->stairsDone);
    Hack().goldRoom->stairsDone = true;
    hack::TheHackContext().SetInfoText("kept");
    StartFloor(13, {29});
    EXPECT_TRUE(Hack().goldRoom->stairsDone);
    EXPECT_EQ(InfoText(), "kept");
    Mem().SetU8(kGoldRoomFoundByte.Value(), 1);
    StartFloor(13, {29});
    EXPECT_TRUE(Hack().goldRoom->found);
    EXPECT_EQ(InfoText(), "kept");

    SetFound(true);
    Select<Allstar>();
    EXPECT_FALSE(Hack().goldRoom->found);
    StartFloor(18);
    EXPECT_TRUE(Hack().goldRoom->found);
    EXPECT_EQ(InfoText(), Line("第一黄金の間 3F"));
    EXPECT_TRUE(Hack().IsTreasureFloor());
}

// The flag's byte is the first of the technique flags the tick copies: a
// write of that copy later in the tick keeps the flag. A byte other than 1
// is not found and is cleared outside the stretches. Without an open game
// nothing is read or written.
TEST_F(AllstarCore, FoundByteSurvivesAWriteOfTheTicksFlagCopy) {
    Hack();
    StartFloor(14, {99});
    PlaceGoldStairs(300, GoldStairs::kRevealed);
    SetTurns(1);
    Run([&] {
        Current().Update();
        game::WriteHigiFlags();
    });
    EXPECT_EQ(FoundByte(), 1);

    ClearRecord(300);
    Mem().SetU8(kGoldRoomFoundByte.Value(), 0x41);
    StartFloor(25, {0});
    EXPECT_EQ(FoundByte(), 0);

    Mem().SetU8(kGoldRoomFoundByte.Value(), 1);
    game.ClearWriteLog();
    Hack().goldRoom->lastFloor = 0;
    Hack().OnFloorStart();
    EXPECT_FALSE(Hack().goldRoom->found);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(FoundByte(), 1);
}

TEST_F(AllstarCore, InitRegistersItsItemsAndTrapsInOrder) {
    const std::vector<sim::ItemRegistration> expected{
        {22, typeid(items::OriginalItemWeaponYoukouyari)},   {35, typeid(items::OriginalItemWeaponMijinha)},
        {42, typeid(items::OriginalItemWeaponNemuri)},       {41, typeid(items::OriginalItemWeaponSeinaru)},
        {20, typeid(items::OriginalItemWeaponMiyaburi)},     {39, typeid(items::OriginalItemWeaponIronHammer)},
        {38, typeid(items::OriginalItemWeaponGin)},          {18, typeid(items::OriginalItemWeaponFire)},
        {74, typeid(items::OriginalItemShieldSeinaru)},      {76, typeid(items::OriginalItemShieldNemuri)},
        {77, typeid(items::OriginalItemShieldMiyaburi)},     {78, typeid(items::OriginalItemShieldGin)},
        {79, typeid(items::OriginalItemShieldOnigiri)},      {111, typeid(items::OriginalItemRingTodo)},
        {112, typeid(items::OriginalItemRingMahouyoke)},     {113, typeid(items::OriginalItemRingMezamashi)},
        {639, typeid(items::OriginalItemToutekiTaihou)},     {183, typeid(items::OriginalItemGrassKiesari)},
        {184, typeid(items::OriginalItemGrassKajikami)},     {227, typeid(items::OriginalItemScrollIkasushi)},
        {385, typeid(items::OriginalItemStaffMahou)},        {381, typeid(items::OriginalItemStaffFukoutane)},
        {378, typeid(items::OriginalItemStaffTakatobi)},     {380, typeid(items::OriginalItemStaffSuimin)},
        {379, typeid(items::OriginalItemStaffMemawashi)},    {375, typeid(items::OriginalItemStaffYarisugo)},
        {386, typeid(items::OriginalItemStaffYarisugo2)},    {382, typeid(items::OriginalItemStaffKiguni)},
        {383, typeid(items::OriginalItemStaffMuteki)},       {384, typeid(items::OriginalItemStaffTobitsuki)},
        {362, typeid(items::OriginalItemStaffOuen)},         {409, typeid(items::OriginalItemStaffDamage)},
        {408, typeid(items::OriginalItemStaffOtogiri)},      {407, typeid(items::OriginalItemStaffFaito)},
        {406, typeid(items::OriginalItemTsuboOharai)},       {404, typeid(items::OriginalItemTsuboYataba)},
        {405, typeid(items::OriginalItemTsuboKayaku)},       {403, typeid(items::OriginalItemTsuboNormal)},
    };
    Allstar& hack = Hack();
    ASSERT_NE(hack.goldRoom, nullptr);
    EXPECT_EQ(hack.goldRoom->messages, &hack.infoMessages);
    sim::ExpectItemRegistrations(hack, expected);
    const auto& items = hack.OriginalItems();
    ASSERT_EQ(items.size(), expected.size());
    const auto item = [&](std::size_t k) { return items[k].item.get(); };
    const auto* kiesari = dynamic_cast<const items::OriginalItemGrassKiesari*>(item(17));
    ASSERT_NE(kiesari, nullptr);
    EXPECT_EQ(kiesari->routineId, 4064);
    EXPECT_EQ(kiesari->statusId, 84 + 7 * 256);
    EXPECT_EQ(kiesari->firstValue, 10);
    EXPECT_EQ(kiesari->secondValue, 10);
    EXPECT_EQ(dynamic_cast<const items::OriginalItem*>(item(18))->routineId, 4047);
    const auto* tobitsuki = dynamic_cast<const items::OriginalItemStaffTobitsuki*>(item(29));
    ASSERT_NE(tobitsuki, nullptr);
    EXPECT_EQ(tobitsuki->routineId, 3933);
    EXPECT_EQ(tobitsuki->secondRoutineId, 3911);
    EXPECT_EQ(dynamic_cast<const items::OriginalItem*>(item(30))->routineId, 4063);
    const auto* damage = dynamic_cast<const items::OriginalItemStaffDamage*>(item(31));
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->routineId, 4060);
    EXPECT_EQ(damage->damage, 20);
    const auto* faito = dynamic_cast<const items::OriginalItemStaffFaito*>(item(33));
    ASSERT_NE(faito, nullptr);
    EXPECT_EQ(faito->routineId, 4091);
    EXPECT_EQ(faito->stateValue, 100);

    const auto& traps = hack.OriginalTraps();
    ASSERT_EQ(traps.size(), 2u);
    EXPECT_EQ(traps[0].trapKind, 24);
    EXPECT_EQ(traps[1].trapKind, 3);
    for (const auto& trap : traps) {
        EXPECT_EQ(trap.firstFloor, 1);
        EXPECT_EQ(trap.lastFloor, 9999);
    }
    const auto* fake = dynamic_cast<const items::OriginalTrapNiseKaidan*>(traps[0].trap.get());
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->trapDataValue, 100);
    const auto* gold = dynamic_cast<const GoldStairs*>(traps[1].trap.get());
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->x, 0);
    EXPECT_EQ(gold->y, 0);
    EXPECT_EQ(hack.AddHaveItem(), 1);
}

// After the first floor start the game holds the hack's definitions;
// deselecting drops them and the block is the game's again.
TEST_F(AllstarCore, DefinitionsReachTheGameAndLeaveWithTheHack) {
    Hack();
    dungeon.Enter(5);
    game.Item(300).Kind(79).At(4, 4).PlaceState(game::ItemRecord::kPlaceState16);
    StartFloor(5, {0});
    // The description is longer than the game's own: it goes into the record.
    const std::string text = "自分がおにぎりに変化しなくなる";
    const std::vector<std::uint8_t> description(text.begin(), text.end());
    const std::vector<std::uint8_t> record = Mem().Bytes(game.Record(300), game::ObjLayout::kSize);
    EXPECT_NE(std::search(record.begin(), record.end(), description.begin(), description.end()), record.end());
    game::ItemDefinition ikasushi;
    Run([&] { ikasushi = game::ItemDefinition(227, game::DataSource::kGame, game::DefinitionTexts::kSkip); });
    EXPECT_EQ(ikasushi.buyPrice, 1000);
    EXPECT_EQ(ikasushi.sellPrice, 500);
    EXPECT_EQ(ikasushi.behaviourWords[5], 3980);
    const std::uint32_t fakeStairs = game::TrapData::Pristine(24).value().record.Value();
    EXPECT_EQ(Mem().U16(Block() + fakeStairs + game::TrapData::kValue5.Offset()), 100);

    Run([&] {
        Current().Stop();
        game::RestoreMasterBlock();
    });
    EXPECT_TRUE(Current().OriginalItems().empty());
    EXPECT_TRUE(Current().OriginalTraps().empty());
    EXPECT_EQ(Mem().Bytes(Block(), sim::kMasterBlockSize), Pristine(0, sim::kMasterBlockSize));
}

// Element 2 of the second lists, element 0 of a list of one or two, an
// empty list left alone; the first lists are never touched.
TEST_F(AllstarCore, CheeringStaffListsByDraw) {
    const auto staff = Hack().CreateOriginalItemStaffOuen();
    EXPECT_EQ(staff->routineId, 4063);
    sim::ExpectOuenLists(*staff, {
                                     {3, 0, {1, 1, 80}, {7, 7, 100}},
                                     {3, 1, {1, 1, 172}, {7, 7, 255}},
                                     {3, 2, {1, 1, 172}, {7, 7, 255}},
                                     {3, 3, {1, 1, 66}, {7, 7, 100}},
                                     {1, 7, {66}, {100}},
                                     {2, 5, {172, 1}, {255, 7}},
                                     {0, 0, {}, {}},
                                 });
}

// The fake stairs look like a trap of table 0 valid on the floor, never like
// kind 24: 0 for an empty table, a floor without rows, or 1,000 picks of 24.
TEST_F(AllstarCore, FakeStairsLookLikeAnotherTrapOfTheTable) {
    dungeon.Enter(30);
    Allstar& hack = Hack();
    const auto chooser = dynamic_cast<const items::OriginalTrapNiseKaidan&>(*hack.OriginalTraps()[0].trap).kindChooser;
    ASSERT_TRUE(chooser);
    hack::PopTable& table = *hack.trapPop.GetTable(0);
    const auto choose = [&](const std::vector<int>& draws) {
        game::SeedRandom(1);
        game::ScriptRandom(draws);
        const std::uint16_t kind = chooser();
        drawsLeft = game::ScriptedDrawsLeft();
        return kind;
    };

    table.clear();
    EXPECT_EQ(choose({}), 0);
    hack.trapPop.AddEntry(0, 1, 99, 10, 24, 0, 0);
    EXPECT_EQ(choose(std::vector<int>(1001, 0)), 0);
    EXPECT_EQ(drawsLeft, 1u);
    hack.trapPop.AddEntry(0, 40, 50, 10, 12, 0, 0);
    EXPECT_EQ(choose({}), 0);  // nothing valid on floor 30 but kind 24
    hack.trapPop.AddEntry(0, 1, 99, 10, 7, 0, 0);
    // Weights 10 (24) and 10 (7): draws 0-9 pick 24, 10-19 pick 7.
    EXPECT_EQ(choose({3, 9, 15}), 7);
    EXPECT_EQ(drawsLeft, 0u);
    table.clear();
    hack.trapPop.AddEntry(0, 40, 50, 10, 12, 0, 0);
    EXPECT_EQ(choose({}), 0);
}

}  // namespace

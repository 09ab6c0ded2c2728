// JobMaster's item and monster tables as floor starts through the driver
// write them into a block of the test's own (lists long enough that none is
// reduced), the monster hook through the real pass, and the tamer drop of
// each new turn by job and level.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "hack/monster_pop_control.h"
#include "job_master_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "../monster/written_pop_rows.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;

constexpr std::size_t kMonsterRows = 40;
constexpr std::size_t kTrapRows = 1;
constexpr int kListRows = 40;
constexpr int kNormalShop = 15;
constexpr int kPopTypeWithoutList = 13;
// Past the item kinds: the merge drops them.
constexpr std::uint16_t kFillerKind = 1000;
constexpr sim::PopEntrySpec kEndMark{0xFFFF, 0xFFFF};
constexpr std::uint8_t kUnlistedFloor = 150;

// The block's own lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kOwnItems = {
    {0, {{10, 25}, {10, 10}, {10, 37}}},
    {1, {{10, 71}, {10, 68}}},
    {6, {{10, 182}, {10, 169}, {10, 170}, {10, 166}, {10, 167}}},
    {7, {{10, 216}, {10, 217}, {10, 222}, {10, 220}}},
    {9, {{30, 354}}},
    {10, {{10, 395}, {10, 390}}},
    {15, {{10, 25}, {10, 68}, {10, 166}, {10, 354}, {10, 395}}},
    {18, {{10, 216}, {10, 220}}},
    {20, {{10, 166}, {10, 167}}},
};

sim::DungeonBlockSpec JobMasterPopBlock(std::uint8_t type) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
    sim::OneItemListPerPopType(spec, kListRows, kListRows);
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        const auto own = kOwnItems.find(popType);
        std::vector<sim::PopEntrySpec> list = own == kOwnItems.end() ? std::vector<sim::PopEntrySpec>{} : own->second;
        for (int k = static_cast<int>(list.size()); k < kListRows; ++k) {
            list.push_back({1, static_cast<std::uint16_t>(kFillerKind + k)});
        }
        list.push_back(kEndMark);
        const bool shop = popType >= game::kFirstShopPopType;
        (shop ? spec.shops.lists[static_cast<std::size_t>(popType - game::kFirstShopPopType)]
              : spec.items.lists[static_cast<std::size_t>(popType)]) = std::move(list);
    }
    // {first floor, floors, weight, family, level}: the golden mamuls, the
    // pot thief at two weights, a family kept.
    spec.monsters = {{1, 99, 5, 89, 1}, {1, 99, 5, 89, 2}, {1, 50, 2, 123, 1}, {51, 49, 7, 123, 1}, {1, 99, 4, 76, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    return spec;
}

class JobMasterPop : public sim::WrittenPopRows<sim::JobMasterTest, kMonsterRows, kTrapRows> {
protected:
    Hack& PlayOwn(std::uint8_t type, std::uint16_t floor = 1) {
        return SelectIn<Hack>(JobMasterPopBlock(type), floor);
    }
    static std::uint32_t WeightOf(const sim::PopWeights& weights, sim::PopKey key) {
        const auto found = weights.find(key);
        return found == weights.end() ? 0 : found->second;
    }
};

// Each kind's weight per list after a floor start: the percentages, the
// removed and replaced kinds, the added weapons, shields and grass, the
// six entries of 158 summed on floors 1-10, the job scrolls by dungeon type.
TEST_F(JobMasterPop, ItemWeightsByDungeonTypeAndFloor) {
    using PerList = std::map<int, std::uint32_t>;  // pop type -> weight
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint16_t kind;
        PerList weights;
    };
    const Case cases[] = {
        {16, 5, 25, {{0, 2}, {15, 2}}},
        {16, 5, 10, {{0, 5}}},
        {16, 5, 71, {{1, 5}}},
        {16, 5, 38, {{0, 5}, {15, 5}, {16, 5}}},
        {16, 5, 37, {{0, 30}, {15, 20}, {16, 20}}},
        {16, 11, 37, {{0, 10}}},
        {16, 5, 60, {{1, 10}, {15, 10}, {17, 10}}},
        {16, 5, 46, {{1, 100}, {15, 50}, {17, 50}}},
        {16, 11, 46, {}},
        {16, 5, 187, {{6, 4}, {15, 100}, {20, 100}}},
        {16, 5, 15, {{6, 17}, {15, 17}, {20, 17}}},
        {16, 5, 18, {{6, 5}, {15, 5}, {20, 5}}},
        {16, 5, 158, {{6, 62}, {15, 490}, {20, 320}}},
        {16, 10, 158, {{6, 62}, {15, 490}, {20, 320}}},
        {16, 11, 158, {}},
        // 166 becomes the experience scroll with its weights, which the
        // scroll shop also sells; 167 the second one.
        {16, 5, 253, {{6, 10}, {15, 10}, {18, 25}, {20, 10}}},
        {16, 5, 248, {{6, 10}, {20, 10}}},
        {16, 5, 166, {}},
        {16, 5, 167, {}},
        // 354 at 5, then the poison needle in its place.
        {16, 5, 16, {{9, 5}, {15, 5}}},
        {16, 5, 354, {}},
        {16, 5, 220, {{7, 10}, {18, 10}}},
        // The job scrolls: fewer in dungeon type 16.
        {16, 5, 228, {{7, 20}, {18, 200}}},
        {16, 5, 251, {{7, 15}, {18, 200}}},
        {15, 5, 228, {{7, 30}, {18, 300}}},
        {15, 5, 251, {{7, 20}, {18, 300}}},
        {23, 90, 228, {{7, 30}, {18, 300}}},
        {16, 90, 241, {{7, 10}, {18, 50}}},
        {15, 5, 229, {{7, 10}, {18, 50}}},
        {15, 5, 242, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " floor " + std::to_string(c.floor) + " kind " +
                     std::to_string(c.kind));
        PlayOwn(c.type);
        StartFloor(c.floor);
        EXPECT_EQ(ItemWeights(c.kind, kPopTypeWithoutList), c.weights);
    }
    // Every removed kind has no entry left.
    PlayOwn(16);
    StartFloor(5);
    for (const std::uint16_t kind : {68, 182, 169, 170, 216, 217, 222, 395}) {
        EXPECT_TRUE(ItemWeights(kind, kPopTypeWithoutList).empty()) << kind;
    }
}

// The appended rows in order with extra 1; the golden mamuls only there.
TEST_F(JobMasterPop, MonsterTableRows) {
    Hack& hack = PlayOwn(16);
    StartFloor(1);
    using Entry = std::tuple<int, int, int, int, int, std::uint32_t>;  // family, level, first, count, pop, extra
    std::vector<Entry> entries;
    for (const hack::PopData& entry : hack.monsterPop.table) {
        entries.emplace_back(entry.id, entry.level, entry.firstFloor, entry.floorCount, entry.popNumber, entry.extra);
    }
    const std::vector<Entry> expected = {
        {76, 1, 1, 100, 4, 0},      {123, 1, 1, 50, 5, 0},     {123, 1, 51, 50, 7, 0},
        {89, 2, 55, 6, 1, 1},       {89, 2, 75, 5, 3, 1},      {89, 2, 90, 5, 5, 1},
        {89, 2, 95, 5, 10, 1},      {139, 1, 23, 9977, 3, 1},  {141, 1, 51, 9949, 3, 1},
        {143, 1, 91, 9909, 1, 1},   {88, 3, 94, 9906, 10, 1},
    };
    // The filler rows of unlisted floors come first in the dungeon's own rows.
    ASSERT_GE(entries.size(), expected.size());
    std::vector<Entry> own;
    for (const Entry& e : entries) {
        if (std::get<2>(e) != kUnlistedFloor) own.push_back(e);
    }
    EXPECT_EQ(own, expected);
    EXPECT_EQ(hack.monsterPop.dungeonType, 16u);
    EXPECT_EQ(hack.monsterPop.mode, 0u);
}

// What the floor starts write (every row for the first turns of a floor).
TEST_F(JobMasterPop, MonsterWeightsWrittenByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t mamul;   // 89/2
        std::uint32_t slime;   // 139/1
        std::uint32_t hagure;  // 141/1
        std::uint32_t king;    // 143/1
        std::uint32_t cave;    // 88/3
        std::uint32_t thief;   // 123/1
    };
    const Case cases[] = {
        {22, 0, 0, 0, 0, 0, 5},  {23, 0, 3, 0, 0, 0, 5},  {51, 0, 3, 3, 0, 0, 7},  {54, 0, 3, 3, 0, 0, 7},
        {55, 1, 3, 3, 0, 0, 7},  {60, 1, 3, 3, 0, 0, 7},  {61, 0, 3, 3, 0, 0, 7},  {75, 3, 3, 3, 0, 0, 7},
        {80, 0, 3, 3, 0, 0, 7},  {91, 5, 3, 3, 1, 0, 7},  {94, 5, 3, 3, 1, 10, 7}, {95, 10, 3, 3, 1, 10, 7},
        {99, 10, 3, 3, 1, 10, 7},
    };
    PlayOwn(16);
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        const sim::PopWeights on = MonstersOn(c.floor);
        EXPECT_EQ(WeightOf(on, {89, 1}), 0u);
        EXPECT_EQ(WeightOf(on, {89, 2}), c.mamul);
        EXPECT_EQ(WeightOf(on, {139, 1}), c.slime);
        EXPECT_EQ(WeightOf(on, {141, 1}), c.hagure);
        EXPECT_EQ(WeightOf(on, {143, 1}), c.king);
        EXPECT_EQ(WeightOf(on, {88, 3}), c.cave);
        EXPECT_EQ(WeightOf(on, {123, 1}), c.thief);
        EXPECT_EQ(WeightOf(on, {76, 1}), 4u);
    }
}

// --- The monster hook.

class JobMasterMonsterHook : public sim::JobMasterTest {
protected:
    static constexpr std::uint32_t kGivenItem = 310;
    static constexpr std::uint16_t kGivenKind = 108;

    struct Held {
        std::uint16_t kind = 0;
        std::int32_t number = 0;
        std::uint8_t flags = 0;
        bool operator==(const Held&) const = default;
        friend void PrintTo(const Held& h, std::ostream* os) {
            *os << "kind " << h.kind << " number " << h.number << " flags " << static_cast<int>(h.flags);
        }
    };

    JobMasterMonsterHook() {
        Play(30);
        // An inventory item is the snapshot's template of new held items.
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
    }
    // The monster of a type id at record 300, holding item record 310 when told.
    void PlaceType(int typeId, bool holding, const std::string& name = "ケルナ") {
        const game::Monster key(typeId);
        PlaceMonster(key.kind, key.level, 20, 20, name);
        if (!holding) return;
        game.Item(kGivenItem).Kind(kGivenKind).Set(ItemRecord::kFlags, 0);
        Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], game.Record(kGivenItem).Value());
    }
    template <game::GameScalar T>
    T At(game::ObjField<T> field) {
        return ItemValue(field);
    }
    std::string Name() { return game::CharaName(game::ConstObjView(ReadRecord())); }
    Held HeldItem() {
        const game::GameAddress held{ItemValue(CharaRecord::kHeldItems[0])};
        if (held.IsZero()) return {};
        return {Mem().Get(held + ItemRecord::kKind), Mem().Get(held + ItemRecord::kNumber),
                Mem().Get(held + ItemRecord::kFlags)};
    }
};

// By type id: the held item after the draws, the metal names, colour,
// speed and mark; the draws a case does not take stay unused.
TEST_F(JobMasterMonsterHook, RulesByType) {
    constexpr Held kKept{kGivenKind, 0, 0};
    constexpr Held kNone{};
    constexpr Held kKeiken{253, 0, 1};
    struct Case {
        int type;
        bool holding;
        std::vector<int> draws;
        std::size_t drawsLeft;
        Held held;
        std::string name;
        bool metal;
        std::uint8_t colour;
        std::uint16_t speed;
    };
    const Case cases[] = {
        {166, false, {63}, 0, kKeiken, "ケルナ+", false, 0, 2},
        {166, false, {64}, 0, kNone, "ケルナ+", false, 0, 2},
        {166, true, {0}, 1, kKept, "ケルナ+", false, 0, 2},
        {167, false, {127}, 0, kKeiken, "ケルナ+", false, 0, 2},
        {167, false, {128}, 0, kNone, "ケルナ+", false, 0, 2},
        {167, true, {0}, 1, kKept, "ケルナ+", false, 0, 2},
        {168, false, {0}, 1, {248, 0, 1}, "ケルナ+", false, 0, 2},
        {168, true, {0}, 1, {248, 0, 1}, "ケルナ+", false, 0, 2},
        {204, true, {3}, 0, {242, 0, 1}, "ケルナ+", false, 0, 2},
        {204, false, {4}, 0, kNone, "ケルナ+", false, 0, 2},
        {334, false, {0}, 1, kNone, "メタルスライム+", true, 0, 2},
        {334, true, {127}, 0, {566, 5000, 1}, "メタルスライム+", true, 0, 2},
        {334, true, {128, 127}, 0, kKeiken, "メタルスライム+", true, 0, 2},
        {334, true, {128, 128}, 0, kKept, "メタルスライム+", true, 0, 2},
        {336, true, {0}, 1, kKept, "はぐれメタル+", true, 0, 2},
        {338, false, {0}, 1, kNone, "メタルキング+", true, 182, 8},
        {335, false, {0}, 1, kNone, "ケルナ+", false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.holding ? " holding" : "") << " draw "
                                        << c.draws.front());
        PlaceType(c.type, c.holding);
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        EXPECT_EQ(HeldItem(), c.held);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(At(CharaRecord::kPairByte148), c.metal ? 1 : 0);
        EXPECT_EQ(At(CharaRecord::kPairByte504), c.metal ? 2 : 0);
        EXPECT_EQ(At(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.speed);
    }
}

// The hook itself: the mask of a metal monster holds the pair bit, a
// marked name answers 0 and changes nothing; a second pass writes nothing.
TEST_F(JobMasterMonsterHook, MarkedMonsterIsLeftAlone) {
    PlaceType(334, false);
    game::ObjRecordBuffer record = ReadRecord();
    game::ObjExtBuffer ext{};
    Hack::Mask mask = 0;
    Run([&] { mask = Job().ObjConvertMonster(game::ObjView(record), game::ObjExtView(ext), game.Record(kRecord)); });
    EXPECT_EQ(mask, game::WriteBack::kPairBytes | game::WriteBack::kMainFields);

    for (const int type : {334, 338, 168}) {
        SCOPED_TRACE(type);
        PlaceType(type, false, "メタルスライム+");
        record = ReadRecord();
        const game::ObjRecordBuffer before = record;
        Run([&] {
            mask = Job().ObjConvertMonster(game::ObjView(record), game::ObjExtView(ext), game.Record(kRecord));
        });
        EXPECT_EQ(mask, 0u);
        EXPECT_EQ(record, before);
        Pass({0});
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(drawsLeft, 1u);
    }
}

// A held-item address that is no record of the object table counts as
// held but is never written: 168's scroll goes into a record of the table.
TEST_F(JobMasterMonsterHook, HeldAddressOutsideTheTableIsNeverWritten) {
    const game::GameAddress outside = game.DataBlock() + 0x100;
    for (const int type : {166, 168, 334}) {
        SCOPED_TRACE(type);
        PlaceType(type, false);
        Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], outside.Value());
        const std::vector<Write> writes = Pass({0, 0});
        EXPECT_FALSE(sim::WritesTouch(writes, outside, game::ObjLayout::kSize));
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        if (type == 166) {
            EXPECT_EQ(held, outside);
            continue;
        }
        EXPECT_NE(held, outside);
        EXPECT_EQ(HeldItem().kind, type == 168 ? 248 : 566);
    }
}

// A monster mimicking a metal's look takes its name, but neither its mark
// nor its rules.
TEST_F(JobMasterMonsterHook, NameFollowsTheLook) {
    const game::Monster king(338);
    PlaceMonster(104, 1).Set(CharaRecord::kMimicKind, king.kind).Set(CharaRecord::kMimicLevel, king.level);
    Pass({0});
    EXPECT_EQ(Name(), "メタルキング+");
    EXPECT_EQ(At(CharaRecord::kByte497), 182);
    EXPECT_EQ(At(CharaRecord::kPairByte148), 0);
    EXPECT_EQ(At(CharaRecord::kSpeeds[0]), 2);
}

// --- The tamer drop.

class JobMasterTamerDrop : public sim::JobMasterTest {
protected:
    // A type whose box drop needs level 5, at rate value 16.
    static constexpr int kType = 280;
    static constexpr std::uint16_t kBox = 414 + kType - 169;
    static constexpr std::uint8_t kBoxRate = 15;

    JobMasterTamerDrop() {
        Play(10);
        StartFloor(10);
    }
    std::pair<std::uint16_t, std::uint8_t> DropInGame() {
        const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, game::Monster(kType));
        const game::ConstMonsterStatusView view(record);
        return {view[game::MonsterStatusRecord::kDropItem], view[game::MonsterStatusRecord::kDropRate]};
    }
};

TEST_F(JobMasterTamerDrop, ByJobAndLevel) {
    const game::MonsterStatusAll pristine = sim::PristineStatus(game::Monster(kType));
    const std::pair<std::uint16_t, std::uint8_t> own{pristine.Status()[game::MonsterStatusRecord::kDropItem],
                                                      pristine.Status()[game::MonsterStatusRecord::kDropRate]};
    const std::pair<std::uint16_t, std::uint8_t> box{kBox, kBoxRate};
    ASSERT_NE(own, box);
    struct Case {
        const char* what;
        int job;
        std::uint8_t yuusha;
        std::uint8_t monsterMaster;
        bool getsBox;
    };
    const Case cases[] = {
        {"yuusha 3, monster master 8", kYuusha, 3, 8, true},
        {"yuusha 3, monster master 2", kYuusha, 3, 2, false},
        {"yuusha 5, monster master 2", kYuusha, 5, 2, true},
        {"monster master 5", kMonsterMaster, 8, 5, true},
        {"monster master 4", kMonsterMaster, 8, 4, false},
        {"other job, monster master 7", kSenshi, 8, 7, false},
        {"other job, monster master 8", kSenshi, 0, 8, true},
        {"other job, monster master byte 9", kSenshi, 0, 9, true},
    };
    std::uint16_t turns = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetJobState(c.job, 0, {{kYuusha, c.yuusha}, {kMonsterMaster, c.monsterMaster}, {kSenshi, 8}});
        NewTurn(turns++);
        EXPECT_EQ(DropInGame(), c.getsBox ? box : own);
    }
}

}  // namespace

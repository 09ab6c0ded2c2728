// FloorEnemy through the real driver and per-object pass on the simulated
// game, random draws scripted: the floor event and the wait for it, the
// event conversions, the hybrids by floor digit, the bosses, the friendly
// tank, the names by family, the mimic tengu, the hero's start, the floor
// items, the staff of family 109 and the trap table.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/floor_enemy.h"
#include "support/custom_dungeon.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjField;

constexpr std::uint8_t kNoEvent = 0xFF;
// A draw below 256 that takes none of the chances of the monster rules.
constexpr int kNo = 255;

class FloorEnemy : public sim::MonsterHackTest {
protected:
    static constexpr std::uint32_t kSecond = kRecord + 1;

    // Type 15 with floors to 99 (the synthetic block ends earlier).
    void SetUp() override {
        UseDungeon(sim::DeepDungeonSpec(15));
        // An inventory item: the snapshot's template of new held items.
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        hack_ = &Select<hacks::VeyraHackFloorEnemy>();
    }
    hacks::VeyraHackFloorEnemy& Hack() { return *hack_; }

    // A floor decided already, the driver past its start: the object hooks
    // act on the next tick.
    void OnDecidedFloor(std::uint16_t floor, std::uint8_t event, std::uint16_t turns = 5) {
        OnFloorWithEvent(floor, event, turns);
        DriverTick();
    }

    // A fresh floor on which the draw gives no event: the per-floor counts reset.
    void OnFloorWithoutEvent(std::uint16_t floor, std::uint16_t turns = 5) {
        FreshFloor(floor, turns);
        DriverTick({0});
    }
    // A monster of the family and level that the pass has never recorded.
    sim::CharaBuilder NewMonster(std::uint16_t family, std::uint16_t level) {
        Mem().SetBytes(game.ExtRecord(kRecord), std::vector<std::uint8_t>(game::ObjExtLayout::kSize, 0));
        return PlaceMonster(family, level)
            .WithExtRecord()
            .Set(CharaRecord::kSpeciesAtCreation, 0)
            .Set(CharaRecord::kLevelAtCreation, 0);
    }
    // One the pass has recorded: only the naming pass and the ant rule see it.
    sim::CharaBuilder RecordedMonster(std::uint16_t family, std::uint16_t level, std::uint8_t marker) {
        return PlaceMonster(family, level).Set(CharaRecord::kTierByte498, marker);
    }
    void CopyMonsterTo(std::uint32_t record) {
        Mem().SetBytes(game.Record(record), Mem().Bytes(game.Record(kRecord), game::ObjLayout::kSize));
        Mem().Set(game.Record(record) + CharaRecord::kExtAddress, game.ExtRecord(record).Value());
    }
    // The monster holds item record 310.
    void GiveItem(std::uint16_t kind = 108) {
        game.Item(310).Kind(kind);
        Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], game.Record(310).Value());
    }

    template <typename T>
    T At(ObjField<T> field, std::uint32_t record = kRecord) {
        return Mem().Get(game.Record(record) + field);
    }
    game::MonsterIndexEntry Kind(std::uint32_t record = kRecord) {
        return {.level = At(CharaRecord::kLevel, record), .family = At(CharaRecord::kSpecies, record)};
    }
    static game::MonsterIndexEntry KindOf(std::uint32_t monsterId) {
        game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(monsterId);
        entry.monsterId = 0;
        return entry;
    }
    // The name as the game writes it.
    void SetName(const std::string& name) {
        std::vector<std::uint8_t> field(CharaRecord::kName.kCount, 0);
        std::copy(name.begin(), name.end(), field.begin());
        Mem().SetBytes(game.Record(kRecord) + CharaRecord::kName.Offset(), field);
    }
    std::string Name(std::uint32_t record = kRecord) {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game.Record(record) + CharaRecord::kName.Offset(), 30);
        return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)};
    }
    std::uint16_t HeldKind(std::uint32_t record = kRecord) {
        const std::uint32_t held = At(CharaRecord::kHeldItems[0], record);
        return held == 0 ? 0 : Mem().Get(game::GameAddress{held} + ItemRecord::kKind);
    }
    // Max HP, attack, defence, speed, experience as the game holds them.
    std::vector<std::uint16_t> Status(std::uint32_t record = kRecord) {
        return {At(CharaRecord::kMaxHp, record), At(CharaRecord::kStrength, record), At(CharaRecord::kDefence, record),
                At(CharaRecord::kSpeeds[0], record), At(CharaRecord::kExperienceGiven, record)};
    }

private:
    hacks::VeyraHackFloorEnemy* hack_ = nullptr;
};

// --- The floor event.

TEST_F(FloorEnemy, FreshFloorDrawsItsEvent) {
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;
        std::uint8_t event;
    };
    const Case cases[] = {
        {1, {44}, kNoEvent},  {4, {44}, kNoEvent},    {5, {43}, kNoEvent},  {5, {44}, 3},
        {10, {89}, 3},        {9, {44}, kNoEvent},    {19, {44}, kNoEvent}, {11, {44, 2}, 3},
        {30, {44, 0}, 1},     {31, {44, 7}, 8},       {31, {44, 3}, 4},     {50, {43}, kNoEvent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Hack().bossCount = 2;
        Hack().allyTankPlaced = 1;
        FreshFloor(c.floor);
        const auto writes = DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(FloorEvent(), c.event);
        const std::uint32_t eventByte = game.Record(kFloorStateRecord).Value() + game::FloorStateRecord::kFloorEvent.Offset();
        EXPECT_NE(std::find(writes.begin(), writes.end(), Write{eventByte, {c.event}}), writes.end());
        // The boss count goes with a floor without event alone.
        EXPECT_EQ(Hack().bossCount, c.event == kNoEvent ? 0 : 2);
        EXPECT_EQ(Hack().allyTankPlaced, 0);
    }
    // A decided floor draws nothing.
    OnFloorWithEvent(12, 2);
    DriverTick({44});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(FloorEvent(), 2);
}

// The hero, item and monster hooks leave their records alone, unstamped,
// while the event byte is 0 or the floor turn counter is 0.
TEST_F(FloorEnemy, ObjectHooksWaitForTheDecidedFloor) {
    struct Case {
        std::uint8_t event;
        std::uint16_t turns;
    };
    for (const Case c : {Case{0, 1}, Case{kNoEvent, 0}}) {
        SCOPED_TRACE(c.turns);
        OnFloorWithEvent(3, c.event, c.turns);
        PlaceItem(569);
        Mem().SetBytes(game.Record(kSecond), Mem().Bytes(game.Record(kRecord), game::ObjLayout::kSize));
        NewMonster(86, 1);
        game.Hero().Level(1);
        const auto before = ReadRecord();
        DriverTick({43});
        EXPECT_FALSE(RecordWritten(kRecord));
        EXPECT_FALSE(RecordWritten(kSecond));
        EXPECT_EQ(ReadRecord(), before);
        EXPECT_EQ(At(ItemRecord::kKind, kSecond), 569);
        EXPECT_EQ(At(ItemRecord::kKindStamp, kSecond), 0);
        EXPECT_EQ(At(CharaRecord::kLevel, game::ObjTable::kHeroRecord), 1);
    }
    // Decided: the monster is named and stamped, the item turned to 雑草
    // (the new turn's staff pick first).
    NewTurn(1, {0, kNo});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(At(CharaRecord::kSpeciesAtCreation), 86);
    EXPECT_EQ(At(ItemRecord::kKind, kSecond), 178);
}

// --- Monsters.

TEST_F(FloorEnemy, EventsConvertMonstersOfTheFirstTurns) {
    struct Case {
        std::uint8_t event;
        std::vector<int> draws;  // after the floor start's 2-in-256
        std::uint32_t monsterId;
        std::uint16_t speed;  // 0: the new kind's own
    };
    const Case cases[] = {
        {1, {}, 201, 4},    {2, {}, 206, 4},    {3, {127}, 190, 6}, {3, {128}, 171, 6}, {4, {2}, 303, 6},
        {5, {}, 272, 4},    {6, {}, 198, 0},    {7, {}, 179, 0},    {8, {0}, 226, 4},   {8, {2}, 228, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        OnDecidedFloor(12, c.event, 3);
        NewMonster(80, 2).Set(CharaRecord::kFlagByte99, 0x02);
        GiveItem();
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Kind(), KindOf(c.monsterId));
        EXPECT_EQ(HeldKind(), 0);
        if (c.speed != 0) {
            EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.speed);
        }
        // Event 4 clears bit 0x02 of +99 and sets the extension bytes.
        EXPECT_EQ(At(CharaRecord::kFlagByte99), c.event == 4 ? 0 : 0x02);
        EXPECT_EQ(Mem().U8(game.ExtRecord(kRecord) + 18), c.event == 4 ? 1 : 0);
    }
    // Later turns, family 123 and a monster already recorded keep their kind.
    struct Kept {
        std::uint16_t family, turns;
        std::uint8_t levelAtCreation;
    };
    for (const Kept k : {Kept{80, 4, 0}, Kept{123, 2, 0}, Kept{80, 2, 1}}) {
        SCOPED_TRACE(k.family);
        OnDecidedFloor(12, 1, k.turns);
        NewMonster(k.family, 2).Set(CharaRecord::kLevelAtCreation, k.levelAtCreation);
        DriverTick();
        EXPECT_EQ(Kind(), (game::MonsterIndexEntry{.level = 2, .family = k.family}));
    }
}

// Each row of the digit table: the monster, its status, the marker, and the
// name the next pass gives it (a converted monster loses its mark).
TEST_F(FloorEnemy, HybridsByTheFloorsLastDigit) {
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;  // after the 15-in-256 chance
        std::uint32_t monsterId;
        std::vector<std::uint16_t> status;
        std::uint8_t marker;
        std::string name;
    };
    // The split rows draw r(2) first; then the extra-routine draw (kept out by 99).
    const Case cases[] = {
        {20, {0, 99, 3}, 248, {7, 5, 999, 3, 300}, 1, "チョーカエル+"},
        {10, {1, 99}, 266, {3, 35, 12, 2, 100}, 0, "ケルナ+"},
        {11, {99}, 179, {3, 28, 11, 3, 100}, 1, "ジャガーベル+"},
        {12, {0, 99}, 317, {3, 20, 12, 2, 100}, 1, "笑う影+"},
        {12, {1, 99}, 293, {3, 30, 17, 3, 100}, 1, "くのいち王子+"},
        {13, {0, 99}, 207, {3, 25, 15, 2, 100}, 1, "ガマ親方+"},
        {13, {1, 99}, 233, {3, 22, 12, 2, 100}, 1, "ジャガーポリゴン+"},
        {14, {0}, 246, {14, 31, 999, 4, 300}, 1, "ダイキライジャー+"},
        {14, {1, 99}, 249, {3, 21, 11, 2, 100}, 1, "ムーロン猪+"},
        {15, {}, 282, {3, 23, 11, 2, 100}, 1, "ドラゴンフェニックス+"},
        {16, {99}, 263, {3, 32, 13, 2, 100}, 1, "ジャガンカンガルー+"},
        {17, {0, 99}, 190, {1, 0, 12, 4, 100}, 1, "駿足トド+"},
        {17, {1, 99}, 259, {3, 20, 12, 4, 100}, 1, "ケルナ+"},
        {18, {0, 99}, 260, {3, 32, 5, 2, 100}, 1, "パオパウホーン+"},
        {18, {1, 99}, 254, {3, 35, 10, 2, 300}, 2, "ソニックカッパ+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monsterId);
        OnDecidedFloor(c.floor, kNoEvent);
        NewMonster(80, 2);
        std::vector<int> draws{0};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        DriverTick(draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Kind(), KindOf(c.monsterId));
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(At(CharaRecord::kTierByte498), c.marker);
        EXPECT_EQ(At(CharaRecord::kByte497), 138);
        EXPECT_EQ(At(CharaRecord::kByte482), 44);
        EXPECT_EQ(At(CharaRecord::kMove2) & 0x10, 0x10);
        EXPECT_EQ(Name(), c.marker == 0 ? "ケルナ+" : "ケルナ");
        DriverTick();
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(FloorEnemy, DigitRowDetails) {
    // 0, r = 0: a trap item held, flags 1 and number 0.
    OnDecidedFloor(20, kNoEvent);
    NewMonster(80, 2);
    DriverTick({0, 0, 99, 26});
    EXPECT_EQ(HeldKind(), 605);
    const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
    EXPECT_EQ(Mem().Get(held + ItemRecord::kFlags), 1);
    EXPECT_EQ(Mem().Get(held + ItemRecord::kNumber), 0);
    // 4, r = 0: HP 7 of 14.
    OnDecidedFloor(14, kNoEvent);
    NewMonster(80, 2);
    DriverTick({0, 0});
    EXPECT_EQ(At(CharaRecord::kHp), 7);
    // 7, r = 1: +343 assigned 0x10, +436 and +442 0xFFFF.
    OnDecidedFloor(17, kNoEvent);
    NewMonster(80, 2).Set(CharaRecord::kMove2, 0x81);
    DriverTick({0, 1, 99});
    EXPECT_EQ(At(CharaRecord::kMove2), 0x10);
    EXPECT_EQ(At(CharaRecord::StatusCounterAt(436)), 0xFFFF);
    EXPECT_EQ(At(CharaRecord::StatusCounterAt(442)), 0xFFFF);
    // 1: speed 3 and routine 3; the extra routine taken (r(100) 19, then 3:
    // routine 466 of わらうポリゴン).
    OnDecidedFloor(11, kNoEvent);
    NewMonster(80, 2);
    DriverTick({0, 19, 3});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(At(CharaRecord::kSpeeds[0]), 3);
    EXPECT_EQ(At(CharaRecord::kRoutineWord478), 3172);
    game::ObjRecordBuffer polygon{};
    game::ApplyMonsterToChara(game::ObjView(polygon), 232, game::CharaChangeMode::kRoutine466);
    EXPECT_EQ(At(CharaRecord::kRoutineWord466), game::ConstObjView(polygon)[CharaRecord::kRoutineWord466]);
    // No hybrid: the gate fails on floors 9 to 19 from 15, on 20 on from 30.
    for (const auto& [floor, gate] : {std::pair{13, 15}, std::pair{23, 30}}) {
        OnDecidedFloor(static_cast<std::uint16_t>(floor), kNoEvent);
        NewMonster(80, 2);
        DriverTick({gate, kNo});
        EXPECT_EQ(Kind(), (game::MonsterIndexEntry{.level = 2, .family = 80}));
        EXPECT_EQ(drawsLeft, 0u);
    }
    // Floors below 9 never convert.
    OnDecidedFloor(8, kNoEvent);
    NewMonster(80, 2);
    DriverTick({0});
    EXPECT_EQ(Kind(), (game::MonsterIndexEntry{.level = 2, .family = 80}));
}

// Floor 19 admits up to three (the second and third by a draw each), 49
// two, the others one; then the ant fallback, also on floors above 99.
TEST_F(FloorEnemy, BossesOfTheFloorsEndingIn9) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t bossId;
        std::vector<int> draws;
        std::vector<bool> bosses;
    };
    // Per monster: the 15-in-256 draw; then the admission draw (19 after the
    // first), or r(25) of the ant fallback; a boss draws its extra routine.
    const Case cases[] = {
        {19, 358, {0, 99, 0, 0, 99, 0, 127, 99, 0, 1}, {true, true, true, false}},
        {19, 358, {0, 99, 0, 128, 1}, {true, false}},
        {49, 338, {0, 0, 4, 99, 0, 99, 0, 1}, {true, true, false}},
        {9, 363, {0, 99, 0, 0}, {true, false}},
        {99, 332, {0, 99, 0, 1}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        OnFloorWithoutEvent(c.floor);
        NewMonster(80, 2);
        for (std::size_t k = 1; k < c.bosses.size(); ++k) CopyMonsterTo(kRecord + static_cast<std::uint32_t>(k));
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        for (std::size_t k = 0; k < c.bosses.size(); ++k) {
            const auto record = kRecord + static_cast<std::uint32_t>(k);
            EXPECT_EQ(Kind(record) == KindOf(c.bossId), c.bosses[k]) << k;
        }
        EXPECT_EQ(Hack().bossCount, std::count(c.bosses.begin(), c.bosses.end(), true));
    }
    // Floor 49's held item: r(5) = 1 gives staff 357 with 4 + r(3) charges.
    OnFloorWithoutEvent(49);
    NewMonster(80, 2);
    DriverTick({0, 1, 2, 99});
    EXPECT_EQ(HeldKind(), 357);
    EXPECT_EQ(Mem().Get(game::GameAddress{At(CharaRecord::kHeldItems[0])} + ItemRecord::kNumber), 6);
    EXPECT_EQ(Status(), (std::vector<std::uint16_t>{150, 50, 12, 2, 3000}));
    // Floor 29's speed by its own draw.
    OnFloorWithoutEvent(29);
    NewMonster(80, 2);
    DriverTick({0, 100, 99});
    EXPECT_EQ(Status(), (std::vector<std::uint16_t>{5, 30, 999, 1, 500}));
    EXPECT_EQ(At(CharaRecord::kRoutineWords[11]), 2362);
    // Above floor 99 the ant on r(25) = 0; 兵隊アリ, marker 1.
    game.EnterDungeon(23, 109);
    SetFloorEvent(kNoEvent);
    SetTurns(5);
    Tick();
    DriverTick();
    NewMonster(80, 2);
    DriverTick({0, 0, 99});
    EXPECT_EQ(Kind(), KindOf(229));
    EXPECT_EQ(At(CharaRecord::kTierByte498), 1);
    EXPECT_EQ(Status(), (std::vector<std::uint16_t>{3, 28, 8, 4, 100}));
}

TEST_F(FloorEnemy, OtherFloorRules) {
    // つむじかぜ at the floor's start, its held item gone.
    OnFloorWithEvent(12, kNoEvent, 1);
    NewMonster(80, 2);
    GiveItem();
    DriverTick({1});
    EXPECT_EQ(Kind(), KindOf(329));
    EXPECT_EQ(HeldKind(), 0);
    // The tengu draw from floor 10: s = 0 keeps the kind, s = 1 and 2 change
    // it; each sets marker 1, by which the next pass names it.
    for (const int s : {0, 1, 2}) {
        OnDecidedFloor(12, kNoEvent);
        NewMonster(79, 2);
        DriverTick({kNo, 1, s});
        EXPECT_EQ(drawsLeft, 0u);
        const auto expected =
            s == 0 ? game::MonsterIndexEntry{.level = 2, .family = 79} : KindOf(s == 1 ? 243 : 244);
        EXPECT_EQ(Kind(), expected);
        EXPECT_EQ(At(CharaRecord::kTierByte498), 1);
        DriverTick({1, 0});
        EXPECT_EQ(Name(), s == 0 ? "ジャガーベル+" : "ものまね天狗+");
        EXPECT_EQ(drawsLeft, s == 0 ? 2u : 0u);
    }
    // Family 144 takes routine 2362 on 85 in 256.
    for (const int draw : {84, 85}) {
        OnDecidedFloor(12, kNoEvent);
        NewMonster(144, 1);
        DriverTick({draw});
        EXPECT_EQ(At(CharaRecord::kRoutineWords[11]), draw < 85 ? 2362 : 0);
    }
    // The ant rule, on every pass: family 100 holding something with marker 1.
    OnDecidedFloor(12, kNoEvent);
    RecordedMonster(100, 1, 1);
    GiveItem();
    DriverTick();
    EXPECT_EQ(At(CharaRecord::kTierByte498), 2);
    EXPECT_EQ(Name(), "トドの兵隊+");
}

// One per floor: the first child tank of a floor without event.
TEST_F(FloorEnemy, FriendlyTank) {
    OnFloorWithoutEvent(12);
    NewMonster(86, 1).Set(CharaRecord::kFlagByte103, 0x02).Set(CharaRecord::kHp, 20);
    Mem().SetBytes(game.ExtRecord(kRecord) + 16, std::vector<std::uint8_t>{1, 2, 3});
    CopyMonsterTo(kSecond);
    Mem().SetBytes(game.ExtRecord(kSecond) + 16, std::vector<std::uint8_t>{1, 2, 3});
    DriverTick({kNo, kNo, kNo, kNo});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(Name(), "味方戦車+");
    EXPECT_EQ(At(CharaRecord::kHp), 2);
    EXPECT_EQ(At(CharaRecord::kMaxHp), 2);
    EXPECT_EQ(At(CharaRecord::kSpeeds[0]), 4);
    EXPECT_EQ(At(CharaRecord::kFlagByte99) & 0x02, 0x02);
    EXPECT_EQ(At(CharaRecord::kFlagByte103) & 0x02, 0x02);
    EXPECT_EQ(At(CharaRecord::kByte497), 152);
    EXPECT_EQ(At(CharaRecord::kMove2) & 0x10, 0x10);
    EXPECT_EQ(Mem().Bytes(game.ExtRecord(kRecord) + 16, 3), (std::vector<std::uint8_t>{0, 0, 0}));
    EXPECT_EQ(Hack().allyTankPlaced, 1);
    // The second stays a child tank with its bytes.
    EXPECT_NE(Name(kSecond), "味方戦車+");
    EXPECT_EQ(Mem().Bytes(game.ExtRecord(kSecond) + 16, 3), (std::vector<std::uint8_t>{1, 2, 3}));
    // Without an extension record nothing goes there; the next floor has its own tank.
    OnFloorWithoutEvent(13);
    NewMonster(86, 1).Set(CharaRecord::kExtAddress, 0);
    DriverTick({kNo, kNo, kNo});
    EXPECT_EQ(Name(), "味方戦車+");
    EXPECT_EQ(At(CharaRecord::kFlagByte99) & 0x02, 0x02);
}

// Names by family, level and marker, on a monster the pass recorded.
TEST_F(FloorEnemy, NamesByFamilyLevelAndMarker) {
    struct Case {
        std::uint16_t family, level;
        std::uint8_t marker;
        std::string name;
    };
    const Case cases[] = {
        {79, 2, 1, "ジャガーベル+"}, {79, 2, 2, "ケルナ+"},       {79, 1, 1, "ケルナ+"},
        {100, 1, 2, "トドの兵隊+"},  {107, 3, 2, "ソニックカッパ+"}, {107, 3, 1, "ケルナ+"},
        {110, 2, 1, "ジャガンカンガルー+"}, {116, 4, 1, "ドラゴンフェニックス+"}, {137, 1, 0, "ラグーンHP5+"},
        {168, 2, 7, "手HP50+"},       {111, 2, 1, "ケルナ+"},
    };
    OnDecidedFloor(12, kNoEvent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedMonster(c.family, c.level, c.marker);
        DriverTick();
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(drawsLeft, 0u);
    }
    // 笑う影: the marked status before the name; 130 also its routine and marks.
    for (const std::uint16_t family : {129, 130}) {
        RecordedMonster(family, 1, 1);
        DriverTick({99});
        EXPECT_EQ(Name(), "笑う影+");
        EXPECT_EQ(Status(), (std::vector<std::uint16_t>{3, 20, 12, 4, 100}));
        EXPECT_EQ(At(CharaRecord::kByte497), family == 130 ? 138 : 0);
        EXPECT_EQ(drawsLeft, family == 130 ? 0u : 1u);
    }
    // A marked name is left as it is.
    RecordedMonster(79, 2, 1);
    SetName("A+");
    DriverTick();
    EXPECT_EQ(Name(), "A+");
}

// The mimic tengu, byte for byte against the steps applied by hand.
TEST_F(FloorEnemy, MimicTenguChange) {
    using game::CharaChangeMode;
    struct Case {
        std::vector<int> draws;
        // The short table's steps, or the long table's with its kind.
        bool shortRow;
        int mode13, mode11, level, mode3, kind;
    };
    const Case cases[] = {
        {{1, 4}, true, 248, 0, 3, 236, 0},
        {{0, 0}, false, 179, 250, 2, 179, 0},
        {{0, 8}, false, 316, 267, 3, 316, 1},
        {{0, 2}, false, 248, 251, 3, 248, 2},
    };
    OnDecidedFloor(12, kNoEvent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode13);
        RecordedMonster(104, 2, 1).Set(CharaRecord::kFlagByte102, 0x01).Set(CharaRecord::kMove1, 0x01);
        game::ObjRecordBuffer expected = ReadRecord();
        const game::ObjView r(expected);
        game::SetCharaStatusMarked(r, {.maxHp = 3, .attack = 1, .defence = 999, .speed = 3, .exp = 100});
        game::SetCharaName(r, "ものまね天狗+");
        if (c.shortRow) {
            game::ApplyMonsterToChara(r, 193, CharaChangeMode::kRoutine466);
            game::ApplyMonsterToChara(r, c.mode3, CharaChangeMode::kRoutines468To472);
            game::ApplyMonsterToChara(r, c.mode13, CharaChangeMode::kRoutine476From16);
            r.Set(CharaRecord::kMove1, r[CharaRecord::kMove1] | 0x80);
            r.Set(CharaRecord::kMove2, r[CharaRecord::kMove2] | 0x90);
            r.Set(CharaRecord::StatusCounterAt(442), 0xFFFF);
        } else {
            if (c.kind == 1) {
                game::ApplyMonsterToChara(r, 289, CharaChangeMode::kRoutine466);
            } else {
                game::ApplyMonsterToChara(r, 193, CharaChangeMode::kRoutine466);
                r.Set(CharaRecord::kMove1, r[CharaRecord::kMove1] | 0x80);
                r.Set(CharaRecord::kMove2, r[CharaRecord::kMove2] | 0x80);
                if (c.kind == 2) {
                    r.Set(CharaRecord::kFlagByte102, r[CharaRecord::kFlagByte102] | 0x08);
                    r.Set(CharaRecord::kRoutineWord478, 3210);
                }
            }
            r.Set(CharaRecord::kMove2, r[CharaRecord::kMove2] | 0x10);
            game::ApplyMonsterToChara(r, c.mode3, CharaChangeMode::kRoutines468To472);
            game::ApplyMonsterToChara(r, c.mode13, CharaChangeMode::kRoutine476From16);
            game::ApplyMonsterToChara(r, c.mode11, CharaChangeMode::kRoutine474From16);
        }
        r.Set(CharaRecord::kLevel, c.level);
        r.Set(CharaRecord::kByte482, 44);
        // The pass records the new level.
        game::SetCharaOriginal(r);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// --- The hero.

TEST_F(FloorEnemy, HeroStartsAtLevel5OnFloor1) {
    constexpr std::uint32_t kHero = game::ObjTable::kHeroRecord;
    OnDecidedFloor(1, kNoEvent, 2);
    // Past the identification and the starting item of the adventure's start.
    SetTotalTurns(50);
    Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 1);
    game.Hero().Level(1).Hp(15).Set(CharaRecord::kMaxHp, 15);
    NewTurn(3, {0, 6, 0});  // the staff pick of the new turn first
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(At(CharaRecord::kHp, kHero), 36);
    EXPECT_EQ(At(CharaRecord::kMaxHp, kHero), 30);
    EXPECT_EQ(At(CharaRecord::kLevel, kHero), 5);
    EXPECT_EQ(At(CharaRecord::kExperience, kHero), 100u);
    // Past turn 10, or above level 1, nothing.
    game.Hero().Level(1);
    NewTurn(11, {0, 6, 0});
    EXPECT_EQ(At(CharaRecord::kLevel, kHero), 1);

    // Its status byte +405: 0xFF on events 3 and 4, 0 on the others.
    const ObjField<std::uint8_t> status{405};
    struct Case {
        std::uint8_t event, before, after;
    };
    for (const Case c : {Case{3, 0, 0xFF}, Case{4, 7, 0xFF}, Case{kNoEvent, 0xFF, 0}, Case{5, 0xFF, 0}, Case{1, 7, 7}}) {
        SCOPED_TRACE(c.event);
        OnDecidedFloor(12, c.event);
        game.Hero().Set(status, c.before);
        DriverTick();
        EXPECT_EQ(At(status, kHero), c.after);
    }
}

// --- Items.

TEST_F(FloorEnemy, FloorItemsAtTheFloorsStart) {
    struct Case {
        std::uint8_t event;
        std::uint16_t kind;
        std::uint8_t flags;
        std::vector<int> draws;
        std::uint16_t newKind;
        std::uint8_t newFlags;
    };
    const Case cases[] = {
        {5, 150, 0, {0, 20}, 39, 0},      {5, 150, 0, {3, 0}, 45, 0},   {5, 150, 0, {4, 13}, 109, 0},
        {6, 200, 0, {}, 212, 0},          {6, 150, 0, {89}, 212, 0},    {6, 150, 0, {90}, 150, 0},
        {8, 150, 0x05, {}, 150, 0x41},    {8, 150, 0x44, {}, 150, 0x44}, {3, 150, 0x04, {}, 150, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newKind);
        OnFloorWithEvent(40, c.event, 1);
        PlaceItem(c.kind, 3, c.flags);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(At(ItemRecord::kKind), c.newKind);
        EXPECT_EQ(At(ItemRecord::kFlags), c.newFlags);
        if (c.event == 5) {
            EXPECT_EQ(At(ItemRecord::kNumber), 0);
        }
        // Stamped: the next pass leaves it.
        EXPECT_EQ(At(ItemRecord::kKindStamp), c.newKind);
    }
    // Later in the floor the event leaves new items alone.
    OnDecidedFloor(40, 5);
    PlaceItem(150, 3);
    DriverTick();
    EXPECT_EQ(At(ItemRecord::kKind), 150);
    // ンドゥバ becomes 雑草 on floors 1 to 5 whenever it is new.
    for (const auto& [floor, kind] : {std::pair{5, 178}, std::pair{6, 569}}) {
        OnDecidedFloor(static_cast<std::uint16_t>(floor), kNoEvent);
        PlaceItem(569);
        DriverTick();
        EXPECT_EQ(At(ItemRecord::kKind), kind);
    }
}

// --- The staff of family 109 at level 1 and the trap table.

TEST_F(FloorEnemy, StaffOfPaouEachTurn) {
    constexpr std::uint32_t kSite = 0x27525;
    const auto staff = [&] {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(Block() + kSite, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    };
    struct Case {
        std::uint16_t floor;
        std::uint8_t event;
        int draw;
        std::uint16_t kind;
    };
    for (const Case c : {Case{17, kNoEvent, 18, 372}, Case{7, kNoEvent, 0, 352}, Case{17, 3, 0, 357},
                         Case{16, kNoEvent, 0, 357}, Case{27, kNoEvent, 4, 357}}) {
        SCOPED_TRACE(c.floor);
        OnDecidedFloor(c.floor, c.event);
        NewTurn(6, {c.draw});
        EXPECT_EQ(staff(), c.kind);
    }
}

// The listed kinds leave floors 1 to 5; 幻覚ガス comes in there.
TEST_F(FloorEnemy, TrapTableOfTheFirstFloors) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    // {first floor, floors, weight, kind}: 6, 7 and 38 listed, 4 and 9 not.
    spec.traps = {{1, 10, 20, 6}, {1, 99, 30, 4}, {3, 3, 40, 38}, {2, 8, 50, 7}, {1, 10, 60, 9}};
    UseDungeon(spec);
    OnFloorWithEvent(3, kNoEvent);
    Run(&hack::VeyraHack::SetTrapPopControlData);
    hack::TrapPopControl loaded;
    Run([&] { hacks::SetTrapPopDataDefault(loaded); });
    ASSERT_EQ(loaded.table.size(), 5u);
    std::vector<hack::PopData> expected{loaded.table[0], loaded.table[1], loaded.table[3], loaded.table[4]};
    for (const std::size_t cut : {0, 2}) {
        expected[cut].floorCount = static_cast<std::uint16_t>(expected[cut].firstFloor + expected[cut].floorCount - 6);
        expected[cut].firstFloor = 6;
    }
    expected.push_back({.firstFloor = 1, .floorCount = 5, .popNumber = 220, .id = 22});
    EXPECT_EQ(Hack().trapPop.table, expected);
    EXPECT_TRUE(Hack().trapPop.dirty);
    EXPECT_EQ(Hack().trapPop.dungeonType, 15u);
}

}  // namespace

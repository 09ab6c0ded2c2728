// Tetsugoku selected as the menu selects it and run through the real driver
// and per-object pass against the simulated game: the quest monster of a
// quest floor, the bosses' names and texts, the quest floors' monster
// routine, the floor record pairs and section rows, the statuses, the
// floor-start patches and the floor-state object on the last floors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/script/camp_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/hack_context.h"
#include "hacks/monster/written_pop_rows.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "tetsugoku_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Rec = game::MonsterStatusRecord;

class TetsugokuQuest : public sim::TetsugokuTest {
protected:
    std::string InfoText() { return sim::InfoWindowText(); }
    game::GameAddress Monster() { return game.Record(kRecord); }
    std::uint16_t MonsterU16(game::ObjField<std::uint16_t> field) { return Mem().U16(Monster() + field.Offset()); }
    std::uint8_t MonsterU8(game::ObjField<std::uint8_t> field) { return Mem().U8(Monster() + field.Offset()); }
    std::string Name() {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(Monster() + CharaRecord::kName.Offset(), 30);
        return std::string(reinterpret_cast<const char*>(bytes.data()));
    }
    // The kind of the held item in slot 0; 0 for none.
    std::uint16_t HeldKind() {
        const std::uint32_t item = Mem().U32(Monster() + CharaRecord::kHeldItems.Offset());
        return item == 0 ? 0 : Mem().U16(game::GameAddress{item} + ItemRecord::kKind.Offset());
    }
    // The hack selected and the floor started; then the first turn, on
    // which the pass meets the monsters placed. An inventory item is the
    // snapshot's template of new held items.
    hacks::VeyraHackTetsugoku& StartQuestFloor(std::uint16_t floor) {
        hacks::VeyraHackTetsugoku& hack = Play(floor);
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        StartFloor(floor);
        SetTurns(1);
        Tick();
        return hack;
    }
    // A fresh monster of the type at record 300.
    void PlaceType(int type) {
        const game::Monster monster(type);
        PlaceMonster(monster.kind, monster.level);
    }
};

struct QuestCase {
    std::uint16_t floor;
    double maxHp, attack2, exp;
    std::uint8_t move2Bits;
    int speedStep;
};

// Each category's factors on the quest monster, from its pristine status;
// the second monster of the floor only marked.
TEST_F(TetsugokuQuest, OneQuestMonsterPerFloorByCategory) {
    const QuestCase cases[] = {
        {6, 2.0, 1.2, 2.0, 0x08, 0},  {12, 2.0, 1.2, 2.0, 0x08, 0}, {24, 2.0, 1.5, 3.0, 0x48, 0},
        {56, 2.5, 2.0, 3.0, 0x48, 0}, {88, 3.0, 3.0, 5.0, 0x48, 2},
    };
    constexpr int kType = 249;  // ロケットイノシシ
    const game::MonsterStatusAll pristine(game::Monster(kType), game::DataSource::kPristine);
    const auto scaled = [&](game::StatusWord word, double factor) {
        return static_cast<std::uint16_t>(std::min(static_cast<int>(pristine.Status()[word] * factor), 0x7FFF));
    };
    for (const QuestCase& c : cases) {
        SCOPED_TRACE(c.floor);
        hacks::VeyraHackTetsugoku& hack = StartQuestFloor(c.floor);
        EXPECT_EQ(InfoText(), "Tetsugoku");
        PlaceType(kType);
        Pass({0});
        EXPECT_EQ(hack.questAssigned, 1);
        EXPECT_EQ(MonsterU16(CharaRecord::kMaxHp), scaled(Rec::kMaxHp, c.maxHp));
        EXPECT_EQ(MonsterU16(CharaRecord::kAttack2), scaled(Rec::kAttack2, c.attack2));
        EXPECT_EQ(MonsterU16(CharaRecord::kExperienceGiven), scaled(Rec::kExp, c.exp));
        EXPECT_EQ(MonsterU16(CharaRecord::kSpeeds[0]), std::min(pristine.GetSpeed() + c.speedStep, 8));
        EXPECT_EQ(MonsterU8(CharaRecord::kMove2) & 0x48, c.move2Bits);
        EXPECT_EQ(MonsterU8(CharaRecord::kByte497), 179);
        EXPECT_EQ(MonsterU8(CharaRecord::kTierByte498), 1);
        EXPECT_EQ(HeldKind(), 5);
        EXPECT_EQ(Name(), "ケルナ+");
        const std::string name = game::MonsterNameOf(game::Monster(kType));
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(InfoText(), "[ランダムクエスト] " + name + " に守られている");
        EXPECT_TRUE(Pass().empty());

        PlaceType(kType);
        Pass({0});
        EXPECT_EQ(Name(), "ケルナ+");
        EXPECT_EQ(MonsterU16(CharaRecord::kMaxHp), 20);
        EXPECT_EQ(MonsterU8(CharaRecord::kTierByte498), 0);
        EXPECT_EQ(HeldKind(), 0);
    }
}

// The quest monster met again without its mark is boosted again from its
// pristine status, with another held item; a new floor number starts
// unassigned.
TEST_F(TetsugokuQuest, QuestMonsterUnmarkedBoostedAgain) {
    constexpr int kType = 184;  // デブータ
    const game::MonsterStatusAll pristine(game::Monster(kType), game::DataSource::kPristine);
    hacks::VeyraHackTetsugoku& hack = StartQuestFloor(12);
    PlaceType(kType);
    Pass({0});
    const std::uint16_t boosted = MonsterU16(CharaRecord::kMaxHp);
    EXPECT_EQ(boosted, 2 * pristine.Status()[Rec::kMaxHp]);
    Mem().SetBytes(Monster() + CharaRecord::kName.Offset(), std::vector<std::uint8_t>{'A', 0, 0});
    Pass({224});
    EXPECT_EQ(MonsterU16(CharaRecord::kMaxHp), boosted);
    EXPECT_EQ(HeldKind(), 388);
    EXPECT_EQ(Name(), "A+");

    StartFloor(13);
    EXPECT_EQ(hack.questAssigned, 0);
    EXPECT_EQ(InfoText(), "Tetsugoku");
}

// The held item by the two weight tables: 秘剣カブラステギ and ラセン風魔の盾
// only from floor 76.
TEST_F(TetsugokuQuest, HeldItemTables) {
    struct Case {
        std::uint16_t floor;
        int draw;
        std::uint16_t kind;
    };
    for (const Case c : {Case{62, 31, 5}, Case{62, 32, 6}, Case{62, 224, 388}, Case{62, 255, 388},
                         Case{76, 224, 16}, Case{76, 240, 60}, Case{88, 223, 388}}) {
        SCOPED_TRACE(std::to_string(c.floor) + " " + std::to_string(c.draw));
        StartQuestFloor(c.floor);
        PlaceType(212);
        Pass({c.draw});
        EXPECT_EQ(HeldKind(), c.kind);
    }
}

// Floors 98 and 99 give no quest monster; the bosses are named, the serpent
// tinted, and the text names the boss. Ordinary floors give none either.
TEST_F(TetsugokuQuest, BossesNamedAndNoQuestOnTheLastFloors) {
    struct Case {
        std::uint16_t floor;
        int type;
        std::string name;
        std::uint8_t colour;
        std::string text;
    };
    const Case cases[] = {
        {99, 350, "混沌のサーペント+", 0xA0, "混沌のサーペント を倒せ！"},
        {98, 360, "オベロン+", 0, "オベロン を倒せ！"},
        {98, 249, "ケルナ+", 0, "Tetsugoku"},
        {99, 249, "ケルナ+", 0, "Tetsugoku"},
        {7, 249, "ケルナ+", 0, "Tetsugoku"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " " + std::to_string(c.type));
        hacks::VeyraHackTetsugoku& hack = StartQuestFloor(c.floor);
        PlaceType(c.type);
        Pass({0});
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(MonsterU8(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(InfoText(), c.text);
        EXPECT_EQ(hack.questAssigned, 0);
        EXPECT_EQ(MonsterU8(CharaRecord::kTierByte498), 0);
        EXPECT_EQ(MonsterU16(CharaRecord::kMaxHp), 20);
    }
}

TEST(TetsugokuPick, QuestMonsterByFloor) {
    struct Case {
        int floor;
        int draw;
        int type;
    };
    for (const Case c : {Case{6, 2, 279}, Case{6, 6, 252}, Case{44, 3, 294}, Case{88, 5, 204}, Case{98, 4, 360},
                         Case{99, 0, 350}, Case{7, 0, 200}, Case{0, 0, 200}, Case{100, 0, 200}}) {
        SCOPED_TRACE(c.floor);
        game::SeedRandom(1);
        game::ScriptRandom({c.draw});
        EXPECT_EQ(hacks::VeyraHackTetsugoku::PickQuestMonster(c.floor), c.type);
    }
}

class TetsugokuFloorStart : public sim::TetsugokuTest {
protected:
    std::vector<std::uint16_t> CountPairWords() {
        std::vector<std::uint16_t> words;
        for (std::uint32_t k = 0; k < game::kFloorRecordCountPairsSize; ++k) {
            words.push_back(Mem().U16(DungeonStateAt(game::DungeonStateRecord::kWords350.Offset() + 2 * k)));
        }
        return words;
    }
};

// The quest floors' routine: 10 + a draw below 14 passes, the pick drawn
// next; every other floor gets the game's routine back.
TEST_F(TetsugokuFloorStart, MonsterRoutineOfQuestFloors) {
    struct Case {
        std::uint16_t floor;
        int type;  // 0: the game's routine
    };
    auto& hack = Play(5);
    for (const Case c : {Case{6, 279}, Case{98, 360}, Case{99, 350}, Case{7, 0}, Case{97, 0}}) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        const game::Monster first = c.type == 0 ? game::Monster{} : game::Monster(c.type);
        RunDrawing({}, [&] { game::WriteGameSeqRoutine1(c.type == 0 ? 0 : 13, {first.kind, first.level}, 1, {}); });
        const std::vector<Write> expected = BlockWrites();
        RunDrawing({3, 2}, [&] { hack.Cds1MonsterSetting(); });
        EXPECT_EQ(BlockWrites(), expected);
    }
}

// Floor numbers 1-20 take 5 and 3 as their second pair, quest floors 6 and
// 12 too; deeper floors their own pairs.
TEST_F(TetsugokuFloorStart, FloorRecordPairs) {
    Play(5);
    for (const std::uint16_t floor : {1, 6, 12, 20, 21, 44}) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        const auto own = game::FloorCountPairs::Read(16, floor);
        std::vector<std::uint16_t> expected(own.begin(), own.end());
        if (floor <= 20) {
            expected[2] = 5;
            expected[3] = 3;
        }
        EXPECT_EQ(CountPairWords(), expected);
    }
}

// No pairs where the dungeon type has no pristine block, the floor number
// has no record in it, or only its low byte would name one.
TEST_F(TetsugokuFloorStart, NoPairsWithoutAFloorRecord) {
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
    };
    auto& hack = Play(5);
    ASSERT_FALSE(game::FindFloorRecordOf(1, 3).has_value());
    ASSERT_TRUE(game::FindFloorRecordOf(16, 262 & 0xFF).has_value());
    for (const Case c : {Case{1, 3}, Case{16, 0}, Case{16, 262}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.floor));
        OnFloor(c.type, c.floor);
        for (std::uint32_t k = 0; k < game::kFloorRecordCountPairsSize; ++k) {
            Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kWords350.Offset() + 2 * k), 77);
        }
        Run([&] { hack.Cds1Map(); });
        EXPECT_EQ(CountPairWords(), std::vector<std::uint16_t>(game::kFloorRecordCountPairsSize, 77));
    }
}

// Section 4's words 5 and 12 (0 on quest floors); section 3 takes the quest
// row on quest floors and the floor's own row elsewhere.
TEST_F(TetsugokuFloorStart, SectionRows) {
    Play(5);
    for (const std::uint16_t floor : {6, 7}) {
        SCOPED_TRACE(floor);
        const bool quest = floor == 6;
        const auto before4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        StartFloor(floor);
        auto expected4 = before4;
        for (auto& row : expected4) {
            row[5] = quest ? 0 : 1;
            row[12] = quest ? 0 : 3;
        }
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17), expected4);
        const auto section3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        ASSERT_FALSE(section3.empty());
        if (quest) {
            for (const auto& row : section3) {
                for (const int k : {1, 2, 3, 10, 11, 12, 13}) EXPECT_EQ(row[k], 0) << k;
            }
        }
    }
}

// The text, seal bytes, status flags and the two bosses' statuses.
TEST_F(TetsugokuFloorStart, PatchesAndStatuses) {
    Play(5);
    StartFloor(30);
    const std::string text = "邪悪な敵に効く";
    EXPECT_EQ(Mem().Bytes(Block() + 0x66994, 14), std::vector<std::uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(Mem().U8(Block() + 0x5A21), 47);
    EXPECT_EQ(Mem().U8(Block() + 0x8216C), 47);
    EXPECT_EQ(Mem().Bytes(Block() + 0x1E79B, 5), (std::vector<std::uint8_t>{0x1F, 0xB0, 0x02, 0x70, 0x09}));

    for (const int type : {175, 177, 286, 288, 317, 322}) {
        EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(type))[Rec::kByte28.Offset()] & 0x02, 0) << type;
    }
    for (const int type : {187, 189, 210, 213, 262, 264}) {
        EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(type))[Rec::kByte28.Offset()] & 0x02, 0x02) << type;
    }

    struct Boss {
        int type;
        std::uint16_t maxHp, attack, defence;
        int routineSource;
        std::uint16_t routine14;
        std::uint8_t byte29;
    };
    const game::MonsterStatusAll mamul(game::Monster(200), game::DataSource::kPristine);
    for (const Boss b : {Boss{350, 10000, 100, 20, 178, 3402, 0x4C},
                         Boss{360, 5000, 90, 10, 181, mamul.Status()[Rec::kRoutine14], 0x48}}) {
        SCOPED_TRACE(b.type);
        const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, game::Monster(b.type));
        const game::ConstMonsterStatusView status(record);
        const game::MonsterStatusAll source(game::Monster(b.routineSource), game::DataSource::kPristine);
        EXPECT_EQ(status[Rec::kMaxHp], b.maxHp);
        EXPECT_EQ(status[Rec::kAttack], b.attack);
        EXPECT_EQ(status[Rec::kDefence], b.defence);
        EXPECT_EQ(status[Rec::kExp], 0);
        for (const game::StatusWord word :
             {Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine16}) {
            EXPECT_EQ(status[word], source.Status()[word]) << word.Offset();
        }
        EXPECT_EQ(status[Rec::kRoutine14], b.routine14);
        EXPECT_EQ(status[Rec::kRoutine18], 2348);
        EXPECT_EQ(record[28], 0x42);
        EXPECT_EQ(record[29], b.byte29);
        for (const int k : {44, 45, 46, 47}) EXPECT_EQ(record[k], 0xFF) << k;
        EXPECT_EQ(status[Rec::kDropItem], 588);
    }

    StartFloor(99);
    EXPECT_EQ(Mem().Bytes(Block() + 0x1E79B, 5), (std::vector<std::uint8_t>{0x1F, 0xB0, 0x02, 0x00, 0x04}));
}

// The floor-state object leaves the map on current floors 98 and 99, once.
TEST_F(TetsugokuFloorStart, FloorStateMovedOnTheLastFloors) {
    for (const std::uint16_t floor : {97, 98, 99}) {
        SCOPED_TRACE(floor);
        Play(floor);
        const game::GameAddress state = game.FloorState(kFloorStateRecord).At(3, 5).WithExtRecord().Address();
        game.ChainPositionNodes(0, 0, {});
        game.ChainPositionNodes(3, 5, {{state, 6}});
        Pass();
        const bool moved = floor != 97;
        EXPECT_EQ(Mem().Bytes(state + game::ObjRecord::kX.Offset(), 2),
                  (moved ? std::vector<std::uint8_t>{0, 0} : std::vector<std::uint8_t>{3, 5}));
        EXPECT_TRUE(Pass().empty());
    }
}

// Weapons lose +450 bit 0x40 on new turns only; other kinds keep it.
TEST_F(TetsugokuQuest, WeaponFlagClearedOnNewTurns) {
    Play(5);
    StartFloor(5);
    for (const std::uint16_t kind : {std::uint16_t{3}, std::uint16_t{60}}) {
        SCOPED_TRACE(kind);
        PlaceKnownItem(kind);
        const game::GameAddress flags = game.Record(kRecord) + ItemRecord::kFlags2.Offset();
        Mem().SetU16(flags, 0x41);
        Pass();
        EXPECT_EQ(Mem().U16(flags), 0x41);
        NewTurn(static_cast<std::uint16_t>(20 + kind));
        EXPECT_EQ(Mem().U16(flags), kind == 3 ? 0x01 : 0x41);
    }
}

constexpr std::size_t kTetsugokuMonsterRows = 10;
constexpr std::size_t kTetsugokuTrapRows = 20;
constexpr std::uint8_t kTetsugokuUnlistedFloor = 150;
constexpr int kTetsugokuListRows = 10;
constexpr std::uint16_t kTetsugokuFillerKind = 1000;
constexpr int kTetsugokuPopTypeWithoutList = 13;

// Trap kind 28 beside 17, and kind 13 in a floor list and the shop.
sim::DungeonBlockSpec TetsugokuPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.traps = {{1, 99, 5, 28}, {1, 99, 7, 17}};
    spec.traps.resize(kTetsugokuTrapRows, {kTetsugokuUnlistedFloor, 1, 1, 1});
    const std::map<int, std::vector<sim::PopEntrySpec>> own = {{0, {{10, 13}, {20, 5}}}, {15, {{40, 13}}}};
    sim::AddPaddedItemLists(spec, own, kTetsugokuListRows, kTetsugokuListRows, kTetsugokuFillerKind);
    return spec;
}

class TetsugokuPop
    : public sim::WrittenPopRows<sim::TetsugokuTest, kTetsugokuMonsterRows, kTetsugokuTrapRows> {
protected:
    void PlayOwn() { SelectIn<hacks::VeyraHackTetsugoku>(TetsugokuPopBlock(), 5); }
};

// Trap kind 28 leaves the table from floor 98; kind 13 weighs 60 on the
// floors and 30 in the shops.
TEST_F(TetsugokuPop, TrapAndItemTables) {
    PlayOwn();
    StartFloor(97);
    EXPECT_EQ(TrapsOn(97), (sim::PopWeights{{{28, 0}, 5}, {{17, 0}, 7}}));
    using PerList = std::map<int, std::uint32_t>;
    EXPECT_EQ(ItemWeights(13, kTetsugokuPopTypeWithoutList), (PerList{{0, 60}, {15, 30}}));
    EXPECT_EQ(ItemWeights(5, kTetsugokuPopTypeWithoutList), (PerList{{0, 20}}));
    StartFloor(98);
    EXPECT_EQ(TrapsOn(98), (sim::PopWeights{{{17, 0}, 7}}));
}

}  // namespace

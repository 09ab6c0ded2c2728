// MonsterChaos against the simulated game, through the driver and the
// per-object pass: the statuses it stores at floor start as the game's
// status table holds them, the dungeon bytes and arrow data, the names,
// state changes and routine switches of the monsters, the staffs' charges
// and the item tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hacks/monster/monster_chaos.h"
#include "support/custom_dungeon.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::DataSource;
using game::Monster;
using game::MonsterStatusAll;
using hacks::VeyraHackMonsterChaos;
using Rec = game::MonsterStatusRecord;
using Bytes = std::vector<std::uint8_t>;
using StatusBlock = game::MonsterStatusBuffer;

MonsterStatusAll PristineStatus(int type) { return MonsterStatusAll(Monster(type), DataSource::kPristine); }
std::uint16_t PristineWord(int type, game::StatusWord word) { return PristineStatus(type).Status()[word]; }

// A block with words set, by hand.
struct BlockEdit {
    StatusBlock block;
    explicit BlockEdit(int type) : block(PristineStatus(type).statusRecord) {}
    BlockEdit& Word(game::StatusWord word, std::uint16_t value) {
        game::MonsterStatusView(block).Set(word, value);
        return *this;
    }
    BlockEdit& WordFrom(game::StatusWord word, int source, game::StatusWord sourceWord) {
        return Word(word, PristineWord(source, sourceWord));
    }
    // Words +2 and +8 to +12 of the source.
    BlockEdit& Routines2And8To12From(int source) {
        for (const game::StatusWord word : {Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}) {
            WordFrom(word, source, word);
        }
        return *this;
    }
    BlockEdit& Byte(game::StatusField<std::uint8_t> field, std::uint8_t value) {
        game::MonsterStatusView(block).Set(field, value);
        return *this;
    }
    // Max HP, attack, defence, speed class, experience.
    BlockEdit& Values(std::uint16_t hp, std::uint16_t attack, std::uint16_t defence, std::uint16_t speedClass,
                      std::uint16_t exp) {
        return Word(Rec::kMaxHp, hp).Word(Rec::kAttack, attack).Word(Rec::kDefence, defence)
            .Word(Rec::kSpeedClass, speedClass).Word(Rec::kExp, exp);
    }
};

class MonsterChaos : public sim::MonsterHackTest {
protected:
    MonsterChaos() { Select<VeyraHackMonsterChaos>(); }

    VeyraHackMonsterChaos& Hack() { return static_cast<VeyraHackMonsterChaos&>(Current()); }

    // A floor start through the driver, in dungeon `type`.
    std::vector<Write> StartFloor(std::uint16_t floor = 5, std::uint8_t type = 15) {
        OnFloorWithEvent(floor, 0xFF, 1, type);
        return DriverTick();
    }

    // The game's status block of a type, at the place the pristine table gives.
    game::GameAddress StatusAt(int type) {
        return Block() + game::kMonsterStatusTable.Value() +
               static_cast<std::uint32_t>(PristineStatus(type).levelRecordOffset);
    }
    StatusBlock InGame(int type) {
        StatusBlock block{};
        const Bytes bytes = Mem().Bytes(StatusAt(type), block.size());
        std::copy(bytes.begin(), bytes.end(), block.begin());
        return block;
    }

    // The monster at kRecord as the game holds it.
    std::string GameName() {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::CharaName(game::ConstObjView(record));
    }
    template <typename T>
    T GameField(game::ObjField<T> field) {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::ConstObjView(record)[field];
    }
    // A monster of the type at (5, 6), with the name given.
    sim::CharaBuilder PlaceType(std::uint32_t type, const std::string& name = "ケルナ") {
        const game::MonsterIndexEntry entry = game::MonsterIndexEntryOf(type).value();
        return PlaceMonster(entry.family, entry.level, 20, 20, name);
    }
};

// Each recipe's block as written into the game: a block the game held
// differently before is replaced whole.
TEST_F(MonsterChaos, StatusRecipesAsTheGameHoldsThem) {
    struct Case {
        int type;
        std::function<StatusBlock()> expected;
    };
    const Case cases[] = {
        // Four copies, one of them from itself.
        {182, [] {
             return BlockEdit(182)
                 .Routines2And8To12From(259)
                 .WordFrom(Rec::kRoutine14, 182, Rec::kRoutine16)
                 .WordFrom(Rec::kRoutine16, 197, Rec::kRoutine16)
                 .block;
         }},
        {202, [] { return BlockEdit(202).Values(5, 50, 99, 2, 500).block; }},
        {225, [] { return BlockEdit(225).Values(110, 36, 10, 2, 500).block; }},
        {216, [] {
             return BlockEdit(216)
                 .WordFrom(Rec::kRoutine2, 194, Rec::kRoutine2)
                 .Byte(Rec::kByte28, 0xC1)
                 .Byte(Rec::kByte29, 0x80)
                 .block;
         }},
        {260, [] { return BlockEdit(260).Values(108, 32, 5, 2, 155).WordFrom(Rec::kRoutine2, 211, Rec::kRoutine2).block; }},
        {279, [] {
             return BlockEdit(279)
                 .Routines2And8To12From(260)
                 .WordFrom(Rec::kRoutine14, 200, Rec::kRoutine14)
                 .WordFrom(Rec::kRoutine16, 260, Rec::kRoutine16)
                 .block;
         }},
        {251, [] { return BlockEdit(251).WordFrom(Rec::kRoutine0, 244, Rec::kRoutine0).block; }},
        {213, [] { return BlockEdit(213).WordFrom(Rec::kRoutine4, 326, Rec::kRoutine4).block; }},
        {183, [] { return BlockEdit(183).WordFrom(Rec::kRoutine8, 291, Rec::kRoutine8).block; }},
        {172, [] { return PristineStatus(172).statusRecord; }},
    };
    for (const Case& c : cases) Mem().Fill(StatusAt(c.type), game::MonsterStatusLayout::kSize, 0xAB);
    StartFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const StatusBlock expected = c.expected();
        if (c.type != 172) {
            EXPECT_NE(expected, PristineStatus(c.type).statusRecord);
        }
        EXPECT_EQ(InGame(c.type), expected);
    }
    EXPECT_EQ(Hack().monsterStatus.Statuses().size(), 70u);
}

// A copy from a type without a status leaves the word; the other steps of
// the recipe still apply.
TEST_F(MonsterChaos, CopyFromAMissingTypeLeavesTheWord) {
    using hacks::monster_chaos::StatusRecipe;
    StartFloor();
    const StatusRecipe recipes[] = {
        {182, {hack::Borrow{&MonsterStatusAll::CopyRoutine2From, 999},
               hack::Borrow{&MonsterStatusAll::CopyRoutine16From, 197}}},
    };
    Run([&] { hacks::monster_chaos::StoreStatusRecipes(Current(), recipes); });
    DriverTick();
    EXPECT_EQ(InGame(182), BlockEdit(182).WordFrom(Rec::kRoutine16, 197, Rec::kRoutine16).block);
}

// The dungeon's thirty parameter bytes with byte 25 cleared at the dungeon
// state's +398, and both arrows' item data, in a type with a block and in
// type 1, which has none.
TEST_F(MonsterChaos, ParameterBytesAndArrowData) {
    const game::GameAddress parameters = game.Record(game::ObjTable::kDungeonStateRecord) + 398;
    ASSERT_EQ(parameters.Value() - game.ObjTable().Value(), 0x158Eu);
    for (const std::uint8_t type : {15, 1}) {
        SCOPED_TRACE(static_cast<int>(type));
        Mem().Fill(parameters, 30, 0xAB);
        for (const int kind : {129, 130}) {
            Mem().Fill(Block() + game::ItemDataEntryOf(kind)->Value() + 22, 3, 0x55);
        }
        if (type == 15) {
            StartFloor(5, type);
        } else {
            // The driver runs no hack where the game's type has no dungeon: the hook itself.
            OnFloorWithEvent(5, 0xFF, 1, type);
            Run(&hack::VeyraHack::Cds1Item);
        }
        Bytes expected(30, 0xAB);
        if (type == 15) {
            const auto spec = sim::SyntheticDungeonSpec(15).parameters;
            expected.assign(spec.begin(), spec.end());
            ASSERT_NE(expected[25], 0);
            expected[25] = 0;
        }
        EXPECT_EQ(Mem().Bytes(parameters, 30), expected);
        for (const int kind : {129, 130}) {
            EXPECT_EQ(Mem().Bytes(Block() + game::ItemDataEntryOf(kind)->Value() + 22, 3), (Bytes{0xEE, 0x0F, 0x00}))
                << kind;
        }
    }
}

// Names as the game holds them after one tick without a new turn.
TEST_F(MonsterChaos, NamesAndMarks) {
    struct Case {
        std::uint16_t family, level;
        std::string name, expected;
    };
    const Case cases[] = {
        {91, 1, "ケルナ", "ぬすっンドゥバ+"},
        {91, 7, "ケルナ", "ぬすっンドゥバ+"},
        {95, 3, "ケルナ", "分裂キグニ族+"},
        {94, 1, "ケルナ", "ケルナ+"},             // no entry: marked only
        {76, 1, "ケルナ", "ケルナ+"},             // in the families, not in the table
        {78, 3, "ケルナ", "ゲイズもとじめ+"},
        {110, 2, "ケルナ", "カンガルー丸+"},
        {109, 2, "ケルナ", "ファントムパオパ王+"},
        {78, 3, "ケルナ+", "ケルナ+"},            // marked: no new name
        {133, 1, "ケルナ", "ケルナ"},             // outside the families
    };
    StartFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.level) + " " + c.name);
        PlaceMonster(c.family, c.level, 20, 20, c.name);
        DriverTick();
        Bytes field(30, 0);
        std::copy(c.expected.begin(), c.expected.end(), field.begin());
        EXPECT_EQ(Mem().Bytes(game.Record(kRecord) + CharaRecord::kName.Offset(), 30), field);
    }
}

// Types 202, 225, 248 and 256 take the state change once, with the
// extension byte only where the record has an extension record.
TEST_F(MonsterChaos, StateChangeOfFourTypes) {
    struct Case {
        std::uint32_t type;
        bool withExt;
        std::string name;
        bool changed;
    };
    const Case cases[] = {
        {202, false, "ケルナ", true}, {225, true, "ケルナ", true},  {248, true, "ケルナ", true},
        {256, false, "ケルナ", true}, {256, true, "ケルナ+", false}, {201, true, "ケルナ", false},
    };
    StartFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.withExt ? " ext" : "") + " " + c.name);
        auto monster = PlaceType(c.type, c.name);
        monster.Set(CharaRecord::kState, 0x01).Set(CharaRecord::kSubState, 2).Set(CharaRecord::kFlagByte100, 0x0C);
        const game::GameAddress ext = game.ExtRecord(kRecord);
        Mem().SetU8(ext, 0x01);
        if (c.withExt) monster.WithExtRecord();
        DriverTick();
        EXPECT_EQ(GameField(CharaRecord::kState), c.changed ? 0x21 : 0x01);
        EXPECT_EQ(GameField(CharaRecord::kSubState), c.changed ? 9 : 2);
        EXPECT_EQ(GameField(CharaRecord::kFlagByte100), c.changed ? 0x28 : 0x0C);
        EXPECT_EQ(Mem().U8(ext), c.changed && c.withExt ? 0x11 : 0x01);
    }
}

// On a new turn a monster with switch ids draws one chance in eight, then
// its source; marked or not. Without a new turn nothing is drawn.
TEST_F(MonsterChaos, RoutineSwitchOnNewTurns) {
    const std::uint16_t fromA = PristineWord(177, Rec::kRoutine16);
    const std::uint16_t fromB = PristineWord(208, Rec::kRoutine16);
    ASSERT_NE(fromA, fromB);
    ASSERT_NE(fromA, 0);
    ASSERT_NE(fromB, 0);
    StartFloor();
    PlaceMonster(78, 3, 20, 20, "ケルナ+");
    struct Step {
        std::vector<int> draws;
        std::uint16_t routine476;
    };
    const Step steps[] = {
        {{32}, 0},               // no switch
        {{256 + 31, 127}, fromA},
        {{31, 128}, fromB},
        {{0, 256 + 127}, fromA},
        {{255}, fromA},          // no switch
    };
    std::uint16_t turns = 11;
    for (const Step& step : steps) {
        SCOPED_TRACE(turns);
        NewTurn(turns++, step.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(GameField(CharaRecord::kRoutineWords[6]), step.routine476);
    }
    EXPECT_EQ(GameName(), "ケルナ+");
    // The same turn again: no draw.
    DriverTick({0, 0});
    EXPECT_EQ(drawsLeft, 2u);
    EXPECT_EQ(GameField(CharaRecord::kRoutineWords[6]), fromA);
}

// Families named for every level look their switches up by the real level:
// none, so nothing is drawn.
TEST_F(MonsterChaos, EveryLevelNameHasNoSwitch) {
    StartFloor();
    PlaceMonster(91, 1);
    NewTurn(11, {0, 0});
    EXPECT_EQ(drawsLeft, 2u);
    EXPECT_EQ(GameName(), "ぬすっンドゥバ+");
}

// Type 176 beside the hero (diagonally too) takes its own routines, at
// distance 2 those of type 215; on new turns only.
TEST_F(MonsterChaos, GazerBesideTheHero) {
    using C = CharaRecord;
    const auto routines = [](int type) {
        return std::vector<std::uint16_t>{PristineWord(type, Rec::kRoutine2), PristineWord(type, Rec::kRoutine8),
                                          PristineWord(type, Rec::kRoutine10), PristineWord(type, Rec::kRoutine12),
                                          PristineWord(type, Rec::kRoutine16)};
    };
    ASSERT_NE(routines(176), routines(215));
    StartFloor();
    game.Hero().At(10, 10);
    struct Case {
        std::uint8_t x, y;
        int source;
    };
    const Case cases[] = {{11, 11, 176}, {9, 10, 176}, {12, 10, 215}, {10, 8, 215}, {12, 12, 215}};
    std::uint16_t turns = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        PlaceType(176).At(c.x, c.y);
        DriverTick();
        EXPECT_EQ(GameField(C::kRoutineWords[6]), 0);  // no new turn yet
        NewTurn(turns++);
        const std::vector<std::uint16_t> held{GameField(C::kRoutineWords[1]), GameField(C::kRoutineWords[2]),
                                              GameField(C::kRoutineWords[3]), GameField(C::kRoutineWords[4]),
                                              GameField(C::kRoutineWords[6])};
        EXPECT_EQ(held, routines(c.source));
    }
}

// New staffs get 3 to 6 charges once; a stamped one keeps its own.
TEST_F(MonsterChaos, StaffChargesOnce) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::int32_t charges;
    };
    const Case cases[] = {{378, 0, 3}, {382, 5, 4}, {378, 256 + 2, 5}, {382, 7, 6}};
    StartFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.draw));
        PlaceItem(c.kind, 9);
        DriverTick({c.draw});
        const auto charges = [&] {
            const game::ObjRecordBuffer record = ReadRecord();
            return game::GetItemNumber(game::ConstObjView(record));
        };
        EXPECT_EQ(charges(), c.charges);
        NewTurn(static_cast<std::uint16_t>(20 + c.draw), {0});
        EXPECT_EQ(charges(), c.charges);
    }
    PlaceItem(378, 9).Set(game::ItemRecord::kKindStamp, 378).Set(game::ItemRecord::kKindStampCopy, 378);
    DriverTick({0});
    const game::ObjRecordBuffer record = ReadRecord();
    EXPECT_EQ(game::GetItemNumber(game::ConstObjView(record)), 9);
}

// The dungeon's own item tables with the four grasses and seeds turned into
// the two staffs: each table holds the kinds it held, these replaced.
TEST_F(MonsterChaos, ItemTablesTakeTheStaffs) {
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(15);
    const std::uint16_t grasses[] = {170, 178, 179, 182};
    for (std::size_t k = 0; k < std::size(grasses); ++k) spec.items.lists.at(0).at(k).kind = grasses[k];
    spec.shops.lists.at(0).at(0).kind = 179;
    sim::CustomDungeon custom(game, spec);
    custom.Enter(5);
    SetTurns(1);
    Tick();
    DriverTick();
    hack::ItemPopControl dungeon;
    dungeon.LoadDefault(15);
    const auto staffFor = [](std::uint16_t kind) -> std::uint16_t {
        switch (kind) {
        case 170: case 178: case 182: return 378;
        case 179: return 382;
        default: return kind;
        }
    };
    const auto kindsOf = [](const hack::PopTable& table, const std::function<std::uint16_t(std::uint16_t)>& map) {
        std::set<std::uint16_t> kinds;
        for (const hack::PopData& entry : table) kinds.insert(map(entry.id));
        return kinds;
    };
    const auto same = [](std::uint16_t kind) { return kind; };
    std::set<std::uint16_t> replaced;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* own = std::as_const(dungeon).GetTable(popType);
        if (own == nullptr) continue;
        SCOPED_TRACE(popType);
        EXPECT_EQ(kindsOf(*std::as_const(Hack().itemPop).GetTable(popType), same), kindsOf(*own, staffFor));
        for (const hack::PopData& entry : *own) {
            if (staffFor(entry.id) != entry.id) replaced.insert(entry.id);
        }
    }
    EXPECT_EQ(replaced, (std::set<std::uint16_t>{170, 178, 179, 182}));
}

}  // namespace

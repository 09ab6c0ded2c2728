// MoneyNoTora's monster hook through the driver's per-object pass: names by
// the look and the floor number, the shopkeepers' item, and the gitan rules
// of the frogs on new turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "hacks/shop/money_no_tora_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

class MoneyMonsters : public MoneyNoToraTest {
protected:
    // Play on `floor`, with a template of new items (an inventory item).
    void PlayWithRoom(std::uint16_t floor) {
        Play(floor);
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
    }
    // A monster of the type id at record kRecord.
    CharaBuilder PlaceType(int type, const std::string& name = "ケルナ") {
        const game::Monster monster(type);
        return PlaceMonster(monster.kind, monster.level, 20, 20, name);
    }
    // The record's name field holding `name` and the mark, zeros after it.
    static void SetMarkedName(game::ObjRecordBuffer& record, const std::string& name) {
        const std::string marked = name + "+";
        const auto at = record.begin() + CharaRecord::kName.Offset();
        std::fill(at, at + CharaRecord::kName.kCount, std::uint8_t{0});
        std::copy(marked.begin(), marked.end(), at);
    }
    game::GameAddress HeldAt(std::uint32_t index = kRecord) {
        return game::GameAddress(Mem().Get(game.Record(index) + CharaRecord::kHeldItems[0]));
    }
    // The item record at a held address, a record of the table: kind and
    // number (the pass then syncs its identified bit).
    std::pair<int, std::int32_t> HeldItemAt(game::GameAddress item) {
        EXPECT_TRUE(game::ObjRecordIndexAt(item).has_value());
        return {Mem().Get(item + ItemRecord::kKind), Mem().Get(item + ItemRecord::kNumber)};
    }
};

constexpr int kKeepColour = -1;

// Each frog is named by the type of its look on the floor number, the
// colour where given; from floor 50 type 173 never calms (+442), 334 and
// 350 take bit 0x01 of +103; and every one is marked.
TEST_F(MoneyMonsters, NamesByLookTypeAndFloor) {
    // "ガマゴン" in Shift-JIS.
    const std::string gamagon{'\x83', '\x4B', '\x83', '\x7D', '\x83', '\x53', '\x83', '\x93'};
    struct Case {
        int type;
        std::uint16_t floor;
        std::string name;
        int colour;
    };
    const Case cases[] = {
        {173, 49, gamagon, kKeepColour},        {173, 50, "ガマドーン", 141},  {173, 61, "ガマラージ", 117},
        {173, 70, "ガマラージ", 117},           {173, 71, "ガマライド", 135},  {259, 30, "ガ王", kKeepColour},
        {260, 30, "ガマガ王", kKeepColour},     {261, 30, "ガマガ王ーン", kKeepColour},
        {334, 85, "しろがねガマラ", 115},       {338, 95, "ガマゴッド", 160},
        {342, 80, "マネーの虎", kKeepColour},   {350, 85, "おうごんガマラ", 155},
        // Not a frog: only marked.
        {200, 30, "ケルナ", kKeepColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " floor " << c.floor);
        Play(c.floor);
        PlaceType(c.type).Set(CharaRecord::kByte497, 0);
        game::ObjRecordBuffer expected = ReadRecord();
        Pass();
        SetMarkedName(expected, c.name);
        const game::ObjView view(expected);
        if (c.colour != kKeepColour) view.Set(CharaRecord::kByte497, c.colour);
        if (c.type == 173 && c.floor >= 50) view.Set(CharaRecord::kAngerCounter, 0xFFFF);
        if (c.type == 334 || c.type == 350) view.Set(CharaRecord::kFlagByte103, 0x01);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// A mimic that looks like type 173 takes the frog's name and colour, but
// not the rule of the type itself.
TEST_F(MoneyMonsters, MimicIsNamedByItsLook) {
    Play(71);
    const game::Monster frog(173);
    PlaceMonster(104, 1).Set(CharaRecord::kMimicKind, frog.kind).Set(CharaRecord::kMimicLevel, frog.level);
    game::ObjRecordBuffer expected = ReadRecord();
    Pass();
    SetMarkedName(expected, "ガマライド");
    game::ObjView(expected).Set(CharaRecord::kByte497, 135);
    EXPECT_EQ(ReadRecord(), expected);
}

// A marked monster keeps its name: a second pass writes nothing.
TEST_F(MoneyMonsters, MarkedMonsterIsNotNamedAgain) {
    Play(71);
    PlaceType(173);
    Pass();
    const game::ObjRecordBuffer named = ReadRecord();
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(ReadRecord(), named);
}

// A shopkeeper that holds nothing gets kind 594 below its chance out of
// 256; one that holds an item takes no draw.
TEST_F(MoneyMonsters, ShopkeeperHoldingNothingMayGetKind594) {
    struct Case {
        int type;
        int draw;
        bool given;
    };
    const Case cases[] = {
        {166, 64, true}, {166, 65, false}, {167, 32, true},
        {167, 33, false}, {168, 16, true}, {168, 17, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " draw " << c.draw);
        PlayWithRoom(20);
        PlaceType(c.type);
        Pass({c.draw});
        EXPECT_EQ(drawsLeft, 0u);
        if (!c.given) {
            EXPECT_TRUE(HeldAt().IsZero());
            continue;
        }
        ASSERT_FALSE(HeldAt().IsZero());
        EXPECT_EQ(HeldItemAt(HeldAt()), std::pair(594, 0));
    }

    const game::GameAddress held = game.Item(301).Kind(100).Number(0).Address();
    PlaceType(166).Holding(std::vector<game::GameAddress>{held});
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(HeldAt(), held);
    EXPECT_EQ(Mem().Get(held + ItemRecord::kKind), 100);
}

enum class Holds { kNothing, kEmptyPile, kOther };

// The frogs' gitan rules by type and floor on a new turn, for monsters
// already named: rule A applies type 171's routine words 2 and 3 and keeps
// +504; rule B clears +504, takes type 200's word 3 and holds an empty pile
// (a frog without the flag is given one unless it holds one); 334 and 338
// do as B without the routine; nothing on a pass of the same turn.
TEST_F(MoneyMonsters, GitanRulesOnNewTurns) {
    struct Case {
        int type;
        std::uint16_t floor;
        std::uint8_t flag;
        Holds holds;
        bool newTurn;
        // What follows.
        std::uint8_t flagAfter;
        bool pile;
        std::vector<std::pair<int, game::CharaChangeMode>> routines;
    };
    using enum game::CharaChangeMode;
    const std::vector<std::pair<int, game::CharaChangeMode>> gamara{{171, kRoutine466}, {171, kRoutines468To472}};
    const std::vector<std::pair<int, game::CharaChangeMode>> mamul{{200, kRoutines468To472}};
    const Case cases[] = {
        {171, 30, 1, Holds::kNothing, true, 1, false, gamara},
        {172, 30, 0, Holds::kNothing, true, 0, false, {}},
        {173, 49, 1, Holds::kNothing, true, 1, false, gamara},
        {173, 50, 1, Holds::kNothing, true, 0, true, mamul},
        {350, 85, 1, Holds::kOther, true, 0, true, mamul},
        {350, 85, 1, Holds::kNothing, false, 1, false, {}},
        {350, 85, 0, Holds::kNothing, true, 0, true, {}},
        {350, 85, 0, Holds::kEmptyPile, true, 0, false, {}},
        {334, 85, 1, Holds::kEmptyPile, true, 0, true, {}},
        {338, 95, 0, Holds::kOther, true, 0, true, {}},
        {338, 95, 0, Holds::kEmptyPile, true, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " floor " << c.floor << " flag " << int{c.flag}
                                        << " holds " << static_cast<int>(c.holds) << " new turn " << c.newTurn);
        PlayWithRoom(c.floor);
        std::optional<game::GameAddress> held;
        if (c.holds == Holds::kEmptyPile) held = game.Item(301).Kind(566).Number(0).Address();
        if (c.holds == Holds::kOther) held = game.Item(301).Kind(566).Number(500).Address();
        CharaBuilder monster = PlaceType(c.type, "ケルナ+").Set(CharaRecord::kPairByte504, c.flag);
        if (held) monster.Holding(std::vector<game::GameAddress>{*held});
        game::ObjRecordBuffer expected = ReadRecord();
        if (c.newTurn) {
            NewTurn(11);
        } else {
            Pass();
        }
        const game::ObjView view(expected);
        view.Set(CharaRecord::kPairByte504, c.flagAfter);
        for (const auto& [type, mode] : c.routines) game::ApplyMonsterToChara(view, type, mode);
        if (c.pile && !held) view.Set(CharaRecord::kHeldItems[0], HeldAt().Value());
        EXPECT_EQ(ReadRecord(), expected);
        if (c.pile) {
            if (held) {
                EXPECT_EQ(HeldAt(), *held);
            }
            ASSERT_FALSE(HeldAt().IsZero());
            EXPECT_EQ(HeldItemAt(HeldAt()), std::pair(566, 0));
            EXPECT_EQ(Mem().Get(HeldAt() + ItemRecord::kFlags) & ItemRecord::kFlagIdentified,
                      ItemRecord::kFlagIdentified);
        } else if (held) {
            EXPECT_EQ(HeldAt(), *held);
        }
    }
}

}  // namespace
}  // namespace sim

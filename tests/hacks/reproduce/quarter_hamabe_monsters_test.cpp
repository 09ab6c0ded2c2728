// The QuarterHamabe chain's monsters met for the first time against the
// simulated game, each class selected as the menu selects it and its
// per-object pass run with scripted draws: names, colours and speeds by
// monster id and floor, held items, monster 209 by the floor number, the
// Hard hack's variants and QHFrightNight's second pass with its messages.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/util/random.h"
#include "quarter_hamabe_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjField;

// A name longer than every new one, so that a missing NUL would show.
const std::string kLongName = "ケルナケルナケルナケルナ";
const std::string kLongNameMarked = kLongName + "+";

struct Held {
    std::uint16_t kind = 0;
    std::int32_t number = 0;
    std::uint8_t flags = 0;
    bool operator==(const Held&) const = default;
    friend void PrintTo(const Held& h, std::ostream* os) {
        *os << "kind " << h.kind << " number " << h.number << " flags " << static_cast<int>(h.flags);
    }
};

class QuarterHamabeMonsters : public sim::QuarterHamabeTest {
protected:
    static constexpr std::uint32_t kHeldItem = 310;

    // The class selected, then the current floor C and the floor number F as
    // the game holds them for the next pass; an inventory item is the
    // snapshot's template of new held items.
    hacks::VeyraHackQuarterHamabe& Start(Chain hack, std::uint16_t floor, std::uint16_t floorNumber) {
        hacks::VeyraHackQuarterHamabe& selected = Play(hack, 40);
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        Mem().Set(state + game::DungeonStateRecord::kCurrentFloor, floor);
        Mem().Set(state + game::DungeonStateRecord::kFloorIndex, floorNumber);
        return selected;
    }
    hacks::VeyraHackQuarterHamabe& Start(Chain hack, std::uint16_t floor) { return Start(hack, floor, floor); }

    // An unmarked monster of the type id at its starting family and level.
    sim::CharaBuilder MonsterOfId(std::uint32_t id, const std::string& name = kLongName) {
        const game::MonsterIndexEntry entry = game::MonsterIndexEntryOf(id).value();
        return PlaceMonster(entry.family, entry.level, 20, 20, name);
    }
    // The monster holds item record 310 of kind 108.
    void GiveItem() {
        game.Item(kHeldItem).Kind(108).Number(0).Set(ItemRecord::kFlags, 0);
        Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], game.Record(kHeldItem).Value());
    }

    template <typename T>
    T At(ObjField<T> field) {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::ConstObjView(record)[field];
    }
    std::string Name() {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::CharaName(game::ConstObjView(record));
    }
    // A monster of the id met on the floor: its name, colour and speed after.
    struct FirstVisitCase {
        Chain hack;
        std::uint32_t id;
        std::uint16_t floor;
        std::string name;
        std::uint8_t colour;
        std::uint16_t speed;
    };
    static constexpr Chain kQ = Chain::kQuarterHamabe, kH = Chain::kHard, kF = Chain::kFrightNight;

    // The name with its NUL (the old longer name gone after it), colour and speed.
    static void ExpectMonster(const game::ObjRecordBuffer& record, const std::string& name, std::uint8_t colour,
                              std::uint16_t speed) {
        const game::ConstObjView view(record);
        EXPECT_EQ(game::CharaName(view), name);
        EXPECT_EQ(view[CharaRecord::kName][name.size()], 0);
        EXPECT_EQ(view[CharaRecord::kByte497], colour);
        EXPECT_EQ(view[CharaRecord::kSpeeds[0]], speed);
        EXPECT_EQ(view[CharaRecord::kSpeeds[1]], speed);
    }
    Held HeldItem() {
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        if (held.IsZero()) return {};
        return {Mem().Get(held + ItemRecord::kKind), Mem().Get(held + ItemRecord::kNumber),
                Mem().Get(held + ItemRecord::kFlags)};
    }
};

// ---- Names, colours and speeds by monster id and floor.

TEST_F(QuarterHamabeMonsters, FirstVisitByIdAndFloorInEachClass) {
    const FirstVisitCase cases[] = {
        // The split at 75/76, 89/90 and 93/94.
        {kQ, 183, 75, kLongNameMarked, 0, 2},
        {kQ, 183, 76, "エリガゴン+", 0, 2},
        {kQ, 177, 89, kLongNameMarked, 0, 2},
        {kQ, 177, 90, "ゲンナマゲイズ+", 157, 3},
        {kQ, 199, 75, "ガンコ戦車+", 0, 2},
        {kQ, 305, 75, "ひとくいデビル+", 0, 2},
        {kQ, 198, 50, kLongNameMarked, 0, 1},
        {kQ, 216, 89, kLongNameMarked, 0, 2},
        {kQ, 216, 90, "みだれ大根+", 157, 2},
        {kH, 216, 99, "みだれ大根+", 157, 2},
        {kH, 198, 75, kLongNameMarked, 0, 1},
        {kH, 198, 76, "ゴウジョウ戦車+", 0, 2},
        {kH, 261, 99, "ガラ貴族魔道士+", 157, 2},
        {kF, 183, 93, "エリガゴン+", 0, 2},
        {kF, 183, 94, "エリズガゴン+", 141, 2},
        {kF, 177, 90, "ゲンナマゲイズ+", 157, 3},
        {kF, 195, 89, "パコレプゴッド+", 129, 2},
        {kF, 195, 90, "パコレプゴッド+", 129, 5},
        {kF, 282, 75, "ツインクルバード+", 0, 2},
        {kF, 334, 26, "親衛ヤンぴー+", 166, 2},
        // Ids without a row of the class: only the mark.
        {kQ, 173, 80, kLongNameMarked, 0, 2},
    };
    for (const FirstVisitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << ChainName(c.hack) << " id " << c.id << " floor " << c.floor);
        Start(c.hack, c.floor);
        MonsterOfId(c.id);
        // A draw above every variant threshold.
        Pass({255});
        ExpectMonster(ReadRecord(), c.name, c.colour, c.speed);
    }
}

// Floor 0 and floors above 99, where the pass leaves the floor alone: the
// hook itself skips every bounded rule and takes the otherwise branch of
// every 1-75 rule.
TEST_F(QuarterHamabeMonsters, FirstVisitOnFloor0AndAbove99) {
    const FirstVisitCase cases[] = {
        {kQ, 199, 0, kLongNameMarked, 0, 2},
        {kQ, 305, 0, "しまぐいデビル+", 0, 2},
        {kQ, 281, 0, "キラーギャザー+", 126, 2},
        {kQ, 281, 100, "キラーギャザー+", 126, 2},
        {kQ, 177, 100, kLongNameMarked, 0, 2},
        {kH, 198, 0, "ゴウジョウ戦車+", 0, 2},
        {kH, 261, 100, "ガラ上流魔道士+", 115, 2},
        {kH, 348, 0, "しまぐいデビル+", 0, 2},
        {kF, 282, 0, "シャインバード+", 150, 2},
        {kF, 334, 100, "総長ヤンぴー+", 166, 2},
        {kF, 168, 0, kLongNameMarked, 0, 8},
        {kF, 213, 100, kLongNameMarked, 0, 2},
        {kF, 213, 90, kLongNameMarked, 0, 7},
    };
    for (const FirstVisitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << ChainName(c.hack) << " id " << c.id << " floor " << c.floor);
        hacks::VeyraHackQuarterHamabe& hack = Start(c.hack, c.floor);
        MonsterOfId(c.id);
        game::ObjRecordBuffer record = ReadRecord();
        game::ObjExtBuffer ext{};
        Run([&] {
            game::SeedRandom(1);
            game::ScriptRandom({255});
            hack.ObjConvertMonster(game::ObjView(record), game::ObjExtView(ext), game.Record(kRecord));
        });
        ExpectMonster(record, c.name, c.colour, c.speed);
    }
}

// A handled monster keeps its name, colour and speed on any floor: the
// pass writes nothing into it.
TEST_F(QuarterHamabeMonsters, MarkedMonsterIsLeftAlone) {
    for (const Chain hack : kChain) {
        for (const std::uint16_t floor : {std::uint16_t{76}, std::uint16_t{94}}) {
            SCOPED_TRACE(testing::Message() << ChainName(hack) << " floor " << floor);
            Start(hack, floor);
            MonsterOfId(183, "ケルナ+").Set(CharaRecord::kByte497, 7);
            Pass({0});
            EXPECT_TRUE(RecordWrites().empty());
            EXPECT_EQ(Name(), "ケルナ+");
            EXPECT_EQ(drawsLeft, 1U);
        }
    }
}

// Once handled, the next pass of the same turn writes nothing.
TEST_F(QuarterHamabeMonsters, SecondPassOfATurnWritesNothing) {
    for (const Chain hack : kChain) {
        SCOPED_TRACE(ChainName(hack));
        Start(hack, 94);
        MonsterOfId(183);
        Pass({255});
        EXPECT_FALSE(RecordWrites().empty());
        Pass({255});
        EXPECT_TRUE(RecordWrites().empty());
    }
}

// The new-turn rules follow the first visit in the same call, and reach a
// handled monster on every new turn only: monster 297 on turn 17 takes colour
// 141 from its first visit, then 149 from the turn's colour cycle.
TEST_F(QuarterHamabeMonsters, NewTurnRulesAfterTheFirstVisit) {
    for (const Chain hack : kChain) {
        SCOPED_TRACE(ChainName(hack));
        Start(hack, 80);
        MonsterOfId(297);
        Pass();
        EXPECT_EQ(At(CharaRecord::kByte497), 141);
        MonsterOfId(297);
        SetTurns(17);
        Pass();
        EXPECT_EQ(At(CharaRecord::kByte497), 149);
        EXPECT_EQ(Name(), hack == Chain::kQuarterHamabe ? "偽フォーリー+" : "偽フォーリー3+");
        SetTurns(18);
        Pass();
        EXPECT_EQ(At(CharaRecord::kByte497), 149);
        // Same turn: nothing.
        Pass();
        EXPECT_TRUE(RecordWrites().empty());
    }
}

// ---- Held items: replaced only when held, on a draw.

TEST_F(QuarterHamabeMonsters, HeldItemsReplacedOnADrawWhenHeld) {
    struct Case {
        Chain hack;
        std::uint32_t id;
        bool holds;
        int draw;
        Held held;
        std::size_t drawsLeft;
    };
    const Held kept{108, 0, 0};
    const Held gitan{566, 5000, 1};
    const Held foley{162, 0, 0};
    const Case cases[] = {
        // A draw of 64 from 5 on.
        {kQ, 177, true, 5, gitan, 0},    {kQ, 177, true, 63, gitan, 0},  {kQ, 177, true, 4, kept, 0},
        {kH, 177, true, 5, gitan, 0},    {kF, 177, true, 69, gitan, 0},  {kF, 177, true, 68, kept, 0},
        {kQ, 177, false, 5, {}, 1},
        // 2 in 12 and 4 in 14.
        {kH, 295, true, 1, foley, 0},    {kH, 295, true, 2, kept, 0},    {kH, 295, true, 13, foley, 0},
        {kF, 295, true, 14, kept, 0},    {kH, 296, true, 3, foley, 0},   {kF, 296, true, 4, kept, 0},
        {kF, 296, false, 0, {}, 1},      {kQ, 295, true, 0, kept, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ChainName(c.hack) << " id " << c.id << " holds " << c.holds << " draw "
                                        << c.draw);
        Start(c.hack, c.id == 177 ? 95 : 80);
        MonsterOfId(c.id);
        if (c.holds) GiveItem();
        Pass({c.draw});
        const Held held = HeldItem();
        EXPECT_EQ(held.kind, c.held.kind);
        EXPECT_EQ(held.number, c.held.number);
        // Kind 162's flags are the item's own once written.
        if (c.held.kind != foley.kind) {
            EXPECT_EQ(held.flags, c.held.flags);
        }
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }
}

// A held address outside the object table is never written: the new item
// goes into a record of the table.
TEST_F(QuarterHamabeMonsters, HeldItemOutsideTheTableIsNotWritten) {
    Start(Chain::kQuarterHamabe, 95);
    MonsterOfId(177);
    // In the work area after the table's 512 records.
    const game::GameAddress outside = game.ObjTable() + 0x40100;
    Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], outside.Value());
    const std::vector<std::uint8_t> before = Mem().Bytes(outside, 512);
    const auto writes = Pass({5});
    EXPECT_EQ(Mem().Bytes(outside, 512), before);
    for (const auto& [address, bytes] : writes) {
        EXPECT_FALSE(address >= outside.Value() && address < outside.Value() + 512) << std::hex << address;
    }
    const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
    EXPECT_TRUE(game::ObjRecordIndexAt(held).has_value());
    EXPECT_EQ(HeldItem(), (Held{566, 5000, 1}));
}

// ---- Monster 209 by the floor number, one ahead of the current floor.

TEST_F(QuarterHamabeMonsters, Monster209FollowsTheFloorNumber) {
    struct Case {
        Chain hack;
        std::uint16_t floor;
        std::string name;
        std::uint8_t colour;
        std::uint16_t speed;
    };
    const Case cases[] = {
        {kQ, 75, kLongNameMarked, 0, 3},  {kQ, 76, "ンバルーン+", 157, 2},
        {kH, 25, "ンドゥルー+", 0, 2},     {kH, 50, "ンバマ+", 0, 2},
        {kH, 75, "ンバルーン+", 157, 2},   {kH, 99, kLongNameMarked, 0, 3},
        {kF, 25, "ンドゥルー+", 0, 3},     {kF, 50, "ンバマ+", 0, 2},
        {kF, 75, "ンバルーン+", 157, 2},   {kF, 99, kLongNameMarked, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ChainName(c.hack) << " floor " << c.floor);
        Start(c.hack, c.floor, static_cast<std::uint16_t>(c.floor + 1));
        MonsterOfId(209).Set(CharaRecord::kSpeeds[0], 3).Set(CharaRecord::kSpeeds[1], 3).Set(CharaRecord::kSpeeds[2], 3);
        Pass();
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(At(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.speed);
    }
}

// ---- The Hard hack's variants.

TEST_F(QuarterHamabeMonsters, HardVariantByTheVariantByteOrARoll) {
    struct Case {
        std::uint32_t id;
        std::uint8_t variantByte;
        int draw;
        std::string name;
        std::uint8_t colour;
        std::uint16_t maxHp;
        std::uint8_t variantByteAfter;
        std::size_t drawsLeft;
    };
    const Case cases[] = {
        {183, 0, 24, "エリズガゴン+", 141, 300, 1, 0},
        {183, 0, 25, "エリガゴン+", 0, 20, 99, 0},
        {183, 1, 255, "エリズガゴン+", 141, 300, 1, 1},
        {183, 99, 0, "エリガゴン+", 0, 20, 99, 1},
        {183, 7, 0, "エリガゴン+", 0, 20, 99, 1},
        {281, 0, 12, "フォールギャザー+", 159, 250, 1, 0},
        {281, 0, 13, "ヘルギャザー+", 141, 20, 99, 0},
        {189, 0, 0, "アビスドラゴン+", 129, 800, 1, 0},
        {189, 0, 25, kLongNameMarked, 0, 20, 99, 0},
        // Family 109 at level 3 with variant byte 25: the rows of its level 2.
        {261, 25, 0, "ガラ中流魔道士+", 115, 20, 99, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " byte " << int{c.variantByte} << " draw " << c.draw);
        Start(Chain::kHard, 80);
        MonsterOfId(c.id).Set(CharaRecord::kTierByte498, c.variantByte);
        Pass({c.draw});
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(At(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(At(CharaRecord::kMaxHp), c.maxHp);
        EXPECT_EQ(At(CharaRecord::kTierByte498), c.variantByteAfter);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }
}

// The variant of 183: its marked status and byte +480; the roll waits for floor 76.
TEST_F(QuarterHamabeMonsters, HardVariantStatusAndFloor) {
    Start(Chain::kHard, 76);
    MonsterOfId(183);
    Pass({0});
    EXPECT_EQ(At(CharaRecord::kMaxHp), 300);
    EXPECT_EQ(At(CharaRecord::kHp), 300);
    EXPECT_EQ(At(CharaRecord::kStrength), 140);
    EXPECT_EQ(At(CharaRecord::kDefence), 10);
    EXPECT_EQ(At(CharaRecord::kExperienceGiven), 7800);
    EXPECT_EQ(At(game::LowByte(CharaRecord::kRoutineWords[8])), 1);

    Start(Chain::kHard, 75);
    MonsterOfId(183);
    Pass({0});
    EXPECT_EQ(Name(), kLongNameMarked);
    EXPECT_EQ(At(CharaRecord::kTierByte498), 99);
    EXPECT_EQ(drawsLeft, 1U);
}

// ---- QHFrightNight's second pass by look id and its messages.

TEST_F(QuarterHamabeMonsters, FrightNightSecondPassByLookAndMessages) {
    struct Case {
        std::uint32_t id;
        std::uint16_t floor;
        // The family at creation when the monster changed since, else 0.
        std::uint16_t createdAs;
        std::string name;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        // Lowered to level 2 on 90-99: handled as 215 and announced.
        {216, 90, 0, "みだれ大根+", {"みだれ大根 が現れた！"}},
        {216, 89, 0, kLongNameMarked, {}},
        {215, 95, 0, "みだれ大根+", {}},
        // Announced only when changed since creation.
        {174, 50, 0, kLongNameMarked, {}},
        {174, 50, 1, kLongNameMarked, {"くねくねハニー が現れた！"}},
        {342, 26, 1, "むらくいデビル+", {"むらくいデビル が現れた！"}},
        {342, 26, 0, "むらくいデビル+", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " floor " << c.floor << " created " << c.createdAs);
        auto& hack = static_cast<hacks::VeyraHackQHFrightNight&>(Start(Chain::kFrightNight, c.floor));
        hack.messageControl.Clear();
        sim::CharaBuilder monster = MonsterOfId(c.id);
        if (c.createdAs != 0) monster.Set(CharaRecord::kSpeciesAtCreation, c.createdAs);
        Pass();
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(std::vector<std::string>(hack.messageControl.messages.begin(), hack.messageControl.messages.end()),
                  c.messages);
    }
}

// A mimic takes the rows of the monster it looks like in the second pass.
TEST_F(QuarterHamabeMonsters, FrightNightMimicNamedByItsLook) {
    const game::MonsterIndexEntry garum = game::MonsterIndexEntryOf(285).value();
    Start(Chain::kFrightNight, 80);
    MonsterOfId(245).Set(CharaRecord::kMimicKind, garum.family).Set(CharaRecord::kMimicLevel, garum.level);
    Pass();
    EXPECT_EQ(Name(), "ガルムドラゴン2+");

    Start(Chain::kFrightNight, 80);
    MonsterOfId(245);
    Pass();
    EXPECT_EQ(Name(), "ホウオウ天狗+");
}

}  // namespace

// Gamble's rare monsters through the driver: the floor's candidates and
// their draws, the decision byte, the rows of the three sets, and the new
// turns of the shade and the thieves.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "gamble_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

// Checks which monsters Gamble turns into rare ones, by placing one monster in game memory,
// scripting the random draws and letting the driver run a tick or a new turn. The decision byte
// carries the outcome between passes: 0 is undecided, 1 is chosen and kNotChosen is decided
// against. Expected records are mostly built from a snapshot taken before the tick, with the
// changed fields written on top, so a stray write to another byte fails the comparison. The last
// tests cover what happens later on new turns, which need a monster that already carries its
// decision.
constexpr auto kLevelByte = game::LowByte(CharaRecord::kLevel);
constexpr std::uint8_t kNotChosen = 0x63;

// Maximum HP, attack, defence, speed, experience.
struct Status {
    std::uint16_t maxHp;
    std::uint16_t attack;
    std::uint16_t defence;
    std::uint16_t speed;
    std::uint16_t exp;
};

// The helpers share the one monster at kRecord. PlaceOn returns a copy from before the hack has
// seen the monster, while Chara, Name and HeldAt read live memory, so they show the result of the
// latest tick.
class GambleRareMonstersTest : public GambleTest {
protected:
    // Gamble on `floor` after its start, a monster of type `id` just made at
    // kRecord with the decision byte; its record as the game holds it.
    game::ObjRecordBuffer PlaceOn(std::uint16_t floor, std::uint32_t id, std::uint8_t decision = 0,
                                  const std::string& name = "ケルナ", std::uint16_t hp = 20) {
        // The floor start is ticked through while the monster does not exist yet. Placed earlier,
        // it would use up its draws here instead of in the test's own scripted tick.
        Play(floor);
        DriverTick();
        // An id stands for a family and a level together. An id without an entry makes value()
        // throw, which ends the test before a wrong monster is placed.
        const game::MonsterIndexEntry entry = game::MonsterIndexEntryOf(id).value();
        // Monster gives 20 HP first, so the HP asked for has to be set after it; this is how a
        // test gets a monster with 0 HP.
        Monster(kRecord, entry.family, entry.level, name).Hp(hp).Set(CharaRecord::kTierByte498, decision);
        return ReadRecord();
    }
    template <game::GameScalar T>
    T Chara(game::ObjField<T> field) {
        return Mem().Get(game.Record(kRecord) + field);
    }
    std::string Name() { return game::CharaName(game::ConstObjView(ReadRecord())); }
    // The placed record with the name and, when given, the status.
    static game::ObjRecordBuffer Renamed(game::ObjRecordBuffer record, const std::string& name,
                                         std::optional<Status> status) {
        // The record came in by value and the view writes into that copy, so the caller's snapshot
        // stays as it was.
        const game::ObjView view(record);
        game::SetCharaName(view, name);
        // One status value can fill several fields: the maximum also becomes the current HP, the
        // attack goes to both strength fields and the speed to all three speed fields. Without a
        // status only the name differs.
        if (status) {
            view.Set(CharaRecord::kHp, status->maxHp);
            view.Set(CharaRecord::kMaxHp, status->maxHp);
            view.Set(CharaRecord::kStrength, status->attack);
            view.Set(CharaRecord::kMaxStrength, status->attack);
            view.Set(CharaRecord::kDefence, status->defence);
            for (std::size_t k = 0; k < 3; ++k) view.Set(CharaRecord::kSpeeds[k], status->speed);
            view.Set(CharaRecord::kExperienceGiven, status->exp);
        }
        return record;
    }
    // Held item records at 310 on, each in the next slot.
    void GiveHeld(const std::vector<game::GameAddress>& items) {
        // The record's present species is passed back in, so adding items does not turn the placed
        // monster into another one.
        game.Monster(kRecord, Chara(CharaRecord::kSpecies)).Holding(items);
    }
    game::GameAddress HeldAt(std::size_t slot) {
        return game::GameAddress(Chara(CharaRecord::kHeldItems[slot]));
    }
};

// The draws are listed in the order the hack uses them during one tick. The fields ending in After
// and byte482 are what the record holds once that tick is over.
struct DrawCase {
    const char* what;
    std::uint16_t floor;
    std::uint32_t id;
    std::uint8_t decision;
    std::vector<int> draws;
    std::string name;
    std::uint8_t decisionAfter;
    std::uint8_t byte482;
};

TEST_F(GambleRareMonstersTest, TheFloorsCandidatesDrawOnceAndEveryMonsterIsMarked) {
    // The first draw hits when it divides evenly by the chance: at 1/128 both 0 and 128 hit and 1
    // misses, at 1/2 a 2 hits and a 3 misses. Where a second draw follows, 127 gives the first
    // name and 128 the other. A decision of 1 survives a missed first draw, so {1, 0} still
    // transforms the mamul. Every expected name ends in a plus, also for monsters that are no
    // candidates.
    const DrawCase cases[] = {
        {"mamul at 1/128 drawn, second draw low", 8, 200, 0, {0, 127}, "極悪マムル+", 1, 0},
        {"mamul drawn at 128, second draw high", 8, 200, 0, {128, 128}, "天使マムル+", 1, 0},
        {"mamul missed at 1", 8, 200, 0, {1}, "ケルナ+", kNotChosen, 0},
        {"chosen mamul transformed after a miss", 8, 200, 1, {1, 0}, "極悪マムル+", 1, 0},
        {"another decision: no second draw", 8, 200, 5, {0}, "天使マムル+", 5, 0},
        {"not chosen: no draw", 8, 200, kNotChosen, {}, "ケルナ+", kNotChosen, 0},
        {"thunder lance at 1/2 on 77", 77, 325, 0, {2}, "玄武+", 1, 0},
        {"thunder lance missed on 77", 77, 325, 0, {3}, "ケルナ+", kNotChosen, 0},
        {"not a candidate of the floor", 9, 200, 0, {}, "ケルナ+", 0, 0},
        {"floor 47", 47, 173, 0, {}, "ケルナ+", 0, 0},
        {"floor 49", 49, 173, 0, {}, "ケルナ+", 0, 0},
        {"a missed 180 takes 482", 77, 180, 0, {1}, "ケルナ+", kNotChosen, 44},
        {"a decided 180 takes 482 without a draw", 77, 180, kNotChosen, {}, "ケルナ+", kNotChosen, 44},
        {"a decided 294 of set C takes 482", 56, 294, kNotChosen, {}, "ケルナ+", kNotChosen, 44},
        {"a decided 260 of set A does not", 26, 260, kNotChosen, {}, "ケルナ+", kNotChosen, 0},
        {"179 on floor 17", 17, 179, 0, {}, "ケルナ+", 0, 44},
        {"179 on floor 24", 24, 179, 0, {}, "ケルナ+", 0, 44},
        {"179 on floor 25", 25, 179, 0, {}, "ケルナ+", 0, 0},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceOn(c.floor, c.id, c.decision);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(Chara(CharaRecord::kTierByte498), c.decisionAfter);
        EXPECT_EQ(Chara(CharaRecord::kByte482), c.byte482);
        // Marked once: the next tick draws nothing and changes nothing.
        const game::ObjRecordBuffer marked = ReadRecord();
        // One draw is offered and must be left over. With an empty script a count of zero would
        // not show whether the tick tried to draw.
        DriverTick({0});
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_EQ(ReadRecord(), marked);
    }
}

// The pass skips floors 0 and 100 on; the hook itself marks there without a draw.
TEST_F(GambleRareMonstersTest, TheHookMarksOnFloorsOutsideTheDungeonWithoutDrawing) {
    for (const std::uint16_t floor : {0, 100}) {
        SCOPED_TRACE(floor);
        // Type 177 is a candidate on floor 99, where the rows test below transforms it, so the
        // missing draw on floor 100 comes from the floor and not from the type.
        game::ObjRecordBuffer record = PlaceOn(floor, 177);
        game::ObjExtBuffer ext{};
        hack::VeyraHack::Mask mask = 0;
        // The hook is called directly on local buffers, so nothing reaches game memory. The
        // returned mask says which part of the record a caller has to write back, and the name is
        // checked in the buffer itself.
        RunDrawing({0}, [&] { mask = Current().ObjConvertMonster(game::ObjView(record), game::ObjExtView(ext), {}); });
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_EQ(mask, game::WriteBack::kMainFields);
        EXPECT_EQ(game::CharaName(game::ConstObjView(record)), "ケルナ+");
    }
}

TEST_F(GambleRareMonstersTest, SetsAndSpecialsByFloorWriteTheirRowsByteForByte) {
    struct RowCase {
        const char* what;
        std::uint16_t floor;
        std::uint32_t id;
        std::vector<int> draws;
        std::string name;
        std::optional<Status> status;
        // Further fields of the row on the expected record.
        void (*more)(game::ObjView);
    };
    // An empty function and nullptr mean different things in the last field. With an empty
    // function the whole record is compared and the row has no further fields; with nullptr the
    // case ends after the name check, since such a row has no fixed status to compare.
    const RowCase cases[] = {
        {"mamul", 8, 200, {0, 0}, "極悪マムル+", Status{5, 50, 2, 2, 2}, [](game::ObjView) {}},
        {"cave mamul sets bit 0x01 of +103", 45, 202, {0}, "銀マムル+", Status{5, 100, 99, 2, 500},
         [](game::ObjView r) { r.Set(CharaRecord::kFlagByte103, r[CharaRecord::kFlagByte103] | 0x01); }},
        {"ant writes +478", 33, 230, {0}, "軍隊アリ+", Status{200, 100, 10, 2, 650},
         [](game::ObjView r) { r.Set(CharaRecord::kRoutineWord478, 3129); }},
        {"debucho's second attack", 27, 185, {0}, "デマッチョ+", Status{75, 40, 12, 2, 800},
         [](game::ObjView r) { r.Set(CharaRecord::kAttack2, 100); }},
        {"set B on 45", 45, 293, {0}, "死神の使い+", std::nullopt, nullptr},
        {"set C on 56", 56, 293, {0}, "死神+", Status{120, 45, 25, 2, 666},
         [](game::ObjView r) {
             // Only the low byte of the level is set, and the level of creation keeps its old
             // value here, unlike in the kangaroo's row below.
             r.Set(kLevelByte, 2);
             r.Set(CharaRecord::kByte482, 44);
         }},
        {"set C pa-ou", 77, 259, {0}, "魔王+", Status{300, 48, 18, 2, 3500},
         [](game::ObjView r) {
             r.Set(kLevelByte, 1);
             r.Set(CharaRecord::kByte482, 44);
         }},
        {"set B kangaroo", 51, 263, {0}, "ヘルカンガルー+", Status{95, 32, 13, 2, 250},
         [](game::ObjView r) {
             r.Set(kLevelByte, 3);
             // The pass takes the new level as the one of creation.
             r.Set(CharaRecord::kLevelAtCreation, 3);
             r.Set(CharaRecord::kByte482, 44);
             r.Set(CharaRecord::kAngerCounter, 0xFFFF);
         }},
        {"busaiku by the second draw", 55, 228, {0, 128}, "ブサイク+", Status{150, 200, 15, 2, 500},
         [](game::ObjView) {}},
        {"hyper gaze on 99", 99, 177, {0}, "ウルトラゲイズ+", std::nullopt, nullptr},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        // This snapshot becomes the expected record: name, status, decision and the row's further
        // fields are added to it, and every other byte must come out of the tick unchanged.
        game::ObjRecordBuffer expected = PlaceOn(c.floor, c.id);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Name(), c.name);
        if (c.more == nullptr) continue;  // rows of routines: name and decision alone
        expected = Renamed(expected, c.name, c.status);
        game::ObjView(expected).Set(CharaRecord::kTierByte498, 1);
        c.more(game::ObjView(expected));
        EXPECT_EQ(ReadRecord(), expected);
    }
}

TEST_F(GambleRareMonstersTest, HeldItemsOfTheRowsAreNewRecords) {
    PlaceOn(55, 204);
    // An inventory item: the game's template of new item records.
    WearKinds(game, {2});
    DriverTick({0});
    EXPECT_EQ(Name(), "黄銅マムル+");
    const game::GameAddress held = HeldAt(0);
    // The address has to be the start of a record in the table before it is followed. ASSERT stops
    // the test here, as the reads below would otherwise use an address that leads nowhere useful.
    ASSERT_TRUE(game::ObjRecordIndexAt(held));
    EXPECT_EQ(Mem().Get(held + ItemRecord::kKind), 566);
    EXPECT_EQ(Mem().Get(held + ItemRecord::kNumber), 1000);

    // A second draw of 127 selects this row, where 128 gives the same monster type its other name
    // in the rows test. The worn item is placed again because PlaceOn starts the game anew.
    PlaceOn(55, 228);
    WearKinds(game, {2});
    DriverTick({0, 127});
    EXPECT_EQ(Name(), "美女の母+");
    EXPECT_EQ(Mem().Get(HeldAt(0) + ItemRecord::kKind), 401);
}

TEST_F(GambleRareMonstersTest, FlagChangeWritesTheStateAndTheExtensionByteWhenThereIsOne) {
    for (const bool withExt : {true, false}) {
        SCOPED_TRACE(withExt ? "with an extension record" : "without");
        Play(77);
        DriverTick();
        const game::MonsterIndexEntry entry = game::MonsterIndexEntryOf(274).value();
        CharaBuilder monster = Monster(kRecord, entry.family, entry.level);
        // The starting bits tell setting a bit from replacing a byte. The state goes from 0x01 to
        // 0x21, so its old bit stays, while flag byte 100 goes from 0x04 to 0x20 and loses its old
        // bit. The extension byte behaves like the state, 0x01 becoming 0x11.
        monster.Set(CharaRecord::kFlagByte100, 0x04).Set(game::ObjRecord::kState, 0x01);
        if (withExt) monster.WithExtRecord();
        const game::GameAddress ext(Chara(game::ObjRecord::kExtAddress));
        if (withExt) Mem().SetU8(ext, 0x01);
        DriverTick({0});
        EXPECT_EQ(Name(), "辻斬り+");
        EXPECT_EQ(Chara(game::ObjRecord::kState), 0x21);
        EXPECT_EQ(Chara(game::ObjRecord::kSubState), 9);
        EXPECT_EQ(Chara(CharaRecord::kFlagByte100), 0x20);
        if (withExt) {
            EXPECT_EQ(Mem().U8(ext), 0x11);
        }
    }
}

TEST_F(GambleRareMonstersTest, AMonsterWithoutHpIsNamedButKeepsItsStatus) {
    // With 0 HP the snapshot gains only the new name and the decision. A status would also set the
    // current HP to its maximum and so give HP back to a monster that has none.
    game::ObjRecordBuffer expected = PlaceOn(77, 183, 0, "ケルナ", 0);
    DriverTick({0});
    expected = Renamed(expected, "ガチタウロス+", std::nullopt);
    game::ObjView(expected).Set(CharaRecord::kTierByte498, 1);
    EXPECT_EQ(ReadRecord(), expected);
}

TEST_F(GambleRareMonstersTest, TheShadesPairByteRisesOnNewTurnsUnlessChosen) {
    struct ShadeCase {
        std::uint8_t decision;
        std::uint8_t byte504;
        std::uint8_t decisionAfter;
        std::uint8_t byte504After;
    };
    // Values from 1 to 29 jump straight to 30, while 0 and 31 stay. An undecided shade is decided
    // against and raised on the same new turn, and a chosen one keeps its 5.
    const ShadeCase cases[] = {
        {0, 5, kNotChosen, 30}, {kNotChosen, 1, kNotChosen, 30}, {kNotChosen, 29, kNotChosen, 30},
        {kNotChosen, 0, kNotChosen, 0}, {kNotChosen, 31, kNotChosen, 31}, {1, 5, 1, 5},
    };
    for (const ShadeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.decision} << " " << int{c.byte504});
        // The name already ends in the plus, so the monster counts as marked and the tick before
        // the new turn neither renames it nor decides about it.
        PlaceOn(30, 319, c.decision, "暗黒帽子+");
        game.Monster(kRecord, Chara(CharaRecord::kSpecies)).Set(CharaRecord::kPairByte504, c.byte504);
        DriverTick();
        EXPECT_EQ(Chara(CharaRecord::kPairByte504), c.byte504);
        NewTurn(11);
        EXPECT_EQ(Chara(CharaRecord::kTierByte498), c.decisionAfter);
        EXPECT_EQ(Chara(CharaRecord::kPairByte504), c.byte504After);
    }
}

TEST_F(GambleRareMonstersTest, AChosenPelicansHeldItemsBecomeWeedsOnNewTurns) {
    // One record size below record 0: spaced like a record address, yet outside the table.
    const game::GameAddress outside(game.Record(0).Value() - game::ObjLayout::kSize);
    // Floor 20 lies within floors 17 to 24, where this pelican acts. Floor 30 runs the same chosen
    // monster as the contrast and must leave its items alone.
    for (const std::uint16_t floor : {20, 30}) {
        SCOPED_TRACE(floor);
        PlaceOn(floor, 303, 1, "快盗ペルパン3世+");
        game.Item(310).Kind(60).Number(3);
        game.Item(311).Kind(390).Number(4);
        GiveHeld({Item(310), Item(311), outside});
        // With a template of new records the writer could replace the outside slot.
        WearKinds(game, {2});
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind, 310), 60);

        // The recorded writes are kept because the unchanged slot alone would not show whether
        // something was written at the address it holds.
        const auto writes = NewTurn(11);
        const bool weeds = floor == 20;
        EXPECT_EQ(ItemValue(ItemRecord::kKind, 310), weeds ? 178 : 60);
        EXPECT_EQ(ItemValue(ItemRecord::kKind, 311), weeds ? 178 : 390);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber, 311), weeds ? 0 : 4);
        // The address outside the table is neither followed nor replaced.
        EXPECT_EQ(HeldAt(2), outside);
        for (const auto& [address, bytes] : writes) {
            EXPECT_FALSE(address >= outside.Value() && address < outside.Value() + game::ObjLayout::kSize);
        }
    }
    // An undecided pelican of floors 17-24 is decided against on a new turn.
    PlaceOn(20, 303, 0, "ケルナ+");
    NewTurn(11);
    EXPECT_EQ(Chara(CharaRecord::kTierByte498), kNotChosen);
}

// The pelican starts undecided and unmarked, so a single new turn has to choose it, rename it and
// then change what it holds.
TEST_F(GambleRareMonstersTest, TheFourthPelicanChosenOnANewTurnHoldsWeeds) {
    PlaceOn(80, 304);
    game.Item(310).Kind(60).Number(3);
    GiveHeld({Item(310)});
    // Eight zeros cover the three staff draws and the monster's own. Leftover draws do not matter,
    // as the count is not checked here.
    NewTurn(11, std::vector<int>(8, 0));
    EXPECT_EQ(Name(), "快盗ペルパン4世+");
    EXPECT_EQ(ItemValue(ItemRecord::kKind, 310), 178);
}

}  // namespace
}  // namespace sim

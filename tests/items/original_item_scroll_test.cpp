#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/util/bytes.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "hack/core/veyra_hack.h"
#include "items/original_item.h"
#include "items/technique_item.h"
#include "support/attached_game.h"

using namespace game;

namespace {

// A technique item of no family: only the technique fields and hook.
using PlainTechnique = items::OriginalItemTechnique<items::OriginalItem>;

class TechniqueGame : public sim::AttachedGameTest {
protected:
    TechniqueGame() : AttachedGameTest(sim::Start::kGame) {
        game.EnterDungeon(2, 3);
        game.SetWorkArea(GameWorkArea::kFloorTurns, 10);
        Drive();
    }

    // One tick of the program running the hack; the log holds its writes.
    void Drive() {
        Tick([&] {
            game.ClearWriteLog();
            hack.Update();
        });
    }

    // A technique item on `kind`, variable 0xF10B, raising `flag`.
    PlainTechnique& Register(std::uint16_t kind, std::uint16_t trigger, std::uint8_t* flag,
                             std::uint16_t variable = 0xF10B) {
        auto item = std::make_unique<PlainTechnique>();
        PlainTechnique& ref = *item;
        hack.AddOriginalItem(std::move(item), kind, 1, hack::kToLastFloor);
        ref.variableId = variable;
        ref.triggerValue = trigger;
        ref.flag = flag;
        return ref;
    }

    GameAddress Words() { return (game.ObjTable() + GameWorkArea::kEffectWords).address; }
    void SetWord(std::uint8_t index, std::uint16_t value) { Mem().SetU16(Words() + index, value); }
    std::vector<std::uint8_t> WordBytes() { return Mem().Bytes(Words(), GameWorkArea::kEffectWords.kCount); }
    // The tick's writes into the effect words.
    std::vector<Write> WordWrites() {
        std::vector<Write> writes;
        for (const Write& write : Writes()) {
            if (write.first >= Words().Value() && write.first < Words().Value() + 24) writes.push_back(write);
        }
        return writes;
    }

    hack::VeyraHack hack;
};

// Two items of one hack share 0xF10B (effect word 8): the value written
// raises only its own item's flag, once, and the word is cleared; the
// clear is the only write into the words.
TEST_F(TechniqueGame, TheTriggerValueRaisesOnlyItsItemsFlagOnce) {
    std::uint8_t third = 0;
    std::uint8_t fifth = 0;
    Register(200, 3, &third);
    Register(201, 5, &fifth);
    SetWord(6, 5);
    SetWord(8, 5);
    SetWord(10, 5);
    std::vector<std::uint8_t> words = WordBytes();
    Drive();
    EXPECT_EQ(third, 0);
    EXPECT_EQ(fifth, 1);
    words[8] = words[9] = 0;
    EXPECT_EQ(WordBytes(), words);
    EXPECT_EQ(WordWrites(), (std::vector<Write>{{Words().Value() + 8, {0, 0}}}));

    fifth = 0;
    Drive();
    EXPECT_EQ(fifth, 0) << "raised again without a new reading";
    EXPECT_TRUE(WordWrites().empty());

    SetWord(8, 3);
    Drive();
    EXPECT_EQ(third, 1);
    EXPECT_EQ(fifth, 0);
    EXPECT_EQ(WordBytes(), words);
}

// Values that match no item, a trigger value 0 (an item the hack never
// set), an item without a flag (the word is cleared, nothing raised) and a
// variable the game has no word for (it watches word 0).
TEST_F(TechniqueGame, OtherValuesAndItemsWithoutAFlagOrVariable) {
    std::uint8_t flag = 0;
    Register(200, 3, &flag);
    Register(201, 0, &flag);
    Register(202, 7, nullptr);
    std::uint8_t unknown = 0;
    Register(203, 9, &unknown, 0x1234);

    SetWord(8, 4);
    SetWord(0, 0);
    std::vector<std::uint8_t> words = WordBytes();
    Drive();
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(WordBytes(), words);
    EXPECT_TRUE(WordWrites().empty());

    SetWord(8, 7);
    Drive();
    EXPECT_EQ(flag, 0);
    words[8] = 0;
    EXPECT_EQ(WordBytes(), words);
    EXPECT_EQ(WordWrites(), (std::vector<Write>{{Words().Value() + 8, {0, 0}}}));

    SetWord(0, 9);
    Drive();
    EXPECT_EQ(unknown, 1);
    EXPECT_EQ(WordBytes(), words);
}

// Only the hero's record is looked at: the hook on another record changes
// nothing, though the word holds the trigger value.
TEST_F(TechniqueGame, OnlyTheHerosRecordRaisesTheFlag) {
    std::uint8_t flag = 0;
    PlainTechnique item;
    item.variableId = 0xF10B;
    item.triggerValue = 2;
    item.flag = &flag;
    SetWord(8, 2);
    Tick([&] {
        game.ClearWriteLog();
        ObjRecordBuffer record{};
        const ObjView view(record);
        view.Set(ObjRecord::kType, ObjType::kChara);
        EXPECT_EQ(items::TechniqueVariableHook(item, view), 0u);
        EXPECT_EQ(flag, 0);
        view.Set(CharaRecord::kSpecies, CharaRecord::kHeroSpecies);
        EXPECT_EQ(items::TechniqueVariableHook(item, view), 0u);
        EXPECT_EQ(flag, 1);
    });
    EXPECT_EQ(Writes(), (std::vector<Write>{{Words().Value() + 8, {0, 0}}}));
}

}  // namespace

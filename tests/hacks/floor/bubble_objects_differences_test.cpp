// What the item, monster and equipment hooks of BubbleBurstPrototype do
// differently from BubbleBurst's, run on both economies.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "bubble_objects_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/equip_seal_bonus.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Rec = game::MonsterStatusRecord;

// Runs the same scenarios against both bubble economies and checks where their object hooks agree
// or part. One table drives the first test: a row sets the five states, places an item or monster
// in the simulated game memory, runs a pass or a new turn, and returns one number, which is
// compared with the column of the hack under test. The second test calls the inventory hook
// directly and looks at the strength block it may write. Rows and cases share one game and one
// turn counter, so a row sets its economy and places its object before it drives the pass.
template <typename Hack>
class BubbleDifferencesTest : public BubbleObjectsTest<Hack> {
protected:
    // Fixed at compile time for each instantiation; it picks the expected column of a row and
    // whether a write is expected at all.
    static constexpr bool kPrototype = std::is_same_v<Hack, hacks::VeyraHackBubbleBurstPrototype>;
    using Fixture = BubbleObjectsTest<Hack>;
    using Fixture::kRecord;

    // Widens whatever scalar the field holds to 64 bits, so that bytes, words and addresses all
    // fit the single result type of the table.
    template <game::GameScalar T>
    std::int64_t At(game::ObjField<T> field, std::uint32_t index = kRecord) {
        // The base class depends on Hack, so inherited members need this-> to be found by the
        // compiler.
        return this->Mem().Get(this->game.Record(index) + field);
    }
    // Goes through the index table because the builder wants a family and a level, not a type
    // number. The type must have an entry, as the result is dereferenced unchecked.
    CharaBuilder PlaceType(std::uint32_t type) {
        const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(type);
        return this->PlaceMonster(entry.family, entry.level);
    }
    // Raw bytes, two for each routine word, so that two moments can be compared as a whole without
    // naming single words.
    std::vector<std::uint8_t> Routines() {
        const auto& words = CharaRecord::kRoutineWords;
        return this->Mem().Bytes(this->game.Record(kRecord) + words.Offset(), 2 * words.kCount);
    }
};

using Economies = testing::Types<hacks::VeyraHackBubbleBurst, hacks::VeyraHackBubbleBurstPrototype>;
// Instantiates the tests below once for each hack in the list, so a row must state a result for
// both.
TYPED_TEST_SUITE(BubbleDifferencesTest, Economies);

TYPED_TEST(BubbleDifferencesTest, OneTableOfDifferences) {
    using F = std::remove_pointer_t<decltype(this)>;
    using States = typename F::States;
    // Expected values are built from the pristine definitions, so the rows state factors (5
    // against 3) and not absolute strengths.
    const std::int64_t strength = F::Pristine(2).baseStrength;
    const game::MonsterStatusAll plain = PristineStatus(game::Monster(80, 1));
    const game::MonsterIndexEntry gamara = *game::MonsterIndexEntryOf(173);
    const std::int64_t gamaraHp = PristineStatus(game::Monster(gamara.family, gamara.level)).Status()[Rec::kMaxHp];
    // If the gamara's own max HP were 300, the floor 86 row could not tell the replaced monster
    // from an untouched one.
    ASSERT_NE(gamaraHp, 300);
    // The kind must have a routine, since the optional is dereferenced; the braces widen it to the
    // table's type without narrowing.
    const auto routineOf = [](std::uint16_t kind) { return std::int64_t{*game::ScriptRoutineOfKind(kind)}; };

    // The lambdas capture nothing and get the test object as a parameter, so a row can reach the
    // protected helpers through F.
    struct Row {
        const char* what;
        std::function<std::int64_t(F&)> run;
        std::int64_t bubbleBurst;
        std::int64_t prototype;
    };
    // Yes or no outcomes are stored as 1 and 0. The states stand in the order arms, sundries,
    // food, monsters and a fifth that stays at 3 here; 0 is Bubble, 1 Inflation, 2 Prosperity, 3
    // Stable, 5 Deflation and 6 Burst.
    const Row rows[] = {
        {"first carried pot at sundries Inflation, draw 5",
         [](F& t) {
             t.Economy(States{3, 1, 3, 3, 3});
             t.PlaceItem(2, 5);
             t.FloorStartPass(0, {5});
             return t.At(ItemRecord::kNumber);
         },
         4, 5},
        {"second carried item at arms Bubble",
         [](F& t) {
             t.Economy(States{0, 3, 3, 3, 3});
             t.PlaceItem(2, 5);
             // Counter 1 makes this the second item of the floor start. The scripted draw 2 leads
             // BubbleBurst to kind 64, while the prototype leaves kind 2 in place.
             t.FloorStartPass(1, {2});
             return t.At(ItemRecord::kKind);
         },
         64, 2},
        {"seal capacity of a new kind 27",
         [](F& t) {
             t.Economy(States{3, 3, 3, 3, 3});
             // Starts at 4, away from the 7 that BubbleBurst gives, so an untouched capacity stays
             // visible in the prototype's column.
             t.PlaceItem(27, 0).Set(ItemRecord::kSealCapacity, 4);
             t.Pass();
             // Only the low byte is the value under test; the mask drops whatever else the field
             // carries.
             return t.At(ItemRecord::kSealCapacity) & 0xFF;
         },
         7, 4},
        {"kind 27 named",
         [](F& t) {
             t.Economy(States{3, 3, 3, 3, 3});
             t.PlaceKnownItem(27);
             t.NextTurn();
             return std::int64_t{t.OwnName() == "バブルウィップ"};
         },
         1, 0},
        {"weapon strength at arms Bubble",
         [](F& t) {
             t.Economy(States{0, 3, 3, 3, 3});
             t.PlaceKnownItem(2);
             t.NextTurn();
             return t.At(ItemRecord::kBaseStrength);
         },
         strength * 5, strength * 3},
        {"kind 150's routine at food Inflation",
         [](F& t) {
             t.Economy(States{3, 3, 1, 3, 3});
             // Presets 1 so that a hook which leaves the field alone shows up: even the prototype
             // is expected to end with kind 150's own routine.
             t.PlaceKnownItem(150).Set(ItemRecord::kScriptRoutine, 1);
             t.NextTurn();
             return t.At(ItemRecord::kScriptRoutine);
         },
         routineOf(149), routineOf(150)},
        {"staff at sundries Deflation",
         [](F& t) {
             t.Economy(States{3, 5, 3, 3, 3});
             t.PlaceKnownItem(352, 5);
             t.NextTurn();
             return t.At(ItemRecord::kFlags) & ItemRecord::kFlagCursed;
         },
         0, ItemRecord::kFlagCursed},
        {"pot at sundries Burst",
         [](F& t) {
             t.Economy(States{3, 6, 3, 3, 3});
             t.PlaceKnownItem(390, 5);
             t.NextTurn();
             return t.At(ItemRecord::kFlags) & ItemRecord::kFlagCorrosionProof;
         },
         0, ItemRecord::kFlagCorrosionProof},
        {"max HP at monsters Bubble",
         [](F& t) {
             // Bubble leaves max HP at the pristine value in BubbleBurst, while the prototype
             // doubles it and stops at 0x7FFF.
             t.Economy(States{3, 3, 3, 0, 3});
             t.PlaceMonster(80, 1, 20, 20);
             t.NextTurn();
             return t.At(CharaRecord::kMaxHp);
         },
         plain.Status()[Rec::kMaxHp], std::min(plain.Status()[Rec::kMaxHp] * 2, 0x7FFF)},
        {"attack at monsters Bubble",
         [](F& t) {
             // Both scale from the pristine attack, but the prototype adds 25 before doubling: an
             // attack of 20 would give 60 in BubbleBurst and 90 in the prototype.
             t.Economy(States{3, 3, 3, 0, 3});
             t.PlaceMonster(80, 1);
             t.NextTurn();
             return t.At(CharaRecord::kStrength);
         },
         std::min(plain.Status()[Rec::kAttack] * 3, 0x7FFF), std::min((plain.Status()[Rec::kAttack] + 25) * 2, 0x7FFF)},
        {"speed at monsters Prosperity",
         [](F& t) {
             // Only the prototype adds a step of speed at Prosperity, and 8 is the ceiling, so a
             // speed of 8 would stay 8.
             t.Economy(States{3, 3, 3, 2, 3});
             t.PlaceMonster(80, 1);
             t.NextTurn();
             return t.At(CharaRecord::kSpeeds[0]);
         },
         plain.GetSpeed(), std::min(plain.GetSpeed() + 1, 8)},
        {"gamara's max HP on floor 86",
         [](F& t) {
             t.Economy(States{3, 3, 3, 3, 3}, 86);
             t.PlaceType(173);
             t.NextTurn();
             return t.At(CharaRecord::kMaxHp);
         },
         300, gamaraHp},
        {"gamara's colour on floor 86",
         [](F& t) {
             // Here both columns agree: the prototype sets the same colour although it keeps the
             // gamara's own max HP.
             t.Economy(States{3, 3, 3, 3, 3}, 86);
             t.PlaceType(173);
             t.NextTurn();
             return t.At(CharaRecord::kByte497);
         },
         141, 141},
        {"type 334 named bubble slime",
         [](F& t) {
             t.Economy(States{3, 3, 3, 3, 3});
             t.PlaceType(334);
             t.NextTurn();
             return std::int64_t{game::CharaName(game::ConstObjView(t.ReadRecord())) == "バブルスライム+"};
         },
         1, 0},
        {"holding gamara's routines changed",
         [](F& t) {
             t.Economy(States{3, 3, 3, 3, 3}, 90);
             t.PlaceType(173);
             t.NextTurn();
             // Taken after a first turn, so the changes made on meeting the monster are already in
             // it and only the held item can cause a difference.
             const std::vector<std::uint8_t> before = t.Routines();
             const game::GameAddress held[] = {t.game.Record(310)};
             // Writes the address of record 310 into the first held slot straight in game memory,
             // without placing the monster anew.
             t.Mem().Set(t.game.Record(F::kRecord) + CharaRecord::kHeldItems[0], held[0].Value());
             t.NextTurn();
             return std::int64_t{t.Routines() != before};
         },
         1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.run(*this), F::kPrototype ? row.prototype : row.bubbleBurst);
    }
}

// The prototype writes the equipment's strength with its seals into +348 of
// the inventory record on a new turn, unless the hero's +432 counts.
TYPED_TEST(BubbleDifferencesTest, EquipmentStrengthOnANewTurn) {
    using F = std::remove_pointer_t<decltype(this)>;
    // The local name does not get in the way of the namespace: lookup of a name before :: skips
    // variables, so hack::EquipStrength still resolves.
    auto& hack = this->Economy(typename F::States{3, 3, 3, 3, 3});
    WearKinds(this->game, {2, 50});
    this->SetSeals({35, 40}, 400);
    // Weapon and shield get different strengths, 5 and 4, so words written in the wrong half of
    // the block would show.
    this->Mem().Set(this->game.Record(400) + ItemRecord::kBaseStrength, 5);
    this->Mem().Set(this->game.Record(401) + ItemRecord::kBaseStrength, 4);
    const game::GameAddress inventory = this->game.Record(game::ObjTable::kHeroInventoryRecord);
    const game::GameAddress block = inventory + game::HeroInventoryRecord::kEquipStrength.Offset();
    // Twelve bytes cover the six words of the block; a pattern instead of zeros makes a skipped
    // write distinguishable from a written zero.
    const std::vector<std::uint8_t> garbage(12, 0xAA);

    struct Case {
        const char* what;
        std::uint16_t turn;
        std::uint16_t counter432;
        bool writes;
    };
    // The order counts: the second case is an old turn only because the first has just used turn
    // 11. In the last one 0x100 has a zero low byte, so a hook reading just that byte would take
    // the counter for 0 and write.
    const Case cases[] = {
        {"new turn", 11, 0, F::kPrototype},
        {"same turn", 11, 0, false},
        {"new turn, +432 counting", 12, 3, false},
        {"new turn, +432 above a byte", 13, 0x100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        this->Mem().SetBytes(block, garbage);
        this->SetHeroU16(432, c.counter432);
        this->SetTurns(c.turn);
        hack::EquipStrength expected;
        // The hook works on a local copy of the inventory record, and Run hands back what was
        // written to the game meanwhile.
        const auto writes = this->Run([&] {
            game::ObjRecordBuffer record{};
            const std::vector<std::uint8_t> bytes = this->Mem().Bytes(inventory, record.size());
            std::copy(bytes.begin(), bytes.end(), record.begin());
            // Computed before the hook is called, from the same copy, so nothing the hook does to
            // the record can leak into the expectation.
            hack::CalcEquipSealBonus(expected, game::ConstObjView(record), hack::PairBonus::kCounted);
            EXPECT_EQ(static_cast<hack::VeyraHack&>(hack).ObjConvertHaveItem(game::ObjView(record), inventory), 0u);
        });
        if (!c.writes) {
            // Stricter than comparing the block: it also rules out writes to other places and
            // writes that repeat the old bytes.
            EXPECT_TRUE(writes.empty());
            EXPECT_EQ(this->Mem().Bytes(block, 12), garbage);
            continue;
        }
        const auto word = [&](int k) { return this->Mem().U16(block + 2 * k); };
        EXPECT_EQ(word(0), expected.weaponBase);
        // U16 returns an unsigned value, so a negative number must be cast back: 0xFFFF has to
        // compare as -1, not 65535.
        EXPECT_EQ(static_cast<std::int16_t>(word(1)), expected.weaponNumber);
        EXPECT_EQ(static_cast<std::int16_t>(word(2)), expected.attack);
        EXPECT_EQ(word(3), expected.shieldBase);
        EXPECT_EQ(static_cast<std::int16_t>(word(4)), expected.shieldNumber);
        EXPECT_EQ(static_cast<std::int16_t>(word(5)), expected.defence);
        // Ties the helper's result to the 5 stored in record 400, so that the hook and the helper
        // cannot simply agree on a wrong base.
        EXPECT_EQ(expected.weaponBase, 5);
    }
}

}  // namespace
}  // namespace sim

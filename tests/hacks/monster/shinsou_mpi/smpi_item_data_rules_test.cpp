// The ShinsouMPI item numbers by kind and variant, on a record buffer of an
// item in the simulated game: bracelet durability, pot capacity, thrown-item
// counts by the current floor, staff charges. Every case checks the whole
// record byte for byte and takes exactly the draws it scripts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/records/item_record.h"
#include "game/records/record_field.h"
#include "game/util/random.h"
#include "hacks/monster/shinsou_mpi/smpi_item_data_rules.h"
#include "support/attached_game.h"

namespace {

using game::ItemRecord;
using hacks::shinsou_mpi::RingCheck;
using hacks::shinsou_mpi::ShopBargain;
using hacks::shinsou_mpi::SmpiVariant;

// Picks the rule function Apply calls and its extra argument. Pots and staffs each have a plain
// and a bargain entry because their functions take a ShopBargain; SetThrowData takes none, so
// thrown items have a single entry.
enum class Call : std::uint8_t { kRingNewItem, kRingNewTurn, kPot, kPotBargain, kThrow, kStaff, kStaffBargain };

// One call with its starting state and the expected changes. The defaults describe a call that
// changes nothing: a row that names only kind and call demands an untouched record and a false
// answer. Rows use designated initializers, so a new member has to keep its place in the
// declaration order.
struct Case {
    const char* what;
    Call call;
    std::uint16_t kind;
    std::uint16_t durabilityBefore = 0;
    std::uint16_t floor = 1;
    // Handed to the game's random generator in this order; the call has to use up all of them. An
    // empty list belongs to rows whose result doesn't depend on a draw.
    std::vector<int> draws{};
    // After the call; unset: unchanged.
    std::optional<std::int32_t> number{};
    // Kept apart from the answer below, since a write may store the value already there: in Hard,
    // 91 on a turn at durability 1 expects 1 again and still answers true.
    std::optional<std::uint16_t> durability{};
    // Adds the identified bit to the flags the item starts with. Among the cases here it is set
    // for staffs such as 371, 375, 379, 380 and 382, together with a new number.
    bool identified = false;
    // SetRingData's answer.
    bool written = false;
};

// The number each item starts with. Rows without an expected number, such as the kept pots and
// staffs, pass only if the record still holds this 5 after the call.
constexpr std::int32_t kNumberBefore = 5;
// Index of the one record that every case rebuilds and copies; building and copying must use the
// same index.
constexpr std::uint32_t kItem = 300;

// Check prepares an item in the simulated game, copies its record and runs one rule on the copy;
// Apply turns the row's Call into the real function call. The rule's result is compared with a
// second copy on which only the expected changes were made.
class SmpiItemData : public sim::AttachedGameTest {
protected:
    // Runs the rows one after another under a single variant. Each row sets kind, number,
    // durability and floor anew, so rows don't build on each other's results and can be reordered
    // or added freely.
    void Check(SmpiVariant variant, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // The variant belongs in the trace because one table can be run for several variants,
            // as Hard and 106F do; the row's name alone would not tell which run failed.
            SCOPED_TRACE(std::string(c.what) + ", variant " + std::to_string(static_cast<int>(variant)));
            // Number and durability are set even where the row doesn't care about them, as the
            // record slot is reused and would otherwise carry values over from the row before.
            game.Item(kItem).Kind(c.kind).Number(kNumberBefore).Set(ItemRecord::kDurability, c.durabilityBefore);
            // The floor has to be in place before the call: SetThrowData gets no floor argument,
            // yet its counts depend on the current floor.
            game.EnterDungeon(16, c.floor);
            game::ObjRecordBuffer record{};
            // The rule works on this local copy, not on the game's memory, so the copy has to be
            // taken after the item is fully set up.
            std::ranges::copy(Mem().Bytes(game.Record(kItem), record.size()), record.begin());
            // Duplicated before the call, so that any byte the row doesn't mention is expected to
            // keep its old value. Taken later, it would contain the rule's own writes and prove
            // nothing about them.
            game::ObjRecordBuffer expected = record;
            // The view is const, but it refers to the buffer: the Set calls below change expected
            // itself.
            const game::ObjView want(expected);
            if (c.number) want.Set(ItemRecord::kNumber, *c.number);
            if (c.durability) want.Set(ItemRecord::kDurability, *c.durability);
            // The bit is OR-ed in, so a rule that replaced the flags and lost another bit would
            // fail the comparison.
            if (c.identified) want.Set(ItemRecord::kFlags, want[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);

            // Lives outside the lambda because the answer is compared only after the tick has
            // ended.
            bool written = false;
            Tick([&] {
                // A fixed seed comes first, so that the generator's state doesn't depend on the
                // rows that ran before; the script then supplies the values the rule is meant to
                // see.
                game::SeedRandom(1);
                game::ScriptRandom(c.draws);
                written = Apply(c.call, game::ObjView(record), variant);
                // A leftover means the rule drew less than expected. For "403 bargain ignored,
                // draw 0" this matters: a pot that honoured the bargain without drawing would
                // leave the 0 unused.
                EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
            });
            // Compares the complete buffers, so a stray write to an unrelated field fails as
            // surely as a wrong number.
            EXPECT_EQ(record, expected);
            // Carries information for bracelets only. For the other calls Apply returns false and
            // the rows leave written at its default, so the two agree.
            EXPECT_EQ(written, c.written);
        }
    }

    // Keeps the function signatures in one place: a new rule needs an entry in Call and a branch
    // here, while the tables and Check can stay as they are.
    static bool Apply(Call call, game::ObjView item, SmpiVariant variant) {
        using namespace hacks::shinsou_mpi;
        // The bracelet branches return the function's own answer; the others break out and share
        // the false at the end.
        switch (call) {
            case Call::kRingNewItem:
                return SetRingData(item, variant, RingCheck::kNewItem);
            case Call::kRingNewTurn:
                return SetRingData(item, variant, RingCheck::kNewTurn);
            case Call::kPot:
            case Call::kPotBargain:
                // Both pot entries land here, and the entry itself decides whether a bargain is
                // passed on. The staffs below work in the same way.
                SetTsuboData(item, variant, call == Call::kPotBargain ? ShopBargain::kGiven : ShopBargain::kNone);
                break;
            case Call::kThrow:
                SetThrowData(item, variant);
                break;
            case Call::kStaff:
            case Call::kStaffBargain:
                SetStaffData(item, variant, call == Call::kStaffBargain ? ShopBargain::kGiven : ShopBargain::kNone);
                break;
        }
        return false;
    }
};

// On a turn, bracelet 105 separates at 25: durability 24 stays, 25 becomes 16. As a new item, 91
// goes from 0 to 4, so there the old value doesn't hold the rule back. Bracelets 84 and 124 add
// the draw to 56: 0 gives 56 and 9 gives 65. Pot 403 adds it to 3, pot 396 to 4 and pot 397 to 2,
// while a bargain that counts gives a fixed number without a draw.
TEST_F(SmpiItemData, Normal) {
    // Thrown rows sit on both sides of the floor steps at 34 and 67: 129 starts from 20, then 15,
    // then 10, and the draw is added, so floor 9999 with draw 5 gives 15. The staff weights add up
    // to limits of 15, 55, 95 and 100: for 352, draw 14 gives 4, 15 to 54 give 5, 55 to 94 give 6
    // and 95 gives 7. Staff 355 starts from 2, so draw 99 gives 5.
    Check(SmpiVariant::kNormal, {
        // Bracelets: a fresh durability drops to the value, a lowered one stays.
        {.what = "105 turn at 30", .call = Call::kRingNewTurn, .kind = 105, .durabilityBefore = 30,
         .durability = 16, .written = true},
        {.what = "105 turn at 16", .call = Call::kRingNewTurn, .kind = 105, .durabilityBefore = 16},
        {.what = "105 turn at 24", .call = Call::kRingNewTurn, .kind = 105, .durabilityBefore = 24},
        {.what = "105 turn at 25", .call = Call::kRingNewTurn, .kind = 105, .durabilityBefore = 25,
         .durability = 16, .written = true},
        {.what = "91 new at 0", .call = Call::kRingNewItem, .kind = 91, .durability = 4, .written = true},
        {.what = "89 new at 3", .call = Call::kRingNewItem, .kind = 89, .durabilityBefore = 3, .durability = 8,
         .written = true},
        {.what = "113 turn at 40", .call = Call::kRingNewTurn, .kind = 113, .durabilityBefore = 40,
         .durability = 16, .written = true},
        {.what = "84 new, draw 0", .call = Call::kRingNewItem, .kind = 84, .durabilityBefore = 30, .draws = {0},
         .durability = 56, .written = true},
        {.what = "124 new, draw 9", .call = Call::kRingNewItem, .kind = 124, .durabilityBefore = 30,
         .draws = {9}, .durability = 65, .written = true},
        {.what = "84 turn", .call = Call::kRingNewTurn, .kind = 84, .durabilityBefore = 30},
        {.what = "unruled bracelet 80", .call = Call::kRingNewItem, .kind = 80, .durabilityBefore = 30},
        {.what = "a pot is no bracelet", .call = Call::kRingNewItem, .kind = 403, .durabilityBefore = 30},
        // Pots.
        {.what = "403 bargain ignored, draw 0", .call = Call::kPotBargain, .kind = 403, .draws = {0}, .number = 3},
        {.what = "403 bargain ignored, draw 3", .call = Call::kPotBargain, .kind = 403, .draws = {3}, .number = 6},
        {.what = "405 bargain ignored", .call = Call::kPotBargain, .kind = 405, .number = 1},
        {.what = "388 bargain", .call = Call::kPotBargain, .kind = 388, .number = 7},
        {.what = "392 draw 3", .call = Call::kPot, .kind = 392, .draws = {3}, .number = 6},
        {.what = "394 kept", .call = Call::kPot, .kind = 394},
        {.what = "394 bargain", .call = Call::kPotBargain, .kind = 394, .number = 7},
        {.what = "396 draw 2", .call = Call::kPot, .kind = 396, .draws = {2}, .number = 6},
        {.what = "397 draw 2", .call = Call::kPot, .kind = 397, .draws = {2}, .number = 4},
        {.what = "397 bargain", .call = Call::kPotBargain, .kind = 397, .number = 5},
        {.what = "401", .call = Call::kPot, .kind = 401, .number = 1},
        {.what = "401 bargain", .call = Call::kPotBargain, .kind = 401, .number = 2},
        {.what = "404 bargain kept", .call = Call::kPotBargain, .kind = 404},
        {.what = "406 kept", .call = Call::kPotBargain, .kind = 406},
        // Thrown items by the current floor.
        {.what = "129 floor 0", .call = Call::kThrow, .kind = 129, .floor = 0, .draws = {0}, .number = 20},
        {.what = "129 floor 33", .call = Call::kThrow, .kind = 129, .floor = 33, .draws = {5}, .number = 25},
        {.what = "129 floor 34", .call = Call::kThrow, .kind = 129, .floor = 34, .draws = {0}, .number = 15},
        {.what = "142 floor 66", .call = Call::kThrow, .kind = 142, .floor = 66, .draws = {5}, .number = 20},
        {.what = "129 floor 67", .call = Call::kThrow, .kind = 129, .floor = 67, .draws = {0}, .number = 10},
        {.what = "129 floor 9999", .call = Call::kThrow, .kind = 129, .floor = 9999, .draws = {5}, .number = 15},
        {.what = "130 floor 67", .call = Call::kThrow, .kind = 130, .floor = 67, .draws = {0}, .number = 5},
        {.what = "145 floor 67", .call = Call::kThrow, .kind = 145, .floor = 67, .draws = {2}, .number = 5},
        {.what = "133 floor 34", .call = Call::kThrow, .kind = 133, .floor = 34, .draws = {2}, .number = 5},
        {.what = "133 floor 67", .call = Call::kThrow, .kind = 133, .floor = 67, .draws = {0}, .number = 1},
        {.what = "128 kept", .call = Call::kThrow, .kind = 128, .floor = 67},
        {.what = "144 kept", .call = Call::kThrow, .kind = 144, .floor = 67},
        // Staffs: weights 15, 40, 40, 5 at both ends of each value.
        {.what = "352 draw 14", .call = Call::kStaff, .kind = 352, .draws = {14}, .number = 4},
        {.what = "352 draw 15", .call = Call::kStaff, .kind = 352, .draws = {15}, .number = 5},
        {.what = "352 draw 54", .call = Call::kStaff, .kind = 352, .draws = {54}, .number = 5},
        {.what = "352 draw 55", .call = Call::kStaff, .kind = 352, .draws = {55}, .number = 6},
        {.what = "352 draw 94", .call = Call::kStaff, .kind = 352, .draws = {94}, .number = 6},
        {.what = "352 draw 95", .call = Call::kStaff, .kind = 352, .draws = {95}, .number = 7},
        {.what = "352 bargain", .call = Call::kStaffBargain, .kind = 352, .number = 8},
        {.what = "358 bargain", .call = Call::kStaffBargain, .kind = 358, .number = 7},
        {.what = "355 draw 99", .call = Call::kStaff, .kind = 355, .draws = {99}, .number = 5},
        {.what = "376 draw 0", .call = Call::kStaff, .kind = 376, .draws = {0}, .number = 6},
        {.what = "376 bargain", .call = Call::kStaffBargain, .kind = 376, .number = 10},
        {.what = "379 bargain ignored, draw 0", .call = Call::kStaffBargain, .kind = 379, .draws = {0},
         .number = 1, .identified = true},
        {.what = "379 bargain ignored, draw 99", .call = Call::kStaffBargain, .kind = 379, .draws = {99},
         .number = 4, .identified = true},
        {.what = "382 bargain ignored", .call = Call::kStaffBargain, .kind = 382, .draws = {15}, .number = 4,
         .identified = true},
        {.what = "371", .call = Call::kStaff, .kind = 371, .number = 0, .identified = true},
        {.what = "371 bargain", .call = Call::kStaffBargain, .kind = 371, .number = 1, .identified = true},
        {.what = "375 bargain ignored", .call = Call::kStaffBargain, .kind = 375, .number = 0, .identified = true},
        {.what = "362 kept", .call = Call::kStaff, .kind = 362},
        {.what = "362 bargain", .call = Call::kStaffBargain, .kind = 362, .number = 8},
        {.what = "384 kept", .call = Call::kStaff, .kind = 384},
        {.what = "384 bargain", .call = Call::kStaffBargain, .kind = 384, .number = 8},
    });
}

// Here 105 settles at 23 and 99 at 16. Pot 397 starts from 3, so draw 1 already gives the 4 that
// takes a draw of 2 in Normal, and 401 gets one more than in Normal with and without the bargain.
TEST_F(SmpiItemData, Easy) {
    // Thrown item 129 starts 5 higher than in Normal in each floor band: 25, 20 and 15, so floor
    // 34 with draw 5 gives 25. The staff limits become 5, 45, 85 and 100, which moves the edges
    // for 352: draw 4 gives 4, 5 gives 5, 84 gives 6 and 85 gives 7.
    Check(SmpiVariant::kEasy, {
        {.what = "105 turn at 30", .call = Call::kRingNewTurn, .kind = 105, .durabilityBefore = 30,
         .durability = 23, .written = true},
        {.what = "105 turn at 23", .call = Call::kRingNewTurn, .kind = 105, .durabilityBefore = 23},
        {.what = "91 new", .call = Call::kRingNewItem, .kind = 91, .durability = 8, .written = true},
        {.what = "99 turn at 25", .call = Call::kRingNewTurn, .kind = 99, .durabilityBefore = 25, .durability = 16,
         .written = true},
        {.what = "103 new", .call = Call::kRingNewItem, .kind = 103, .durability = 8, .written = true},
        {.what = "96 new, draw 9", .call = Call::kRingNewItem, .kind = 96, .draws = {9}, .durability = 65,
         .written = true},
        {.what = "100 turn", .call = Call::kRingNewTurn, .kind = 100, .durabilityBefore = 30},
        {.what = "403 bargain ignored, draw 0", .call = Call::kPotBargain, .kind = 403, .draws = {0}, .number = 3},
        {.what = "403 bargain ignored, draw 3", .call = Call::kPotBargain, .kind = 403, .draws = {3}, .number = 6},
        {.what = "397 draw 0", .call = Call::kPot, .kind = 397, .draws = {0}, .number = 3},
        {.what = "397 draw 1", .call = Call::kPot, .kind = 397, .draws = {1}, .number = 4},
        {.what = "401", .call = Call::kPot, .kind = 401, .number = 2},
        {.what = "401 bargain", .call = Call::kPotBargain, .kind = 401, .number = 3},
        {.what = "400 kept", .call = Call::kPot, .kind = 400},
        {.what = "129 floor 33", .call = Call::kThrow, .kind = 129, .floor = 33, .draws = {0}, .number = 25},
        {.what = "129 floor 34", .call = Call::kThrow, .kind = 129, .floor = 34, .draws = {5}, .number = 25},
        {.what = "129 floor 67", .call = Call::kThrow, .kind = 129, .floor = 67, .draws = {0}, .number = 15},
        {.what = "131 floor 67", .call = Call::kThrow, .kind = 131, .floor = 67, .draws = {5}, .number = 10},
        {.what = "133 floor 67", .call = Call::kThrow, .kind = 133, .floor = 67, .draws = {2}, .number = 5},
        // Weights 5, 40, 40, 15.
        {.what = "352 draw 4", .call = Call::kStaff, .kind = 352, .draws = {4}, .number = 4},
        {.what = "352 draw 5", .call = Call::kStaff, .kind = 352, .draws = {5}, .number = 5},
        {.what = "352 draw 84", .call = Call::kStaff, .kind = 352, .draws = {84}, .number = 6},
        {.what = "352 draw 85", .call = Call::kStaff, .kind = 352, .draws = {85}, .number = 7},
        {.what = "358 bargain", .call = Call::kStaffBargain, .kind = 358, .number = 7},
        {.what = "379 bargain ignored", .call = Call::kStaffBargain, .kind = 379, .draws = {99}, .number = 4,
         .identified = true},
        {.what = "362 kept", .call = Call::kStaff, .kind = 362},
    });
}

// Bracelets 91 and 93 follow another turn rule here: a durability of 1, 24 or 30 is set to 1 and
// reported as written, and only 0 is left alone. 105 and 106 keep the usual test, so 106 at 24
// stays. The staff limits are 20, 55, 95 and 100: 358 gives 3 on draw 19 and 4 on draw 20, and 353
// gives 4 on 54, 5 on 55 and 6 on 95.
TEST_F(SmpiItemData, HardAnd106F) {
    // Held in a variable because both variants must give the same results; a rule that is to
    // differ between them needs a table of its own.
    const std::vector<Case> cases{
        {.what = "91 new", .call = Call::kRingNewItem, .kind = 91, .durabilityBefore = 30, .durability = 1,
         .written = true},
        {.what = "91 turn at 1", .call = Call::kRingNewTurn, .kind = 91, .durabilityBefore = 1, .durability = 1,
         .written = true},
        {.what = "93 turn at 24", .call = Call::kRingNewTurn, .kind = 93, .durabilityBefore = 24, .durability = 1,
         .written = true},
        {.what = "91 turn at 0", .call = Call::kRingNewTurn, .kind = 91},
        {.what = "105 turn at 30", .call = Call::kRingNewTurn, .kind = 105, .durabilityBefore = 30,
         .durability = 8, .written = true},
        {.what = "106 turn at 24", .call = Call::kRingNewTurn, .kind = 106, .durabilityBefore = 24},
        {.what = "84 new, draw 0", .call = Call::kRingNewItem, .kind = 84, .draws = {0}, .durability = 56,
         .written = true},
        {.what = "403 bargain ignored, draw 0", .call = Call::kPotBargain, .kind = 403, .draws = {0}, .number = 3},
        {.what = "403 bargain ignored, draw 2", .call = Call::kPotBargain, .kind = 403, .draws = {2}, .number = 5},
        {.what = "391 bargain", .call = Call::kPotBargain, .kind = 391, .number = 6},
        {.what = "388 bargain", .call = Call::kPotBargain, .kind = 388, .number = 5},
        {.what = "388 draw 1", .call = Call::kPot, .kind = 388, .draws = {1}, .number = 4},
        {.what = "394 draw 2", .call = Call::kPot, .kind = 394, .draws = {2}, .number = 5},
        {.what = "395 kept", .call = Call::kPot, .kind = 395},
        {.what = "396 draw 1", .call = Call::kPot, .kind = 396, .draws = {1}, .number = 5},
        {.what = "400 draw 0", .call = Call::kPot, .kind = 400, .draws = {0}, .number = 3},
        {.what = "400 bargain", .call = Call::kPotBargain, .kind = 400, .number = 5},
        // Thrown items count as in Normal.
        {.what = "129 floor 33", .call = Call::kThrow, .kind = 129, .floor = 33, .draws = {5}, .number = 25},
        {.what = "131 floor 67", .call = Call::kThrow, .kind = 131, .floor = 67, .draws = {2}, .number = 5},
        // Weights 20, 35, 40, 5; 358 ignores the bargain here.
        {.what = "358 bargain ignored, draw 19", .call = Call::kStaffBargain, .kind = 358, .draws = {19},
         .number = 3},
        {.what = "358 bargain ignored, draw 20", .call = Call::kStaffBargain, .kind = 358, .draws = {20},
         .number = 4},
        {.what = "353 draw 54", .call = Call::kStaff, .kind = 353, .draws = {54}, .number = 4},
        {.what = "353 draw 55", .call = Call::kStaff, .kind = 353, .draws = {55}, .number = 5},
        {.what = "353 draw 95", .call = Call::kStaff, .kind = 353, .draws = {95}, .number = 6},
        {.what = "353 bargain", .call = Call::kStaffBargain, .kind = 353, .number = 7},
        {.what = "380 bargain ignored", .call = Call::kStaffBargain, .kind = 380, .draws = {0}, .number = 3,
         .identified = true},
    };
    // The two runs are independent, since Check rebuilds the item for each row; the variant number
    // in the trace tells them apart.
    Check(SmpiVariant::kHard, cases);
    Check(SmpiVariant::k106F, cases);
}

}  // namespace

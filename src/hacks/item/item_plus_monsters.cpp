// ItemPlus and ItemPlusHard: the monster table of each rule set, run once on
// each unmarked monster, and endless slowness cut to 100 turns.

#include <array>
#include <cstdint>

#include "game/memory/game_address.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/monster_rows.h"
#include "hacks/item/item_plus.h"

// The tables in the rows' notation, keyed by species: At(L) is a level's
// clause, Roll(k, ...) the level-1 draw of タベラレルー on floors k and k + 1
// with what applies otherwise.
namespace hacks::monster_rows::item_plus_table {
namespace {

// Matches one level exactly, so a block that should reach several levels needs a clause for each
// of them, or From or All. In the Hard table species 92 has clauses for levels 2 and 4, and its
// level 3 gets no step.
constexpr Token At(std::uint16_t level) { return Every().L(level); }
// The upper bound is the largest 16-bit value, so the clause has no top level. Species 94 uses
// From(3) to give level 4 and above the same numbers and name as level 3.
constexpr Token From(std::uint16_t level) { return Every().L(level, 0xFFFF); }
// Not a fallback for levels that have no clause of their own. Its steps come on top of the At
// clauses, whether it stands before them, as in species 80, or after them, as in species 76.
constexpr Token All() { return Every(); }
constexpr Token Bits342(std::uint8_t bits) { return SetBits(kByte342, bits); }
constexpr Token Bits343(std::uint8_t bits) { return SetBits(kByte343, bits); }
// Added to the first floor to get the last one, both included, so 1 means a span of two floors:
// Roll(5, ...) draws on floors 5 and 6.
constexpr std::uint16_t kRollFloors = 1;
constexpr std::uint16_t kRollChance = 16;
constexpr Token RoutineChange() { return W(kWord486, 2358).Chance(255); }

// The steps of a successful draw, kept in one place because Roll puts them into the blocks of
// species 78, 88 and 112 in both tables. A change here reaches all of those.
constexpr auto kTaberareru = Steps(
    S(6, 1, 0, 2, 1), Named({"タベラレルー+"}), ApStar(222, 2), ApStar(222, 3), ApStar(222, 13), Colour(141),
    B(kByte342, 0x40), B(kByte343, 0));
// Stands in for the alternative when a failed draw, or a floor outside the span, should leave the
// level-1 monster as it is. Species 88 uses it in both tables and species 78 in the Hard one.
constexpr std::array<Token, 0> kNothing{};

// Splits level 1 by floor into the span of the draw, the floors before it and the floors after it,
// and repeats the alternative in each part. The parts don't overlap, so the alternative is applied
// at most once per visit. Roll(5, x) draws on floors 5 and 6 with x when the draw fails, and gives
// x outright on floors 1 to 4 and from floor 7.
template <std::size_t N>
consteval auto Roll(std::uint16_t k, const std::array<Token, N>& otherwise) {
    // For k = 0 the subtraction would wrap to 65535 in 16 bits and the "before" part would cover
    // every floor from 1 up. With the guard both k = 0 and k = 1 give the bounds 1 to 0, which
    // have no floor between them.
    const std::uint16_t below = k == 0 ? 0 : k - 1;
    // The alternative has to follow Else as well as both outer floor clauses. Without the first, a
    // failed draw on floors k and k + 1 would leave the monster with no change.
    return Steps(At(1).F(k, k + kRollFloors), Special(kRollChance, kRollChance, kRollChance), kTaberareru, Else(),
                 otherwise, At(1).F(1, below), otherwise, At(1).From(k + kRollFloors + 1), otherwise);
}
// Wraps a lone token in a one-element array, so that a row can pass a single step without building
// a list. The floor logic stays in the template above.
consteval auto Roll(std::uint16_t k, const Token& otherwise) { return Roll(k, std::array<Token, 1>{otherwise}); }

// Used by species 107 of the Hard table alone. Both outcomes share the level clause, and their
// numbers differ in two places: 55 against 35 in the second and 3000 against 1500 in the last. The
// name, the colour and the four ApStar steps belong to the successful draw.
constexpr auto kOteage = Steps(
    At(3), Special(32, 32, 32), S(120, 55, 10, 2, 3000), Named({"おてあげガッパ+"}), ApStar(338, 2), ApStar(338, 3),
    ApStar(338, 13), ApStar(338, 10), Colour(160), Else(), S(120, 35, 10, 2, 1500));

// clang-format off
constexpr auto kItemPlusTokens = Steps(
    Species(73), At(1), S(500, 200, 50, 2, 5000), At(2), S(700, 300, 70, 2, 10000), At(3), S(900, 400, 90, 2, 30000),
    Species(76), At(1), S(15, 0, 8, 2, 10), All(), Bits343(0x01),
    Species(77), All(), S(50, 30, 13, 2, 300),
    Species(78), Roll(5, S(23, 11, 5, 2, 20)), At(2), S(82, 40, 21, 2, 800),
    Species(80), All(), Bits342(0x02),
    Species(81), All(), Bits342(0x10),
    Species(83), All(), RoutineChange(),
        At(1), S(35, 0, 6, 2, 32), At(2), S(60, 0, 10, 2, 78), At(3), S(80, 0, 8, 2, 200),
    Species(88), Roll(1, kNothing),
    Species(90), At(1), Named({"妖怪にぎり見習い+"}), At(2), S(24, 11, 9, 2, 25), Named({"妖怪にぎり変化+"}),
        At(3), Named({"妖怪にぎり親方+"}), At(4), Named({"妖怪にぎり元締め+"}),
    Species(93), At(2), S(94, 43, 13, 2, 500),
    Species(94), All(), Bits342(0x10), At(1), S(52, 28, 10, 2, 65), At(2), S(62, 38, 15, 2, 170),
        Named({"火炎入道2+"}), From(3), S(72, 48, 20, 2, 300), Named({"火炎入道3+"}),
    Species(95), At(1), S(50, 28, 13, 2, 60), At(2), S(60, 38, 15, 2, 120), Named({"キグニ族2+"}),
        From(3), S(70, 48, 17, 2, 180), Named({"キグニ族3+"}),
    Species(96), All(), Bits342(0x02),
    Species(99), All(), Bits343(0x01),
    Species(100), All(), Bits342(0x02), At(3), S(150, 60, 15, 2, 2450), Named({"大将アリ+"}),
    Species(104), At(1), S(16, 9, 0, 2, 12), At(2), S(50, 15, 0, 2, 60), At(3), S(100, 40, 0, 2, 300),
    Species(106), At(1), Named({"かっとびいのしし+"}), At(2), Named({"げきとついのしし+"}),
        At(3), Named({"かいめついのしし+"}), All(), Bits343(0x01),
    Species(108), All(), Bits342(0x10), At(3), S(68, 35, 15, 2, 165), At(4), S(120, 45, 12, 2, 850),
    Species(110), At(2), S(95, 32, 13, 2, 250),
    Species(111), All(), Bits342(0x10),
    Species(112), Roll(3, S(12, 6, 5, 2, 8)),
    Species(113), All(), Bits342(0x02), At(2), S(100, 50, 20, 2, 1000),
    Species(115), At(3), S(98, 50, 18, 2, 1200), At(4), S(200, 60, 23, 2, 3100),
    Species(116), All(), Bits342(0x08),
    Species(119), At(3), S(90, 40, 14, 2, 550),
    Species(122), All(), Bits342(0x04),
    Species(123), All(), Bits343(0x01),
    Species(128), At(2), S(82, 27, 12, 2, 121), At(3), S(150, 55, 19, 2, 1500));

// A complete table, not a set of changes to kItemPlusTokens: one visit applies one table, so a
// rule meant for both has to stand in both. Species 83 shows the difference, with numbers for
// levels 1 to 3 above but for level 1 alone here. A block runs from its Species token to the next.
// A level 4 monster of species 94 gets Bits342(0x10) from All and then the From(3) steps, while
// At(1) and At(2) pass it by.
constexpr auto kHardTokens = Steps(
    Species(73), At(1), S(500, 200, 50, 4, 10000), At(2), S(700, 300, 70, 6, 20000), At(3), S(900, 400, 90, 8, 30000),
    Species(76), At(1), S(15, 0, 8, 2, 10), At(3), S(100, 0, 20, 2, 300), All(), Bits343(0x01),
    Species(77), All(), S(50, 30, 13, 2, 300),
    Species(78), Roll(5, kNothing), At(2), S(92, 50, 21, 2, 800), At(3), S(130, 85, 30, 2, 2000),
    Species(79), At(1), S(53, 22, 10, 2, 58), At(2), S(64, 33, 11, 2, 103), At(3), S(200, 50, 25, 2, 1500),
    Species(80), All(), Bits342(0x02),
        At(1), S(95, 35, 2, 2, 120), At(2), S(120, 50, 5, 2, 450), At(3), S(200, 130, 20, 2, 5000),
    Species(81), All(), Bits342(0x10), At(3), S(130, 60, 20, 2, 2150),
    Species(82), At(1), S(70, 40, 15, 2, 450), At(2), S(100, 60, 20, 2, 1200), At(3), S(300, 150, 45, 2, 9999),
    Species(83), All(), RoutineChange(), At(1), S(35, 0, 6, 2, 32),
    Species(84), At(1), S(45, 33, 8, 2, 50), At(2), S(80, 50, 10, 2, 180), At(3), S(120, 100, 17, 2, 1500),
    Species(87), At(1), S(40, 12, 15, 2, 150), At(2), S(80, 15, 11, 4, 800),
    Species(88), Roll(0, kNothing), At(3), S(5, 70, 99, 2, 1000),
    Species(89), At(2), S(10, 85, 99, 4, 10000),
    Species(90), At(1), Named({"妖怪にぎり見習い+"}), At(2), S(24, 11, 9, 2, 25), Named({"妖怪にぎり変化+"}),
        At(3), S(68, 30, 15, 2, 108), Named({"妖怪にぎり親方+"}),
        At(4), S(120, 55, 15, 2, 1600), Named({"妖怪にぎり元締め+"}),
    Species(92), At(2), S(75, 50, 15, 4, 1000), At(4), S(200, 70, 10, 6, 7000),
    Species(93), At(2), S(94, 43, 20, 2, 500), At(3), S(150, 45, 20, 2, 1500),
    Species(94), All(), Bits342(0x10), At(1), S(52, 28, 10, 2, 65), At(2), S(72, 48, 15, 2, 170),
        Named({"火炎入道2+"}), From(3), S(82, 58, 20, 2, 300), Named({"火炎入道3+"}),
    Species(95), At(1), S(50, 33, 13, 2, 60), At(2), S(60, 43, 15, 2, 120), Named({"キグニ族2+"}),
        From(3), S(70, 53, 17, 2, 180), Named({"キグニ族3+"}),
    Species(96), All(), Bits342(0x02),
        At(1), S(35, 23, 10, 2, 30), At(2), S(57, 31, 11, 2, 92), At(3), S(120, 40, 15, 2, 600),
    Species(98), At(1), S(65, 30, 12, 2, 82), At(2), S(77, 35, 15, 2, 160), At(3), S(110, 55, 10, 2, 1000),
    Species(99), At(1), S(50, 27, 8, 2, 80), At(2), S(90, 41, 10, 2, 300), At(3), S(150, 70, 15, 2, 500),
        All(), Bits343(0x01),
    Species(100), All(), Bits342(0x02), At(1), S(58, 33, 8, 2, 65), At(2), S(78, 45, 10, 2, 650),
        At(3), S(98, 70, 15, 2, 2450), Named({"大将アリ+"}),
    Species(101), At(2), S(53, 27, 12, 2, 68), At(3), S(62, 35, 24, 2, 300), At(4), S(150, 100, 25, 2, 2800),
    Species(102), At(2), S(100, 0, 20, 2, 100), At(3), S(135, 0, 20, 2, 200), At(4), S(145, 0, 30, 2, 400),
    Species(104), At(1), S(16, 6, 0, 2, 6), At(2), S(50, 10, 0, 2, 30), At(3), S(100, 20, 0, 2, 150),
    Species(105), At(1), S(70, 31, 15, 2, 150), At(2), S(80, 50, 20, 2, 550), At(3), S(150, 70, 25, 2, 1200),
    Species(106), At(1), S(33, 21, 11, 2, 35), Named({"かっとびいのしし+"}),
        At(2), S(85, 40, 5, 2, 135), Named({"げきとついのしし+"}),
        At(3), S(150, 80, 20, 2, 1600), Named({"かいめついのしし+"}), All(), Bits343(0x01),
    Species(107), kOteage,
    Species(108), All(), Bits342(0x10), At(3), S(68, 35, 15, 2, 165), At(4), S(150, 45, 12, 2, 850),
    Species(109), At(1), S(55, 30, 12, 2, 47), At(2), S(78, 42, 5, 2, 155), At(3), S(130, 68, 23, 2, 3500),
    Species(110), At(2), S(95, 32, 13, 2, 250),
    Species(111), All(), Bits342(0x10), At(2), S(80, 50, 17, 2, 420), At(3), S(160, 80, 20, 2, 4200),
    Species(112), Roll(3, S(12, 6, 5, 2, 8)), At(3), S(88, 37, 12, 2, 127), At(4), S(150, 70, 15, 2, 1200),
    Species(113), All(), Bits342(0x02),
        At(1), S(55, 33, 13, 2, 80), At(2), S(120, 50, 20, 2, 1000), At(3), S(160, 85, 25, 2, 3800),
    Species(114), At(1), S(53, 33, 12, 2, 95), At(2), S(76, 40, 15, 2, 300), At(3), S(200, 70, 20, 2, 3500),
    Species(115), At(3), S(98, 60, 18, 2, 1200), At(4), S(200, 85, 23, 2, 3100),
    Species(116), All(), Bits342(0x08),
    Species(117), At(1), S(52, 29, 12, 2, 64), At(2), S(100, 53, 20, 2, 800), At(3), S(100, 100, 45, 2, 3500),
    Species(118), At(1), S(75, 37, 8, 2, 200), At(2), S(90, 53, 13, 2, 500), At(3), S(140, 110, 25, 2, 3150),
    Species(119), At(3), S(100, 40, 14, 2, 550),
    Species(120), At(3), S(120, 50, 25, 2, 666),
    Species(122), All(), Bits342(0x04),
    Species(123), At(4), S(120, 30, 23, 4, 500), All(), Bits343(0x01),
    Species(128), At(2), S(82, 37, 17, 2, 121), At(3), S(150, 80, 19, 2, 1500),
    Species(129), At(2), S(50, 30, 15, 2, 120), At(3), S(100, 50, 18, 2, 2400),
    Species(130), At(2), S(50, 30, 15, 4, 120), At(3), S(100, 50, 18, 6, 2400),
    Species(131), At(1), S(48, 25, 12, 2, 52), At(2), S(150, 40, 15, 2, 700), At(3), S(160, 70, 15, 2, 2080),
    Species(132), At(1), S(48, 25, 100, 2, 52), At(2), S(150, 40, 100, 2, 700), At(3), S(160, 70, 100, 2, 2080));
// clang-format on

}  // namespace

// The token arrays differ in length, but RowTable is one type for both, which lets MonsterColumn
// refer to either.
constexpr RowTable kItemPlusRows{kItemPlusTokens};
constexpr RowTable kHardRows{kHardTokens};

}  // namespace hacks::monster_rows::item_plus_table

namespace hacks {

namespace item_plus_monsters {
namespace {

using game::CharaRecord;

constexpr auto kSlowCounter = CharaRecord::StatusCounterAt(418);
// Compared for equality, so a finite count, even a very long one, runs on untouched. The cut value
// of 100 no longer matches, so the same slowness isn't reset to 100 on each visit.
constexpr std::uint16_t kEndless = 0xFFFF;
constexpr std::uint16_t kCutSlowTurns = 100;

// パ王 of levels 1-3 in the Hard table: its first held item gets the kind stamp.
struct HeldStampRule {
    // Zero switches the rule off, whatever the levels say.
    std::uint16_t species;
    // Both level bounds are included in the range.
    std::uint16_t firstLevel;
    std::uint16_t lastLevel;
};
// The ItemPlus column takes this value, so its monsters keep their held items unstamped.
constexpr HeldStampRule kNoHeldStamp{0, 0, 0};
constexpr HeldStampRule kHardHeldStamp{109, 1, 3};

// What differs between the two rule sets for monsters. The slowness cut is shared and therefore
// stands in ConvertMonster instead.
struct MonsterColumn {
    // A reference, not a copy, so the table must outlive the column. Both tables are
    // namespace-scope constants, which meets that.
    const monster_rows::RowTable& rows;
    HeldStampRule heldStamp;
};
// Indexed by the value of ItemPlusColumn, so the rows must stay in the order of that enum:
// kItemPlus is 0 and kHard is 1. A new enumerator needs a row here, or the lookup runs past the
// end.
const MonsterColumn kColumns[] = {
    {monster_rows::item_plus_table::kItemPlusRows, kNoHeldStamp},
    {monster_rows::item_plus_table::kHardRows, kHardHeldStamp},
};

// The held item, when it is a record of the table and reads whole; only
// the bytes the stamp changes are written.
void StampHeldItem(game::ConstObjView monster) {
    const game::GameAddress at = game::GetCharaHeldItemAddress(monster);
    // A monster without a held item, or with an address that isn't a record of the table, is left
    // alone before anything is read.
    if (at.IsZero() || !game::ObjRecordIndexAt(at)) return;
    game::ObjRecordBuffer held{};
    if (!game::ReadObjRecord(at, game::ObjView(held))) return;
    // The copy as read is kept beside the stamped one, because the write below finds its bytes by
    // comparing the two.
    game::ObjRecordBuffer stamped = held;
    game::StampItemKind(game::ObjView(stamped), game::KindStamp::kFirst);
    // Goes straight to the game's memory at the item's address. The write-back mask covers the
    // monster's record and says nothing about this item, which is why ConvertMonster adds no bit
    // for it.
    game::WriteDifferingRuns(at, held, stamped);
}

// With the Hard rule, species 109 at level 3 passes and at level 4 fails. The test for zero comes
// first, so a rule that is off can't match a record whose species reads 0.
bool TakesHeldStamp(const HeldStampRule& rule, game::ConstObjView monster) {
    const std::uint16_t level = monster[CharaRecord::kLevel];
    return rule.species != 0 && monster[CharaRecord::kSpecies] == rule.species && level >= rule.firstLevel &&
           level <= rule.lastLevel;
}

}  // namespace
}  // namespace item_plus_monsters

namespace ipm = item_plus_monsters;

// Does two independent jobs: the table pass, once per monster and guarded by the mark in its name,
// and the slowness cut, tested on every call. The returned mask gathers what each job changed and
// stays 0 when neither had work.
VeyraHackItemPlus::Mask VeyraHackItemPlus::ConvertMonster(ItemPlusColumn column, ObjView obj, ObjExtView ext) {
    using game::CharaRecord;
    // The cast is not checked against the size of kColumns, so the argument must be one of the two
    // named enumerators.
    const ipm::MonsterColumn& rules = ipm::kColumns[static_cast<std::size_t>(column)];
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) {
        // Level and floor are read before any row is applied and handed over as fixed values for
        // the whole pass.
        const monster_rows::Visit visit{.level = obj[CharaRecord::kLevel],
                                        .currentFloor = game::TheGameSnapshot().currentFloor};
        monster_rows::MarkedStatus status;
        mask |= monster_rows::ApplyRows(rules.rows, obj, ext, visit, status);
        // Comes after the rows, so species and level are tested as the rows left them.
        if (ipm::TakesHeldStamp(rules.heldStamp, obj)) ipm::StampHeldItem(obj);
        // Marks the monster even if no row matched it. Without the mark the next visit would run
        // the table again, and a monster whose draw had failed would get another try each time.
        mask |= game::AppendCharaNameText(obj, "", true);
    }
    // Stands outside the block above because a monster can be slowed long after it was marked.
    if (obj[ipm::kSlowCounter] == ipm::kEndless) {
        obj.Set(ipm::kSlowCounter, ipm::kCutSlowTurns);
        mask |= game::WriteBack::kMainFields;
    }
    return mask;
}

VeyraHackItemPlus::Mask VeyraHackItemPlus::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    return ConvertMonster(ItemPlusColumn::kItemPlus, obj, ext);
}

// Replaces the inherited override so that the Hard table is the one applied, not a second pass
// after the ItemPlus table. The slowness cut still happens, since it is part of the shared body.
VeyraHackItemPlusHard::Mask VeyraHackItemPlusHard::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    return ConvertMonster(ItemPlusColumn::kHard, obj, ext);
}

}  // namespace hacks

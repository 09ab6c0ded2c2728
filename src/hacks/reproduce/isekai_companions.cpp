// Isekai's monster hook: enemy marks, Ereki boxes held by changed monsters,
// the companions' slots, orders, regeneration and growth.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_rows.h"
#include "hacks/reproduce/isekai.h"

namespace hacks {

namespace isekai_companions {
namespace {

using game::CharaRecord;
using game::ConstObjView;
using game::GameAddress;
using game::ItemRecord;
using game::ObjRecord;
using game::ObjView;
using game::WriteBack;
using game::WriteBackMask;

// Byte +5 of a monster on the hero's side.
constexpr game::ObjField<std::uint8_t> kIsekaiSideByte{5};
// A monster of the companion species without this value gets no regeneration and no slot.
constexpr std::uint8_t kIsekaiAllySide = 2;
// The byte the growing species take their defence from.
constexpr game::ObjField<std::uint8_t> kIsekaiGrowthByte{356};

// Both ends belong to the span; a single species has the same number at both.
struct SpeciesSpan {
    std::uint16_t first;
    std::uint16_t last;
    constexpr bool Holds(std::uint16_t species) const { return species >= first && species <= last; }
};
constexpr SpeciesSpan kIsekaiCompanionSpecies{17, 71};
// Does not overlap the companion span, so companions standing together never count as enemies of
// each other.
constexpr SpeciesSpan kIsekaiEnemySpecies{74, 132};

// ---- Enemy marks.

constexpr SpeciesSpan kIsekaiMarkedSpecies{76, 132};
// Lies inside the marked span and is left out of it.
constexpr std::uint16_t kIsekaiUnmarkedSpecies = 95;
constexpr std::uint8_t kIsekaiMarkBase = 43;
constexpr std::uint16_t kIsekaiMarkedLevels = 4;

// The mark is the base plus the level, so levels 1 to 4 give 44 to 47. At another level byte +482
// keeps its value, though the main fields are still reported for writing back.
WriteBackMask MarkIsekaiEnemy(ObjView r) {
    const std::uint16_t species = r[CharaRecord::kSpecies];
    if (!kIsekaiMarkedSpecies.Holds(species) || species == kIsekaiUnmarkedSpecies) return 0;
    const std::uint16_t level = r[CharaRecord::kLevel];
    if (level >= 1 && level <= kIsekaiMarkedLevels) r.Set(CharaRecord::kByte482, kIsekaiMarkBase + level);
    return WriteBack::kMainFields;
}

// ---- Ereki boxes of changed monsters.

// Percent by level 1-4, then for every other level.
constexpr std::size_t kIsekaiChanceColumns = 5;
struct IsekaiBoxChanceRow {
    SpeciesSpan species;
    std::array<std::uint8_t, kIsekaiChanceColumns> chances;
};
// Fills all five columns with one percentage, for species whose chance does not depend on the
// level.
constexpr IsekaiBoxChanceRow IsekaiChanceAll(std::uint16_t first, std::uint16_t last, std::uint8_t percent) {
    return {{first, last}, {percent, percent, percent, percent, percent}};
}
constexpr IsekaiBoxChanceRow IsekaiChanceAll(std::uint16_t species, std::uint8_t percent) {
    return IsekaiChanceAll(species, species, percent);
}
// The first four values belong to levels 1 to 4 and the fifth to any other level.
constexpr IsekaiBoxChanceRow IsekaiChanceBy(std::uint16_t species, std::array<std::uint8_t, kIsekaiChanceColumns> c) {
    return {{species, species}, c};
}
// Species not listed never hold one.
constexpr IsekaiBoxChanceRow kIsekaiBoxChanceRows[] = {
    IsekaiChanceAll(74, 1),
    IsekaiChanceAll(75, 1),
    IsekaiChanceAll(76, 20),
    IsekaiChanceAll(77, 3),
    IsekaiChanceAll(78, 7),
    IsekaiChanceAll(79, 10),
    IsekaiChanceAll(80, 10),
    IsekaiChanceAll(81, 7),
    IsekaiChanceAll(82, 3),
    IsekaiChanceAll(85, 15),
    IsekaiChanceAll(86, 10),
    IsekaiChanceBy(87, {15, 7, 0, 0, 0}),
    IsekaiChanceBy(88, {20, 20, 0, 0, 0}),
    IsekaiChanceBy(90, {15, 0, 0, 0, 0}),
    IsekaiChanceBy(92, {5, 3, 3, 3, 0}),
    IsekaiChanceAll(93, 10),
    IsekaiChanceAll(96, 15),
    IsekaiChanceAll(97, 1),
    IsekaiChanceAll(98, 15),
    IsekaiChanceBy(99, {7, 7, 0, 0, 0}),
    IsekaiChanceBy(100, {10, 10, 5, 0, 0}),
    IsekaiChanceAll(101, 15),
    IsekaiChanceBy(102, {10, 10, 3, 1, 0}),
    IsekaiChanceBy(103, {20, 20, 15, 25, 25}),
    IsekaiChanceAll(104, 10),
    IsekaiChanceAll(105, 20),
    IsekaiChanceAll(107, 15),
    IsekaiChanceBy(108, {10, 10, 7, 7, 0}),
    IsekaiChanceAll(109, 5),
    IsekaiChanceAll(110, 20),
    IsekaiChanceAll(111, 10),
    IsekaiChanceBy(112, {7, 7, 5, 5, 0}),
    IsekaiChanceBy(113, {10, 10, 0, 0, 0}),
    IsekaiChanceAll(114, 10),
    IsekaiChanceAll(115, 15),
    IsekaiChanceAll(116, 10),
    IsekaiChanceAll(117, 10),
    IsekaiChanceAll(118, 119, 7),
    IsekaiChanceAll(120, 121, 10),
    IsekaiChanceBy(122, {15, 10, 3, 0, 0}),
    IsekaiChanceBy(123, {5, 5, 0, 0, 0}),
    IsekaiChanceAll(128, 15),
    IsekaiChanceAll(129, 130, 3),
    IsekaiChanceAll(131, 132, 15),
};

// An unlisted species gets 0, which no roll from 0 to 99 is below. The rows do not overlap, so
// their order has no effect.
std::uint32_t IsekaiBoxChance(std::uint16_t species, std::uint16_t level) {
    const auto row = std::ranges::find_if(kIsekaiBoxChanceRows,
                                          [&](const IsekaiBoxChanceRow& r) { return r.species.Holds(species); });
    if (row == std::end(kIsekaiBoxChanceRows)) return 0;
    // Level 0 shares the last column with levels from 5 up. Species 92 gives 3 percent at level 4
    // and 0 at level 5.
    const std::size_t column = level >= 1 && level <= 4 ? level - 1u : kIsekaiChanceColumns - 1;
    return row->chances[column];
}

// Species 92 moves at speed 2 at these levels before its roll.
constexpr std::uint16_t kIsekaiSlowedSpecies = 92;
constexpr std::uint16_t kIsekaiSlowedFirstLevel = 2;
constexpr std::uint16_t kIsekaiSlowedLastLevel = 4;
constexpr std::int16_t kIsekaiSlowedSpeed = 2;
// Species 123 takes +148 once its box kind is found.
constexpr std::uint16_t kIsekaiPairSpecies = 123;
// The seals a box may get.
constexpr std::array<std::uint8_t, 21> kIsekaiBoxSeals{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                       12, 13, 14, 15, 16, 17, 18, 19, 21, 22};
// About one box in ten gets a second draw.
constexpr std::uint32_t kIsekaiSecondSealChanceOf256 = 25;

// The held box's seals, in the record the game holds (a table record only).
void SealIsekaiHeldBox(ConstObjView monster) {
    // The item must already be in the monster's hand, since its address comes from the monster's
    // record. The seals are put on a copy of the item's record, and the copy is compared with what
    // was read to find what to write.
    const GameAddress address = game::GetCharaHeldItemAddress(monster);
    game::ObjRecordBuffer held{};
    // With no held item, or one whose record cannot be read from the table, nothing is written.
    if (address.IsZero() || !game::ReadTableRecord(address, ObjView(held))) return;
    game::ObjRecordBuffer changed = held;
    const ObjView box(changed);
    // The unsigned cast keeps the remainder within 0 to 20 even for a negative draw.
    game::AddSealIfRoom(box, kIsekaiBoxSeals[static_cast<std::uint32_t>(game::GetRandom()) % kIsekaiBoxSeals.size()]);
    if (static_cast<std::uint32_t>(game::GetRandom()) % 256 < kIsekaiSecondSealChanceOf256) {
        // Drawn independently of the first, so it can pick the same seal number again.
        game::AddSealIfRoom(box, kIsekaiBoxSeals[game::GetRandomBelow(kIsekaiBoxSeals.size())]);
    }
    // Runs after both additions, so that the bits and the order written to the game match the
    // final seal list.
    game::RebuildSealBitsAndSort(box);
    game::WriteDifferingRuns(address, held, changed);
}

// Called only for a monster whose character has changed. The speed of species 92 is set before the
// roll and so does not depend on getting a box.
WriteBackMask HoldIsekaiErekiBox(ObjView r) {
    const std::uint16_t species = r[CharaRecord::kSpecies];
    const std::uint16_t level = r[CharaRecord::kLevel];
    if (species == kIsekaiSlowedSpecies && level >= kIsekaiSlowedFirstLevel && level <= kIsekaiSlowedLastLevel) {
        game::SetCharaSpeed(r, kIsekaiSlowedSpeed);
    }
    if (static_cast<std::uint32_t>(game::GetRandom()) % 100 < IsekaiBoxChance(species, level)) {
        const std::uint32_t monsterId = game::MonsterIdOfFamilyLevel(species, level);
        const std::int16_t box =
            game::ErekiBoxKindOfMonster(static_cast<std::uint16_t>(monsterId), game::ErekiLookup::kBoxKindOfMonster);
        // Zero or a negative kind means there is no box for this monster, and it keeps what it
        // holds.
        if (box > 0) {
            // Has to precede the sealing, which looks the box up through this record.
            game::SetCharaHeldItemKind(static_cast<std::uint16_t>(box), ItemRecord::kFlagIdentified, 0, 0, r);
            SealIsekaiHeldBox(r);
            // A value already present at +148 is kept.
            if (r[CharaRecord::kPairByte148] == 0 && species == kIsekaiPairSpecies) r.Set(CharaRecord::kPairByte148, 1);
        }
    }
    return WriteBack::kMainFields;
}

// ---- Companions.

// Hit points per elapsed turn: one, and one more per 200 of the maximum.
constexpr std::uint16_t kIsekaiRegenPerTurnStep = 200;

// Healing depends on the floor turns elapsed since the previous tick, so several passes within one
// turn do not heal repeatedly.
WriteBackMask RegenerateIsekaiCompanion(ObjView r, std::uint16_t previousTurns, std::uint16_t turns) {
    // Also covers a turn counter that went back, which would make the gain negative.
    if (previousTurns >= turns) return 0;
    const std::uint16_t hp = r[CharaRecord::kHp];
    const std::uint16_t maxHp = r[CharaRecord::kMaxHp];
    // A companion at 0 hit points is not revived, and a nonzero word at +405 suspends the healing.
    if (hp == 0 || hp >= maxHp || r[CharaRecord::kWord405] != 0) return 0;
    // With 50 of 450 hit points and two turns elapsed: 2 * (450 / 200 + 1) + 50 = 56. The sum is
    // an int, capped at the maximum below.
    const int regained = (turns - previousTurns) * (maxHp / kIsekaiRegenPerTurnStep + 1) + hp;
    const int value = std::max(std::min<int>(regained, maxHp), 1);
    if (value == hp) return 0;
    r.Set(CharaRecord::kHp, value);
    return WriteBack::kMainFields;
}

// Byte +480 at 4 on a new turn becomes 1, with 10 at +481.
constexpr std::uint8_t kIsekaiWaitingRoutine = 4;
// One little-endian word covers both bytes: the low byte 1 lands at +480 and the high byte 0x0A at
// +481.
constexpr std::uint16_t kIsekaiResumedRoutine = 0x0A01;

// Defence b * multiplier / divisor + add from the growth byte b.
struct IsekaiGrowthRow {
    std::uint16_t species;
    std::uint16_t level;
    int multiplier;
    int divisor;
    int add;
};
constexpr IsekaiGrowthRow kIsekaiGrowthRows[] = {
    {31, 1, 2, 1, 2},
    {31, 2, 1, 10, 2},
    {46, 1, 1, 2, 3},
    {65, 1, 1, 3, 4},
};

WriteBackMask GrowIsekaiCompanion(ObjView r) {
    const std::uint16_t species = r[CharaRecord::kSpecies];
    const std::uint16_t level = r[CharaRecord::kLevel];
    const auto row = std::ranges::find_if(kIsekaiGrowthRows, [&](const IsekaiGrowthRow& g) {
        return g.species == species && g.level == level;
    });
    if (row == std::end(kIsekaiGrowthRows)) return 0;
    // Multiplies before the integer division to lose less. Species 46 at level 1 with b = 25 gets
    // 25 * 1 / 2 + 3 = 15. The result comes from the growth byte and not from the current defence,
    // so repeated passes do not add up.
    const int defence = r[kIsekaiGrowthByte] * row->multiplier / row->divisor + row->add;
    // An unchanged defence asks for no write-back.
    if (defence == r[CharaRecord::kDefence]) return 0;
    r.Set(CharaRecord::kDefence, defence);
    return WriteBack::kMainFields;
}

// ---- Orders.

// The speed from the item the companion is bound to (+244): 2 without one.
constexpr std::int16_t kIsekaiPlainSpeed = 2;
constexpr std::int16_t kIsekaiTopSpeed = 6;
constexpr std::uint8_t kIsekaiSpeedSeal = 8;
constexpr int kIsekaiSealsPerStep = 3;
constexpr int kIsekaiSpeedPerStep = 2;
struct IsekaiBoundSpeedRow {
    std::uint16_t kind;
    std::int16_t speed;
};
constexpr IsekaiBoundSpeedRow kIsekaiBoundSpeedRows[] = {
    {414, 4}, {444, 4}, {449, 4}, {456, 4}, {476, 4}, {457, 6}, {458, 6},
};
constexpr std::int16_t kIsekaiOtherKindSpeed = 2;

// Kind 414 starts at 4; three seals with id 8 raise it to 6, and six would give 8 but stop at the
// top speed. Two such seals add nothing, as only full groups of three count.
std::int16_t IsekaiOrderSpeed(ConstObjView r) {
    game::ObjRecordBuffer buffer{};
    const ObjView item(buffer);
    // No bound item, or one that cannot be read as a table record, leaves the plain speed.
    if (!game::ReadTableRecord(GameAddress(r[CharaRecord::kBoundObject]), item)) return kIsekaiPlainSpeed;
    const std::uint16_t kind = item[ObjRecord::kKind];
    const auto row = std::ranges::find_if(kIsekaiBoundSpeedRows,
                                          [&](const IsekaiBoundSpeedRow& s) { return s.kind == kind; });
    const int base = row == std::end(kIsekaiBoundSpeedRows) ? kIsekaiOtherKindSpeed : row->speed;
    const int sealed = static_cast<int>(std::ranges::count(item[ItemRecord::kSealIds], kIsekaiSpeedSeal));
    const int speed = base + kIsekaiSpeedPerStep * (sealed / kIsekaiSealsPerStep);
    return static_cast<std::int16_t>(std::min<int>(speed, kIsekaiTopSpeed));
}

// Where each order takes its routines from (kIsekaiOwnId: the companion's own
// type), and what it adds to the speed.
constexpr int kIsekaiOwnId = -1;
// The numbers are monster ids to copy routines from: one source for +466, the other for +468 to
// +472.
struct IsekaiOrderRow {
    int routine466From;
    int routines468From;
    std::int16_t extraSpeed;
};
constexpr IsekaiOrderRow kIsekaiAllOut{kIsekaiOwnId, kIsekaiOwnId, 0};
// Takes the +466 routine from id 38 and adds 2 to the speed. The addition comes after the top
// speed limit, so it can reach 8.
constexpr IsekaiOrderRow kIsekaiKeepingClose{38, kIsekaiOwnId, 2};
// Indexed by the order itself, 0 to 3.
constexpr std::array<IsekaiOrderRow, 4> kIsekaiOrderRows{{
    kIsekaiAllOut,
    kIsekaiAllOut,  // with an enemy beside; kIsekaiKeepingClose without
    {350, kIsekaiOwnId, 0},
    {kIsekaiOwnId, 46, 0},
}};
// The order a newly taken slot starts with, and the only one whose row depends on nearby enemies.
constexpr std::int32_t kIsekaiStayOrder = 1;

// A character of the enemy species placed beside (x, y), while the floor's
// turns run.
// The table comes in one read, from the tick's view.
bool IsekaiEnemyBeside(std::uint8_t x, std::uint8_t y, std::uint16_t turns) {
    // At turn 0 the answer is no, without reading the table.
    if (turns == 0) return false;
    game::ObjTableCopy table;
    table.Read();
    bool found = false;
    table.ForEach([&](ConstObjView record) {
        // The walk goes on after a hit, so later records must be skipped or they would overwrite
        // the result.
        if (found || record[ObjRecord::kType] != game::ObjType::kChara) return;
        if (!kIsekaiEnemySpecies.Holds(record[ObjRecord::kSpecies])) return;
        const int ex = record[ObjRecord::kX];
        const int ey = record[ObjRecord::kY];
        // A zero column or row means not placed. For a companion at (10, 10) an enemy at (11, 9)
        // counts and one at (12, 10) does not.
        found = ex != 0 && ey != 0 && std::abs(ex - x) <= 1 && std::abs(ey - y) <= 1;
    });
    return found;
}

}  // namespace
}  // namespace isekai_companions

namespace icomp = isekai_companions;

void VeyraHackIsekai::Entry::Update(game::ObjView record, game::GameAddress at, const OrderTick& tick) {
    if (address == at.Value()) {
        // The slot already follows this record, so the order chosen for it holds and is applied
        // now.
        ApplyOrder(record, tick);
    } else {
        // On first sight the slot is only filled in; the order first takes effect at a later
        // update.
        address = at.Value();
        order = icomp::kIsekaiStayOrder;
    }
    x = record[game::ObjRecord::kX];
    y = record[game::ObjRecord::kY];
    species = record[game::CharaRecord::kSpecies];
    level = record[game::CharaRecord::kLevel];
    heroLevel = tick.heroLevel;
    dirty = 1;
}

// Works on the record buffer alone, so the caller has to ask for the write-back.
void VeyraHackIsekai::Entry::ApplyOrder(game::ObjView record, const OrderTick& tick) const {
    // Guards the table index; an order outside 0 to 3 changes nothing.
    if (order < 0 || static_cast<std::size_t>(order) >= icomp::kIsekaiOrderRows.size()) return;
    const std::int16_t speed = icomp::IsekaiOrderSpeed(record);
    const int ownId = static_cast<int>(game::MonsterIdOfFamilyLevel(species, level));
    // A copy, because order 1 may swap in another row below.
    icomp::IsekaiOrderRow row = icomp::kIsekaiOrderRows[static_cast<std::size_t>(order)];
    if (order == icomp::kIsekaiStayOrder && !icomp::IsekaiEnemyBeside(record[game::ObjRecord::kX], record[game::ObjRecord::kY],
                                                                      tick.floorTurns)) {
        row = icomp::kIsekaiKeepingClose;
        // Only an empty-handed companion is given a gitan pile, so an item it carries is not
        // replaced.
        if (game::GetCharaHeldItemAddress(record).IsZero()) {
            game::SetCharaHeldItemKind(game::ItemKind::kGitanPile, game::ItemRecord::kFlagIdentified, 0, 0, record);
        }
    }
    // Order 2 takes +466 from id 350 and the rest from the companion's own type; order 3 keeps its
    // own +466 and takes the rest from id 46.
    const auto from = [&](int id) { return id == icomp::kIsekaiOwnId ? ownId : id; };
    game::ApplyMonsterToChara(record, from(row.routine466From), game::CharaChangeMode::kRoutine466);
    game::ApplyMonsterToChara(record, from(row.routines468From), game::CharaChangeMode::kRoutines468To472);
    const std::int16_t wanted = static_cast<std::int16_t>(speed + row.extraSpeed);
    // Skips the call when the first speed field already holds the wanted value.
    if (record[game::CharaRecord::kSpeeds[0]] != static_cast<std::uint16_t>(wanted)) game::SetCharaSpeed(record, wanted);
}

// Marks and boxes come first, for any monster. Species outside 17 to 71 then leave early, and the
// rest go on to healing, slots, routine reset and growth. Each step adds the parts it changed to
// the mask.
VeyraHackIsekai::Mask VeyraHackIsekai::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress objAddress) {
    using game::CharaRecord;
    Mask mask = icomp::MarkIsekaiEnemy(obj);
    if (game::IsCharaChanged(obj)) mask |= icomp::HoldIsekaiErekiBox(obj);
    if (!icomp::kIsekaiCompanionSpecies.Holds(obj[CharaRecord::kSpecies])) return mask;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const bool turnChanged = hack::TurnCounterChanged();
    if (obj[icomp::kIsekaiSideByte] == icomp::kIsekaiAllySide) {
        // Does not depend on a slot, so a companion for whom none was free still heals.
        mask |= icomp::RegenerateIsekaiCompanion(obj, snapshot.previousFloorTurns, snapshot.floorTurns);
        // Slots are matched by record address. Searching for this one before looking for a free
        // slot keeps a companion from taking two.
        const auto tracked = std::ranges::find(companions, objAddress.Value(), &Entry::address);
        if (tracked != companions.end()) {
            // Within a turn the order is applied again only if the slot asks for a refresh.
            if (turnChanged || tracked->refresh != 0) {
                tracked->Update(obj, objAddress, {snapshot.hero.level, snapshot.floorTurns});
                mask |= game::WriteBack::kMainFields;
            }
        } else if (const auto free = std::ranges::find(companions, 0u, &Entry::address); free != companions.end()) {
            // Filling a slot only reads the record, so nothing is added to the mask. With all five
            // slots taken the companion goes without orders.
            free->Update(obj, objAddress, {snapshot.hero.level, snapshot.floorTurns});
        }
    }
    // Applies to both sides, as it stands outside the ally test.
    if (turnChanged && obj[monster_rows::kByte480] == icomp::kIsekaiWaitingRoutine) {
        obj.Set(monster_rows::kWord480, icomp::kIsekaiResumedRoutine);
        mask |= game::WriteBack::kMainFields;
    }
    // Growth also runs for either side and on passes without a new turn.
    return mask | icomp::GrowIsekaiCompanion(obj);
}

}  // namespace hacks

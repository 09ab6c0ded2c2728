// The Ginneko hacks: the fake stairs, the hero, item and monster hooks, the
// information text and the smaller floor-start and new-turn patches.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/item_definition.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/trap/ginneko_hard.h"
#include "hacks/trap/ginneko_rows.h"

namespace hacks {

namespace ginneko_hooks {
namespace {

namespace rows = ginneko_rows;
using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// The record hooks test currentFloor, while the Cds1 patches and the floor-start hints test
// floorIndex. GinnekoVisit passes both on, so the two must not be swapped.
std::uint16_t GinnekoCurrentFloor() { return game::TheGameSnapshot().currentFloor; }
std::uint16_t GinnekoFloorNumber() { return game::TheGameSnapshot().floorIndex; }

// The id comes from the record as it stands, so an edit that changes species or level makes later
// steps of the same hook look up a different type.
std::uint32_t GinnekoMonsterId(game::ConstObjView monster) {
    return game::MonsterIdOfFamilyLevel(monster[CharaRecord::kSpecies], monster[CharaRecord::kLevel]);
}

constexpr bool kGinnekoRestoreDefaultStatus = true;

monster_rows::Visit GinnekoVisit(std::uint16_t level) {
    return {.level = level, .currentFloor = GinnekoCurrentFloor(), .floorNumber = GinnekoFloorNumber()};
}

// The first-visit edits of an unmarked monster, then its mark.
WriteBackMask GinnekoMarkMonster(const monster_rows::MonsterIdRowTable& table, game::ObjView monster,
                                 game::ObjExtView ext) {
    if (!game::IsCharaNameUnmarked(monster)) return 0;
    monster_rows::PlainStatus family;
    const WriteBackMask mask = monster_rows::ApplyRowsOf(table, GinnekoMonsterId(monster), monster, ext,
                                                         GinnekoVisit(monster[CharaRecord::kLevel]), family);
    // The mark is added whatever ApplyRowsOf did, also when it changed nothing. It is what turns
    // later calls away at the check above, so the first-visit edits do not pile up.
    return mask | game::AppendCharaNameText(monster, "", kGinnekoRestoreDefaultStatus);
}

// The new-turn edits of the table's types; the level is the one the hook
// found. The edits change the record's body.
WriteBackMask GinnekoTurnEdits(const monster_rows::MonsterIdRowTable& table, game::ObjView monster,
                               game::ObjExtView ext, std::uint16_t level) {
    const std::uint32_t id = GinnekoMonsterId(monster);
    // The return below adds kMainFields without looking at what changed, so types with no rows
    // have to leave here or they would be written back on each new turn.
    if (!hack::TurnCounterChanged() || table.EntryOf(id).empty()) return 0;
    monster_rows::PlainStatus family;
    return monster_rows::ApplyRowsOf(table, id, monster, ext, GinnekoVisit(level), family) | WriteBack::kMainFields;
}

bool GinnekoSetBits(game::ObjView record, game::ObjField<std::uint8_t> byte, std::uint8_t bits) {
    return record.Set(byte, record[byte] | bits);
}
// Passes on the result of Set, which GinnekoCalm takes to mean that the byte changed.
bool GinnekoClearBits(game::ObjView record, game::ObjField<std::uint8_t> byte, std::uint8_t bits) {
    return record.Set(byte, record[byte] & ~bits);
}

// --- New-turn rules by monster type.
struct GinnekoTurnVisit {
    // The level as the hook found it.
    std::uint16_t level;
    // Compared by GinnekoKillerMove with a word of the hero's snapshot; the other rules do not
    // read it.
    game::GameAddress address;
};
using GinnekoTurnRule = WriteBackMask (*)(game::ObjView, const GinnekoTurnVisit&);
// Ties a rule to one monster id and a range of floors. GinnekoTurnRules runs all rows that match,
// in table order, not just the first.
struct GinnekoTurnRow {
    std::uint32_t id;
    game::FloorRange floors;
    GinnekoTurnRule rule;
};

constexpr std::int16_t kGinnekoFastSpeed = 8;
constexpr std::int16_t kGinnekoNormalSpeed = 2;
// The type whose routines GinnekoWoundedRage lends to a monster that is not badly wounded or is
// already angry.
constexpr int kGinnekoRoutineSource = 200;

// Both speed fields must match, so a monster with only one of them altered counts as having
// another speed and is set again.
bool GinnekoSpeedsAre(game::ConstObjView monster, std::uint16_t speed) {
    return monster[CharaRecord::kSpeeds[0]] == speed && monster[CharaRecord::kSpeeds[1]] == speed;
}
void GinnekoApplyRoutines(game::ObjView monster, int type) {
    game::ApplyMonsterToChara(monster, type, game::CharaChangeMode::kRoutine466);
    game::ApplyMonsterToChara(monster, type, game::CharaChangeMode::kRoutines468To472);
}

// Returns 0 once the pair byte is clear and the second speed is already 8, which keeps a settled
// monster out of the write-back. Otherwise both are set together, and the mask names two groups
// because the pair byte has its own.
WriteBackMask GinnekoKeepFast(game::ObjView monster, const GinnekoTurnVisit&) {
    if (monster[CharaRecord::kPairByte504] == 0 && monster[CharaRecord::kSpeeds[1]] == kGinnekoFastSpeed) return 0;
    game::SetCharaSpeed(monster, kGinnekoFastSpeed);
    monster.Set(CharaRecord::kPairByte504, 0);
    return WriteBack::kPairBytes | WriteBack::kMainFields;
}
WriteBackMask GinnekoWoundedRage(game::ObjView monster, const GinnekoTurnVisit&) {
    constexpr int kOwnType = 281;
    const std::uint16_t anger = monster[CharaRecord::kAngerCounter];
    // The quarter is an integer division: with a maximum of 103 it is 25, so 25 HP stays in this
    // branch and 24 HP goes to the rage below. A maximum under 4 gives a quarter of 0. A monster
    // with a running anger counter also stays here, whatever its HP.
    if (monster[CharaRecord::kHp] >= monster[CharaRecord::kMaxHp] / 4 || anger != 0) {
        GinnekoApplyRoutines(monster, kGinnekoRoutineSource);
        // Undoes the speed the rage branch gave, for a monster that has healed. Other speeds are
        // left alone, and so is an angry monster's.
        if (monster[CharaRecord::kSpeeds[0]] == kGinnekoFastSpeed && anger == 0) {
            game::SetCharaSpeed(monster, kGinnekoNormalSpeed);
        }
    } else {
        GinnekoApplyRoutines(monster, kOwnType);
        if (!GinnekoSpeedsAre(monster, kGinnekoFastSpeed)) game::SetCharaSpeed(monster, kGinnekoFastSpeed);
    }
    // Reported on both paths, since each of them rewrites the routines.
    return WriteBack::kMainFields;
}
WriteBackMask GinnekoKillerMove(game::ObjView monster, const GinnekoTurnVisit& visit) {
    constexpr int kOwnType = 294;
    // The bit of +342 and +343 the rule clears.
    constexpr std::uint8_t kKillerMoveBit = 0x80;
    // The hero's word 208 is treated as a record address. The monster it points to gets its own
    // type's routine back; the rest get the movement set by SetCharaMovePakorepu.
    if (visit.address.Value() == game::TheGameSnapshot().hero.word208) {
        game::ApplyMonsterToChara(monster, kOwnType, game::CharaChangeMode::kRoutine466);
        GinnekoClearBits(monster, CharaRecord::kMove1, kKillerMoveBit);
        GinnekoClearBits(monster, CharaRecord::kMove2, kKillerMoveBit);
    } else {
        game::SetCharaMovePakorepu(monster);
        // Runs after the call above, so the bit is off in kMove1 whatever that call wrote there.
        // kMove2 is not touched on this path.
        GinnekoClearBits(monster, CharaRecord::kMove1, kKillerMoveBit);
    }
    return WriteBack::kMainFields;
}
constexpr std::uint8_t kGinnekoMoveBits = 0x10 | 0x40;
constexpr std::uint8_t kGinnekoFlag103Bit = 0x01;
WriteBackMask GinnekoCalm(game::ObjView monster, const GinnekoTurnVisit&) {
    // The single | is deliberate in effect: with || a change in the first byte would skip the
    // second clear.
    const bool changed = GinnekoClearBits(monster, CharaRecord::kMove2, kGinnekoMoveBits) |
                         GinnekoClearBits(monster, CharaRecord::kFlagByte103, kGinnekoFlag103Bit);
    return changed ? WriteBack::kMainFields : 0;
}
WriteBackMask GinnekoKeepNormal(game::ObjView monster, const GinnekoTurnVisit&) {
    if (GinnekoSpeedsAre(monster, kGinnekoNormalSpeed)) return 0;
    game::SetCharaSpeed(monster, kGinnekoNormalSpeed);
    return WriteBack::kMainFields;
}

// The rules that read the record; the plain edits are rows of the turn tables.
constexpr GinnekoTurnRow kGinnekoHardTurnRows[] = {
    {173, rows::kUpperFloorsOnward, GinnekoKeepFast},
};
// GinnekoHardest does not go through the Hard monster hook, so the row for 173 is repeated here
// rather than inherited.
constexpr GinnekoTurnRow kGinnekoHardestTurnRows[] = {
    {173, rows::kUpperFloorsOnward, GinnekoKeepFast},
    {281, rows::kDeepFloors, GinnekoWoundedRage},
    {294, rows::kDeepFloors, GinnekoKillerMove},
    {325, rows::kDeepFloors, GinnekoCalm},
    {350, rows::kAnyFloor, GinnekoKeepNormal},
};

WriteBackMask GinnekoTurnRules(std::span<const GinnekoTurnRow> turnRows, game::ObjView monster,
                               const GinnekoTurnVisit& visit) {
    if (!hack::TurnCounterChanged()) return 0;
    // Id and floor are read once before the loop, so a rule that edits the record cannot change
    // which of the later rows match.
    const std::uint32_t id = GinnekoMonsterId(monster);
    const std::uint16_t floor = GinnekoCurrentFloor();
    WriteBackMask mask = 0;
    for (const GinnekoTurnRow& row : turnRows) {
        if (row.id == id && row.floors.Holds(floor)) mask |= row.rule(monster, visit);
    }
    return mask;
}

// A monster angry for a while stays angry.
WriteBackMask GinnekoLastingAnger(game::ObjView monster) {
    const std::uint16_t anger = monster[CharaRecord::kAngerCounter];
    // A counter of 0 is left alone, so this prolongs anger but does not start it. One already at
    // the lasting value is skipped to avoid a needless write.
    if (anger == 0 || anger == rows::kLastingCounter) return 0;
    monster.Set(CharaRecord::kAngerCounter, rows::kLastingCounter);
    return WriteBack::kMainFields;
}

// --- Items.
WriteBackMask GinnekoRecountNewArrows(game::ObjView item) {
    // Only stacks of 2 to 15 are drawn again; a single piece keeps its number.
    if (game::IsToutekiKind(item[ItemRecord::kKind]) && game::IsItemNumber2To15(item)) {
        VeyraHackGinnekoHard::SetArrowCount(item);
    }
    // The whole record is reported even if no count changed, because callers may have edited other
    // fields just before, such as the bracelet's durability or a pot's number.
    return WriteBack::kWholeRecord;
}

WriteBackMask GinnekoPriceByFloor(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const bool listed = std::ranges::find(rows::kPricedKinds, kind) != std::end(rows::kPricedKinds);
    // Kinds in the stack list are priced only while the stack holds more than one; those in the
    // first list are priced regardless of number.
    const bool stack = std::ranges::find(rows::kPricedStackKinds, kind) != std::end(rows::kPricedStackKinds) &&
                       item[ItemRecord::kNumber] > 1;
    if (!listed && !stack) return 0;
    // Prices start from the pristine definition and not from the item, because this runs on each
    // new turn. With a factor of 2, a buying price of 1000 becomes 2000 and stays there instead of
    // doubling again next turn.
    const game::ItemDefinition definition(kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
    if (definition.IsEmpty()) return 0;
    const std::int64_t factor = ValueOnFloor(rows::kPriceFactors, GinnekoCurrentFloor(), rows::kPriceFactorOtherwise);
    // Buying gets dearer and selling cheaper by the same factor. The division drops the remainder,
    // so a selling price of 500 with factor 3 becomes 166, and a factor of 0 must not appear in
    // the table. The 64-bit arithmetic leaves room for the product.
    const bool changed = game::SetItemPrices(item, std::int64_t{definition.buyPrice} * factor,
                                             std::int64_t{definition.sellPrice} / factor, game::kKeepPrice);
    return changed ? WriteBack::kWholeRecord : 0;
}

}  // namespace
}  // namespace ginneko_hooks

// ---------------------------------------------------------------- GinnekoHard

int VeyraHackGinnekoHard::Init() {
    auto stairs = MakeFakeStairs({});
    // Must be set before the move below hands the trap over. Variant() picks the value, so the
    // harder variants can share this code.
    stairs->trapDataValue = ginneko_rows::ValuesOf(Variant()).fakeStairsValue;
    AddOriginalTrap(std::move(stairs), ginneko_rows::kFakeStairsTrap, 1, hack::kToLastFloor);
    return 0;
}

void VeyraHackGinnekoHard::SetArrowCount(ObjView item) {
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    for (const ginneko_rows::ArrowCount& row : ginneko_rows::kArrowCounts) {
        if (row.kind != kind) continue;
        // The draw lies below the range and the least is then added: a range of 5 with a least of
        // 3 gives 3 to 7. Kinds without a row keep their number.
        game::SetItemNumber(item, static_cast<std::int32_t>(game::GetRandomBelow(row.range)) + row.least);
        return;
    }
}

VeyraHackGinnekoHard::Mask VeyraHackGinnekoHard::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return game::CapStatMaximum(obj, game::CharaRecord::kHp.Offset(), game::CharaRecord::kMaxHp.Offset(),
                                ginneko_rows::kHardHpCap);
}

VeyraHackGinnekoHard::Mask VeyraHackGinnekoHard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = ginneko_rows;
    using game::ItemRecord;
    Mask mask = 0;
    const bool bracelet = obj[ItemRecord::kKind] == rows::kBracelet;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        if (bracelet) obj.Set(ItemRecord::kDurability, rows::kBraceletDurability);
        mask = ginneko_hooks::GinnekoRecountNewArrows(obj);
    }
    // Wear is tested upwards: on a new turn, a bracelet that has reached the worn-out value goes
    // back to its starting durability.
    if (hack::TurnCounterChanged() && bracelet && obj[ItemRecord::kDurability] >= rows::kBraceletWornOut) {
        obj.Set(ItemRecord::kDurability, rows::kBraceletDurability);
        // Plain assignment loses nothing, since the branch above can only have stored this same
        // mask.
        mask = game::WriteBack::kWholeRecord;
    }
    return mask;
}

VeyraHackGinnekoHard::Mask VeyraHackGinnekoHard::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                   GameAddress objAddress) {
    // The level is taken before the first-visit edits, so the turn edits get the level as found
    // even if those rows change it.
    const ginneko_hooks::GinnekoTurnVisit visit{obj[game::CharaRecord::kLevel], objAddress};
    Mask mask = ginneko_hooks::GinnekoMarkMonster(monster_rows::ginneko_table::kHardTable, obj, ext);
    mask |= ginneko_hooks::GinnekoTurnEdits(monster_rows::ginneko_table::kHardTurnTable, obj, ext, visit.level);
    return mask | ginneko_hooks::GinnekoTurnRules(ginneko_hooks::kGinnekoHardTurnRows, obj, visit);
}

void VeyraHackGinnekoHard::Cds1Trap() {
    namespace rows = ginneko_rows;
    // The shared rows go first and the variant's own rows second. Both write the same field, so
    // for a trap kind in both lists the variant's value stays.
    for (const std::span<const rows::TrapValueRow> values :
         {std::span<const rows::TrapValueRow>(rows::kTrapValues), rows::ValuesOf(Variant()).ownTrapRows}) {
        for (const rows::TrapValueRow& row : values) game::SetTrapDataField(row.kind, rows::kTrapField, row.value);
    }
}

void VeyraHackGinnekoHard::Cds1Item() {
    namespace rows = ginneko_rows;
    const rows::Item7A9DBValues& values = rows::ValuesOf(Variant()).item7A9DB;
    game::PatchItem7A9DB(values.a, values.b, values.c);
    // Only the first value depends on the floor here. The second is kept as it is, whereas
    // GinnekoHardest writes it as well.
    game::PatchItem83021(ValueOnFloor(rows::kItem83021Values, ginneko_hooks::GinnekoFloorNumber(),
                                      rows::kItem83021Otherwise),
                         game::KeepValue);
}

void VeyraHackGinnekoHard::Cds1House() {
    namespace rows = ginneko_rows;
    const std::uint16_t floor = ginneko_hooks::GinnekoFloorNumber();
    std::array<std::uint16_t, rows::kHouseRow.size()> row = rows::kHouseRow;
    // Only the first word varies by floor, so the constant row is copied and this one entry
    // replaced. Outside the listed bands the row is written unchanged.
    row[0] = ValueOnFloor(rows::kHouseRowFirst, floor, rows::kHouseRow[0]);
    game::FillSectionRows(game::kSection7, game::RowCountIndex::kSection7, rows::kHouseRowWidth, row);
    WriteHousesByParity(housePop, rows::ValuesOf(Variant()).houses, floor);
}

// ------------------------------------------------------------ GinnekoVeryHard

VeyraHackGinnekoVeryHard::Mask VeyraHackGinnekoVeryHard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = ginneko_rows;
    // This override does not call the Hard hook: it works on new or changed items only and has no
    // bracelet step.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (game::IsTsuboKind(obj[game::ItemRecord::kKind])) {
        game::SetItemNumber(obj, rows::kVeryHardPotLeast +
                                     static_cast<std::int32_t>(game::GetRandomBelow(rows::kVeryHardPotRange)));
    }
    return ginneko_hooks::GinnekoRecountNewArrows(obj);
}

VeyraHackGinnekoVeryHard::Mask VeyraHackGinnekoVeryHard::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                           GameAddress objAddress) {
    const Mask mask = VeyraHackGinnekoHard::ObjConvertMonster(obj, ext, objAddress);
    // Comes after the inherited edits, so an anger counter they have just started is made lasting
    // in the same call.
    return mask | ginneko_hooks::GinnekoLastingAnger(obj);
}

// ------------------------------------------------------------- GinnekoHardest

VeyraHackGinnekoHardest::Mask VeyraHackGinnekoHardest::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = ginneko_rows;
    using game::CharaRecord;
    using game::WriteBack;
    Mask mask =
        game::CapStatMaximum(obj, CharaRecord::kHp.Offset(), CharaRecord::kMaxHp.Offset(), rows::kHardestHpCap);
    mask |= game::CapStatMaximum(obj, CharaRecord::kStrength.Offset(), CharaRecord::kMaxStrength.Offset(),
                                 rows::kHardestStrengthCap);
    mask |= game::LevelDownWhileAbove(obj, rows::kHardestLevelCap);
    if (obj[CharaRecord::kExperience] >= rows::kHardestExperienceCap) {
        obj.Set(CharaRecord::kExperience, rows::kHardestExperienceCap);
        mask |= WriteBack::kCharaBlock;
    }
    mask |= game::CapU32At132(obj, rows::kHardestGitanCap);
    const std::uint16_t seal = obj[CharaRecord::kSealedCounter];
    // Any running seal on the hero is raised to the lasting value. The second test keeps a counter
    // already there from being written again.
    if (seal != 0 && seal != rows::kLastingCounter) {
        obj.Set(CharaRecord::kSealedCounter, rows::kLastingCounter);
        mask |= WriteBack::kCharaBlock;
    }
    // The pinned counter doubles as the mark of a paralysis already handled. The first call sets
    // the hero's paralysis length and raises the pin; while the pin holds the lasting value, later
    // calls leave the paralysis counter to run down instead of refilling it.
    if (obj[CharaRecord::kParalysisCounter] != 0 && obj[CharaRecord::kPinnedCounter] != rows::kLastingCounter) {
        obj.Set(CharaRecord::kParalysisCounter, rows::kHeroParalysis);
        obj.Set(CharaRecord::kPinnedCounter, rows::kLastingCounter);
        game::SetWorkEffectWord(rows::kParalysisEffectWord, rows::kLastingCounter);
        mask |= WriteBack::kCharaBlock;
    }
    // Once the paralysis is over, the pin and the effect word are cleared so that the next one is
    // handled afresh. This also removes a pin from a hero who was not paralysed at all.
    if (obj[CharaRecord::kParalysisCounter] == 0) {
        if (obj.Set(CharaRecord::kPinnedCounter, 0)) mask |= WriteBack::kCharaBlock;
        if (game::WorkEffectWord(rows::kParalysisEffectWord) != 0) {
            game::SetWorkEffectWord(rows::kParalysisEffectWord, 0);
        }
    }
    // Worked out anew on each hero conversion, and ObjConvertMonster reads the flag until the next
    // one overwrites it. The draw comes last in the chain, so it is made only on a new turn on the
    // upper floors.
    wakeAll = hack::TurnCounterChanged() && rows::kUpperFloors.Holds(ginneko_hooks::GinnekoCurrentFloor()) &&
              game::GetRandomBelow(rows::kWakeUpDraws) == 0;
    if (wakeAll) messages.AddMessage(rows::kWakeUpMessage);
    return mask;
}

VeyraHackGinnekoHardest::Mask VeyraHackGinnekoHardest::ObjConvertItem(ObjView obj, ObjExtView,
                                                                      GameAddress objAddress) {
    namespace rows = ginneko_rows;
    using game::ItemRecord;
    Mask mask = 0;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        if (game::IsTsuboKind(kind) || game::IsStaffKind(kind)) {
            game::SetItemNumber(obj, rows::kHardestPotAndStaffNumber);
        }
        // The returned mask can be dropped because the whole record is reported two steps later.
        ginneko_hooks::GinnekoRecountNewArrows(obj);
        obj.Set(ItemRecord::kFlags, obj[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
        mask = game::WriteBack::kWholeRecord;
    }
    // Kept outside the branch for new items, so an item met earlier still gets its texts once the
    // hero is on an upper floor. SetItemTexts stands last in the condition: it runs only for this
    // kind and these floors, and its result decides the write-back.
    if (kind == rows::kBadOnigiri && rows::kUpperFloors.Holds(ginneko_hooks::GinnekoCurrentFloor()) &&
        game::SetItemTexts(obj, objAddress,
                           {rows::kBadOnigiriName, rows::kBadOnigiriName, rows::kBadOnigiriDescription})) {
        mask |= game::WriteBack::kWholeRecord;
    }
    // Repeated on each new turn rather than once per item, since the factor depends on the current
    // floor.
    if (hack::TurnCounterChanged()) mask |= ginneko_hooks::GinnekoPriceByFloor(obj);
    return mask;
}

VeyraHackGinnekoHardest::Mask VeyraHackGinnekoHardest::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                         GameAddress objAddress) {
    namespace rows = ginneko_rows;
    using game::CharaRecord;
    using game::WriteBack;
    const ginneko_hooks::GinnekoTurnVisit visit{obj[CharaRecord::kLevel], objAddress};
    // Uses this variant's own tables and does not chain to the Hard or VeryHard hook, so steps of
    // theirs that are still wanted, such as the lasting anger, are called here directly.
    Mask mask = ginneko_hooks::GinnekoMarkMonster(monster_rows::ginneko_table::kHardestTable, obj, ext);
    mask |= ginneko_hooks::GinnekoTurnEdits(monster_rows::ginneko_table::kHardestTurnTable, obj, ext, visit.level);
    mask |= ginneko_hooks::GinnekoTurnRules(ginneko_hooks::kGinnekoHardestTurnRows, obj, visit);

    // Floating and angry appearances.
    const std::uint16_t floor = ginneko_hooks::GinnekoCurrentFloor();
    if (rows::kUpperFloors.Holds(floor) && game::IsCharaChanged(obj) &&
        (obj[CharaRecord::kMove1] & rows::kFloatingBit) == 0) {
        // Both draws are made once, before the bands are walked, so all bands that hold the floor
        // judge the same two numbers.
        const std::uint32_t floatDraw = game::GetRandomBelow(rows::kAppearanceDraws);
        const std::uint32_t angerDraw = game::GetRandomBelow(rows::kAppearanceDraws);
        for (const rows::AppearanceChances& band : rows::kAppearances) {
            if (!band.floors.Holds(floor)) continue;
            // The chance is the band's number out of kAppearanceDraws: if that were 100, a band
            // value of 15 would accept draws 0 to 14.
            const bool angry = angerDraw < band.angry;
            // Only bands marked kAngerExcludesFloating let anger suppress floating; in the others
            // a monster can get both.
            const bool floating = floatDraw < band.floating &&
                                  !(angry && band.appearance == rows::Appearance::kAngerExcludesFloating);
            if (floating) {
                ginneko_hooks::GinnekoSetBits(obj, CharaRecord::kMove1, rows::kFloatingBit);
                obj.Set(CharaRecord::kByte497, rows::kFloatingColour);
                mask |= WriteBack::kMainFields;
                messages.AddMessage(game::CharaName(obj) + rows::kFloatingMessage);
            }
            if (angry) {
                obj.Set(CharaRecord::kAngerCounter, rows::kLastingCounter);
                // Written after the floating colour in the same byte, so a monster that is both
                // shows the angry one.
                obj.Set(CharaRecord::kByte497, rows::kAngryColour);
                mask |= WriteBack::kMainFields;
                messages.AddMessage(game::CharaName(obj) + rows::kAngryMessage);
            }
        }
    }

    // Counters of every monster.
    mask |= ginneko_hooks::GinnekoLastingAnger(obj);
    // The lasting value is what gets replaced: a monster sealed with it receives a random count
    // from kMonsterSealLeast upwards. Other counts are left to run.
    if (obj[CharaRecord::kSealedCounter] == rows::kLastingCounter) {
        obj.Set(CharaRecord::kSealedCounter, rows::kMonsterSealLeast + game::GetRandomBelow(rows::kMonsterSealRange));
        mask |= WriteBack::kCharaBlock;
    }
    const bool paralysed = obj[CharaRecord::kParalysisCounter] != 0;
    // The effective counter marks a paralysis whose length has been drawn. Without it the length
    // would be drawn again on each call and the paralysis might not run out.
    if (paralysed && obj[CharaRecord::kEffectiveCounter] == 0) {
        obj.Set(CharaRecord::kParalysisCounter,
                rows::kMonsterParalysisLeast + game::GetRandomBelow(rows::kMonsterParalysisRange));
        obj.Set(CharaRecord::kEffectiveCounter, rows::kLastingCounter);
        mask |= WriteBack::kMainFields;
    } else if (!paralysed && obj[CharaRecord::kEffectiveCounter] != 0) {
        // Drops the mark after the paralysis has ended, so that the next one gets a fresh draw.
        obj.Set(CharaRecord::kEffectiveCounter, 0);
        mask |= WriteBack::kMainFields;
    }

    // A wake-up of the whole floor.
    if (wakeAll) mask |= game::SetCharaFlag99ByType(game::kCharaWakes, obj, ext);
    return mask;
}

void VeyraHackGinnekoHardest::OnFloorStart() {
    namespace rows = ginneko_rows;
    // Clears first, so messages left from before do not appear ahead of the name and version.
    messages.Clear();
    messages.AddMessage(GetHackName() + " " + GetVersion());
    if (ginneko_hooks::GinnekoFloorNumber() != rows::kHintFloor) return;
    for (const char* hint : rows::kHints) messages.AddMessage(hint);
}

void VeyraHackGinnekoHardest::Cds1Veyra() {
    game::PatchGameSeqC72D4(ginneko_rows::kHardestGameSeqC72D4);
    game::PatchChr2BBC1(ginneko_rows::kHardestChr2BBC1);
}

void VeyraHackGinnekoHardest::Cds1Item() {
    namespace rows = ginneko_rows;
    // The inherited step has to come first: GinnekoHard's version also patches Item83021, and the
    // later call below must win for this variant's values to stay.
    VeyraHackGinnekoVeryHard::Cds1Item();
    const std::uint16_t floor = ginneko_hooks::GinnekoFloorNumber();
    const bool upper = rows::kUpperFloors.Holds(floor);
    for (const rows::ItemScriptSite& site : rows::kHardestItemScripts) {
        // The switch is on in both cases and the choice of bytes makes the difference. Off the
        // upper floors the site's own bytes are written back, which undoes the upper-floor ones.
        const game::FixedBytesSite written{site.offset, upper ? site.upper : site.own};
        game::ApplySwitch({&written, 1}, game::Switch::kOn);
    }
    // The value is narrowed to one byte, so table entries must lie within 0 to 255.
    game::WriteGameByteList(game::DataOffsets{rows::kHardestItemByteSite},
                            {static_cast<std::uint8_t>(
                                ValueOnFloor(rows::kHardestItemByte, floor, rows::kHardestItemByteOtherwise))});
    game::PatchItem83021(ValueOnFloor(rows::kHardestItem83021Values, floor, rows::kItem83021Otherwise),
                         rows::kHardestItem83021Second);
    game::SetItemDataField(rows::kHardestItemDataKind, rows::kHardestItemDataField, rows::kHardestItemDataValue);
}

void VeyraHackGinnekoHardest::Cds1Map() {
    namespace rows = ginneko_rows;
    const std::uint16_t floor = ginneko_hooks::GinnekoFloorNumber();
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    // Words are written on other floors too, so those of the deep floors do not linger after
    // leaving them.
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(),
                          rows::kDeepFloors.Holds(floor) ? rows::kStateWordsDeep : rows::kStateWordsKept);
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, rows::kMapRowWidth,
                          rows::kShallowMapFloors.Holds(floor) ? rows::kSection4Shallow : rows::kSection4Deep);
    for (const rows::Section3Band& band : rows::kSection3Bands) {
        if (!band.floors.Holds(floor)) continue;
        game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, rows::kMapRowWidth, band.row);
        // The first band that holds the floor wins. Returning here skips the restore below, which
        // would replace the row just written.
        return;
    }
    // Reached when no band holds the floor; it puts the floor's own rows back in place of a band
    // row from an earlier floor.
    game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
}

void VeyraHackGinnekoHardest::Cds1MonsterSetting() {
    namespace rows = ginneko_rows;
    const std::uint16_t floor = ginneko_hooks::GinnekoFloorNumber();
    if (rows::kDeepFloors.Holds(floor)) game::SetFloorByte15C0(rows::kDeepFloorByte15C0);
    game::PatchMain1000E(ValueOnFloor(rows::kMain1000ETests, floor, rows::kMain1000ETestOtherwise),
                         rows::kMain1000ECommand);
}

void VeyraHackGinnekoHardest::Cds3Veyra() {
    namespace rows = ginneko_rows;
    const auto& counters = game::TheGameSnapshot().hero.statusCounters;
    // The counter spans two bytes and both must be tested: a count of 256 has a zero in its low
    // byte. The values for sight are patched in as well, so the change is undone when the
    // blindness ends.
    const bool blind = counters[rows::kBlindnessCounterByte] != 0 || counters[rows::kBlindnessCounterByte + 1] != 0;
    const rows::Main598DValues& values = blind ? rows::kBlindMain598D : rows::kSeeingMain598D;
    game::PatchMain598D(values.a, values.b);
}

}  // namespace hacks

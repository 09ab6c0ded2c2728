// ShinpiNoHokora: every monster at its family's highest level from floor 4,
// a small assortment of items, a short trap table, strong statuses for six
// monsters, permanent monster counters and capped hero counters.

#include "hacks/reproduce/shinpi_no_hokora.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/monster_status_edits.h"

namespace hacks {

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// ---- Hero counters: each lowered to its cap.
struct HokoraCounterCap {
    // Compared as a 16-bit number; a value at or below the cap is left as it is.
    game::ObjField<std::uint16_t> counter;
    std::uint16_t cap;
};
// With these rows a miss counter of 25 drops to 20, while one of 7 stays 7.
constexpr HokoraCounterCap kHokoraHeroCaps[] = {
    {CharaRecord::kParalysisCounter, 10},
    {CharaRecord::kLetPassCounter, 10},
    {CharaRecord::kMissCounter, 20},
};

// ---- Monsters.
constexpr std::uint16_t kHokoraNdobaSpecies = 91;
constexpr std::uint16_t kHokoraGhostSpecies = 92;
// Shared by the pop table, the floor bytes and the effect on species 91, so all three begin on the
// same floor.
constexpr std::uint16_t kHokoraFirstDeepFloor = 4;
constexpr std::uint8_t kHokoraGhostColour = 114;
// The largest value the 16-bit counters hold. ObjConvertMonster also reads it as "already done"
// and doesn't write such a counter again.
constexpr std::uint16_t kHokoraPermanent = 0xFFFF;
// Upper end of a range that has no real end: no 16-bit floor number exceeds it.
constexpr std::uint16_t kHokoraAnyDeeperFloor = 0xFFFF;
// Changed monsters of these species stay sealed.
constexpr std::uint16_t kHokoraSealedSpecies[] = {81, 82, 93, 110, 123};
constexpr game::ObjField<std::uint16_t> kHokoraPermanentCounters[] = {
    CharaRecord::kParalysisCounter, CharaRecord::kLetPassCounter, CharaRecord::kMissCounter};

// ---- Items.
constexpr std::uint16_t kHokoraUnrefreshedBracelet = 109;
constexpr std::uint16_t kHokoraBlowStaff = 352;
// Compared with the item's number, not its kind: a throwing item whose number is exactly 1 is kept
// as it is, apart from being identified.
constexpr std::int32_t kHokoraSingleThrow = 1;
constexpr std::uint16_t kHokoraBracelets[] = {81, 87, 89, 94, 95};
constexpr std::uint16_t kHokoraGrass[] = {161, 176, 177};
constexpr std::uint16_t kHokoraStaffs[] = {352, 355, 356, 357, 358, 368, 361, 364, 369};
// A staff gets this plus a draw below the spread of 3, so 5, 6 or 7.
constexpr std::int32_t kHokoraLeastCharges = 5;
constexpr std::uint32_t kHokoraChargeSpread = 3;
// Whole classes that become one kind.
struct HokoraClassKind {
    bool (*isClass)(std::uint16_t kind);
    std::uint16_t kind;
};
// Each row is tested against the item's kind at that moment, so a kind given by one row is seen by
// the rows after it.
constexpr HokoraClassKind kHokoraClassKinds[] = {
    {game::IsScrollKind, 192},
    {game::IsTsuboKind, 389},
    {game::IsOnigiriKind, 148},
};

bool IsHokoraSingleThrow(game::ConstObjView item) {
    return game::IsToutekiKind(item[ItemRecord::kKind]) && game::GetItemNumber(item) == kHokoraSingleThrow;
}

// The kind, rebuilt only when it differs (a pot of the kind keeps what it holds).
void HokoraBecome(game::ObjView item, std::uint16_t kind) {
    if (item[ItemRecord::kKind] != kind) game::ChangeItemKind(item, kind);
}

// N is taken from the array itself, so the draw can't index past its end when a list grows or
// shrinks. The draw is made even if the item already has a listed kind, so it may move to another
// one.
template <std::size_t N>
void HokoraBecomeOneOf(game::ObjView item, const std::uint16_t (&kinds)[N]) {
    HokoraBecome(item, kinds[game::GetRandomBelow(N)]);
}

// The steps run in order on one record, and `kind` is a lambda so that each test reads the current
// kind. A weapon turned into kind 352 is therefore judged again by the staff step; a stored copy
// of the kind would still say weapon there.
void ConvertNewHokoraItem(game::ObjView item) {
    const auto kind = [&] { return item[ItemRecord::kKind]; };
    if (game::IsWeaponKind(kind()) || game::IsShieldKind(kind()) ||
        (game::IsToutekiKind(kind()) && !IsHokoraSingleThrow(item))) {
        HokoraBecome(item, kHokoraBlowStaff);
    }
    if (game::IsRingKind(kind())) HokoraBecomeOneOf(item, kHokoraBracelets);
    // Grass is redrawn with one exception: status grass that turns up after the floor start keeps
    // its kind. At floor start it is redrawn like the rest.
    if (game::IsGrassKind(kind()) && !(game::IsStatusGrass(kind()) && !hack::IsFloorStart())) {
        HokoraBecomeOneOf(item, kHokoraGrass);
    }
    if (game::IsStaffKind(kind())) {
        HokoraBecomeOneOf(item, kHokoraStaffs);
        // The charge count is set after the kind, so it belongs to the staff the item ends up as.
        const auto spread = static_cast<std::int32_t>(game::GetRandomBelow(kHokoraChargeSpread));
        game::SetItemNumber(item, kHokoraLeastCharges + spread);
    }
    for (const HokoraClassKind& row : kHokoraClassKinds) {
        if (row.isClass(kind())) HokoraBecome(item, row.kind);
    }
    // The spared throwing items keep their blessing or curse, yet the next line still identifies
    // them.
    if (!IsHokoraSingleThrow(item)) game::RemoveBlessingElseCurse(item);
    game::SetIdentified(item);
}

// ---- Statuses.
namespace hokora_status {
using monster_status_edits::Copy;
using monster_status_edits::Edit;
using monster_status_edits::IsWellFormed;
using monster_status_edits::S;
using monster_status_edits::Target;
using monster_status_edits::Words;
// The edits after a Target belong to that type until the next Target, so the copy from 200 touches
// 213 alone. Moving a line across a Target changes which monster it edits.
constexpr Edit kHokoraStatuses[] = {
    Target(213), S(150, 60, 20, 2, 3600), Copy(Words::k8To12, 200),
    Target(199), S(80, 15, 11, 2, 800),
    Target(231), S(150, 50, 15, 2, 2450),
    Target(258), S(200, 45, 12, 2, 3100),
    Target(304), S(80, 30, 18, 2, 500),
    Target(322), S(100, 35, 18, 2, 2400),
};
static_assert(IsWellFormed(kHokoraStatuses));
}  // namespace hokora_status

// ---- Floor bytes +448 and +450 from floor 4.
constexpr std::uint16_t kHokoraDeepFloorBytes = 99;

// ---- Tables.
constexpr std::uint16_t kHokoraLastShallowFloor = 3;
constexpr std::uint16_t kHokoraLastTableFloor = 99;
// Same number as kHokoraNdobaSpecies: its default entries from floor 4 are dropped, while
// ObjConvertMonster still handles one that appears by other means.
constexpr std::uint16_t kHokoraSkippedFamily = 91;
// Families taken as another's.
struct HokoraFamilyAlias {
    std::uint16_t family;
    std::uint16_t takenAs;
};
// Only the family changes; the entry keeps its own floors and pop number. The rows are applied in
// turn to the running value, so a takenAs that matched a later row's family would be mapped once
// more.
constexpr HokoraFamilyAlias kHokoraFamilyAliases[] = {{85, 87}, {86, 87}};
constexpr std::uint8_t kHokoraStatusLevel = 1;

// The rows differ only in their first number; the other three are the same for all five.
constexpr TrapRow kHokoraTrapRows[] = {
    {4, 1, 99, 10}, {8, 1, 99, 10}, {23, 1, 99, 10}, {10, 1, 99, 10}, {35, 1, 99, 10},
};

// The family's level count in its pristine header; 0 when it has no entry.
std::uint8_t HokoraHighestLevel(std::uint16_t family) {
    // Reads the pristine data, so the status edits made by this hack can't shift the level the pop
    // table asks for.
    game::MonsterStatusAll status;
    if (!status.ReadData(game::Monster(family, kHokoraStatusLevel), game::DataSource::kPristine)) return 0;
    return status.Header()[game::MonsterStatusHeader::kLevelCount];
}

}  // namespace

// The mask stays 0 when no counter is above its cap, so an unchanged hero asks for no write-back.
VeyraHackShinpiNoHokora::Mask VeyraHackShinpiNoHokora::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    for (const HokoraCounterCap& cap : kHokoraHeroCaps) {
        if (obj[cap.counter] > cap.cap) {
            obj.Set(cap.counter, cap.cap);
            mask = WriteBack::kCharaBlock;
        }
    }
    return mask;
}

VeyraHackShinpiNoHokora::Mask VeyraHackShinpiNoHokora::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // Runs on every call, before the test for new items, so bracelets already owned are refreshed
    // too. Kind 109 is the one left out.
    if (obj[ItemRecord::kKind] != kHokoraUnrefreshedBracelet && game::RefreshRingDurability(obj)) {
        mask = WriteBack::kWholeRecord;
    }
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return mask;
    ConvertNewHokoraItem(obj);
    return WriteBack::kWholeRecord;
}

VeyraHackShinpiNoHokora::Mask VeyraHackShinpiNoHokora::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    if (game::IsCharaChanged(obj)) {
        const std::uint16_t species = obj[CharaRecord::kSpecies];
        // The floor test is part of this condition: on floors 1 to 3 species 91 falls through to
        // the other branches, matches neither, and gets no effect.
        if (species == kHokoraNdobaSpecies && hack::IsFloorInRange(kHokoraFirstDeepFloor, kHokoraAnyDeeperFloor)) {
            game::EnhanceCharaByFlags(obj, game::EnhanceFlag::kAttackHalf);
        } else if (species == kHokoraGhostSpecies) {
            obj.Set(CharaRecord::kByte497, kHokoraGhostColour);
            obj.Set(CharaRecord::kSealedCounter, kHokoraPermanent);
        } else if (std::ranges::find(kHokoraSealedSpecies, species) != std::end(kHokoraSealedSpecies)) {
            obj.Set(CharaRecord::kSealedCounter, kHokoraPermanent);
        }
        mask = WriteBack::kMainFields;
    }
    for (const auto counter : kHokoraPermanentCounters) {
        // A counter at 0 means the effect isn't running and must stay 0, or each monster would
        // gain all three effects. A running one, say 5, becomes 65535 on whichever pass first sees
        // it, changed monster or not.
        if (obj[counter] != 0 && obj[counter] != kHokoraPermanent) {
            obj.Set(counter, kHokoraPermanent);
            mask = WriteBack::kMainFields;
        }
    }
    return mask;
}

void VeyraHackShinpiNoHokora::Cds1MonsterSetting() {
    // Written on all floors, unlike the two bytes below, which are set only from floor 4.
    game::SetFloorByte15BC(0);
    if (hack::IsFloorNumberInRange(kHokoraFirstDeepFloor, hack::kLastFloorOfAll)) {
        game::SetFloorByte15C0(kHokoraDeepFloorBytes);
        game::SetFloorByte15C2(kHokoraDeepFloorBytes);
    }
}

void VeyraHackShinpiNoHokora::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, hokora_status::kHokoraStatuses);
    ClearDropTypes181To183And286To288(monsterStatus);
}

// Two copies of the default table are cut at the same border. An entry for floors 2 to 8 keeps
// floors 2 and 3 in monsterPop with its own level, and its part from 4 to 8 comes back through
// `deep` at the family's highest level. Both cuts must move together, or floors get doubled or
// left empty.
void VeyraHackShinpiNoHokora::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    monsterPop.RemoveFromFloor(kHokoraFirstDeepFloor, kHokoraLastTableFloor, game::Monster(0, 0));

    // A separate table, so the loop can add to monsterPop without changing the list it walks.
    hack::MonsterPopControl deep;
    deep.LoadDefault(game::TheGameSnapshot().dungeonType);
    deep.RemoveFromFloor(1, kHokoraLastShallowFloor, game::Monster(0, 0));
    for (const hack::PopData& entry : deep.table) {
        if (entry.id == kHokoraSkippedFamily) continue;
        std::uint16_t family = entry.id;
        for (const HokoraFamilyAlias& alias : kHokoraFamilyAliases) {
            if (alias.family == family) family = alias.takenAs;
        }
        // The level comes from the family alone and the entry's own level is ignored, so two
        // entries for levels 1 and 2 of a family both come back at its highest.
        monsterPop.AddOnFloorsWithPopNum(entry.firstFloor, entry.LastFloor(), entry.popNumber,
                                         game::Monster(family, HokoraHighestLevel(family)), 0);
    }
}

void VeyraHackShinpiNoHokora::SetTrapPopControlData() {
    // Empties the table first: only the rows appended next remain, with no default traps beside
    // them.
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, kHokoraTrapRows);
}

}  // namespace hacks

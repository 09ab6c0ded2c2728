// MonsterStick: the floor's staffs drawn for families 109 and 110 and
// written into their scripts, the families' members named after their
// staffs, conversions into the families and into tengu, and the hero's and
// items' small rules.

#include "hacks/monster/monster_stick.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>

#include "game/memory/game_memory.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/trap_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/monster/floor_enemy.h"
#include "items/original_item_staff.h"

namespace hacks {

// Named apart from the category's other files, which share one unity batch.
namespace monster_stick {
namespace {

using game::CharaChangeMode;
using game::CharaRecord;
using game::WriteBack;
using StaffRow = VeyraHackMonsterStick::StaffRow;

// Positions matter: staffIndex stores places in this table, not kinds, so reordering rows changes
// what a stored index means. Index 4, for example, stands for kind 360.
constexpr std::array<StaffRow, VeyraHackMonsterStick::kStaffCountA> kStaffsA{{
    {355, "身がわり"}, {356, "場所替え"}, {357, "かなしばり"}, {358, "一時しのぎ"}, {360, "封印"},
    {361, "鈍足"}, {362, "とうめい"}, {363, "倍速"}, {364, "引きよせ"}, {365, "火ばしら"},
    {366, "いかずち"}, {369, "からぶり"}, {370, "けものみち"}, {371, "転ばぬ先"}, {372, "ばくだん"},
    {376, "イカリ"}, {378, "やりすごし"}, {375, "毒消し"}, {385, "睡眠"}, {381, "高とび"},
}};
// Has one row fewer than kStaffsA and its own order, so the same index names different staffs:
// index 0 is kind 352 here and 355 in kStaffsA.
constexpr std::array<StaffRow, VeyraHackMonsterStick::kStaffCountB> kStaffsB{{
    {352, "ふきとばし"}, {354, "不幸"}, {355, "身がわり"}, {356, "場所替え"}, {357, "かなしばり"},
    {358, "一時しのぎ"}, {359, "痛み分け"}, {361, "鈍足"}, {362, "とうめい"}, {363, "倍速"},
    {364, "引きよせ"}, {365, "火ばしら"}, {367, "回復"}, {370, "けものみち"}, {372, "ばくだん"},
    {376, "イカリ"}, {377, "オオイカリ"}, {378, "やりすごし"}, {381, "高とび"},
}};

using StaffIndexes = decltype(VeyraHackMonsterStick::staffIndex);

// A fresh index into the table, or the table's kind at the row's index.
std::uint16_t PickStaffKind(std::span<const StaffRow> staffs, const StaffIndexes& indexes, int row) {
    // The result here is an index for staffIndex, not an item kind. It is drawn below the table's
    // size, 0-19 for table A and 0-18 for table B.
    if (row == VeyraHackMonsterStick::kFreshIndex) {
        return static_cast<std::uint16_t>(game::GetRandomBelow(static_cast<std::uint32_t>(staffs.size())));
    }
    // The sign is tested before the cast, since a negative row would turn into a huge unsigned
    // number.
    if (row < 0 || static_cast<std::size_t>(row) >= indexes.size()) return 0;
    // Two lookups: the row selects the stored index, and the index selects the kind. With
    // staffIndex[0] at 4, row 0 of table A gives kind 360.
    const std::size_t index = indexes[static_cast<std::size_t>(row)];
    return index < staffs.size() ? staffs[index].kind : 0;
}
// The view points at a string literal of the table, so it stays valid after the call. A negative
// or too large index gives an empty view.
std::string_view NameAt(std::span<const StaffRow> staffs, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < staffs.size() ? staffs[static_cast<std::size_t>(index)].name
                                                                          : std::string_view{};
}

// The custom staffs, in registration order.
constexpr ItemRegistrationRow kItemRows[] = {
    {MakeItem<items::OriginalItemStaffTakatobi>, 381},
    {MakeItem<items::OriginalItemStaffSuimin>, 385},
    {MakeItem<items::OriginalItemStaffYarisugo>, 378},
    {MakeItem<items::OriginalItemStaffDokukeshi>, 375},
};

// The floor-state event byte: 0 on a fresh floor, then "no event".
constexpr std::uint8_t kUndecidedFloor = 0;
// Any value other than 0 stops the next draw; ObjConvertFloorState writes this one once the staffs
// are chosen.
constexpr std::uint8_t kNoEvent = 0xFF;

// Record byte +498: a monster this hack converted.
constexpr auto kMarker = CharaRecord::kTierByte498;
constexpr std::uint8_t kConverted = 1;
constexpr auto kColour = CharaRecord::kByte497;
constexpr std::uint8_t kMove2Bit10 = 0x10;

// A staff-carrying family: its staffs, the word that follows the staff's
// name, its status, and its three levels' monster types from the first.
struct CarrierRow {
    std::uint16_t family;
    std::span<const StaffRow> staffs;
    // The staffIndex entry of level 1.
    std::size_t firstIndex;
    // Appended directly to the staff's short name, with no space between.
    std::string_view word;
    game::CharaStatusValues status;
    // Without a value, StateCarrier leaves the record's word as it is.
    std::optional<std::uint16_t> routine478;
    // Levels 1 to 3 are consecutive types, and the rows of kCarriers follow each other without a
    // gap: 259-261, then 262-264. ConvertPlainMonster counts through both families from the first
    // row, so a new row must keep this run.
    int firstMonsterId;
};
constexpr std::size_t kCarrierLevels = 3;
constexpr CarrierRow kCarriers[] = {
    {109, kStaffsA, 0, "パ王", {.maxHp = 2, .attack = 1, .defence = 999, .speed = 2, .exp = 47}, std::nullopt, 259},
    {110, kStaffsB, kCarrierLevels, "カンガルー", {.maxHp = 2, .attack = 1, .defence = 999, .speed = 2, .exp = 80},
     2830, 262},
};
// Indexed by level - 1 and shared by both families.
constexpr std::array<std::uint8_t, kCarrierLevels> kCarrierColours{158, 152, 115};

// Every carrier's name, its staff's name, its word and the mark, fits the
// name field.
static_assert(std::ranges::all_of(kCarriers, [](const CarrierRow& carrier) {
    return std::ranges::all_of(carrier.staffs, [&](const StaffRow& staff) {
        // Sizes are bytes, not characters, and the extra 1 is the mark. A longer name stops the
        // build instead of overrunning the field.
        return staff.name.size() + carrier.word.size() + 1 <= game::kCharaNameMax;
    });
}));

// The pointer leads into the static table and stays valid; nullptr means the family carries no
// staffs.
const CarrierRow* CarrierOf(std::uint16_t family) {
    const auto* found = std::ranges::find(kCarriers, family, &CarrierRow::family);
    return found == std::end(kCarriers) ? nullptr : found;
}

// The naming pass's rules for a monster whose name lacks the mark.
constexpr std::uint16_t kMimicTenguFamily = 104;
constexpr std::uint16_t kMidoroFamily = 105;
constexpr std::uint16_t kMidoroLevel = 3;
constexpr int kMidoroRoutinesType = 236;

// Conversions of monsters met for the first time.
constexpr std::uint16_t kUnconvertedFamily = 123;
constexpr std::uint16_t kFirstConvertingFloor = 15;
// From this floor the 2% draw makes members of both families.
constexpr std::uint16_t kFirstBothFamiliesFloor = 50;
constexpr std::uint32_t kCarrierChance = 2;
constexpr std::uint32_t kCarrierChanceRange = 100;
constexpr std::uint32_t kVineChanceRange = 300;
constexpr int kVineType = 359;
constexpr game::CharaStatusValues kVineStatus{.maxHp = 3, .attack = 30, .defence = 999, .speed = 1, .exp = 500};
constexpr std::uint16_t kTenguFamily = 102;
// Family 102 by level 1-4.
constexpr std::array<int, 4> kTenguTypes{243, 244, 245, 245};

// Status counters the hooks end or move.
constexpr std::uint32_t kHalfChance = 128;
// Draws run from 0 to 255, so a limit of 128 is one half and kIdentifyChance, 222, is about 87%.
constexpr std::uint32_t kChanceRange = 256;
constexpr std::uint16_t kHeroCounter402From = 10;
constexpr std::uint16_t kMonsterCounter402From = 40;
// The ended counter is left at 1, not 0. That also takes it off the exact values 10 and 40 which
// the hooks test for.
constexpr std::uint16_t kCounterEnding = 1;
constexpr std::uint16_t kHighestCounter406 = 3;

// The hero's fullness at the adventure's start.
constexpr std::uint32_t kLastStartTurn = 1;
constexpr std::uint16_t kStartFullness = 200;

// Items on the floor at its start are mostly identified.
constexpr std::uint32_t kIdentifyChance = 222;

// Named after its staff, the carrier's word, then the mark.
void NameCarrier(game::ObjView record, const CarrierRow& carrier, const VeyraHackMonsterStick& hack,
                 std::uint16_t level) {
    // Level must be 1 to 3, which NameUnmarked checks before coming here. Family 110 at level 2
    // reads entry 3 + 2 - 1 = 4; level 0 of family 109 would wrap below zero.
    const std::size_t index = hack.staffIndex[carrier.firstIndex + level - 1];
    game::SetCharaName(record, NameAt(carrier.staffs, static_cast<int>(index)));
    // The false leaves the mark off; ObjConvertMonster appends it after all naming rules have run.
    game::AppendCharaNameText(record, carrier.word, false);
}

void StateCarrier(game::ObjView record, const CarrierRow& carrier, const VeyraHackMonsterStick& hack,
                  std::uint16_t level) {
    game::SetCharaStatusMarked(record, carrier.status);
    if (carrier.routine478) record.Set(CharaRecord::kRoutineWord478, *carrier.routine478);
    NameCarrier(record, carrier, hack, level);
    // Or-ed in, so the other bits of the byte survive.
    record.Set(CharaRecord::kMove2, record[CharaRecord::kMove2] | kMove2Bit10);
    record.Set(kColour, kCarrierColours[level - 1]);
}

// The first rule that fits wins, and a monster that fits none keeps its name. The caller marks the
// name in either case, so the rules are not tried again until Convert removes the mark.
void NameUnmarked(game::ObjView record, const VeyraHackMonsterStick& hack) {
    const std::uint16_t family = record[CharaRecord::kSpecies];
    const std::uint16_t level = record[CharaRecord::kLevel];
    const bool converted = record[kMarker] == kConverted;
    if (family == kMimicTenguFamily && converted) {
        floor_enemy::MimicTenguChange(record);
    } else if (family == kMidoroFamily && level == kMidoroLevel) {
        // Needs no conversion marker, unlike the other two rules, and uses a narrower change mode
        // than the kFull of Convert.
        game::ApplyMonsterToChara(record, kMidoroRoutinesType, CharaChangeMode::kRoutines468To472);
    } else if (const CarrierRow* carrier = CarrierOf(family);
               carrier != nullptr && converted && level >= 1 && level <= kCarrierLevels) {
        // Only converted carriers get here. One not yet converted is left for ConvertNewMonster,
        // which may change its level and with it the staff it is named after.
        StateCarrier(record, *carrier, hack, level);
    }
}

// Into monster type `id` without its held item, marked as converted.
game::WriteBackMask Convert(game::ObjView record, int id) {
    game::ApplyMonsterToCharaAndDropItem(record, id, CharaChangeMode::kFull);
    // Set after the change of type, so the marker stands whatever the full change writes to the
    // record.
    record.Set(kMarker, kConverted);
    // The naming pass has just marked it: the next pass names it by its marker.
    game::RemoveCharaNameMark(record);
    return WriteBack::kMainFields;
}

// A level of the carrier family drawn.
game::WriteBackMask ConvertToCarrier(game::ObjView record, const CarrierRow& carrier) {
    // The level is drawn afresh and ignores the one the monster had: family 109 becomes one of
    // 259, 260 and 261.
    return Convert(record, carrier.firstMonsterId + static_cast<int>(game::GetRandomBelow(kCarrierLevels)));
}

// Plain monsters deep down: now and then a carrier (of family 109 only above
// kFirstBothFamiliesFloor), else rarely a vine.
game::WriteBackMask ConvertPlainMonster(game::ObjView record, std::uint16_t floor) {
    if (game::GetRandomBelow(kCarrierChanceRange) < kCarrierChance) {
        std::uint32_t m = game::GetRandomBelow(kCarrierLevels * std::size(kCarriers));
        // Above floor 50 the first draw of 0-5 is replaced by one of 0-2, which keeps the result
        // within family 109. From floor 50 on, a draw of 4 gives 259 + 4 = 263, family 110 at
        // level 2.
        if (floor < kFirstBothFamiliesFloor) m = game::GetRandomBelow(kCarrierLevels);
        return Convert(record, kCarriers[0].firstMonsterId + static_cast<int>(m));
    }
    if (game::GetRandomBelow(kVineChanceRange) == 0) {
        Convert(record, kVineType);
        // Must follow Convert, whose full change would otherwise replace these values with those
        // of the type.
        game::SetCharaStatusMarked(record, kVineStatus);
        return WriteBack::kMainFields;
    }
    return 0;
}

// Cases are tried in order and the first that fits returns. A monster that passes the plain test
// on floor 15 or deeper therefore ends there, even when both of its draws miss.
game::WriteBackMask ConvertNewMonster(game::ObjView record) {
    const std::uint16_t family = record[CharaRecord::kSpecies];
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    const CarrierRow* carrier = CarrierOf(family);
    // The marker keeps a carrier from being drawn again, so its level and staff stay the same when
    // its record next counts as changed.
    if (carrier != nullptr && record[kMarker] != kConverted) return ConvertToCarrier(record, *carrier);
    if (floor >= kFirstConvertingFloor && game::IsPlainEnemyMonster(record)) return ConvertPlainMonster(record, floor);
    if (family == kTenguFamily) {
        const std::uint16_t level = record[CharaRecord::kLevel];
        // Levels 3 and 4 both become type 245. A level outside the table only receives the marker
        // and keeps its type.
        if (level >= 1 && level <= kTenguTypes.size()) return Convert(record, kTenguTypes[level - 1]);
        record.Set(kMarker, kConverted);
        return WriteBack::kMainFields;
    }
    return 0;
}

}  // namespace
}  // namespace monster_stick

int VeyraHackMonsterStick::Init() {
    // All four kinds also stand in kStaffsA, and 378 and 381 in kStaffsB, so carriers can draw
    // these custom staffs.
    RegisterItems(*this, monster_stick::kItemRows);
    return 0;
}

VeyraHackMonsterStick::Mask VeyraHackMonsterStick::ObjConvertFloorState(ObjView obj, GameAddress objAddress) {
    using namespace monster_stick;
    // A decided floor keeps its six indexes, so scripts and names agree for as long as the floor
    // lasts.
    if (obj[game::FloorStateRecord::kFloorEvent] != kUndecidedFloor) return 0;
    // Each draw is independent, so two levels may share a staff. Entries 0-2 must come from table
    // A and 3-5 from table B, because the readers pair them that way.
    for (std::size_t k = 0; k < kCarrierLevels; ++k) staffIndex[k] = PickStaffKindA(kFreshIndex);
    for (std::size_t k = kCarrierLevels; k < staffIndex.size(); ++k) staffIndex[k] = PickStaffKindB(kFreshIndex);
    // Written straight to the game's memory instead of through the view, which is why the returned
    // mask can be 0.
    game::WriteGameValue(objAddress + game::FloorStateRecord::kFloorEvent, kNoEvent);
    return 0;
}

void VeyraHackMonsterStick::Cds3MonsterAttack() {
    // Before the first draw all indexes are 0, which gives kind 355 for each level here and 352 in
    // the call below.
    game::PatchChr27525(PickStaffKindA(0), PickStaffKindA(1), PickStaffKindA(2));
    game::PatchChr27A9E(PickStaffKindB(3), PickStaffKindB(4), PickStaffKindB(5));
}

VeyraHackMonsterStick::Mask VeyraHackMonsterStick::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using namespace monster_stick;
    Mask mask = 0;
    // Only the exact value 10 counts. On half of the draws this counter drops to 1 and
    // kTrappedCounter takes over the 10.
    if (obj[CharaRecord::kParalysisCounter] == kHeroCounter402From && game::GetRandomBelow(kChanceRange) < kHalfChance) {
        obj.Set(CharaRecord::kParalysisCounter, kCounterEnding);
        obj.Set(CharaRecord::kTrappedCounter, kHeroCounter402From);
        mask = WriteBack::kCharaBlock;
    }
    if (obj[CharaRecord::kSleepCounter] > kHighestCounter406) {
        obj.Set(CharaRecord::kSleepCounter, kHighestCounter406);
        mask = WriteBack::kCharaBlock;
    }
    // The test of the maximum makes this run once: after the write it is 200, so fullness spent
    // later is not refilled.
    if (game::TheGameSnapshot().totalTurns <= kLastStartTurn && obj[CharaRecord::kMaxFullness] != kStartFullness) {
        obj.Set(CharaRecord::kFullness, kStartFullness);
        obj.Set(CharaRecord::kFullnessThousandths, 0);
        obj.Set(CharaRecord::kMaxFullness, kStartFullness);
        // Nothing set above is lost by returning here, since those branches ask for the same
        // block.
        return WriteBack::kCharaBlock;
    }
    return mask;
}

VeyraHackMonsterStick::Mask VeyraHackMonsterStick::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    // The random draw comes last, so it is spent only on items with this place state at the
    // floor's start.
    if (obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart() &&
        game::GetRandomBelow(monster_stick::kChanceRange) < monster_stick::kIdentifyChance) {
        obj.Set(ItemRecord::kFlags, obj[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
    }
    // The whole record goes back for every new or changed item, even when the draw misses.
    return game::WriteBack::kWholeRecord;
}

VeyraHackMonsterStick::Mask VeyraHackMonsterStick::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace monster_stick;
    // Naming and conversion wait until the floor is decided, as carriers take their names from the
    // floor's staffs.
    if (floor_enemy::FloorUndecided()) return WriteBack::kSkipKindSync;
    Mask mask = 0;
    // Naming runs before conversion. A monster converted below loses its mark again, so the next
    // pass names it by its new family and marker.
    if (game::IsCharaNameUnmarked(obj)) {
        NameUnmarked(obj, *this);
        // The empty text adds nothing but the mark, and it goes on every unmarked monster,
        // including those no rule has touched.
        mask = game::AppendCharaNameText(obj, "", true);
    }
    if (game::IsCharaChanged(obj) && game::IsEnemyMonsterKind(obj) && obj[CharaRecord::kSpecies] != kUnconvertedFamily) {
        mask |= ConvertNewMonster(obj);
    }
    // The counterpart of the hero's rule with 40 in place of 10: half of the draws move the value
    // to kPinnedCounter.
    if (obj[CharaRecord::kParalysisCounter] == kMonsterCounter402From && game::GetRandomBelow(kChanceRange) < kHalfChance) {
        obj.Set(CharaRecord::kParalysisCounter, kCounterEnding);
        obj.Set(CharaRecord::kPinnedCounter, kMonsterCounter402From);
        mask |= WriteBack::kMainFields;
    }
    // Cleared on every pass, whatever the monster's family or marker.
    if (obj[CharaRecord::kStaggerCounter] >= 1) {
        obj.Set(CharaRecord::kStaggerCounter, 0);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

void VeyraHackMonsterStick::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    // Removal has to follow the default fill, which puts the dungeon's own monsters into the list.
    for (const int id : {269, 270, 271}) monsterPop.Remove(game::Monster(id));
}

std::uint16_t VeyraHackMonsterStick::PickStaffKindA(int row) const {
    return monster_stick::PickStaffKind(monster_stick::kStaffsA, staffIndex, row);
}
// Rows 3 to 5 hold the indexes drawn for this table. Rows 0 to 2 were drawn below 20, so an index
// of 19 there would give 0.
std::uint16_t VeyraHackMonsterStick::PickStaffKindB(int row) const {
    return monster_stick::PickStaffKind(monster_stick::kStaffsB, staffIndex, row);
}

// Takes a place in the table, not a row of staffIndex as PickStaffKindA does.
std::string_view VeyraHackMonsterStick::StaffNameA(int index) {
    return monster_stick::NameAt(monster_stick::kStaffsA, index);
}
std::string_view VeyraHackMonsterStick::StaffNameB(int index) {
    return monster_stick::NameAt(monster_stick::kStaffsB, index);
}

}  // namespace hacks

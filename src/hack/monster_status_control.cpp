/*
 * Stores changed monster statuses by kind and level and brings them into the game in two ways.
 * WriteToGame puts the stored headers, status records and level rows into the master block, while
 * ApplyToMonster changes the record of a single monster already present. Edits go through Modify,
 * which creates missing entries from the pristine data, or through Put, which stores a whole
 * status. targets_ caches where each entry belongs, in the order of the map, so it is dropped
 * whenever an entry is added or the map is cleared. The free functions below are ready-made sets
 * of edits and the floor-dependent values some of them need.
 */
#include "hack/monster_status_control.h"

#include <algorithm>
#include <optional>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/util/sjis_text.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/obj_set.h"
#include "hack/monster_status_rows.h"

namespace hack {

namespace {

using game::CharaRecord;
using game::DataSource;
using game::Monster;
using game::MonsterStatusAll;
using game::WriteBack;
using Rec = game::MonsterStatusRecord;

// Level-1 types of the families whose statuses the game keeps per level.
constexpr int kPerLevelTypes[] = {209, 217, 218};
// Level rows are indexed by the level itself, so a table has 100 rows, 0 to 99.
constexpr std::uint16_t kHighestLevel = 99;

// The status counter that the limit-counter flag keeps at 1.
constexpr auto kLimitCounter = CharaRecord::kStatusCounters[(442 - CharaRecord::kStatusCounters.Offset()) / 2];

// The flag bits of record byte +103 and the status's mode for each.
struct FlagBitMode {
    // 0 clears the bit, 1 sets it, and other values leave it as the record has it.
    std::int32_t MonsterStatusAll::*mode;
    std::uint8_t bit;
};
constexpr FlagBitMode kFlagBits[] = {
    {&MonsterStatusAll::flagBit01Mode, 0x01},
    {&MonsterStatusAll::flagBit04Mode, 0x04},
};

// The families the game keeps per level in tables of rows, and where.
struct LevelRowTable {
    std::uint16_t kind;
    game::DataOffset rows;
};
// A kind listed here has its five values written to a level row as well, whenever the entry's key
// and its stored status both belong to such kinds.
constexpr LevelRowTable kLevelRowTables[] = {
    {91, game::kNdobaLevelRows},
    {94, game::kKaenLevelRows},
    {95, game::kKiguniLevelRows},
};

// Null is the normal answer for a kind that has no level rows.
const LevelRowTable* FindLevelRowTable(std::uint16_t kind) {
    for (const LevelRowTable& table : kLevelRowTables) {
        if (table.kind == kind) return &table;
    }
    return nullptr;
}

// Bytes at a master-block offset, in one write; nothing when the range is
// not wholly inside the block.
void WriteBlockBytes(game::DataOffset offset, std::span<const std::uint8_t> bytes) {
    const auto size = static_cast<std::uint32_t>(bytes.size());
    if (const auto address = game::ResolveDataRange(offset, size)) game::WriteGameMemory(*address, bytes.data(), size);
}

// The five values of the status's block as a level row.
std::array<std::uint8_t, game::MonsterLevelRowLayout::kSize> LevelRowBytes(const MonsterStatusAll& status) {
    using Row = game::MonsterLevelRow;
    const game::ConstMonsterStatusView block = status.Status();
    std::array<std::uint8_t, game::MonsterLevelRowLayout::kSize> bytes{};
    // The view writes straight into bytes, so the array is complete once the last Set is done.
    const game::RecordView<game::MonsterLevelRowLayout, std::uint8_t> out(bytes);
    out.Set(Row::kMaxHp, block[Rec::kMaxHp]);
    out.Set(Row::kAttack, block[Rec::kAttack]);
    out.Set(Row::kAttack2, block[Rec::kAttack2]);
    out.Set(Row::kDefence, block[Rec::kDefence]);
    out.Set(Row::kExp, block[Rec::kExp]);
    return bytes;
}

// The status table and the level rows after it: read once a tick, and only
// the bytes that differ from the store are written.
constexpr game::DataOffset kStatusRegionStart = game::kMonsterStatusRegionStart;
constexpr std::uint32_t kStatusRegionSize = game::kMonsterStatusRegionSize;
// Keeps rows 0 to 99 of every table inside the region read at once. A table reaching past it would
// miss the comparison and be written piece by piece on each call.
static_assert(std::ranges::all_of(kLevelRowTables, [](const LevelRowTable& table) {
    return table.rows.Value() + game::MonsterLevelRowLayout::kSize * (kHighestLevel + 1) <=
           kStatusRegionStart.Value() + kStatusRegionSize;
}));

// The snapshot's floor, so all the band lookups of a tick work from the same number.
std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// Drop item changes: the type's drop item becomes `itemKind`.
struct DropRow {
    int type;
    std::uint16_t itemKind;
};
constexpr DropRow kNoDropTypes295To297[] = {{295, 0}, {296, 0}, {297, 0}};
constexpr DropRow kNoDropTypes259To264[] = {{259, 0}, {260, 0}, {261, 0}, {262, 0}, {263, 0}, {264, 0}};
constexpr DropRow kNoDropTypes181To183And286To288[] = {{181, 0}, {182, 0}, {183, 0},
                                                       {286, 0}, {287, 0}, {288, 0}};
// Type 182 is left out here, whereas kDropsOfMinamo changes it too; the two tables are otherwise
// alike.
constexpr DropRow kDropsOfKihachi[] = {{181, 11}, {183, 11}, {286, 23}, {287, 23}, {288, 23}};
constexpr DropRow kDropsOfMinamo[] = {{181, 11}, {182, 11}, {183, 11}, {286, 23}, {287, 23}, {288, 23}};

// Goes through ChangeDropItem, so each listed type gains a stored entry even when its drop item is
// already the wanted one.
void ChangeDropItems(MonsterStatusControl& control, std::span<const DropRow> rows, std::uint8_t rate) {
    for (const DropRow& row : rows) control.ChangeDropItem(row.type, row.itemKind, rate);
}

constexpr SleepWakeRow kInfernoSleepWake[] = {
    {189, 51, 9999, kAllFF, {0x80, 0x80, 0x40}},
    {213, 51, 9999, kAllFF, {0x40, 0xFF, 0xFF}},
    {319, 51, 9999, kAllFF, {0x00, 0x00, 0xFF}},
    {294, 51, 9999, {0x00, 0x00, 0xFF}, {0x00, 0x00, 0xFF}},
};

constexpr SleepWakeRow kShinsouMPISleepWake[] = {
    ByBound(174, 52, {0x00, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}),
    Always(186, kAllFF),
    Always(189, kAllFF),
    ByBound(192, 86, {0x00, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}),
    ByBound(204, 93, {0x00, 0xFF, 0xFF}, kAllFF),
    Always(213, kAllFF),
    Always(254, kAllFF),
    ByBound(282, 72, {0xC0, 0x80, 0x80}, kAllFF),
    Always(291, kAllFF),
    ByBound(294, 93, {0x40, 0xC0, 0xFF}, {0x00, 0x00, 0xFF}),
    ByBound(300, 66, {0x80, 0x40, 0xB3}, kAllFF),
    ByBound(319, 60, {0x00, 0x80, 0xFF}, kAllFF),
    Always(258, kAllFF),
};

// Floor bands of the status routines; floors outside every band take none.
struct FloorBonus {
    // Both ends belong to the band: floor 46 still takes the first row's factors, floor 47 the
    // second's.
    std::uint16_t first, last;
    StatusFloorFactors factors;
};
constexpr FloorBonus kFloorBonuses[] = {
    {21, 46, {1.3, 5, 0}},
    {47, 99, {1.5, 5, 5}},
};

struct FloorStep {
    std::uint16_t first, last;
    std::uint16_t step10;
};
// The bands leave no gap from floor 25 up to 9999; floors 1 to 24 have no step.
constexpr FloorStep kFloorSteps[] = {
    {25, 50, 10},
    {51, 74, 20},
    {75, 9999, 30},
};

// The steps of the floor bands by column: each its base, plus a draw below
// its spread where that is not 0.
enum class FloorStepColumn : std::uint8_t { k30Random, k40, k50, kCount };
struct DrawnStep {
    // The lowest value the step can take, and the only one where spread is 0.
    std::uint16_t base = 0;
    // The draw stays below this number, so base 30 with spread 11 gives 30 to 40.
    std::uint16_t spread = 0;
};
struct FloorStepBand {
    std::uint16_t first, last;
    std::array<DrawnStep, static_cast<std::size_t>(FloorStepColumn::kCount)> steps;
};
// Unlike kFloorSteps these bands end at floor 99, so on floor 120 the step is 0 while
// GetFloorStep10 still gives 30.
constexpr FloorStepBand kFloorStepBands[] = {
    {25, 50, {{{5}, {5}, {5}}}},
    {51, 60, {{{10}, {10}, {10}}}},
    {61, 70, {{{15}, {15}, {15}}}},
    {71, 80, {{{20}, {25}, {20}}}},
    {81, 90, {{{25}, {30}, {30}}}},
    {91, 99, {{{30, 11}, {40}, {50}}}},
};

std::uint16_t GetFloorStep(FloorStepColumn column) {
    const std::uint16_t floor = FloorNumber();
    for (const FloorStepBand& band : kFloorStepBands) {
        if (floor < band.first || floor > band.last) continue;
        // The column's number is the index, so the order of FloorStepColumn must match that of the
        // steps in each band.
        const DrawnStep& step = band.steps.at(static_cast<std::size_t>(column));
        return static_cast<std::uint16_t>(step.base + game::GetRandomBelow(step.spread));
    }
    return 0;
}

// The inferno monster.
constexpr int kInfernoBaseType = 200;
// Gives the look only; the status values come from the base type and the changes made to it.
constexpr int kInfernoLookType = 450;
// The stored key, and so the place in the game's table that receives the result.
constexpr int kInfernoStoredType = 334;

}  // namespace

// Adds an entry that the caller has found to be missing, with hint as its place. A spare node from
// an earlier Clear is used up before a new one is allocated.
MonsterStatusControl::StatusMap::iterator MonsterStatusControl::Insert(StatusMap::const_iterator hint,
                                                                        const Monster& key,
                                                                        const MonsterStatusAll& status) {
    // Needed on each insertion: targets_ runs parallel to the map, and WriteToGame compares only
    // the sizes. Clearing the map and adding as many other keys would otherwise leave the old
    // places in use.
    targets_.clear();
    if (spareNodes_.empty()) return statuses_.emplace_hint(hint, key, status);
    StatusMap::node_type node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    // A node's key can be changed only while it is outside a map. Key and status are both
    // replaced, since the node still holds those of its former entry.
    node.key() = key;
    node.mapped() = status;
    return statuses_.insert(hint, std::move(node));
}

// Finds the status for the key or starts one from the pristine data. An existing one is returned
// with its earlier changes, so successive edits add up.
MonsterStatusAll& MonsterStatusControl::GetOrCreate(const Monster& key) {
    auto found = statuses_.lower_bound(key);
    // lower_bound gives the first key not below the wanted one, so the key is missing exactly when
    // it is still less than that. The same position then serves as the insertion hint.
    if (found == statuses_.end() || key < found->first) {
        found = Insert(found, key, MonsterStatusAll(key, DataSource::kPristine));
    }
    return found->second;
}

// Replaces the whole status, dropping earlier edits of that key. Overwriting keeps targets_ valid,
// because a place depends on the key alone.
void MonsterStatusControl::Put(const Monster& key, const MonsterStatusAll& status) {
    const auto found = statuses_.lower_bound(key);
    if (found == statuses_.end() || key < found->first) {
        Insert(found, key, status);
    } else {
        found->second = status;
    }
}

void MonsterStatusControl::Clear() {
    // The floor start stores about as many again: the nodes are kept for them.
    while (!statuses_.empty()) spareNodes_.push_back(statuses_.extract(statuses_.begin()));
    // The places belonged to the removed entries; the map's next contents can have the same size
    // but other keys.
    targets_.clear();
}

// Runs fn on the status of one type, or on those of levels 1 to 99 for a type in kPerLevelTypes.
// Every status it visits is created first if missing, even when fn then changes nothing.
void MonsterStatusControl::Modify(int monsterType, const std::function<void(MonsterStatusAll&)>& fn) {
    // Only the listed level-1 types spread to all levels; another type of the same family changes
    // just its own entry.
    if (std::find(std::begin(kPerLevelTypes), std::end(kPerLevelTypes), monsterType) == std::end(kPerLevelTypes)) {
        fn(GetOrCreate(Monster(monsterType)));
        return;
    }
    const std::uint16_t family = Monster(monsterType).kind;
    // For type 209 fn runs 99 times, so it must not rely on being called once.
    for (std::uint16_t level = 1; level <= kHighestLevel; ++level) fn(GetOrCreate(Monster(family, level)));
}

void MonsterStatusControl::ChangeDropItem(int monsterType, std::uint16_t itemKind, std::uint8_t rate) {
    Modify(monsterType, [itemKind, rate](MonsterStatusAll& status) { status.SetDropItem(itemKind, rate); });
}

void MonsterStatusControl::ChangeSleepWake(int monsterType, std::uint8_t sleep1, std::uint8_t sleep2,
                                           std::uint8_t sleep3) {
    Modify(monsterType, [sleep1, sleep2, sleep3](MonsterStatusAll& status) {
        SetSleepBytes(status, {sleep1, sleep2, sleep3});
    });
}

void MonsterStatusControl::ChangeSleepWake(int monsterType, std::uint8_t sleep1, std::uint8_t sleep2,
                                           std::uint8_t sleep3, std::uint16_t routine24) {
    Modify(monsterType, [sleep1, sleep2, sleep3, routine24](MonsterStatusAll& status) {
        SetSleepBytes(status, {sleep1, sleep2, sleep3});
        status.SetRoutine(Rec::kRoutine24, routine24);
    });
}

void MonsterStatusControl::ChangeDamaged(int monsterType, int sourceMonsterType) {
    const Monster source(sourceMonsterType);
    Modify(monsterType, [source](MonsterStatusAll& status) { status.CopyRoutine4From(source); });
}

void MonsterStatusControl::ChangeDamaged(std::span<const int> monsterTypes, int sourceMonsterType) {
    // Built once for the whole list instead of once per target, and from pristine data, so edits
    // stored for the source type are not copied.
    const MonsterStatusAll source(Monster(sourceMonsterType), DataSource::kPristine);
    for (const int type : monsterTypes) {
        Modify(type, [&source](MonsterStatusAll& status) {
            // A source of kind 0 changes no routine, though Modify has already created the entry
            // of the target.
            if (source.kind != 0) status.Status().Set(Rec::kRoutine4, source.Status()[Rec::kRoutine4]);
        });
    }
}

void MonsterStatusControl::ChangeErekiLevel(int monsterType, std::uint8_t level) {
    Modify(monsterType, [level](MonsterStatusAll& status) { status.Status().Set(Rec::kErekiLevelLimit, level); });
}

void MonsterStatusControl::ChangeDropItemTypes295To297(std::uint8_t rate) {
    ChangeDropItems(*this, kNoDropTypes295To297, rate);
}

void MonsterStatusControl::ChangeDropItemTypes259To264(std::uint8_t rate) {
    ChangeDropItems(*this, kNoDropTypes259To264, rate);
}

void MonsterStatusControl::ChangeDropItemTypes181To183And286To288(std::uint8_t rate) {
    ChangeDropItems(*this, kNoDropTypes181To183And286To288, rate);
}

// Applies stored statuses to one monster's record and answers which parts have to be written back.
// The name comes from the entry of the monster's look, everything else from the entry of its own
// kind. kAll adds the name, speed and flag bits; the counter limit and the hooks run for either
// value of apply.
game::WriteBackMask MonsterStatusControl::ApplyToMonster(game::ObjView record, StatusApply apply,
                                                          game::ObjExtView ext) const {
    const auto look = statuses_.find(game::MonsterOfCharaLook(record));
    // Without an entry for the look the call ends here, so the own kind's status is not consulted
    // either.
    if (look == statuses_.end()) return 0;
    const bool all = apply == StatusApply::kAll;
    game::WriteBackMask mask = 0;
    const MonsterStatusAll& looked = look->second;
    if (all && !looked.name.empty()) {
        // Up to the name's first zero, cut on a character boundary.
        const std::string_view name(looked.name.c_str());
        // The cut keeps a two-byte character whole, so the length can come out below the maximum.
        // The zero that ends the name follows the copied bytes.
        const std::size_t length = game::SjisCutLength(name, game::kCharaNameMax);
        const auto field = record[CharaRecord::kName];
        std::memcpy(field.data(), name.data(), length);
        field[length] = 0;
        record.Set(CharaRecord::kByte497, looked.nameColour & 0xFF);
        mask = WriteBack::kMainFields;
    }

    const auto own = statuses_.find(game::MonsterOfChara(record));
    // The mask already holds the name change, which must be reported even when the own kind has no
    // entry.
    if (own == statuses_.end()) return mask;
    const MonsterStatusAll& status = own->second;
    if (all) {
        const int speed = status.GetSpeed();
        // Even speeds below 8 are left to the record: 2, 4 and 6 set nothing, while 3 and 8 are
        // written.
        if (speed % 2 != 0 || speed >= 8) {
            game::SetCharaSpeed(record, static_cast<std::int16_t>(speed));
            mask |= WriteBack::kMainFields;
        }
        for (const FlagBitMode& flag : kFlagBits) {
            // Read again for each flag because both bits share this byte. From 0x05 with both
            // modes 0, the first round leaves 0x04 and the second 0x00; a value read before the
            // loop would bring bit 0x01 back.
            const std::uint8_t bits = record[CharaRecord::kFlagByte103];
            const std::int32_t mode = status.*flag.mode;
            // Only a bit that differs is written, so a record that already agrees adds nothing to
            // the mask.
            if (mode == 0 && (bits & flag.bit) != 0) {
                record.Set(CharaRecord::kFlagByte103, bits & ~flag.bit);
                mask |= WriteBack::kMainFields;
            } else if (mode == 1 && (bits & flag.bit) == 0) {
                record.Set(CharaRecord::kFlagByte103, bits | flag.bit);
                mask |= WriteBack::kMainFields;
            }
        }
    }
    // Counters of 0 and 1 stay as they are; 2 or more falls to 1, so the effect is cut short but
    // not ended here.
    if (status.counterCap != 0 && record[kLimitCounter] >= 2) {
        record.Set(kLimitCounter, 1);
        mask |= WriteBack::kMainFields;
    }
    if (!status.hooks.empty()) {
        // The hooks work on the same record after the changes above and report their own through
        // object.mask, which is then added to the answer.
        game::ObjSet object{record, ext};
        for (const game::MonsterStatusHook& hook : status.hooks) hook(object, all);
        mask |= object.mask;
    }
    return mask;
}

StatusFloorFactors GetStatusFloorFactors() {
    const std::uint16_t floor = FloorNumber();
    for (const FloorBonus& band : kFloorBonuses) {
        if (floor >= band.first && floor <= band.last) return band.factors;
    }
    return {};
}

// Sets the five values with the floor's factors applied: hit points are multiplied, attack and
// defence get an addition, and speed and experience pass unchanged.
void SetStatusByFloor(MonsterStatusAll& status, int maxHp, int attack, int defence, int speed, int exp) {
    const StatusFloorFactors factors = GetStatusFloorFactors();
    // The fraction is dropped, so 55 hit points times 1.3 give 71. The step through 64 bits gives
    // values above 65535 a defined result, as a direct conversion from floating point to 16 bits
    // would not.
    const auto hp = static_cast<std::int64_t>(maxHp * factors.maxHp);
    status.SetStatus(static_cast<std::uint16_t>(hp), static_cast<std::uint16_t>(attack + factors.attack),
                     static_cast<std::uint16_t>(defence + factors.defence), static_cast<std::uint16_t>(speed),
                     static_cast<std::uint16_t>(exp));
}

std::uint16_t GetFloorStep10() {
    const std::uint16_t floor = FloorNumber();
    for (const FloorStep& band : kFloorSteps) {
        if (floor >= band.first && floor <= band.last) return band.step10;
    }
    return 0;
}

// Follows the bands of GetFloorStep10, so it gives 20, 40 and 60 from floors 25, 51 and 75 on.
std::uint16_t GetFloorStep20() { return static_cast<std::uint16_t>(2 * GetFloorStep10()); }

// On floors 91 to 99 each call draws anew, so a caller that needs one value for several statuses
// has to keep it.
std::uint16_t GetFloorStep30Random() { return GetFloorStep(FloorStepColumn::k30Random); }

std::uint16_t GetFloorStep40() { return GetFloorStep(FloorStepColumn::k40); }

std::uint16_t GetFloorStep50() { return GetFloorStep(FloorStepColumn::k50); }

// Builds the status in a local copy and stores it under another type, then changes the sleep
// values of four more types. Edits already stored for the base type do not flow in, since the copy
// starts from pristine data.
void ChangeInfernoMonsters(MonsterStatusControl& control) {
    MonsterStatusAll status(Monster(kInfernoBaseType), DataSource::kPristine);
    status.CopyLookFrom(Monster(kInfernoLookType));
    // In the order used by SetStatusByFloor: 300 hit points, attack 142, defence 25, speed 2 and
    // 7200 experience, here without floor factors.
    status.SetStatus(300, 142, 25, 2, 7200);
    const game::MonsterStatusView record = status.Status();
    record.Set(Rec::kWord28, 24863);
    record.Set(Rec::kRoutine18, 2348);
    SetSleepBytes(status, kAllFF);
    status.SetDropItem(0, 0);
    status.Header().Set(game::MonsterStatusHeader::kLevelCount, 1);
    // Makes WriteToGame write the header with the new level count; otherwise it would do so only
    // if the stored kind differed from the key's.
    status.headerChanged = 1;
    // Stored last, because Put copies the status and later changes to the local one would not
    // reach the control.
    control.Put(Monster(kInfernoStoredType), status);
    ChangeSleepWakeRows(control, kInfernoSleepWake);
}

void ChangeDropItemsOfKihachi(MonsterStatusControl& control) { ChangeDropItems(control, kDropsOfKihachi, 0); }

void ChangeDropItemsOfMinamo(MonsterStatusControl& control) { ChangeDropItems(control, kDropsOfMinamo, 0); }

void ChangeSleepWakeByFloorOfShinsouMPI(MonsterStatusControl& control) {
    ChangeSleepWakeRows(control, kShinsouMPISleepWake);
}

void MonsterStatusControl::HoldRegionInView() const {
    // Names the same range that WriteToGame reads, and likewise only while something is stored.
    if (!statuses_.empty()) game::HoldDataBlockRange(kStatusRegionStart, kStatusRegionSize);
}

// Compares the stored statuses with the game's bytes and writes only the differences. The first
// pass over the pieces looks for a mismatch, the second builds the wanted image, and the runs that
// differ are written at the end. It is const because the image buffers and the cached places are
// working storage, not part of the stored statuses.
void MonsterStatusControl::WriteToGame() const {
    if (statuses_.empty()) return;
    const auto region = game::ResolveDataRange(kStatusRegionStart, kStatusRegionSize);
    if (!region) return;
    held_.resize(kStatusRegionSize);
    // A failed read leaves nothing to compare with, so the call ends before anything is written.
    if (!game::ReadGameMemory(*region, held_.data(), kStatusRegionSize)) return;
    // Insert and Clear empty the cache, so equal sizes mean that the places still belong to the
    // present keys.
    if (targets_.size() != statuses_.size()) {
        targets_.clear();
        for (const auto& [key, stored] : statuses_) {
            const std::optional<game::MonsterStatusLocation> at = game::LocateMonsterStatus(key);
            // A key that cannot be located still gets an empty target. Leaving it out would shift
            // the places of all the entries after it.
            targets_.push_back(at ? WriteTarget{key.kind, at->entryOffset, at->levelRecordOffset} : WriteTarget{});
        }
    }
    // Each stored piece at its master-block offset.
    const auto forEachPiece = [&](const auto& visit) {
        auto target = targets_.begin();
        for (const auto& [key, stored] : statuses_) {
            // Advanced before any skip, so targets and entries stay in step.
            const WriteTarget& pristine = *target++;
            // Kind 0 marks a key that was not located; with both offsets 0 there is no place to
            // write to either.
            if (pristine.kind == 0 || (pristine.entryOffset == 0 && pristine.levelRecordOffset == 0)) continue;
            const LevelRowTable* rows = FindLevelRowTable(pristine.kind);
            const LevelRowTable* storedRows = FindLevelRowTable(stored.kind);
            if (rows != nullptr && storedRows != nullptr) {
                // The table is that of the stored status and the row that of the key: a status of
                // kind 94 stored under level 10 goes to row 10 of the kind 94 table. The row's
                // bytes are temporary, so visit must use them before it returns.
                visit(storedRows->rows + game::MonsterLevelRowLayout::kSize * key.level, LevelRowBytes(stored));
            }
            // An unchanged header of the same kind is left out. Offset 0 means that the key has no
            // header place.
            if ((stored.headerChanged != 0 || stored.kind != pristine.kind) && pristine.entryOffset != 0) {
                visit(game::kMonsterStatusTable + static_cast<std::uint32_t>(pristine.entryOffset), stored.entryHeader);
            }
            if (pristine.levelRecordOffset != 0) {
                visit(game::kMonsterStatusTable + static_cast<std::uint32_t>(pristine.levelRecordOffset),
                      stored.statusRecord);
            }
        }
    };
    // The piece's place in the region, if it lies wholly inside.
    const auto regionOffsetOf = [](game::DataOffset offset, std::size_t size) -> std::optional<std::uint32_t> {
        // This wraps round when the offset lies before the region, so the test below checks the
        // start as well and the value is used only after it.
        const std::uint32_t from = offset.Value() - kStatusRegionStart.Value();
        if (offset.Value() < kStatusRegionStart.Value() || from + size > kStatusRegionSize) return std::nullopt;
        return from;
    };
    // When the game holds every piece already, nothing is written.
    bool held = true;
    forEachPiece([&](game::DataOffset offset, std::span<const std::uint8_t> bytes) {
        // One mismatch settles the question, and the remaining pieces are not compared.
        if (!held) return;
        const std::optional<std::uint32_t> from = regionOffsetOf(offset, bytes.size());
        // A piece outside the region counts as a mismatch, since its present bytes were not read.
        held = from && std::equal(bytes.begin(), bytes.end(), held_.begin() + *from);
    });
    if (held) return;
    // Starting from the game's own bytes leaves everything that no piece covers without a
    // difference, and so out of the write.
    wanted_ = held_;
    // Into the image when inside the region, else written as it is.
    forEachPiece([&](game::DataOffset offset, std::span<const std::uint8_t> bytes) {
        if (const std::optional<std::uint32_t> from = regionOffsetOf(offset, bytes.size())) {
            // Where two pieces cover the same bytes, the one visited later, in key order, stays in
            // the image.
            std::copy(bytes.begin(), bytes.end(), wanted_.begin() + *from);
        } else {
            WriteBlockBytes(offset, bytes);
        }
    });
    // `held_` was read in this frozen tick: the bytes between runs may go with them.
    game::WriteDifferingRuns(*region, held_, wanted_, game::kBatchRunJoinGap);
}

// Writes at once, outside the region image and without a comparison. The offset is that of the row
// itself, so the caller has to add the level's distance from the table's start.
void MonsterStatusControl::WriteLevelRow(const MonsterStatusAll& status, game::DataOffset row) {
    WriteBlockBytes(row, LevelRowBytes(status));
}

}  // namespace hack

/*
 * Finds one monster family's status at one level in the master data, fills an editable copy and
 * applies the edits made to it. A key is checked first, then its entry and level record are
 * located in the pristine block, and the bytes at those offsets are read from the pristine copy or
 * from the running game. Families 91, 94 and 95 then have values, speed and name laid over the
 * record. Setters and copy methods change just the bytes held in the object. Speed lives in two
 * places, the speed field and the record's speed class, which are updated together.
 */
#include "game/records/monster_status.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "game/memory/game_memory.h"
#include "game/util/bytes.h"
#include "game/util/sjis_text.h"
#include "game/data/game_data_resource.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_names.h"

namespace game {

namespace {

constexpr std::uint16_t kHighestMonsterLevel = 99;
constexpr std::uint16_t kStatusValueCap = 0x7FFF;
// Halved by StoreSpeed, so the speed class that goes with this cap is 4.
constexpr std::uint16_t kHighestSpeed = 8;

// Families whose values come from a level-row table.
struct LevelRowFamily {
    std::uint16_t family;
    // Start of the family's rows, counted from level 0: the row of level 1 lies 10 bytes further
    // on, that of level 99 lies 990 bytes further on.
    DataOffset rows;
    // The raw name is this followed by the level; family 91 has its own names.
    std::string_view baseName;
};
// ReadData passes baseName.data() on as a C string, so a name here must be a zero-terminated
// literal. The empty view of family 91 has a null data pointer; that family has to take its own
// branch before the name is built.
constexpr LevelRowFamily kLevelRowFamilies[] = {
    {91, kNdobaLevelRows, {}},
    {94, kKaenLevelRows, "火炎入道"},
    {95, kKiguniLevelRows, "キグニ族"},
};
constexpr std::uint16_t kNdobaFamily = 91;

// Families whose objects keep the game's name.
constexpr std::uint16_t kFamiliesKeepingName[] = {34, 37, 38, 91, 94, 95};

const LevelRowFamily* LevelRowFamilyOf(std::uint16_t family) {
    for (const LevelRowFamily& row : kLevelRowFamilies) {
        if (row.family == family) return &row;
    }
    return nullptr;
}

// Kind 0 is refused because it marks an empty status. Level 0 is refused too, as PlaceOf subtracts
// 1 from the level index.
bool IsValidKey(const Monster& monster) {
    return monster.kind >= 1 && monster.kind <= kLastMonsterFamily && monster.level >= 1 &&
           monster.level <= kHighestMonsterLevel;
}

// Reads of the table's values from the pristine copy or the game's block;
// every read lies wholly inside the block.
class StatusReader {
public:
    StatusReader(std::span<const std::uint8_t> pristine, DataSource source) : pristine_(pristine), source_(source) {}

    // Structure bytes, always pristine.
    std::uint8_t PristineByte(std::uint32_t offset) const { return pristine_[offset]; }
    // Unchecked, like PristineByte: the caller must have tested the range with Inside first.
    std::uint16_t PristineU16(std::uint32_t offset) const { return LoadLE<std::uint16_t>(&pristine_[offset]); }
    // The size is compared with what remains after the offset, because offset + size could wrap in
    // 32 bits: 0xFFFFFFFC + 8 gives 4, which would pass as inside.
    bool Inside(std::uint32_t offset, std::uint32_t size) const {
        return offset <= pristine_.size() && size <= pristine_.size() - offset;
    }
    // False, with `out` unchanged, when nothing was read.
    bool Read(std::uint32_t offset, std::uint8_t* out, std::uint32_t size) const {
        // The pristine block's size also bounds reads from the game, so both sources accept the
        // same ranges.
        if (!Inside(offset, size)) return false;
        if (source_ == DataSource::kPristine) {
            std::memcpy(out, &pristine_[offset], size);
            return true;
        }
        // An offset in the block has to be turned into a game address for the whole range; if that
        // fails, the read fails without touching game memory.
        const std::optional<GameAddress> address = ResolveDataRange(DataOffset{offset}, size);
        return address && ReadGameMemory(*address, out, size);
    }

private:
    std::span<const std::uint8_t> pristine_;
    DataSource source_;
};

// Keeps level-row values within the cap that SetStatus uses: 0x9C40 (40000) becomes 0x7FFF
// (32767), while 0x7FFF and lower pass unchanged.
std::uint16_t LevelRowValue(std::uint16_t value) { return (value & 0x8000) != 0 ? kStatusValueCap : value; }

constexpr RoutineCopy kCopyRoutine0[] = {{MonsterStatusRecord::kRoutine0, MonsterStatusRecord::kRoutine0}};
constexpr RoutineCopy kCopyRoutine2[] = {{MonsterStatusRecord::kRoutine2, MonsterStatusRecord::kRoutine2}};
constexpr RoutineCopy kCopyRoutine4[] = {{MonsterStatusRecord::kRoutine4, MonsterStatusRecord::kRoutine4}};
constexpr RoutineCopy kCopyRoutine8[] = {{MonsterStatusRecord::kRoutine8, MonsterStatusRecord::kRoutine8}};
constexpr RoutineCopy kCopyRoutine10[] = {{MonsterStatusRecord::kRoutine10, MonsterStatusRecord::kRoutine10}};
constexpr RoutineCopy kCopyRoutine12[] = {{MonsterStatusRecord::kRoutine12, MonsterStatusRecord::kRoutine12}};
constexpr RoutineCopy kCopyRoutines8To12[] = {{MonsterStatusRecord::kRoutine8, MonsterStatusRecord::kRoutine8},
                                              {MonsterStatusRecord::kRoutine10, MonsterStatusRecord::kRoutine10},
                                              {MonsterStatusRecord::kRoutine12, MonsterStatusRecord::kRoutine12}};
// Words 2, 8, 10 and 12. Words 4 and 6 are not in the list, so the status being edited keeps its
// own.
constexpr RoutineCopy kCopyRoutines2To12[] = {{MonsterStatusRecord::kRoutine2, MonsterStatusRecord::kRoutine2},
                                              {MonsterStatusRecord::kRoutine8, MonsterStatusRecord::kRoutine8},
                                              {MonsterStatusRecord::kRoutine10, MonsterStatusRecord::kRoutine10},
                                              {MonsterStatusRecord::kRoutine12, MonsterStatusRecord::kRoutine12}};
constexpr RoutineCopy kCopyRoutine14[] = {{MonsterStatusRecord::kRoutine14, MonsterStatusRecord::kRoutine14}};
// The name reads source to destination, but the pair holds the destination first: word 14 is set
// from the source's word 16.
constexpr RoutineCopy kCopyRoutine16To14[] = {{MonsterStatusRecord::kRoutine14, MonsterStatusRecord::kRoutine16}};
constexpr RoutineCopy kCopyRoutine14To16[] = {{MonsterStatusRecord::kRoutine16, MonsterStatusRecord::kRoutine14}};
constexpr RoutineCopy kCopyRoutine16[] = {{MonsterStatusRecord::kRoutine16, MonsterStatusRecord::kRoutine16}};

// Where the pristine block holds a key's status: its entry, and its level
// record (0 for none: a family above kLastFamilyWithLevels or without level
// records). Nothing when either lies outside the block.
struct StatusPlace {
    std::uint32_t entry = 0;
    // 0 can stand for none because a real record lies behind the table's start, which is itself
    // above 0.
    std::uint32_t record = 0;
    // Null for families without a level-row table. It points into the constant table, so it stays
    // valid after PlaceOf returns.
    const LevelRowFamily* rows = nullptr;
};
constexpr std::uint32_t kLevelRecordBytes = MonsterStatusLayout::kSize + MonsterStatusAll::kRawNameSize;

// Follows the layout through pristine bytes even when values will come from the game, so edits in
// the running game cannot shift the offsets. The u16 at table + 2 x kind is relative to its own
// position, not to the table's start.
std::optional<StatusPlace> PlaceOf(const StatusReader& reader, const Monster& monster) {
    const std::uint32_t pointer = kMonsterStatusTable.Value() + 2u * monster.kind;
    if (!reader.Inside(pointer, 2)) return std::nullopt;
    StatusPlace place;
    place.entry = pointer + reader.PristineU16(pointer);
    // The 34 bytes tested here cover the header and the name at either of its two positions. They
    // also cover the level slots, since at most four are used and the last begins at entry + 16;
    // the unchecked byte reads below depend on this.
    if (!reader.Inside(place.entry, MonsterStatusHeader::kNameAfterMarker + MonsterStatusAll::kRawNameSize)) {
        return std::nullopt;
    }
    if (monster.kind > kLastFamilyWithLevels) return place;
    place.rows = LevelRowFamilyOf(monster.kind);
    const std::uint8_t levelCount = reader.PristineByte(place.entry + MonsterStatusHeader::kLevelCount.Offset());
    if (levelCount == 0) return place;
    // With 3 records, level 2 uses index 2 (slot at entry + 12) and level 7 falls back to index 3
    // (slot at entry + 14). A count of 5 or more, or a level-row family, uses index 1 at entry +
    // 10.
    const std::uint32_t index = (place.rows != nullptr || levelCount >= MonsterStatusHeader::kOneRecordForAllLevels)
                                    ? 1u
                                    : std::min<std::uint32_t>(monster.level, levelCount);
    const std::uint32_t slot = place.entry + MonsterHeaderLayout::kSize + 2u * (index - 1);
    place.record = slot + reader.PristineByte(slot);
    // Record and name are tested together as 72 bytes, because ReadData fetches them in one read.
    if (!reader.Inside(place.record, kLevelRecordBytes)) return std::nullopt;
    return place;
}

}  // namespace

Monster::Monster(int monsterId) {
    // Tested before the cast, which would turn a negative id into a large unsigned one. Such an
    // id, or one without an index entry, leaves kind and level at their defaults.
    if (monsterId <= 0) return;
    if (const std::optional<MonsterIndexEntry> entry = MonsterIndexEntryOf(static_cast<std::uint32_t>(monsterId))) {
        kind = entry->family;
        level = entry->level;
    }
}

void MonsterStatusAll::Load(const Monster& monster, DataSource source) {
    if (!IsValidKey(monster)) {
        *this = MonsterStatusAll();
        return;
    }
    // Cleared before ReadData, not after, because ReadData sets the speed of families 91, 94 and
    // 95.
    headerChanged = 0;
    counterCap = 0;
    speed = 0;
    hooks.clear();
    if (!ReadData(monster, source)) {
        *this = MonsterStatusAll();
        return;
    }
    if (kind == 0) return;
    const bool keepsName = std::find(std::begin(kFamiliesKeepingName), std::end(kFamiliesKeepingName), kind) !=
                           std::end(kFamiliesKeepingName);
    // Done after ReadData, since it depends on the new kind and raw name. An empty name means the
    // objects keep the game's.
    name = keepsName ? std::string() : RawName();
    nameColour = 0;
}

// The checks that return false come before the first assignment, so a false result leaves the
// object as it was. A later failed read from the game is not reported; the bytes concerned keep
// their earlier values. Hooks, name and colour are left alone here, as is the speed of families
// without level rows.
bool MonsterStatusAll::ReadData(const Monster& monster, DataSource source) {
    const GameDataResource* resource = TheGameDataResource();
    if (!IsValidKey(monster) || resource == nullptr) return false;
    const StatusReader reader(resource->MasterBlock(), source);
    const std::optional<StatusPlace> place = PlaceOf(reader, monster);
    if (!place) return false;
    const std::uint32_t table = kMonsterStatusTable.Value();
    const std::uint32_t entry = place->entry;

    kind = monster.kind;
    level = monster.level;
    extra = 0;
    flagBit01Mode = kKeepBit;
    flagBit04Mode = kKeepBit;
    entryOffset = static_cast<std::int32_t>(entry - table);
    reader.Read(entry, entryHeader.data(), MonsterHeaderLayout::kSize);

    if (kind > kLastFamilyWithLevels) {
        statusRecord.fill(0);
        levelRecordOffset = 0;
        const std::uint32_t at =
            reader.PristineByte(entry + MonsterStatusHeader::kNameAfterHeader) == MonsterStatusHeader::kNameMarker
                ? MonsterStatusHeader::kNameAfterMarker
                : MonsterStatusHeader::kNameAfterHeader;
        // Starts from the current name so that a failed read stores the same name again instead of
        // undefined bytes.
        std::array<char, kRawNameSize> bytes = rawName;
        reader.Read(entry + at, reinterpret_cast<std::uint8_t*>(bytes.data()), kRawNameSize);
        SetRawName(std::string_view(bytes.data(), bytes.size()));
        return true;
    }

    const LevelRowFamily* rows = place->rows;
    if (place->record == 0) {
        // A family without level records.
        statusRecord.fill(0);
        levelRecordOffset = 0;
        rawName.fill(0);
        return true;
    }
    const std::uint32_t record = place->record;
    std::array<std::uint8_t, MonsterStatusLayout::kSize + kRawNameSize> bytes;
    // The buffer is filled with the present record and name first; if the game cannot be read, the
    // copies back below restore them unchanged.
    std::memcpy(bytes.data(), statusRecord.data(), statusRecord.size());
    std::memcpy(bytes.data() + statusRecord.size(), rawName.data(), rawName.size());
    levelRecordOffset = static_cast<std::int32_t>(record - table);
    reader.Read(record, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    std::memcpy(statusRecord.data(), bytes.data(), statusRecord.size());
    SetRawName(std::string_view(reinterpret_cast<const char*>(bytes.data()) + statusRecord.size(), kRawNameSize));
    if (rows == nullptr) return true;

    std::array<std::uint8_t, MonsterLevelRowLayout::kSize> row;
    const std::uint32_t rowAt = rows->rows.Value() + MonsterLevelRowLayout::kSize * level;
    // When the row cannot be read, the values of the level record stay in place.
    if (reader.Read(rowAt, row.data(), MonsterLevelRowLayout::kSize)) {
        const RecordView<MonsterLevelRowLayout, const std::uint8_t> values(row.data());
        const MonsterStatusView status = Status();
        status.Set(MonsterStatusRecord::kExp, LevelRowValue(values[MonsterLevelRow::kExp]));
        status.Set(MonsterStatusRecord::kMaxHp, LevelRowValue(values[MonsterLevelRow::kMaxHp]));
        status.Set(MonsterStatusRecord::kAttack, LevelRowValue(values[MonsterLevelRow::kAttack]));
        status.Set(MonsterStatusRecord::kAttack2, LevelRowValue(values[MonsterLevelRow::kAttack2]));
        status.Set(MonsterStatusRecord::kDefence, LevelRowValue(values[MonsterLevelRow::kDefence]));
    }
    if (kind != kNdobaFamily) {
        // Speed 2 gives speed class 1, and the level is appended to the base name, so level 12
        // ends in "12".
        StoreSpeed(2);
        SetRawName(rows->baseName.data() + std::to_string(level));
        return true;
    }
    // Normal speed unless the level is 60-76 (4) or 99 (1). These constants serve the pristine
    // source and are also the fallback when the game's byte cannot be read; a byte from the game
    // is limited to 8 before it is stored.
    std::uint8_t levelSpeed = 2;
    DataOffset speedInGame{};
    if (level >= 60 && level <= 76) {
        levelSpeed = 4;
        speedInGame = kNdobaFastSpeed;
    } else if (level == kHighestMonsterLevel) {
        levelSpeed = 1;
        speedInGame = kNdobaSlowSpeed;
    }
    if (source == DataSource::kGame && !speedInGame.IsZero()) reader.Read(speedInGame.Value(), &levelSpeed, 1);
    StoreSpeed(std::min<std::uint32_t>(levelSpeed, kHighestSpeed));
    SetRawName(NdobaNameOfLevel(level));
    return true;
}

// The text must not point into rawName, which is zeroed before the copy; ReadData passes local
// buffers for this reason. The limit of 19 out of 20 bytes leaves room for the terminating zero
// that RawName relies on.
void MonsterStatusAll::SetRawName(std::string_view text) {
    const std::string_view name = text.substr(0, text.find('\0'));
    rawName.fill(0);
    std::copy_n(name.begin(), SjisCutLength(name, kRawNameSize - 1), rawName.begin());
}

std::string MonsterStatusAll::RawName() const { return std::string(rawName.data()); }

void MonsterStatusAll::SetName(std::string newName, std::int32_t colourCode) {
    name = std::move(newName);
    if (colourCode != 0) nameColour = colourCode;
}

// The class is half the speed, rounded down and at least 1: speed 6 gives 3, speeds 1 and 2 both
// give 1. Slow speed can therefore be told from normal only by the speed field. A value of 0
// stores class 1 and counts as no speed set, so GetSpeed then returns 2.
void MonsterStatusAll::StoreSpeed(std::uint32_t value) {
    speed = static_cast<std::int32_t>(value);
    Status().Set(MonsterStatusRecord::kSpeedClass, std::max<std::uint32_t>(value / 2, 1));
}

void MonsterStatusAll::SetStatus(std::uint16_t maxHp, std::uint16_t attack, std::uint16_t defence,
                                 std::uint16_t speedValue, std::uint16_t exp) {
    SetValue(MonsterStatusRecord::kMaxHp, maxHp, kStatusValueCap);
    SetValue(MonsterStatusRecord::kAttack, attack, kStatusValueCap);
    SetValue(MonsterStatusRecord::kDefence, defence, kStatusValueCap);
    SetValue(MonsterStatusRecord::kExp, exp, kStatusValueCap);
    SetSpeed(speedValue, kHighestSpeed);
}

void MonsterStatusAll::SetStatusWithAttack2(std::uint16_t maxHp, std::uint16_t attack, std::uint16_t attack2,
                                            std::uint16_t defence, std::uint16_t speedValue, std::uint16_t exp) {
    // A virtual call, so a derived class that overrides SetStatus changes this method's result
    // too.
    SetStatus(maxHp, attack, defence, speedValue, exp);
    SetValue(MonsterStatusRecord::kAttack2, attack2, kStatusValueCap);
}

void MonsterStatusAll::SetValue(StatusWord field, std::uint16_t value, std::uint16_t max) {
    Status().Set(field, std::min(value, max));
}

// Summed in 64 bits so the addition cannot wrap: 65000 + 1000 with max 32767 gives 32767, not a
// small number. A value already above max is lowered to it, even with a delta of 0.
void MonsterStatusAll::AddValue(StatusWord field, std::uint16_t delta, std::uint16_t max) {
    Status().Set(field, std::min<std::int64_t>(max, std::int64_t{Status()[field]} + delta));
}

// 15 x 1.5 is 22.5 and stores 22; with max 20 it stores 20. A factor that is not a number fails
// both comparisons and stores 0.
void MonsterStatusAll::MultiplyValue(StatusWord field, double factor, std::uint16_t max) {
    const double product = Status()[field] * factor;
    // Compared as doubles first: a product beyond any integer, or no number
    // at all, never reaches the conversion.
    const std::int64_t value = product >= max ? max : product > 0 ? static_cast<std::int64_t>(product) : 0;
    Status().Set(field, value);
}

void MonsterStatusAll::SetDropItem(std::uint16_t itemKind, std::uint8_t rate) {
    Status().Set(MonsterStatusRecord::kDropItem, itemKind);
    Status().Set(MonsterStatusRecord::kDropRate, rate);
}

void MonsterStatusAll::SetSpeed(std::uint16_t value, std::uint16_t max) { StoreSpeed(std::min(value, max)); }

// With no speed set and class 2, the current speed counts as 4; a delta of 2 under max 8 then
// stores speed 6 and class 3.
void MonsterStatusAll::AddSpeed(std::uint16_t delta, std::uint16_t max) {
    const std::uint32_t current =
        speed != 0 ? static_cast<std::uint32_t>(speed) : 2u * Status()[MonsterStatusRecord::kSpeedClass];
    StoreSpeed(std::min<std::uint32_t>(max, current + delta));
}

// The source is loaded into a separate pristine object, so edits made to another status are not
// picked up, and naming this status's own family and level restores its pristine words.
void MonsterStatusAll::CopyRoutinesFrom(const Monster& source, std::span<const RoutineCopy> words) {
    const MonsterStatusAll from(source, DataSource::kPristine);
    if (from.kind == 0) return;
    for (const RoutineCopy& word : words) Status().Set(word.destination, from.Status()[word.source]);
}

void MonsterStatusAll::CopyRoutine0From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutine0); }
void MonsterStatusAll::CopyRoutine2From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutine2); }
void MonsterStatusAll::CopyRoutine4From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutine4); }
void MonsterStatusAll::CopyRoutine8From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutine8); }
void MonsterStatusAll::CopyRoutine10From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutine10); }
void MonsterStatusAll::CopyRoutine12From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutine12); }
void MonsterStatusAll::CopyRoutines8To12From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutines8To12); }
void MonsterStatusAll::CopyRoutines2To12From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutines2To12); }
void MonsterStatusAll::CopyRoutine14From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutine14); }
void MonsterStatusAll::CopyRoutine16To14From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutine16To14); }
void MonsterStatusAll::CopyRoutine14To16From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutine14To16); }
void MonsterStatusAll::CopyRoutine16From(const Monster& source) { CopyRoutinesFrom(source, kCopyRoutine16); }

// Takes the values as they stand in the given status, edits included, and applies the caps of
// SetStatusWithAttack2. The source's speed field is not consulted: a slow source with speed 1 has
// class 1 and arrives here as speed 2.
void MonsterStatusAll::CopyBattleValuesFrom(const MonsterStatusAll& source) {
    using R = MonsterStatusRecord;
    const ConstMonsterStatusView from = source.Status();
    SetStatusWithAttack2(from[R::kMaxHp], from[R::kAttack], from[R::kAttack2], from[R::kDefence],
                         static_cast<std::uint16_t>(2 * from[R::kSpeedClass]), from[R::kExp]);
}

void MonsterStatusAll::CopyLookFromWithOffset(const Monster& source, int add) {
    const MonsterStatusAll from(source, DataSource::kPristine);
    if (from.kind == 0) return;
    Header().Set(MonsterStatusHeader::kLook, std::int64_t{from.Header()[MonsterStatusHeader::kLook]} + add);
    // Tests the kind of the status being changed, not that of the source. The look word above is
    // set for either sort of family.
    if (kind <= kLastFamilyWithLevels) {
        Header().Set(MonsterStatusHeader::kWord4, from.Header()[MonsterStatusHeader::kWord4]);
    }
    // Reached only when the source could be loaded; otherwise the header and its mark stay as they
    // were.
    headerChanged = 1;
}

std::optional<MonsterStatusLocation> LocateMonsterStatus(const Monster& monster) {
    const GameDataResource* resource = TheGameDataResource();
    if (!IsValidKey(monster) || resource == nullptr) return std::nullopt;
    const StatusReader reader(resource->MasterBlock(), DataSource::kPristine);
    const std::optional<StatusPlace> place = PlaceOf(reader, monster);
    if (!place) return std::nullopt;
    const std::uint32_t table = kMonsterStatusTable.Value();
    // Both offsets are made relative to the table. A missing record has to stay 0, since
    // subtracting the table's start from it would give a negative offset.
    return MonsterStatusLocation{static_cast<std::int32_t>(place->entry - table),
                                 place->record == 0 ? 0 : static_cast<std::int32_t>(place->record - table)};
}

}  // namespace game

#pragma once

// The game's monster status table (in the CHRDATA module of its master data
// block) and the program's editable copy of one family's status at one level.
//
//   MonsterStatusAll status(Monster(57), DataSource::kPristine);
//   status.MultiplyAttack(1.5, 999);
//   status.SetRoutine4(2349);
//   const std::uint8_t limit = MonsterStatusAll(key, DataSource::kGame).ErekiLevelLimit();
//
// Table layout: one self-relative u16 per family k at table + 2k leads to the
// family's entry: a 10-byte header, then for families 1-172 one u16 slot per
// level index i at entry + 8 + 2i; a level's record lies at its slot + the
// slot's low byte: the 52-byte status record, then its name. Families 173 and
// above have no level records; their name follows the header.

#include <array>
#include <cstdint>
#include <optional>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/data/game_data_block.h"
#include "game/records/monster.h"
#include "game/records/obj_set.h"
#include "game/records/record_field.h"

namespace game {

struct MonsterStatusLayout {
    static constexpr std::uint32_t kSize = 52;
};
struct MonsterHeaderLayout {
    static constexpr std::uint32_t kSize = 10;
};
struct MonsterLevelRowLayout {
    static constexpr std::uint32_t kSize = 10;
};

template <GameScalar T>
using StatusField = Field<MonsterStatusLayout, T>;
// A u16 value or routine word of the status record.
using StatusWord = StatusField<std::uint16_t>;

// One family's status at one level.
struct MonsterStatusRecord {
    // Routine ids of the monster's behaviour, +0 to +26.
    static constexpr FieldArray<MonsterStatusLayout, std::uint16_t, 14> kRoutines{0};
    static constexpr StatusWord kRoutine0{0};
    static constexpr StatusWord kRoutine2{2};
    static constexpr StatusWord kRoutine4{4};  // the reaction to damage
    static constexpr StatusWord kRoutine6{6};
    static constexpr StatusWord kRoutine8{8};
    static constexpr StatusWord kRoutine10{10};
    static constexpr StatusWord kRoutine12{12};
    static constexpr StatusWord kRoutine14{14};
    static constexpr StatusWord kRoutine16{16};
    static constexpr StatusWord kRoutine18{18};
    static constexpr StatusWord kRoutine24{24};
    static constexpr StatusField<std::uint8_t> kByte28{28};
    static constexpr StatusField<std::uint8_t> kByte29{29};
    // Bytes +28 and +29 as one word.
    static constexpr StatusWord kWord28{28};
    static constexpr StatusField<std::uint8_t> kErekiLevelLimit{30};
    // 1 normal, 2 double, 3 triple.
    static constexpr StatusWord kSpeedClass{32};
    static constexpr StatusWord kMaxHp{34};
    static constexpr StatusWord kAttack{36};
    static constexpr StatusWord kAttack2{38};
    static constexpr StatusWord kDefence{40};
    static constexpr StatusWord kExp{42};
    static constexpr StatusField<std::uint8_t> kSleep{44};
    static constexpr StatusField<std::uint8_t> kDropRate{45};
    static constexpr StatusField<std::uint8_t> kWake46{46};
    static constexpr StatusField<std::uint8_t> kWake47{47};
    static constexpr StatusWord kDropItem{48};  // 0 = none
};
using MonsterStatusBuffer = std::array<std::uint8_t, MonsterStatusLayout::kSize>;
using MonsterStatusView = RecordView<MonsterStatusLayout, std::uint8_t>;
using ConstMonsterStatusView = RecordView<MonsterStatusLayout, const std::uint8_t>;

// The header of a family's entry.
struct MonsterStatusHeader {
    // The family's look; object records keep it at +456.
    static constexpr Field<MonsterHeaderLayout, std::uint16_t> kLook{0};
    static constexpr Field<MonsterHeaderLayout, std::uint16_t> kWord4{4};
    static constexpr Field<MonsterHeaderLayout, std::uint16_t> kWord6{6};
    // The number of level records; kOneRecordForAllLevels or more: one record
    // serves every level.
    static constexpr Field<MonsterHeaderLayout, std::uint8_t> kLevelCount{8};
    static constexpr std::uint8_t kOneRecordForAllLevels = 5;
    // Families above kLastFamilyWithLevels: the name lies at entry + 12, or at
    // entry + 14 when the byte at entry + 12 is the marker.
    static constexpr std::uint32_t kNameAfterHeader = 12;
    static constexpr std::uint8_t kNameMarker = 0x10;
    static constexpr std::uint32_t kNameAfterMarker = 14;
};
// Families 1-172 have level records.
inline constexpr std::uint16_t kLastFamilyWithLevels = 172;
using MonsterHeaderBuffer = std::array<std::uint8_t, MonsterHeaderLayout::kSize>;
using MonsterHeaderView = RecordView<MonsterHeaderLayout, std::uint8_t>;
using ConstMonsterHeaderView = RecordView<MonsterHeaderLayout, const std::uint8_t>;

// Families 91, 94 and 95 take these values per level from a table of rows
// instead of their level record. A value with bit 15 set reads as 0x7FFF.
struct MonsterLevelRow {
    static constexpr Field<MonsterLevelRowLayout, std::uint16_t> kExp{0};
    static constexpr Field<MonsterLevelRowLayout, std::uint16_t> kMaxHp{2};
    static constexpr Field<MonsterLevelRowLayout, std::uint16_t> kAttack{4};
    static constexpr Field<MonsterLevelRowLayout, std::uint16_t> kAttack2{6};
    static constexpr Field<MonsterLevelRowLayout, std::uint16_t> kDefence{8};
};

inline constexpr DataOffset kMonsterStatusTable{0x4D004};
// The row of level L of a family's level-row table lies at its offset + 10 L.
inline constexpr DataOffset kNdobaLevelRows{0x545D9};   // family 91
inline constexpr DataOffset kKaenLevelRows{0x549C1};    // family 94
inline constexpr DataOffset kKiguniLevelRows{0x54DA9};  // family 95
// Family 91's speed at levels 60-76 and at level 99, as the game holds them.
inline constexpr DataOffset kNdobaFastSpeed{0x21C33};
inline constexpr DataOffset kNdobaSlowSpeed{0x21C1C};
// The status table and the level rows after it (the last table's 100 rows),
// which a tick's view serves from one read.
inline constexpr DataOffset kMonsterStatusRegionStart = kMonsterStatusTable;
inline constexpr std::uint32_t kMonsterStatusRegionSize =
    kKiguniLevelRows.Value() + MonsterLevelRowLayout::kSize * 100 - kMonsterStatusTable.Value();

// Run for every object of the status's family and level in the per-object
// pass; `apply` is the flag the pass applies the status with.
using MonsterStatusHook = std::function<void(ObjSet& object, bool apply)>;

// A pair of routine words: the word of this status set from the word of another.
struct RoutineCopy {
    StatusWord destination;
    StatusWord source;
};

// Where the pristine table holds a key's status, as Load finds it: offsets
// from the table's start of its entry and of its level record (0 for none).
// Nothing for a key Load leaves empty.
struct MonsterStatusLocation {
    std::int32_t entryOffset = 0;
    std::int32_t levelRecordOffset = 0;
};
std::optional<MonsterStatusLocation> LocateMonsterStatus(const Monster& monster);

class MonsterStatusAll : public Monster {
public:
    static constexpr std::size_t kRawNameSize = 20;
    // -1 in a flag-bit mode: leave the bit as it is.
    static constexpr std::int32_t kKeepBit = -1;

    MonsterStatusAll() = default;
    MonsterStatusAll(const Monster& monster, DataSource source) { Load(monster, source); }
    MonsterStatusAll(const MonsterStatusAll&) = default;
    MonsterStatusAll& operator=(const MonsterStatusAll&) = default;
    virtual ~MonsterStatusAll() = default;

    // Reads the status afresh and clears what a hack added to it. A key
    // outside families 1-311 or levels 1-99, or an entry the resource does
    // not hold whole, leaves the empty status (kind 0).
    void Load(const Monster& monster, DataSource source);
    // Reads kind, level, offsets, header, status record and raw name; a key
    // outside families 1-311 or levels 1-99 changes nothing. A level above
    // the family's level count reads the family's top level. Without an open
    // game a read from the game keeps the fields it would have filled.
    // False when the key is outside or the resource lacks the entry or its
    // record (some fields may then be read).
    bool ReadData(const Monster& monster, DataSource source);

    // Maximum HP, attack, defence and experience capped at 0x7FFF; the speed
    // at 8, with the speed class from it.
    virtual void SetStatus(std::uint16_t maxHp, std::uint16_t attack, std::uint16_t defence, std::uint16_t speed,
                           std::uint16_t exp);
    // SetStatus, then the second attack capped at 0x7FFF.
    virtual void SetStatusWithAttack2(std::uint16_t maxHp, std::uint16_t attack, std::uint16_t attack2,
                                      std::uint16_t defence, std::uint16_t speed, std::uint16_t exp);

    // The raw name up to its terminating zero.
    std::string RawName() const;
    // The name given to the family's objects; a colour code of 0 keeps the
    // colour.
    void SetName(std::string newName, std::int32_t colourCode);
    MonsterStatusView Status() { return MonsterStatusView(statusRecord); }
    ConstMonsterStatusView Status() const { return ConstMonsterStatusView(statusRecord); }
    MonsterHeaderView Header() { return MonsterHeaderView(entryHeader); }
    ConstMonsterHeaderView Header() const { return ConstMonsterHeaderView(entryHeader); }
    // The highest level of the family's Ereki boxes.
    std::uint8_t ErekiLevelLimit() const { return Status()[MonsterStatusRecord::kErekiLevelLimit]; }

    // The value families: a value of the status record (maximum HP, attack,
    // second attack, defence, experience) set to min(value, max), raised to
    // min(max, value + delta), or multiplied to min(max, value x factor)
    // with the product truncated (0 when it is below 0).
    void SetValue(StatusWord field, std::uint16_t value, std::uint16_t max);
    void AddValue(StatusWord field, std::uint16_t delta, std::uint16_t max);
    void MultiplyValue(StatusWord field, double factor, std::uint16_t max);
    void SetMaxHp(std::uint16_t value, std::uint16_t max) { SetValue(MonsterStatusRecord::kMaxHp, value, max); }
    void SetAttack(std::uint16_t value, std::uint16_t max) { SetValue(MonsterStatusRecord::kAttack, value, max); }
    void SetAttack2(std::uint16_t value, std::uint16_t max) { SetValue(MonsterStatusRecord::kAttack2, value, max); }
    void SetDefence(std::uint16_t value, std::uint16_t max) { SetValue(MonsterStatusRecord::kDefence, value, max); }
    void SetExp(std::uint16_t value, std::uint16_t max) { SetValue(MonsterStatusRecord::kExp, value, max); }
    void AddMaxHp(std::uint16_t delta, std::uint16_t max) { AddValue(MonsterStatusRecord::kMaxHp, delta, max); }
    void AddAttack(std::uint16_t delta, std::uint16_t max) { AddValue(MonsterStatusRecord::kAttack, delta, max); }
    void AddAttack2(std::uint16_t delta, std::uint16_t max) { AddValue(MonsterStatusRecord::kAttack2, delta, max); }
    void AddDefence(std::uint16_t delta, std::uint16_t max) { AddValue(MonsterStatusRecord::kDefence, delta, max); }
    void MultiplyMaxHp(double factor, std::uint16_t max) { MultiplyValue(MonsterStatusRecord::kMaxHp, factor, max); }
    void MultiplyAttack(double factor, std::uint16_t max) { MultiplyValue(MonsterStatusRecord::kAttack, factor, max); }
    void MultiplyAttack2(double factor, std::uint16_t max) {
        MultiplyValue(MonsterStatusRecord::kAttack2, factor, max);
    }
    void MultiplyDefence(double factor, std::uint16_t max) {
        MultiplyValue(MonsterStatusRecord::kDefence, factor, max);
    }
    void MultiplyExp(double factor, std::uint16_t max) { MultiplyValue(MonsterStatusRecord::kExp, factor, max); }

    // A routine word of the status record.
    void SetRoutine(StatusWord word, std::uint16_t id) { Status().Set(word, id); }
    void SetRoutine2(std::uint16_t id) { SetRoutine(MonsterStatusRecord::kRoutine2, id); }
    void SetRoutine4(std::uint16_t id) { SetRoutine(MonsterStatusRecord::kRoutine4, id); }
    void SetRoutine6(std::uint16_t id) { SetRoutine(MonsterStatusRecord::kRoutine6, id); }
    void SetRoutine8(std::uint16_t id) { SetRoutine(MonsterStatusRecord::kRoutine8, id); }
    void SetRoutine12(std::uint16_t id) { SetRoutine(MonsterStatusRecord::kRoutine12, id); }
    void SetRoutine14(std::uint16_t id) { SetRoutine(MonsterStatusRecord::kRoutine14, id); }
    void SetRoutine16(std::uint16_t id) { SetRoutine(MonsterStatusRecord::kRoutine16, id); }

    void SetDropItem(std::uint16_t kind, std::uint8_t rate);
    // Bits of a flag byte of the status record (+28, +29) set or cleared.
    void SetRecordFlags(StatusField<std::uint8_t> byte, std::uint8_t bits) {
        Status().Set(byte, Status()[byte] | bits);
    }
    void ClearRecordFlags(StatusField<std::uint8_t> byte, std::uint8_t bits) {
        Status().Set(byte, Status()[byte] & ~bits);
    }

    // The speed (1 slow, 2 normal, 4 double, 6 triple) set to min(value,
    // max), or raised to min(max, current + delta), the current speed being
    // twice the speed class while none is set; the speed class follows.
    void SetSpeed(std::uint16_t value, std::uint16_t max);
    // The speed, or twice the speed class while none is set.
    int GetSpeed() const { return speed != 0 ? speed : 2 * Status()[MonsterStatusRecord::kSpeedClass]; }
    void AddSpeed(std::uint16_t delta, std::uint16_t max);

    // The copy family: routine words taken from the pristine status of
    // another family; nothing for a source of kind 0.
    void CopyRoutinesFrom(const Monster& source, std::span<const RoutineCopy> words);
    void CopyRoutine0From(const Monster& source);
    void CopyRoutine2From(const Monster& source);
    void CopyRoutine4From(const Monster& source);
    void CopyRoutine8From(const Monster& source);
    void CopyRoutine10From(const Monster& source);
    void CopyRoutine12From(const Monster& source);
    void CopyRoutines8To12From(const Monster& source);
    void CopyRoutines2To12From(const Monster& source);
    void CopyRoutine14From(const Monster& source);
    void CopyRoutine16To14From(const Monster& source);
    void CopyRoutine14To16From(const Monster& source);
    void CopyRoutine16From(const Monster& source);
    // The look of another family (plus `add`), and for families below 173
    // header word +4 with it; marks the header changed.
    void CopyLookFrom(const Monster& source) { CopyLookFromWithOffset(source, 0); }
    // SetStatusWithAttack2 with the source's maximum HP, attacks, defence,
    // experience and twice its speed class.
    void CopyBattleValuesFrom(const MonsterStatusAll& source);
    void CopyLookFromWithOffset(const Monster& source, int add);

    // Offsets from the table's start; 0 for none.
    std::int32_t entryOffset = 0;
    std::int32_t levelRecordOffset = 0;
    MonsterHeaderBuffer entryHeader{};
    MonsterStatusBuffer statusRecord{};
    std::vector<MonsterStatusHook> hooks;
    // The name given to the family's objects; empty keeps the game's.
    std::string name;
    // Colour code of the family's objects; 0 for none.
    std::int32_t nameColour = 0;
    // 1 slow, 2 normal, 4 double, 6 triple; 0: twice the speed class.
    std::int32_t speed = 0;
    // The header is written back into the game.
    std::uint8_t headerChanged = 0;
    // The objects' counter +442 is kept at 1 or below.
    std::uint8_t counterCap = 0;
    // Zero-terminated Shift-JIS, as the table holds it.
    std::array<char, kRawNameSize> rawName{};
    // Bits 0x01 and 0x04 of the objects' flag byte +103: -1 keep, 0 clear, 1 set.
    std::int32_t flagBit01Mode = kKeepBit;
    std::int32_t flagBit04Mode = kKeepBit;

private:
    void StoreSpeed(std::uint32_t value);
    void SetRawName(std::string_view text);
};

}  // namespace game

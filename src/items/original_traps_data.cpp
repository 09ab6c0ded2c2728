// The catalogue's definition table and its one applier.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/trap_data.h"
#include "hack/original_trap.h"
#include "items/original_traps.h"

namespace items {

namespace {

using hack::OriginalTrap;

// Where a record field's value comes from.
enum class From : std::uint8_t {
    kNotSet,         // the field is not part of the definition
    kRoutineId,      // the trap's routineId
    kTrapDataValue,  // the trap's trapDataValue
    kFixed,          // the row's value
};

// The value is read only when from is kFixed; the other sources ignore it, so kRoutineId and
// kDataValue leave it at 0.
struct FieldValue {
    From from;
    std::uint16_t value = 0;
};

// Rows are filled by position, so the order of the members is part of the table's format.
// appearanceKind is signed only so that -1 can mean that 340 is left alone.
struct TrapDefinitionRow {
    TrapRow row;
    std::uint32_t colour;
    // The game trap kind whose appearance (value 0) goes to 340; -1 none.
    std::int32_t appearanceKind;
    FieldValue routine;                     // 346
    std::array<std::uint16_t, 3> routines;  // 348, 350, 352
    FieldValue dataValue;                   // 344
    std::string_view name;
    // Each form takes the place of its own byte length.
    std::array<std::string_view, 6> forms;
};

constexpr std::uint32_t kNone = OriginalTrap::kNoColour;
constexpr FieldValue kRoutineId{From::kRoutineId};
constexpr FieldValue kDataValue{From::kTrapDataValue};
constexpr FieldValue Fixed(std::uint16_t value) { return {From::kFixed, value}; }
// These three go to 348, 350 and 352 in this order. Only the kKaidan row takes the stairs' set;
// the fake stairs keep the traps' set.
constexpr std::array<std::uint16_t, 3> kTrapRoutines = {4904, 4905, 4906};
constexpr std::array<std::uint16_t, 3> kStairsRoutines = {4908, 4909, 4910};

// A row must stand at the index of its TrapRow value, because DefinitionOf indexes without
// searching. A row with {} for its forms gets only the full name.
constexpr std::array<TrapDefinitionRow, 16> kDefinitions = {{
    {TrapRow::kDaikanpa, 0xFF0000FF, 21, kRoutineId, kTrapRoutines, kDataValue, "大寒波のワナ",
     {"大寒波ワナ", "大寒波", "寒波"}},
    {TrapRow::kDaikouzui, 0xFF22FF22, 34, kRoutineId, kTrapRoutines, kDataValue, "大洪水のワナ",
     {"大洪水ワナ", "大洪水", "洪水"}},
    {TrapRow::kDokukeshi, 0xFF22FF22, 12, kRoutineId, kTrapRoutines, kDataValue, "毒消しのワナ",
     {"毒消のワナ", "毒消ワナ", "毒消"}},
    {TrapRow::kIkaku, 0xFF22FF22, 32, kRoutineId, kTrapRoutines, kDataValue, "胃拡のワナ",
     {"胃拡ワナ", "胃拡"}},
    {TrapRow::kIshuku, 0xFFFF2222, 32, kRoutineId, kTrapRoutines, kDataValue, "胃縮のワナ",
     {"胃縮ワナ", "胃縮"}},
    {TrapRow::kKunekune, 0xFFFF2222, 38, kRoutineId, kTrapRoutines, kDataValue, "くねくねのワナ",
     {"くねくねワナ", "くねくね罠", "くねくね", "不幸"}},
    {TrapRow::kShiawase, 0xFF22FF22, 38, kRoutineId, kTrapRoutines, kDataValue, "幸せのワナ",
     {"幸せワナ", "幸せ"}},
    {TrapRow::kGamara, 0xFF22FF22, 37, kRoutineId, kTrapRoutines, kDataValue, "ガマラのワナ",
     {"ガマラの罠", "ガマラ罠", "ガマラ", "ガマ"}},
    {TrapRow::kGamaguchi, 0xFFEE82EE, 37, kRoutineId, kTrapRoutines, kDataValue, "ガマグッチのワナ",
     {"ガマグッチの罠", "ガマグッチ罠", "ガマグッチ", "ガマグチ", "ガマグ", "ガマ"}},
    {TrapRow::kGamagon, 0xFFFFD400, 37, kRoutineId, kTrapRoutines, kDataValue, "ガマゴンのワナ",
     {"ガマゴンの罠", "ガマゴン罠", "ガマゴン", "ガマゴ", "ガマ"}},
    {TrapRow::kDeroderoYaki, kNone, 32, Fixed(4937), kTrapRoutines, kDataValue, "焼きおにの湯", {}},
    {TrapRow::kFuuinbasami, 0xFF000000, 10, Fixed(4936), kTrapRoutines, kDataValue, "封印バサミ", {}},
    {TrapRow::kNormalTorabasami, kNone, 10, Fixed(4936), kTrapRoutines, kDataValue, "トラバサミ", {}},
    {TrapRow::kOnigiri, 0xFFFF0000, 32, Fixed(4936), kTrapRoutines, kDataValue, "おにぎり罠", {}},
    {TrapRow::kKaidan, kNone, -1, Fixed(4907), kStairsRoutines, Fixed(0), "階段", {}},
    {TrapRow::kNiseKaidan, 0xFFFFFFFF, -1, Fixed(4907), kTrapRoutines, kDataValue, "にせ階段", {}},
}};

// Also catches a row left out: the array would be padded with a zeroed row whose TrapRow is 0,
// which matches no index but the first.
constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < kDefinitions.size(); ++i) {
        if (static_cast<std::size_t>(kDefinitions[i].row) != i) return false;
    }
    return true;
}
static_assert(RowsInEnumOrder());

const TrapDefinitionRow& DefinitionOf(TrapRow row) { return kDefinitions[static_cast<std::size_t>(row)]; }

// Copies the value at the time of the call. A routineId or trapDataValue changed after SetTrapInfo
// does not reach recordFields until SetTrapInfo runs again.
void SetField(OriginalTrap& trap, std::int32_t offset, FieldValue value) {
    switch (value.from) {
    case From::kNotSet:
        return;
    case From::kRoutineId:
        trap.recordFields[offset] = trap.routineId;
        return;
    case From::kTrapDataValue:
        trap.recordFields[offset] = trap.trapDataValue;
        return;
    case From::kFixed:
        trap.recordFields[offset] = value.value;
        return;
    }
}

// The three routine ids at 348, 350 and 352.
void SetFollowingRoutines(OriginalTrap& trap, const std::array<std::uint16_t, 3>& routines) {
    for (std::size_t k = 0; k < routines.size(); ++k) {
        // The ids are 16-bit, hence steps of 2: k = 0, 1, 2 gives 348, 350, 352.
        trap.recordFields[348 + 2 * static_cast<std::int32_t>(k)] = routines[k];
    }
}

// Shared by the table's rows and SetTrapLooks, so both write the same set of offsets. A negative
// appearanceKind writes nothing at 340.
void ApplyFields(OriginalTrap& trap, std::int32_t appearanceKind, FieldValue routine,
                 const std::array<std::uint16_t, 3>& routines, FieldValue dataValue) {
    if (appearanceKind >= 0) {
        trap.recordFields[340] = game::TrapFirstValueOf(static_cast<std::uint16_t>(appearanceKind));
    }
    SetField(trap, 346, routine);
    SetFollowingRoutines(trap, routines);
    SetField(trap, 344, dataValue);
}

void ApplyRowFields(OriginalTrap& trap, const TrapDefinitionRow& row) {
    ApplyFields(trap, row.appearanceKind, row.routine, row.routines, row.dataValue);
}

void ApplyLooks(OriginalTrap& trap, std::uint32_t colour, std::string_view name,
                const std::array<std::string_view, 6>& forms) {
    trap.colour = colour;
    // Only the first form is tested, so a definition with any short forms must put one in
    // forms[0]; otherwise the rest are ignored and just kName is set.
    if (forms[0].empty()) {
        trap.texts[hack::TrapTextId::kName] = std::string(name);
        return;
    }
    // SetNameTexts' places 4, 6, ... 16.
    std::array<std::string, 7> places;
    for (const std::string_view form : forms) {
        // Characters take two bytes here, so 寒波 is 4 bytes long and lands in place 0, and 大寒波ワナ is
        // 10 bytes and lands in (10 - 4) / 2 = 3. An empty form wraps round to a huge unsigned
        // number, which is why the next line tests for it before storing. A form over 17 bytes is
        // dropped without notice, and of two forms with the same length the later one wins.
        const std::size_t place = (form.size() - hack::TrapTextId::kShortestForm) / 2;
        if (!form.empty() && place < places.size()) places[place] = std::string(form);
    }
    trap.SetNameTexts(std::string(name), places[0], places[1], places[2], places[3], places[4], places[5],
                      places[6]);
}

void ApplyRowLooks(OriginalTrap& trap, const TrapDefinitionRow& row) {
    ApplyLooks(trap, row.colour, row.name, row.forms);
}

}  // namespace

// The hack must have set routineId and trapDataValue by now, since the row's fields copy them.
void OriginalTrapRowBase::SetTrapInfo() {
    ApplyRowFields(*this, DefinitionOf(row_));
    ApplyRowLooks(*this, DefinitionOf(row_));
}

// Does for a caller's definition what SetTrapInfo does for a row, with 346 and 344 always taken
// from the trap. The kind is unsigned here, so 340 is always written.
void SetTrapLooks(OriginalTrap& trap, const TrapLooks& looks) {
    ApplyFields(trap, looks.appearanceKind, kRoutineId, kTrapRoutines, kDataValue);
    ApplyLooks(trap, looks.colour, looks.name, looks.forms);
}

void OriginalTrapDefault::SetTrapInfo() {
    // When the kind has no pristine data, a default TrapData stands in, and its values go into the
    // fields below.
    const game::TrapData data = game::TrapData::Pristine(gameKind).value_or(game::TrapData{});
    recordFields[340] = data.value0;
    // Here 346 takes the kind's own second value, not routineId as in most of the table's rows.
    recordFields[346] = data.value1;
    SetFollowingRoutines(*this, kTrapRoutines);
    // Replaces whatever trapDataValue the hack had set, so that the member and field 344 agree.
    trapDataValue = data.value5;
    recordFields[344] = trapDataValue;
    SetNameTexts(data.name);
}

}  // namespace items

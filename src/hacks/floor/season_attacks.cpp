// Season: the monster attacks of a floor start and of every tick, the
// floor-start monster values, the monster table and the houses.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/data_array.h"
#include "game/records/monster.h"
#include "game/script/camp_routines.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_breath_fragments.h"
#include "game/script/chr_chance_routines.h"
#include "game/script/chr_guard_chain_routines.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/chr_typed_routines.h"
#include "game/script/chr_value_list_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/season.h"

namespace hacks {
namespace season_attacks {
namespace {

using Season = VeyraHackSeason::Season;

// This and kRestore are markers that stand in a value list where a number would go. They let a row
// change one argument of a patch and pass over the others.
constexpr int kKeep = game::KeepValue;
constexpr int kRestore = game::RestoreValue;

// --- Values by season and floor number -----------------------------------------


constexpr game::FloorRange kAnyFloor{0, 0xFFFF};
// The ranges overlap: floor 85 lies in 50-99, 76-99, 80-89 and 80-99. Where a choice has several
// matching cases, their order decides.
constexpr game::FloorRange kFloors1To79{1, 79};
constexpr game::FloorRange kFloors50To79{50, 79};
constexpr game::FloorRange kFloors50To99{50, 99};
constexpr game::FloorRange kFloors70To99{70, 99};
constexpr game::FloorRange kFloors76To99{76, 99};
constexpr game::FloorRange kFloors80To89{80, 89};
constexpr game::FloorRange kFloors80To99{80, 99};
constexpr game::FloorRange kFloors87To99{87, 99};
constexpr game::FloorRange kFloors90To99{90, 99};

using SeasonAttackValues = game::PatchValues;

// Holds when both the season set and the floor range hold; kInEverySeason or kAnyFloor leaves one
// of the two open.
struct SeasonAttackCase {
    SeasonSet seasons;
    game::FloorRange floors;
    SeasonAttackValues values{};
};

// The values of the first case whose seasons and floors hold, else `otherwise`.
struct SeasonAttackChoice {
    // Room for four cases, which the PatchChr1F413 row uses up. Entries from caseCount on are
    // blank and are not looked at.
    std::array<SeasonAttackCase, 4> cases{};
    std::size_t caseCount = 0;
    SeasonAttackValues otherwise{};

    // The first match wins, so special cases go before general ones. For PatchChr1F413 on floor
    // 85, winter gives 10, 20, 25 because its case is listed first, while the other seasons give
    // 40, 50, 55. On floor 30 outside winter no case holds and 20, 30, 35 is returned.
    const SeasonAttackValues& On(int season, std::uint16_t floor) const {
        for (std::size_t i = 0; i < caseCount; ++i) {
            if (cases[i].seasons.Holds(season) && cases[i].floors.Holds(floor)) return cases[i].values;
        }
        // Returned by reference, as are the case values, so the choice must outlive the use of the
        // result; the rows of the constant table do.
        return otherwise;
    }
};

// The form in which a case is written in the table. When copies it into a SeasonAttackCase,
// because the storage behind an initializer list does not outlive the expression.
struct SeasonCaseOf {
    SeasonSet seasons;
    game::FloorRange floors;
    std::initializer_list<int> values;
};
// With no cases, On goes straight to the fallback values, whatever the season and floor.
constexpr SeasonAttackChoice Always(std::initializer_list<int> values) { return {{}, 0, game::PatchValuesOf(values)}; }
// Keeps the cases in the order written, which On relies on, and takes the values for all remaining
// seasons and floors last.
constexpr SeasonAttackChoice When(std::initializer_list<SeasonCaseOf> cases, std::initializer_list<int> otherwise) {
    SeasonAttackChoice choice{{}, 0, game::PatchValuesOf(otherwise)};
    // Reaching a throw during constant evaluation is a compile error, so a table row with a fifth
    // case does not build.
    if (cases.size() > choice.cases.size()) throw "too many cases";
    for (const SeasonCaseOf& c : cases) {
        choice.cases[choice.caseCount++] = {c.seasons, c.floors, game::PatchValuesOf(c.values)};
    }
    return choice;
}

// --- Kinds of step --------------------------------------------------------------

using SeasonPatcher = void (*)(std::span<const int>);
// Patch functions differ in their number of arguments; behind this common signature they fit in
// one table.
struct SeasonPatchStep {
    SeasonPatcher patch;
    SeasonAttackChoice values;
};
// Wraps a patch function given at compile time so that it takes its arguments from a span of
// values. Its arity is checked against the fixed size of the value array, so a function with too
// many arguments does not build.
template <auto Patch>
constexpr SeasonPatchStep SeasonPatch(SeasonAttackChoice values) {
    static_assert(game::PatchArityOf(Patch) <= std::tuple_size_v<SeasonAttackValues>);
    return {game::CallPatchWithValues<Patch>, values};
}

// The beam (B) and discharge (A) attacks with their first `count` values.
enum class SeasonValueListForm : std::uint8_t { kDischarge, kBeam };
struct SeasonValueListStep {
    SeasonValueListForm form;
    std::uint16_t routine;
    // How many of the chosen values are passed on. The value array has a fixed size, and what lies
    // beyond this count is ignored.
    std::size_t count;
    SeasonAttackChoice values;
};

// A named attack with one effect row (its four values alike; negative: the
// value's 16-bit two's complement) and at most one condition word.
struct SeasonMessageStep {
    std::uint16_t routine;
    std::string_view name;
    std::uint16_t effect;
    // Signed here so that a row can say -10; the applier turns it into the 16-bit word.
    std::int16_t value;
    std::uint32_t condition;  // 0: none
    game::ChrAttackTarget target;
};

// The bad-breath routines, all with the one condition word.
enum class SeasonBreathForm : std::uint8_t { kFragmentA, kFragmentB, kFragmentsAB };
constexpr std::uint32_t kSeasonBreathCondition = 0x2000005D;
// Fragment A's kind: a big rice ball.
constexpr std::uint16_t kSeasonBreathKind = 148;
struct SeasonBreathStep {
    SeasonBreathForm form;
    std::uint16_t routine;
};

struct SeasonTypedStep {
    std::uint16_t routine;
    game::ChrTypedValue type;
    std::uint32_t value;
};

// The guard-chain routines with one monster parameter.
enum class SeasonGuardForm : std::uint8_t { kObjectsA, kValueObjects };
struct SeasonGuardStep {
    SeasonGuardForm form;
    std::uint16_t routine;
    // A single number in the row, handed over as a list of one.
    std::int32_t parameter;
    std::uint8_t value = 0;  // kValueObjects' chance
};

struct SeasonValueCStep {
    std::uint16_t routine;
    std::uint32_t value;
};

// For routines that need no values from the table: the writer gets the routine number and nothing
// else.
struct SeasonFixedStep {
    void (*write)(std::uint16_t);
    std::uint16_t routine;
};

// WriteDataValues of `width` bytes at each offset, the markers honoured.
struct SeasonDataStep {
    // Offsets and chosen values are paired by position, so a case needs as many values as there
    // are offsets.
    std::array<std::uint32_t, 5> offsets{};
    std::size_t offsetCount = 0;
    int width = 1;
    SeasonAttackChoice values;
};
constexpr SeasonDataStep SeasonData(std::initializer_list<std::uint32_t> offsets, int width,
                                    SeasonAttackChoice values) {
    SeasonDataStep step{{}, 0, width, values};
    // As in When, too many entries stop the build instead of running past the array.
    if (offsets.size() > step.offsets.size()) throw "too many offsets";
    for (const std::uint32_t offset : offsets) step.offsets[step.offsetCount++] = offset;
    return step;
}
// The common case of one offset and one byte.
constexpr SeasonDataStep SeasonByte(std::uint32_t offset, SeasonAttackChoice values) {
    return SeasonData({offset}, 1, values);
}

// The byte at the offset: the family of the chosen monster type.
struct SeasonFamilyByteStep {
    // The choice holds monster type ids and not the byte itself; the applier looks up the family,
    // so the table can name monsters.
    std::uint32_t offset;
    SeasonAttackChoice typeIds;
};

using SeasonAttackStep =
    std::variant<SeasonPatchStep, SeasonValueListStep, SeasonMessageStep, SeasonBreathStep, SeasonTypedStep,
                 SeasonGuardStep, SeasonValueCStep, SeasonFixedStep, SeasonDataStep, SeasonFamilyByteStep>;

constexpr std::uint32_t kDanceCondition = 0x1000006B;
// 1F B0 02 00 04 (0xB002 := 4) from floor 80; the game's own bytes on 1-79.
constexpr std::uint32_t kB002Command = 124827;

// The floor start's attacks, in order.

constexpr SeasonAttackStep kSeasonAttackSteps[] = {
    SeasonPatch<game::PatchChr3C86D>(Always({50})),
    SeasonPatch<game::PatchChr3C86B>(Always({10})),
    SeasonValueListStep{SeasonValueListForm::kBeam, 3495, 3,
                        When({{kInEverySeason, kFloors80To99, {10, 20, 60}}}, {10, 20, 40})},
    SeasonValueListStep{SeasonValueListForm::kDischarge, 2838, 1, Always({50})},
    SeasonValueListStep{SeasonValueListForm::kDischarge, 2644, 1, Always({60})},
    SeasonMessageStep{3475, "遠吠え!!", 1947, 10, 0, game::ChrAttackTarget::kAlternative},
    SeasonMessageStep{3452, "目潰し攻撃!!", 1862, 20, 0, game::ChrAttackTarget::kAlternative},
    SeasonBreathStep{SeasonBreathForm::kFragmentA, 2675},
    SeasonBreathStep{SeasonBreathForm::kFragmentB, 2859},
    SeasonBreathStep{SeasonBreathForm::kFragmentsAB, 3402},
    SeasonMessageStep{3029, "不気味なダンス", 1993, -10, kDanceCondition, game::ChrAttackTarget::kSearch},
    SeasonMessageStep{3419, "不気味なダンス", 1990, -5, kDanceCondition, game::ChrAttackTarget::kSearch},
    SeasonTypedStep{3411, game::ChrTypedValue::kCall06D6With78, 33},
    SeasonGuardStep{SeasonGuardForm::kValueObjects, 3372, 1818, 15},
    SeasonGuardStep{SeasonGuardForm::kObjectsA, 2623, 1818},
    SeasonGuardStep{SeasonGuardForm::kValueObjects, 3459, 1861, 35},
    SeasonGuardStep{SeasonGuardForm::kObjectsA, 3494, 1861},
    SeasonValueCStep{3474, 25},
    SeasonFixedStep{game::WriteChrRoutine3418, 3418},
    SeasonPatch<game::PatchChr4C0A0>(When({{kInEverySeason, kFloors80To99, {100}}}, {50})),
    SeasonFamilyByteStep{216122, When({{kInEverySeason, kFloors80To99, {282}}}, {63})},
    SeasonPatch<game::PatchItem83021>(When({{kInSummer, kFloors80To99, {50, kKeep}}}, {20, kKeep})),
    // H - 15, H - 5, H; winter's 10, 20, 25 are H = 25.
    SeasonPatch<game::PatchChr1F413>(When({{kInWinter, kAnyFloor, {10, 20, 25}},
                                           {kInEverySeason, kFloors50To79, {30, 40, 45}},
                                           {kInEverySeason, kFloors80To89, {40, 50, 55}},
                                           {kInEverySeason, kFloors90To99, {50, 60, 65}}},
                                          {20, 30, 35})),
    SeasonPatch<game::PatchChr39061>(When({{kInEverySeason, kFloors50To79, {20, 30, 40}},
                                           {kInEverySeason, kFloors80To89, {30, 40, 50}},
                                           {kInEverySeason, kFloors90To99, {40, 50, 60}}},
                                          {10, 20, 30})),
    SeasonPatch<game::PatchChr243B2>(
        When({{kInAutumn, kFloors76To99, {kKeep, kKeep, kKeep, -10}}}, {kKeep, kKeep, kKeep, -3})),
    SeasonPatch<game::PatchChr1CCFB>(When({{kInAutumn, kAnyFloor, {127, 8447, 127, 12543, 127, 16639}}},
                                          {kRestore, kRestore, kRestore, kRestore, kRestore, kRestore})),
    SeasonPatch<game::PatchChr3A22B>(When({{kInAutumn, kFloors50To79, {kKeep, kKeep, kKeep, 20}},
                                           {kInAutumn, kFloors80To99, {kKeep, kKeep, kKeep, 30}}},
                                          {kKeep, kKeep, kKeep, 10})),
    SeasonData({kB002Command, kB002Command + 1, kB002Command + 2, kB002Command + 3,
                kB002Command + 4},
               1,
               When({{kInEverySeason, kFloors1To79, {kRestore, kRestore, kRestore, kRestore, kRestore}}},
                    {0x1F, 0xB0, 0x02, 0x00, 0x04})),
    SeasonPatch<game::PatchChr1E382>(When({{kInWinter, kAnyFloor, {50, 50, 50}}}, {30, 30, 30})),
    SeasonByte(240537, Always({50})),
    SeasonByte(117093, When({{kInWinter, kAnyFloor, {0}}}, {26})),
    SeasonByte(225424, When({{kInWinter, kAnyFloor, {0}}, {kInEverySeason, kFloors90To99, {0}}}, {26})),
    SeasonData({535315}, 2, When({{kInEverySeason, kFloors87To99, {3456}}}, {kRestore})),
    SeasonPatch<game::PatchChr272F9>(
        When({{kInWinter, kAnyFloor, {kKeep, kKeep, kKeep, kKeep, 50, 20}}}, {kKeep, kKeep, kKeep, kKeep, 75, 50})),
    SeasonPatch<game::PatchChr220D6>(
        When({{kInSummer, kAnyFloor, {kKeep, kKeep, kKeep, kKeep, 50, 50}}}, {kKeep, kKeep, kKeep, kKeep, 13, 13})),
    SeasonPatch<game::PatchChr39299>(When({{kInSummer, kFloors80To99, {kKeep, kKeep, 5}}}, {kKeep, kKeep, 10})),
    SeasonPatch<game::PatchChr39AD2>(When({{kInSpring, kFloors80To99, {kKeep, kKeep, 30}}}, {kKeep, kKeep, 10})),
    SeasonPatch<game::PatchMainC9A8>(When({{kInWinter, kAnyFloor, {10}}, {kInSummer, kAnyFloor, {40}}}, {20})),
    SeasonPatch<game::PatchChr48025>(Always({100})),
};

// The visitor for the step table: std::visit calls the overload for the type a step holds. A step
// type added to the variant without an overload here does not compile. Season and floor are fixed
// for the whole pass, so every row is judged by the same pair.
struct SeasonStepApplier {
    int season;
    std::uint16_t floor;

    const SeasonAttackValues& Chosen(const SeasonAttackChoice& choice) const { return choice.On(season, floor); }

    void operator()(const SeasonPatchStep& step) const { step.patch(Chosen(step.values)); }
    void operator()(const SeasonValueListStep& step) const {
        const SeasonAttackValues& chosen = Chosen(step.values);
        // Sized by the row's count and not by the value array. The beam row passes 10, 20, 60 on
        // floors 80 to 99, while a discharge row passes its single value.
        game::ChrValueList values(static_cast<std::uint32_t>(step.count));
        for (std::uint32_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint32_t>(chosen[i]);
        if (step.form == SeasonValueListForm::kBeam) {
            game::WriteChrRoutineValueListB(step.routine, values);
        } else {
            game::WriteChrRoutineValueListA(step.routine, values);
        }
    }
    void operator()(const SeasonMessageStep& step) const {
        // The conversion is modulo 65536: -10 becomes 65526 and -5 becomes 65531.
        const auto value = static_cast<std::uint16_t>(step.value);
        // No condition has to become an empty list; a list holding 0 would still be one condition
        // word.
        const Data::Array<std::uint32_t> conditions =
            step.condition == 0 ? Data::Array<std::uint32_t>{} : Data::Array<std::uint32_t>{step.condition};
        game::WriteChrMessageEffectRoutine(step.routine, std::string(step.name),
                                           {game::ChainedValueRow(step.effect, value, value, value, value)},
                                           conditions, game::ChrRedirect::kNone, step.target);
    }
    // The three forms share one condition and differ in the fragments written. The rice ball kind
    // goes to the form with fragment A alone.
    void operator()(const SeasonBreathStep& step) const {
        const Data::Array<std::uint32_t> conditions{kSeasonBreathCondition};
        switch (step.form) {
        case SeasonBreathForm::kFragmentA:
            game::WriteChrRoutineFragmentA(step.routine, conditions, kSeasonBreathKind);
            break;
        case SeasonBreathForm::kFragmentB:
            game::WriteChrRoutineFragmentB(step.routine, conditions);
            break;
        case SeasonBreathForm::kFragmentsAB:
            game::WriteChrRoutineFragmentsAB(step.routine, conditions, 0);
            break;
        }
    }
    void operator()(const SeasonTypedStep& step) const {
        game::WriteChrRoutineTyped(step.routine, step.type, step.value, game::ChrAttackCalls::kTested7032);
    }
    // The value is passed on for kValueObjects alone; kObjectsA rows leave it at 0 and it is not
    // read. The row for routine 3372 passes 15 and the list {1818}.
    void operator()(const SeasonGuardStep& step) const {
        const game::ChrParameterList list{step.parameter};
        if (step.form == SeasonGuardForm::kValueObjects) {
            game::WriteChrRoutineValueObjects(step.routine, step.value, list);
        } else {
            game::WriteChrRoutineObjectsA(step.routine, list);
        }
    }
    void operator()(const SeasonValueCStep& step) const { game::WriteChrRoutineWithValueC(step.routine, step.value); }
    void operator()(const SeasonFixedStep& step) const { step.write(step.routine); }
    void operator()(const SeasonDataStep& step) const {
        const SeasonAttackValues& chosen = Chosen(step.values);
        for (std::size_t i = 0; i < step.offsetCount; ++i) {
            // One call for each offset keeps every value with its own place. On floors 80 to 99
            // the five bytes from kB002Command become 1F B0 02 00 04. With width 2, 3456 (0x0D80)
            // is stored as 80 0D.
            game::WriteDataValues(game::DataOffsets{step.offsets[i]}, {chosen[i]}, step.width,
                                  game::ByteOrder::kLittleEndian);
        }
    }
    // Goes from type id to family: the byte at 216122 gets the family of type 282 on floors 80 to
    // 99 and that of type 63 elsewhere.
    void operator()(const SeasonFamilyByteStep& step) const {
        const game::Monster monster(Chosen(step.typeIds)[0]);
        game::WriteDataValues(game::DataOffsets{step.offset}, {monster.kind}, 1, game::ByteOrder::kLittleEndian);
    }
};

// --- Every tick -------------------------------------------------------------------

// The first two kinds of PatchChr2247E and the byte pair, each a winter draw.
constexpr std::uint32_t kSeasonWinterOdds = 128;
constexpr int kPoisonGrass = 173;
constexpr int kJumpGrass = 176;
constexpr int kConfusionGrass = 174;
constexpr int kBlindingGrass = 186;
// The kind byte lies after its value byte in the data, so the two offsets are kept apart and
// written as a list.
constexpr std::uint32_t kSeasonGrassKindOffset = 140352;
constexpr std::uint32_t kSeasonGrassValueOffset = 140328;
// A kind and the value that belongs to it, kept together so that a change of grass can't leave the
// old value behind.
struct SeasonGrassPair {
    std::uint8_t kind;
    std::uint8_t value;
};
constexpr SeasonGrassPair kSleepGrassPair{175, 30};
constexpr SeasonGrassPair kFireGrassPair{181, 26};
constexpr SeasonGrassPair kNumbGrassPair{185, 26};
// The level-3 staff kind by season.
constexpr std::array<int, 4> kSeasonStaffKinds{370, 381, 374, 357};

// --- Monster table ----------------------------------------------------------------

enum class SeasonMonsterEdit : std::uint8_t { kRemove, kAdd };
// One row type for both edits; SetMonsterPopControlData reads different fields depending on the
// edit. Removals leave floors and pop numbers at 0, and additions leave the level at 0.
struct SeasonMonsterRow {
    SeasonMonsterEdit edit;
    SeasonSet seasons;
    // kAdd: a monster type id; kRemove: a family and level (0: every level).
    std::uint16_t kindOrType;
    std::uint16_t level = 0;
    std::uint16_t firstFloor = 0;
    std::uint16_t lastFloor = 0;
    std::uint16_t popNumber = 0;
    // Takes the place of popNumber in autumn. Add fills both with the same number, so they differ
    // just in the rows made by AddPaco.
    std::uint16_t autumnPopNumber = 0;
};
// Names no floors, as the removal is not tied to a floor range.
constexpr SeasonMonsterRow Remove(SeasonSet seasons, std::uint16_t kind, std::uint16_t level) {
    return {SeasonMonsterEdit::kRemove, seasons, kind, level};
}
// Both floors are part of the range. The pop number is passed twice so that autumn matches the
// other seasons.
constexpr SeasonMonsterRow Add(SeasonSet seasons, std::uint16_t type, std::uint16_t first, std::uint16_t last,
                               std::uint16_t pop) {
    return {SeasonMonsterEdit::kAdd, seasons, type, 0, first, last, pop, pop};
}
// A row of {first floor, floor count, pop}.
constexpr SeasonMonsterRow AddCounted(std::uint16_t type, std::uint16_t first, std::uint16_t count,
                                      std::uint16_t pop) {
    // The last floor is counted in, hence the minus one: first 19 and count 3 give floors 19 to
    // 21, and 80 with 20 gives 80 to 99. The sum is computed as int, so it needs the cast back.
    return Add(kInEverySeason, type, first, static_cast<std::uint16_t>(first + count - 1), pop);
}
// The パコレプキン rows: pop 10 in autumn, 5 otherwise.
constexpr std::uint16_t kPacoPop = 5;
constexpr std::uint16_t kPacoAutumnPop = 10;
// Builds an ordinary row with pop 5 and then replaces its autumn number. The row (195, 73, 14)
// covers floors 73 to 86.
constexpr SeasonMonsterRow AddPaco(std::uint16_t type, std::uint16_t first, std::uint16_t count) {
    SeasonMonsterRow row = AddCounted(type, first, count, kPacoPop);
    row.autumnPopNumber = kPacoAutumnPop;
    return row;
}

// Applied from top to bottom, so a removal works on what the rows before it have left. Rows for
// every season combine with the seasonal ones: in autumn type 245 gets its four short ranges
// between floors 53 and 72 and also floors 76 to 99.
constexpr SeasonMonsterRow kSeasonMonsterRows[] = {
    Remove(kInEverySeason, 116, 1),
    AddCounted(282, 19, 3, 3), AddCounted(282, 47, 3, 1), AddCounted(282, 73, 3, 3), AddCounted(282, 80, 20, 3),
    AddCounted(242, 80, 20, 5),
    AddCounted(261, 87, 13, 10),
    Remove(kInEverySeason, 104, 3),
    AddCounted(245, 53, 3, 10), AddCounted(245, 61, 2, 10), AddCounted(245, 66, 2, 10), AddCounted(245, 71, 2, 10),
    // Spring.
    Add(kInSpring, 228, 80, 99, 10), Add(kInSpring, 300, 80, 99, 5),
    Add(kInSpring, 262, 50, 79, 3), Add(kInSpring, 263, 50, 79, 3), Add(kInSpring, 262, 80, 99, 3), Add(kInSpring, 263, 80, 99, 3),
    Add(kInSpring, 358, 25, 49, 2),
    Add(kInSpring, 311, 50, 79, 3), Add(kInSpring, 311, 80, 99, 5),
    // Summer.
    Add(kInSummer, 199, 80, 99, 10),
    Add(kInSummer, 254, 76, 89, 10), Add(kInSummer, 316, 76, 89, 10),
    Add(kInSummer, 281, 66, 89, 10),
    Add(kInSummer, 254, 90, 99, 15), Add(kInSummer, 316, 90, 99, 15), Add(kInSummer, 281, 90, 99, 15),
    Add(kInSummer, 346, 80, 99, 3),
    Add(kInSummer, 294, 80, 99, 10),
    // Autumn.
    Add(kInAutumn, 217, 51, 99, 3),
    Remove(kInAutumn, 123, 2), Remove(kInAutumn, 123, 3), Remove(kInAutumn, 123, 4),
    Add(kInAutumn, 302, 9, 19, 3),
    Add(kInAutumn, 303, 20, 46, 3),
    Add(kInAutumn, 304, 47, 49, 20), Add(kInAutumn, 304, 50, 99, 3),
    Add(kInAutumn, 348, 25, 99, 10),
    Add(kInAutumn, 338, 76, 99, 3),
    Add(kInAutumn, 208, 76, 99, 10),
    Remove(kInAutumn, 91, 1),
    Add(kInAutumn, 209, 1, 69, 1), Add(kInAutumn, 209, 70, 99, 2),
    Add(kInAutumn, 245, 76, 99, 10),
    // Winter.
    Remove(kInWinter, 94, 0), Remove(kInWinter, 107, 0), Remove(kInWinter, 128, 0), Remove(kInWinter, 115, 0),
    Add(kInWinter, 180, 87, 99, 10),
    Add(kInWinter, 186, 80, 99, 10),
    Add(kInWinter, 221, 80, 99, 5),
    Add(kInWinter, 251, 80, 99, 10),
    Add(kInWinter, 342, 25, 99, 10),
    // Every season.
    Remove(kInEverySeason, 84, 0),
    AddPaco(193, 11, 3),
    AddPaco(194, 22, 3),
    AddPaco(195, 68, 3), AddPaco(195, 73, 14), AddPaco(195, 91, 3), AddPaco(195, 97, 3),
};

// --- Houses -----------------------------------------------------------------------

constexpr int kAquaticHouses = 10;
// The house numbers link two places: SetMonsterHousePopData adds the lists under them, and
// Cds1House assigns a house kind to one of them.
constexpr int kPowerHouses = 9;
constexpr HouseListEntry kAquaticHouseEntries[] = {
    {314}, {315}, {316}, {252}, {253}, {254}, {278}, {279}, {280},
    {281}, {268}, {269}, {270}, {271}, {236}, {237}, {238}, {239},
};
constexpr HouseListEntry kPowerHouseEntries[] = {
    {181}, {182}, {183}, {265}, {266}, {267}, {272}, {273},
    {274}, {275}, {276}, {277}, {286}, {287}, {288},
};
// Number, announcement and monsters of each list. Both are added whatever the season; the choice
// between them is made in Cds1House.
constexpr HouseList kSeasonHouseLists[] = {
    {kAquaticHouses, "水棲ハウスだ！　", kAquaticHouseEntries},
    {kPowerHouses, "パワーハウスだ！", kPowerHouseEntries},
};
// The counts are in the order of the lists, 18 aquatic and 15 power entries. Adding or dropping an
// entry fails the build until the count here is changed with it.
static_assert(HouseListsHaveCounts(kSeasonHouseLists, std::array<std::size_t, 2>{18, 15}));

// The game's houses of this kind take the season's list.
constexpr int kSeasonHouseKind = 2;
// Floors whose house rows are the default row.
constexpr game::FloorRange kDefaultHouseRowFloors{1, 20};

}  // namespace
}  // namespace season_attacks

// Runs the table once in its written order. It depends on season being settled for this floor,
// since each choice is resolved here and written as plain values.
void VeyraHackSeason::Cds1MonsterAttack() {
    const season_attacks::SeasonStepApplier apply{season, game::TheGameSnapshot().floorIndex};
    for (const season_attacks::SeasonAttackStep& step : season_attacks::kSeasonAttackSteps) std::visit(apply, step);
}

// Runs again on every tick, so in winter the grasses are redrawn continually and can differ from
// one tick to the next.
void VeyraHackSeason::Cds2MonsterAttack() {
    namespace rows = season_attacks;
    const bool winter = season == kWinter;
    // Each call is a separate draw with odds of 128 in 256. Outside winter the left side is false
    // and no random number is used up.
    const auto winterDraw = [winter] { return winter && game::ByteDrawBelow(rows::kSeasonWinterOdds); };
    // This call sets the first kind and the next one the second, each passing kKeep for the places
    // it does not mean to change. Their draws are independent, so any mix of the two winter
    // grasses can occur.
    game::PatchChr2247E(winterDraw() ? rows::kJumpGrass : rows::kPoisonGrass, rows::kKeep, rows::kKeep);
    game::PatchChr2247E(rows::kKeep, winterDraw() ? rows::kBlindingGrass : rows::kConfusionGrass, rows::kKeep);
    rows::SeasonGrassPair pair = season == kSummer ? rows::kFireGrassPair : rows::kSleepGrassPair;
    // Replaces the whole pair, kind and value, in half of the winter draws; otherwise winter keeps
    // the sleep grass.
    if (winterDraw()) pair = rows::kNumbGrassPair;
    game::WriteGameByteList(game::DataOffsets{rows::kSeasonGrassKindOffset, rows::kSeasonGrassValueOffset},
                            {pair.kind, pair.value});
    // The mask keeps the index inside the four staff kinds whatever season holds; for 0 to 3 it
    // changes nothing.
    game::PatchChr27551Level3({rows::kSeasonStaffKinds[static_cast<std::size_t>(season) & 3u]});
}

void VeyraHackSeason::Cds1MonsterSetting() {
    namespace rows = season_attacks;
    // The flag stays set after this; AdvanceSeason lowers it at the next floor start. It is true
    // from the beginning, so the first pass resets as well.
    if (seasonChanged) ResetNedayashi();
    SetMonsterPopControlData();

    constexpr int kJellyfishType = 344;
    constexpr std::uint8_t kGameSeqMode = 1;
    if (events.jellyfish) {
        const CountBand band = GetFloorBand();
        // The draw stays below the width of the band, so low + r runs from low to high - 1: a band
        // of 3 to 6 gives 3, 4 or 5. An empty band gives low itself without asking for a random
        // number below 0.
        const auto r = static_cast<std::uint8_t>(band.high > band.low ? game::GetRandomBelow(band.high - band.low) : 0);
        const game::Monster jelly(kJellyfishType);
        game::WriteGameSeqRoutine1(static_cast<std::uint8_t>(band.low + r), {jelly.kind, jelly.level}, kGameSeqMode,
                                   {});
    } else {
        // Written on floors without jellyfish as well, so that a routine from an earlier floor
        // does not stay in place.
        game::WriteGameSeqRoutine1(0, {}, kGameSeqMode, {});
    }

    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    const bool deep = rows::kFloors80To99.Holds(floor);
    const bool spring = season == kSpring;
    const bool autumn = season == kAutumn;
    // Gives 100 on floors 80 to 99 in spring, 50 there in other seasons and 25 on all other
    // floors.
    game::PatchMainFF79(deep ? (spring ? 100 : 50) : 25);
    if (deep) {
        game::PatchMain1000E(spring ? 7 : 12, 1);
    } else {
        game::PatchMain1000E(40, 10);
    }
    // This and the two calls below write a value in every season, so nothing set for an earlier
    // floor remains. On autumn floor 85 they write 85, 1 and 70; on summer floor 85 they write 1,
    // 1 and 85.
    game::SetFloorByte15C2(autumn && rows::kFloors50To99.Holds(floor) ? floor : 1);
    game::SetFloorByte15BC(season == kWinter ? 0 : 1);
    game::SetFloorByte15BE(autumn && rows::kFloors70To99.Holds(floor) ? 70 : floor);
}

void VeyraHackSeason::Cds1House() {
    namespace rows = season_attacks;
    // Floors 1 to 20 share the default row and all others use their own.
    game::SetSection7Rows(rows::kDefaultHouseRowFloors.Holds(game::TheGameSnapshot().floorIndex)
                              ? game::RowSource::kDefault
                              : game::RowSource::kFloorsOwn);
    // Summer maps the house kind to list 10, every other season to list 9. The lists themselves
    // come from SetMonsterHousePopData.
    const HouseAssignment houses[] = {
        {rows::kSeasonHouseKind, season == kSummer ? rows::kAquaticHouses : rows::kPowerHouses}};
    WriteHouses(housePop, houses);
}

// Starts from the default data and edits it for the current season, so the season must be settled
// before the call. Cds1MonsterSetting calls this at the floor start.
void VeyraHackSeason::SetMonsterPopControlData() {
    namespace rows = season_attacks;
    SetMonsterPopDataDefault(monsterPop);
    for (const rows::SeasonMonsterRow& row : rows::kSeasonMonsterRows) {
        if (!row.seasons.Holds(season)) continue;
        if (row.edit == rows::SeasonMonsterEdit::kRemove) {
            // The two-argument Monster takes a family and a level, where level 0 stands for every
            // level.
            monsterPop.Remove(game::Monster(row.kindOrType, row.level));
            continue;
        }
        const std::uint16_t pop = season == kAutumn ? row.autumnPopNumber : row.popNumber;
        // Here the number is a type id, so Monster gets a single argument; the braces widen it to
        // int without any loss.
        monsterPop.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, pop, game::Monster(int{row.kindOrType}), 0);
    }
}

// Adds both lists in any season, so that whichever number Cds1House assigns has its list in
// housePop.
void VeyraHackSeason::SetMonsterHousePopData() {
    EnableHousePopData(housePop);
    AddHouseLists(housePop, season_attacks::kSeasonHouseLists);
}

}  // namespace hacks

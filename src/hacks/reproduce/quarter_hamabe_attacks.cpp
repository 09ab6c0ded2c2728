// The QuarterHamabe chain's monster special attacks: the floor start's
// attack script values, texts and routine 3418 as one table of steps with
// each class's values by floor, and on each new turn the staff kinds drawn
// for the staff-using family and (QHFrightNight) the harsher attacks at night.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <tuple>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/data_array.h"
#include "game/script/chr_guard_chain_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {
namespace quarter_hamabe_attacks {
namespace {

// At a floor start, one table of steps rewrites the monsters' special attacks, and on new turns a
// second group of functions redraws the random parts. RunAttackSteps walks the table in order for
// one class, picks that class's values by the snapshot's floor and hands them to ApplyAttackStep,
// which chooses the writer by the step's kind. The new-turn functions pass staff lists to the
// level patches and draw further constants. The two halves meet at the bytes 0x1E4FB and 0x3AB99:
// the floor start puts down a base value and new turns overwrite it on some floors, so a change to
// one half affects the other.
constexpr int kKeep = game::KeepValue;
constexpr int kRestore = game::RestoreValue;

// The classes of the chain, as the columns of the step table.
enum class AttackClass : std::uint8_t { kQuarterHamabe, kHard, kFrightNight };
// RunAttackSteps uses the enum's number as an index into a step's choices, so this count, the
// order of the enum and the order of the table's columns have to change together.
constexpr std::size_t kAttackClassCount = 3;

// --- Values by floor number ---------------------------------------------------

using AttackValues = game::PatchValues;

struct AttackBand {
    game::FloorRange floors;
    AttackValues values{};
};

// A class's values for a step: the first band that holds the floor, else
// `otherwise`; a class without values does not write the step.
struct AttackChoice {
    // False leaves the step out for the class. That differs from a written step with empty values:
    // Routine3418 passes Always({}) so that it runs although it uses no values.
    bool written = false;
    // Only the first bandCount entries are read. The step at 0x1F413 fills all four slots, so a
    // fifth band needs a larger array.
    std::array<AttackBand, 4> bands{};
    std::size_t bandCount = 0;
    AttackValues otherwise{};

    // Bands are tried in order, so the earlier one wins if two overlap, and with no bands the
    // result is `otherwise` at once. In QuarterHamabeHard's PatchChr1DFDA step the third value is
    // 40 on floor 80, 60 on floor 95 and the restore marker on floor 50.
    const AttackValues& On(std::uint16_t floor) const {
        for (std::size_t i = 0; i < bandCount; ++i) {
            if (bands[i].floors.Holds(floor)) return bands[i].values;
        }
        return otherwise;
    }
};

constexpr AttackChoice kNotWritten{};
// With a band count of 0, On(floor) falls through to `otherwise`, so the values hold on every
// floor, including 0 and those past 99.
constexpr AttackChoice Always(std::initializer_list<int> values) { return {true, {}, 0, game::PatchValuesOf(values)}; }
constexpr AttackChoice On(game::FloorRange floors, std::initializer_list<int> values,
                          std::initializer_list<int> otherwise) {
    return {true, {AttackBand{floors, game::PatchValuesOf(values)}}, 1, game::PatchValuesOf(otherwise)};
}
constexpr AttackChoice On(game::FloorRange first, std::initializer_list<int> firstValues, game::FloorRange second,
                          std::initializer_list<int> secondValues, std::initializer_list<int> otherwise) {
    // The literal 2 has to equal the number of bands given here, because the lookup stops at that
    // count.
    return {true,
            {AttackBand{first, game::PatchValuesOf(firstValues)}, AttackBand{second, game::PatchValuesOf(secondValues)}},
            2,
            game::PatchValuesOf(otherwise)};
}

// The floor-number bands of the steps (floor 0 and floors past 99 are in none).
constexpr game::FloorRange kFirstQuarterFloors{1, 25};
constexpr game::FloorRange kSecondQuarterFloors{26, 50};
constexpr game::FloorRange kThirdQuarterFloors{51, 75};
// This range and kDeepFloors together cover floors 1 to 99 without a gap. A step can therefore
// name one of them and give the other's values as `otherwise`; floor 0 and floors past 99 then
// take the `otherwise` values too.
constexpr game::FloorRange kShallowFloors{1, 75};
// On these three floors QHFrightNight writes kGameText and 70 instead of kChangedText and 82, and
// at night its new turns put 255 in the blinding operand. All of these tests share this range, so
// text and values move together.
constexpr game::FloorRange kGameBlindingFloors{76, 78};
constexpr game::FloorRange kUpperDeepFloors{76, 89};
constexpr game::FloorRange kDeepFloors{76, 99};
// The fullness text, the byte at 0x2246E and the bytes at 0x1F19D and 0x1ED56 all switch on this
// range. Moving it for one step alone would show a text that does not go with the values beside
// it.
constexpr game::FloorRange kLowerDeepFloors{90, 99};
// The two bytes at 0x2189B and the turn-into text both switch here: floor 91 still has 0x00, 0x94
// with kGameText, and floor 92 has 0x00, 0xB2 with kChangedText.
constexpr game::FloorRange kWeedFloors{92, 99};

// The routine monster 254 runs on the deep floors.
constexpr std::uint16_t kLinkedRoutineId = 3418;

// --- Kinds of step --------------------------------------------------------------

enum class AttackWrite : std::uint8_t {
    kRoutine3418,  // the fixed routine linked over CHR routine 3418
    kPatch,        // a patch function with the class's values
    // Each value is cut to one byte and written as it is, so a kKeep or kRestore marker would land
    // in the game as a number. Steps that need a marker use kDataValues or kPatch instead.
    kBytes,        // a byte at each offset
    kRun,          // runLength bytes as one run at the first offset
    kDataValues,   // one-byte WriteDataValues at the offsets, markers honoured
    kText,         // the row's text whose index is the class's first value
    kDayValues,    // QHFrightNight's day values
};

using AttackPatchCall = void (*)(std::span<const int>);

// One row of the table. `write` decides which of the other fields are read: `patch` for kPatch,
// `offsets` for the three offset kinds, `runLength` for kRun and `texts` for kText. The unused
// ones keep their empty defaults, and `patch` is null outside kPatch.
struct AttackStep {
    AttackWrite write;
    AttackPatchCall patch = nullptr;
    std::array<std::uint32_t, 4> offsets{};
    std::size_t offsetCount = 0;
    std::size_t runLength = 0;
    std::span<const game::SiteText> texts{};
    std::array<AttackChoice, kAttackClassCount> classes{};
};

using ClassChoices = std::array<AttackChoice, kAttackClassCount>;

constexpr AttackStep Routine3418() {
    return {.write = AttackWrite::kRoutine3418, .classes = {Always({}), Always({}), Always({})}};
}
template <auto Patch>
constexpr AttackStep PatchStep(ClassChoices classes) {
    // A patch taking more arguments than AttackValues has slots could not be fed from a choice, so
    // it is refused at compile time.
    static_assert(game::PatchArityOf(Patch) <= std::tuple_size_v<AttackValues>);
    return {.write = AttackWrite::kPatch, .patch = game::CallPatchWithValues<Patch>, .classes = classes};
}
constexpr AttackStep OffsetStep(AttackWrite write, std::initializer_list<std::uint32_t> offsets,
                                ClassChoices classes) {
    AttackStep step{.write = write, .classes = classes};
    // The table is constexpr, so reaching this throw during its construction stops the build
    // rather than raising an exception at run time. The check has to come before the loop, which
    // writes into the fixed array of four offsets.
    if (offsets.size() > step.offsets.size()) throw "too many offsets";
    for (const std::uint32_t offset : offsets) step.offsets[step.offsetCount++] = offset;
    return step;
}
constexpr AttackStep BytesStep(std::initializer_list<std::uint32_t> offsets, ClassChoices classes) {
    return OffsetStep(AttackWrite::kBytes, offsets, classes);
}
constexpr AttackStep RunStep(std::uint32_t offset, std::size_t length, ClassChoices classes) {
    AttackStep step = OffsetStep(AttackWrite::kRun, {offset}, classes);
    // The run is later filled from the choice's values by index, so it may not be longer than they
    // are.
    if (length > AttackValues{}.size()) throw "run too long";
    step.runLength = length;
    return step;
}
constexpr AttackStep DataValuesStep(std::initializer_list<std::uint32_t> offsets, ClassChoices classes) {
    return OffsetStep(AttackWrite::kDataValues, offsets, classes);
}
constexpr AttackStep TextStep(std::span<const game::SiteText> texts, ClassChoices classes) {
    return {.write = AttackWrite::kText, .texts = texts, .classes = classes};
}
constexpr AttackStep DayValuesStep() {
    // Only the QHFrightNight column is written, since the step calls a method of that class and
    // the other two classes have no such object to pass.
    return {.write = AttackWrite::kDayValues, .classes = {kNotWritten, kNotWritten, Always({})}};
}

// The texts of the three attacks, each of the game's byte length.
constexpr std::uint32_t kFullnessTextOffset = 0x2443B;
// Both texts fill the 35 bytes exactly, counting two for a full-width character and one for a
// half-width one. The first has 13 characters, 26 bytes, then four full-width spaces and one
// half-width space, 9 bytes. The trailing spaces are therefore part of the length and must not be
// trimmed.
constexpr std::uint32_t kFullnessTextLength = 35;
constexpr game::SiteText kFullnessTexts[] = {
    {kFullnessTextOffset, kFullnessTextLength, "最大ＨＰが減ってしまった！　　　 　"},
    {kFullnessTextOffset, kFullnessTextLength, "最大満腹度が%d％に なってしまった！"},
};
constexpr std::uint32_t kBlindingTextOffset = 0x3AB56;
// Eight full-width characters make 16 bytes in the first text; the second has seven of them and
// two half-width spaces, also 16.
constexpr std::uint32_t kBlindingTextLength = 16;
constexpr game::SiteText kBlindingTexts[] = {
    {kBlindingTextOffset, kBlindingTextLength, "は閃光を放った！"},
    {kBlindingTextOffset, kBlindingTextLength, "の 目潰し 攻撃！"},
};
constexpr std::uint32_t kTurnIntoTextOffset = 0x21865;
// The second text sets the length: 16 full-width characters and one half-width space, 33 bytes.
// The first needs five full-width spaces at its end to reach it.
constexpr std::uint32_t kTurnIntoTextLength = 33;
constexpr game::SiteText kTurnIntoTexts[] = {
    {kTurnIntoTextOffset, kTurnIntoTextLength, "雑草に なってしまった！　　　　　"},
    {kTurnIntoTextOffset, kTurnIntoTextLength, "大きなおにぎりに なってしまった！"},
};
// Text indexes of the rows above.
constexpr int kChangedText = 0;
// These indexes hold for all three text arrays, so each has to keep the changed text first and the
// game's second.
constexpr int kGameText = 1;

// --- The floor start's steps, in order ---------------------------------------

// Columns: QuarterHamabe, QuarterHamabeHard, QHFrightNight.
constexpr AttackStep kQuarterHamabeAttackSteps[] = {
    Routine3418(),
    PatchStep<game::PatchItem83021>({On(kDeepFloors, {50, kKeep}, {30, kKeep}),
                                     On(kDeepFloors, {50, kKeep}, {30, kKeep}),
                                     On(kDeepFloors, {60, kKeep}, {30, kKeep})}),
    BytesStep({0x2E206, 0x2E207, 0x2E208, 0x2E209},
              {Always({0x70, 0x02, 0x00, 0x69}), Always({0x70, 0x02, 0x00, 0x69}), Always({0x70, 0x02, 0x00, 0x69})}),
    PatchStep<game::PatchChr243B2>({kNotWritten, kNotWritten, Always({kKeep, kKeep, kKeep, -10})}),
    PatchStep<game::PatchChr243D3>({On(kLowerDeepFloors, {kKeep, 198}, {kKeep, 201}),
                                    On(kLowerDeepFloors, {kKeep, 198}, {kKeep, 201}),
                                    On(kLowerDeepFloors, {kKeep, 198}, {kKeep, 201})}),
    TextStep(kFullnessTexts, {On(kLowerDeepFloors, {kChangedText}, {kGameText}),
                              On(kLowerDeepFloors, {kChangedText}, {kGameText}),
                              On(kLowerDeepFloors, {kChangedText}, {kGameText})}),
    BytesStep({0x2246E}, {On(kLowerDeepFloors, {179}, {174}), On(kLowerDeepFloors, {179}, {174}),
                          On(kLowerDeepFloors, {179}, {174})}),
    BytesStep({0x1F19D, 0x1ED56}, {On(kLowerDeepFloors, {6, 6}, {5, 5}), On(kLowerDeepFloors, {6, 6}, {5, 5}),
                                   On(kLowerDeepFloors, {6, 6}, {5, 5})}),
    PatchStep<game::PatchChr1DFDA>(
        {On(kLowerDeepFloors, {kKeep, kKeep, 30}, {kKeep, kKeep, kRestore}),
         On(kUpperDeepFloors, {kKeep, kKeep, 40}, kLowerDeepFloors, {kKeep, kKeep, 60}, {kKeep, kKeep, kRestore}),
         On(kUpperDeepFloors, {kKeep, kKeep, 50}, kLowerDeepFloors, {kKeep, kKeep, 60}, {kKeep, kKeep, 30})}),
    DataValuesStep({0x4C8B1, 0x4C8C3, 0x4C8CB},
                   {kNotWritten, On(kShallowFloors, {20, 30, 40}, {40, 40, 40}), On(kShallowFloors, {20, 30, 40}, {40, 40, 40})}),
    PatchStep<game::PatchChr4C0A0>({kNotWritten, On(kShallowFloors, {50}, {80}), On(kShallowFloors, {50}, {100})}),
    RunStep(0x1E79B, 5, {kNotWritten, On(kShallowFloors, {0x1F, 0xB0, 0x02, 0x70, 0x09}, {0x1F, 0xB0, 0x02, 0x00, 0x04}),
                          On(kShallowFloors, {0x1F, 0xB0, 0x02, 0x70, 0x09}, {0x1F, 0xB0, 0x02, 0x00, 0x04})}),
    PatchStep<game::PatchChr4B987>(
        {kNotWritten, On(kDeepFloors, {kKeep, kKeep, 2}, {kKeep, kKeep, 3}), Always({kKeep, kKeep, 2})}),
    PatchStep<game::PatchChr26199>(
        {kNotWritten, On(kDeepFloors, {kKeep, kKeep, 30}, {kKeep, kKeep, 10}), Always({10, 20, 40})}),
    PatchStep<game::PatchChr48025>({kNotWritten, kNotWritten, Always({127})}),
    PatchStep<game::PatchChr3A22B>(
        {kNotWritten, kNotWritten, On(kDeepFloors, {kKeep, kKeep, kKeep, 20}, {kKeep, kKeep, kKeep, 10})}),
    PatchStep<game::PatchChr27A9E>({kNotWritten, kNotWritten, On(kShallowFloors, {376, 363, 377}, {362, 377, 377})}),
    PatchStep<game::PatchChr1F6B0>(
        {kNotWritten, kNotWritten, On(kShallowFloors, {kKeep, kKeep, 13}, {kKeep, kKeep, 26})}),
    PatchStep<game::PatchChr1CA90>({kNotWritten, kNotWritten, Always({kKeep, kKeep, 50})}),
    PatchStep<game::PatchChr1CCFB>({kNotWritten, kNotWritten,
                                    On(kShallowFloors, {kKeep, kKeep, kKeep, kKeep, 127, 6000},
                                       {kKeep, kKeep, kKeep, kKeep, 127, 2000})}),
    PatchStep<game::PatchChr3C86D>({kNotWritten, kNotWritten, Always({127})}),
    BytesStep({0x48CC6}, {kNotWritten, kNotWritten, Always({35})}),
    DataValuesStep({0x1F413, 0x1F42A, 0x1F432},
                   {kNotWritten, kNotWritten,
                    AttackChoice{true,
                                 {AttackBand{kFirstQuarterFloors, {20, kKeep, kKeep}},
                                  AttackBand{kSecondQuarterFloors, {30, kKeep, kKeep}},
                                  AttackBand{kThirdQuarterFloors, {40, kKeep, kKeep}},
                                  AttackBand{kDeepFloors, {60, kKeep, kKeep}}},
                                 4,
                                 {20, kKeep, kKeep}}}),
    BytesStep({0x1E4FB}, {kNotWritten, Always({1}), Always({1})}),
    BytesStep({0x34C3A}, {On(kShallowFloors, {37}, {116}), On(kShallowFloors, {37}, {116}),
                          On(kShallowFloors, {37}, {116})}),
    PatchStep<game::PatchChr3AB95>({Always({82}), Always({82}), On(kGameBlindingFloors, {70}, {82})}),
    PatchStep<game::PatchChr3AB99>({Always({20}), Always({30}), kNotWritten}),
    TextStep(kBlindingTexts, {Always({kChangedText}), Always({kChangedText}),
                              On(kGameBlindingFloors, {kGameText}, {kChangedText})}),
    BytesStep({0x2189B, 0x2189C}, {kNotWritten, On(kWeedFloors, {0x00, 0xB2}, {0x00, 0x94}),
                                   On(kWeedFloors, {0x00, 0xB2}, {0x00, 0x94})}),
    TextStep(kTurnIntoTexts, {kNotWritten, On(kWeedFloors, {kChangedText}, {kGameText}),
                              On(kWeedFloors, {kChangedText}, {kGameText})}),
    DayValuesStep(),
};

// Checks the table at compile time, since ApplyAttackStep takes the text index and run length
// without testing them. Choices that are not written are skipped, as their values are never used.
constexpr bool AttackStepsWellFormed() {
    for (const AttackStep& step : kQuarterHamabeAttackSteps) {
        for (const AttackChoice& choice : step.classes) {
            if (!choice.written) continue;
            // The loop goes one past the last band on purpose: with two bands, i = 0 and 1 test
            // the bands and i = 2 tests `otherwise`, which is used just as they are.
            for (std::size_t i = 0; i <= choice.bandCount; ++i) {
                const AttackValues& values = i < choice.bandCount ? choice.bands[i].values : choice.otherwise;
                if (step.write == AttackWrite::kText &&
                    (values[0] < 0 || static_cast<std::size_t>(values[0]) >= step.texts.size())) {
                    return false;
                }
                if (step.write == AttackWrite::kRun && step.runLength == 0) return false;
            }
        }
    }
    return true;
}
static_assert(AttackStepsWellFormed());

// Expects values already chosen for the floor and writes them at once. `frightNight` may be null;
// only the kDayValues step uses it.
void ApplyAttackStep(const AttackStep& step, const AttackValues& values, VeyraHackQHFrightNight* frightNight) {
    switch (step.write) {
        case AttackWrite::kRoutine3418: game::WriteChrRoutine3418(kLinkedRoutineId); break;
        case AttackWrite::kPatch: step.patch(values); break;
        case AttackWrite::kBytes:
            for (std::size_t i = 0; i < step.offsetCount; ++i) {
                game::WriteGameByteList(game::DataOffsets{step.offsets[i]}, {static_cast<std::uint8_t>(values[i])});
            }
            break;
        case AttackWrite::kRun: {
            // The parentheses give the array a length of runLength, which the loop then fills. The
            // bytes go out in one call, unlike kBytes, which makes one call for each offset.
            Data::Array<std::uint8_t> run(static_cast<std::uint32_t>(step.runLength));
            for (std::uint32_t i = 0; i < run.size(); ++i) run[i] = static_cast<std::uint8_t>(values[i]);
            game::WriteGameByteList(game::DataOffsets{step.offsets[0]}, run);
            break;
        }
        case AttackWrite::kDataValues:
            for (std::size_t i = 0; i < step.offsetCount; ++i) {
                game::WriteDataValues(game::DataOffsets{step.offsets[i]}, {values[i]}, 1,
                                      game::ByteOrder::kLittleEndian);
            }
            break;
        case AttackWrite::kText:
            // The index becomes a span of exactly one text, so the other text for the same offset
            // is not written after it. AttackStepsWellFormed has checked that the index lies
            // inside the row.
            game::WriteSiteTexts(step.texts.subspan(static_cast<std::size_t>(values[0]), 1));
            break;
        case AttackWrite::kDayValues:
            if (frightNight != nullptr) frightNight->SetDayAttackValues();
            break;
    }
}

// The class's steps on the floor of the tick's snapshot.
void RunAttackSteps(AttackClass attackClass, VeyraHackQHFrightNight* frightNight = nullptr) {
    // The floor is read once, so all steps of the run choose their bands by the same floor number.
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    for (const AttackStep& step : kQuarterHamabeAttackSteps) {
        const AttackChoice& choice = step.classes[static_cast<std::size_t>(attackClass)];
        if (choice.written) ApplyAttackStep(step, choice.On(floor), frightNight);
    }
}

// --- New turns -------------------------------------------------------------------

// A staff kind and how many entries of it a list holds.
struct StaffEntries {
    std::uint16_t kind;
    std::uint8_t count = 1;
};
// Turns kinds with counts into a flat list in which repetition serves as weight. The sizes are
// summed first because the array is made at its final length: {{356}, {357, 5}} gives 1 + 5 = 6
// entries, one 356 followed by five 357.
Data::Array<int> StaffListOf(std::initializer_list<StaffEntries> entries) {
    std::uint32_t size = 0;
    for (const StaffEntries& entry : entries) size += entry.count;
    Data::Array<int> list(size);
    std::uint32_t at = 0;
    for (const StaffEntries& entry : entries) {
        for (std::uint8_t i = 0; i < entry.count; ++i) list[at++] = entry.kind;
    }
    return list;
}

// Shared by QuarterHamabeHard and QHFrightNight, so an edit changes both. The static local is
// built on the first call and the same list is returned from then on.
const Data::Array<int>& HardStaffsOfLevel1() {
    static const Data::Array<int> kList = StaffListOf({{356}, {357, 5}});
    return kList;
}
const Data::Array<int>& HardStaffsOfLevel2() {
    static const Data::Array<int> kList = StaffListOf({{360, 6}, {385, 3}, {380}});
    return kList;
}
// Used by both harder classes on every floor outside 76 to 99, floor 0 included. It has 10
// entries, half of them 360.
const Data::Array<int>& HardShallowStaffsOfLevel3() {
    static const Data::Array<int> kList = StaffListOf({{360, 5}, {383, 2}, {357, 2}, {354}});
    return kList;
}

// QHFrightNight's deep level-3 kind, by weight.
constexpr std::array<game::WeightedValue, 5> kFrightNightDeepStaffs{{
    {50, 361}, {20, 369}, {12, 374}, {8, 381}, {10, 360}}};

// The constant of 1F B0 02 00 01 (variable 0xB002 := 1): deep floors draw it
// from the first of two values.
constexpr std::uint32_t kB002Constant = 0x1E4FB;
constexpr std::uint8_t kHardB002Constant = 3;
constexpr std::uint8_t kFrightNightB002Constant = 4;
// Adds 0 or 1 to `first`: QuarterHamabeHard's 3 gives 3 or 4, and QHFrightNight's 4 gives 4 or 5.
// The byte stays as drawn until the next draw or the next floor start.
void DrawB002Constant(std::uint8_t first) {
    const auto drawn = static_cast<std::uint8_t>(first + game::GetRandomBelow(2));
    game::WriteGameByteList(game::DataOffsets{kB002Constant}, {drawn});
}

// QHFrightNight: variable 0xB002 takes n (1-3, by weight) instead of the
// result of operation 0x52, at both places, and a no-op fills the sixth byte.
constexpr std::array<std::uint32_t, 4> kFrightNightB002Weights{0, 40, 35, 25};
constexpr std::array<std::uint32_t, 2> kFrightNightB002Sets{0x45E42, 0x45E5A};
// Both places get the same n, so one draw covers the two of them. The whole six-byte sequence is
// written each time, not just the byte that holds n.
void WriteFrightNightB002Sets(std::uint8_t n) {
    for (const std::uint32_t offset : kFrightNightB002Sets) {
        game::WriteGameByteList(game::DataOffsets{offset}, {0x1F, 0xB0, 0x02, 0x00, n, 0x06});
    }
}

// The blinding operand and the three 0x079E operands.
constexpr std::uint32_t kBlindingOperand = 0x3AB99;
constexpr std::uint8_t kDayBlindingOperand = 30;
constexpr std::uint8_t kNightBlindingOperand = 50;
// For floors 76 to 78 only; the deeper floors take kNightBlindingOperand, so the two night values
// never compete for the byte.
constexpr std::uint8_t kNightGameBlindingOperand = 255;
constexpr int kNightOperand079E = 50;
// Starts at floor 75, one floor above the deep bands, so on floor 75 at night these operands
// change while the blinding operand does not.
constexpr game::FloorRange kNightOperandFloors{75, 99};
constexpr game::FloorRange kNightBlindingFloors{79, 99};


}  // namespace
}  // namespace quarter_hamabe_attacks

void VeyraHackQuarterHamabe::Cds1MonsterAttack() {
    quarter_hamabe_attacks::RunAttackSteps(quarter_hamabe_attacks::AttackClass::kQuarterHamabe);
}

void VeyraHackQuarterHamabeHard::Cds1MonsterAttack() {
    quarter_hamabe_attacks::RunAttackSteps(quarter_hamabe_attacks::AttackClass::kHard);
}

void VeyraHackQHFrightNight::Cds1MonsterAttack() {
    // Passes itself because the table's last step calls SetDayAttackValues on the object.
    quarter_hamabe_attacks::RunAttackSteps(quarter_hamabe_attacks::AttackClass::kFrightNight, this);
}

// Puts back what the night turns change. It runs at the floor start and again on each new turn by
// day, so the night's 50 or 255 does not outlast the night.
void VeyraHackQHFrightNight::SetDayAttackValues() {
    namespace rows = quarter_hamabe_attacks;
    game::WriteGameByteList(game::DataOffsets{rows::kBlindingOperand}, {rows::kDayBlindingOperand});
    game::PatchChr39AD2(game::RestoreValue, game::RestoreValue, game::RestoreValue);
}

void VeyraHackQuarterHamabe::Cds3MonsterAttack() {
    namespace rows = quarter_hamabe_attacks;
    // Eight entries: five 361, two 354 and one 374. Being static, the list is built once and not
    // on every turn.
    static const Data::Array<int> kDeepStaffs = rows::StaffListOf({{361, 5}, {354, 2}, {374}});
    static const Data::Array<int> kShallowStaffs{361};
    // A drawn kind the game holds already costs no write.
    const game::StagedWrites staged;
    game::PatchChr27551Level3(rows::kDeepFloors.Holds(game::TheGameSnapshot().floorIndex) ? kDeepStaffs
                                                                                              : kShallowStaffs);
}

void VeyraHackQuarterHamabeHard::Cds3MonsterAttack() {
    namespace rows = quarter_hamabe_attacks;
    static const Data::Array<int> kDeepStaffs = rows::StaffListOf({{361, 6}, {369, 2}, {374}, {381}});
    // Decides both the level-3 list and whether the 0xB002 constant is drawn. On other floors that
    // byte is left at the 1 from the floor start.
    const bool deep = rows::kDeepFloors.Holds(game::TheGameSnapshot().floorIndex);
    // Has to be declared ahead of the patches, as it covers the writes made during its lifetime,
    // up to the end of the function.
    const game::StagedWrites staged;
    game::PatchChr27525Level1(rows::HardStaffsOfLevel1());
    game::PatchChr27540Level2(rows::HardStaffsOfLevel2());
    game::PatchChr27551Level3(deep ? kDeepStaffs : rows::HardShallowStaffsOfLevel3());
    if (deep) rows::DrawB002Constant(rows::kHardB002Constant);
}

// Level 1 and 2 use QuarterHamabeHard's lists, while the deep level-3 kind, the two 0xB002 draws
// and the night operands are this class's own. The draws take place by day and night alike; only
// what follows them depends on the time.
void VeyraHackQHFrightNight::Cds3MonsterAttack() {
    namespace rows = quarter_hamabe_attacks;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::uint16_t floor = s.floorIndex;
    const bool deep = rows::kDeepFloors.Holds(floor);
    const bool night = VeyraHackQHFrightNight::IsNight(s);
    const game::StagedWrites staged;
    game::PatchChr27525Level1(rows::HardStaffsOfLevel1());
    game::PatchChr27540Level2(rows::HardStaffsOfLevel2());
    if (deep) {
        // The weights add up to 100, so 361 comes up half the time and 381 in 8 of 100 draws. The
        // kind is chosen here and passed as a list of one, where QuarterHamabeHard passes a list
        // with repeated entries.
        game::PatchChr27551Level3({game::ChooseWeightedValue(rows::kFrightNightDeepStaffs)});
        rows::DrawB002Constant(rows::kFrightNightB002Constant);
    } else {
        game::PatchChr27551Level3(rows::HardShallowStaffsOfLevel3());
    }
    if (night && rows::kGameBlindingFloors.Holds(floor)) {
        game::WriteGameByteList(game::DataOffsets{rows::kBlindingOperand}, {rows::kNightGameBlindingOperand});
    }
    // The index itself is the n to write. Index 0 has weight 0, so n is 1, 2 or 3 with 40, 35 and
    // 25 chances in 100, and always fits the byte.
    rows::WriteFrightNightB002Sets(
        static_cast<std::uint8_t>(game::ChooseWeightedIndex(rows::kFrightNightB002Weights)));
    // The day path ends here, so the writes below happen at night only. At night on floors 1 to 74
    // neither of them applies, and the operands stay as the last day turn or the floor start left
    // them.
    if (!night) {
        SetDayAttackValues();
        return;
    }
    if (rows::kNightBlindingFloors.Holds(floor)) {
        game::WriteGameByteList(game::DataOffsets{rows::kBlindingOperand}, {rows::kNightBlindingOperand});
    }
    if (rows::kNightOperandFloors.Holds(floor)) {
        game::PatchChr39AD2(rows::kNightOperand079E, rows::kNightOperand079E, rows::kNightOperand079E);
    }
}

}  // namespace hacks

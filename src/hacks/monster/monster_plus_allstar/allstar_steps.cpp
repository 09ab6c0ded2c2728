#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_breath_fragments.h"
#include "game/script/chr_chance_routines.h"
#include "game/script/chr_death_curse_routine.h"
#include "game/script/chr_guard_chain_routines.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/chr_object_call_routines.h"
#include "game/script/chr_range_money_routines.h"
#include "game/script/chr_typed_routines.h"
#include "hack/floor_queries.h"
#include "hacks/monster/monster_plus_allstar/allstar_status_work.h"

// A namespace of their own: the family's sources compile in one unity batch.
namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status::script_steps {

namespace {

constexpr int kKeep = game::KeepValue;
constexpr int kRestore = game::RestoreValue;

// --- Values by floor number --------------------------------------------------

using Values = game::PatchValues;

struct FloorRange {
    std::uint16_t first;
    std::uint16_t last;
};

// Values for the floor numbers of its ranges; a variant without ranges holds
// every floor that no other variant of its step holds.
struct FloorVariant {
    std::array<FloorRange, 3> ranges{};
    std::size_t rangeCount = 0;
    Values values{};

    bool HoldsFloor() const {
        for (std::size_t i = 0; i < rangeCount; ++i) {
            if (hack::IsFloorNumberInRange(ranges[i].first, ranges[i].last)) return true;
        }
        return false;
    }
};

constexpr FloorVariant On(std::initializer_list<FloorRange> ranges, std::initializer_list<int> values) {
    FloorVariant variant{{}, 0, game::PatchValuesOf(values)};
    if (ranges.size() > variant.ranges.size()) throw "too many ranges";
    for (const FloorRange range : ranges) variant.ranges[variant.rangeCount++] = range;
    return variant;
}
constexpr FloorVariant Otherwise(std::initializer_list<int> values) { return {{}, 0, game::PatchValuesOf(values)}; }

class ByFloor {
public:
    // One variant is the Otherwise variant.
    constexpr ByFloor(std::initializer_list<FloorVariant> variants) {
        if (variants.size() > variants_.size()) throw "too many variants";
        std::size_t otherwise = 0;
        for (const FloorVariant& variant : variants) {
            if (variant.rangeCount == 0) otherwise = count_;
            variants_[count_++] = variant;
        }
        if (variants_[otherwise].rangeCount != 0) throw "no Otherwise variant";
        otherwise_ = otherwise;
    }
    // The same values on every floor.
    constexpr ByFloor(std::initializer_list<int> values) : ByFloor({Otherwise(values)}) {}

    const Values& Chosen() const {
        for (std::size_t i = 0; i < count_; ++i) {
            if (variants_[i].HoldsFloor()) return variants_[i].values;
        }
        return variants_[otherwise_].values;
    }

private:
    std::array<FloorVariant, 4> variants_{};
    std::size_t count_ = 0;
    std::size_t otherwise_ = 0;
};

// --- Kinds of step -----------------------------------------------------------

// A CHR or ITEM patch member called with the first values, as many as it takes.
using Patcher = void (*)(std::span<const int>);

struct PatchStep {
    Patcher patch;
    ByFloor values;
};
template <auto Member>
constexpr PatchStep Patch(ByFloor values) {
    return {game::CallPatchWithValues<Member>, values};
}

// The guard-chain routines whose list is one monster parameter.
enum class ParameterForm : std::uint8_t { kObjectsA, kObjectsB, kValueObjects };
struct ParameterRoutine {
    ParameterForm form;
    std::uint16_t routine;
    std::int32_t parameter;
    // The chance value of kValueObjects.
    std::uint8_t value = 0;
};

// The typed attack with its value as a word, both attack calls.
struct TypedRoutine {
    std::uint16_t routine;
    std::uint32_t value;
};

struct PullRoutine {
    std::uint16_t routine;
    game::ChrPullFlag flag;
};

// A fixed routine linked under the id.
struct FixedRoutine {
    void (*write)(std::uint16_t);
    std::uint16_t routine;
};

// The bad-breath routines, with the default kind.
enum class BreathForm : std::uint8_t { kFragmentA, kFragmentB, kFragmentsAB };
constexpr std::uint32_t kBreathCondition = 0x2000005D;
struct BreathRoutine {
    BreathForm form;
    std::uint16_t routine;
};

// An attack with one effect row (id, value); the floor's values are the
// row's value (negative: its 16-bit two's complement) and the target.
struct MessageRoutine {
    std::uint16_t routine;
    std::string_view name;
    std::uint16_t effect;
    std::uint32_t condition;
    game::ChrRedirect redirect;
    ByFloor valueAndTarget;
};

// A step of its own.
using OwnStep = void (*)();

using StepRow = std::variant<PatchStep, ParameterRoutine, TypedRoutine, PullRoutine, FixedRoutine, BreathRoutine,
                             MessageRoutine, OwnStep>;

void Apply(const PatchStep& step) { step.patch(step.values.Chosen()); }

void Apply(const ParameterRoutine& step) {
    const game::ChrParameterList list{step.parameter};
    switch (step.form) {
    case ParameterForm::kObjectsA:
        game::WriteChrRoutineObjectsA(step.routine, list);
        break;
    case ParameterForm::kObjectsB:
        game::WriteChrRoutineObjectsB(step.routine, list);
        break;
    case ParameterForm::kValueObjects:
        game::WriteChrRoutineValueObjects(step.routine, step.value, list);
        break;
    }
}

void Apply(const TypedRoutine& step) {
    game::WriteChrRoutineTyped(step.routine, game::ChrTypedValue::kWord, step.value,
                               game::ChrAttackCalls::kTested7032);
}

void Apply(const PullRoutine& step) { game::WriteChrRoutineWithFlag(step.routine, step.flag); }

void Apply(const FixedRoutine& step) { step.write(step.routine); }

void Apply(const BreathRoutine& step) {
    const Data::Array<std::uint32_t> conditions{kBreathCondition};
    switch (step.form) {
    case BreathForm::kFragmentA:
        game::WriteChrRoutineFragmentA(step.routine, conditions, 0);
        break;
    case BreathForm::kFragmentB:
        game::WriteChrRoutineFragmentB(step.routine, conditions);
        break;
    case BreathForm::kFragmentsAB:
        game::WriteChrRoutineFragmentsAB(step.routine, conditions, 0);
        break;
    }
}

void Apply(const MessageRoutine& step) {
    const Values& chosen = step.valueAndTarget.Chosen();
    const auto value = static_cast<std::uint16_t>(chosen[0]);
    game::WriteChrMessageEffectRoutine(step.routine, std::string(step.name),
                                       {game::ChainedValueRow(step.effect, value)}, {step.condition}, step.redirect,
                                       static_cast<game::ChrAttackTarget>(chosen[1]));
}

void Apply(OwnStep step) { step(); }

// --- Steps of their own ------------------------------------------------------

void SummonRange() { game::WriteChrRoutineRange(3034, 4, 3, 5); }
void ValueARoutine() { game::WriteChrRoutineWithValueA(2997, 639); }
void DeathCurse() { game::WriteDeathCurseRoutine(3380, {30, 20, 10}, {0x10000056, 0x20000043, 0xF0000001}); }
void Byte34C3A() { game::WriteGameByteList(game::DataOffsets{0x34C3A}, {116}); }
void DataValues46BA7() {
    game::WriteDataValues({0x46BA7, 0x46BAA, 0x46BAB}, {77, 0, 1}, 1, game::ByteOrder::kLittleEndian);
}
// The item kind, big-endian, and the message of the routine that turns its
// target into weeds.
void WeedKind() { game::WriteGameByteList(game::DataOffsets{0x2189B, 0x2189C}, {0, 178}); }
void WeedMessage() {
    game::WriteGameStrings(game::DataOffsets{0x21865}, {std::string("雑草に なってしまった！　　　　　")},
                           game::NulByte::kOmit);
}
// The staff of the third level and the ten bytes behind it.
constexpr std::uint16_t kStaffNopLastPlainFloor = 93;
constexpr std::uint32_t kStaffNopOffset = 0x27B31;
constexpr std::uint32_t kStaffNopCount = 10;
void StaffLevel3() {
    const bool plain = hack::IsFloorNumberInRange(1, kStaffNopLastPlainFloor);
    game::PatchChr27ACALevel3({plain ? 377 : 362});
    game::NopDataBytes(game::DataOffset{kStaffNopOffset}, kStaffNopCount, !plain);
}

// --- The steps, S1 first, then those made inside rows -------------------------

constexpr std::uint32_t kConfusion = 0x1000005A;

constexpr StepRow kStepRows[] = {
    /* S1 */ Patch<game::PatchChr1CCFB>({2000, 4000, 2000, 4000, 2000, 4000}),
    /* S2 */ ParameterRoutine{ParameterForm::kObjectsB, 3296, 1826},
    /* S3 */ ParameterRoutine{ParameterForm::kValueObjects, 2623, 1826, 20},
    /* S4 */ ParameterRoutine{ParameterForm::kObjectsA, 2653, 1826},
    /* S5 */ MessageRoutine{2859, "混乱攻撃!!", 1956, kConfusion, game::ChrRedirect::kRedirect, {5, 0}},
    /* S6 */ MessageRoutine{2904, "混乱攻撃!!", 1956, kConfusion, game::ChrRedirect::kRedirect, {5, 1}},
    /* S7 */ OwnStep{SummonRange},
    /* S8 */
    Patch<game::PatchChr1F413>({On({{1, 20}, {31, 50}}, {10, 20, 30}),
                                On({{21, 30}, {51, 70}, {81, 90}}, {30, 35, 40}), Otherwise({30, 35, 60})}),
    /* S9 */ Patch<game::PatchChr20CCE>({On({{1, 50}}, {kRestore, kRestore, kKeep}), Otherwise({130, 131, kKeep})}),
    /* S10 */ Patch<game::PatchItem83021>({On({{1, 50}}, {30, kKeep}), Otherwise({50, kKeep})}),
    /* S11 */ BreathRoutine{BreathForm::kFragmentA, 2933},
    /* S12 */ BreathRoutine{BreathForm::kFragmentB, 3353},
    /* S13 */ BreathRoutine{BreathForm::kFragmentsAB, 2710},
    /* S14 */ Patch<game::PatchChr21C1C>({60, 2}),
    /* S15 */ Patch<game::PatchChr21C1C>({99, 2}),
    /* S16 */ Patch<game::PatchChr48025>({On({{1, 50}}, {20}), On({{51, 75}}, {40}), Otherwise({80})}),
    /* S17 */ Patch<game::PatchChr26199>({On({{1, 80}}, {10, 20, 40}), Otherwise({10, 20, 70})}),
    /* S18 */ FixedRoutine{game::WriteChrRoutine3418, 3418},
    /* S19 */ OwnStep{ValueARoutine},
    /* S20 */ Patch<game::PatchChr4B987>({On({{1, 80}}, {kKeep, kKeep, 3}), Otherwise({kKeep, kKeep, 4})}),
    /* S21 */ OwnStep{Byte34C3A},
    /* S22 */ Patch<game::PatchChr39061>({20, 40, 90}),
    /* S23 */ TypedRoutine{3411, 20},
    /* S24 */ TypedRoutine{3029, 30},
    /* S25 */ TypedRoutine{2717, 40},
    /* S26 */ OwnStep{DeathCurse},
    /* S27 */ Patch<game::PatchChr4C8B1>({20, 40, 100}),
    /* S28 */ OwnStep{DataValues46BA7},
    /* S29 */ Patch<game::PatchChr39AD2>({20, 20, 30}),
    /* S30 */ Patch<game::PatchChr3A22B>({6, 10, 10, 25}),
    /* S31 */ FixedRoutine{game::WriteChrRoutine3494, 3494},
    /* S32 */ FixedRoutine{game::WriteChrRoutine3419, 3419},
    /* S33 */ PullRoutine{3012, game::ChrPullFlag::kOff},
    /* S34 */ PullRoutine{2675, game::ChrPullFlag::kOn},
    /* S35 */ ParameterRoutine{ParameterForm::kObjectsB, 2829, 1861},
    /* S36 */ ParameterRoutine{ParameterForm::kValueObjects, 2635, 1861, 20},
    /* S37 */ ParameterRoutine{ParameterForm::kObjectsA, 2880, 1861},
    /* S38 */ OwnStep{WeedKind},
    /* S39 */ OwnStep{WeedMessage},
    /* S40 */ TypedRoutine{2644, 70},
    /* row 174 */
    Patch<game::PatchChr1DDFD>({On({{1, 25}}, {255}), On({{26, 50}}, {254}), On({{51, 75}}, {253}), Otherwise({252})}),
    /* row 216 */
    Patch<game::PatchChr2247E>({On({{1, 96}}, {kKeep, kKeep, kRestore}), Otherwise({kKeep, kKeep, 179})}),
    /* row 228 */
    Patch<game::PatchChr23740>({On({{1, 80}}, {kKeep, kKeep, kRestore}), Otherwise({kKeep, kKeep, 5})}),
    /* row 235 */
    Patch<game::PatchChr243B2>(
        {On({{1, 80}}, {kKeep, kKeep, kKeep, kRestore}), Otherwise({kKeep, kKeep, kKeep, -20})}),
    /* row 264 */ OwnStep{StaffLevel3},
    /* row 282 */
    Patch<game::PatchChr4C0A0>({On({{1, 25}}, {25}), On({{26, 50}}, {50}), On({{51, 75}}, {75}), Otherwise({100})}),
    /* row 311 */
    MessageRoutine{2838, "目潰し攻撃!!", 1862, 0x1000006A, game::ChrRedirect::kNone,
                   {On({{1, 40}}, {20, 0}), On({{86, 99}}, {50, 1}), Otherwise({20, 1})}},
    /* row 332 */
    MessageRoutine{3495, "吸い取り攻撃!!", 1990, 0x1000006B, game::ChrRedirect::kNone,
                   {On({{1, 60}}, {-5, 0}), On({{61, 80}}, {-10, 0}), Otherwise({-15, 0})}},
};
static_assert(std::size(kStepRows) == kScriptStepCount);

template <std::size_t I>
void RunStepRow() {
    std::visit([](const auto& row) { Apply(row); }, kStepRows[I]);
}

constexpr auto kSteps = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<ScriptStep, kScriptStepCount>{RunStepRow<I>...};
}(std::make_index_sequence<kScriptStepCount>{});

}  // namespace

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status::script_steps

namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status {

std::span<const ScriptStep> AllstarSteps() { return script_steps::kSteps; }

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status

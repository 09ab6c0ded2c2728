// The MonsterPlus2020 group's monster attacks: at each floor start ten CHR
// routines rebuilt by their generators, then the operands of many attacks
// patched, in table order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/data_array.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_chance_routines.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/chr_typed_routines.h"
#include "game/script/chr_value_list_routines.h"
#include "hacks/common/patch_call_rows.h"
#include "hacks/common/share_weapon_shield2020.h"

// A namespace of their own: the sources of hacks/common compile in unity batches.
namespace hacks::attacks2020 {

namespace {

constexpr int kKeep = game::KeepValue;
// The confusion immunity the message attacks test.
constexpr std::uint32_t kConfusionCondition = 0x1000005A;

// --- Routines ------------------------------------------------------------------

// A routine whose generator takes one value.
struct ValueRoutine {
    // The generator is part of the row, so rows of this type can call different writers. It still
    // gets the routine number as an argument, which is why a row repeats the number.
    void (*write)(std::uint16_t, std::uint32_t);
    std::uint16_t routine;
    std::uint32_t value;
};

// A routine whose generator picks one of up to four values.
struct ValueListRoutine {
    void (*write)(std::uint16_t, const game::ChrValueList&);
    std::uint16_t routine;
    // Only the first count slots hold values. The rest stay 0 and are not handed to the generator.
    std::array<std::uint32_t, 4> values{};
    std::size_t count = 0;
};
// Copies the list into the fixed array, so that a row can be constant data. For {10, 20, 140} the
// count ends at 3 and the fourth slot stays 0.
constexpr ValueListRoutine ValueList(void (*write)(std::uint16_t, const game::ChrValueList&), std::uint16_t routine,
                                     std::initializer_list<std::uint32_t> values) {
    ValueListRoutine row{write, routine};
    // Reached while the constant table is built, a throw is a compile error, so a list of five
    // values does not build. Without the test the loop would run past the array.
    if (values.size() > row.values.size()) throw "too many values";
    for (const std::uint32_t value : values) row.values[row.count++] = value;
    return row;
}

// The fields are handed in this order to a single generator, which the Apply overload names; the
// row therefore carries no function pointer.
struct TypedRoutine {
    std::uint16_t routine;
    game::ChrTypedValue type;
    std::uint32_t value;
    game::ChrAttackCalls calls;
};

struct ValueAttackRoutine {
    std::uint16_t routine;
    game::ChrAttackValue mode;
    std::uint32_t value;
    game::ChrGuard guard;
};

// A ChainedValueRow as data.
struct Effect {
    std::uint16_t id;
    std::uint16_t value1;
    std::uint16_t value2 = 0;
    std::uint16_t value3 = 0;
    std::uint16_t value4 = 0;

    // The chained row is made only when a routine is written, so the table can hold the plain
    // numbers as constants.
    game::ChainedValueRow Row() const { return game::ChainedValueRow(id, value1, value2, value3, value4); }
};

struct MessageRoutine {
    std::uint16_t routine;
    // A view of a string literal in the table; Apply makes the std::string that the generator is
    // given.
    std::string_view name;
    Effect effect;
    std::uint32_t condition;
    game::ChrRedirect redirect;
    game::ChrAttackTarget target;
};

// The 0x2DD21 attack with one effect row, its condition and its text.
struct TextEffectRoutine {
    std::uint16_t routine;
    Effect effect;
    std::uint32_t condition;
    std::string_view text;
};

// For generators that take nothing but the routine number; whatever else they write is fixed
// inside them.
struct FixedRoutine {
    void (*write)(std::uint16_t);
    std::uint16_t routine;
};

// --- Patches -------------------------------------------------------------------

// Texts over game texts of their byte length, without a NUL.
struct TextRow {
    // Only a view: the texts must live as long as the table, as the namespace-scope array below
    // does.
    std::span<const game::SiteText> texts;
};
// The lengths count two bytes for a full-width character and one for an ASCII character. The first
// text has 11 full-width letters (22), HP (2), a space (1) and 5 full-width spaces (10), which
// makes 35. The trailing spaces are part of that length, so a changed wording needs its padding
// adjusted.
constexpr game::SiteText kHpLossTexts[] = {
    {0x46A1C, 35, "最大HPが減ってしまった！ 　　　　　"},
    {0x46A6C, 31, "HPが減ってしまった！ 　　　　　"},
};

// --- The table -----------------------------------------------------------------

using AttackRow = std::variant<ValueRoutine, ValueListRoutine, TypedRoutine, ValueAttackRoutine, MessageRoutine,
                               TextEffectRoutine, FixedRoutine, PatchRow, TextRow>;

using game::ChrAttackCalls;
using game::ChrAttackValue;
using game::ChrGuard;
using game::ChrTypedValue;

// The rows are applied from top to bottom, so their order is the order of the writes. The routine
// rows have to stay ahead of the first patch or text row, which the assertion below the table
// relies on.
constexpr AttackRow kAttackRows[] = {
    ValueRoutine{game::WriteChrRoutine2859, 2859, 200},
    ValueList(game::WriteChrRoutineValueListB, 3495, {10, 20, 140}),
    ValueList(game::WriteChrRoutineValueListA, 2838, {5, 15, 160}),
    TypedRoutine{3411, ChrTypedValue::kWord, 150, ChrAttackCalls::kTested7032},
    TypedRoutine{2644, ChrTypedValue::kWord, 200, ChrAttackCalls::kTested7032},
    MessageRoutine{2675, "惑わし攻撃！", {1860, 50, 50, 50, 50}, kConfusionCondition, game::ChrRedirect::kNone,
                   game::ChrAttackTarget::kSearch},
    TextEffectRoutine{3029, {1956, 3, 3, 3, 3}, kConfusionCondition, "混乱した"},
    ValueAttackRoutine{3452, ChrAttackValue::kWord, 200, ChrGuard::kCall45B95},
    ValueAttackRoutine{3475, ChrAttackValue::kWord, 50, ChrGuard::kCall45B95},
    FixedRoutine{game::WriteChrRoutine3419, 3419},
    Patch<game::PatchChr1F413>({30, 60, 120}, {87, 99}, {30, 111, 120}),
    Patch<game::PatchChr47996>({100, 1, 10, 10, 1, 50}),
    Patch<game::PatchChr243B2>({kKeep, -5, -10, -50}),
    Patch<game::PatchChr27525>({kKeep, 361, 369}),
    Patch<game::PatchChr27A9E>({376, 363, 377}),
    Patch<game::PatchChr39299>({100, 50, 7}),
    Patch<game::PatchChr4C0A0>({120}),
    Patch<game::PatchChr39AD2>({kKeep, kKeep, 20}),
    Patch<game::PatchChr26199>({2, 10, 90}),
    Patch<game::PatchChr1CCFB>({127, 10000, 127, 20000, 127, 30000}),
    Patch<game::PatchChr46A05>({198}),
    Patch<game::PatchChr46A08>({206}),
    Patch<game::PatchChr1EB59>({185}),
    Patch<game::PatchChr1DDFD>({246}),
    Patch<game::PatchMainC9A8>({40}),
    TextRow{kHpLossTexts},
    Patch<game::PatchChr1DFDA>({kKeep, kKeep, 50}),
    Patch<game::PatchChr1E382>({kKeep, kKeep, 90}),
    Patch<game::PatchChr1EA29>({kKeep, kKeep, 50}),
    Patch<game::PatchChr1F6B0>({kKeep, 30, 30}),
    Patch<game::PatchChr220D6>({kKeep, kKeep, kKeep, kKeep, 33, 33}),
    Patch<game::PatchChr234BC>({kKeep, kKeep, 15}),
    Patch<game::PatchChr24601>({kKeep, kKeep, kKeep, 50}),
    Patch<game::PatchChr26073>({kKeep, kKeep, 90}),
    Patch<game::PatchChr3717B>({kKeep, kKeep, kKeep, kKeep, 80, 80}),
    Patch<game::PatchChr38888>({kKeep, kKeep, 50}),
    Patch<game::PatchChr391E2>({90, 90, 90}),
    Patch<game::PatchChr43D69>({kKeep, kKeep, 50}),
    Patch<game::PatchChr39B43>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
    Patch<game::PatchChr474FA>({50, 50}),
};

// The routines come first, ten of them.
constexpr std::size_t RoutineRowCount() {
    // Counts the leading run only: the loop ends at the first patch or text row, and a routine row
    // further down is not counted. A new row type counts as a routine unless it is added to the
    // test in the loop.
    std::size_t count = 0;
    for (const AttackRow& row : kAttackRows) {
        if (std::holds_alternative<PatchRow>(row) || std::holds_alternative<TextRow>(row)) break;
        ++count;
    }
    return count;
}
// Adding or dropping a routine row in the leading run, or moving a patch in between, stops the
// build until this number is changed too.
static_assert(RoutineRowCount() == 10);

// There is one overload per row type, and the visitor in ApplyAttackRows picks it by the type a
// row holds.
void Apply(const ValueRoutine& row) { row.write(row.routine, row.value); }

// The list is created with the row's count and filled by index, so the unused zero slots of the
// array do not become values to pick from.
void Apply(const ValueListRoutine& row) {
    game::ChrValueList values(static_cast<std::uint32_t>(row.count));
    for (std::size_t i = 0; i < row.count; ++i) values[i] = row.values[i];
    row.write(row.routine, values);
}

void Apply(const TypedRoutine& row) { game::WriteChrRoutineTyped(row.routine, row.type, row.value, row.calls); }

void Apply(const ValueAttackRoutine& row) {
    game::WriteChrValueAttackRoutine(row.routine, row.mode, row.value, row.guard);
}

// The row has one effect and one condition, and each is wrapped in a list of one element. They
// belong together by position, so a second effect would need a second condition.
void Apply(const MessageRoutine& row) {
    game::WriteChrMessageEffectRoutine(row.routine, std::string(row.name), {row.effect.Row()}, {row.condition},
                                       row.redirect, row.target);
}

// Always goes to the generator of routine 3029, though the number is still passed from the row.
void Apply(const TextEffectRoutine& row) {
    game::WriteChrRoutine3029(row.routine, {row.effect.Row()}, {row.condition}, std::string(row.text));
}

void Apply(const FixedRoutine& row) { row.write(row.routine); }

void Apply(const TextRow& row) { game::WriteSiteTexts(row.texts); }

void ApplyAttackRows() {
    for (const AttackRow& row : kAttackRows) {
        // Apply is looked up for the type each row holds. PatchRow has no overload above, so its
        // own is found by argument-dependent lookup. A new row type without an Apply does not
        // compile.
        std::visit([](const auto& step) { Apply(step); }, row);
    }
}

}  // namespace

}  // namespace hacks::attacks2020

namespace hacks {

// Applies the whole table at each call with no test of the floor, so the values are the same on
// all floors.
void VeyraHackShareWeaponShield2020::Cds1MonsterAttack() { attacks2020::ApplyAttackRows(); }

}  // namespace hacks

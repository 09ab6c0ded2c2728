#pragma once

// Seal recipes on unequipped weapons and shields: a recipe is a constexpr row
// (a condition over the seal counts, the leading seals and the kind, and a
// short list of actions), and one evaluator tries a table's rows in order.
//
//   constexpr Recipe kWeapons[] = {
//       {Seal(38).Kind(1), Weighted({{13, 52}, {24, 51}})},
//       {Lead({{42}, {41}, {43}}), 36},
//       {Seal(40, 2), {RemoveSeal(40), AddNumber(3)}},
//   };

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/seals.h"

namespace hacks::synthesis_recipes {

// One test of a condition.
enum class TestKind : std::uint8_t {
    kSealsAtLeast,  // the counts of seals[0] and seals[1] (0: none) sum to at least value
    kKindIs,
    kKindIsNot,
};
struct Test {
    TestKind kind = TestKind::kSealsAtLeast;
    std::array<std::uint8_t, 2> seals{};
    std::uint16_t value = 0;
};

// The seals a slot of a leading run accepts (0: no second choice).
using LeadSlot = std::array<std::uint8_t, 2>;

struct Condition {
    static constexpr std::size_t kMostTests = 12;
    static constexpr std::size_t kMostLead = 5;

    std::array<Test, kMostTests> tests{};
    std::size_t testCount = 0;
    // Slot i holds one of lead[i].
    std::array<LeadSlot, kMostLead> lead{};
    std::size_t leadCount = 0;

    constexpr Condition With(Test test) const {
        if (testCount == kMostTests) throw "too many tests";
        Condition next = *this;
        next.tests[next.testCount++] = test;
        return next;
    }
    // Seal id at least `least` times.
    constexpr Condition Seal(std::uint8_t id, std::uint16_t least = 1) const {
        return With({TestKind::kSealsAtLeast, {id, 0}, least});
    }
    // Every id at least `least` times.
    constexpr Condition Each(std::initializer_list<std::uint8_t> ids, std::uint16_t least = 1) const {
        Condition next = *this;
        for (const std::uint8_t id : ids) next = next.Seal(id, least);
        return next;
    }
    // The two counts together at least `least` (at least 1: either seal).
    constexpr Condition Sum(std::uint8_t a, std::uint8_t b, std::uint16_t least = 1) const {
        return With({TestKind::kSealsAtLeast, {a, b}, least});
    }
    constexpr Condition Kind(std::uint16_t kind) const { return With({TestKind::kKindIs, {}, kind}); }
    constexpr Condition KindNot(std::uint16_t kind) const { return With({TestKind::kKindIsNot, {}, kind}); }
    constexpr Condition Lead(std::initializer_list<LeadSlot> slots) const {
        if (slots.size() > kMostLead) throw "too many leading seals";
        Condition next = *this;
        std::copy(slots.begin(), slots.end(), next.lead.begin());
        next.leadCount = slots.size();
        return next;
    }
};

// Condition builders, to start a row's condition.
constexpr Condition Seal(std::uint8_t id, std::uint16_t least = 1) { return Condition{}.Seal(id, least); }
constexpr Condition Each(std::initializer_list<std::uint8_t> ids, std::uint16_t least = 1) {
    return Condition{}.Each(ids, least);
}
constexpr Condition Sum(std::uint8_t a, std::uint8_t b, std::uint16_t least = 1) {
    return Condition{}.Sum(a, b, least);
}
constexpr Condition Lead(std::initializer_list<LeadSlot> slots) { return Condition{}.Lead(slots); }

// How a value is drawn from a pick's list.
enum class PickKind : std::uint8_t {
    kOne,         // the first value
    kWeighted,    // ChooseWeightedValue over (value, weight)
    kUniform,     // GetRandomBelow(count); a value listed twice counts twice
    kOneInThree,  // the first when GetRandom() % 3 is 2, else the second
};
struct PickEntry {
    std::int32_t value = 0;
    std::int32_t weight = 0;
};
struct Pick {
    static constexpr std::size_t kMostValues = 5;

    PickKind kind = PickKind::kOne;
    std::array<PickEntry, kMostValues> entries{};
    std::size_t count = 0;
};
constexpr Pick One(std::int32_t value) { return {PickKind::kOne, {{{value, 1}}}, 1}; }
constexpr Pick Weighted(std::initializer_list<PickEntry> entries) {
    if (entries.size() > Pick::kMostValues) throw "too many values";
    Pick pick{PickKind::kWeighted};
    std::copy(entries.begin(), entries.end(), pick.entries.begin());
    pick.count = entries.size();
    return pick;
}
// Every value of equal weight.
constexpr Pick Uniform(std::initializer_list<std::int32_t> values) {
    if (values.size() > Pick::kMostValues) throw "too many values";
    Pick pick{PickKind::kUniform};
    for (const std::int32_t value : values) pick.entries[pick.count++] = {value, 1};
    return pick;
}
// Weighted with one weight for all.
constexpr Pick EqualWeights(std::initializer_list<std::int32_t> values, std::int32_t weight) {
    Pick pick = Uniform(values);
    pick.kind = PickKind::kWeighted;
    for (std::size_t i = 0; i < pick.count; ++i) pick.entries[i].weight = weight;
    return pick;
}
constexpr Pick OneInThree(std::int32_t first, std::int32_t otherwise) {
    return {PickKind::kOneInThree, {{{first, 1}, {otherwise, 1}}}, 2};
}

// One step of a recipe's result.
enum class ActionKind : std::uint8_t {
    kChangeKind,  // ChangeItemKind to the pick
    kRemoveSeal,  // every slot holding the seal emptied
    kAddSeal,     // the seal into the first empty slot, `times` times, while below the capacity
    kAddNumber,   // number plus the pick
    kSetNumber,   // number := the pick
    kCapacity,    // seal capacity := the pick
    kDurability,  // +404 := the pick
    kFlags,       // +97: `set` bits set, then `clear` bits cleared
};
struct Action {
    ActionKind kind = ActionKind::kChangeKind;
    Pick pick{};
    std::uint8_t times = 1;
    std::uint8_t set = 0;
    std::uint8_t clear = 0;
};
constexpr Action ChangeKind(Pick pick) { return {ActionKind::kChangeKind, pick}; }
constexpr Action ChangeKind(std::int32_t kind) { return ChangeKind(One(kind)); }
constexpr Action RemoveSeal(std::uint8_t id) { return {ActionKind::kRemoveSeal, One(id)}; }
constexpr Action AddSeal(std::uint8_t id, std::uint8_t times = 1) { return {ActionKind::kAddSeal, One(id), times}; }
constexpr Action AddNumber(std::int32_t n) { return {ActionKind::kAddNumber, One(n)}; }
constexpr Action SetNumber(Pick pick) { return {ActionKind::kSetNumber, pick}; }
constexpr Action SetNumber(std::int32_t n) { return SetNumber(One(n)); }
constexpr Action Capacity(std::int32_t n) { return {ActionKind::kCapacity, One(n)}; }
constexpr Action Durability(std::int32_t n) { return {ActionKind::kDurability, One(n)}; }
constexpr Action Flags(std::uint8_t set, std::uint8_t clear) { return {ActionKind::kFlags, {}, 1, set, clear}; }

struct Actions {
    static constexpr std::size_t kMostActions = 10;

    std::array<Action, kMostActions> steps{};
    std::size_t count = 0;

    constexpr Actions() = default;
    constexpr Actions(std::initializer_list<Action> list) : count(list.size()) {
        if (list.size() > kMostActions) throw "too many actions";
        std::copy(list.begin(), list.end(), steps.begin());
    }
    // One kind change.
    constexpr Actions(Pick kinds) : Actions({ChangeKind(kinds)}) {}
    constexpr Actions(std::int32_t kind) : Actions({ChangeKind(kind)}) {}
    // Several seals, each once, in order.
    constexpr Actions& AddSeals(std::initializer_list<std::uint8_t> ids) {
        for (const std::uint8_t id : ids) Append(AddSeal(id));
        return *this;
    }
    constexpr Actions& Append(Action action) {
        if (count == kMostActions) throw "too many actions";
        steps[count++] = action;
        return *this;
    }
};
// Actions, then the seals added one each in order.
constexpr Actions WithSeals(Actions actions, std::initializer_list<std::uint8_t> ids) {
    return actions.AddSeals(ids);
}

struct Recipe {
    Condition condition;
    Actions actions;
};

// What follows a fired recipe.
enum class RecipeFinish : std::uint8_t {
    // While still a weapon or shield, CompactSeals and RebuildSealBits;
    // then +97 bit 0x01 set.
    kSealsThenIdentified,
    // While still a weapon or shield, CompactSeals and RebuildSealBits.
    kSeals,
    // +97 bit 0x01 cleared.
    kUnidentified,
    // CompactSeals and RebuildSealBits whatever the new kind; then +97 bit
    // 0x01 set.
    kAnySealsThenIdentified,
};

struct RecipeTable {
    std::span<const Recipe> weapons;
    std::span<const Recipe> shields;
    RecipeFinish finish = RecipeFinish::kSealsThenIdentified;
};

// Draws a value of the pick (kOne draws nothing).
std::int32_t DrawPick(const Pick& pick);
// Whether the condition holds for the counts, the slots and the kind.
bool Holds(const Condition& condition, const game::SealCounts& counts, game::SealSlots slots, std::uint16_t kind);
// The actions in order on the item.
void ApplyActions(game::ObjView item, const Actions& actions);

// The recipe check: an unequipped weapon or shield whose seal slot 0 holds
// a seal, the first row of its class whose condition holds, its actions and
// the table's finish. True when a row fired.
bool ApplyRecipes(game::ObjView item, game::GameAddress address, const RecipeTable& table);

}  // namespace hacks::synthesis_recipes

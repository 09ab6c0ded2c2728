// OomedamaFC's special synthesis: seal rows by material and rules over the
// items a synthesis monster holds (never inside a synthesis pot).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/reproduce/oomedama_fc.h"

namespace hacks {
namespace oomedama_fc_synthesis {
namespace {

using game::ItemRecord;
using game::ObjRecord;
using game::SynthesisArgs;
using game::TokushuGouseiEntry;
using game::TokushuGouseiRow;

// Shared by the rows of the seal table. The rules don't use it: their entries get
// TokushuGouseiEntry::kInMonsters when they are built.
constexpr std::uint32_t kOomedamaFCInMonsters = TokushuGouseiRow::kInMonsters;

// Material, weapon seals, shield seals.
constexpr TokushuGouseiRow kOomedamaFCSealRows[] = {
    {kOomedamaFCInMonsters, 61, {35, 25}, {72}, 0},
    {kOomedamaFCInMonsters, 71, {76, 27}, {}, 0},
    {kOomedamaFCInMonsters, 133, {4, 52}, {78, 94}, 0},
    {kOomedamaFCInMonsters, 224, {37}, {81}, 0},
    {kOomedamaFCInMonsters, 208, {37, 37, 37}, {81, 81, 81}, 0},
    {kOomedamaFCInMonsters, 211, {19, 3}, {}, 0},
    {kOomedamaFCInMonsters, 217, {}, {59, 54, 57}, 0},
    {kOomedamaFCInMonsters, 365, {37, 37}, {81, 81}, 0},
    {kOomedamaFCInMonsters, 613, {3, 64}, {3, 64}, 0},
    {kOomedamaFCInMonsters, 617, {35, 35}, {84, 84}, 0},
    {kOomedamaFCInMonsters, 569, {45}, {95}, 0},
};
// Pins the row count, so adding or dropping a row means changing this number too.
static_assert(std::size(kOomedamaFCSealRows) == 11);

// The weapon chain: 39 and 26 make 20; 20 carrying seal 3, then 22, makes 42;
// 23, then 42 with seal 4 in its third slot, makes 38.
constexpr std::uint16_t kOomedamaFCChainFirst = 20;
// Looked up by count, so the slot it sits in doesn't matter.
constexpr std::uint8_t kOomedamaFCChainFirstSeal = 3;
constexpr std::uint16_t kOomedamaFCChainSecond = 42;
constexpr std::uint8_t kOomedamaFCChainSecondSeal = 4;
// Zero-based, so 2 is the third slot.
constexpr std::size_t kOomedamaFCChainSecondSlot = 2;
// A shield whose first slots all hold this seal, then weapon 5, makes shield 49.
constexpr std::uint8_t kOomedamaFCShieldTripleSeal = 81;
// Slots 0 to 2 are checked; what later slots hold is not looked at.
constexpr std::size_t kOomedamaFCShieldTripleSlots = 3;

// Matches kind 20 with seal 3 in at least one counted slot. The unnamed argument is there only to
// fit OomedamaFCCondition.
bool IsOomedamaFCChainFirst(game::ConstObjView item, const SynthesisArgs&) {
    if (item[ObjRecord::kKind] != kOomedamaFCChainFirst) return false;
    game::SealCounts counts{};
    game::CountSealsById(item, counts);  // the counted slots, at most 16
    return counts[kOomedamaFCChainFirstSeal] != 0;
}

// Stricter than the first chain test: seal 4 counts only at index 2. A 42 with seal 4 in its first
// slot does not match.
bool IsOomedamaFCChainSecond(game::ConstObjView item, const SynthesisArgs&) {
    return item[ObjRecord::kKind] == kOomedamaFCChainSecond &&
           item[ItemRecord::kSealIds][kOomedamaFCChainSecondSlot] == kOomedamaFCChainSecondSeal;
}

// A shield starting 81, 81, 81 passes whatever follows, while 81, 81, 0 fails. Material 208 in the
// seal table lists three 81s for shields.
bool IsOomedamaFCTripleSealShield(game::ConstObjView item, const SynthesisArgs&) {
    const auto slots = item[ItemRecord::kSealIds];
    return game::IsShield(item) && std::all_of(slots.begin(), slots.begin() + kOomedamaFCShieldTripleSlots,
                                               [](std::uint8_t id) { return id == kOomedamaFCShieldTripleSeal; });
}

using OomedamaFCCondition = bool (*)(game::ConstObjView, const SynthesisArgs&);
using OomedamaFCAction = void (*)(game::ObjView, const SynthesisArgs&);

// At most four argument values.
struct OomedamaFCValues {
    // A fixed array instead of a vector, so that the rule table can be constexpr; Args turns it
    // into a vector at run time.
    std::array<std::uint16_t, 4> values{};
    std::size_t count = 0;

    constexpr OomedamaFCValues() = default;
    // Not explicit, so table rows can give their values as a plain braced list. An empty list
    // leaves count at 0.
    constexpr OomedamaFCValues(std::initializer_list<std::uint16_t> list) : count(list.size()) {
        // Must come before the copy, which would otherwise run past the array. In the constexpr
        // tables here, reaching the throw is a compile error, so a fifth value stops the build.
        if (list.size() > values.size()) throw "at most four values";
        std::copy(list.begin(), list.end(), values.begin());
    }
    // Passes on only the first count values: {6, 2} becomes a vector of two, without the zeros
    // that pad the array.
    SynthesisArgs Args() const {
        return SynthesisArgs(std::vector<std::uint16_t>(values.begin(), values.begin() + count));
    }
};

// The condition one held item must meet, with its arguments. A default-made test has a null
// function, which marks an unused place in a rule.
struct OomedamaFCItemTest {
    OomedamaFCCondition function = nullptr;  // none: no further condition
    OomedamaFCValues values;
};
// Tests for a single kind by handing ItemKindInList a list of one.
constexpr OomedamaFCItemTest OomedamaFCKind(std::uint16_t kind) { return {game::ItemKindInList, {kind}}; }
// For conditions that need no arguments; the function receives an empty list.
constexpr OomedamaFCItemTest OomedamaFCIs(OomedamaFCCondition function) { return {function, {}}; }

// The tests line up with the held items in order. A rule that names two leaves the third
// default-made, and the table builder skips it.
struct OomedamaFCRule {
    std::array<OomedamaFCItemTest, 3> tests;
    OomedamaFCAction action;
    OomedamaFCValues actionValues;
};

// These three tests name the base item in rules that hold for a whole class of items instead of
// one kind.
constexpr OomedamaFCItemTest kOomedamaFCWeapon = OomedamaFCIs(game::IsWeaponItem);
constexpr OomedamaFCItemTest kOomedamaFCShield = OomedamaFCIs(game::IsShieldItem);
constexpr OomedamaFCItemTest kOomedamaFCArms = OomedamaFCIs(game::IsWeaponOrShieldItem);

// Conditions on consecutive held items, the first being the base.
constexpr OomedamaFCRule kOomedamaFCRules[] = {
    {{kOomedamaFCWeapon, OomedamaFCKind(366)}, game::AddSeals, {45, 10, 34, 40}},
    {{kOomedamaFCShield, OomedamaFCKind(366)}, game::AddSeals, {84, 10, 34, 40}},
    {{kOomedamaFCArms, {game::ItemKindInListBlessed, {218}}}, game::AddToItemValue, {6, 2}},
    {{kOomedamaFCArms, OomedamaFCKind(218)}, game::AddToItemValue, {3, 1}},
    {{OomedamaFCKind(109), OomedamaFCKind(176)}, game::SetKindAndValue, {105}},
    {{OomedamaFCIs(IsOomedamaFCChainFirst), OomedamaFCKind(22)}, game::SetKindAndValue, {kOomedamaFCChainSecond}},
    {{OomedamaFCKind(23), OomedamaFCIs(IsOomedamaFCChainSecond)}, game::SetKindAndValue, {38}},
    {{OomedamaFCKind(39), OomedamaFCKind(26)}, game::SetKindAndValue, {kOomedamaFCChainFirst}},
    {{kOomedamaFCWeapon, OomedamaFCKind(159), OomedamaFCKind(608)}, game::AddSeals, {5}},
    {{kOomedamaFCShield, OomedamaFCKind(159), OomedamaFCKind(608)}, game::AddSeals, {54}},
    {{kOomedamaFCWeapon, OomedamaFCKind(389), OomedamaFCKind(22)}, game::AddSeals, {25, 16, 76, 64}},
    {{kOomedamaFCShield, OomedamaFCKind(389), OomedamaFCKind(22)}, game::AddSeals, {25, 57, 76, 64}},
    {{OomedamaFCIs(IsOomedamaFCTripleSealShield), OomedamaFCKind(5)}, game::SetKindAndValue, {49}},
};
// Rules are registered in table order, so the blessed 218 rule, adding {6, 2}, stays ahead of the
// plain 218 rule with {3, 1}. Keep the narrower rule first when editing.
static_assert(std::size(kOomedamaFCRules) == 13);

}  // namespace
}  // namespace oomedama_fc_synthesis

// Turns the two constexpr tables into the members that hold the synthesis data. The seal rows are
// assigned as a whole, whereas the rule entries are appended to what the vector already holds.
void VeyraHackOomedamaFC::InitTokushuGouseiTable() {
    using namespace oomedama_fc_synthesis;
    tokushuGouseiRows_ = game::TokushuGouseiRows(
        std::vector<TokushuGouseiRow>(std::begin(kOomedamaFCSealRows), std::end(kOomedamaFCSealRows)));
    // One entry is reused for all the rules. push_back stores a copy, so changing it on the next
    // pass doesn't touch those already stored.
    TokushuGouseiEntry entry;
    for (const OomedamaFCRule& rule : kOomedamaFCRules) {
        // Comes first in each pass, before the new rule's conditions are added to the reused
        // entry.
        entry.Reset(TokushuGouseiEntry::kInMonsters);
        for (const OomedamaFCItemTest& test : rule.tests) {
            // The order of these calls is the order of the held items. The rule for 39 and 26 adds
            // two conditions and skips its empty third test; the rules with 159 and 608 add three.
            if (test.function != nullptr) entry.AddCondition(test.function, test.values.Args());
        }
        entry.SetAction(rule.action, rule.actionValues.Args());
        tokushuGouseiEntries_.push_back(entry);
    }
}

}  // namespace hacks

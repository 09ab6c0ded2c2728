// SelectingBracelets' special synthesis: 100 rules over the items a synthesis
// monster holds, in the listed order, that make bracelets, grasses, scrolls
// and staffs of the hack's item set.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/escape/selecting_bracelets.h"

namespace hacks {
namespace selecting_bracelets_synthesis {
namespace {

using Condition = bool (*)(game::ConstObjView, const game::SynthesisArgs&);

// An item test: a kind-class test, or ItemKindInList with one kind.
struct SbItemTest {
    // Stays null only in the unused slots of a rule's test array, so it must not be called for
    // those.
    Condition function = nullptr;
    // Read only when listsKind is true; a class test leaves it at 0.
    std::uint16_t kind = 0;
    bool listsKind = false;

    // The vector is built on each call because the rules live in a constexpr table, which cannot
    // keep heap memory. A Kind(323) test yields a one-element list holding 323, while a class test
    // yields empty arguments.
    game::SynthesisArgs Args() const {
        return listsKind ? game::SynthesisArgs(std::vector<std::uint16_t>{kind}) : game::SynthesisArgs();
    }
};
constexpr SbItemTest Kind(std::uint16_t kind) { return {game::ItemKindInList, kind, true}; }
constexpr SbItemTest Is(Condition test) { return {test}; }

// Accepts a ring kind other than 111 and 127, so rules that start with it never apply to those
// two.
constexpr SbItemTest kBase = Is(VeyraHackSelectingBracelets::IsBaseBraceletItem);
constexpr SbItemTest kTrapItem = Is(game::IsItemKind570To605);
constexpr SbItemTest kGrass = Is(game::IsGrassItem);
constexpr SbItemTest kScroll = Is(game::IsScrollItem);
constexpr SbItemTest kBook = Is(game::IsHigiBookItem);
constexpr SbItemTest kStaff = Is(game::IsStaffItem);

// What a rule does to the first item, with its one value.
enum class SbDoes : std::uint8_t { kSetKind, kChangeToStaff, kAddNumber };
// The value is a target kind for kSetKind and kChangeToStaff, but an amount to add for kAddNumber.
struct SbDeed {
    SbDoes does = SbDoes::kSetKind;
    std::uint16_t value = 0;
};
constexpr SbDeed To(std::uint16_t kind) { return {SbDoes::kSetKind, kind}; }
constexpr SbDeed ToStaff(std::uint16_t kind) { return {SbDoes::kChangeToStaff, kind}; }
constexpr SbDeed MoreCharges(std::uint16_t charges) { return {SbDoes::kAddNumber, charges}; }

constexpr std::size_t kSbMostTests = 3;
struct SbRule {
    // Filled from the front, in the order the conditions are later added. Slots from testCount
    // onwards keep a null function.
    std::array<SbItemTest, kSbMostTests> tests{};
    std::size_t testCount = 0;
    SbDeed deed;
};
// The count passed here must match the number of tests given, since the third slot stays default
// and is skipped only because of it.
constexpr SbRule Rule(SbItemTest first, SbItemTest second, SbDeed deed) { return {{first, second}, 2, deed}; }
constexpr SbRule Rule(SbItemTest first, SbItemTest second, SbItemTest third, SbDeed deed) {
    return {{first, second, third}, 3, deed};
}

constexpr std::uint16_t kNdouba = 569;
constexpr std::uint16_t kMarkRing = 111;
constexpr std::uint16_t kScorchedRing = 127;
constexpr std::uint16_t kRingOfRings = 122;
constexpr std::uint16_t kMagicStaff = 380;
constexpr std::uint16_t kKenjanoishi = 40;
constexpr std::uint16_t kStaffChargesGained = 3;

// A material kind and what it makes.
struct SbPair {
    std::uint16_t material;
    std::uint16_t made;
};

// Two equal bracelets of these kinds make the ring of rings.
constexpr std::uint16_t kPairedRings[] = {
    82, 87, 88, 89, 91, 94, 97, 98, 99, 100, 102, 103, 105, 106, 108, 109, 110, 81, 83, 84,
    86, 90, 92, 95, 101, 104, 107, 112, 113, 114, 115, 118, 119, 120, 121, 122, 123, 125, 126,
};
// A base bracelet, then two of the material.
constexpr SbPair kTwoMaterials[] = {
    {149, 91}, {164, 98}, {161, 100}, {329, 119}, {380, 90}, {148, 92},
    {328, 95}, {324, 101}, {180, 107}, {313, 113}, {367, 113}, {392, 113},
};
// A base bracelet, the mark bracelet, then the material.
constexpr SbPair kMarkAndMaterial[] = {
    {192, 89},  {149, 91},  {164, 98},  {151, 99},  {175, 99},  {196, 99},  {161, 100}, {307, 103},
    {176, 105}, {159, 106}, {278, 110}, {329, 119}, {380, 90},  {148, 92},  {328, 95},  {324, 101},
    {180, 107}, {313, 113}, {367, 113}, {392, 113}, {200, 114}, {333, 114}, {399, 115}, {376, 118},
    {177, 121}, {40, 123},  {362, 125}, {165, 125}, {306, 126},
};
// The magic staff, then the material: a staff.
constexpr SbPair kMagicStaffWith[] = {
    {389, 381}, {173, 382}, {174, 383}, {175, 384}, {169, 385}, {200, 386},
};

// Two-item rules: a base bracelet and one material. For example, kind 89 with an item of kind 323
// becomes kind 104.
constexpr SbRule kLeadRules[] = {
    Rule(kBase, Kind(kNdouba), To(108)),
    Rule(kBase, kTrapItem, To(81)),
    Rule(kBase, Kind(323), To(104)),
    Rule(kBase, Kind(215), To(111)),
    Rule(kBase, Kind(325), To(112)),
    Rule(kBase, Kind(163), To(120)),
};
// Kind 127 is named directly as the first item here because kBase rejects it.
constexpr SbRule kMiddleRules[] = {
    Rule(kBase, Kind(kMarkRing), kTrapItem, To(102)),
    Rule(Kind(kScorchedRing), kScroll, To(119)),
    Rule(Kind(kScorchedRing), kBook, To(119)),
    Rule(kGrass, Kind(kNdouba), To(163)),
    Rule(kGrass, Kind(kMarkRing), Kind(kKenjanoishi), To(162)),
    Rule(kScroll, Kind(kNdouba), To(213)),
};
// Kind 380 is not a material in kMagicStaffWith, so as a second item to a staff it matches only
// the charge rule here.
constexpr SbRule kLastRules[] = {
    Rule(kStaff, Kind(kNdouba), ToStaff(381)),
    Rule(kStaff, Kind(kMagicStaff), MoreCharges(kStaffChargesGained)),
};

// Sizes the table from its sources: 6 + 39 + 12 + 29 + 6 + 6 + 2 = 100. A new source list must be
// added both here and to the loops below.
constexpr std::size_t kSbRuleCount = std::size(kLeadRules) + std::size(kPairedRings) + std::size(kTwoMaterials) +
                                     std::size(kMarkAndMaterial) + std::size(kMiddleRules) +
                                     std::size(kMagicStaffWith) + std::size(kLastRules);

// In the order the rules are appended.
constexpr auto kSbRules = [] {
    // Filled at compile time, so writing past the end fails the build. Too few writes would go
    // unnoticed and leave rules with no tests at the end.
    std::array<SbRule, kSbRuleCount> rules{};
    std::size_t n = 0;
    for (const SbRule& rule : kLeadRules) rules[n++] = rule;
    // Both tests name the same kind, so 82 with 82 makes 122 but 82 with 87 does not match. Two of
    // kind 122 give 122 again.
    for (const std::uint16_t k : kPairedRings) rules[n++] = Rule(Kind(k), Kind(k), To(kRingOfRings));
    for (const SbPair& p : kTwoMaterials) rules[n++] = Rule(kBase, Kind(p.material), Kind(p.material), To(p.made));
    // Each material of kTwoMaterials appears here too, with the same result: 149 makes 91 either
    // as a pair or together with the mark bracelet.
    for (const SbPair& p : kMarkAndMaterial) rules[n++] = Rule(kBase, Kind(kMarkRing), Kind(p.material), To(p.made));
    for (const SbRule& rule : kMiddleRules) rules[n++] = rule;
    // These take indexes 92 to 97, ahead of the general staff rules at 98 and 99.
    for (const SbPair& p : kMagicStaffWith) rules[n++] = Rule(Kind(kMagicStaff), Kind(p.material), ToStaff(p.made));
    for (const SbRule& rule : kLastRules) rules[n++] = rule;
    return rules;
}();
// Pins the total, so adding or removing a row in any list means updating this number as well.
static_assert(kSbRuleCount == 100);
static_assert(std::size(kPairedRings) == 39 && std::size(kTwoMaterials) == 12 && std::size(kMarkAndMaterial) == 29);

}  // namespace
}  // namespace selecting_bracelets_synthesis

// The second parameter is unused but needed to match the Condition signature, which lets the
// function sit in the rule table.
bool VeyraHackSelectingBracelets::IsBaseBraceletItem(game::ConstObjView item, const game::SynthesisArgs&) {
    namespace rows = selecting_bracelets_synthesis;
    const std::uint16_t kind = item[game::ItemRecord::kKind];
    // Kind 111 is the second item in the mark rules and 127 has its own rules as a first item.
    // Accepting 127 here would, for instance, let a trap item turn it into 81.
    return game::IsRingKind(kind) && kind != rows::kMarkRing && kind != rows::kScorchedRing;
}

// Uses only the first listed kind. An empty list leaves the item untouched.
void VeyraHackSelectingBracelets::ChangeToStaffKind(game::ObjView item, const game::SynthesisArgs& kinds) {
    if (kinds.empty()) return;
    game::ChangeItemKind(item, kinds[0]);
    // Must follow the kind change, so that the staff data is set on an item that already has its
    // new kind.
    SetStaffData(item);
}

// Turns each constexpr rule into a table entry and appends it. Nothing is cleared first, so a
// second call would add the 100 entries again.
void VeyraHackSelectingBracelets::InitTokushuGouseiTable() {
    namespace rows = selecting_bracelets_synthesis;
    // Captures this, so the stored action must not be run after this hack object is gone.
    const game::ItemAction toStaff = [this](game::ObjView item, const game::SynthesisArgs& kinds) {
        ChangeToStaffKind(item, kinds);
    };
    game::TokushuGouseiEntry entry;
    for (const rows::SbRule& rule : rows::kSbRules) {
        // One entry object is reused for all rules, so it has to be reset before the next rule's
        // conditions are added; push_back stores a copy.
        entry.Reset(game::TokushuGouseiEntry::kInMonsters);
        // Limited to testCount, which keeps the null functions of unused slots out of the entry.
        for (const rows::SbItemTest& test : std::span(rule.tests).first(rule.testCount)) {
            entry.AddCondition(test.function, test.Args());
        }
        // Actions take their value as a list, so the single number is wrapped: To(104) passes a
        // list holding 104.
        const game::SynthesisArgs value(std::vector<std::uint16_t>{rule.deed.value});
        switch (rule.deed.does) {
            case rows::SbDoes::kSetKind:
                entry.SetAction(game::SetKindAndValue, value);
                break;
            case rows::SbDoes::kChangeToStaff:
                // Staff results go through the member function rather than SetKindAndValue because
                // they also need SetStaffData.
                entry.SetAction(toStaff, value);
                break;
            case rows::SbDoes::kAddNumber:
                entry.SetAction(game::AddToItemValue, value);
                break;
        }
        tokushuGouseiEntries_.push_back(entry);
    }
}

}  // namespace hacks

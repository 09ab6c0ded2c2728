// MonsterPlusAllstar's special synthesis, all of it in the synthesis
// monsters: the magic staff (385) and a grass, seed or pot becomes one of the
// custom staffs; the magic staff adds to another staff's number; 中 seals
// become one 見 with an eye-drop grass. The seal rows give weapons and
// shields the seals of their materials.

#include "hacks/monster/monster_plus_allstar/allstar_synthesis.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

namespace {

using game::ItemRecord;
using game::SynthesisArgs;
using game::TokushuGouseiEntry;
using game::TokushuGouseiRow;

constexpr std::uint16_t kMagicStaff = 385;
// The kind whose new staffs' numbers the other staffs get.
constexpr std::uint16_t kNumberedLikeStaff = 357;

// Seal rows.

using Seals = std::array<std::uint16_t, 3>;

constexpr TokushuGouseiRow InMonsters(std::uint16_t material, Seals weapon, Seals shield = {}) {
    return {TokushuGouseiRow::kInMonsters, material, weapon, shield, 0};
}

constexpr TokushuGouseiRow kSealRows[] = {
    InMonsters(171, {8}),
    InMonsters(211, {19}),
    InMonsters(372, {23}),
    InMonsters(178, {6}),
    InMonsters(159, {5}),
    InMonsters(175, {46}, {89}),
    InMonsters(221, {17}),
    InMonsters(132, {3}),
    InMonsters(100, {35}, {84}),
    InMonsters(108, {45, 45}, {84, 84}),
    InMonsters(84, {3}),
    InMonsters(98, {39, 39}, {83, 83}),
    InMonsters(569, {45}, {84}),
    {TokushuGouseiRow::kInMonsters | TokushuGouseiRow::kExtraSlot, 215, {153}, {153}, 0},
};
static_assert(std::size(kSealRows) == 14);

// Rules.

using Condition = bool (*)(game::ConstObjView, const SynthesisArgs&);
using Action = void (*)(game::ObjView, const SynthesisArgs&);

// A test and its argument list of at most two values.
template <typename Function>
struct Call {
    Function function;
    std::array<std::uint16_t, 2> values{};
    std::uint8_t count = 0;

    SynthesisArgs Args() const {
        return SynthesisArgs(std::vector<std::uint16_t>(values.begin(), values.begin() + count));
    }
};

constexpr Call<Condition> Test(Condition test) { return {test, {}, 0}; }
constexpr Call<Condition> Test(Condition test, std::uint16_t value) { return {test, {value}, 1}; }
constexpr Call<Condition> Kind(std::uint16_t kind) { return Test(game::ItemKindInList, kind); }

// The magic staff becomes a custom staff of the kind args[0]: identified,
// with the number of a new staff.
void MakeStaff(game::ObjView item, const SynthesisArgs& kinds) {
    if (kinds.empty()) return;
    game::ChangeItemKind(item, kinds[0]);
    SetNewStaffNumber(item);
    game::SetIdentified(item);
}

struct Rule {
    std::uint32_t flags;
    Call<Condition> first;
    Call<Condition> second;
    Call<Action> action;
};

constexpr Rule MagicStaffWith(Call<Condition> second, std::uint16_t made) {
    return {TokushuGouseiEntry::kInMonsters, Kind(kMagicStaff), second, {MakeStaff, {made}, 1}};
}

constexpr std::uint16_t kHitSeal = 92;
constexpr std::uint16_t kSightSeal = 54;
constexpr std::uint16_t kEyeDropGrass = 159;

constexpr Rule kRules[] = {
    MagicStaffWith(Kind(169), 381),
    MagicStaffWith(Kind(176), 378),
    MagicStaffWith(Kind(175), 380),
    MagicStaffWith(Kind(174), 379),
    MagicStaffWith(Test(game::ItemKindInListBit08, 389), 386),
    MagicStaffWith(Kind(179), 382),
    MagicStaffWith(Kind(161), 383),
    {TokushuGouseiEntry::kInMonsters, Test(game::IsStaffItem), Kind(kMagicStaff), {game::AddToItemValue, {3}, 1}},
    {TokushuGouseiEntry::kInMonsters, Test(game::HasAllSeals, kHitSeal), Kind(kEyeDropGrass),
     {game::ReplaceSeal, {kHitSeal, kSightSeal}, 2}},
    {TokushuGouseiEntry::kInMonsters | TokushuGouseiEntry::kFirstHasFreeSlot, Test(game::IsShieldItem),
     Kind(kEyeDropGrass), {game::AddSeals, {kHitSeal}, 1}},
};
static_assert(std::size(kRules) == 10);

}  // namespace

void SetNewStaffNumber(game::ObjView item) {
    switch (item[ItemRecord::kKind]) {
        case 370:
            game::SetItemNumberFromList(item, {6, 7, 8, 9});
            break;
        case 371:
            game::SetItemNumberFromList(item, {0, 1});
            break;
        case kMagicStaff:
            game::SetItemNumber(item, 0);
            game::SetIdentified(item);
            break;
        default:
            game::SetItemNumber(item, game::RandomInitialItemNumber(kNumberedLikeStaff));
            break;
    }
}

void VeyraHackMonsterPlusAllstar::InitTokushuGouseiTable() {
    tokushuGouseiRows_ =
        game::TokushuGouseiRows(std::vector<TokushuGouseiRow>(std::begin(kSealRows), std::end(kSealRows)));
    TokushuGouseiEntry entry;
    for (const Rule& rule : kRules) {
        entry.Reset(rule.flags);
        entry.AddCondition(rule.first.function, rule.first.Args());
        entry.AddCondition(rule.second.function, rule.second.Args());
        entry.SetAction(rule.action.function, rule.action.Args());
        tokushuGouseiEntries_.push_back(entry);
    }
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar

// The ShinsouMPI family's special synthesis, one table for every variant:
// bracelet pairs, bonito rice balls, a plain pot with a sealed weapon or
// shield, the strengthening and weakening pots, the blank scroll and the
// magic staff's staffs. Only the combined bracelet is made in a synthesis
// pot; the rest in the synthesis monsters. The results that the family's
// item data slots set go through the hack, so that each variant's own
// numbers win.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

namespace hacks {

namespace smpi_synthesis {
namespace {

using game::ItemRecord;
using game::SynthesisArgs;
using game::TokushuGouseiEntry;
using game::TokushuGouseiRow;

// Seal rows.

using Seals = std::array<std::uint16_t, 3>;

constexpr TokushuGouseiRow InMonsters(std::uint16_t material, Seals weapon, Seals shield) {
    return {TokushuGouseiRow::kInMonsters, material, weapon, shield, 0};
}

constexpr TokushuGouseiRow kSealRows[] = {
    InMonsters(100, {'#'}, {'T'}),
    InMonsters(113, {'&', '\'', '-'}, {'R', 'S', 'T'}),
    InMonsters(569, {'-'}, {'T'}),
    InMonsters(133, {'4', '4', '4'}, {'^', '^', '^'}),
    {TokushuGouseiRow::kInMonsters | TokushuGouseiRow::kExtraSlot, 111, {153}, {153}, 0},
};
static_assert(std::size(kSealRows) == 5);

// Conditions of the family: a weapon or shield with two seals side by side.

// The scan ends where the next slot is empty, so an empty first slot does
// not end it.
bool HasSealPair(game::ConstObjView item, std::uint8_t first, std::uint8_t second) {
    const game::SealSlots slots = item[ItemRecord::kSealIds];
    for (std::size_t i = 0; i + 1 < slots.size() && slots[i + 1] != 0; ++i) {
        if (slots[i] == first && slots[i + 1] == second) return true;
    }
    return false;
}

bool IsWeaponWithSealPair(game::ConstObjView item, const SynthesisArgs&) {
    return game::IsWeapon(item) && HasSealPair(item, '%', '&');
}
bool IsShieldWithSealPair(game::ConstObjView item, const SynthesisArgs&) {
    return game::IsShield(item) && HasSealPair(item, '_', 'Q');
}

// Actions that need no hack.

// The plain pot becomes a water jar as large as the pot was.
void MakeWaterJar(game::ObjView item, const SynthesisArgs&) {
    game::SetItemNumber(item, game::GetTsuboTotalSize(item));
    game::ChangeItemKind(item, game::ItemKind::kWaterJar);
    game::SetIdentified(item);
}

// The number lowered by args[0]: weapons and shields not below their base
// strength below zero, staffs not below 0.
void LowerNumberBy(game::ObjView item, const SynthesisArgs& amount) {
    if (amount.empty()) return;
    const std::int64_t lowest = game::IsStaff(item) ? 0 : -std::int64_t{item[ItemRecord::kBaseStrength]};
    const std::int64_t lowered = std::int64_t{game::GetItemNumber(item)} - amount[0];
    game::SetItemNumber(item, static_cast<std::int32_t>(std::max(lowered, lowest)));
}

// Actions that set the new item's data through the hack's own slots.

void MakeBracelet(VeyraHackShinsouMPI& hack, game::ObjView item, const SynthesisArgs& kinds) {
    if (kinds.empty()) return;
    game::ChangeItemKind(item, kinds[0]);
    hack.SetRingData(item, shinsou_mpi::RingCheck::kNewItem);
}

constexpr std::uint16_t kPowderKegPot = 405;

void MakePowderKegPot(VeyraHackShinsouMPI& hack, game::ObjView item, const SynthesisArgs&) {
    game::ChangeItemKind(item, kPowderKegPot);
    hack.SetTsuboData(item, shinsou_mpi::ShopBargain::kNone);
    game::SetIdentified(item);
}

void MakeStaff(VeyraHackShinsouMPI& hack, game::ObjView item, const SynthesisArgs& kinds) {
    if (kinds.empty()) return;
    game::ChangeItemKind(item, kinds[0]);
    hack.SetStaffData(item, shinsou_mpi::ShopBargain::kNone);
}

// Rules.

using Condition = bool (*)(game::ConstObjView, const SynthesisArgs&);
using Action = void (*)(game::ObjView, const SynthesisArgs&);
using HackAction = void (*)(VeyraHackShinsouMPI&, game::ObjView, const SynthesisArgs&);

// A list of at most four values.
struct Values {
    std::array<std::uint16_t, 4> values{};
    std::uint8_t count = 0;

    SynthesisArgs Args() const {
        return SynthesisArgs(std::vector<std::uint16_t>(values.begin(), values.begin() + count));
    }
};
constexpr Values None() { return {}; }
constexpr Values One(std::uint16_t value) { return {{value}, 1}; }

struct Test {
    Condition function;
    Values values;
};
constexpr Test Kind(std::uint16_t kind) { return {game::ItemKindInList, One(kind)}; }

// One of the two is set.
struct Effect {
    Action function;
    HackAction hackFunction;
    Values values;
};
constexpr Effect Do(Action function, Values values = None()) { return {function, nullptr, values}; }
constexpr Effect DoWithHack(HackAction function, Values values = None()) { return {nullptr, function, values}; }

struct Rule {
    std::uint32_t flags;
    Test first;
    Test second;
    Effect action;
};

constexpr std::uint32_t kMonsters = TokushuGouseiEntry::kInMonsters;
constexpr std::uint32_t kMonstersAnyOrder = kMonsters | TokushuGouseiEntry::kAnyOrder;
constexpr std::uint32_t kEverywhereAnyOrder = kMonstersAnyOrder | TokushuGouseiEntry::kInPots;

constexpr std::uint16_t kMagicStaff = 375;
constexpr std::uint16_t kPlainPot = 403;
constexpr std::uint16_t kPotStep = 3;
constexpr std::uint16_t kMagicStaffCharges = 3;

constexpr Rule MagicStaffWith(Test second, std::uint16_t made) {
    return {kMonsters, Kind(kMagicStaff), second, DoWithHack(MakeStaff, One(made))};
}
constexpr Rule RechargedByMagicStaff(std::uint16_t staff) {
    return {kMonsters, Kind(staff), Kind(kMagicStaff), Do(game::AddToItemValue, One(kMagicStaffCharges))};
}

constexpr Rule kRules[] = {
    {kMonstersAnyOrder, Kind(98), Kind(98), DoWithHack(MakeBracelet, One(113))},
    {kMonsters, {game::ItemKindInList, {{148, 149, 152, 153}, 4}}, Kind(40), Do(game::SetKindAndValue, One(146))},
    {kMonsters, Kind(kPlainPot), {IsWeaponWithSealPair, None()}, DoWithHack(MakePowderKegPot)},
    {kMonsters, Kind(kPlainPot), {IsShieldWithSealPair, None()}, Do(MakeWaterJar)},
    {kMonsters, {game::IsWeaponShieldOrStaffItem, None()}, Kind(393), Do(LowerNumberBy, One(kPotStep))},
    {kMonsters, {game::IsWeaponShieldOrStaffItem, None()}, Kind(390), Do(game::AddToItemValue, One(kPotStep))},
    {kMonsters, {game::IsWeaponOrShieldItem, None()}, {game::ItemKindInListUnwritten, One(215)},
     Do(game::RemoveRandomSeals, One(16))},
    {kEverywhereAnyOrder, Kind(112), Kind(114), DoWithHack(MakeBracelet, One(124))},
    MagicStaffWith(Kind(169), 381),
    MagicStaffWith({game::ItemKindInListBit08, One(389)}, 379),
    MagicStaffWith(Kind(174), 380),
    MagicStaffWith(Kind(175), 382),
    MagicStaffWith(Kind(179), 378),
    RechargedByMagicStaff(381),
    RechargedByMagicStaff(379),
    RechargedByMagicStaff(380),
    RechargedByMagicStaff(382),
    RechargedByMagicStaff(378),
};
static_assert(std::size(kRules) == 18);

}  // namespace
}  // namespace smpi_synthesis

void VeyraHackShinsouMPI::InitTokushuGouseiTable() {
    using namespace smpi_synthesis;
    tokushuGouseiRows_ =
        game::TokushuGouseiRows(std::vector<TokushuGouseiRow>(std::begin(kSealRows), std::end(kSealRows)));
    TokushuGouseiEntry entry;
    for (const Rule& rule : kRules) {
        entry.Reset(rule.flags);
        entry.AddCondition(rule.first.function, rule.first.values.Args());
        entry.AddCondition(rule.second.function, rule.second.values.Args());
        const Effect& effect = rule.action;
        if (effect.hackFunction != nullptr) {
            entry.SetAction([this, act = effect.hackFunction](game::ObjView item,
                                                              const SynthesisArgs& args) { act(*this, item, args); },
                            effect.values.Args());
        } else {
            entry.SetAction(effect.function, effect.values.Args());
        }
        tokushuGouseiEntries_.push_back(entry);
    }
}

}  // namespace hacks

/*
 * Changes an item by the first passing branch of the rule for its kind. ApplyKindRules finds the
 * rule, tests the guards in order and applies the action that the branch's outcome picks. Guards
 * and drawn outcomes share one random generator, so reordering branches or tests also changes
 * later draws.
 */
#include "hacks/common/item_kind_rules.h"

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/util/random.h"
#include "hack/item_rules.h"

namespace hacks::kind_rules {

namespace {

using game::ItemRecord;

bool IsShopStart(game::ConstObjView item) { return hack::IsState80ItemAtFloorStart(item); }
bool IsKnown(game::ConstObjView item) { return game::HasKindStampCopy(item); }

bool OriginIs(Origin origin, game::ConstObjView item, std::uint16_t formerKind) {
    switch (origin) {
    case Origin::kAny: return true;
    case Origin::kShopStart: return IsShopStart(item);
    case Origin::kKnown: return IsKnown(item);
    case Origin::kFresh: return !IsShopStart(item) && !IsKnown(item);
    case Origin::kShopOrKnown: return IsShopStart(item) || IsKnown(item);
    case Origin::kNotKnown: return !IsKnown(item);
    case Origin::kNotShopStart: return !IsShopStart(item);
    case Origin::kNotForSale: return item[ItemRecord::kPlaceState] != ItemRecord::kPlaceState80;
    case Origin::kWetScrollOf: return item[ItemRecord::kAuxValue] == formerKind;
    }
    return false;
}

// With drawOf 100 and below 5, the results 0 to 4 pass; drawOf 0 passes without using the
// generator.
bool Drew(const Guard& guard) { return guard.drawOf == 0 || game::GetRandomBelow(guard.drawOf) < guard.below; }

bool Passes(const Guard& guard, game::ConstObjView item) {
    if (guard.order == DrawOrder::kDrawFirst) {
        // Drawn into a local first, because && after the origin test would skip the draw.
        const bool drew = Drew(guard);
        return drew && OriginIs(guard.origin, item, guard.formerKind);
    }
    return OriginIs(guard.origin, item, guard.formerKind) && Drew(guard);
}

Action Picked(const Outcome& outcome, game::ConstObjView item) {
    switch (outcome.pick) {
    case Pick::kFixed: return outcome.choices[0].action;
    case Pick::kByKnown: return outcome.choices[IsKnown(item) ? 0 : 1].action;
    case Pick::kDrawn: {
        // Bounds are cumulative: with drawOf 100 and bounds 30, 50 and 0, results 0 to 29 take the
        // first choice, 30 to 49 the second, and the rest do nothing.
        const std::uint32_t r = game::GetRandomBelow(outcome.drawOf);
        for (const Choice& choice : outcome.choices) {
            if (r < choice.below) return choice.action;
        }
        return kNothing;
    }
    }
    return kNothing;
}

void Apply(game::ObjView item, const Action& action) {
    if (action.kind != 0) game::ChangeItemKind(item, action.kind);
    if (action.capacity != kKeepCapacity) game::SetSealCapacity(item, action.capacity);
    if (action.seal != 0) {
        game::AddSeal(item, action.seal);
        game::NormaliseSeals(item);
    }
}

}  // namespace

void ApplyKindRules(game::ObjView item, std::initializer_list<const IndexedKindRules*> tables) {
    // Read before any change, so the new kind does not start another lookup.
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const IndexedKindRules* table : tables) {
        const KindRule* rule = table->Find(kind);
        if (rule == nullptr) continue;
        for (std::size_t i = 0; i < rule->branchCount; ++i) {
            if (!Passes(rule->branches[i].guard, item)) continue;
            Apply(item, Picked(rule->branches[i].outcome, item));
            return;
        }
        // The first table listing the kind settles it, even when no branch passed.
        return;
    }
}

}  // namespace hacks::kind_rules

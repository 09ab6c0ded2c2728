/*
 * Checks one weapon or shield against a table of seal recipes and edits its record in place.
 * ApplyRecipes turns away items that cannot take part, counts the seals once, then walks the rows
 * of the item's class until Holds accepts one. That row's actions run in order and Finish settles
 * the seal slots and the identified flag. At most one row fires per call, so the order of rows in
 * a table is their priority. Random values are drawn in DrawPick while actions run, so a row that
 * does not match uses up no draws.
 */
#include "hacks/synthesis/synthesis_recipes.h"

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/util/random.h"
#include "hack/hack_profile.h"

namespace hacks::synthesis_recipes {

namespace {

using game::ItemRecord;

// The one-in-three draw that gives the first value.
constexpr int kOneInThreeFirst = 2;
constexpr int kOneInThreeDraws = 3;

bool TestHolds(const Test& test, const game::SealCounts& counts, std::uint16_t kind) {
    switch (test.kind) {
        case TestKind::kSealsAtLeast: {
            // A second id of 0 means no second seal, so the count stored under 0 must not be
            // added. With Sum(37, 38, 3), counts of 2 and 1 give 3 and the test holds.
            const int sum = int{counts[test.seals[0]]} + (test.seals[1] != 0 ? counts[test.seals[1]] : 0);
            return sum >= test.value;
        }
        case TestKind::kKindIs: return kind == test.value;
        case TestKind::kKindIsNot: return kind != test.value;
    }
    return false;
}

bool LeadHolds(const Condition& condition, game::SealSlots slots) {
    for (std::size_t i = 0; i < condition.leadCount; ++i) {
        const LeadSlot& accepted = condition.lead[i];
        const std::uint8_t id = slots[i];
        // The empty slot has to be refused first: an id of 0 would otherwise equal accepted[1]
        // when a lead slot lists no second choice.
        if (id == 0 || (id != accepted[0] && id != accepted[1])) return false;
    }
    return true;
}

void ApplyAction(game::ObjView item, const Action& action) {
    switch (action.kind) {
        case ActionKind::kChangeKind:
            game::ChangeItemKind(item, static_cast<std::uint16_t>(DrawPick(action.pick)));
            return;
        case ActionKind::kRemoveSeal:
            game::RemoveSeal(item, static_cast<std::uint16_t>(DrawPick(action.pick)), game::kSealSlotCount);
            return;
        case ActionKind::kAddSeal: {
            const auto id = static_cast<std::uint8_t>(DrawPick(action.pick));
            // The id is drawn once, so repeats add the same seal. The loop condition does the
            // adding and stops at the first refusal.
            for (int n = 0; n < action.times && game::AddSealIfRoom(item, id); ++n) {
            }
            return;
        }
        case ActionKind::kAddNumber:
            game::SetItemNumber(item, game::GetItemNumber(item) + DrawPick(action.pick));
            return;
        case ActionKind::kSetNumber: game::SetItemNumber(item, DrawPick(action.pick)); return;
        case ActionKind::kCapacity: game::SetSealCapacity(item, DrawPick(action.pick)); return;
        case ActionKind::kDurability:
            game::SetItemDurability(item, static_cast<std::uint16_t>(DrawPick(action.pick)));
            return;
        case ActionKind::kFlags: {
            // Clearing comes last, so a bit named in both masks ends up off: flags 0x01 with set
            // 0x06 and clear 0x03 give 0x07, then 0x04.
            const auto flags = static_cast<std::uint8_t>((item[ItemRecord::kFlags] | action.set) & ~action.clear);
            item.Set(ItemRecord::kFlags, flags);
            return;
        }
    }
}

void Finish(game::ObjView item, RecipeFinish finish) {
    // The kind is read here after the actions, so a recipe that turned the item into something
    // else skips the seal work unless the finish asks for it regardless.
    if (finish == RecipeFinish::kAnySealsThenIdentified ||
        (finish != RecipeFinish::kUnidentified && hack::IsWeaponOrShieldKind(item[ItemRecord::kKind]))) {
        game::CompactSeals(item);
        game::RebuildSealBits(item);
    }
    const std::uint8_t flags = item[ItemRecord::kFlags];
    switch (finish) {
        case RecipeFinish::kSealsThenIdentified:
        case RecipeFinish::kAnySealsThenIdentified:
            item.Set(ItemRecord::kFlags, flags | ItemRecord::kFlagIdentified);
            return;
        case RecipeFinish::kSeals: return;
        case RecipeFinish::kUnidentified:
            item.Set(ItemRecord::kFlags, static_cast<std::uint8_t>(flags & ~ItemRecord::kFlagIdentified));
            return;
    }
}

}  // namespace

std::int32_t DrawPick(const Pick& pick) {
    switch (pick.kind) {
        case PickKind::kOne: return pick.entries[0].value;
        case PickKind::kWeighted: {
            std::array<game::WeightedValue, Pick::kMostValues> pairs{};
            // The weight goes first here, the reverse of the order in PickEntry.
            for (std::size_t i = 0; i < pick.count; ++i) pairs[i] = {pick.entries[i].weight, pick.entries[i].value};
            return game::ChooseWeightedValue(std::span<const game::WeightedValue>(pairs.data(), pick.count));
        }
        case PickKind::kUniform:
            return pick.entries[game::GetRandomBelow(static_cast<std::uint32_t>(pick.count))].value;
        case PickKind::kOneInThree:
            return game::GetRandom() % kOneInThreeDraws == kOneInThreeFirst ? pick.entries[0].value
                                                                             : pick.entries[1].value;
    }
    return 0;
}

// A condition without tests and without leading seals holds for any item.
bool Holds(const Condition& condition, const game::SealCounts& counts, game::SealSlots slots, std::uint16_t kind) {
    for (std::size_t i = 0; i < condition.testCount; ++i) {
        if (!TestHolds(condition.tests[i], counts, kind)) return false;
    }
    return LeadHolds(condition, slots);
}

void ApplyActions(game::ObjView item, const Actions& actions) {
    for (std::size_t i = 0; i < actions.count; ++i) ApplyAction(item, actions.steps[i]);
}

bool ApplyRecipes(game::ObjView item, game::GameAddress address, const RecipeTable& table) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const bool weapon = game::IsWeaponKind(kind);
    if ((!weapon && !game::IsShieldKind(kind)) || game::IsEquippedWeaponOrShield(address)) return false;
    const game::SealSlots slots = item[ItemRecord::kSealIds];
    if (slots[0] == 0) return false;
    game::SealCounts counts{};
    // One count serves all rows, since the record stays untouched until a row matches and the loop
    // then returns.
    game::CountSealsById(item, counts);
    for (const Recipe& recipe : weapon ? table.weapons : table.shields) {
        if (!Holds(recipe.condition, counts, slots, kind)) continue;
        ApplyActions(item, recipe.actions);
        Finish(item, table.finish);
        return true;
    }
    return false;
}

}  // namespace hacks::synthesis_recipes

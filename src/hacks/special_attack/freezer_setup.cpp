// The Freezer classes' custom items, refrigerator pot, item hook, special
// synthesis and floor-start patches.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/patch_family.h"
#include "game/patches/seal_effect_patches.h"
#include "game/data/dungeon_edits.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/special_attack/freezer.h"
#include "hacks/special_attack/freezer2.h"
#include "hacks/special_attack/freezer_hero_rows.h"
#include "hacks/special_attack/freezer_setup_rows.h"

namespace hacks {

namespace freezer_setup_rows {

// Stands here and not with the other rows because it needs the staff class nested in
// VeyraHackFreezer, which the rows header does not include.
inline constexpr ItemRegistrationRow kItemsAfterPot[] = {
    {MakeItem<items::OriginalItemGrassTsumetasou>, 175},
    {MakeItem<items::OriginalItemStaffFubuki>, kIceStaffKind},
    {MakeItem<VeyraHackFreezer::OriginalItemStaffFuuin_l>, kFuuinStaffKind},
};

}  // namespace freezer_setup_rows

namespace {

using game::ItemRecord;
namespace setup_rows = freezer_setup_rows;

constexpr std::uint32_t kLeastPotCapacity = 3;

// Compares output kinds only and ignores the weights. The answer depends on the hack: kind 196 is
// an output of Freezer2's pot but not of Freezer's, whose pot would change it.
bool FreezerIsPotOutput(const FreezerSetupRules& rules, std::uint16_t kind) {
    return std::ranges::any_of(rules.potDraws, [kind](const setup_rows::Draw& draw) { return draw.value == kind; });
}

std::uint16_t FreezerDrawWater(const FreezerSetupRules& rules) {
    // Freezer's single entry gives 6 without using up a random number. Freezer2's weights add up
    // to 48, so 3 comes up in 16 of 48 draws, 4 and 5 in 12 each and 6 in 8.
    if (rules.waterDraws.size() == 1) return static_cast<std::uint16_t>(rules.waterDraws.front().value);
    return static_cast<std::uint16_t>(game::ChooseWeightedValue(rules.waterDraws));
}

// The pot's content rule: anything not yet cold becomes a drawn cold item.
int FreezerChillContent(const FreezerSetupRules& rules, unsigned char* bytes) {
    const game::ObjView item(bytes);
    // Answers 0 for no change. Without this test an item that is already cold would be drawn anew
    // each time the rule ran on it.
    if (FreezerIsPotOutput(rules, item[ItemRecord::kKind])) return 0;
    // The water jar is equally likely in both hacks: 6 of 32 for Freezer, 48 of 256 for Freezer2.
    const auto kind = static_cast<std::uint16_t>(game::ChooseWeightedValue(rules.potDraws));
    game::ChangeItemKind(item, kind);
    if (kind == setup_rows::kWaterJarKind) {
        // A jar keeps its amount in the durability field, with the number at 0. The look is
        // refreshed last, once both fields are set.
        item.Set(ItemRecord::kDurability, FreezerDrawWater(rules));
        game::SetItemNumber(item, 0);
        game::UpdateWaterJarLook(item);
    } else {
        game::SetItemNumber(item, 0);
    }
    game::SetIdentified(item);
    game::RemoveBlessingElseCurse(item);
    // Stamps the new kind with the same stamp that FreezerSettleNewItem tests. Otherwise the item
    // hook would take a chilled jar for a new one and copy its number, now 0, over the amount
    // drawn here.
    game::StampItemKind(item, game::KindStamp::kFirst);
    return 1;
}

// Step 1 of the item hook: a new or changed water jar, pot or bracelet.
bool FreezerSettleNewItem(const FreezerSetupRules& rules, game::ObjView item) {
    if (!game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) return false;
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kind == setup_rows::kWaterJarKind) {
        // The amount moves from the number to the durability, so it must be read before the number
        // is cleared. Amounts above 65535 are held at 65535. A second pass over the same jar would
        // move the 0 and lose the water, hence the stamp test above.
        item.Set(ItemRecord::kDurability, game::SaturateToU16(item[ItemRecord::kNumber]));
        game::SetItemNumber(item, 0);
        game::UpdateWaterJarLook(item);
        return true;
    }
    if (kind == setup_rows::kReizoukoKind) {
        // Freezer's spread of 4 gives 3 to 6, Freezer2's spread of 2 gives 3 or 4.
        game::SetItemNumber(item, static_cast<std::int32_t>(kLeastPotCapacity +
                                                            game::GetRandomBelow(rules.potCapacitySpread)));
        return true;
    }
    // With OptionRing off, a new bracelet loses its corrosion-proof flag; the result of the
    // clearing decides whether the item counts as changed.
    if (game::IsRingKind(kind) && !hack::TheHackContext().OptionRing) {
        return game::ClearRecordByteBits(item, ItemRecord::kFlags, ItemRecord::kFlagCorrosionProof);
    }
    return false;
}

// The synthesis rule: seals into a weapon or shield with a free slot.
void FreezerAddRule(game::TokushuGouseiEntries& entries, game::TokushuGouseiEntry& entry, game::ItemCondition base,
                    game::SynthesisArgs material, std::span<const std::uint16_t> seals) {
    using game::TokushuGouseiEntry;
    // The caller passes one entry object for all its rules, so each rule starts from a reset;
    // push_back then stores a copy.
    entry.Reset(TokushuGouseiEntry::kInMonsters | TokushuGouseiEntry::kInPots |
                TokushuGouseiEntry::kFirstHasFreeSlot);
    // The order of the conditions matters: the base comes first, and kFirstHasFreeSlot speaks of
    // that first item, while the material comes second.
    entry.AddCondition(base, {});
    entry.AddCondition(game::ItemKindInList, material);
    entry.SetAction(game::AddSeals, game::SynthesisArgs(std::vector<std::uint16_t>(seals.begin(), seals.end())));
    entries.push_back(entry);
}

}  // namespace

void VeyraHackFreezer::OriginalItemStaffFuuin_l::SetItemInfo() {
    routineId = freezer_hero_rows::kStaffRoutine;
    first = {};
    second = {};
}

int VeyraHackFreezer::OriginalItemStaffFuuin_l::WriteItemData(std::uint16_t kind) {
    // The routine fields are read when the lambda runs, so SetItemInfo has to have filled them
    // before this write.
    return WriteItemDataThen(kind, [&] { game::WriteStaffFuuinRoutine(routineId, first, second); });
}

// The methods below take what differs between the two hacks from SetupRules(). It must return an
// object that lasts, because the pot's content function keeps a reference to it.
const FreezerSetupRules& VeyraHackFreezer::SetupRules() const { return setup_rows::kFreezerRules; }
const FreezerSetupRules& VeyraHackFreezer2::SetupRules() const { return setup_rows::kFreezer2Rules; }

std::unique_ptr<items::OriginalItemTsuboReizouko> VeyraHackFreezer::CreateOriginalItemTsuboReizouko() const {
    auto pot = std::make_unique<items::OriginalItemTsuboReizouko>();
    const FreezerSetupRules& rules = SetupRules();
    // Holds the rules by reference beyond this call, which works because they are namespace-scope
    // constants.
    pot->contentFunction = [&rules](unsigned char* bytes) { return FreezerChillContent(rules, bytes); };
    return pot;
}

int VeyraHackFreezer::Init() {
    RegisterItems(*this, setup_rows::kItemsBeforePot);
    AddOriginalItem(CreateOriginalItemTsuboReizouko(), setup_rows::kReizoukoKind, 1, hack::kToLastFloor);
    RegisterItems(*this, setup_rows::kItemsAfterPot);
    // Views the single circuit row as a list of one, so it can go through the same registration as
    // the tables.
    RegisterItems(*this, std::span(&SetupRules().kairo, 1));
    return 0;
}

VeyraHackFreezer::Mask VeyraHackFreezer::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    const FreezerSetupRules& rules = SetupRules();
    bool changed = FreezerSettleNewItem(rules, obj);
    // The renames are applied only when the turn counter has changed, while the settling above and
    // the recipes below run on every call.
    if (hack::TurnCounterChanged()) {
        changed |= item_properties::ApplyKindProperties(obj, objAddress, rules.renames) != 0;
    }
    // The |= always runs the recipes, even if the item has already changed; a short-circuiting ||
    // would skip them then.
    changed |= synthesis_recipes::ApplyRecipes(obj, objAddress, rules.conversions);
    return changed ? game::WriteBack::kWholeRecord : 0;
}

void VeyraHackFreezer::InitTokushuGouseiTable() {
    const FreezerSetupRules& rules = SetupRules();
    // The round brackets matter: they copy the range, while braces would make a vector of the two
    // iterators. Freezer hands over three rows, Freezer2 all five.
    tokushuGouseiRows_ = game::TokushuGouseiRows(std::vector(rules.sealRows.begin(), rules.sealRows.end()));
    game::TokushuGouseiEntry entry;
    FreezerAddRule(tokushuGouseiEntries_, entry, game::IsShieldItem, {setup_rows::kFreezeRing},
                   setup_rows::kRingShieldSeals);
    FreezerAddRule(tokushuGouseiEntries_, entry, game::IsShieldItem, {setup_rows::kHotGrass},
                   setup_rows::kGrassShieldSeals);
    FreezerAddRule(tokushuGouseiEntries_, entry, game::IsWeaponItem, {setup_rows::kHotGrass},
                   setup_rows::kGrassWeaponSeals);
}

void VeyraHackFreezer::Cds1Trap() {
    // Only the first text goes in before the bytes, and the rest follow them. The split is by
    // place, so a text added at the front of the table shifts it.
    game::WriteSiteTexts(std::span(setup_rows::kTrapTexts).first(1));
    game::WriteGameByteList(game::DataOffsets{0x8C231, 0x8C235}, {62, 0});
    game::WriteSiteTexts(std::span(setup_rows::kTrapTexts).subspan(1));
}

void VeyraHackFreezer::Cds1Item() {
    game::WriteGameByteList(game::DataOffsets{0x35D71}, {0x60, 0x47});
    game::WriteSiteTexts(std::span(setup_rows::kItemTexts).first(1));
    // Seals 37 and 81 are also the ones the synthesis rules add; their patches get the value 0
    // here.
    for (const std::uint8_t seal : setup_rows::kSilencedSeals) game::ApplySealPatches(seal, 0);
    game::WriteSiteTexts(std::span(setup_rows::kItemTexts).subspan(1));
}

void VeyraHackFreezer::Cds1Map() {
    // kKeep leaves a word as it is, so of the 17 words only those at places 2, 7, 14 and 15,
    // counted from 0, become 0. The section 3 row has no kKeep and sets all 17.
    game::FillSection4Rows(setup_rows::kSection4Row);
    game::FillSection3Rows(setup_rows::kSection3Row);
}

void VeyraHackFreezer::Cds1MonsterAttack() {
    // The first level keeps its value. The other two get the staff kind that Init registers
    // through kItemsAfterPot, so the two have to stay in step.
    game::PatchChr27525(game::KeepValue, setup_rows::kIceStaffKind, setup_rows::kIceStaffKind);
}

}  // namespace hacks

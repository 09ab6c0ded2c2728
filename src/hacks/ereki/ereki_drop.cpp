// ErekiDrop and ErekiSynthesis: the floor conversion, the box carriers, the
// circuit extraction and the 風魔石 rule; the two rule sets' values are rows
// of one table.

#include "hacks/ereki/ereki_drop.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/data_array.h"
#include "game/records/ereki_box.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/isekai_synthesis_rules.h"
#include "hacks/ereki/ereki_held_items.h"

namespace hacks {
namespace ereki_drop_rows {

using game::CharaRecord;
using game::ItemRecord;

constexpr std::uint16_t kDropThievingBoxes[] = {419, 435, 436, 437, 546, 547, 548, 549};
// All three are also in the longer list above, so a kind here can come up under both rule sets.
constexpr std::uint16_t kSynthesisThievingBoxes[] = {419, 435, 546};
// Carried as the first level of another family.
constexpr CarrierSpeciesFold kSynthesisFolds[] = {{89, 88}, {86, 85}, {87, 85}};
// ンドゥバ, 火炎入道, キグニ族: their level lives in the experience.
constexpr std::uint16_t kLevelInExperienceBoxes[] = {454, 462, 463};
// 怪盗ペリカン levels 1 to 3.
constexpr int kPelicanPopIds[] = {301, 302, 303};

// Indexed by the numeric value of ErekiDropVariant, so the rows have to stay in the order of that
// enum. The first row keeps the monster's own level and gives some boxes experience; the second
// uses first-level boxes and folds some species into another family.
constexpr std::array<ErekiDropRules, 2> kRules{{
    {kDropThievingBoxes, CarrierBoxLevel::kOwnLevel, {}, kLevelInExperienceBoxes, {}},
    {kSynthesisThievingBoxes, CarrierBoxLevel::kFirstLevel, kSynthesisFolds, {}, kPelicanPopIds},
}};

// Floor conversion, chances in 256.
constexpr std::uint32_t kThievingBoxOdds = 26;
// Drawn when the box conversion did not happen. An item in place state 80 therefore becomes a
// circuit with 230/256 × 32/256, about 11 percent, and an item in another place state with 32/256,
// 12.5 percent.
constexpr std::uint32_t kCircuitOdds = 32;
constexpr std::uint32_t kFumaStoneOdds = 5;
constexpr std::uint32_t kAnchorStaffOdds = 16;
constexpr std::uint16_t kFumaStone = 567;
constexpr std::uint16_t kAnchorStaff = 376;  // イカリの杖
// KairoKindByIndex: a random circuit but 626, 629 and 630.
constexpr int kRandomCircuit = -1;

// Enemies that may carry a box: the enemy numbering but ぬすっトド and 怪盗ペリカン.
constexpr std::uint16_t kFirstCarrier = 74;
constexpr std::uint16_t kLastCarrier = 132;
constexpr std::uint16_t kNusuttodo = 83;
constexpr std::uint16_t kPelicanEnemy = 123;
constexpr std::uint16_t kPelicanCompanion = 66;

// The mark byte +498 of a carrier.
enum class CarrierMark : std::uint8_t { kNew = 0, kHandled = 1, kCounted = 2 };
// Chances in 100 of a box.
constexpr std::uint32_t kCarrierDraw = 100;
constexpr std::uint32_t kNewCarrierChance = 10;
// The draw gives 0 to 99, so 100 makes the box certain to be tried.
constexpr std::uint32_t kCountedCarrierChance = 100;
constexpr std::uint8_t kCarrierBoxFlags = ItemRecord::kFlagIdentified;
// Keep the kind's own seal capacity and gauge.
constexpr std::uint16_t kKindsOwn = 0xFFFF;

// Wooden and iron arrows behind a box become its circuits.
constexpr std::uint16_t kExtractedArrows[] = {129, 130};

// Both ends of the range count. Species 123 lies inside it but is left out, which lets
// ObjConvertMonster treat it as a synthesis monster; 66 is below the range anyway.
bool IsCarrier(std::uint16_t species) {
    return species >= kFirstCarrier && species <= kLastCarrier && species != kNusuttodo && species != kPelicanEnemy;
}

bool IsSynthesisMonster(std::uint16_t species) { return species == kPelicanEnemy || species == kPelicanCompanion; }

// At floor start: bracelets, grass, staffs, scrolls, pots, rice balls and
// thrown items whose number is not 1.
bool IsFloorGoods(game::ConstObjView item) {
    return hack::IsReplaceableItem(item) && !game::IsWeaponOrShieldKind(item[ItemRecord::kKind]);
}

// A species without a fold is its own family, so the empty fold list of the first rule set changes
// nothing. With the second set, 87 becomes 85 and 90 stays 90.
std::uint16_t CarrierFamily(const ErekiDropRules& rules, std::uint16_t species) {
    const auto fold = std::ranges::find(rules.carrierFolds, species, &CarrierSpeciesFold::species);
    return fold == rules.carrierFolds.end() ? species : fold->boxOf;
}

constexpr std::uint16_t kFirstLevel = 1;

}  // namespace ereki_drop_rows

// The index is not checked, so the variant has to be one of the table's two rows. The reference
// points into a static table and stays valid.
const ErekiDropRules& ErekiDropRulesOf(ErekiDropVariant variant) {
    return ereki_drop_rows::kRules[static_cast<std::size_t>(variant)];
}

// Runs up to three conversions in sequence on a new or changed item, and a later one can replace
// the result of an earlier one. An item that passes the first test gets the whole record written
// back, even when no draw succeeds.
VeyraHackErekiDrop::Mask VeyraHackErekiDrop::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    namespace rows = ereki_drop_rows;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const bool floorStart = hack::IsFloorStart();
    const std::uint8_t place = obj[ItemRecord::kPlaceState];
    if (floorStart && rows::IsFloorGoods(obj)) {
        const auto boxes = ErekiDropRulesOf(Variant()).thievingBoxes;
        // The draw comes before the place test, so it uses up a random number for all floor goods.
        // A successful draw in a place state other than 80 still goes on to the circuit draw.
        if (game::ByteDrawBelow(rows::kThievingBoxOdds) && place == ItemRecord::kPlaceState80) {
            game::ChangeItemKind(obj, boxes[game::GetRandomBelow(static_cast<std::uint32_t>(boxes.size()))]);
        } else if (game::ByteDrawBelow(rows::kCircuitOdds)) {
            game::ChangeItemKind(obj, game::KairoKindByIndex(rows::kRandomCircuit));
        }
    }
    // Draws for items outside the floor start too, but converts only at the start. It is not
    // limited to floor goods, so a weapon, or a box made just above, can also turn into the stone,
    // at 5/256 or about 2 percent.
    if (game::ByteDrawBelow(rows::kFumaStoneOdds) && floorStart) game::ChangeItemKind(obj, rows::kFumaStone);
    // Reads the kind again after the earlier conversions, so an item that has just stopped being a
    // staff is skipped. This step is not tied to the floor start.
    if (game::IsStaffKind(obj[ItemRecord::kKind]) && game::ByteDrawBelow(rows::kAnchorStaffOdds) &&
        place == ItemRecord::kPlaceState16) {
        game::ChangeItemKind(obj, rows::kAnchorStaff);
    }
    return game::WriteBack::kWholeRecord;
}

// Moves the mark byte forward so that each stage draws once: a new monster has a 10 percent
// chance, and an angered one is certain to pass the draw. The mark is set before the draw and the
// box lookup, so a failure in either does not lead to another try at that stage.
VeyraHackErekiDrop::Mask VeyraHackErekiDrop::GiveCarrierBox_(ObjView monster) {
    using game::CharaRecord;
    namespace rows = ereki_drop_rows;
    Mask mask = 0;
    // A changed monster starts again from kNew, so it does not inherit the mark left in the
    // record. The mask is raised only when Set reports true.
    if (game::IsCharaChanged(monster) &&
        monster.Set(CharaRecord::kTierByte498, static_cast<std::uint8_t>(rows::CarrierMark::kNew))) {
        mask = game::WriteBack::kMainFields;
    }
    const auto mark = static_cast<rows::CarrierMark>(monster[CharaRecord::kTierByte498]);
    if (mark == rows::CarrierMark::kCounted) return mask;
    std::uint32_t chance = 0;
    // Anger is tested before the mark, so a handled monster that got no box earlier can still get
    // one. A new monster that is already angry goes straight to kCounted and skips the 10 percent
    // draw.
    if (monster[CharaRecord::kAngerCounter] != 0) {
        monster.Set(CharaRecord::kTierByte498, static_cast<std::uint8_t>(rows::CarrierMark::kCounted));
        chance = rows::kCountedCarrierChance;
        mask = game::WriteBack::kMainFields;
    } else if (mark == rows::CarrierMark::kNew) {
        monster.Set(CharaRecord::kTierByte498, static_cast<std::uint8_t>(rows::CarrierMark::kHandled));
        chance = rows::kNewCarrierChance;
        mask = game::WriteBack::kMainFields;
    }
    // A handled monster draws too, with no chance.
    if (game::GetRandomBelow(rows::kCarrierDraw) >= chance) return mask;
    const ErekiDropRules& rules = ErekiDropRulesOf(Variant());
    const std::uint16_t species = monster[CharaRecord::kSpecies];
    const std::uint16_t level = monster[CharaRecord::kLevel];
    const std::uint16_t boxLevel = rules.carrierLevel == CarrierBoxLevel::kFirstLevel ? rows::kFirstLevel : level;
    // With the second rule set, species 89 at level 3 is looked up as family 88 at level 1. With
    // the first, it stays 89 at level 3.
    const auto monsterId = game::MonsterIdOfFamilyLevel(rows::CarrierFamily(rules, species), boxLevel);
    const std::int16_t box =
        game::ErekiBoxKindOfMonster(static_cast<std::uint16_t>(monsterId), game::ErekiLookup::kBoxKindOfMonster);
    // Zero or a negative number means there is no box for this monster. The mark stays changed, so
    // the mask still has to be returned.
    if (box <= 0) return mask;
    const auto kind = static_cast<std::uint16_t>(box);
    // Uses the monster's real level, not boxLevel, and only for the listed boxes. Other boxes
    // start with 0 experience.
    const std::uint32_t experience =
        std::ranges::find(rules.boxesWithExperience, kind) != rules.boxesWithExperience.end()
            ? game::ErekiExperienceOfLevel(level)
            : 0;
    game::SetCharaMainHeldEquipEx(kind, rows::kCarrierBoxFlags, 0, rows::kKindsOwn, {}, rows::kKindsOwn, experience,
                                  monster);
    return mask;
}

// Does nothing here, so the held items stay as the circuit extraction left them.
void VeyraHackErekiDrop::MergeHeldBoxes_(ErekiHeldItems&) {}

// Carriers may be given a box, while synthesis monsters have their held items worked on through
// ErekiHeldItems, and other species are left alone. A synthesis monster returns an empty mask,
// unlike a carrier whose mark changed.
VeyraHackErekiDrop::Mask VeyraHackErekiDrop::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress objAddress) {
    namespace rows = ereki_drop_rows;
    const std::uint16_t species = obj[game::CharaRecord::kSpecies];
    if (rows::IsCarrier(species)) return GiveCarrierBox_(obj);
    if (!rows::IsSynthesisMonster(species)) return 0;
    ErekiHeldItems held(obj, objAddress);
    // Starts at 1 because position 0 has no item in front of it that could be the box. Count is
    // read again on each pass, so a change in the number of held items is noticed.
    for (int position = 1; position < held.Count(); ++position) {
        ExtractCircuitBehindBox(held, position, rows::kExtractedArrows);
    }
    MergeHeldBoxes_(held);
    return 0;
}

// Appends to the entries, the gauge refill rules first, so a second call would add them all again.
void VeyraHackErekiDrop::InitTokushuGouseiTable() {
    AppendGaugeRefillRules(tokushuGouseiEntries_);
    // A box synthesized with a 風魔石 gains one seal slot.
    game::TokushuGouseiEntry entry;
    entry.Reset(game::TokushuGouseiEntry::kInMonsters);
    entry.AddCondition(game::IsErekiItem, {});
    // The same kind 567 changes a box's kind in ErekiCooperation's rules, whereas here it adds a
    // slot and leaves the kind to the other rules.
    entry.AddCondition(game::ItemKindInList, {ereki_drop_rows::kFumaStone});
    entry.SetAction(game::AddSealSlot, {});
    tokushuGouseiEntries_.push_back(entry);
}

}  // namespace hacks

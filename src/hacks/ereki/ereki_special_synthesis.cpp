// ErekiSpecialSynthesis: the reshaped item world, boxes that evolve at their
// family's limit, the species tweaks, the script value, the pop tables, the
// synthesis table and the starting box.

#include "hacks/ereki/ereki_special_synthesis.h"

#include <algorithm>
#include <cstdint>

#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/hero_status.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/drawn_number.h"
#include "hacks/common/isekai_synthesis_rules.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/ereki/ereki_held_items.h"
#include "hacks/ereki/ereki_special_item_rows.h"

namespace hacks {

namespace ereki_special_rows {
namespace {

using game::ItemRecord;
using game::WriteBack;

// The scene of one new item's reshaping.
struct ReshapeScene {
    // Read once per item in ObjConvertItem, so all steps of one reshaping see the same floor and
    // dungeon.
    bool floorStart;
    std::uint8_t dungeonType;
};

// Any number but 1 makes a bundle, 0 included.
bool IsBundle(game::ConstObjView item) { return game::IsTouteki(item) && game::GetItemNumber(item) != 1; }

// The list must not be empty. A single kind is answered without using up a random draw.
std::uint16_t DrawKind(std::span<const std::uint16_t> kinds) {
    if (kinds.size() == 1) return kinds.front();
    return kinds[game::GetRandomBelow(static_cast<std::uint32_t>(kinds.size()))];
}

// Found equipment that turns gold (not the special kinds), as its row.
const GoldRow* GoldRowOf(std::uint16_t kind) {
    for (const GoldRow& row : kGoldRows) {
        if (game::IsItemClassKind(row.itemClass, kind) && !game::IsItemClassKind(row.kept, kind)) return &row;
    }
    return nullptr;
}

// Judges the item as it is now, not as it was found, so a kind set by an earlier step or row
// counts here.
bool RowApplies(const ReshapeRow& row, game::ConstObjView item, const ReshapeScene& scene) {
    if (!game::IsItemClass(row.from, item)) return false;
    switch (row.when) {
        case ReshapeWhen::kAlways: return true;
        case ReshapeWhen::kFloorStart: return scene.floorStart;
        case ReshapeWhen::kFloorStartOrNotStatusGrass:
            return scene.floorStart || !game::IsStatusGrass(item[ItemRecord::kKind]);
        case ReshapeWhen::kBundle: return IsBundle(item);
    }
    return false;
}

// The row's special chance goes first and, when it hits, ends the row without setting a number. A
// chance type of 0 marks a row that has none.
void ApplyReshapeRow(game::ObjView item, const ReshapeRow& row, const ReshapeScene& scene) {
    if (row.chance.type != 0 && scene.dungeonType == row.chance.type && game::ByteDrawBelow(row.chance.odds)) {
        game::ChangeItemKind(item, row.chance.kind);
        return;
    }
    // The shop list needs both a row that has one and an item in place state 80; otherwise the
    // ordinary kinds are drawn from.
    const bool shop = !row.shopKinds.empty() && item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80;
    const std::uint16_t kind = DrawKind(shop ? row.shopKinds : row.kinds);
    // If the kind could not be changed, the old item keeps its number too.
    if (!game::ChangeItemKind(item, kind)) return;
    // A row can give one of its kinds a number range of its own; an ownNumberKind of 0 means that
    // it does not.
    SetDrawnNumber(item, kind == row.ownNumberKind && row.ownNumberKind != 0 ? row.ownNumber : row.number);
}

// The steps build on each other: each one looks at the item as the step before left it. Moving a
// step therefore changes what the later ones can match.
void ReshapeNewItem(game::ObjView item, const ReshapeScene& scene) {
    // Reads the kind afresh at every call, since the steps below keep changing it.
    const auto kind = [&item] { return item[ItemRecord::kKind]; };
    if (scene.floorStart && (IsBundle(item) || std::ranges::any_of(kCircuitGoods, [&item](game::ItemClass c) {
                                 return game::IsItemClass(c, item);
                             }))) {
        // The second draw is made only when the first misses, so its odds apply to what the first
        // one leaves over.
        if (game::ByteDrawBelow(kCircuitOdds)) {
            game::ChangeItemKind(item, game::KairoKindByIndex(kRandomCircuit));
        } else if (game::ByteDrawBelow(kChintaraOdds)) {
            game::ChangeItemKind(item, kChintaraBox);
        }
    }
    if (scene.dungeonType == kBookDungeon && game::IsHigiBook(item) && game::ByteDrawBelow(kBookOdds)) {
        // As above, the shield is drawn only when the sword misses, and if both miss the book
        // stays a book.
        if (game::ByteDrawBelow(kBookSwordOdds)) {
            game::ChangeItemKind(item, kGoldSword);
        } else if (game::ByteDrawBelow(kBookShieldOdds)) {
            game::ChangeItemKind(item, kGoldShield);
        }
    }
    if (const GoldRow* gold = GoldRowOf(kind())) {
        game::ChangeItemKind(item, gold->gold);
        // Only high numbers are dropped: one below kFirstDroppedPlus is carried over to the gold
        // item.
        if (game::GetItemNumber(item) >= kFirstDroppedPlus) game::SetItemNumber(item, 0);
    }
    // Asks again with the kind the step above left, so this reaches only equipment that still has
    // a gold row.
    if (scene.floorStart && GoldRowOf(kind()) != nullptr && game::ByteDrawBelow(kGoldChangeOdds)) {
        const std::uint16_t next = kGoldChanges[game::GetRandomBelow(std::size(kGoldChanges))];
        // One entry of the table may stand for no change, and then the item stays as it is.
        if (next != kKeepKind) game::ChangeItemKind(item, next);
    }
    // There is no stop at the first hit. Rows act in table order, and an item changed by one row
    // is tested by the next under its new kind, so the order of the table matters.
    for (const ReshapeRow& row : kReshapeRows) {
        if (RowApplies(row, item, scene)) ApplyReshapeRow(item, row, scene);
    }
    // Comes after the rows because one of them may just have made the item a gitan pile. The curse
    // is drawn first; the blessing gets its draw only if the curse misses, and a pile already
    // blessed is left alone.
    if (kind() == game::ItemKind::kGitanPile) {
        if (game::ByteDrawBelow(kGitanCurseOdds)) {
            game::SetBlessCurseState(item, game::BlessCurse::kCursed);
        } else if (game::GetRandomBelow(kGitanBlessDraw) < kGitanBlessOdds &&
                   (item[ItemRecord::kFlags] & ItemRecord::kFlagBlessed) == 0) {
            game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
        }
    }
}

// A box's sixteen places, its seals 23 taken out, and its evolution at the
// family's limit (a limit that cannot be read holds none).
bool SettleBox(game::ObjView box) {
    // Runs on every box that is converted, not only on new ones, so each step first checks whether
    // there is anything to do. The answer tells the caller whether the record needs writing back.
    bool changed = false;
    if (game::GetSealCapacity(box) < kFullSealCapacity) changed |= game::SetSealCapacity(box, kFullSealCapacity);
    if (game::RemoveSeal(box, kDroppedSeal, game::kSealSlotCount)) {
        // Taking a seal out disturbs the list, so its order and the seal bits are rebuilt to agree
        // with what is left.
        game::SortSealsById(box);
        game::RebuildSealBitsAndSort(box);
        changed = true;
    }
    const std::uint8_t limit = game::ErekiMaxLevelOfBoxKind(box[ItemRecord::kKind]);
    // The level comes from the experience: with a limit of 4, a box at level 3 stays and one at
    // level 4 evolves.
    if (limit != 0 && game::ErekiLevelOfExperience(box[ItemRecord::kExperience]) >= limit) {
        changed |= EvolveErekiBox(box);
    }
    return changed;
}

game::WriteBackMask ApplyTweakRow(game::ObjView monster, const MonsterTweakRow& row) {
    switch (row.edit) {
        case TweakEdit::kSpeed: game::SetCharaSpeed(monster, static_cast<std::int16_t>(row.value)); break;
        case TweakEdit::kWord: monster.Set(row.field, row.value); break;
        case TweakEdit::kRoutine: game::SetCharaRoutineByIndex(monster, row.value); break;
    }
    return WriteBack::kMainFields;
}

bool IsPelican(std::uint16_t species) { return species == kPelicanCompanion || species == kPelicanEnemy; }

}  // namespace
}  // namespace ereki_special_rows

// Reshaping runs first and settling last, so an item that reshaping has just turned into a box
// gets its places and its evolution check in the same call.
VeyraHackErekiSpecialSynthesis::Mask VeyraHackErekiSpecialSynthesis::ObjConvertItem(ObjView obj, ObjExtView,
                                                                                    GameAddress) {
    using game::ItemRecord;
    namespace rows = ereki_special_rows;
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        rows::ReshapeNewItem(obj, {hack::IsFloorStart(), game::TheGameSnapshot().dungeonType});
        mask = game::WriteBack::kWholeRecord;
    }
    // Outside the check for new items, so rice balls that were already around are changed as well.
    if (obj[ItemRecord::kKind] == rows::kOldBigRiceBall && game::ChangeItemKind(obj, rows::kBigRiceBall[0])) {
        mask = game::WriteBack::kWholeRecord;
    }
    if (game::IsErekiBox(obj) && rows::SettleBox(obj)) mask = game::WriteBack::kWholeRecord;
    return mask;
}

VeyraHackErekiSpecialSynthesis::Mask VeyraHackErekiSpecialSynthesis::ObjConvertMonster(ObjView obj, ObjExtView,
                                                                                       GameAddress objAddress) {
    using game::CharaRecord;
    namespace rows = ereki_special_rows;
    Mask mask = 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    // The table edits wait for a changed monster, while the strength, healing and recipe steps
    // below run on every call.
    if (game::IsCharaChanged(obj)) {
        mask = game::WriteBack::kMainFields;
        for (const rows::MonsterTweakRow& row : rows::kMonsterTweaks) {
            // Every row that matches is applied, so a species can have several edits, with or
            // without a level of their own.
            if (row.species == species && (row.level == rows::kAnyLevel || row.level == obj[CharaRecord::kLevel])) {
                mask |= rows::ApplyTweakRow(obj, row);
            }
        }
    }
    if (species == rows::kPelicanCompanion) {
        const std::uint8_t steps = obj[CharaRecord::kPairByte148];
        const std::uint8_t marked = obj[CharaRecord::kTierByte498];
        if (steps != marked) {
            // kTierByte498 holds the steps already paid for, so only the difference counts: 5
            // steps with 3 marked add kStrengthPerStep twice, and a fall from 5 to 4 takes it away
            // once. The sum is signed and 64 bits wide so that a loss can be worked out before it
            // is stored in 16 bits.
            const std::int64_t strength = std::int64_t{obj[CharaRecord::kStrength]} +
                                          rows::kStrengthPerStep * (std::int64_t{steps} - std::int64_t{marked});
            game::StoreSaturatedU16(obj.data(), static_cast<int>(CharaRecord::kStrength.Offset()), strength);
            // Marks the steps as paid; without it the same strength would be added again at the
            // next call.
            obj.Set(CharaRecord::kTierByte498, steps);
            mask |= game::WriteBack::kMainFields;
        }
    }
    // The span has both ends in it, and the record is written back only if the healing reports a
    // change.
    if (species >= rows::kFirstCompanion && species <= rows::kLastCompanion &&
        game::RegenHp(obj, game::RegenMode::kWhenFed, rows::kCompanionRegenRate) != 0) {
        mask |= game::WriteBack::kMainFields;
    }
    // Recipes work for the companion and the enemy alike, unlike the strength steps above, which
    // are the companion's alone.
    if (rows::IsPelican(species)) mask |= ApplyRecipes_(obj, objAddress);
    return mask;
}

void VeyraHackErekiSpecialSynthesis::Cds1Veyra() { game::PatchMainA949(ereki_special_rows::kVeyraScriptValue); }

void VeyraHackErekiSpecialSynthesis::SetMonsterPopControlData() {
    // The base class goes first because it loads the default table; run afterwards, it could undo
    // the number set here.
    VeyraHackErekiSynthesis::SetMonsterPopControlData();
    monsterPop.ChangePopNum(game::Monster(ereki_special_rows::kPelicanLevel4Id), PopNumFixed<20>);
}

void VeyraHackErekiSpecialSynthesis::InitTokushuGouseiTable() { AppendGaugeRefillRules(tokushuGouseiEntries_); }

int VeyraHackErekiSpecialSynthesis::AddHaveItem() {
    namespace rows = ereki_special_rows;
    game::AddItemToInventory(game::ItemData::Plain(rows::kChintaraBox, rows::kStartingBoxFlags, 0));
    return 1;
}

}  // namespace hacks

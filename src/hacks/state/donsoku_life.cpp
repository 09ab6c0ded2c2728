// The DonsokuLife hack: the slow hero, the weapons that turn into shields,
// families 101 and 112, and the pop tables.

#include "hacks/state/donsoku_life.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/draw_chance.h"
#include "hacks/common/floor_start_bodies.h"

namespace hacks {

// The rules, named apart from other hacks' built in the same unit.
namespace donsoku_life_rules {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// Serves both as the value written and as the value tested in ObjConvertVeyra, so a hero already
// slowed causes no further write.
constexpr std::int16_t kSlowSpeed = 1;

// A lying Ereki box once the floor has run long.
constexpr std::uint16_t kLateFloorTurns = 50;
constexpr DrawChance kErekiBoxChance = Per256(12);
constexpr std::uint16_t kErekiBox = 527;

constexpr std::uint16_t kFirstWeapon = 1;
// Half of the kind 1 items that reach ConvertNewItem take this change; the rest go on to the
// shield rule as kind 1.
constexpr DrawChance kFirstWeaponChance = Per256(128);
constexpr std::uint16_t kKatana = 18;

// Weapons other than these become shields from this turn on.
constexpr std::array<std::uint16_t, 2> kKeptWeapons{11, 23};
// Compared with >=, so a weapon met on turn 0 or 1 stays a weapon. The kinds in kReplacedShields
// do not wait for this turn.
constexpr std::uint16_t kShieldTurns = 2;
constexpr DrawChance kShieldChance = Per256(85);
// These change without a turn limit or a draw. Neither stands in kDrawnShields, so a drawn shield
// can't be one that would have to be replaced again.
constexpr std::array<std::uint16_t, 2> kReplacedShields{55, 50};
// Repeated kinds carry more weight in the pick: 56 fills 4 of the 27 places and 53 fills 3, while
// 45 fills one. Adding or dropping an entry shifts the odds of all the others.
constexpr std::array<std::uint16_t, 27> kDrawnShields{45, 47, 48, 49, 51, 52, 53, 53, 53, 54, 54, 56, 56, 56,
                                                      56, 58, 59, 66, 66, 66, 67, 68, 69, 71, 73, 75, 75};

// What these kinds always show.
struct FixedItemValues {
    std::uint16_t kind;
    std::uint16_t baseStrength;
    std::uint8_t sealCapacity;
};
// Kind 18 is both what ConvertNewItem makes of kind 1 and what the pop edits put in place of kind
// 26, so its row covers either source.
constexpr FixedItemValues kFixedItems[] = {{kKatana, 0, 0}, {55, 3, 1}};

// Family 101 when changed: its level comes down; +482 becomes 44.
constexpr std::uint16_t kSlowedFamily = 101;
// A row whose two levels are equal leaves the level alone but still lets the other change of
// LowerFamily101 happen.
struct LevelDown {
    std::uint16_t level;
    std::uint16_t to;
    DrawChance chance = kSure;
};
// The row {1, 1} is needed: without it a level 1 monster would find no row and miss the write to
// +482. Level 4 drops to 2 in 240 of 256 draws, about 94%.
constexpr LevelDown kFamily101Levels[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2, Per256(240)}};

// Family 112 at level 1 when changed: rarely a weak monster in anger, else sealed.
constexpr std::uint16_t kSealedFamily = 112;
constexpr std::uint16_t kSealedLevel = 1;
// 16 in 256 is one in sixteen; the other fifteen get the sealed counter instead.
constexpr DrawChance kWeakChance = Per256(16);
constexpr game::CharaStatusValues kWeakStatus{.maxHp = 1, .attack = 6, .defence = 99, .speed = 2, .exp = 8};
constexpr std::uint16_t kHeldCounter = 0xFFFF;

constexpr RatedDrop kNoDrops[] = {{262, 0, 3}, {263, 0, 3}, {264, 0, 3}};

// The second and third staff kinds of the second staff family.
constexpr int kSecondChrStaff = 362;
constexpr int kThirdChrStaff = 370;

constexpr std::uint16_t kPotMonsterLastLevel = 3;
constexpr std::uint16_t kFirstFloorTrap = 19;

namespace ipr = item_pop_rows;
constexpr ItemPopRow kItemPopEdits[] = {
    ipr::ChangeKind(kAllItemTables, 394, 402), ipr::ChangeKind(kAllItemTables, 26, kKatana),
    ipr::Remove(kAllItemTables, 177),          ipr::Remove(kAllItemTables, 363),
    ipr::Remove(kAllItemTables, 377),
};

constexpr std::uint16_t kStartingShield = 55;
constexpr std::uint8_t kStartingShieldSeal = 60;

// N is deduced from the argument, so lists of different lengths share this one test.
template <std::size_t N>
bool IsKindOf(const std::array<std::uint16_t, N>& kinds, std::uint16_t kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

// The draw stands last, so it is made only for a weapon that has passed the other tests. An
// ordinary weapon is kept on turn 1; on turn 2 it faces the 85 in 256 draw, about one in three.
// Kinds 11 and 23 fail before the draw.
bool BecomesShield(std::uint16_t kind, std::uint16_t floorTurns) {
    if (IsKindOf(kReplacedShields, kind)) return true;
    return game::IsWeaponKind(kind) && !game::IsSpecialWeapon(kind) && !IsKindOf(kKeptWeapons, kind) &&
           floorTurns >= kShieldTurns && ChanceHits(kShieldChance);
}

// The rules of a new or changed item, in order.
void ConvertNewItem(game::ObjView obj, std::uint16_t floorTurns) {
    // ChangeItemKind does its work inside the condition, so it must stay last: the tests before it
    // decide whether the item may change at all. The curse follows only if the change is reported
    // as done.
    if (obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && floorTurns >= kLateFloorTurns &&
        ChanceHits(kErekiBoxChance) && hack::IsFloorStart() && game::ChangeItemKind(obj, kErekiBox)) {
        game::SetBlessCurseState(obj, game::BlessCurse::kCursed);
    }
    // The kind is read from the record again at this step and the next, so one rule's result feeds
    // the following one: kind 1 can become 18 here and a shield just below, in the same call.
    if (obj[ItemRecord::kKind] == kFirstWeapon && ChanceHits(kFirstWeaponChance)) game::ChangeItemKind(obj, kKatana);
    if (BecomesShield(obj[ItemRecord::kKind], floorTurns) &&
        game::ChangeItemKind(obj, game::PickRandomElement(kDrawnShields))) {
        // Comes after the kind change, so that the new state is rolled for a record that already
        // holds its shield kind.
        game::RerollItemState(obj);
    }
}

// Returns true if either setter reports a change, which lets the caller skip the write-back for an
// item that already has its values.
bool SetFixedItemValues(game::ObjView obj) {
    const auto row = std::ranges::find(kFixedItems, obj[ItemRecord::kKind], &FixedItemValues::kind);
    if (row == std::end(kFixedItems)) return false;
    // The result is kept in a variable so that both setters run. Joined directly as strength ||
    // seals, a changed strength would skip the seal capacity.
    const bool strength = game::SetItemBaseStrength(obj, row->baseStrength);
    return game::SetSealCapacity(obj, row->sealCapacity) || strength;
}

// Level 3 becomes 2 and gets the +482 write; level 5 has no row and is left as it is. The +482
// write doesn't depend on the draw, so a level 4 monster that keeps its level gets it too.
void LowerFamily101(game::ObjView obj, std::uint16_t level) {
    const auto row = std::ranges::find(kFamily101Levels, level, &LevelDown::level);
    if (row == std::end(kFamily101Levels)) return;
    if (row->to != level && ChanceHits(row->chance)) {
        obj.Set(CharaRecord::kLevel, row->to);
    }
    game::SetCharaByte482To44(obj);
}

// The two outcomes exclude each other: the anger counter goes with the weak statistics, the sealed
// counter with the monster's own.
void WeakenFamily112(game::ObjView obj) {
    if (ChanceHits(kWeakChance)) {
        game::SetCharaStatusMarked(obj, kWeakStatus);
        obj.Set(CharaRecord::kAngerCounter, kHeldCounter);
    } else {
        obj.Set(CharaRecord::kSealedCounter, kHeldCounter);
    }
}

}  // namespace donsoku_life_rules

namespace {
namespace donsoku = donsoku_life_rules;
}  // namespace

VeyraHackDonsokuLife::Mask VeyraHackDonsokuLife::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // On turn 0 the hero keeps the speed he arrives with. The second test turns later passes into
    // no-ops until something alters that speed entry.
    if (game::TheGameSnapshot().floorTurns == 0 || obj[game::CharaRecord::kSpeeds[1]] == donsoku::kSlowSpeed) return 0;
    game::SetCharaSpeed(obj, donsoku::kSlowSpeed);
    return game::WriteBack::kCharaBlock;
}

// Conversion runs before the fixed values, so these go by the kind the item ends up with: a kind 1
// turned into 18 gets strength 0 and no seal capacity in the same pass. The fixed values are
// checked for old items as well, while the conversion and its draws are limited to new or changed
// ones.
VeyraHackDonsokuLife::Mask VeyraHackDonsokuLife::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        donsoku::ConvertNewItem(obj, game::TheGameSnapshot().floorTurns);
        mask = game::WriteBack::kWholeRecord;
    }
    if (donsoku::SetFixedItemValues(obj)) mask = game::WriteBack::kWholeRecord;
    return mask;
}

VeyraHackDonsokuLife::Mask VeyraHackDonsokuLife::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // Guards the draws below: without it, a monster would be drawn for again on each pass.
    if (!game::IsCharaChanged(obj)) return 0;
    const std::uint16_t level = obj[game::CharaRecord::kLevel];
    const std::uint16_t family = obj[game::CharaRecord::kSpecies];
    if (family == donsoku::kSlowedFamily) {
        donsoku::LowerFamily101(obj, level);
        return game::WriteBack::kMainFields;
    }
    // Both family and level must match; family 112 at other levels falls through to the plain
    // return.
    if (family == donsoku::kSealedFamily && level == donsoku::kSealedLevel) {
        donsoku::WeakenFamily112(obj);
        return game::WriteBack::kMainFields;
    }
    return 0;
}

void VeyraHackDonsokuLife::Cds1MonsterStatus() { ChangeDrops(monsterStatus, donsoku::kNoDrops); }

void VeyraHackDonsokuLife::Cds1MonsterAttack() {
    // The first of the three values stays as it is; the second and third are replaced.
    game::PatchChr27A9E(game::KeepValue, donsoku::kSecondChrStaff, donsoku::kThirdChrStaff);
}

void VeyraHackDonsokuLife::SetMonsterPopControlData() {
    SetMonsterPopDataPotMonsters(monsterPop, donsoku::kPotMonsterLastLevel, PopNumAtLeast<6>);
}

void VeyraHackDonsokuLife::SetTrapPopControlData() {
    SetTrapPopDataWithout28(trapPop);
    // Edits the table that the call above has set up, so it has to come second.
    trapPop.RemoveFromFloor(1, 1, donsoku::kFirstFloorTrap);
}

void VeyraHackDonsokuLife::SetItemPopControlData() { SetItemPopDataEdited(itemPop, donsoku::kItemPopEdits); }

// Builds the shield in a local ItemData and hands it to the inventory; the 1 returned equals the
// number of items added.
int VeyraHackDonsokuLife::AddHaveItem() {
    game::ItemData shield;
    shield.SetEquip(donsoku::kStartingShield, game::ItemRecord::kFlagIdentified, 0, 1, {donsoku::kStartingShieldSeal});
    game::AddItemToInventory(shield);
    return 1;
}

}  // namespace hacks

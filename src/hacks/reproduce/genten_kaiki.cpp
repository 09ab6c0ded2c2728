// GentenKaiki: its custom items, the hero's limits and the two-bracelet
// slowdown, the item replacement rules, the floor-start patch and drops, and
// the staffs of the staff-giving family drawn each new turn. GentenKaikiHard
// inherits all of them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "game/records/data_array.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/kind_rows.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/reproduce/genten_kaiki.h"
#include "items/original_item_tsubo.h"

namespace hacks {

namespace {

using game::ItemRecord;
using game::WriteBack;

// The hero's limits.
constexpr std::uint16_t kGentenHeroMaxHp = 250;
constexpr int kGentenHeroTopLevel = 70;
constexpr std::uint32_t kGentenHeroExperienceCap = 1'850'000;

constexpr std::uint16_t kGentenPotKind = 390;

// Bracelet kind 109 keeps whatever durability it has.
constexpr std::uint16_t kGentenUnrefreshedBracelet = 109;
// Seals that weapons and shields lose.
constexpr std::uint8_t kGentenRemovedSeals[] = {38, 39, 45, 46, 82, 83, 84, 89};

std::uint16_t GentenDrawnKind(std::span<const std::uint16_t> kinds) {
    return kinds[game::GetRandomBelow(static_cast<std::uint32_t>(kinds.size()))];
}
void GentenPickKind(game::ObjView item, std::span<const std::uint16_t> kinds) {
    game::ChangeItemKind(item, GentenDrawnKind(kinds));
}

// ---- Replacement by kind: one row per kind list.
constexpr std::uint16_t kGentenGrassKinds[] = {159, 160, 164, 165, 171, 171, 173, 174, 175, 161, 167};
constexpr std::uint16_t kGentenScrollKinds[] = {191, 191, 192, 195, 196, 197, 199, 202, 202, 203, 204, 205, 218};
constexpr std::uint16_t kGentenStaffKinds[] = {352, 356, 357, 359, 353};
constexpr std::uint16_t kGentenPotKinds[] = {389, 391, 393, 389, 391, 393, 395};

enum class GentenReplace : std::uint8_t {
    kInto,                    // always the target
    kIntoUnlessSingle,        // the target unless the number is 1
    kIntoUnlessPlacedOrKept,  // the target unless placed at floor start or the stamp copy is set
    kIntoByOddsElsePick,      // the target when r8 < odds, else picked
    kFloorScroll,             // placed at floor start: 215 or 200 by odds, else picked; otherwise picked
    kPickByOdds,              // picked when r8 < odds, else unchanged
    kPick,                    // picked
    kPotOrPick,               // placed at floor start and r8 < odds: the pot with 3-6; otherwise picked
};

struct GentenReplacementRow {
    std::array<std::uint16_t, 19> kinds;  // padded with 0
    GentenReplace how;
    std::uint16_t target;
    std::uint32_t odds;
    std::span<const std::uint16_t> picked;
};

constexpr std::uint16_t kGentenArrow = 129;
constexpr std::uint16_t kGentenRice = 147;
constexpr std::uint16_t kGentenBigRice = 162;
constexpr std::uint16_t kGentenFirstFloorScroll = 215;
constexpr std::uint16_t kGentenSecondFloorScroll = 200;
constexpr std::uint32_t kGentenFloorScrollOdds = 2;
constexpr std::int32_t kGentenPotFirstNumber = 3;
constexpr std::uint32_t kGentenPotNumberSpread = 4;

// clang-format off
constexpr GentenReplacementRow kGentenReplacements[] = {
    {{132, 133}, GentenReplace::kInto, kGentenArrow, 0, {}},
    {{142, 145}, GentenReplace::kIntoUnlessSingle, kGentenArrow, 0, {}},
    {{151}, GentenReplace::kIntoUnlessPlacedOrKept, kGentenRice, 0, {}},
    {{176, 177, 180, 181, 182}, GentenReplace::kIntoByOddsElsePick, kGentenBigRice, 52, kGentenGrassKinds},
    {{194, 200, 207, 208, 209, 210, 211, 212, 213, 215, 216, 217, 220, 221, 222, 223, 224, 225, 226},
     GentenReplace::kFloorScroll, 0, kGentenFloorScrollOdds, kGentenScrollKinds},
    {{358}, GentenReplace::kPickByOdds, 0, 64, kGentenStaffKinds},
    {{361, 362, 363, 364, 365, 366, 367, 368, 369, 370, 372, 373, 374, 376, 377},
     GentenReplace::kPick, 0, 0, kGentenStaffKinds},
    {{390, 398, 399, 400, 401, 402}, GentenReplace::kPotOrPick, kGentenPotKind, 16, kGentenPotKinds},
};
// clang-format on

void ReplaceGentenItem(game::ObjView item, const GentenReplacementRow& row) {
    switch (row.how) {
        case GentenReplace::kInto: game::ChangeItemKind(item, row.target); break;
        case GentenReplace::kIntoUnlessSingle:
            if (game::GetItemNumber(item) != 1) game::ChangeItemKind(item, row.target);
            break;
        case GentenReplace::kIntoUnlessPlacedOrKept:
            if (!hack::IsState80ItemAtFloorStart(item) && !game::HasKindStampCopy(item)) {
                game::ChangeItemKind(item, row.target);
            }
            break;
        case GentenReplace::kIntoByOddsElsePick:
            if (game::ByteDrawBelow(row.odds)) {
                game::ChangeItemKind(item, row.target);
            } else {
                GentenPickKind(item, row.picked);
            }
            break;
        case GentenReplace::kFloorScroll:
            if (!hack::IsState80ItemAtFloorStart(item)) {
                GentenPickKind(item, row.picked);
            } else if (game::ByteDrawBelow(row.odds)) {
                game::ChangeItemKind(item, kGentenFirstFloorScroll);
            } else if (game::ByteDrawBelow(row.odds)) {
                game::ChangeItemKind(item, kGentenSecondFloorScroll);
            } else {
                GentenPickKind(item, row.picked);
            }
            break;
        case GentenReplace::kPickByOdds:
            if (game::ByteDrawBelow(row.odds)) GentenPickKind(item, row.picked);
            break;
        case GentenReplace::kPick: GentenPickKind(item, row.picked); break;
        case GentenReplace::kPotOrPick:
            if (hack::IsState80ItemAtFloorStart(item) && game::ByteDrawBelow(row.odds)) {
                game::ChangeItemKind(item, row.target);
                game::SetItemNumber(item, kGentenPotFirstNumber +
                                              static_cast<std::int32_t>(game::GetRandomBelow(kGentenPotNumberSpread)));
            } else {
                GentenPickKind(item, row.picked);
            }
            break;
    }
}

// ---- Bracelets, after the replacement.
constexpr std::uint16_t kGentenBraceletKinds[] = {89, 89, 89, 89, 83, 83, 83, 86, 86, 86,
                                                  87, 87, 81, 81, 90, 82, 84, 85, 88, 98};
// Deep floors turn some new bracelets into stronger ones.
struct GentenDeepBracelet {
    std::uint16_t kind;
    std::uint16_t becomes;
};
constexpr GentenDeepBracelet kGentenDeepBracelets[] = {{84, 93}, {85, 102}};
constexpr std::uint16_t kGentenDeepFloor = 51;
constexpr std::uint32_t kGentenDeepBraceletOdds = 51;

void ReplaceGentenBracelet(game::ObjView item) {
    GentenPickKind(item, kGentenBraceletKinds);
    if (!hack::IsState80ItemAtFloorStart(item) || game::TheGameSnapshot().currentFloor < kGentenDeepFloor) return;
    const std::uint16_t kind = item[ItemRecord::kKind];
    const auto deep = std::ranges::find(kGentenDeepBracelets, kind, &GentenDeepBracelet::kind);
    if (deep != std::end(kGentenDeepBracelets) && game::ByteDrawBelow(kGentenDeepBraceletOdds)) {
        game::ChangeItemKind(item, deep->becomes);
    }
}

// ---- Weapons and shields, after the replacement.
struct GentenArmsRow {
    bool (*isClass)(std::uint16_t kind);
    std::array<std::uint16_t, 4> kept;  // padded with 0
    std::uint16_t numberClearedKind;    // a positive number becomes 0 first
    std::span<const std::uint16_t> picked;
    std::uint16_t sealedKind;  // the new kind that gets the seal
    std::uint8_t seal;
};
constexpr std::uint16_t kGentenWeaponKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14};
constexpr std::uint16_t kGentenShieldKinds[] = {45, 46, 48, 49, 50, 51, 52, 53, 54, 57, 58, 59, 55, 67};
constexpr GentenArmsRow kGentenArms[] = {
    {game::IsWeaponKind, {9, 11, 21, 23}, 29, kGentenWeaponKinds, 1, 11},
    {game::IsShieldKind, {60, 62}, 47, kGentenShieldKinds, 45, 62},
};

void ReplaceGentenArms(game::ObjView item, const GentenArmsRow& row) {
    if (item[ItemRecord::kKind] == row.numberClearedKind && game::GetItemNumber(item) >= 1) {
        game::SetItemNumber(item, 0);
    }
    GentenPickKind(item, row.picked);
    if (item[ItemRecord::kKind] != row.sealedKind) return;
    // AddSeal stops at the 16 slots whatever the capacity says.
    game::AddSeal(item, row.seal);
    game::RebuildSealBits(item);
    game::ClearRecordByteBits(item, ItemRecord::kFlags, ItemRecord::kFlagIdentified);
}

// Kinds that come neither blessed nor cursed.
constexpr std::uint16_t kGentenPlainKinds[] = {86, 202, 214, 215};

// The rules of a new or changed item, in order.
void ConvertNewGentenItem(game::ObjView item) {
    if (const GentenReplacementRow* row = RowListingKind(kGentenReplacements, item[ItemRecord::kKind])) {
        ReplaceGentenItem(item, *row);
    }
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (game::IsRingKind(kind)) ReplaceGentenBracelet(item);
    for (const GentenArmsRow& row : kGentenArms) {
        if (row.isClass(kind) && std::ranges::find(row.kept, kind) == row.kept.end()) ReplaceGentenArms(item, row);
    }
    if (std::ranges::find(kGentenPlainKinds, item[ItemRecord::kKind]) != std::end(kGentenPlainKinds)) {
        game::RemoveBlessingElseCurse(item);
    }
}

// Weapons and shields with a seal lose the listed ones; true when any went.
bool RemoveGentenSeals(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if ((!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) || item[ItemRecord::kSealIds][0] == 0) return false;
    return game::RemoveSealsOf(item, kGentenRemovedSeals);
}

constexpr RatedDrop kGentenDrops[] = {{296, 166, 59}, {297, 162, 35}};

}  // namespace

int VeyraHackGentenKaiki::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemTsuboKyouka>(), kGentenPotKind, 1, hack::kToLastFloor);
    return RegisterItemPlusStaffs(*this);
}

VeyraHackGentenKaiki::Mask VeyraHackGentenKaiki::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    Mask mask = game::CapHeroMaxHp(obj, kGentenHeroMaxHp);
    // Stops as soon as a level cannot go down (a level byte above 99).
    mask |= game::LevelDownWhileAbove(obj, kGentenHeroTopLevel);
    if (obj[CharaRecord::kExperience] > kGentenHeroExperienceCap) {
        obj.Set(CharaRecord::kExperience, kGentenHeroExperienceCap);
        mask |= WriteBack::kCharaBlock;
    }
    const BraceletRuleResult bracelets = ApplyTwoBraceletRule(obj, twoBraceletsSince, BraceletTurnOrder::kUnsigned,
                                                              BraceletTurnStamp::kWhenForgotten);
    twoBraceletsSince = bracelets.braceletTurn;
    return mask | bracelets.mask;
}

VeyraHackGentenKaiki::Mask VeyraHackGentenKaiki::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    bool changed = obj[ItemRecord::kKind] != kGentenUnrefreshedBracelet && game::RefreshRingDurability(obj);
    changed |= game::ClearRecordByteBits(obj, ItemRecord::kFlags, ItemRecord::kFlagBlessed);
    changed |= RemoveGentenSeals(obj);
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return changed ? WriteBack::kWholeRecord : 0;
    ConvertNewGentenItem(obj);
    return WriteBack::kWholeRecord;
}

// The game's own maximum HP limits become the hero's.
void VeyraHackGentenKaiki::Cds1Veyra() { game::PatchGameSeqC72D4(kGentenHeroMaxHp); }

void VeyraHackGentenKaiki::Cds1MonsterStatus() { ChangeDrops(monsterStatus, kGentenDrops); }

void VeyraHackGentenKaiki::Cds3MonsterAttack() {
    // The staffs of the staff-giving family's three levels, one drawn per list.
    const Data::Array<int> level1{385, 356, 352, 363, 357};
    const Data::Array<int> level2{380, 358, 361, 383};
    const Data::Array<int> level3{354, 355, 360, 382, 374};
    // A drawn kind the game holds already costs no write.
    const game::StagedWrites staged;
    game::PatchChr27525Random(level1, level2, level3);
}

}  // namespace hacks

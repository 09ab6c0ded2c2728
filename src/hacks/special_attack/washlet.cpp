// The Washlet hacks: custom items, seal synthesis and seal transformations,
// trap values, floor layouts by floor number, drops and the play-time end.

#include "hacks/special_attack/washlet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/patches/chr_patches.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/special_attack/washlet_rows.h"
#include "hacks/special_attack/washlet_simple.h"

namespace hacks {

namespace {

namespace wl = washlet_rows;
using game::ItemRecord;
using game::WriteBack;

// Kinds 12 and 69 of an item new to every stamp; true when one changed.
bool ChangeFreshKind(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const auto change = std::ranges::find(wl::kFreshKindChanges, kind, &wl::KindChange::from);
    // The end test must come before the use of the row: a kind without a row gives false and the
    // item stays as it is.
    return change != std::end(wl::kFreshKindChanges) && game::ChangeItemKind(item, change->to);
}

// The first counted seal with a transformation (a staff seal only with its
// partner in the next counted slot), and its slot.
struct FoundTransform {
    // Null means that nothing was found; the slot has a meaning only when a row is set.
    const wl::SealTransform* row = nullptr;
    std::size_t slot = 0;
};
// The first transformation row of each seal id, or none.
constexpr auto kTransformOfSeal = [] {
    // One entry for each value a one-byte seal id can take, so the lookup by seal needs no range
    // check.
    std::array<const wl::SealTransform*, 256> rows{};
    for (const wl::SealTransform& row : wl::kSealTransforms) {
        // The first row wins: a later row for the same seal is ignored.
        if (rows[row.seal] == nullptr) rows[row.seal] = &row;
    }
    return rows;
}();

// Walks the counted slots from the front and stops at the first usable match, so at most one
// transformation is found per call even if the item holds several such seals.
FoundTransform FindSealTransform(game::ConstObjView item) {
    const auto slots = item[ItemRecord::kSealIds];
    const std::size_t count = game::SealCountOf(item);
    for (std::size_t k = 0; k < count; ++k) {
        const wl::SealTransform* row = kTransformOfSeal[slots[k]];
        if (row == nullptr) continue;
        // The bound is tested first so that an uncounted slot is never taken for the partner. With
        // three counted seals, a staff seal in slot 2 has no next slot and is passed over; the
        // search goes on, as a later seal may still match.
        if (row->effect == wl::SealEffect::kBecomeStaff && (k + 1 >= count || slots[k + 1] != wl::kStaffPartner)) {
            continue;
        }
        return {row, k};
    }
    return {};
}

// The row decides the effect and the outcome its values; the caller has already picked the outcome
// for a weapon or a shield.
void ApplySealTransform(game::ObjView item, const FoundTransform& found, const wl::SealOutcome& outcome) {
    switch (found.row->effect) {
        case wl::SealEffect::kChangeKind:
            // The capacity is touched only after a successful kind change, and an outcome capacity
            // of 0 means that none is set.
            if (game::ChangeItemKind(item, outcome.value) && outcome.capacity != 0) {
                game::SetSealCapacity(item, outcome.capacity);
            }
            return;
        case wl::SealEffect::kFillSeals: {
            const auto seal = static_cast<std::uint8_t>(outcome.value);
            // The triggering seal is overwritten in its own slot, then the free slots get the same
            // seal. The bits are rebuilt last so that they take in both changes.
            item[ItemRecord::kSealIds][found.slot] = seal;
            game::FillFreeSeals(item, seal);
            game::RebuildSealBits(item);
            return;
        }
        case wl::SealEffect::kBecomeStaff: {
            // Read before the kind changes, because the staff's number is built on the old one:
            // the old number, plus kStaffLeast, plus a draw from 0 to kStaffSpread - 1.
            const std::int32_t number = game::GetItemNumber(item);
            // A kind without a definition keeps its number too.
            if (!game::ChangeItemKind(item, outcome.value)) return;
            game::SetItemNumber(item, number + wl::kStaffLeast +
                                          static_cast<std::int32_t>(game::GetRandomBelow(wl::kStaffSpread)));
            return;
        }
    }
}

// Shared by both Washlet hacks. Section 3 is written in either case, with the default rows or with
// the map's own row, so a floor does not depend on what an earlier one left there; section3Row is
// read only in the second case.
void WriteMapRows(const wl::MapRows& map) {
    game::FillSection4Rows(map.section4);
    if (map.section3 == wl::Section3::kDefaultRows) {
        game::RestoreSection3Rows(game::RowSource::kDefault);
    } else {
        game::FillSection3Rows(map.section3Row);
    }
    game::SetSection9Variant(map.variant == wl::MapVariant::kOn);
}

}  // namespace

int VeyraHackWashlet::Init() {
    RegisterItems(*this, wl::kItems);
    return 0;
}

VeyraHackWashlet::Mask VeyraHackWashlet::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // The fresh kinds change only on an item that is new to the first stamp and has no stamp copy
    // either. The mask is set even when no row matches, as the result of ChangeFreshKind is not
    // used.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) && !game::HasKindStampCopy(obj)) {
        ChangeFreshKind(obj);
        mask = WriteBack::kWholeRecord;
    }
    // Read after the fresh change, so the seal search judges the item by its new kind.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    const bool weapon = game::IsWeaponKind(kind);
    if (!weapon && !game::IsShieldKind(kind)) return mask;
    // Not limited to new items: a seal gained later, for instance by synthesis, is found on a
    // following call. Without a match the mask from the fresh step still has to be returned.
    const FoundTransform found = FindSealTransform(obj);
    if (found.row == nullptr) return mask;
    ApplySealTransform(obj, found, weapon ? found.row->weapon : found.row->shield);
    return WriteBack::kWholeRecord;
}

void VeyraHackWashlet::Cds1Trap() { SetTrapsField10(wl::kTrapValues); }

void VeyraHackWashlet::Cds1Map() {
    // Index 0 and every multiple of kMapCycle get the cycle start map, all other floors the second
    // one.
    const bool cycleStart = game::TheGameSnapshot().floorIndex % wl::kMapCycle == 0;
    WriteMapRows(cycleStart ? wl::kCycleStartMap : wl::kOtherFloorMap);
}

void VeyraHackWashlet::Cds1MonsterSetting() {
    // The floor index is used from kFloorByteFrom to the last floor; below that the byte gets a
    // fixed value, so it is written on every floor.
    const bool numbered = hack::IsFloorNumberInRange(wl::kFloorByteFrom, hack::kToLastFloor);
    game::SetFloorByte15C2(numbered ? game::TheGameSnapshot().floorIndex : wl::kFloorByteOtherwise);
}

// Only removes drops at the floor start; the drops drawn during play are set by Cds3MonsterStatus.
void VeyraHackWashlet::Cds1MonsterStatus() { ClearDropTypes286To288(monsterStatus); }

void VeyraHackWashlet::Cds1MonsterAttack() {
    game::PatchChr27525(wl::kChrStaffLevel1, wl::kChrStaffLevel2, wl::kChrStaffRest);
    game::PatchChr27A9ELevel1({wl::kChrLevel1Kind});
}

void VeyraHackWashlet::Cds3MonsterStatus() {
    ChangeDropsDrawnFrom(monsterStatus, wl::kTurnDrops, wl::kTurnDropKinds);
}

void VeyraHackWashlet::InitTokushuGouseiTable() {
    tokushuGouseiRows_ = game::TokushuGouseiRows(std::vector(std::begin(wl::kSealRows), std::end(wl::kSealRows)));
}

int VeyraHackWashlet::AddHaveItem() { return AddIdentifiedItems(wl::kStartingItems); }

// --- WashletSimple.

VeyraHackWashletSimple::Mask VeyraHackWashletSimple::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return KillHeroAfterPlayTimeLimit(obj);
}

VeyraHackWashletSimple::Mask VeyraHackWashletSimple::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (kind == wl::kDrawnNumberKind) {
        // The draw starts at 0, so an item of this kind can end up with the number 0.
        game::SetItemNumber(obj, static_cast<std::int32_t>(game::GetRandomBelow(wl::kDrawnNumberSpread)));
        return WriteBack::kWholeRecord;
    }
    // The draw stands last, so it is made only for a jar of this kind in a shop, at a floor start
    // and deep enough. kShopJarFrom itself already counts.
    if (kind == wl::kShopJarKind && game::TheGameSnapshot().currentFloor >= wl::kShopJarFrom &&
        hack::IsState80ItemAtFloorStart(obj) && game::ByteDrawBelow(wl::kShopJarOdds)) {
        game::SetItemNumber(obj, wl::kShopJarNumber);
        return WriteBack::kWholeRecord;
    }
    return 0;
}

// One map serves every floor here, without the cycle of the other Washlet hack.
void VeyraHackWashletSimple::Cds1Map() { WriteMapRows(wl::kSimpleMap); }

void VeyraHackWashletSimple::Cds1MonsterStatus() { ChangeDrops(monsterStatus, wl::kSimpleDrops); }

VeyraHackWashletSimple::Mask VeyraHackWashletSimple::ObjConvertTrap(ObjView obj, ObjExtView ext,
                                                                    GameAddress objAddress) {
    // Naming hack::VeyraHack makes this a direct call to the base version, bypassing any override
    // in a class between. The forwarding methods below do the same, and dropping one would let
    // such an override take effect again.
    return hack::VeyraHack::ObjConvertTrap(obj, ext, objAddress);
}

VeyraHackWashletSimple::Mask VeyraHackWashletSimple::ObjConvertItemTagged8(ObjView obj, ObjExtView ext,
                                                                           GameAddress objAddress) {
    return hack::VeyraHack::ObjConvertItemTagged8(obj, ext, objAddress);
}

void VeyraHackWashletSimple::Cds1Trap() { hack::VeyraHack::Cds1Trap(); }
void VeyraHackWashletSimple::Cds1MonsterSetting() { hack::VeyraHack::Cds1MonsterSetting(); }
void VeyraHackWashletSimple::Cds1MonsterAttack() { hack::VeyraHack::Cds1MonsterAttack(); }
void VeyraHackWashletSimple::Cds3MonsterStatus() { hack::VeyraHack::Cds3MonsterStatus(); }
void VeyraHackWashletSimple::SetMonsterPopControlData() { hack::VeyraHack::SetMonsterPopControlData(); }
void VeyraHackWashletSimple::InitTokushuGouseiTable() { hack::VeyraHack::InitTokushuGouseiTable(); }

}  // namespace hacks

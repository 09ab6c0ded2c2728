// Treasure: golden stairs hidden on some floors of type 16 start a run of
// five floor starts from a fixed floor number, with their own tables.

#include <cstdint>
#include <memory>

#include "game/data/trap_data.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/reproduce/treasure.h"
#include "items/original_traps.h"

namespace hacks {
namespace {

using GoldStairs = items::OriginalTrapGoldKaidan;

// The floor numbers that may hide golden stairs, each with the floor number
// a run started there goes on from.
constexpr FloorBand kTreasureSearchBands[] = {{{7, 11}, 6}, {{25, 30}, 25}, {{80, 86}, 81}};
constexpr std::uint16_t kTreasureNoBand = 0;

constexpr std::uint32_t kTreasureStairsPercent = 40;
constexpr std::uint32_t kTreasurePercent = 100;
constexpr std::int32_t kTreasureStageTaken = 1;
constexpr std::int32_t kTreasureStageLast = 5;
constexpr std::uint16_t kTreasureFirstFloor = 1;

// Traps with both bits of +96 are left as they are.
constexpr std::uint8_t kTreasureUntouchedTrapBits = 0x08 | 0x10;

constexpr std::uint8_t kTreasureRunHeroColour = 156;
constexpr std::uint8_t kTreasureHeroColour = 112;

// Gitan piles of a treasure floor: 1000 to 2000, or with 56 in 256 just 10.
constexpr std::uint32_t kTreasureGitanChanceRange = 256;
constexpr std::uint32_t kTreasureRichGitanChance = 200;
constexpr std::int32_t kTreasureRichGitanBase = 1000;
constexpr std::uint32_t kTreasureRichGitanSpread = 1001;
constexpr std::int32_t kTreasurePoorGitan = 10;

// Kind 215 written as 198 is rebuilt as itself.
constexpr std::uint16_t kTreasureRepairedKind = 215;
constexpr std::uint16_t kTreasureBrokenWrittenKind = 198;

std::uint16_t TreasureFloorNumber() { return game::TheGameSnapshot().floorIndex; }

bool IsTreasureSearchFloor(std::uint16_t floor) {
    return ValueOnFloor(kTreasureSearchBands, floor, kTreasureNoBand) != kTreasureNoBand;
}

}  // namespace

bool VeyraHackTreasure::IsTreasureFloor() const { return lastRunFloor != 0 || stage != 0; }

int VeyraHackTreasure::Init() {
    AddOriginalTrap(std::make_unique<GoldStairs>(), goldenStairsKind, 1, hack::kToLastFloor);
    return 0;
}

void VeyraHackTreasure::OnFloorStart() {
    const std::uint16_t floor = TreasureFloorNumber();
    if (floor == lastFloorNumber) return;
    lastFloorNumber = floor;
    if (floor == kTreasureFirstFloor) stage = 0;
    const bool mayHide = stage == 0 && IsTreasureSearchFloor(floor);
    stairsDone = mayHide && game::GetRandomBelow(kTreasurePercent) < kTreasureStairsPercent ? 0 : 1;
    lastRunFloor = stage == kTreasureStageLast ? 1 : 0;
    if (stage != 0) stage = stage == kTreasureStageLast ? 0 : stage + 1;
}

void VeyraHackTreasure::OnTick() {
    if (lastRunFloor != 0) game::PatchMain10009(true);
}

VeyraHackTreasure::Mask VeyraHackTreasure::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const std::uint8_t colour = stage == kTreasureStageTaken ? kTreasureRunHeroColour : kTreasureHeroColour;
    if (obj[game::CharaRecord::kByte497] == colour) return 0;
    obj.Set(game::CharaRecord::kByte497, colour);
    return game::WriteBack::kCharaBlock;
}

VeyraHackTreasure::Mask VeyraHackTreasure::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    Mask mask = 0;
    const std::uint16_t kind = obj[game::ObjRecord::kKind];
    if (kind == game::ItemKind::kGitanPile && game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) &&
        hack::IsFloorStart() && IsTreasureFloor()) {
        const bool rich = game::GetRandomBelow(kTreasureGitanChanceRange) < kTreasureRichGitanChance;
        game::SetItemNumber(obj, rich ? kTreasureRichGitanBase + static_cast<std::int32_t>(
                                                                     game::GetRandomBelow(kTreasureRichGitanSpread))
                                      : kTreasurePoorGitan);
        mask |= game::WriteBack::kWholeRecord;
    }
    if (kind == kTreasureRepairedKind && obj[ItemRecord::kWrittenKind] == kTreasureBrokenWrittenKind &&
        game::ChangeItemKind(obj, kTreasureRepairedKind)) {
        mask |= game::WriteBack::kWholeRecord;
    }
    return mask;
}

VeyraHackTreasure::Mask VeyraHackTreasure::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    if ((obj[game::ObjRecord::kPlaceState] & kTreasureUntouchedTrapBits) == kTreasureUntouchedTrapBits) return 0;
    Mask mask = 0;
    if (stairsDone == 0 && game::IsObjKindChanged(obj, game::KindStamp::kFirst) && game::IsPlainTrapKind(obj)) {
        mask = game::ApplyTrapDataToObject(obj, ext, goldenStairsKind, game::HiddenTrap::kKeep);
        stairsDone = 1;
    }
    if (stage == 0 && obj[GoldStairs::kStage] == GoldStairs::kRevealed) stage = kTreasureStageTaken;
    return mask;
}

VeyraHackTreasure::Mask VeyraHackTreasure::ObjConvertDungeonState(ObjView obj, GameAddress) {
    using game::DungeonStateRecord;
    if (stage != kTreasureStageTaken || !hack::TurnCounterChanged()) return 0;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    Mask mask = 0;
    const std::uint16_t target = ValueOnFloor(kTreasureSearchBands, snapshot.currentFloor, kTreasureNoBand);
    if (target != kTreasureNoBand && obj[DungeonStateRecord::kFloorIndex] != target) {
        obj.Set(DungeonStateRecord::kFloorIndex, target);
        mask = game::WriteBack::kFloorChange | game::WriteBack::kSkipKindSync;
    }
    if (snapshot.floorTurns > 1) lastFloorNumber = 0;
    return mask;
}

}  // namespace hacks

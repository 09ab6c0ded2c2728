// ReadyBox: the floor's new goods replaced at floor start, the ready box
// (kind by floor, level, raised slots, drawn circuits), bracelets kept
// durable, the generator monster and its routines, traps and starting items.

#include "hacks/ereki/ready_box.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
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
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/ereki/ready_box_rows.h"

namespace hacks {

namespace ready_box_rows {
namespace {

using game::ItemRecord;
using game::WriteBack;

// The count of a cascade's tier taken, and which tier (tierCount: none).
struct Outcome {
    std::size_t tier;
    std::int8_t count;
};
// Tiers are tried in order, each with a fresh draw, and the first hit ends the search, so a later
// tier's chance applies only to what the earlier ones left. Tiers of 1 in 4 and then 1 in 2 would
// be taken 1/4 and 3/8 of the time, leaving 3/8 for `otherwise`.
Outcome Draw(const Cascade& cascade) {
    for (std::size_t at = 0; at < cascade.tierCount; ++at) {
        const Tier& tier = cascade.tiers[at];
        if (game::GetRandomBelow(tier.modulus) >= tier.below) continue;
        // A nested cascade supplies the count alone. The tier reported stays the outer one, which
        // kIdOfOutcome uses to choose the id.
        return {at, tier.then != nullptr ? Draw(*tier.then).count : tier.count};
    }
    return {cascade.tierCount, cascade.otherwise};
}

// The puts into one box: the generator ends once as many were made as the
// box has slots.
class CircuitPuts {
public:
    CircuitPuts(game::ObjView box, int capacity) : box_(box), capacity_(capacity) {}

    // True when the box is full.
    bool Put(std::uint8_t id) {
        game::AddSealIfRoom(box_, id);
        // Counts attempts, not seals: the result of AddSealIfRoom is not looked at. With a
        // capacity of 0 the first put already answers true.
        return ++puts_ >= capacity_;
    }
    // `count` puts of the id, or kFill until full; true when full.
    bool PutTimes(std::uint8_t id, std::int8_t count) {
        if (count == kFill) {
            // Ends because each put raises the counter, even one that adds no seal.
            while (!Put(id)) {
            }
            return true;
        }
        for (std::int8_t n = 0; n < count; ++n) {
            if (Put(id)) return true;
        }
        return false;
    }
    // A boost after every second put; a pair the full box cuts short gets none.
    bool PutBoostedPairs(std::uint8_t id, std::int8_t count) {
        for (std::int8_t n = 0; n < count; ++n) {
            if (Put(id)) return true;
            // n counts from 0, so odd values are the second, fourth and so on: four puts give two
            // boosts, three give one.
            if (n % 2 == 1) game::BoostErekiBoxStats(box_);
        }
        return false;
    }
    // The step's puts; true when the box is full.
    bool Run(const GeneratorStep& step) {
        // Drawn once per step, so with kEachId all ids of the step share the same count rather
        // than drawing their own.
        const Outcome outcome = Draw(step.puts);
        switch (step.shape) {
        case Shape::kEachId:
            for (std::size_t at = 0; at < step.idCount; ++at) {
                if (PutTimes(step.ids[at], outcome.count)) return true;
            }
            return false;
        // A cascade that took no tier reports tierCount, and the clamp turns anything past the end
        // into the last id. With two tiers and three ids, the third id is the one for no tier
        // taken. The step needs at least one id, or idCount - 1 would not be a valid index.
        case Shape::kIdOfOutcome: return PutTimes(step.ids[std::min<std::size_t>(outcome.tier, step.idCount - 1)],
                                                  outcome.count);
        case Shape::kBoostedPairs: return PutBoostedPairs(step.ids[0], outcome.count);
        }
        return false;
    }

private:
    game::ObjView box_;
    int capacity_;
    int puts_ = 0;
};

bool IsBoxFloor(std::uint16_t floor) { return floor >= kFirstBoxFloor && floor <= kLastBoxFloor; }

// A floor item at floor start becomes a circuit or a chosen item; false,
// with nothing changed, when it is to become a ready box.
bool ReplaceFloorItemUnlessBox(game::ObjView item) {
    if (game::GetRandomBelow(kCircuitOdds) == 0) {
        game::ChangeItemKind(item, kFloorCircuits[game::GetRandomBelow(kFloorCircuitCount)]);
        return true;
    }
    // Reached only when the circuit draw failed, so the odds here are a share of the remaining
    // items.
    if (game::GetRandomBelow(kChosenOdds) != 0) return false;
    const ChosenItem& chosen = kChosenItems[game::GetRandomBelow(kChosenItemCount)];
    game::ChangeItemKind(item, chosen.kind);
    // A spread of 0 marks an item whose number is left alone. Otherwise the spread is exclusive:
    // from 10 with a spread of 5 gives 10 to 14.
    if (chosen.numberSpread != 0) {
        game::SetItemNumber(item,
                            chosen.numberFrom + static_cast<std::int32_t>(game::GetRandomBelow(chosen.numberSpread)));
    }
    return true;
}

}  // namespace
}  // namespace ready_box_rows

// Answers two different questions depending on `mode`. With kDrawBoxKind it draws a box kind for
// the floor, 0 outside the box floors; with a box kind as mode it returns that kind's level on the
// floor, 0 for a kind not in the table.
std::uint16_t VeyraHackReadyBox::PickFloorBox_(std::uint16_t floor, std::uint16_t mode) const {
    using namespace ready_box_rows;
    if (mode != kDrawBoxKind) {
        const auto row = std::ranges::find(kFloorBoxes, mode, &FloorBox::kind);
        if (row == std::end(kFloorBoxes)) return 0;
        // The level rises by one per floor from the row's first: a box that starts on floor 5 has
        // level 3 on floor 7. Floors before the first are held at 0 so that the cast cannot wrap.
        return static_cast<std::uint16_t>(std::max(0, floor - row->firstFloor + 1));
    }
    if (!IsBoxFloor(floor)) return 0;
    // Draws rows until one fits, which makes the fitting rows equally likely apart from the rare
    // kind. Every floor from kFirstBoxFloor to kLastBoxFloor must lie in at least one row's range,
    // or this never ends.
    for (;;) {
        const FloorBox& row = kFloorBoxes[game::GetRandomBelow(kFloorBoxCount)];
        if (floor < row.firstFloor || floor > row.lastFloor) continue;
        // The rare kind has to pass a second draw of 1 in kRareBoxOdds; failing it starts over
        // with a new row, so the floor still gets a box.
        if (row.kind == kRareBoxKind && game::GetRandomBelow(kRareBoxOdds) != 0) continue;
        return row.kind;
    }
}

std::uint8_t VeyraHackReadyBox::RaiseSealCapacity_(std::uint8_t capacity) const {
    using namespace ready_box_rows;
    constexpr std::uint8_t kMostSlots = game::kSealSlotCount;
    // Every box makes the draw; one without slots keeps none.
    const bool allSlots = game::GetRandomBelow(kAllSlotsOdds) == 0;
    if (capacity == 0) return 0;
    if (allSlots) return kMostSlots;
    for (const SlotWeights& row : kSlotWeights) {
        if (capacity < row.firstCount || capacity > row.lastCount) continue;
        // The weights choose an index into kAddedSlots, so a weight row must not yield more
        // indexes than that table has entries; at() throws on one outside it.
        const auto added = kAddedSlots.at(static_cast<std::size_t>(game::ChooseWeightedIndex(row.weights)));
        return static_cast<std::uint8_t>(std::min<int>(capacity + added, kMostSlots));
    }
    // No weight row covers this capacity, so nothing is added and only the upper limit applies.
    return std::min(capacity, kMostSlots);
}

void VeyraHackReadyBox::FillBoxCircuits_(ObjView box) const {
    using namespace ready_box_rows;
    // A box without slots ends at its first put, which adds nothing.
    CircuitPuts puts(box, game::GetSealCapacity(box));
    // The same CircuitPuts serves all steps, so its count carries over and the slots limit the
    // whole run, not each step. Earlier steps therefore have first claim on the slots.
    for (const GeneratorStep& step : kGeneratorSteps) {
        if (game::GetRandomBelow(kStepDraws) >= step.chance) continue;
        if (puts.Run(step)) return;
    }
}

void VeyraHackReadyBox::MakeReadyBox_(ObjView item, std::uint16_t floor) const {
    const std::uint16_t kind = PickFloorBox_(floor, kDrawBoxKind);
    // On a floor without boxes, or when the kind change fails, the item is left without any of the
    // edits below.
    if (kind == 0 || !game::ChangeItemKind(item, kind)) return;
    // The drawn kind goes back in as the mode, which turns the second call into the level lookup.
    game::SetErekiBoxLevel(item, PickFloorBox_(floor, kind));
    // Has to come before the circuits are filled in, since FillBoxCircuits_ reads the capacity
    // back from the box and would otherwise stop at the old slot count.
    game::SetSealCapacity(item, RaiseSealCapacity_(game::GetSealCapacity(item)));
    FillBoxCircuits_(item);
    game::RebuildSealBitsAndSort(item);
}

VeyraHackReadyBox::Mask VeyraHackReadyBox::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace ready_box_rows;
    using game::ItemRecord;
    Mask mask = 0;
    // Stands before the new-item check because it applies on every pass, to old bracelets too; its
    // mask is kept for the early return below.
    if (obj[ItemRecord::kKind] != kWishingBracelet && game::RefreshRingDurability(obj)) {
        mask = game::WriteBack::kWholeRecord;
    }
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return mask;
    // Only items in this place state are replaced, and only at floor start. Other new items skip
    // the replacement but are still written back whole.
    if (obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart()) {
        if (!ReplaceFloorItemUnlessBox(obj)) MakeReadyBox_(obj, game::TheGameSnapshot().currentFloor);
    }
    return mask | game::WriteBack::kWholeRecord;
}

VeyraHackReadyBox::Mask VeyraHackReadyBox::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace ready_box_rows;
    Mask mask = 0;
    if (game::IsCharaChanged(obj) && obj[game::CharaRecord::kSpecies] == kPetitPhoenix) {
        obj.Set(game::CharaRecord::kInvisibleCounter, kPhoenixCounter);
        mask = game::WriteBack::kMainFields;
    }
    return mask | ApplyStatusOnceToMonster(monsterStatus, obj, ext);
}

VeyraHackReadyBox::Mask VeyraHackReadyBox::ObjConvertItemTagged8(ObjView obj, ObjExtView, GameAddress) {
    // The circuit check comes first, so other items never reach the new-item check. No field is
    // set here directly; the method only asks for the record to be written back.
    const bool newCircuit = game::IsKairo(obj) && game::IsNewOrChangedItem(obj, game::KindStamp::kFirst);
    return newCircuit ? game::WriteBack::kWholeRecord : 0;
}

void VeyraHackReadyBox::Cds1Item() {
    using namespace ready_box_rows;
    game::WriteGameByteList(game::DataOffsets{kScriptPatch},
                            {kScriptPatchBytes[0], kScriptPatchBytes[1], kScriptPatchBytes[2]});
}

void VeyraHackReadyBox::Cds1Map() {
    using namespace ready_box_rows;
    game::FillSection4Rows(kSection4Row);
    auto pairs = game::FloorCountPairs::ReadOwn();
    // Without the pairs there is nothing to edit, so no partial table is written; the section 4
    // rows above are filled in either case.
    if (!pairs) return;
    for (const std::size_t at : kClearedPairBytes) pairs->at(at) = 0;
    game::FloorCountPairs::Write(*pairs);
}

void VeyraHackReadyBox::Cds1MonsterSetting() { WriteGameSeqRoutine1ByFloor(game::TheGameSnapshot().floorIndex); }

void VeyraHackReadyBox::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, ready_box_rows::kGeneratorStatus,
                                         monster_status_edits::kGeneratorBody);
}

void VeyraHackReadyBox::Cds1MonsterAttack() { WriteChrRoutine3495With370(); }

void VeyraHackReadyBox::SetTrapPopControlData() {
    // The reset has to precede the rows, which are appended to what the control holds.
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, ready_box_rows::kTraps);
}

int VeyraHackReadyBox::AddHaveItem() {
    for (const ready_box_rows::StartingItem& item : ready_box_rows::kStartingItems) {
        // The seals sit in a fixed-size array of which only the first sealCount entries count, so
        // sealCount must not exceed its size.
        const std::vector<std::uint8_t> seals(item.seals.begin(), item.seals.begin() + item.sealCount);
        game::AddNewItemToInventory(item.kind, item.flags, 0, item.sealCapacity, Data::Array<std::uint8_t>(seals), 0,
                                    0);
    }
    return 1;
}

}  // namespace hacks

// Rainy: the downpour roll, the rain on the inventory once a floor, the item
// and monster hooks, the water synthesis and the starting pot.

#include "hacks/item/rainy.h"

#include <cstdint>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/rain_rules.h"

namespace hacks {

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// Applies the rain to live game records from a set of hooks. OnFloorStart settles pouring, which
// the map and house hooks read, so the roll has to come before them. ObjConvertFloorState wets the
// whole inventory in one pass through scratch copies and then sets the floor event byte, which is
// what prevents a second pass. The item and monster hooks edit the record they are handed and
// return a mask naming what to write back, with 0 for nothing. Merging water is set up as one
// table row plus one entry with its own conditions and action.
constexpr game::FloorRange kRainyWeapons{1, 43};
constexpr game::FloorRange kRainyShields{44, 79};
constexpr game::FloorRange kRainyRiceBalls{146, 155};
constexpr game::FloorRange kRainyScrolls{190, 254};
constexpr std::uint16_t kRainyMarineSlasher = 31;
constexpr std::uint16_t kRainyClub = 1;
constexpr std::uint16_t kRainyRustGuard = 83;
constexpr std::uint16_t kRainyCannonBall = 145;
// Kinds 154 and 150 both lie inside kRainyRiceBalls, so the grilled one needs its own test in
// RainyRainOn to stay dry.
constexpr std::uint16_t kRainyGrilledRiceBall = 154;
constexpr std::uint16_t kRainySpoiltRiceBall = 150;
constexpr std::uint16_t kRainyWetScroll = 226;
constexpr std::uint16_t kRainyFireStaff = 365;
constexpr std::uint16_t kRainyDryingScroll = 211;
constexpr std::uint16_t kRainyStoragePot = 388;

// The marine slasher as the rain keeps it.
constexpr std::uint16_t kRainySlasherCapacity = 6;
constexpr std::uint16_t kRainySlasherStrength = 12;
// Durability of a new rust guard: 10 to 15; more is drawn again.
constexpr std::uint32_t kRainyGuardDurabilityDraws = 6;
constexpr std::uint16_t kRainyGuardDurabilityLeast = 10;
constexpr std::uint16_t kRainyGuardDurabilityMost = 15;
// Charges of a new fire staff: 3 or 4.
constexpr std::uint32_t kRainyFireStaffDraws = 2;
constexpr std::int32_t kRainyFireStaffLeast = 3;
// A new stack of cannon balls of 2 to 15 holds 5 to 10.
constexpr std::int32_t kRainyStackFewest = 2;
constexpr std::int32_t kRainyStackMost = 15;
// A draw below 6 gives 0 to 5, and adding the least value of 5 gives 5 to 10. The guard and staff
// constants pair up the same way.
constexpr std::uint32_t kRainyStackDraws = 6;
constexpr std::int32_t kRainyStackLeast = 5;
// Chances out of 256.
constexpr std::uint32_t kRainyWetScrollOdds = 51;
// 4 out of 256 is one floor in 64 on average.
constexpr std::uint32_t kRainyDownpourOdds = 4;

// The floor event byte once the rain has fallen on the floor.
constexpr std::uint8_t kRainyFloorDone = 0xFF;
constexpr std::uint16_t kRainyFirstRainFloor = 2;
// Seals 10 then 21 on the equipped weapon keep the rain off.
constexpr std::uint8_t kRainyShieldFirstSeal = 10;
constexpr std::uint8_t kRainyShieldSecondSeal = 21;
// +450 bit 1: kept dry by its own means.
constexpr std::uint16_t kRainProofBit = 0x02;
// Seals that the rain of this floor washes off.
constexpr std::uint16_t kRainyWashedFloor = 65;
constexpr std::uint8_t kRainyWashedSeals[] = {12, 63};
// Corrosion by current floor: guards help up to floor 80.
constexpr std::uint16_t kRainyLastGuardedFloor = 80;
// A step holds the last floor it covers and the loss there: floor 93 still takes 1, while floor 94
// reaches the open 0xFFFF step and takes 3.
constexpr FloorStep kRainyCorrosion[] = {{93, 1}, {0xFFFF, 3}};

// Monsters.
constexpr std::uint16_t kRainyFireMonster = 94;
constexpr std::uint32_t kRainyFireWeakening =
    game::EnhanceFlag::kHpHalf | game::EnhanceFlag::kAttackHalf | game::EnhanceFlag::kDefenceHalf;
constexpr std::uint8_t kRainyFireColour = 164;
constexpr std::uint16_t kRainyPelican = 123;
struct RainyLevelSpeed {
    std::uint16_t level;
    std::int16_t speed;
};
// Matched by exact level in ObjConvertMonster, so a level without a row keeps the speed it has.
constexpr RainyLevelSpeed kRainyPelicanSpeeds[] = {{2, 3}, {4, 6}};
constexpr game::FloorRange kRainyPlainSpecies{76, 132};
constexpr std::uint8_t kRainyRegenBit = 0x01;
constexpr std::uint16_t kRainyFirstRegenFloor = 10;
// HP per turn: rates from 1000 give rate - 1000.
constexpr FloorStep kRainyRegenRates[] = {{49, 1005}, {80, 1010}, {0xFFFF, 1015}};

// Water merged into weapons and shields.
constexpr std::uint8_t kRainyWeaponWaterSeal = 19;
constexpr std::uint8_t kRainyShieldWaterSeal = 95;
// The drying scroll gives a weapon the same seal 19 as water does, but its zero shield seals leave
// shields without one.
constexpr game::TokushuGouseiRow kRainyDryingRow{.flags = game::TokushuGouseiRow::kInMonsters,
                                                  .material = kRainyDryingScroll,
                                                  .weaponSeals = {kRainyWeaponWaterSeal, 0, 0},
                                                  .shieldSeals = {0, 0, 0}};
// The starting pot: identified, room 3.
constexpr std::int32_t kRainyStoragePotRoom = 3;

bool RainyIsEquipment(std::uint16_t kind) {
    return kRainyWeapons.Holds(kind) || kRainyShields.Holds(kind);
}

// The record at an address the game holds, when it is one of the table's.
bool RainyRead(game::GameAddress address, game::ObjRecordBuffer& record) {
    // The zero test comes first, so an empty slot counts as "no record" without a read. On false
    // the buffer must not be used.
    return !address.IsZero() && game::ReadTableRecord(address, game::ObjView(record));
}

// Seals 10 then 21, read from the first slot up to the first empty one.
bool RainyShieldedBySeals(game::ConstObjView weapon) {
    const auto seals = weapon[ItemRecord::kSealIds];
    // Comparing at + 1 with the size keeps the look at the next slot inside the array. The two
    // seals must be neighbours: 10, 21, 0 matches, while 10, 5, 21 does not.
    for (std::size_t at = 0; at + 1 < seals.size() && seals[at] != 0; ++at) {
        if (seals[at] == kRainyShieldFirstSeal && seals[at + 1] == kRainyShieldSecondSeal) return true;
    }
    return false;
}

// Lowers the number of one weapon or shield. guarded covers just the worn rust guard; the item's
// own protection is worked out here, and neither counts above floor 80.
void RainyCorrode(game::ObjView item, bool guarded, std::uint16_t floor) {
    // The flag is taken before any seal is washed off, whereas RustProofBySeal runs afterwards and
    // judges the seals that are left. On floor 65 a washed seal therefore gives no cover in the
    // same shower.
    bool proof = (item[ItemRecord::kFlags2] & kRainProofBit) != 0;
    if (floor == kRainyWashedFloor) game::RemoveSealsOf(item, kRainyWashedSeals);
    proof = proof || RustProofBySeal(item);
    if (floor <= kRainyLastGuardedFloor) {
        if (!guarded && !proof) game::AddItemNumber(item, -1);
        return;
    }
    // Reached from floor 81 on, where guarded and proof are ignored: floor 90 costs 1, floor 100
    // costs 3.
    game::AddItemNumber(item, -static_cast<std::int32_t>(ValueOnFloor(kRainyCorrosion, floor)));
}

// The rain on one item of the inventory; false when the item is not wet.
bool RainyRainOn(game::ObjView item, bool guarded, std::uint16_t floor) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kRainyRiceBalls.Holds(kind) && kind != kRainyGrilledRiceBall) {
        game::ChangeItemKind(item, kRainySpoiltRiceBall);
        return true;
    }
    // The jar's own result is passed on, so a jar that reports no change is skipped by the caller
    // and nothing is written for it.
    if (kind == game::ItemKind::kWaterJar) return FillWaterJar(item);
    if (RainyIsEquipment(kind)) {
        RainyCorrode(item, guarded, floor);
        return true;
    }
    return false;
}

void RainyNewItem(game::ObjView item) {
    if (item[ItemRecord::kKind] == kRainyMarineSlasher) {
        const bool shopGoods = item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80;
        // A slasher survives here in two cases: as shop goods placed at the floor start, or when
        // its stamp copy is not 0. Any other becomes a club.
        if ((!shopGoods || !hack::IsFloorStart()) && item[ItemRecord::kKindStampCopy] == 0) {
            game::ChangeItemKind(item, kRainyClub);
        }
    }
    // Read again because the step above may have turned the slasher into a club, which must not
    // receive the slasher's capacity and strength.
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kind == kRainyMarineSlasher) {
        item.Set(ItemRecord::kSealCapacity, kRainySlasherCapacity);
        item.Set(ItemRecord::kBaseStrength, kRainySlasherStrength);
    } else if (kind == kRainyRustGuard) {
        game::SetItemDurability(item, static_cast<std::uint16_t>(game::GetRandomBelow(kRainyGuardDurabilityDraws) +
                                                                 kRainyGuardDurabilityLeast));
    } else if (kind == kRainyFireStaff) {
        game::SetItemNumber(item, game::GetRandomBelowSigned(kRainyFireStaffDraws) + kRainyFireStaffLeast);
    } else if (kind == kRainyCannonBall) {
        const std::int32_t number = game::GetItemNumber(item);
        // A single ball, or a stack above 15, keeps its number. A stack of 2 or 15 is redrawn
        // alike to 5 to 10.
        if (number >= kRainyStackFewest && number <= kRainyStackMost) {
            game::SetItemNumber(item, game::GetRandomBelowSigned(kRainyStackDraws) + kRainyStackLeast);
        }
    } else if (kRainyScrolls.Holds(kind) && kind != kRainyWetScroll && hack::IsFloorStart()) {
        // 51 out of 256 is about one scroll in five. The floor start test before it means scrolls
        // that appear later are not drawn for, and wet scrolls are left out beforehand.
        if (game::ByteDrawBelow(kRainyWetScrollOdds)) {
            game::ChangeItemKind(item, kRainyWetScroll);
            game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
        }
    }
}

// Rules that hold for the whole life of an item and not just at its creation. It returns a mask
// only when the record was changed, so an item already in order causes no write.
VeyraHackRainy::Mask RainyNewTurn(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kind == kRainyMarineSlasher) {
        return item.Set(ItemRecord::kBaseStrength, kRainySlasherStrength) ? WriteBack::kWholeRecord : 0;
    }
    if (kind == kRainyRustGuard) {
        // The redraw gives 10 to 15, which passes this test on the next turn, so a guard is not
        // redrawn turn after turn. One that has worn below 10 is also left as it is.
        if (game::GetItemDurability(item) <= kRainyGuardDurabilityMost) return 0;
        game::SetItemDurability(item, static_cast<std::uint16_t>(game::GetRandomBelow(kRainyGuardDurabilityDraws) +
                                                                 kRainyGuardDurabilityLeast));
        return WriteBack::kWholeRecord;
    }
    // Stacks of two or more are cursed again on each new turn, so lifting the curse lasts until
    // the next one. A single ball is exempt.
    if (kind == kRainyCannonBall && game::GetItemNumber(item) >= kRainyStackFewest) {
        // A blessing is traded for the curse.
        if (game::SetBlessCurseState(item, game::BlessCurse::kCursed)) return WriteBack::kWholeRecord;
    }
    return 0;
}

// An empty jar is refused, since its durability serves as the amount of water.
bool RainyIsJarWithWater(game::ConstObjView item, const game::SynthesisArgs&) {
    return item[ItemRecord::kKind] == game::ItemKind::kWaterJar && game::GetItemDurability(item) != 0;
}

// The weapon or shield one weaker, with a water seal where it has room.
void RainyMergeWater(game::ObjView item, const game::SynthesisArgs&) {
    // The loss of 1 applies even when there is no room for the seal.
    game::AddItemNumber(item, -1);
    // Whatever is not a weapon is treated as a shield. That holds because the entry's first
    // condition admits only those two.
    const bool weapon = kRainyWeapons.Holds(item[ItemRecord::kKind]);
    game::AddSealIfRoom(item, weapon ? kRainyWeaponWaterSeal : kRainyShieldWaterSeal);
    // Comes last so that the bits are built from the final seal list.
    game::RebuildSealBits(item);
}

}  // namespace

int VeyraHackRainy::Init() {
    pouring = false;
    // Forgetting the last floor makes the next run roll afresh even if it begins on the floor
    // number where the previous one ended.
    lastFloorNumber = 0;
    return 0;
}

void VeyraHackRainy::OnFloorStart() {
    const int floor = game::TheGameSnapshot().floorIndex;
    // A repeated start on the same floor number keeps the earlier roll, so the map and house rows
    // cannot switch between dry and pouring halfway.
    if (floor == lastFloorNumber) return;
    lastFloorNumber = floor;
    pouring = game::ByteDrawBelow(kRainyDownpourOdds);
}

// Returns 0 on every path because it writes straight to game memory and leaves obj untouched.
VeyraHackRainy::Mask VeyraHackRainy::ObjConvertFloorState(ObjView obj, GameAddress objAddress) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t floor = snapshot.currentFloor;
    // Any event byte other than 0 blocks the rain, whether it was set here or by another event.
    // The rain also waits until a turn has passed, and floor 1 stays dry.
    if (obj[game::FloorStateRecord::kFloorEvent] != 0 || snapshot.floorTurns < 1 || floor < kRainyFirstRainFloor) {
        return 0;
    }
    const auto markDone = [&] {
        game::WriteGameValue(objAddress + game::FloorStateRecord::kFloorEvent, kRainyFloorDone);
    };
    const game::GameAddress weapon = snapshot.equippedItems[0];
    const game::GameAddress shield = snapshot.equippedItems[1];
    game::ObjRecordBuffer held{};
    // A weapon with the seal pair keeps the entire inventory dry, not just itself. The floor is
    // still marked, so taking the weapon off later does not bring the rain back.
    if (RainyRead(weapon, held) && RainyShieldedBySeals(game::ConstObjView(held))) {
        markDone();
        return 0;
    }
    bool guard = false;
    for (const game::GameAddress bracelet : {snapshot.equippedItems[2], snapshot.equippedItems[3]}) {
        // Once one rust guard is found the second bracelet is not read. The buffer held is reused
        // for each read, so nothing may rely on its earlier content.
        guard = guard || (RainyRead(bracelet, held) && game::ConstObjView(held)[ItemRecord::kKind] == kRainyRustGuard);
    }
    game::ObjRecordBuffer wanted{};
    for (const game::InventoryMirrorRow& row : snapshot.inventoryMirror) {
        if (!RainyRead(row.item, held)) continue;
        // The rain works on a copy, so comparing it with held afterwards yields just the changed
        // bytes, and the rest of the game's record is not overwritten.
        wanted = held;
        // Slots are compared by address, so a spare of the same kind in the bag does not share the
        // bracelet's cover.
        const bool equipped = row.item == weapon || row.item == shield;
        if (!RainyRainOn(game::ObjView(wanted), guard && equipped, floor)) continue;
        game::WriteDifferingRuns(row.item, held, wanted);
    }
    // Set after the loop: from here on the first test above ends each call for this floor.
    markDone();
    return 0;
}

VeyraHackRainy::Mask VeyraHackRainy::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        RainyNewItem(obj);
        mask = WriteBack::kWholeRecord;
    }
    // A new item can pass through both steps in one call: a new stack of cannon balls first gets
    // its 5 to 10 and is then cursed. The masks are joined so neither change is lost.
    if (hack::TurnCounterChanged()) mask |= RainyNewTurn(obj);
    return mask;
}

VeyraHackRainy::Mask VeyraHackRainy::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    // The changes below are made once per monster. Without this test the halving would repeat on
    // later calls and shrink the values again and again.
    if (game::IsCharaNameUnmarked(obj)) {
        if (species == kRainyFireMonster) {
            game::EnhanceCharaByFlags(obj, kRainyFireWeakening);
            obj.Set(CharaRecord::kByte497, kRainyFireColour);
        } else if (species == kRainyPelican) {
            const std::uint16_t level = obj[CharaRecord::kLevel];
            for (const RainyLevelSpeed& row : kRainyPelicanSpeeds) {
                if (row.level == level) game::SetCharaSpeed(obj, row.speed);
            }
        }
        // Follows the changes and adds no text of its own; its result becomes the first part of
        // the mask.
        mask = game::AppendCharaNameText(obj, {}, true);
    }
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // Stands outside the name test because healing has to go on after the first call. On floor 10
    // the rate is 1005, which is 5 HP; from floor 81 it is 1015, which is 15.
    if (kRainyPlainSpecies.Holds(species) && (obj[CharaRecord::kMove2] & kRainyRegenBit) != 0 &&
        floor >= kRainyFirstRegenFloor) {
        mask |= game::RegenHp(obj, game::RegenMode::kAlways, ValueOnFloor(kRainyRegenRates, floor));
    }
    return mask;
}

// Registers two syntheses: the drying scroll as a plain row, and water as an entry, since a row
// names a material kind and cannot ask whether the jar is empty.
void VeyraHackRainy::InitTokushuGouseiTable() {
    tokushuGouseiRows_ = game::TokushuGouseiRows(std::vector<game::TokushuGouseiRow>{kRainyDryingRow});
    game::TokushuGouseiEntry entry;
    entry.Reset(game::TokushuGouseiEntry::kInMonsters);
    entry.AddCondition(game::IsWeaponOrShieldItem, {});
    entry.AddCondition(RainyIsJarWithWater, {});
    entry.SetAction(RainyMergeWater, {});
    tokushuGouseiEntries_.push_back(entry);
}

int VeyraHackRainy::AddHaveItem() {
    game::AddItemToInventory(
        game::ItemData::Plain(kRainyStoragePot, ItemRecord::kFlagIdentified, kRainyStoragePotRoom));
    return 1;
}

}  // namespace hacks

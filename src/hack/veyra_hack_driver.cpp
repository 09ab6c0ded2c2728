// The hack's steps of the driver: the floor-state copies, the floor start,
// the every-tick and new-turn hooks, inside the tick of an attached game.

#include <array>
#include <cstdint>
#include <optional>

#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/time_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/trap_data.h"
#include "game/patches/patch_family.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/identification.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/trap_record.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hack/tsubo_contents.h"
#include "hack/veyra_hack.h"

namespace hack {

namespace {

using game::DataOffset;
using game::DataOffsets;
using game::FloorStateRecord;
using game::GameSnapshot;
using game::ObjRecord;

// The work-area flag bits that switches 4, 5, 3 and 6 keep set, in this order.
struct SwitchFlag {
    HackSwitch which;
    void (*set)(game::FlagBit);
};
constexpr std::array<SwitchFlag, 4> kSwitchFlags{{
    {HackSwitch::kWorkAreaBit10, game::SetWorkFlag401A3Bit10},
    {HackSwitch::kWorkAreaBit40, game::SetWorkFlag401A3Bit40},
    {HackSwitch::kWorkAreaBit02, game::SetWorkFlag401A3Bit02},
    {HackSwitch::kWorkArea2Bit10, game::SetWorkFlag401A4Bit10},
}};

// Fixed patches of every floor start.
constexpr std::uint8_t kFloorStartByte = 0x37;
constexpr std::array<std::uint32_t, 2> kFloorStartByteSites{0x47F2D, 0x47FDF};
constexpr std::array<int, 3> kPriceWordKinds{77, 78, 79};
constexpr int kPriceWordOffset = 6;
constexpr std::uint16_t kPriceWordValue = 3541;
constexpr int kPricedSeal = 26;
constexpr std::uint16_t kPricedSealBuy = 8000;
constexpr std::uint16_t kPricedSealSell = 800;
constexpr std::array<std::uint32_t, 12> kZeroWordSites{0x3DE55, 0x3DE5B, 0x3DE61, 0x3DFAA, 0x3DFB0, 0x3DFB6,
                                                       0x3DFEC, 0x3DFF2, 0x3DFF8, 0xAD489, 0xAD48F, 0xAD495};

// Script ranges turned into no-ops while switch 12 is on.
constexpr std::array<game::NopRange, 4> kBlankedScriptRanges{{
    {DataOffset{0x2ADB6}, 8},
    {DataOffset{0x2ADEF}, 8},
    {DataOffset{0x2ADC6}, 20},
    {DataOffset{0x2ADF7}, 22},
}};

// On 1 April trap kind 36 gets 38 at its field 0.
constexpr std::uint16_t kAprilTrapKind = 36;
constexpr std::uint16_t kAprilTrapField = 0;
constexpr std::uint16_t kAprilTrapValue = 38;

// The family-73 check runs on the first turns of a floor.
constexpr std::uint16_t kFamily73LastTurn = 5;
constexpr std::uint16_t kFamily73 = 73;
// Adventures start on floor 1 within the first turns.
constexpr std::uint32_t kAdventureStartTurns = 5;

const GameSnapshot& Snapshot() { return game::TheGameSnapshot(); }

// The first floor-state record of the table: its three bytes and address
// into the context, which keeps its values when there is none.
void CopyFloorState(const game::ObjTableCopy& table) {
    if (table.Empty()) return;
    for (std::uint32_t index = 0; index < game::ObjTable::kRecordCount; ++index) {
        const game::ConstObjView record = table.Record(index);
        if (!game::IsFloorStateObject(record)) continue;
        HackContext& context = TheHackContext();
        context.floorStateCounter = record[FloorStateRecord::kCounter];
        context.startingItemCounter = record[FloorStateRecord::kStartItemsGiven];
        context.floorEvent = record[FloorStateRecord::kFloorEvent];
        context.floorStateAddress = game::ObjRecordAddress(index);
        return;
    }
}

bool IsFamily73Monster(game::ConstObjView record) {
    return record[ObjRecord::kType] == game::ObjType::kChara && record[ObjRecord::kX] != 0 &&
           record[ObjRecord::kY] != 0 && record[ObjRecord::kSpecies] == kFamily73;
}

void CheckFamily73(const game::ObjTableCopy& table) {
    HackContext& context = TheHackContext();
    context.family73Present = 0;
    if (Snapshot().floorTurns == 0 || table.Empty()) return;
    for (std::uint32_t index = 0; index < game::ObjTable::kRecordCount; ++index) {
        if (IsFamily73Monster(table.Record(index))) {
            context.family73Present = 1;
            return;
        }
    }
}

std::array<std::int32_t, 4> EquippedKinds() {
    std::array<std::int32_t, 4> kinds{};
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const game::GameAddress item = Snapshot().equippedItems[k];
        kinds[k] = item.IsZero() ? 0 : game::ReadItemKind(item);
    }
    return kinds;
}

// Calls `onItem` with every custom item and `onTrap` with every custom trap
// active on this floor, in registration order.
template <typename OnItem, typename OnTrap>
void ForEachActive(const VeyraHack& hack, OnItem onItem, OnTrap onTrap) {
    for (const OriginalItemEntry& entry : hack.OriginalItems()) {
        if (IsActiveOnFloor(entry.firstFloor, entry.lastFloor)) onItem(*entry.item, entry.itemKind);
    }
    for (const OriginalTrapSet& set : hack.OriginalTraps()) {
        if (IsActiveOnFloor(set.firstFloor, set.lastFloor)) onTrap(*set.trap, set.trapKind);
    }
}

// The driver's step starts the floor (VeyraHack::Start).
bool StartsFloor(const GameSnapshot& s) {
    return TheHackContext().floorNumberAtStart != s.floorIndex || s.floorTurns == 0;
}

}  // namespace

void VeyraHack::Update() {
    const GameSnapshot& s = Snapshot();
    HackContext& context = TheHackContext();
    // The scans, the hooks and the per-object pass share one read of the table.
    const game::ObjTableView view;
    monsterStatus.HoldRegionInView();
    // A floor's first step writes much of the table: its writes are staged
    // whole, so neighbouring records go to the game in few writes.
    std::optional<game::StagedWrites> staged;
    if (StartsFloor(s)) staged.emplace();

    // Both scans see the frozen table of one read (no record is read when it
    // fails: the floor state keeps its copies, no family-73 monster is seen).
    game::ObjTableCopy table;
    table.Read();
    CopyFloorState(table);
    if (s.floorTurns <= kFamily73LastTurn && TurnCounterChanged()) CheckFamily73(table);

    UpdateHack();
    RebuildTsuboContentsMap(table);

    if (context.startingItemCounter == 0 && s.currentFloor == 1 && s.floorTurns >= 1 && TurnCounterChanged()) {
        const int given = AddHaveItem();
        const int networkGiven = NetworkAddHaveItem();
        if (given != -1 || networkGiven != -1) {
            ++context.startingItemCounter;
            if (!context.floorStateAddress.IsZero()) {
                game::WriteGameValue(context.floorStateAddress + FloorStateRecord::kStartItemsGiven,
                                     context.startingItemCounter);
            }
        }
    }

    StampInventoryItems();
    UpdateObjects();

    const int lastFloor = game::LastFloorOf(s.dungeonType);
    if (s.currentFloor > 0 && s.currentFloor <= lastFloor && s.currentFloor + 1 != s.floorIndex) {
        context.floor = s.currentFloor;
        context.floorNumberAtStart = s.floorIndex;
    }
    context.turn = s.floorTurns;
}

void VeyraHack::UpdateHack() {
    const GameSnapshot& s = Snapshot();
    HackContext& context = TheHackContext();
    const bool newTurn = TurnCounterChanged();

    if (newTurn) ChangeHigi();
    if (s.currentFloor == 1 && newTurn && s.totalTurns <= kAdventureStartTurns) {
        if (context.OptionShikibetsu) {
            game::IdentifyAllKinds();
        } else {
            ChangeShikibetsu();
        }
    }
    for (const SwitchFlag& flag : kSwitchFlags) {
        if (UseSwitch(flag.which)) flag.set(game::FlagBit::kOn);
    }

    if (UseSwitch(HackSwitch::kTrackEquippedKinds)) {
        const std::array<std::int32_t, 4> kinds = EquippedKinds();
        if (s.floorTurns <= 1 || context.floor != s.currentFloor) {
            equippedKinds = kinds;
            previousEquippedKinds = kinds;
        } else {
            previousEquippedKinds = equippedKinds;
            equippedKinds = kinds;
            if (previousEquippedKinds[0] == -1) previousEquippedKinds = equippedKinds;
        }
    }

    if (StartsFloor(s)) Start();
    UpdateEveryTick();
    monsterStatus.WriteToGame();

    const SubWindowSize size = GetSubWindowSize();
    context.subWindowColumns = size.columns;
    context.subWindowRows = size.rows;
    const SubWindowSize size2 = GetSubWindow2Size();
    context.subWindow2Columns = size2.columns;
    context.subWindow2Rows = size2.rows;
    if (context.menuCommand.command == HackMenuStep::kExecute) {
        SubWindowMenu(context.menuCommand);
        context.menuCommand.command = HackMenuStep::kIdle;
    }
}

void VeyraHack::Start() {
    const GameSnapshot& s = Snapshot();
    // Every write of the floor start is made once, at the end, where it differs.
    const game::StagedWrites staged;
    ForEachActive(
        *this, [](OriginalItemBase& item, std::uint16_t kind) { item.WriteItemData(kind); },
        [](OriginalTrap& trap, std::uint16_t kind) { trap.WriteTrapData(kind); });

    for (const std::uint32_t site : kFloorStartByteSites) {
        game::WriteGameBytes(DataOffsets{DataOffset{site}}, {kFloorStartByte});
    }
    for (const int kind : kPriceWordKinds) game::SetItemDataField(kind, kPriceWordOffset, kPriceWordValue);
    game::SetSealTableWord(kPricedSeal, game::SealPriceField::kBuy, kPricedSealBuy);
    game::SetSealTableWord(kPricedSeal, game::SealPriceField::kSell, kPricedSealSell);
    if (UseSwitch(HackSwitch::kBlankScriptRanges)) {
        game::ApplyFill(kBlankedScriptRanges, game::Switch::kOn);
    }
    for (const std::uint32_t site : kZeroWordSites) {
        game::WriteDataValues(DataOffsets{DataOffset{site}}, {0}, 2, game::ByteOrder::kLittleEndian);
    }
    if (game::IsAprilFirst(TheHackContext().calendarTime)) game::SetTrapDataField(kAprilTrapKind, kAprilTrapField, kAprilTrapValue);

    monsterStatus.Clear();
    if (housePop.dungeonType != s.dungeonType) SetMonsterHousePopData();

    NetworkOnFloorStart();
    OnFloorStart();
    for (const HackHook hook : kCds1Series) (this->*hook)();

    if (monsterPop.table.empty() || monsterPop.dungeonType != s.dungeonType) SetMonsterPopControlData();
    monsterPop.WriteToGame(PopWriteMoment::kFloorStart);
    if (trapPop.table.empty() || trapPop.dungeonType != s.dungeonType) SetTrapPopControlData();
    trapPop.WriteToGame(PopWriteMoment::kFloorStart);
    if (itemPop.IsEmpty() || itemPop.dungeonType != s.dungeonType) SetItemPopControlData();
    itemPop.WriteToGame(PopWriteMoment::kFloorStart);
}

void VeyraHack::UpdateEveryTick() {
    {
        // The every-tick patches mostly write what the game holds already:
        // only the bytes that differ reach it.
        const game::StagedWrites staged;
        ForEachActive(
            *this, [](OriginalItemBase& item, std::uint16_t kind) { item.OnTick(kind); },
            [](OriginalTrap& trap, std::uint16_t kind) { trap.OnTick(kind); });
        OnTick();
        for (const HackHook hook : kCds2Series) (this->*hook)();
    }
    NetworkOnTick();

    if (!TurnCounterChanged()) return;
    // The new turn's patches and tables, like the every-tick ones, are
    // staged together: one read of their pages, and only the bytes that
    // differ reach the game.
    const game::StagedWrites staged;
    ForEachActive(
        *this, [](OriginalItemBase& item, std::uint16_t kind) { item.OnNewTurn(kind); },
        [](OriginalTrap& trap, std::uint16_t kind) { trap.OnNewTurn(kind); });
    OnNewTurn();
    for (const HackHook hook : kCds3Series) (this->*hook)();
    NetworkOnNewTurn();

    // A hook may have set the turn counter back.
    if (!TurnCounterChanged()) return;
    monsterPop.WriteToGame(PopWriteMoment::kNewTurn);
    trapPop.WriteToGame(PopWriteMoment::kNewTurn);
    itemPop.WriteToGame(PopWriteMoment::kNewTurn);
}

}  // namespace hack

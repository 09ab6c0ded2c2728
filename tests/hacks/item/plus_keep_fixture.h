#pragma once

// The item hacks Plus, NoGuard, KeepItem, WaverItem and Misunderstanding
// selected as the menu selects them on a deep block of type 15, the floor
// started by the driver and ticked once, so that a test's objects meet the
// hooks on the next ticks.
//
//   PlayOn<hacks::VeyraHackNoGuard>(30);
//   NewItem(46, 3);
//   DriverTick({128});

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/item/plus.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class ItemSwapHackTest : public HakujaHackTest<hacks::VeyraHackPlus> {
protected:
    using Bytes = std::vector<std::uint8_t>;

    // The hack selected on `floor`, whose start the driver has run, then
    // ticked once at turn `turns` (1 is still the floor start).
    template <typename Hack>
    Hack& PlayOn(std::uint16_t floor = 30, std::uint16_t turns = 10) {
        Hack& hack = SelectIn<Hack>(DeepDungeonSpec(15), floor, turns);
        StartFloor(floor);
        SetTurns(turns);
        DriverTick();
        return hack;
    }
    // A new item as the game makes it, its category code set.
    ItemBuilder NewItem(std::uint16_t kind, std::int32_t number = 0, std::uint8_t flags = 0) {
        return PlaceItem(kind, number, flags).Set(game::ItemRecord::kCategory, game::ItemCategoryOfKind(kind));
    }
    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    Bytes SealSlots() { return Mem().Bytes(Item() + game::ItemRecord::kSealIds.Offset(), game::kSealSlotCount); }
    // The slots holding the ids, the rest empty.
    static Bytes Slots(Bytes ids) {
        ids.resize(game::kSealSlotCount, 0);
        return ids;
    }
    template <game::GameScalar T>
    T Chara(game::ObjField<T> field) {
        return Mem().Get(game.Record(kRecord) + field);
    }
    std::string Name() { return game::CharaName(game::ConstObjView(ReadRecord())); }

    // The entries of the kind in the 28 item tables.
    static std::size_t CountOfKind(const hack::ItemPopControl& items, std::uint16_t kind) {
        std::size_t count = 0;
        for (int popType = 0; popType <= 27; ++popType) {
            const hack::PopTable* table = items.GetTable(popType);
            if (table == nullptr) continue;
            for (const hack::PopData& entry : *table) count += entry.id == kind ? 1 : 0;
        }
        return count;
    }
    // The hack's item tables as its hook fills them, and the dungeon's own.
    struct Tables {
        hack::ItemPopControl hack;
        hack::ItemPopControl own;
    };
    Tables ItemTablesOf(hack::VeyraHack& hack) {
        hack::ItemPopControl own;
        Run([&] {
            hack.SetItemPopControlData();
            own.LoadDefault(15);
        });
        return {hack.itemPop, own};
    }
};

}  // namespace sim

#pragma once

// ItemPlus or ItemPlusHard selected as the menu selects it on a deep block of
// type 16 (its tables taken without draws), its floor started by the driver
// and ticked once, so that a test's objects meet the hooks on the next ticks.
//
//   PlayOn(Variant::kHard, 30);
//   PlaceItem(60);
//   DriverTick();          // no new turn: the object pass alone draws
//   NextTurn();

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "hacks/item/item_plus.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class ItemPlusTest : public UraHakujaHackTest<hacks::VeyraHackItemPlus> {
protected:
    using ItemPlus = hacks::VeyraHackItemPlus;
    using Hard = hacks::VeyraHackItemPlusHard;
    enum class Variant { kItemPlus, kHard };

    // The hack selected on `floor`, whose start the driver has run, then
    // ticked once at turn `turns`.
    hack::VeyraHack& PlayOn(Variant variant, std::uint16_t floor, std::uint16_t turns = 10) {
        turn_ = turns;
        const DungeonBlockSpec block = NightmareMPTablesUndrawnBlock();
        hack::VeyraHack& hack = variant == Variant::kItemPlus
                                    ? static_cast<hack::VeyraHack&>(SelectIn<ItemPlus>(block, floor, turns))
                                    : static_cast<hack::VeyraHack&>(SelectIn<Hard>(block, floor, turns));
        StartFloor(floor);
        SetTurns(turns);
        DriverTick();
        return hack;
    }
    // A new turn through the driver.
    auto NextTurn(const std::vector<int>& draws = {}) { return NewTurn(++turn_, draws); }

    // A monster the game has just made, unmarked.
    CharaBuilder PlaceNewMonster(std::uint16_t species, std::uint16_t level) { return PlaceMonster(species, level); }
    template <game::GameScalar T>
    T Chara(game::ObjField<T> field) {
        return Mem().Get(game.Record(kRecord) + field);
    }
    std::string Name() { return game::CharaName(game::ConstObjView(ReadRecord())); }
    // The monster holds the item record `index`, or an address outside the table.
    void GiveHeldAt(game::GameAddress item) {
        const game::GameAddress held[] = {item};
        game.Monster(kRecord, Chara(game::ObjRecord::kSpecies)).Holding(held);
    }

    static constexpr std::uint32_t kHeld = 301;

private:
    std::uint16_t turn_ = 10;
};

}  // namespace sim

#pragma once

// KaneNoMouja selected as the menu selects it on a deep block of type 16:
// floor starts and new turns through the driver with scripted random draws,
// with the records its hooks meet at hand.
//
//   class KaneItems : public sim::KaneNoMoujaTest {};
//   Play(20);
//   PlaceItem(178);
//   PutIntoPot(396);
//   DriverTick({1});
//   EXPECT_EQ(ItemValue(game::ItemRecord::kKind), 400);

#include <cstdint>
#include <string>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/shop/kane_no_mouja.h"

namespace sim {

class KaneNoMoujaTest : public UraHakujaHackTest<hacks::VeyraHackKaneNoMouja> {
protected:
    using Kane = hacks::VeyraHackKaneNoMouja;
    // The pot PutIntoPot fills, and the record a monster's held item takes.
    static constexpr std::uint32_t kPot = kRecord + 1;
    static constexpr std::uint32_t kHeld = kRecord + 2;

    // The item at kRecord inside a pot of the kind, which the pass has seen.
    void PutIntoPot(std::uint16_t potKind) {
        PlaceKnownItem(potKind, 3, kPot).Contents({Item()});
        Mem().Set(Item() + game::ItemRecord::kPlaceState, game::ItemRecord::kPlaceState32);
    }
    // The monster at kRecord holds a stamped item of the kind at kHeld.
    void GiveHeldItem(std::uint16_t kind) {
        PlaceKnownItem(kind, 0, kHeld);
        Mem().Set(game.Record(kRecord) + game::CharaRecord::kHeldItems[0], game.Record(kHeld).Value());
    }
    // Record kHeld free, and a carried item the game's new items are made from.
    void MakeRoomForAHeldItem() {
        constexpr std::uint32_t kCarried = 450;
        game.Item(kCarried).Kind(1).InInventory(0);
        game.Free(kHeld);
    }
    // The kind of the monster's current held item as the game holds it; 0 for none.
    std::uint16_t HeldKind() {
        const game::GameAddress held{Mem().Get(game.Record(kRecord) + game::CharaRecord::kHeldItems[0])};
        return held.IsZero() ? 0 : Mem().Get(held + game::ItemRecord::kKind);
    }
    std::string Name() {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::CharaName(game::ConstObjView(record));
    }
};

}  // namespace sim

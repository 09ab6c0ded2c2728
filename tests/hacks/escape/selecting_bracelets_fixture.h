#pragma once

// SelectingBracelets selected on a floor of dungeon type 16 as the menu
// selects it, with floor starts and new turns through the driver and
// scripted draws; the selection file in a folder of the test's own; the
// inventory, pot contents and technique flags at hand.
//
//   class MyTest : public sim::SelectingBraceletsTest {};
//   WriteSelection("気力の腕輪\r\n");
//   const auto items = StartAdventure();            // floor 1: floor start, then the first turn
//   EXPECT_EQ(KindsOf(items), (std::vector<std::uint16_t>{110, 148}));

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/higi.h"
#include "game/memory/game_address.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/hack_context.h"
#include "hacks/escape/selecting_bracelets.h"
#include "hacks/monster/inventory_room.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/game_higi.h"
#include "support/temp_dir.h"

namespace sim {

class SelectingBraceletsTest : public UraHakujaHackTest<hacks::VeyraHackSelectingBracelets> {
protected:
    SelectingBraceletsTest() { hacks::VeyraHackSelectingBracelets::SetSelectionFolderForTesting(folder_.Path()); }
    ~SelectingBraceletsTest() override { hacks::VeyraHackSelectingBracelets::SetSelectionFolderForTesting({}); }

    // The selection file with exactly these bytes.
    void WriteSelection(std::string_view bytes) {
        std::ofstream(folder_.Path() / "SelectingBracelets.txt", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::filesystem::path& SelectionFolder() const { return folder_.Path(); }

    // A new adventure on floor 1 with room for `capacity` items, `held` of
    // them taken (kind 100, records 400 on): its floor start, then its first
    // turn. The inventory's items from row `held` on after it.
    std::vector<game::ObjRecordBuffer> StartAdventure(std::uint8_t capacity = 20, std::uint32_t held = 0) {
        Play(1, 0);
        hack::TheHackContext().startingItemCounter = 0;
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        PrepareInventory(game, [this] { Tick(); }, capacity, held);
        StartFloor(1);
        NewTurn(1);
        return InventoryRecordsFrom(game, held);
    }

    static std::vector<std::uint16_t> KindsOf(const std::vector<game::ObjRecordBuffer>& records) {
        std::vector<std::uint16_t> kinds;
        for (const game::ObjRecordBuffer& record : records) {
            kinds.push_back(game::ConstObjView(record)[game::ItemRecord::kKind]);
        }
        return kinds;
    }
    // The records a pot holds, in entry order (entries that are no record of the table left out).
    std::vector<game::ObjRecordBuffer> ContentsOf(const game::ObjRecordBuffer& pot) {
        std::vector<game::ObjRecordBuffer> records;
        const game::ConstObjView view(pot);
        for (std::uint32_t k = 0; k < game::ItemRecord::kPotContents.kCount; ++k) {
            const game::GameAddress entry{view[game::ItemRecord::kPotContents[k]]};
            if (!game::ObjRecordIndexAt(entry).has_value()) continue;
            const std::vector<std::uint8_t> bytes = Mem().Bytes(entry, game::ObjLayout::kSize);
            std::copy(bytes.begin(), bytes.end(), records.emplace_back().begin());
        }
        return records;
    }
    static std::vector<std::uint8_t> LabelOf(const game::ObjRecordBuffer& pot) {
        const auto bytes = game::ConstObjView(pot)[game::ItemRecord::kItemDataBytes];
        return {bytes.begin(), bytes.end()};
    }

    // The hero's technique flags in the game.
    game::HigiFlags HigiInGame() { return GameHigiFlags(Mem()); }
    void SetHigiInGame(const game::HigiFlags& flags) { SetGameHigiFlags(Mem(), flags); }

private:
    support::TempDir folder_{"selecting_bracelets_"};
};

}  // namespace sim

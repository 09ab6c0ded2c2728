#pragma once

// PatternGame selected as the menu selects it on a deep block of type 16,
// with its twelve saved bytes, the floor number and the inventory at hand.
//
//   SetSaved({14, 20, 2, 0});
//   hacks::VeyraHackPatternGame& hack = Play(20);
//   NewTurn(11);
//   EXPECT_EQ(FloorNumber(), 10);

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/floor/floor_map.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/floor/pattern_game.h"
#include "hacks/reproduce/nightmare_mp_fixture.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/dungeon_block_builder.h"

namespace sim {

class PatternGameTest : public UraHakujaHackTest<hacks::VeyraHackPatternGame> {
protected:
    using PatternGame = hacks::VeyraHackPatternGame;
    using Saved = std::array<std::uint8_t, 12>;

    // The saved copy: condition id, block floor, then the five kill counters.
    static Saved SavedOf(std::uint8_t id, std::uint8_t blockFloor, const std::array<std::uint16_t, 5>& kills = {}) {
        Saved bytes{id, blockFloor};
        for (std::size_t k = 0; k < kills.size(); ++k) {
            bytes[2 + 2 * k] = static_cast<std::uint8_t>(kills[k]);
            bytes[3 + 2 * k] = static_cast<std::uint8_t>(kills[k] >> 8);
        }
        return bytes;
    }
    // Selected on the floor and its floor start run (no new turn): the next
    // tick's draws are the block state's and the hooks' alone.
    PatternGame& Started(std::uint16_t floor, std::uint16_t turns = 10) {
        Play(floor, turns);
        DriverTick();
        return Hack();
    }
    std::uint16_t GameFloorTurns() { return Mem().U16(game.ObjTable() + game::GameWorkArea::kFloorTurns.Offset()); }

    void SetSaved(const Saved& bytes) { Mem().SetBytes(game::kHigiFlags.address, bytes); }
    Saved SavedBytes() {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game::kHigiFlags.address, 12);
        Saved saved{};
        std::copy(bytes.begin(), bytes.end(), saved.begin());
        return saved;
    }
    std::uint16_t FloorNumber() {
        return Mem().U16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()));
    }
    void SetHeroU32(std::uint16_t offset, std::uint32_t value) { Mem().SetU32(HeroAt(offset), value); }
    std::uint32_t HeroU32(std::uint16_t offset) { return Mem().U32(HeroAt(offset)); }

    // Inventory rows from kFirstCarried: an item of the kind in row `row`,
    // or a pot holding `contents`.
    static constexpr std::uint32_t kFirstCarried = 400;
    static constexpr std::uint32_t kFirstContent = 440;
    void Carry(std::uint32_t row, std::uint16_t kind) {
        ClearRecord(kFirstCarried + row);
        game.Item(kFirstCarried + row).Kind(kind).InInventory(row);
    }
    void CarryPot(std::uint32_t row, std::uint16_t pot, const std::vector<std::uint16_t>& contents) {
        ClearRecord(kFirstCarried + row);
        ItemBuilder item = game.Item(kFirstCarried + row).Kind(pot);
        item.InInventory(row);
        for (std::size_t k = 0; k < contents.size(); ++k) {
            const std::uint32_t index = kFirstContent + row * 10 + static_cast<std::uint32_t>(k);
            game.Item(index).Kind(contents[k]);
            item.Set(game::ItemRecord::kPotContents[k], game.Record(index).Value());
        }
        item.Set(game::ItemRecord::kPotCount, static_cast<std::int64_t>(contents.size()));
    }

    // Every cell of the floor map the same value (0x5000: one big room).
    void FillMap(std::uint16_t value) {
        for (std::uint32_t y = 0; y < game::FloorMap::kRows; ++y) {
            for (std::uint32_t x = 0; x < game::FloorMap::kColumns; ++x) Mem().Set(game::FloorMap::Cell(x, y), value);
        }
    }

    static std::string InfoText() { return InfoWindowText(); }

private:
    // Item lists with room for every pattern's rows: no write-out draws.
    DungeonBlockSpec PlayBlock() const override {
        DungeonBlockSpec spec = NightmareMPTablesUndrawnBlock();
        OneItemListPerPopType(spec, kListRows, kListRows);
        return spec;
    }
    static constexpr int kListRows = 12;
};

}  // namespace sim

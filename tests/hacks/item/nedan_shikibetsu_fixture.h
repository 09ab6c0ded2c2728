#pragma once

// NedanShikibetsu selected as the menu selects it on a deep block of type 16
// (a pattern dungeon), the pattern byte of the technique block and the
// adventure's total turns at hand; items placed from record 301 on.
//
//   SetPatternByte(0x02);                     // pattern 1
//   Nedan& hack = Play(5);
//   PlaceKnownItem(15, 0, 301);
//   DriverTick();
//   EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice, 301), 3000u);

#include <cstdint>
#include <vector>

#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/item/nedan_shikibetsu.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class NedanShikibetsuTest : public UraHakujaHackTest<hacks::VeyraHackNedanShikibetsu> {
protected:
    using Nedan = hacks::VeyraHackNedanShikibetsu;
    using CustomItem = Nedan::CustomItem;
    static constexpr std::uint32_t kFirstItem = 301;
    // Bits of techniques 256-259 in byte 0: patterns 1-4.
    static constexpr std::uint8_t kPattern1 = 0x02;
    static constexpr std::uint8_t kPattern2 = 0x04;
    static constexpr std::uint8_t kPattern3 = 0x08;
    static constexpr std::uint8_t kPattern4 = 0x10;

    // The adventure is past its first turns: a pattern is kept.
    NedanShikibetsuTest() { SetTotalTurns(40); }

    std::vector<std::uint8_t> HigiBlock() { return Mem().Bytes(game::kHigiFlags.address, 12); }
    void SetHigiBlock(const std::vector<std::uint8_t>& bytes) { Mem().SetBytes(game::kHigiFlags.address, bytes); }
    std::uint8_t PatternByte() { return HigiBlock()[0]; }
    void SetPatternByte(std::uint8_t bits) { Mem().SetU8(game::kHigiFlags.address, bits); }
    // Selected in dungeon type 17: the hack plays there, but it is no
    // pattern dungeon.
    Nedan& PlayInType17(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return SelectIn<Nedan>(DeepDungeonSpec(17), floor, turns);
    }
    void SetFloorRewriteCount(std::uint8_t count) {
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter, count);
    }

    // An item the pass stamped as kind `was`, now of kind `kind`.
    ItemBuilder PlaceChangedItem(std::uint16_t kind, std::uint16_t was, std::uint32_t index) {
        using game::ItemRecord;
        return PlaceKnownItem(kind, 1, index).Set(ItemRecord::kKindStamp, was).Set(ItemRecord::kKindStampCopy, was);
    }
    std::uint16_t Kind(std::uint32_t index) { return ItemValue(game::ItemRecord::kKind, index); }
    std::uint8_t Place(std::uint32_t index) { return ItemValue(game::ItemRecord::kPlaceState, index); }
    std::uint32_t BuyPrice(std::uint32_t index) { return ItemValue(game::ItemRecord::kBuyPrice, index); }
    std::uint32_t SellPrice(std::uint32_t index) { return ItemValue(game::ItemRecord::kSellPrice, index); }
    std::vector<std::uint8_t> Name(std::uint32_t index) {
        constexpr auto kName = game::ItemRecord::kOwnNameText;
        return Mem().Bytes(Item(index) + kName.Offset(), kName.kCount);
    }
};

}  // namespace sim

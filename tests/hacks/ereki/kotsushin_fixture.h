#pragma once

// A Kotsushin rule set selected as the menu selects it on a deep block of
// dungeon type 20: floor starts and new turns through the driver and the
// per-object pass, with scripted random draws, and the Ereki table's slot
// words and held items at hand.
//
//   class KotsushinPlusTest : public sim::KotsushinTest<hacks::VeyraHackKotsushinPlus> {};
//   Play(29);
//   PlaceItem(450);
//   StartFloor(30, {draws...});

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/ereki/kotsushin_plus.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

template <typename HackClass>
class KotsushinTest : public HakujaHackTest<HackClass, 20> {
protected:
    // The Ereki table of the game data block: 6 bytes a box kind.
    static constexpr std::uint32_t kErekiTable = 0x66CF7;
    static constexpr std::uint32_t kErekiRowSize = 6;
    static constexpr std::uint32_t kSlotWord = 4;
    // A record for a held item.
    static constexpr std::uint32_t kHeldRecord = 301;

    std::uint16_t TableSlots(std::uint16_t kind) {
        return this->Mem().U16(this->Block() + kErekiTable + kErekiRowSize * kind + kSlotWord);
    }
    // A monster whose current held item is an item of `kind` at kHeldRecord.
    CharaBuilder MonsterHolding(std::uint16_t species, std::uint16_t level, std::uint16_t kind,
                                const std::string& name = "ケルナ") {
        CharaBuilder monster = this->PlaceMonster(species, level, 20, 20, name);
        this->PlaceKnownItem(kind, 1, kHeldRecord).PlaceState(0);
        const game::GameAddress held[] = {this->game.Record(kHeldRecord)};
        monster.Holding(held);
        return monster;
    }
    // The draws a floor start takes before the item hooks, counted on a
    // floor without items.
    std::size_t DrawsBeforeTheItems(std::uint16_t floor) {
        constexpr std::size_t kScripted = 256;
        this->Play(static_cast<std::uint16_t>(floor - 1));
        this->StartFloor(floor, std::vector<int>(kScripted, 255));
        return kScripted - this->drawsLeft;
    }
    std::uint32_t HeldAddress() { return this->Mem().U32(this->game.Record(this->kRecord) + 224); }
    std::string MonsterName() {
        const std::vector<std::uint8_t> bytes =
            this->Mem().Bytes(this->game.Record(this->kRecord) + game::CharaRecord::kName.Offset(), 30);
        return std::string(reinterpret_cast<const char*>(bytes.data()));
    }
};

}  // namespace sim

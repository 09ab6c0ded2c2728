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

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/item_tables.h"
#include "game/records/obj_table.h"
#include "hacks/ereki/kotsushin_plus.h"
#include "hacks/ereki/ereki_fixture.h"

namespace sim {

// Every draw of a tick scripted alike.
inline constexpr std::size_t kKotsushinManyDraws = 64;

template <typename HackClass>
class KotsushinTest : public ErekiHackTest<HackClass> {
protected:
    // A record for a held item.
    static constexpr std::uint32_t kHeldRecord = 301;

    std::uint16_t TableSlots(std::uint16_t kind) {
        using Rows = game::ErekiBoxRows;
        const std::int64_t row = std::int64_t{Rows::kRowSize} * (std::int64_t{kind} - Rows::kFirstKind);
        return this->Mem().U16(this->Block() + static_cast<std::uint32_t>(Rows::kStart.Value() + row) +
                               Rows::kSealCapacity);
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
    std::uint32_t HeldAddress() {
        return this->Mem().U32(this->game.Record(this->kRecord) + game::CharaRecord::kHeldItems[0].Offset());
    }
    std::string MonsterName() {
        const std::vector<std::uint8_t> bytes =
            this->Mem().Bytes(this->game.Record(this->kRecord) + game::CharaRecord::kName.Offset(),
                              game::CharaRecord::kName.kCount);
        return std::string(reinterpret_cast<const char*>(bytes.data()));
    }
};

}  // namespace sim

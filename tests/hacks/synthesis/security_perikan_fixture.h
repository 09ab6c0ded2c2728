#pragma once

// SecurityPerikan selected as the menu selects it on a deep block of type 15
// whose tables hold mines and Perikans, its floor started by the driver and
// ticked once, so that a test's objects meet the hooks on the next ticks.
//
//   PlayOn(16);
//   PlaceNewMonster(74, 1);
//   DriverTick();
//   EXPECT_EQ(Chara(CharaRecord::kSpecies), 123);

#include <cstddef>
#include <cstdint>
#include <vector>

#include "../monster/written_pop_rows.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/synthesis/security_perikan.h"

namespace sim {

inline constexpr std::size_t kSecurityPerikanMonsterRows = 300;
inline constexpr std::size_t kSecurityPerikanTrapRows = 40;

class SecurityPerikanTest
    : public WrittenPopRows<HakujaHackTest<hacks::VeyraHackSecurityPerikan>, kSecurityPerikanMonsterRows,
                            kSecurityPerikanTrapRows> {
protected:
    using SecurityPerikan = hacks::VeyraHackSecurityPerikan;
    static constexpr std::uint8_t kFillerFloor = 150;

    // The hack selected on `floor`, whose start the driver has run, then
    // ticked once at turn `turns` (at most 1: still the floor's start).
    SecurityPerikan& PlayOn(std::uint16_t floor, std::uint16_t turns = 10) {
        turn_ = turns;
        SecurityPerikan& hack = Play(floor, turns);
        StartFloor(floor);
        SetTurns(turns);
        DriverTick();
        return hack;
    }
    auto NextTurn(const std::vector<int>& draws = {}) { return NewTurn(++turn_, draws); }

    // A monster the game has just made: the hooks take it as changed.
    CharaBuilder PlaceNewMonster(std::uint16_t species, std::uint16_t level) {
        return PlaceMonster(species, level)
            .Set(game::CharaRecord::kSpeciesAtCreation, 0)
            .Set(game::CharaRecord::kLevelAtCreation, 0);
    }
    template <game::GameScalar T>
    T Chara(game::ObjField<T> field) {
        return Mem().Get(game.Record(kRecord) + field);
    }
    // An item the pass has stamped before, lying on the floor, with its category.
    ItemBuilder Known(std::uint16_t kind, std::uint32_t index = kRecord) {
        return PlaceKnownItem(kind, 0, index).Set(game::ItemRecord::kCategory, game::ItemCategoryOfKind(kind));
    }

private:
    // Mines and a trap the hack keeps; Perikans of three levels and a filler.
    DungeonBlockSpec PlayBlock() const override {
        DungeonBlockSpec spec = DeepDungeonSpec(15);
        spec.monsters = {{1, 99, 10, 73, 1}, {1, 99, 3, 123, 1}, {1, 99, 9, 123, 2}, {1, 99, 2, 123, 3}};
        spec.monsters.resize(kSecurityPerikanMonsterRows, {kFillerFloor, 1, 1, 1, 1});
        spec.traps = {{1, 99, 10, 30}, {1, 99, 4, 31}, {1, 99, 6, 5}};
        spec.traps.resize(kSecurityPerikanTrapRows, {kFillerFloor, 1, 1, 1});
        return spec;
    }

    std::uint16_t turn_ = 10;
};

}  // namespace sim

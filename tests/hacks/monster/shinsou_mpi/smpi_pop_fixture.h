#pragma once

// The ShinsouMPI hacks' appearance tables as the game receives them: a
// dungeon of the hack's type (16, or 23 for 106F) whose block holds the
// test's own monster rows and as many rows as the test asks for, a variant
// selected as the menu selects it, floor starts through the driver, and the
// rows read back from the block's monster or trap section.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "support/custom_dungeon.h"
#include "support/hack_pass.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"
#include "smpi_variants.h"

namespace sim {

using SmpiHack = SmpiVariant;

// The section rows the block holds besides its own: counted in the row
// capacity, never loaded (their floor is past the listed floors).
struct SmpiPopShape {
    std::vector<MonsterRowSpec> monsters = {};
    std::size_t monsterRows = 60;
    std::size_t trapRows = 60;
};

// A section's rows, each as its bytes.
using Rows = PopRows;

class SmpiPopTest : public SmpiSelecting<HackPassTest> {
protected:
    static constexpr std::uint8_t kMonsterRowWidth = 6;
    static constexpr std::uint8_t kTrapRowWidth = 4;
    static constexpr std::uint8_t kEndMark = 0xFF;

    static constexpr std::uint8_t TypeOf(SmpiHack hack) { return hack == SmpiHack::k106F ? 23 : 16; }

    // The hack selected in its dungeon, built from `shape`.
    hacks::VeyraHackShinsouMPI& Play(SmpiHack hack, const SmpiPopShape& shape) {
        constexpr std::uint8_t kUnlisted = 150;
        DungeonBlockSpec spec = DeepDungeonSpec(TypeOf(hack));
        spec.monsters = shape.monsters;
        spec.monsters.resize(shape.monsterRows, {kUnlisted, 1, 1, 1, 1});
        spec.traps.assign(shape.trapRows, {kUnlisted, 1, 1, 1});
        dungeon_.reset();
        dungeon_.emplace(game, spec);
        dungeon_->Enter(1);
        Tick();
        return SelectAs(hack);
    }

    // A floor start on `floor` through the driver.
    void StartFloor(std::uint16_t floor) {
        dungeon_->Enter(floor);
        SetTurns(0);
        Tick();
        DriverTick();
    }
    // A new turn on the floor the game is on, through the driver.
    void NewTurn(std::uint16_t turns) {
        SetTurns(turns);
        DriverTick();
    }

    // The section's rows up to the end mark (all of them without one), each
    // as its bytes.
    Rows SectionRows(game::DungeonSection section, std::uint8_t width, std::size_t capacity) {
        return PopSectionRows(Mem(), section, width, capacity);
    }
    // The floor's weight total the write-out put in the dungeon state record.
    std::uint16_t WeightTotal(game::ObjField<std::uint16_t> field) {
        return Mem().Get(game.Record(game::ObjTable::kDungeonStateRecord) + field);
    }
    // The pop numbers of the rows that cover the floor, as the game sums them.
    static std::uint32_t WeightOn(const Rows& rows, std::uint16_t floor) { return sim::WeightOn(rows, floor); }

private:
    std::optional<CustomDungeon> dungeon_;
};

}  // namespace sim

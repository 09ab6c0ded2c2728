#pragma once

// The ShinsouMPI monster hook of one variant through the per-object pass of
// the variant's hack (on the MonsterPlus floors: the rules read only the
// current floor), with draws scripted from seed 1 and a template for the
// held items the rows make.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "../monsterplus/monster_plus_pass.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/monster/shinsou_mpi/smpi_monster_rules.h"
#include "smpi_variants.h"

namespace sim {

class SmpiMonsterPass : public SmpiSelecting<MonsterPlusPass> {
protected:
    using Variant = hacks::shinsou_mpi::SmpiVariant;
    static constexpr std::uint16_t kTurns = 10;

    void OnSmpiFloor(std::uint16_t floor) { OnFloor(kDungeonType, floor, kTurns); }

    enum class Turn : std::uint8_t { kSame, kNew };
    // One pass of the variant's hook; a new turn moves the floor turn counter first.
    void PassAs(Variant variant, std::initializer_list<int> draws = {}, Turn turn = Turn::kSame) {
        if (turn == Turn::kNew) SetTurns(static_cast<std::uint16_t>(++turns_));
        SelectedAs(variant);
        RunDrawing(draws, [&] {
            auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
            itemTemplate.fill(0);
            itemTemplate[0] = game::ObjType::kItem;
            Current().UpdateObjects();
        });
    }

    std::uint8_t U8At(std::uint32_t offset) { return Mem().U8(game.Record(kRecord) + offset); }
    void SetU8(std::uint32_t offset, std::uint8_t value) { Mem().SetU8(game.Record(kRecord) + offset, value); }
    void SetU16(std::uint32_t offset, std::uint16_t value) { Mem().SetU16(game.Record(kRecord) + offset, value); }
    std::uint32_t HeldAddress() { return Mem().U32(game.Record(kRecord) + 224); }

private:
    int turns_ = kTurns;
};

inline constexpr hacks::shinsou_mpi::SmpiVariant kAllVariants[] = {
    hacks::shinsou_mpi::SmpiVariant::kNormal, hacks::shinsou_mpi::SmpiVariant::kEasy,
    hacks::shinsou_mpi::SmpiVariant::kHard, hacks::shinsou_mpi::SmpiVariant::k106F};

}  // namespace sim

#pragma once

// Hacks that change monsters' routines or speed, selected as the menu
// selects it in a deep dungeon, with new monsters placed on the floor and
// the routine words of pristine monster types:
//
//   Play<hacks::VeyraHackChangeMovePolygon>(5);
//   NewMonster(80, 2).WithExtRecord();
//   const Buffer expected = WithRoutinesOf(Stamped(ReadRecord()), 232, std::vector{kWord466});
//   DriverTick();
//   EXPECT_EQ(ReadRecord(), expected);

#include <cstdint>
#include <span>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

// A routine word of a character and the pristine status word it copies.
struct RoutineCopy {
    game::ObjField<std::uint16_t> chara;
    game::StatusWord status;
};

class MovementHackTest : public MonsterHackTest {
protected:
    using Buffer = game::ObjRecordBuffer;
    using C = game::CharaRecord;
    using S = game::MonsterStatusRecord;

    // The routine words of the modes the hacks apply.
    static constexpr RoutineCopy kWord466{C::kRoutineWord466, S::kRoutine2};
    static constexpr RoutineCopy kWord468{C::kRoutineWords[2], S::kRoutine8};
    static constexpr RoutineCopy kWord470{C::kRoutineWords[3], S::kRoutine10};
    static constexpr RoutineCopy kWord472{C::kRoutineWords[4], S::kRoutine12};
    static constexpr RoutineCopy kWord474From14{C::kRoutineWords[5], S::kRoutine14};
    static constexpr RoutineCopy kWord476From16{C::kRoutineWords[6], S::kRoutine16};

    // `Hack` selected on `floor` of a deep dungeon of `type` at turn 10.
    template <typename Hack>
    Hack& Play(std::uint16_t floor, std::uint8_t type = 15) {
        return SelectIn<Hack>(DeepDungeonSpec(type), floor);
    }

    // A monster the game has just made: nothing stamped at creation yet.
    CharaBuilder NewMonster(std::uint16_t family, std::uint16_t level) {
        return PlaceMonster(family, level).Set(C::kSpeciesAtCreation, 0).Set(C::kLevelAtCreation, 0);
    }

    static std::uint16_t PristineWord(int type, game::StatusWord word) {
        return game::MonsterStatusAll(game::Monster(type), game::DataSource::kPristine).Status()[word];
    }
    // The record with the words copied from the type's pristine status.
    static Buffer WithRoutinesOf(Buffer record, int type, std::span<const RoutineCopy> words) {
        game::ObjView view(record);
        for (const RoutineCopy& word : words) view.Set(word.chara, PristineWord(type, word.status));
        return record;
    }
    // The record as the pass stamps it: its family and level at creation.
    static Buffer Stamped(Buffer record) {
        game::ObjView view(record);
        view.Set(C::kSpeciesAtCreation, view[C::kSpecies]);
        view.Set(C::kLevelAtCreation, static_cast<std::uint8_t>(view[C::kLevel]));
        return record;
    }
    // The driver marks the name of a new family-73 monster that no hook
    // changed.
    static Buffer MarkedIfFamily73(Buffer record) {
        game::ObjView view(record);
        if (view[C::kSpecies] == 73) game::AppendCharaNameText(view, "", true);
        return record;
    }
};

}  // namespace sim

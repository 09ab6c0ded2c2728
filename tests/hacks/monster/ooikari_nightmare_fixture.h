#pragma once

// OoikariNightmareMPX or its Easy variant selected as the menu selects it on
// a floor of a deep type-16 dungeon, the floor turn counter at 10, the hero
// holding gitan; the pause of the last bell is counted, not slept.
//
//   Play(kNightmare, 70);
//   SetTotalTurns(500);
//   DriverTick({Draw(2), kStartOver});               // misfortune 2 drawn
//   DriverTick();                                     // and felt by the hero

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/monster/ooikari_nightmare_mpx.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class NightmareTest : public MonsterHackTest {
protected:
    enum class Variant : std::uint8_t { kNightmare, kEasy };
    static constexpr Variant kNightmare = Variant::kNightmare;
    static constexpr Variant kEasy = Variant::kEasy;
    static constexpr Variant kVariants[] = {kNightmare, kEasy};
    static constexpr std::uint8_t kType = 16;

    // The even-chance draws after a misfortune: the next one at once, or
    // the count starting over.
    static constexpr int kAgain = 0;
    static constexpr int kStartOver = 128;

    NightmareTest() {
        hack::TheHackContext().clock.sleepMs = [this](std::uint32_t ms) {
            pauses.push_back({ms, hack::TheHackContext().infoText});
        };
    }

    hacks::VeyraHackOoikariNightmareMPX& Play(Variant variant, std::uint16_t floor = 5) {
        return PlayIn(variant, DeepDungeonSpec(kType), floor);
    }
    // The same in a dungeon whose block is `spec`.
    hacks::VeyraHackOoikariNightmareMPX& PlayIn(Variant variant, const DungeonBlockSpec& spec, std::uint16_t floor) {
        hacks::VeyraHackOoikariNightmareMPX& hack =
            variant == kEasy ? static_cast<hacks::VeyraHackOoikariNightmareMPX&>(
                                   SelectIn<hacks::VeyraHackOoikariNightmareMPXEasy>(spec, floor))
                             : SelectIn<hacks::VeyraHackOoikariNightmareMPX>(spec, floor);
        game.Hero().Set(game::CharaRecord::kGitan, 100);
        return hack;
    }

    // The draw that picks misfortune 1-11 by its weights 3, 3, 2, 3, 2, 3, 3,
    // 3, 3, 3, 6.
    static int Draw(int event) {
        static constexpr int kFirstDraw[] = {0, 3, 6, 8, 11, 13, 16, 19, 22, 25, 28};
        return kFirstDraw[event - 1];
    }

    template <typename T>
    T HeroAt(game::ObjField<T> field) {
        return Mem().Get(game.Record(game::ObjTable::kHeroRecord) + field);
    }
    std::string InfoText() { return sim::InfoWindowText(); }

    struct Pause {
        std::uint32_t ms;
        // The information text while paused.
        std::string text;
    };
    std::vector<Pause> pauses;
};

}  // namespace sim

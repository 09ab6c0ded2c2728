#pragma once

// The Dragon hacks selected on a floor of dungeon type 16 as the menu selects them, the restart question answered
// Yes; the game's floor turn counter, the hero's bytes and a type-79 record at hand.
//
//   class MyTest : public sim::DragonTest {};
//   PlayAs<hacks::VeyraHackPonto>(92, 10);
//   PlaceType79();
//   NewTurn(912);

#include <cstdint>
#include <string>

#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/escape/dragon/ponto2_very_hard.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"

namespace sim {

class DragonTest : public UraHakujaHackTest<hacks::VeyraHackDragon> {
protected:
    static constexpr std::uint32_t kType79Record = 302;

    DragonTest() { AnswerRestart(true); }

    void AnswerRestart(bool yes) {
        hack::TheHackContext().askYesNo = [yes](const std::string&, const std::string&) { return yes; };
    }
public:
    template <typename Hack>
    void PlayAs(std::uint16_t floor, std::uint16_t turns) {
        SelectIn<Hack>(NightmareMPTablesUndrawnBlock(), floor, turns);
    }

protected:
    // A record of type 79, which the pass hands to ObjConvertType79.
    void PlaceType79() {
        ClearRecord(kType79Record);
        Mem().SetU8(game.Record(kType79Record), game::ObjType::kFloorNumber);
    }
    // The hero's inventory record as the type-86 record the pass hands to ObjConvertHaveItem.
    void MarkInventoryRecord() {
        Mem().SetU8(game.Record(game::ObjTable::kHeroInventoryRecord), game::ObjType::kInventoryPoint);
    }
    std::uint16_t FloorTurns() { return Mem().U16(game.ObjTable() + game::GameWorkArea::kFloorTurns.Offset()); }
    std::uint8_t HeroU8(std::uint16_t offset) { return Mem().U8(HeroAt(offset)); }
    std::uint32_t HeroU32(std::uint16_t offset) { return Mem().U32(HeroAt(offset)); }
};

// How a case selects its hack.
using DragonPlay = void (DragonTest::*)(std::uint16_t floor, std::uint16_t turns);
inline constexpr DragonPlay kPlayDragon = &DragonTest::PlayAs<hacks::VeyraHackDragon>;
inline constexpr DragonPlay kPlayPonto = &DragonTest::PlayAs<hacks::VeyraHackPonto>;
inline constexpr DragonPlay kPlayPonto2Hard = &DragonTest::PlayAs<hacks::VeyraHackPonto2Hard>;
inline constexpr DragonPlay kPlayPonto2VeryHard = &DragonTest::PlayAs<hacks::VeyraHackPonto2VeryHard>;

}  // namespace sim

#pragma once

// The Dragon hacks selected on a floor of dungeon type 16 as the menu selects them, the restart question answered
// Yes; the game's floor turn counter, the hero's bytes and a type-79 record at hand.
//
//   class MyTest : public sim::DragonTest {};
//   PlayAs<hacks::VeyraHackPonto>(92, 10);
//   PlaceType79();
//   NewTurn(912);

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/records/ereki_box.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hack/hack_context.h"
#include "hacks/escape/dragon/ponto2_very_hard.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"

namespace sim {

// A deep type-16 block with room for every monster, trap and item row the four classes write, so that the write-out
// draws nothing: one row of the block's own in each of the monster and trap sections and a list of filler kinds
// per pop type.
inline constexpr std::size_t kDragonMonsterRows = 30;
inline constexpr std::size_t kDragonTrapRows = 20;
inline DungeonBlockSpec DragonTablesBlock() {
    constexpr std::uint8_t kUnlistedFloor = 150;
    constexpr int kListRows = 24;
    constexpr std::uint16_t kFillerKind = 1000;
    DungeonBlockSpec spec = DeepDungeonSpec(16);
    spec.monsters = {{1, 99, 5, 100, 1}};
    spec.monsters.resize(kDragonMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 17}};
    spec.traps.resize(kDragonTrapRows, {kUnlistedFloor, 1, 1, 1});
    AddPaddedItemLists(spec, {}, kListRows, kListRows, kFillerKind);
    return spec;
}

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
    // The same in the block with room for the classes' tables.
    template <typename Hack>
    void PlayWithTables(std::uint16_t floor, std::uint16_t turns) {
        SelectIn<Hack>(DragonTablesBlock(), floor, turns);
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
    void EmptyInventory() {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (std::uint32_t k = 0; k < game::HeroInventoryRecord::kItems.kCount; ++k) {
            Mem().SetU32(inventory + game::HeroInventoryRecord::kItems[k].Offset(), 0);
        }
    }
    // The floor state's count of starting-item grants.
    std::uint8_t StartItemsGiven() {
        return Mem().U8(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven.Offset());
    }
    void SetStartItemsGiven(std::uint8_t count) {
        Mem().SetU8(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven.Offset(), count);
    }
    // The level a box of the kind is set to: 99, at most the kind's limit in the game's status table.
    std::uint16_t BoxLevel(std::uint16_t kind) {
        std::uint16_t limit = 0;
        Run([&] { limit = game::ErekiMaxLevelOfBoxKind(kind); });
        return std::min<std::uint16_t>(99, limit);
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
inline constexpr DragonPlay kTablesDragon = &DragonTest::PlayWithTables<hacks::VeyraHackDragon>;
inline constexpr DragonPlay kTablesPonto = &DragonTest::PlayWithTables<hacks::VeyraHackPonto>;
inline constexpr DragonPlay kTablesPonto2Hard = &DragonTest::PlayWithTables<hacks::VeyraHackPonto2Hard>;
inline constexpr DragonPlay kTablesPonto2VeryHard = &DragonTest::PlayWithTables<hacks::VeyraHackPonto2VeryHard>;

}  // namespace sim

// OyajiIsekai's monster, trap and item tables. The monster table is built
// from nothing; the trap and item tables are the dungeon's own with a few
// rows added and edited.

#include <cstdint>
#include <iterator>
#include <span>

#include "game/data/dungeon_types.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/oyaji_isekai.h"

namespace hacks {

namespace oyaji_isekai_pop {
namespace {

// --- Monsters, by type id, in the order they are added.

constexpr std::uint8_t kOyajiUsualPop = 8;
// Builds a row for a floor range that counts both ends. A monster whose pop changes with depth
// takes several rows: type 282 on floors 16-20 has one row each for floors 17, 18 and 19, with
// pops 2, 4 and the usual 8. Leaving out the last argument gives kOyajiUsualPop, so changing that
// constant changes each row that names no pop.
constexpr MonsterPopRow OyajiMonster(std::uint16_t typeId, std::uint16_t firstFloor, std::uint16_t lastFloor,
                                     std::uint8_t pop = kOyajiUsualPop) {
    return {typeId, firstFloor, lastFloor, pop};
}
// A row for one floor, made by passing the same floor as first and last. Mind the third argument:
// here it is the pop, in OyajiMonster it is the last floor. OyajiMonsterOn(201, 1, 4) is floor 1
// with pop 4, while OyajiMonster(201, 2, 3) is floors 2 to 3 with pop 8.
constexpr MonsterPopRow OyajiMonsterOn(std::uint16_t typeId, std::uint16_t floor, std::uint8_t pop = kOyajiUsualPop) {
    return OyajiMonster(typeId, floor, floor, pop);
}

// clang-format off
constexpr MonsterPopRow kOyajiMonsterRows[] = {
    // From floors 1-15.
    OyajiMonster(200, 1, 2), OyajiMonsterOn(200, 3, 2),
    OyajiMonsterOn(201, 1, 4), OyajiMonster(201, 2, 3), OyajiMonsterOn(201, 4, 4),
    OyajiMonsterOn(205, 2, 2), OyajiMonster(205, 3, 5),
    OyajiMonsterOn(240, 3, 4), OyajiMonster(240, 4, 6),
    OyajiMonsterOn(268, 4, 4), OyajiMonster(268, 5, 7),
    OyajiMonster(298, 4, 8),
    OyajiMonster(295, 5, 15, 4),
    OyajiMonsterOn(282, 6, 2), OyajiMonster(282, 7, 10),
    OyajiMonster(317, 6, 10),
    OyajiMonster(175, 8, 12),
    OyajiMonster(193, 8, 12),
    OyajiMonster(232, 8, 10),
    OyajiMonster(229, 8, 14, 4),
    OyajiMonster(314, 9, 15),
    OyajiMonster(278, 11, 15),
    OyajiMonster(233, 11, 15),
    OyajiMonsterOn(259, 12, 4), OyajiMonster(259, 13, 15),
    OyajiMonster(210, 13, 14, 2), OyajiMonsterOn(210, 15, 4),
    OyajiMonster(279, 13, 15),
    OyajiMonsterOn(301, 15),
    // From floors 16-20.
    OyajiMonster(241, 16, 20),
    OyajiMonster(275, 16, 20),
    OyajiMonster(286, 16, 20),
    OyajiMonster(178, 16, 19),
    OyajiMonster(276, 16, 20),
    OyajiMonster(196, 16, 17),
    OyajiMonster(197, 18, 19), OyajiMonsterOn(197, 20, 4),
    OyajiMonsterOn(282, 17, 2), OyajiMonsterOn(282, 18, 4), OyajiMonsterOn(282, 19),
    OyajiMonster(181, 18, 20),
    OyajiMonster(300, 18, 19), OyajiMonsterOn(300, 19),
    // From floors 21-25.
    OyajiMonster(224, 21, 25),
    OyajiMonster(293, 21, 25),
    OyajiMonster(242, 21, 25),
    OyajiMonster(214, 21, 25),
    OyajiMonster(287, 21, 25, 4),
    OyajiMonster(276, 21, 22, 2), OyajiMonsterOn(276, 23, 4), OyajiMonster(276, 24, 25),
    OyajiMonster(282, 21, 22, 4),
    // From floors 26-35.
    OyajiMonster(236, 26, 30),
    OyajiMonster(237, 26, 35),
    OyajiMonster(219, 26, 30),
    OyajiMonster(220, 31, 35),
    OyajiMonster(253, 26, 35),
    OyajiMonster(252, 26, 30),
    OyajiMonster(266, 26, 30, 2), OyajiMonster(266, 31, 35, 4),
    OyajiMonster(283, 26, 35),
    OyajiMonster(227, 31, 35),
    OyajiMonster(214, 31, 35),
    OyajiMonster(218, 31, 35, 16),
    OyajiMonster(272, 31, 35),
    OyajiMonster(264, 31, 35, 1),
    // From floors 36-45.
    OyajiMonster(300, 36, 40),
    OyajiMonster(270, 36, 40),
    OyajiMonster(290, 36, 40),
    OyajiMonster(249, 36, 40),
    OyajiMonster(259, 36, 40),
    OyajiMonster(260, 36, 45),
    OyajiMonster(174, 36, 40),
    OyajiMonster(306, 36, 40),
    OyajiMonster(194, 41, 45),
    OyajiMonster(207, 41, 45),
    OyajiMonster(215, 41, 45),
    OyajiMonster(234, 41, 45),
    OyajiMonster(211, 41, 45),
    OyajiMonster(195, 41, 43, 2), OyajiMonster(195, 44, 45, 4),
    OyajiMonster(210, 41, 43), OyajiMonster(210, 44, 45, 4),
    // From floors 46-50.
    OyajiMonster(175, 46, 50),
    OyajiMonster(269, 46, 50),
    OyajiMonster(230, 46, 50),
    OyajiMonster(262, 46, 50),
    OyajiMonster(323, 46, 50),
    OyajiMonster(203, 46, 50, 2),
    OyajiMonster(281, 46, 50, 4),
    OyajiMonster(280, 46, 50, 16),
    OyajiMonster(250, 46, 50),
    // From floors 51-65.
    OyajiMonster(307, 51, 59),
    OyajiMonster(315, 51, 59),
    OyajiMonster(176, 51, 59),
    OyajiMonster(173, 51, 59),
    OyajiMonster(221, 51, 59),
    OyajiMonster(182, 51, 54, 4), OyajiMonster(182, 55, 59),
    OyajiMonster(263, 53, 59, 4), OyajiMonster(263, 60, 62, 2),
    OyajiMonster(266, 56, 80, 4),
    OyajiMonster(245, 58, 65),
    OyajiMonster(288, 60, 62, 4), OyajiMonster(288, 63, 65),
    OyajiMonster(285, 60, 62, 4), OyajiMonster(285, 63, 65),
    OyajiMonster(291, 60, 62, 4), OyajiMonster(291, 63, 65),
    OyajiMonster(304, 60, 65),
    OyajiMonster(324, 60, 65),
    // From floors 66-80.
    OyajiMonster(246, 66, 70, 16),
    OyajiMonster(248, 66, 70, 16),
    OyajiMonster(199, 66, 70),
    OyajiMonster(239, 66, 70),
    OyajiMonster(217, 66, 70),
    OyajiMonster(215, 71, 75),
    OyajiMonster(216, 71, 75),
    OyajiMonster(264, 71, 75, 2),
    OyajiMonster(263, 71, 75, 4),
    OyajiMonster(262, 71, 75, 4),
    OyajiMonster(316, 71, 75),
    OyajiMonster(187, 76, 80),
    OyajiMonster(188, 76, 80),
    OyajiMonster(223, 76, 80),
    OyajiMonster(225, 76, 80),
    OyajiMonster(224, 76, 80),
    OyajiMonster(203, 76, 80),
    // From floors 81-99.
    OyajiMonster(183, 81, 85, 3), OyajiMonster(183, 86, 89, 5), OyajiMonster(183, 90, 99, 12),
    OyajiMonster(325, 81, 89), OyajiMonster(325, 90, 99, 4),
    OyajiMonster(246, 81, 89), OyajiMonster(246, 90, 99, 4),
    OyajiMonster(261, 81, 99),
    OyajiMonster(186, 81, 89, 4), OyajiMonster(186, 90, 94), OyajiMonster(186, 95, 99, 4),
    OyajiMonster(204, 81, 85, 2), OyajiMonster(204, 86, 89, 4), OyajiMonster(204, 90, 99),
    OyajiMonster(235, 81, 89),
    OyajiMonsterOn(189, 90), OyajiMonster(189, 91, 93, 1), OyajiMonster(189, 94, 97, 2), OyajiMonsterOn(189, 98, 4),
    OyajiMonsterOn(189, 99),
    OyajiMonster(264, 97, 99),
};
// clang-format on
static_assert(std::size(kOyajiMonsterRows) == 149);

// --- Traps: two mines on floor 70 beside the dungeon's own rows.

constexpr std::uint16_t kOyajiMineFloor = 70;
// Shared by both mine rows, so neither kind is favoured over the other.
constexpr std::uint16_t kOyajiMinePop = 90;
// First and last floor are the same in both rows, so kinds 30 and 31 are added on floor 70 alone
// and the other floors keep just the dungeon's own rows.
constexpr TrapRow kOyajiMineRows[] = {
    {30, kOyajiMineFloor, kOyajiMineFloor, kOyajiMinePop},
    {31, kOyajiMineFloor, kOyajiMineFloor, kOyajiMinePop},
};

// --- Items: the edits of the dungeon's own lists, in order.

namespace ir = item_pop_rows;
// Item pop types.
using item_pop_tables::kBraceletFloorTable;
using item_pop_tables::kPotFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kBraceletShop;
using item_pop_tables::kPotShop;
// The custom bracelet and the curse pot.
constexpr std::uint16_t kOyajiSakihosori = 112;
// Used by three lists: each dungeon's edits put it in the pot floor table with a pop of their own,
// 10 or 30, and kOyajiCursePotShopEdits puts it in two shop tables with 200 for both dungeons.
constexpr std::uint16_t kOyajiCursePot = 402;

// clang-format off
constexpr ItemPopRow kOyajiItemEdits[] = {
    ir::Remove(kFloorItemTables, 57),
    ir::Remove(kAllItemTables, 109), ir::Remove(kAllItemTables, 97), ir::Remove(kAllItemTables, 100),
    ir::AddOnAllFloors(kBraceletFloorTable, kOyajiSakihosori, 10),
    ir::AddOnAllFloors(kNormalShop, kOyajiSakihosori, 10),
    ir::AddOnAllFloors(kBraceletShop, kOyajiSakihosori, 10),
    ir::ChangeKind(kAllItemTables, 353, 374),
};
// Applied on top of kOyajiItemEdits. Kind 391 gets different numbers on the floor and in shops, 10
// against 200, so it needs one row for each group of tables.
constexpr ItemPopRow kOyajiHakujaItemEdits[] = {
    ir::PopNumber<10>(kFloorItemTables, 391), ir::PopNumber<200>(kShopItemTables, 391),
    ir::AddOnAllFloors(kPotFloorTable, kOyajiCursePot, 10),
};
// The counterpart for the other dungeon. Kind 391 keeps its shop number of 200, but its floor
// number and the curse pot's are 30 here instead of 10; kinds 397 and 401 are edited in this list
// alone.
constexpr ItemPopRow kOyajiUraHakujaItemEdits[] = {
    ir::PopNumber<30>(kFloorItemTables, 397),
    ir::PopNumber<20>(kFloorItemTables, 401), ir::PopNumber<30>(kShopItemTables, 401),
    ir::PopNumber<30>(kFloorItemTables, 391), ir::PopNumber<200>(kShopItemTables, 391),
    ir::AddOnAllFloors(kPotFloorTable, kOyajiCursePot, 30),
};
// After either dungeon's edits.
constexpr ItemPopRow kOyajiCursePotShopEdits[] = {
    ir::AddOnAllFloors(kNormalShop, kOyajiCursePot, 200), ir::AddOnAllFloors(kPotShop, kOyajiCursePot, 200),
};
// clang-format on

// The edits of the current dungeon type; none outside the two dungeons.
std::span<const ItemPopRow> OyajiDungeonItemEdits(std::uint8_t dungeonType) {
    // The spans returned here point at constexpr arrays of this file, which last for the whole
    // program, so the caller may keep one after the call.
    switch (dungeonType) {
    case game::kDungeonHakuja: return kOyajiHakujaItemEdits;
    case game::kDungeonUraHakuja: return kOyajiUraHakujaItemEdits;
    // An empty span is the sign for "no edits of its own"; SetItemPopControlData tests for it
    // before it goes on to the shop rows.
    default: return {};
    }
}

}  // namespace
}  // namespace oyaji_isekai_pop

void VeyraHackOyajiIsekai::SetMonsterPopControlData() {
    // Has to come before the append: the table is built from nothing, so the rows below are meant
    // to be its whole content.
    ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, oyaji_isekai_pop::kOyajiMonsterRows);
}

void VeyraHackOyajiIsekai::SetTrapPopControlData() {
    // The dungeon's own rows go in first and the mines are appended to them. In the other order
    // the mine rows would not be additions to a finished table.
    SetTrapPopDataDefault(trapPop);
    AppendTrapRows(trapPop, oyaji_isekai_pop::kOyajiMineRows);
}

// Applies up to three lists, each on the result of the one before. In Hakuja that is 8 common
// edits, 3 of the dungeon and 2 for the shops; in UraHakuja 8, 6 and 2; with another dungeon type
// just the 8 common ones.
void VeyraHackOyajiIsekai::SetItemPopControlData() {
    using namespace oyaji_isekai_pop;
    // This call starts from the dungeon's own lists, so it comes first and is made once; the later
    // lists go through ApplyItemPopEdits, which works on itemPop as it stands.
    SetItemPopDataEdited(itemPop, kOyajiItemEdits);
    // The type is read from the snapshot on each call, so the choice follows the dungeon being
    // played when the tables are set.
    const std::span<const ItemPopRow> dungeonEdits = OyajiDungeonItemEdits(game::TheGameSnapshot().dungeonType);
    // Leaving here also skips the shop rows below, so the curse pot reaches the shops only where a
    // dungeon list has put it on the floor too.
    if (dungeonEdits.empty()) return;
    ApplyItemPopEdits(itemPop, dungeonEdits);
    ApplyItemPopEdits(itemPop, kOyajiCursePotShopEdits);
}

}  // namespace hacks

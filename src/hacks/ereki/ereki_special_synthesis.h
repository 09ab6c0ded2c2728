#pragma once

#include <cstdint>

#include "hacks/common/pop_data_bodies.h"
#include "hacks/ereki/ereki_synthesis.h"

namespace hacks {

class ErekiHeldItems;

// How a recipe's new box takes its ereki level.
enum class RecipeLevel : std::uint8_t {
    kCarried,  // the box keeps the level it had
    kDirect,   // the new kind keeps its own
};

// Menu "Ereki" > "ErekiDrop" > "ErekiSpecialSynthesis": a reshaped item world,
// boxes that evolve at their family's limit, and the 怪盗ペリカン's recipes.
class VeyraHackErekiSpecialSynthesis
    : public hack::ProfiledHack<VeyraHackErekiSpecialSynthesis, VeyraHackErekiSynthesis> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ErekiSpecialSynthesis", .version = "1.0.9",
        .dungeons = game::kDungeonGroupA | game::DungeonSet{game::kDungeonGinneko, game::kDungeonSaruki,
                                                             game::kDungeonChouhi, game::kDungeonKarakuriHakuja,
                                                             game::kDungeonFightIppatsu}
    };

    // ereki_special_synthesis.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Veyra() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }
    void InitTokushuGouseiTable() override;
    int AddHaveItem() override;

protected:
    // ereki_special_recipes.cpp
    // The recipe catalogue over a synthesis monster's held items.
    Mask ApplyRecipes_(ObjView monster, GameAddress monsterAddress);
    // The recipe step: the box at `box` merged with the items after it
    // (`count` positions in all) into `newKind`; answers box + count - 1.
    int MergeHeldItems_(ErekiHeldItems& held, int box, int count, std::uint16_t newKind, RecipeLevel level);
    static int GetBoxLevel_(std::uint16_t boxKind);
    static std::uint16_t GetBoxKindOfLevel_(std::uint16_t boxKind, int level);
};

}  // namespace hacks

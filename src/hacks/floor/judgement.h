#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/dungeon_data.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "Judgement": a count of the hero's misdeeds, kept in the
// first technique-flag byte so that the game saves it, judged at every floor
// start. Special monsters come on half of the floors; defeating one earns a
// charm, letting it live is a misdeed. At 2, 5, 8, 13 and 16 misdeeds a
// punishment falls unless the hero gives up as many charms.
//   judgement.cpp           the count, the window, the judgement, the hero and the reward
//   judgement_monsters.cpp  the special monsters, their statuses and the routine
//   judgement_tables.cpp    section rows and appearance tables
class VeyraHackJudgement : public hack::ProfiledHack<VeyraHackJudgement, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Judgement", .version = "1.2.17", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {12, 2}
    };

    bool isSpecialDefeated = false;
    bool isSpecialSeen = false;
    bool isWorkFlagSeen = false;
    bool isRewardPending = false;
    std::int32_t judgedFloor = 0;
    // 0 to 5.
    std::int32_t penaltyLevel = 0;
    // Stored into the hero's status counter at the next turn; 0 = none.
    std::int32_t pendingHeroStatus = 0;
    bool isFreshlySelected = false;
    std::string lastEventText;
    // 0 undecided on this floor, 1 special-monster routine written, 2 game routine restored.
    std::int32_t routineState = 0;

    // ---- judgement.cpp
    // The window: the count and the last event. Answers 0.
    int UpdateInfoText();
    // One more misdeed, at most 100, then the window.
    void AddMisdeed();

    int Init() override;
    void Cds1Text() override;
    void OnTick() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // ---- judgement_monsters.cpp
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;

    // ---- judgement_tables.cpp
    void Cds1Item() override;
    void Cds1Map() override;
    void SetItemPopControlData() override;
};

namespace judgement_rows {

// The charms' kinds.
inline constexpr std::uint16_t kFirstCharm = 607;
inline constexpr std::uint16_t kCharmCount = 18;

// The special monsters: their names, and their family, which the hero's
// +399 holds when the hero defeats one.
struct SpecialMonster {
    std::uint32_t monsterId;
    std::uint16_t family;
    std::string_view name;
    // The name on the floors of `deepFloors`; empty: `name` everywhere.
    std::string_view deepName{};
    game::FloorRange deepFloors{};
};
// キグニ族 is a berserker on these floors.
inline constexpr game::FloorRange kBerserkerFloors{47, 9999};
inline constexpr SpecialMonster kSpecialMonsters[] = {
    {334, 139, "ぬすっと"},
    {311, 126, "クーフク"},
    {218, 95, "さつじんき", "バーサーカー", kBerserkerFloors},
};
// The monster of the row whose id, or whose family, it is; null for none.
const SpecialMonster* SpecialMonsterOfId(std::uint32_t monsterId);
const SpecialMonster* SpecialMonsterOfFamily(std::uint16_t family);
// Its name on the floor number.
std::string_view NameOnFloor(const SpecialMonster& monster, std::uint16_t floor);

}  // namespace judgement_rows

}  // namespace hacks

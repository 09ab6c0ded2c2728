#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "game/records/monster_status.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"

namespace hacks {

// One row of a learning table.
struct SkillFlashRow {
    std::uint8_t family;
    std::uint8_t level;
    std::uint16_t technique;
};

// Which techniques a monster family and level teaches; equal keys keep the
// order they were added in.
class SkillFlashTable {
public:
    // Key (family & 0xFFFFFF) * 256 + level.
    void Add(std::int32_t family, std::int32_t level, std::int32_t technique);
    void AddRows(std::span<const SkillFlashRow> rows);
    void Clear();
    bool Empty() const;
    // Teaches at most one technique of the key family << 8 | level: writes
    // HigiFlags and adds the message. Always 0.
    std::int32_t TryFlash(std::uint8_t family, std::uint8_t level, hack::VeyraHackSubWindowMessageControl* messages);
    // One learning try of the technique; takes one draw.
    static bool RollFlashChance(std::int32_t technique, std::int32_t family, std::int32_t level);

private:
    std::multimap<std::int32_t, std::int32_t> rows_;
};

// Menu "Skill" > "SkillFlashing". The hero starts without techniques and
// learns them from the monsters he fights.
class VeyraHackSkillFlashing : public hack::ProfiledHack<VeyraHackSkillFlashing, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillFlashing", .version = "1.0.3", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40, .subWindow = {12, 10}
    };

    // The learned-technique messages.
    hack::VeyraHackSubWindowMessageControl messages;
    SkillFlashTable flashTable;
    // kNormalRowsMode once flashTable holds its rows.
    std::int32_t flashTableMode = 0;
    static constexpr std::int32_t kNormalRowsMode = 1;

    // Empties flashTable, sets kNormalRowsMode and adds the normal rows.
    void BuildHigiTable();
    // Which pass of the item hook adjusts the item.
    enum class WeaponShieldPass : std::uint8_t { kFresh, kTurn };
    // Seal capacities of a fresh item and kind 10's prices; true when anything changed.
    static bool AdjustWeaponShield(game::ObjView item, WeaponShieldPass pass);
    // 0 charges for staff 371, else 2 or 3; true when the number changed.
    static bool SetStaffCharges(game::ObjView item);

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }

protected:
    // Empties the messages at the start of an adventure.
    void ClearMessagesAtAdventureStart();
    // Teaches from the monster recorded at hero +398 and clears it; 0x4000, or
    // 0 when none is recorded.
    Mask FlashRecordedMonster(game::ObjView hero, SkillFlashTable& table);
    // Removes the listed seals of a weapon or shield that is not equipped;
    // true when anything was removed.
    static bool StripUnequippedSeals(game::ObjView item, game::GameAddress address,
                                     std::span<const std::uint8_t> seals);
};

class VeyraHackSkillFlashingHard : public hack::ProfiledHack<VeyraHackSkillFlashingHard, VeyraHackSkillFlashing> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SkillFlashingHard", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40, .subWindow = {12, 10}
    };

    SkillFlashTable hardFlashTable;
    // 2: hardFlashTable holds the rows of floors 66-99, 1: of other floors, 0: not built.
    std::int32_t hardFlashTableMode = 0;

    // skill_flashing_hard.cpp.
    // Empties hardFlashTable and adds the rows of the current floor's mode.
    void BuildHigiTable();
    // Seal capacities of a fresh item; base strengths and kind 10's prices on
    // every pass. True when anything changed.
    static bool AdjustWeaponShield(game::ObjView item, WeaponShieldPass pass);

    // Seven custom items and the two bear traps.
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Veyra() override;
    void Cds1Higi() override;
    void Cds1Trap() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds1House() override { housePop.WriteHouses(); }
    void Cds3MonsterAttack() override;

private:
    // The listed types' status as Cds1MonsterStatus builds it.
    game::MonsterStatusAll listedStatus_;
};

}  // namespace hacks

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>

#include "hack/monster_status_rows.h"
#include "hack/veyra_hack.h"

namespace hacks {

namespace monster_chaos {

// A whole attribute byte of the status record (+28 or +29).
struct AttributeByte {
    game::StatusField<std::uint8_t> byte;
    std::uint8_t value;
};
// One change of a status recipe: nothing, routine words of another type's
// pristine status, the five values, or an attribute byte.
using StatusStep = std::variant<std::monostate, hack::Borrow, hack::StatusValues, AttributeByte>;
// A type's pristine status with its steps applied in order.
struct StatusRecipe {
    std::uint16_t type = 0;
    std::array<StatusStep, 4> steps{};
};

// Each recipe into the hack's status store, in order, replacing what its
// key held.
void StoreStatusRecipes(hack::VeyraHack& hack, std::span<const StatusRecipe> recipes);

}  // namespace monster_chaos

// Menu "Monster" > "MonsterChaos": monsters that borrow each other's
// abilities. Statuses rebuilt at every floor start, new names for many
// monsters, routines switched at random on each new turn, and two custom
// staffs in place of four grasses and seeds.
class VeyraHackMonsterChaos : public hack::ProfiledHack<VeyraHackMonsterChaos, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterChaos", .version = "1.0.2", .dungeons = game::kDungeonGroupC
    };

    // What a chaos monster becomes; an empty entry counts as none.
    struct NameEntry {
        // Written into the monster's name field.
        std::string name;
        // Monster type ids; 0 = none.
        std::int32_t monsterA = 0;
        std::int32_t monsterB = 0;
    };

    // Key family * 256 + level (level 0 for families 91 and 95).
    std::map<std::int32_t, NameEntry> chaosMonsters;

    // The name table and the two staffs; 0.
    int Init() override;
    // New staffs get 3 to 6 charges; every new or changed item is written whole.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Names and state changes once, routine switches on each new turn.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The dungeon's parameter bytes and the two arrows' item data.
    void Cds1Item() override;
    void Cds1MonsterStatus() override;
    // The dungeon's own items with the staffs in place of grasses and seeds.
    void SetItemPopControlData() override;

private:
    void SetNameTable();
    // An entry already present stays.
    void SetNameTableEntry(int family, int level, const std::string& name, int monsterA, int monsterB);
    // The entry of the key; null when the table has none.
    const NameEntry* FindEntry(std::int32_t key) const;
};

}  // namespace hacks

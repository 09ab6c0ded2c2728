#pragma once

// Ooikari and OoikariEasy: every enemy monster enraged and held at 1 HP,
// hitting with the family's own stats; custom pots and staffs, item rules,
// reshaped appearance tables, two monster houses and special synthesis.
// One body per rule: what differs between the two classes is a column of
// values chosen by Variant().
//
// ooikari.cpp: the custom items, the floor-start, tick and new-turn hooks,
// the hero and the gitan piles, Easy's starting items.
// ooikari_monsters.cpp: the monster hook. ooikari_items.cpp: the item hook.
// ooikari_tables.cpp: the pop tables, the houses and special synthesis.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/records/chara_record.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/veyra_hack.h"
#include "items/original_item_tsubo.h"

namespace hacks {

namespace ooikari {

enum class OoikariVariant : std::uint8_t { kOoikari, kEasy };

// One value per class, indexed by Column(variant).
template <typename T>
using ByVariant = std::array<T, 2>;
constexpr std::size_t Column(OoikariVariant variant) { return static_cast<std::size_t>(variant); }

// The anger counter every enemy monster gets.
inline constexpr auto kAngerCounter = game::CharaRecord::kAngerCounter;
inline constexpr std::uint16_t kEnraged = 0xFFFF;

// A monster of families 76 to 132 whose max HP has reached 10 is held at
// 1 HP: kMainFields when it was, else 0.
game::WriteBackMask HoldAtOneHp(game::ObjView record);

}  // namespace ooikari

// Menu "Monster" > "Ooikari" > "Ooikari".
class VeyraHackOoikari : public hack::ProfiledHack<VeyraHackOoikari, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Ooikari", .version = "1.0.11", .dungeons = game::kDungeonGroupC
    };

    // Effect word 12 of the work area, saved while the disposable sword and
    // shield are both worn.
    std::int32_t savedEffectWord = 0;

    virtual ooikari::OoikariVariant Variant() const { return ooikari::OoikariVariant::kOoikari; }

    // ooikari.cpp
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1House() override;
    void Cds2MonsterSetting() override;
    void Cds2MonsterStatus() override;
    void Cds3MonsterSetting() override;
    void Cds3MonsterAttack() override;

    // ooikari_monsters.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // ooikari_items.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // ooikari_tables.cpp
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    void SetMonsterHousePopData() override;
    void InitTokushuGouseiTable() override;

protected:
    // ooikari.cpp: the kind-404 pot that fills itself, the kind-405 pot
    // that turns its contents into treasures.
    static std::unique_ptr<items::OriginalItemTsuboGaibara> CreateOriginalItemTsuboGaibara();
    static std::unique_ptr<items::OriginalItemTsuboTakara> CreateOriginalItemTsuboTakara();
    void SetMapSections_();
    void Cds1House_(ooikari::OoikariVariant variant);
    // ooikari_tables.cpp: the item-table edits both classes share.
    void EditItemPopTables_();
};

}  // namespace hacks

// ProportionToFloor: the floor settings by floor number, the item data of
// arrows, cannonballs and three grasses, the MAIN thresholds, the stored
// statuses, the hero's start, seal 51 off unequipped equipment, the enemy
// flag, and the item and trap tables.

#include "hacks/floor/proportion_to_floor.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_definition.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_profile.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace proportion_rows {

using game::CharaRecord;
using game::WriteBack;

constexpr std::uint16_t K = game::kKeepRowWord;

// The three floor settings follow the floor number up to this.
constexpr std::uint16_t kSettingCap = 100;
// Words +350 to +364: +354, +358 and +362 take the setting, the words after
// them 0.
constexpr std::array<std::uint16_t, 8> CountWords(std::uint16_t setting) {
    return {K, K, setting, 0, setting, 0, setting, 0};
}
// Every section-3 row: values 1-3 and 10-13 become 0.
constexpr std::array<std::uint16_t, 17> kSection3Row{K, 0, 0, 0, K, K, K, K, K, K, 0, 0, 0, 0, K, K, K};
// Every section-4 row: values 0, 2, 5 and 12 become 0.
constexpr std::array<std::uint16_t, 17> kSection4Row{0, K, 0, K, K, 0, K, K, K, K, K, K, 0, K, K, K, K};

// 木の矢, 鉄の矢, 銀の矢, 毒矢, 大砲の弾, 毒草, 混乱草 and 睡眠草: their item-data
// bytes +22 to +24 end as EE 0F 00 (the second write overlaps the first).
constexpr std::uint16_t kItemDataKinds[] = {129, 130, 131, 134, 145, 173, 174, 175};
struct ItemDataWrite {
    int offset;
    std::uint16_t value;
};
constexpr ItemDataWrite kItemDataWrites[] = {{22, 238}, {23, 15}};

// Three comparisons of the MAIN code test this instead of 25.
constexpr std::uint8_t kMainThreshold = 100;

// The stored statuses: the listed monsters as they are, three with the
// routine words of マムル, seven with its damage reaction.
namespace mse = monster_status_edits;
constexpr std::uint16_t kMamul = 200;
constexpr mse::Edit kStatusEdits[] = {
    mse::Targets(169, 170), mse::Targets(174, 177), mse::Targets(184, 190), mse::Targets(193, 202),
    mse::Targets(205, 216), mse::Targets(218, 237), mse::Targets(240, 258), mse::Targets(265, 269),
    mse::Targets(272, 285), mse::Targets(289, 294), mse::Targets(298, 304), mse::Targets(314, 328),
    mse::Targets(178, 180), mse::Copy(mse::Words::k2To12, kMamul), mse::Copy(mse::Words::k16, kMamul),
    mse::Targets(191, 192), mse::Copy(mse::Words::k4, kMamul),
    mse::Targets(238, 239), mse::Copy(mse::Words::k4, kMamul),
    mse::Targets(270, 271), mse::Copy(mse::Words::k4, kMamul),
    mse::Target(217),       mse::Copy(mse::Words::k4, kMamul),
};
static_assert(mse::IsWellFormed(kStatusEdits));

// The hero's start, up to this total turn.
constexpr std::uint32_t kStartTurns = 1;
constexpr std::uint16_t kStartHp = 35;
constexpr std::uint8_t kFirstLevel = 1;
constexpr std::uint8_t kStartLevel = 5;
constexpr std::uint32_t kStartExperience = 100;
constexpr auto kHeroLevel = game::LowByte(CharaRecord::kLevel);

// Seal 51 leaves weapons and shields that are not worn.
constexpr std::uint16_t kUnwornSeal = 51;

// Enemies and bosses carry this bit of +101.
constexpr std::uint8_t kEnemyFlag = 0x20;

// にぎりへんげの剣, ケンゴウのカタナ, ガマラのムチ, モンスターハウスの巻物, ワナの巻物,
// 困った巻物, 白紙の巻物, けものみちの杖 and 底抜けの壺 leave every table.
constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::Remove(kAllItemTables, 17),  item_pop_rows::Remove(kAllItemTables, 18),
    item_pop_rows::Remove(kAllItemTables, 27),  item_pop_rows::Remove(kAllItemTables, 198),
    item_pop_rows::Remove(kAllItemTables, 206), item_pop_rows::Remove(kAllItemTables, 223),
    item_pop_rows::Remove(kAllItemTables, 215), item_pop_rows::Remove(kAllItemTables, 370),
    item_pop_rows::Remove(kAllItemTables, 394),
};
constexpr std::uint16_t kRemovedTraps[] = {29, 20, 18};

}  // namespace proportion_rows

VeyraHackProportionToFloor::Mask VeyraHackProportionToFloor::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = proportion_rows;
    using game::CharaRecord;
    if (game::TheGameSnapshot().totalTurns > rows::kStartTurns) return 0;
    bool changed = game::RaiseField(obj, CharaRecord::kMaxHp, rows::kStartHp);
    changed |= game::RaiseField(obj, CharaRecord::kHp, rows::kStartHp);
    if (obj[rows::kHeroLevel] == rows::kFirstLevel) changed |= obj.Set(rows::kHeroLevel, rows::kStartLevel);
    if (obj[CharaRecord::kExperience] == 0) changed |= obj.Set(CharaRecord::kExperience, rows::kStartExperience);
    return changed ? game::WriteBack::kCharaBlock : 0;
}

VeyraHackProportionToFloor::Mask VeyraHackProportionToFloor::ObjConvertItem(ObjView obj, ObjExtView,
                                                                            GameAddress objAddress) {
    if (!hack::IsWeaponOrShieldKind(obj[game::ItemRecord::kKind]) || game::IsEquippedWeaponOrShield(objAddress)) {
        return 0;
    }
    if (!game::RemoveSeal(obj, proportion_rows::kUnwornSeal, game::kSealSlotCount)) return 0;
    game::NormaliseSeals(obj);
    return game::WriteBack::kWholeRecord;
}

VeyraHackProportionToFloor::Mask VeyraHackProportionToFloor::ObjConvertMonster(ObjView obj, ObjExtView,
                                                                               GameAddress) {
    namespace rows = proportion_rows;
    using game::CharaRecord;
    const bool enemy = game::IsSpecies73To75(obj) || game::IsEnemyMonsterKind(obj) || game::IsBossChara(obj);
    const std::uint8_t flags = obj[CharaRecord::kFlagByte101];
    if (!enemy || (flags & rows::kEnemyFlag) != 0) return 0;
    obj.Set(CharaRecord::kFlagByte101, flags | rows::kEnemyFlag);
    return game::WriteBack::kMainFields;
}

void VeyraHackProportionToFloor::Cds1Item() {
    namespace rows = proportion_rows;
    for (const std::uint16_t kind : rows::kItemDataKinds) {
        for (const rows::ItemDataWrite& write : rows::kItemDataWrites) {
            game::SetItemDataField(kind, write.offset, write.value);
        }
    }
}

void VeyraHackProportionToFloor::Cds1Map() {
    namespace rows = proportion_rows;
    const std::uint16_t setting = std::min(game::TheGameSnapshot().floorIndex, rows::kSettingCap);
    game::WriteDungeonStateWords350(rows::CountWords(setting));
    game::FillSection3Rows(rows::kSection3Row);
    game::FillSection4Rows(rows::kSection4Row);
}

void VeyraHackProportionToFloor::Cds1MonsterSetting() {
    game::PatchMain10009(true);
    game::PatchMainFF79(proportion_rows::kMainThreshold);
}

void VeyraHackProportionToFloor::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, proportion_rows::kStatusEdits);
}

void VeyraHackProportionToFloor::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : proportion_rows::kRemovedTraps) trapPop.Remove(kind);
}

void VeyraHackProportionToFloor::SetItemPopControlData() { SetItemPopDataEdited(itemPop, proportion_rows::kItemEdits); }

}  // namespace hacks

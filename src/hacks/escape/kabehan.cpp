#include "hacks/escape/kabehan.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/write_back.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {
namespace {

using game::ItemRecord;
namespace ipr = item_pop_rows;

// 杖: new ones of these kinds hold kFirstCharges plus a draw below kChargeDraws.
constexpr std::array<std::uint16_t, 3> kRechargedStaffs{356, 358, 364};
constexpr std::int32_t kFirstCharges = 8;
constexpr std::uint32_t kChargeDraws = 5;

constexpr std::uint16_t kShownTrap = 28;

// Every section-3 row: 200 at this word, 0 elsewhere.
constexpr std::uint16_t kSection3Word = 1;
constexpr auto kSection7Row = game::KeptRowWith<9>({game::ZeroColumn(5), game::ZeroColumn(7)});

constexpr std::array<int, 22> kRemovedMonsterTypes{184, 185, 186, 187, 188, 189, 196, 197, 198, 199, 216,
                                                   232, 233, 234, 235, 255, 256, 257, 258, 265, 266, 267};
constexpr std::array<int, 12> kRemovedHouseTypes{216, 265, 266, 267, 174, 232, 233, 234, 235, 187, 188, 189};

constexpr ItemPopRow kItemEdits[] = {
    ipr::Remove(kAllItemTables, 8),
    ipr::Remove(kAllItemTables, 81),
    ipr::Remove(kAllItemTables, 103),
    ipr::Remove(kAllItemTables, 82),
    ipr::ChangeKind(kAllItemTables, 99, 106),
    ipr::ChangeKind(kAllItemTables, 192, 213),
    ipr::ChangeKind(kAllItemTables, 197, 219),
    ipr::ChangeKind(kAllItemTables, 211, 199),
    ipr::ChangeKind(kAllItemTables, 368, 355),
    ipr::ChangeKind(kAllItemTables, 399, 388),
    ipr::Remove(kAllItemTables, 214),
    ipr::Remove(kAllItemTables, 215),
};

constexpr IdentifiedItem kStartingStaffs[] = {{356, 99}, {364, 99}, {355, 20}, {358, 20}};
constexpr std::uint16_t kStartingShield = 47;
constexpr std::uint8_t kShieldFlags = ItemRecord::kFlagIdentified | ItemRecord::kFlagCursed;
constexpr std::uint16_t kShieldSealCapacity = 1;
constexpr std::uint8_t kShieldSeal = 0x53;

}  // namespace

VeyraHackKabehan::Mask VeyraHackKabehan::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (game::IsListed(kRechargedStaffs, obj[ItemRecord::kKind])) {
        game::SetItemNumber(obj, static_cast<std::int32_t>(game::GetRandomBelow(kChargeDraws)) + kFirstCharges);
    }
    return game::WriteBack::kWholeRecord;
}

VeyraHackKabehan::Mask VeyraHackKabehan::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    return ShowChangedTrapOfKind(obj, ext, kShownTrap);
}

void VeyraHackKabehan::Cds1Map() { game::SetSection3RowsSingle(kSection3Word); }

void VeyraHackKabehan::Cds1House() {
    game::FillSection7Rows(kSection7Row);
    housePop.WriteHouses();
}

void VeyraHackKabehan::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    for (const int type : kRemovedMonsterTypes) monsterPop.Remove(game::Monster(type));
}

void VeyraHackKabehan::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kItemEdits); }

void VeyraHackKabehan::SetMonsterHousePopData() {
    SetHousePopDataDefault(housePop);
    for (const int type : kRemovedHouseTypes) housePop.Remove(game::Monster(type));
}

int VeyraHackKabehan::AddHaveItem() {
    AddIdentifiedItems(kStartingStaffs);
    game::ItemData shield{};
    shield.SetEquip(kStartingShield, kShieldFlags, 0, kShieldSealCapacity, {kShieldSeal});
    game::AddItemToInventory(shield);
    return 1;
}

}  // namespace hacks

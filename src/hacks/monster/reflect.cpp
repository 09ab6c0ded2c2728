// Reflect's reflector, its seal removal, ability draw, monster statuses and
// item tables.

#include "hacks/monster/reflect.h"

#include <array>
#include <cstdint>
#include <memory>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster_status.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/monster_chaos.h"
#include "items/original_item_shield.h"

namespace hacks {

namespace reflect {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::MonsterStatusRecord;
using game::WriteBack;
using game::WriteBackMask;
using monster_chaos::AttributeByte;
using monster_chaos::StatusRecipe;

// ---- Items.

constexpr std::uint16_t kReflectorKind = 77;
// The one shield that keeps its seals.
constexpr std::uint16_t kSealKeepingShield = 72;
// Seals "バ", "山" and "返", removed in this order.
constexpr std::array<std::uint8_t, 3> kRemovedSeals{56, 53, 65};

using item_pop_tables::kShieldFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kShieldShop;
constexpr std::uint16_t kFavouredShield = 51;
constexpr std::uint16_t kFavouredShield2 = 53;

using item_pop_rows::AddOnAllFloors;
using item_pop_rows::PopNumber;
constexpr ItemPopRow kItemEdits[] = {
    PopNumber<150>(kFloorItemTables, kFavouredShield),
    PopNumber<50>(kShopItemTables, kFavouredShield),
    PopNumber<150>(kFloorItemTables, kFavouredShield2),
    PopNumber<50>(kShopItemTables, kFavouredShield2),
    AddOnAllFloors(kShieldFloorTable, kSealKeepingShield, 5),
    AddOnAllFloors(kNormalShop, kSealKeepingShield, 1),
    AddOnAllFloors(kShieldShop, kSealKeepingShield, 1),
    AddOnAllFloors(kShieldFloorTable, kReflectorKind, 150),
    AddOnAllFloors(kNormalShop, kReflectorKind, 50),
    AddOnAllFloors(kShieldShop, kReflectorKind, 50),
};

WriteBackMask RemoveShieldSeals(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!game::IsShieldKind(kind) || kind == kSealKeepingShield || item[ItemRecord::kSealIds][0] == 0) return 0;
    return game::RemoveSealsOf(item, kRemovedSeals) ? WriteBack::kWholeRecord : 0;
}

// ---- The ability draw.

constexpr std::uint16_t kFirstDrawingFamily = 73;
constexpr std::uint16_t kLastDrawingFamily = 132;
// The family whose own damaged routine is the drawn one: it may draw it.
constexpr std::uint16_t kDamagedRoutineFamily = 132;

// In draw order: bits set in the ability byte +343, or the damaged routine
// +478 set.
struct Ability {
    std::uint8_t bits = 0;
    std::uint16_t damagedRoutine = 0;
};
constexpr std::array<Ability, 3> kAbilities{{
    {.bits = 0x02},  // magic reflection
    {.bits = 0x04},  // physical reflection
    {.damagedRoutine = 3338},
}};
// The abilities drawn by a family with a damaged routine of its own.
constexpr std::uint32_t kBitAbilityCount = 2;
// Bit of +103 that family 73 at level 2 and family 92 lose unless they drew
// the first ability.
constexpr std::uint8_t kNaturalReflectionFlag = 0x04;

std::size_t DrawAbility(game::ConstObjView monster) {
    std::size_t drawn = game::GetRandomBelow(kAbilities.size());
    if (monster[CharaRecord::kSpecies] != kDamagedRoutineFamily && game::HasMonsterSpecialRoutine(monster)) {
        drawn = game::GetRandomBelow(kBitAbilityCount);
    }
    return drawn;
}

void ApplyAbility(game::ObjView monster, const Ability& ability) {
    if (ability.bits != 0) {
        monster.Set(CharaRecord::kMove2, static_cast<std::uint8_t>(monster[CharaRecord::kMove2] | ability.bits));
    }
    if (ability.damagedRoutine != 0) monster.Set(CharaRecord::kRoutineWord478, ability.damagedRoutine);
}

// ---- Monster statuses: the natural abilities taken away.

constexpr AttributeByte Abilities(std::uint8_t value) { return {MonsterStatusRecord::kByte29, value}; }
constexpr StatusRecipe WithoutAbilities(std::uint16_t type) { return {type, {Abilities(0)}}; }
// Family 88 at level 1: whose damaged routine the family-132 types take.
constexpr int kDamagedRoutineSource = 200;
constexpr StatusRecipe PlainDamagedRoutine(std::uint16_t type) {
    return {type, {hack::Borrow{&game::MonsterStatusAll::CopyRoutine4From, kDamagedRoutineSource}}};
}
// The wall-walking bit of family 92 at level 4 stays.
constexpr std::uint8_t kWallBit = 0x80;

constexpr StatusRecipe kStatusRecipes[] = {
    WithoutAbilities(167),
    WithoutAbilities(210),
    WithoutAbilities(211),
    WithoutAbilities(212),
    {213, {Abilities(kWallBit)}},
    WithoutAbilities(298),
    WithoutAbilities(299),
    WithoutAbilities(300),
    PlainDamagedRoutine(326),
    PlainDamagedRoutine(327),
    PlainDamagedRoutine(328),
};

}  // namespace
}  // namespace reflect

int VeyraHackReflect::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemShieldReflector>(), reflect::kReflectorKind, 1,
                    hack::kToLastFloor);
    return 0;
}

VeyraHackReflect::Mask VeyraHackReflect::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    if (!hack::TurnCounterChanged()) return 0;
    return reflect::RemoveShieldSeals(obj);
}

VeyraHackReflect::Mask VeyraHackReflect::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace reflect;
    if (!game::IsCharaChanged(obj)) return 0;
    const std::uint16_t family = obj[CharaRecord::kSpecies];
    if (family < kFirstDrawingFamily || family > kLastDrawingFamily) return 0;
    const std::size_t drawn = DrawAbility(obj);
    ApplyAbility(obj, kAbilities[drawn]);
    if (drawn != 0 && game::IsSpecies73Level2OrSpecies92(obj)) {
        game::ClearRecordByteBits(obj, CharaRecord::kFlagByte103, kNaturalReflectionFlag);
    }
    return WriteBack::kMainFields;
}

void VeyraHackReflect::Cds1MonsterStatus() { monster_chaos::StoreStatusRecipes(*this, reflect::kStatusRecipes); }

void VeyraHackReflect::SetItemPopControlData() { SetItemPopDataEdited(itemPop, reflect::kItemEdits); }

}  // namespace hacks

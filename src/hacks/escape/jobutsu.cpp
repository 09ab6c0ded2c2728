// Jobutsu: the custom staff, the item and held-item rules, the floor-start
// patches and drops, the pop tables and the synthesis monsters' two rules.

#include "hacks/escape/jobutsu.h"

#include <array>
#include <cstdint>
#include <memory>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/patches/patch_family.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace jobutsu_rows {

constexpr std::uint16_t kRevivalGrass = 162;  // 復活の草
constexpr std::uint16_t kWeed = 178;          // 雑草
constexpr std::uint16_t kLargeRiceBall = 148;
constexpr std::uint16_t kFloorScroll = 202;
constexpr std::uint16_t kJobutsuStaff = 352;

// Floor-start items: 6 in 7 revival grass, else the scroll.
constexpr std::uint32_t kFloorStartDraw = 7;
constexpr std::uint32_t kScrollDrawn = 6;
// Later ones: blessed 2 in 9.
constexpr std::uint32_t kLaterDraw = 9;
constexpr std::uint32_t kLaterBlessedBelow = 2;

// Section 1: grass and staffs only.
constexpr std::size_t kGrassCategory = 6;
constexpr std::size_t kStaffCategory = 9;
constexpr auto kCategoryWeights = [] {
    std::array<std::uint16_t, game::kItemCategoryCount> weights{};
    weights[kGrassCategory] = 100;
    weights[kStaffCategory] = 10;
    return weights;
}();
// Section 5: column 5 takes 100, the others 0.
constexpr std::array<std::uint16_t, 13> kSection5Row{0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0};

constexpr RatedDrop kDrops[] = {
    {181, kRevivalGrass, 3},   {182, kRevivalGrass, 64},  {183, kRevivalGrass, 3},   {286, kRevivalGrass, 20},
    {287, kRevivalGrass, 3},   {288, kRevivalGrass, 3},   {259, kJobutsuStaff, 8},   {260, kJobutsuStaff, 8},
    {261, kJobutsuStaff, 8},   {262, kJobutsuStaff, 20},  {263, kJobutsuStaff, 20},  {264, kJobutsuStaff, 20},
    {295, kRevivalGrass, 64},  {296, kRevivalGrass, 128}, {297, kRevivalGrass, 255}, {203, kJobutsuStaff, 0},
    {204, kJobutsuStaff, 255},
};

// Family 121 at level 3 on four deep bands.
constexpr std::uint16_t kDeepBandMonster = 297;
constexpr MonsterPopRow kDeepBandRows[] = {
    {kDeepBandMonster, 61, 62, 1},
    {kDeepBandMonster, 73, 75, 1},
    {kDeepBandMonster, 82, 85, 1},
    {kDeepBandMonster, 94, 99, 1},
};

constexpr ItemPopRow kPopNumbers[] = {
    item_pop_rows::PopNumber<9>(kAllItemTables, kRevivalGrass),
    item_pop_rows::PopNumber<1>(kAllItemTables, kWeed),
};
// Pop types 0 and 1 (weapons, shields) written as empty lists.
constexpr std::size_t kEmptiedItemTables = 2;
constexpr std::uint16_t kEveryItem = 0;

// Grasses but the weed become revival grass, staffs the custom staff.
Data::Array<hack::PopData> AsGrassOrStaff(hack::PopData& entry) {
    if (game::IsGrassKind(entry.id) && entry.id != kWeed) entry.id = kRevivalGrass;
    if (game::IsStaffKind(entry.id)) entry.id = kJobutsuStaff;
    return {entry};
}

// The held item a monster type gets at every new level.
struct HeldExchange {
    std::uint32_t firstType;
    std::uint32_t lastType;
    std::uint16_t kind;
    std::uint8_t flags;
    std::int32_t number;
};
constexpr HeldExchange kHeldExchanges[] = {
    {204, 204, kJobutsuStaff, 0, 10},
    {295, 297, kRevivalGrass, game::ItemRecord::kFlagBlessed, 0},
};
const HeldExchange* HeldExchangeOf(std::uint32_t type) {
    for (const HeldExchange& row : kHeldExchanges) {
        if (row.firstType <= type && type <= row.lastType) return &row;
    }
    return nullptr;
}
// Marks a monster this hack has handled.
constexpr std::uint8_t kHandledBit = 0x01;

// The synthesis monsters' rules: two of `material` make `made` with the value.
struct PairRule {
    std::uint16_t material;
    std::uint16_t made;
    std::uint16_t (*value)();
};
constexpr std::uint16_t NoValue() { return 0; }
// 3 to 7 charges.
std::uint16_t DrawnCharges() { return static_cast<std::uint16_t>(3 + game::GetRandomBelow(5)); }
constexpr PairRule kPairRules[] = {
    {kWeed, kRevivalGrass, NoValue},
    {kRevivalGrass, kJobutsuStaff, DrawnCharges},
};
constexpr std::uint32_t kPairRuleFlags = game::TokushuGouseiEntry::kInMonsters | game::TokushuGouseiEntry::kAnyOrder;

// A new revival grass or weed on the floor at its start.
void ConvertFloorStartItem(game::ObjView item) {
    if (game::GetRandomBelow(kFloorStartDraw) == kScrollDrawn) {
        game::ChangeItemKind(item, kFloorScroll);
        game::RemoveBlessingElseCurse(item);
        return;
    }
    game::ChangeItemKind(item, kRevivalGrass);
    if ((game::GetRandom() & 1) == 0) {
        game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
    } else {
        game::RemoveBlessingElseCurse(item);
    }
}

void ConvertLaterItem(game::ObjView item) {
    if (game::GetRandomBelow(kLaterDraw) < kLaterBlessedBelow) {
        game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
    } else {
        game::RemoveBlessingElseCurse(item);
    }
}

}  // namespace jobutsu_rows

int VeyraHackJobutsu::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemStaffJoubutsu>(), jobutsu_rows::kJobutsuStaff, 1,
                    hack::kToLastFloor);
    return 0;
}

VeyraHackJobutsu::Mask VeyraHackJobutsu::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = jobutsu_rows;
    using game::ItemRecord;
    Mask mask = 0;
    if (obj[ItemRecord::kKind] == rows::kLargeRiceBall) {
        game::ChangeItemKind(obj, rows::kRevivalGrass);
        mask = game::WriteBack::kWholeRecord;
    }
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return mask;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (kind == rows::kRevivalGrass || kind == rows::kWeed) {
        const bool onFloor = obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80;
        if (onFloor && hack::IsFloorStart()) {
            rows::ConvertFloorStartItem(obj);
        } else {
            rows::ConvertLaterItem(obj);
        }
    }
    return game::WriteBack::kWholeRecord;
}

VeyraHackJobutsu::Mask VeyraHackJobutsu::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = jobutsu_rows;
    using game::CharaRecord;
    if (!hack::TurnCounterChanged()) return 0;
    Mask mask = 0;
    const std::uint16_t level = obj[CharaRecord::kLevel];
    const rows::HeldExchange* exchange =
        rows::HeldExchangeOf(game::MonsterIdOfFamilyLevel(obj[game::ObjRecord::kSpecies], level));
    const game::GameAddress held = game::GetCharaHeldItemAddress(obj);
    if (exchange != nullptr && game::ObjRecordIndexAt(held).has_value() && obj[CharaRecord::kTierByte498] != level) {
        game::SetCharaHeldItemKindMain(exchange->kind, exchange->flags, exchange->number, obj);
        obj.Set(CharaRecord::kTierByte498, static_cast<std::uint8_t>(level));
        mask = game::WriteBack::kMainFields;
    }
    if ((obj[CharaRecord::kMove1] & rows::kHandledBit) == 0) {
        obj.Set(CharaRecord::kMove1, static_cast<std::uint8_t>(obj[CharaRecord::kMove1] | rows::kHandledBit));
        return game::WriteBack::kMainFields;
    }
    return mask;
}

void VeyraHackJobutsu::Cds1Item() {
    namespace rows = jobutsu_rows;
    game::SetSection1WeightRows(rows::kCategoryWeights);
    game::FillSection5Rows(rows::kSection5Row);
    SetArrowAndGrassItemWord22();
}

void VeyraHackJobutsu::Cds1MonsterStatus() {
    ChangeDrops(monsterStatus, jobutsu_rows::kDrops);
    ClearChrCommandByte37090();
}

void VeyraHackJobutsu::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    AppendMonsterRows(monsterPop, jobutsu_rows::kDeepBandRows);
    monsterPop.dirty = true;
}

void VeyraHackJobutsu::SetItemPopControlData() {
    namespace rows = jobutsu_rows;
    SetItemPopDataDefault(itemPop);
    for (std::size_t table = 0; table < rows::kEmptiedItemTables; ++table) itemPop.forceEmpty[table] = true;
    itemPop.ReplaceEntries(kAllItemTables, rows::kEveryItem, rows::AsGrassOrStaff);
    ApplyItemPopEdits(itemPop, rows::kPopNumbers);
}

void VeyraHackJobutsu::InitTokushuGouseiTable() {
    namespace rows = jobutsu_rows;
    game::TokushuGouseiEntry entry;
    for (const rows::PairRule& rule : rows::kPairRules) {
        entry.Reset(rows::kPairRuleFlags);
        entry.AddCondition(game::ItemKindInList, game::SynthesisArgs{rule.material});
        entry.AddCondition(game::ItemKindInList, game::SynthesisArgs{rule.material});
        entry.SetAction(game::SetKindAndValueNormal, game::SynthesisArgs{rule.made, rule.value()});
        tokushuGouseiEntries_.push_back(entry);
    }
}

}  // namespace hacks

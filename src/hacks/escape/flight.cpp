// The Flight rules: the hero's strength, new items, traps of kind 8, the
// sealed monsters, the floor-start tables and the pop tables.

#include "hacks/escape/flight.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace flight_rows {
namespace {

using game::WeightedValue;

constexpr std::uint16_t kStrengthCap = 8;

// Kind changes of new items.
constexpr std::uint16_t kGrassFrom = 172;
constexpr std::uint16_t kGrassTo = 176;
constexpr std::uint16_t kBlessedBook = 306;
constexpr std::uint32_t kBookBlessOdds = 128;
constexpr std::uint8_t kWeaponSeal = 42;
constexpr std::uint16_t kBraceletDurability = 100;
constexpr std::uint16_t kKeptStaff = 371;
// Charges of pots and staffs: the least, and how many values above it.
constexpr std::int32_t kLeastCharges = 4;
constexpr std::uint32_t kChargeRange = 5;

// Weight out of 65536 -> kind.
constexpr std::array<WeightedValue, 8> kBraceletDraw{{
    {96, 89}, {96, 106}, {36, 103}, {320, 98}, {4096, 99}, {1024, 100}, {57820, 105}, {2048, 108},
}};
constexpr std::array<WeightedValue, 4> kPotDraw{{{32000, 389}, {32000, 392}, {512, 394}, {1024, 399}}};
// Weight out of 65536 -> seal, one draw per free slot of a shield.
constexpr std::array<WeightedValue, 2> kShieldSealDraw{{{0x8000, 93}, {0x8000, 86}}};

constexpr std::uint16_t kShownTrap = 8;
// Family 102 at level 4 held sealed.
constexpr std::uint16_t kSealedFamily = 102;
constexpr std::uint16_t kSealedLevel = 4;
constexpr std::uint16_t kHeldCounter = 0xFFFF;

using game::KeptRowWith;
using game::ZeroColumn;

// Weapons, shields, thrown items and gitan out of the floors' categories.
constexpr auto kCategoryWeights =
    KeptRowWith<15>({ZeroColumn(0), ZeroColumn(1), ZeroColumn(3), ZeroColumn(4), ZeroColumn(12)});
constexpr auto kShopColumns = KeptRowWith<13>(
    {ZeroColumn(0), ZeroColumn(1), ZeroColumn(2), ZeroColumn(4), ZeroColumn(6), ZeroColumn(8)});
constexpr auto kMapColumns = KeptRowWith<17>({{0, 10}});

constexpr TrapPopNumChange kTrapPopNumbers[] = {{kShownTrap, PopNumAtLeastOne}};

// Item tables: these kinds become the one after them.
struct KindsBecome {
    std::span<const std::uint16_t> kinds;
    std::uint16_t to;
};
constexpr std::uint16_t kTo158[] = {157, 160, 164, 165};
constexpr std::uint16_t kTo176[] = {168, 169, 170, 171, 172, 176, 179, 180, 181, 182, 173, 174, 175};
constexpr std::uint16_t kTo356[] = {365, 366, 359};
constexpr std::uint16_t kTo376[] = {363, 370};
constexpr std::uint16_t kTo306[] = {191, 193, 197, 198, 201, 203, 204, 206, 207, 208, 210, 211,
                                    213, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224};
constexpr KindsBecome kKindChanges[] = {{kTo158, 158}, {kTo176, 176}, {kTo356, 356}, {kTo376, 376}, {kTo306, 306}};
// Weapons and shields: the game gets empty lists whatever the tables hold.
constexpr std::size_t kEmptyTables[] = {0, 1};

constexpr std::uint16_t kStartingBracelet = 105;

std::uint8_t DrawShieldSeal() {
    return static_cast<std::uint8_t>(game::ChooseWeightedValue(kShieldSealDraw));
}

std::int32_t DrawCharges() { return kLeastCharges + static_cast<std::int32_t>(game::GetRandomBelow(kChargeRange)); }

void ChangeToDrawn(game::ObjView item, std::span<const WeightedValue> draw) {
    game::ChangeItemKind(item, static_cast<std::uint16_t>(game::ChooseWeightedValue(draw)));
}

}  // namespace
}  // namespace flight_rows

namespace flr = flight_rows;

VeyraHackFlight::Mask VeyraHackFlight::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return game::CapHeroMaxStrength(obj, flr::kStrengthCap);
}

VeyraHackFlight::Mask VeyraHackFlight::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (kind == flr::kGrassFrom) game::ChangeItemKind(obj, flr::kGrassTo);
    if (kind == flr::kBlessedBook && game::ByteDrawBelow(flr::kBookBlessOdds)) {
        game::SetBlessCurseState(obj, game::BlessCurse::kBlessed);
    }
    if (game::IsWeapon(obj)) {
        game::FillFreeSeals(obj, flr::kWeaponSeal);
        game::RebuildSealBits(obj);
    } else if (game::IsShield(obj)) {
        game::FillFreeSeals(obj, flr::DrawShieldSeal);
        game::RebuildSealBits(obj);
    } else if (game::IsRing(obj)) {
        flr::ChangeToDrawn(obj, flr::kBraceletDraw);
        game::SetItemDurability(obj, flr::kBraceletDurability);
    } else if (game::IsTsubo(obj)) {
        flr::ChangeToDrawn(obj, flr::kPotDraw);
        game::SetItemNumber(obj, flr::DrawCharges());
    } else if (game::IsStaff(obj) && kind != flr::kKeptStaff) {
        game::SetItemNumber(obj, flr::DrawCharges());
    }
    game::SetIdentified(obj);
    return game::WriteBack::kWholeRecord;
}

VeyraHackFlight::Mask VeyraHackFlight::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    return ShowChangedTrapOfKind(obj, ext, flr::kShownTrap);
}

VeyraHackFlight::Mask VeyraHackFlight::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    if (obj[CharaRecord::kSpecies] != flr::kSealedFamily || obj[CharaRecord::kLevel] != flr::kSealedLevel) return 0;
    if (!obj.Set(CharaRecord::kSealedCounter, flr::kHeldCounter)) return 0;
    return game::WriteBack::kMainFields;
}

void VeyraHackFlight::Cds1Veyra() { game::PatchChr2BBC1(flr::kStrengthCap); }

void VeyraHackFlight::Cds1Item() {
    game::SetSection1WeightRows(flr::kCategoryWeights);
    game::FillSection5Rows(flr::kShopColumns);
}

void VeyraHackFlight::Cds1Map() { game::FillSection4Rows(flr::kMapColumns); }

void VeyraHackFlight::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    ChangeTrapPopNums(trapPop, flr::kTrapPopNumbers);
}

void VeyraHackFlight::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    for (const std::size_t table : flr::kEmptyTables) itemPop.forceEmpty[table] = true;
    for (const flr::KindsBecome& change : flr::kKindChanges) {
        for (const std::uint16_t kind : change.kinds) itemPop.ChangeType(kAllItemTables, kind, change.to);
    }
}

int VeyraHackFlight::AddHaveItem() {
    game::AddItemToInventory({.kind = flr::kStartingBracelet,
                              .flags = game::ItemRecord::kFlagIdentified,
                              .word404 = flr::kBraceletDurability,
                              .word406 = game::ItemData::kKeep});
    return 1;
}

}  // namespace hacks

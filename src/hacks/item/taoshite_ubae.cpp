// TaoshiteUbae and TaoshiteUbae2: custom items, item rules, floor tables,
// houses and pop tables.

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/floor/turn_counters.h"
#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/monster_status_patches.h"
#include "game/records/data_array.h"
#include "game/records/fixed_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_profile.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/item/taoshite_ubae.h"
#include "hacks/item/taoshite_ubae2.h"
#include "hacks/item/taoshite_ubae_rows.h"
#include "items/original_item_shield.h"
#include "items/original_item_staff.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace taoshite_floor {

using game::ItemRecord;

// The number 384 appears again in kLevel3Staffs, so look there too when changing it here.
constexpr ItemRegistrationRow kTaoshiteItems[] = {
    {MakeItem<items::OriginalItemWeaponGin>, 38},
    {MakeItem<items::OriginalItemShieldGin>, 76},
    {MakeItem<items::OriginalItemStaffFukoutane>, 384},
};

// ---- Seal upgrades.
constexpr std::uint16_t kKamaitachi = 12;
constexpr std::uint16_t kMorningStar = 25;
// A minimum for one single seal id, not for seals in total. Which id counts is not fixed here: it
// comes from the rule set as kind25Seal, while the seal for kGrandCounter is the constant above
// its count.
constexpr std::uint8_t kMorningStarSeals = 4;
constexpr std::uint16_t kBattleCounter = 51;
constexpr std::uint16_t kGrandCounter = 72;
constexpr std::uint8_t kGrandCounterSeal = 56;
constexpr std::uint8_t kGrandCounterSeals = 3;
constexpr std::uint16_t kKatsuobushi = 40;
constexpr std::uint16_t kKatsuobushiStrength = 1;
// Place codes whose followed bit is set outside the shops.
constexpr std::uint8_t kFollowedOrShop = 0x50;
constexpr std::uint8_t kPlaceMarked = 0x01;
// New weapons and shields from this number on are lowered.
constexpr std::int32_t kLoweredFrom = 2;
// The draw below 2 gives 0 or 1, so a new weapon with number 3 ends at 0 or 1, while one that
// already has 1 is left alone.
constexpr std::uint32_t kLoweredNumbers = 2;

struct UpgradedText {
    std::uint16_t kind;
    std::string_view description;
};
// Looked up by kind, so the text also goes to items that already had one of these kinds, not only
// to those upgraded by UpgradedKind.
constexpr UpgradedText kUpgradedTexts[] = {
    {kMorningStar, "まわり8方向のすべての敵を\n1度に攻撃できる。"},
    {kGrandCounter, "受けたダメージを\nそのまま返すことができる。"},
};

// The kind a sealed weapon or shield becomes; 0 for none.
std::uint16_t UpgradedKind(game::ConstObjView item, std::uint8_t kind25Seal) {
    // The counts are indexed by seal id, so copies of one seal add up wherever they sit on the
    // item. Kind 12 with three matching seals gives 0, with four or more it gives 25. Neither
    // result is itself a source kind, so an item is upgraded at most once.
    game::SealCounts counts{};
    game::CountSealsById(item, counts);
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kind == kKamaitachi && counts[kind25Seal] >= kMorningStarSeals) return kMorningStar;
    if (kind == kBattleCounter && counts[kGrandCounterSeal] >= kGrandCounterSeals) return kGrandCounter;
    return 0;
}

// ---- Floor tables.
constexpr std::array<std::uint16_t, 7> kTrapKinds{25, 26, 27, 18, 17, 30, 31};
// Dungeon state +350..+364: the second count pair becomes 0, the rest kept.
constexpr std::uint16_t kKeep = 0xFFFF;
// Eight two-byte words starting at +350: the two zeros land at +354 and +356, and the last entry
// is the word at +364.
constexpr std::array<std::uint16_t, 8> kCountWords{kKeep, kKeep, 0, 0, kKeep, kKeep, kKeep, kKeep};
constexpr std::uint16_t kSection4FirstWord = 9;
// The shop weights: box shops alone.
constexpr std::array<std::uint16_t, 13> kShopWeights{0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::uint16_t kLastFloorOfByte1 = 50;
constexpr std::uint16_t kByte15AEUpper = 1;
constexpr std::uint16_t kByte15AEDeep = 2;

// The staffs of the three levels of a staff-waving family.
const Data::Array<int> kLevel1Staffs{game::KeepValue};
const Data::Array<int> kLevel2Staffs{360, 354};
const Data::Array<int> kLevel3Staffs{361, 384};

// ---- TaoshiteUbae2.
constexpr std::uint16_t kJumpTurnFirst = 499;
// Ends one short of kJumpedTurn, so a counter that has been moved to 999 no longer matches and is
// not set again.
constexpr std::uint16_t kJumpTurnLast = 998;
constexpr std::uint16_t kJumpedTurn = 999;

// The guard dog's entry by the turn's draw (GetRandom() % 4) and floor number.
constexpr int kGuardDogType = 169;
constexpr std::uint32_t kGuardDogRedirectDraws = 4;
// Used when no row of kGuardDogEntries fits: on draw 0, which has no row, and on floors outside
// the drawn row's range.
constexpr std::uint32_t kGuardDogOwnEntry = 0x501DB;
struct GuardDogEntry {
    std::uint32_t draw;
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::uint32_t entry;
};
// Each draw value has one row, so at most one can match. Draw 1 on floor 10 takes 0x531A7; draw 3
// on floor 40 fits nothing and keeps kGuardDogOwnEntry.
constexpr GuardDogEntry kGuardDogEntries[] = {
    {1, 1, 20, 0x531A7},
    {2, 21, 99, 0x53203},
    {3, 61, 99, 0x5325F},
};

// The houses.
constexpr int kDragonHouses = 9;
// This number and the one above link each list in kHouseLists to the choice made in Cds1House, so
// both places must use the same constants.
constexpr int kGuardDogHouses = 10;
constexpr int kHouseKind = 6;
// Dungeon state +20, read from the game: no houses while 0.
constexpr game::ObjField<std::uint32_t> kHouseWord{20};
constexpr HouseListEntry kGuardDogHouseList[] = {{169}, {170}, {295}, {296}, {297}};
constexpr HouseListEntry kDragonHouseList[] = {{187}, {188}, {189}, {223}, {224}, {225}, {275}, {276}, {277},
                                               {283}, {284}, {285}, {289}, {290}, {291}, {323}, {324}, {325}};
constexpr HouseList kHouseLists[] = {
    {kGuardDogHouses, "番犬隊だ！", kGuardDogHouseList},
    {kDragonHouses, "ドラゴンハウスだ！", kDragonHouseList},
};
// The counts follow the order of kHouseLists: 5 guard dog entries, then 18 dragon entries. Adding
// or dropping an entry, or swapping the lists, needs the same change here or the build stops.
static_assert(HouseListsHaveCounts(kHouseLists, std::array<std::size_t, 2>{5, 18}));

// The monster tables.
constexpr game::Monster kPurunFamily{121, 0};
constexpr game::Monster kPelicanFamily{123, 0};
constexpr game::Monster kPelican4{123, 4};
constexpr MonsterPopRow kType16Monsters[] = {
    {301, 7, 9, 5},    {302, 13, 16, 5},  {303, 20, 23, 2},  {304, 47, 47, 20},
    {304, 76, 76, 10}, {192, 60, 65, 10}, {338, 77, 86, 10}, {338, 94, 99, 10},
};
constexpr MonsterPopRow kType15Monsters[] = {
    {304, 46, 50, 5}, {304, 76, 79, 5}, {338, 80, 85, 10}, {338, 94, 99, 10},
};

}  // namespace taoshite_floor

int VeyraHackTaoshiteUbae::Init() {
    RegisterItems(*this, taoshite_floor::kTaoshiteItems);
    return 0;
}

// Shared by both hacks, which differ only in the rule set they pass. New or changed items go
// through the first block; the rest runs only when the turn counter has changed. Each step adds to
// `result`, so the caller learns of an edit whichever step made it.
VeyraHackTaoshiteUbae::Mask VeyraHackTaoshiteUbae::ConvertItem(const taoshite_rows::TaoshiteRules& rules,
                                                               ObjView obj, GameAddress objAddress) {
    namespace rows = taoshite_floor;
    using game::ItemRecord;
    constexpr Mask kWhole = game::WriteBack::kWholeRecord;
    Mask result = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        if (rules.lowersNewEquipment && hack::IsWeaponOrShieldKind(obj[ItemRecord::kKind]) &&
            obj[ItemRecord::kNumber] >= rows::kLoweredFrom) {
            game::SetItemNumber(obj, static_cast<std::int32_t>(game::GetRandomBelow(rows::kLoweredNumbers)));
            result |= kWhole;
        }
        // Masking with both bits and comparing with one demands that the followed bit is set and
        // the shop bit is clear. The mark is then added with an OR, so the place code keeps its
        // other bits.
        if (hack::IsFloorStart() &&
            (obj[ItemRecord::kPlaceState] & rows::kFollowedOrShop) == ItemRecord::kPlaceFollowed) {
            obj.Set(ItemRecord::kPlaceState, obj[ItemRecord::kPlaceState] | rows::kPlaceMarked);
            result |= kWhole;
        }
    }
    // An edit made above must be reported here as well, because a new item may arrive in a call
    // where the turn counter has not moved.
    if (!hack::TurnCounterChanged()) return result;

    // An equipped weapon or shield is passed over and can be upgraded on a later turn once it is
    // taken off. A first seal slot of 0 is taken to mean no seals, which spares the count.
    if (hack::IsWeaponOrShieldKind(obj[ItemRecord::kKind]) && !game::IsEquippedWeaponOrShield(objAddress) &&
        obj[ItemRecord::kSealIds][0] != 0) {
        if (const std::uint16_t kind = rows::UpgradedKind(obj, rules.kind25Seal); kind != 0) {
            // The seals are compacted before their bits are rebuilt, so that the bits match the
            // final list. A kind 12 weapon with four matching seals thus becomes kind 25 with
            // number 0 and is identified, whatever number it had before.
            game::ChangeItemKind(obj, kind);
            game::SetItemNumber(obj, 0);
            game::CompactSeals(obj);
            game::RebuildSealBits(obj);
            obj.Set(ItemRecord::kFlags, obj[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
            result |= kWhole;
        }
    }
    // The comparison with the wanted strength keeps the record from being written back again on
    // each later turn.
    if (rules.firmsKind40 && obj[ItemRecord::kKind] == rows::kKatsuobushi &&
        obj[ItemRecord::kBaseStrength] != rows::kKatsuobushiStrength) {
        obj.Set(ItemRecord::kBaseStrength, rows::kKatsuobushiStrength);
        result |= kWhole;
    }
    for (const rows::UpgradedText& text : rows::kUpgradedTexts) {
        // The kind is read afresh from the record, so an item upgraded a few lines above gets its
        // new description in the same call. Both edits below request a write-back only when they
        // return true.
        if (obj[ItemRecord::kKind] != text.kind) continue;
        if (game::ClearItemBit20Of450(obj)) result |= kWhole;
        if (game::SetItemTexts(obj, objAddress, {{}, {}, text.description})) result |= kWhole;
    }
    return result;
}

VeyraHackTaoshiteUbae::Mask VeyraHackTaoshiteUbae::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    return ConvertItem(taoshite_rows::kUbae, obj, objAddress);
}

VeyraHackTaoshiteUbae2::Mask VeyraHackTaoshiteUbae2::ObjConvertItem(ObjView obj, ObjExtView,
                                                                    GameAddress objAddress) {
    return ConvertItem(taoshite_rows::kUbae2, obj, objAddress);
}

void VeyraHackTaoshiteUbae::Cds1Trap() { SetTrapsField10To100(taoshite_floor::kTrapKinds); }

void VeyraHackTaoshiteUbae::Cds1Map() {
    namespace rows = taoshite_floor;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    // The words marked kKeep are there only to reach the pair in the middle; the write starts at
    // the first word of the block, not at the pair itself.
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), rows::kCountWords);
    SetSection4RowsFirstWord(rows::kSection4FirstWord);
    ClearItemWeight12();
    game::FillSection5Rows(rows::kShopWeights);
}

void VeyraHackTaoshiteUbae::Cds1MonsterSetting() {
    namespace rows = taoshite_floor;
    // Floors 1 to 50 get 1, and floors from 51 to the last get 2. On a floor number outside both
    // ranges the byte is not set at all.
    if (hack::IsFloorNumberInRange(1, rows::kLastFloorOfByte1)) {
        game::SetFloorByte15AE(rows::kByte15AEUpper);
    } else if (hack::IsFloorNumberInRange(rows::kLastFloorOfByte1 + 1, hack::kLastFloorOfAll)) {
        game::SetFloorByte15AE(rows::kByte15AEDeep);
    }
}

void VeyraHackTaoshiteUbae::Cds3MonsterAttack() {
    namespace rows = taoshite_floor;
    // The level 1 list holds nothing but KeepValue, so only levels 2 and 3 are given staffs of
    // their own, two each.
    game::PatchChr27525Random(rows::kLevel1Staffs, rows::kLevel2Staffs, rows::kLevel3Staffs);
}

void VeyraHackTaoshiteUbae::FillItemPopData(const taoshite_rows::TaoshiteRules& rules) {
    // The common edits set up the table and must come first; the extra edits for kDungeonHakuja
    // are then laid over the result. Other dungeon types get the common edits alone.
    SetItemPopDataEdited(itemPop, rules.itemEdits);
    if (game::TheGameSnapshot().dungeonType == game::kDungeonHakuja) {
        ApplyItemPopEdits(itemPop, rules.itemEditsInType15);
    }
}

void VeyraHackTaoshiteUbae::SetItemPopControlData() { FillItemPopData(taoshite_rows::kUbae); }

void VeyraHackTaoshiteUbae2::SetItemPopControlData() { FillItemPopData(taoshite_rows::kUbae2); }

// Uses the call for this object type only as an occasion to check the turn count. The object
// itself is neither read nor changed, hence the return of 0. Turn 498 passes untouched, while 499
// jumps straight to 999.
VeyraHackTaoshiteUbae2::Mask VeyraHackTaoshiteUbae2::ObjConvertType79(ObjView, GameAddress) {
    namespace rows = taoshite_floor;
    const std::uint16_t turns = game::TheGameSnapshot().floorTurns;
    if (turns >= rows::kJumpTurnFirst && turns <= rows::kJumpTurnLast) game::SetFloorTurnCount(rows::kJumpedTurn);
    return 0;
}

void VeyraHackTaoshiteUbae2::Cds3MonsterSetting() {
    namespace rows = taoshite_floor;
    // Drawn once before the loop so that the rows are all compared with the same value; a draw per
    // row would change the odds.
    const std::uint32_t draw = game::GetRandomBelow(rows::kGuardDogRedirectDraws);
    std::uint32_t entry = rows::kGuardDogOwnEntry;
    for (const rows::GuardDogEntry& row : rows::kGuardDogEntries) {
        if (row.draw == draw && hack::IsFloorNumberInRange(row.firstFloor, row.lastFloor)) entry = row.entry;
    }
    // Runs even when no row matched, so a redirect left from an earlier call is replaced by the
    // guard dog's own entry.
    game::RedirectMonsterEntry(rows::kGuardDogType, entry);
}

// Only makes the two lists available. Which of them a floor uses is decided in Cds1House through
// the house numbers.
void VeyraHackTaoshiteUbae2::SetMonsterHousePopData() {
    EnableHousePopData(housePop);
    AddHouseLists(housePop, taoshite_floor::kHouseLists);
}

void VeyraHackTaoshiteUbae2::Cds1House() {
    namespace rows = taoshite_floor;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (!hack::IsDungeonType15_16(s.dungeonType)) return;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    // This word is read from game memory at the moment of the call, not from the snapshot used for
    // the dungeon type and floor. At 0 nothing is written.
    if (game::ReadGameValue(state + rows::kHouseWord) == 0) return;
    const HouseAssignment assignment[] = {
        {rows::kHouseKind, s.floorIndex % 2 != 0 ? rows::kDragonHouses : rows::kGuardDogHouses}};
    WriteHouses(housePop, assignment);
}

void VeyraHackTaoshiteUbae2::SetMonsterPopControlData() {
    namespace rows = taoshite_floor;
    // The default table comes first because the removals below act on its entries. Dungeon types
    // without a case keep it unchanged.
    SetMonsterPopDataDefault(monsterPop);
    switch (game::TheGameSnapshot().dungeonType) {
    case game::kDungeonUraHakuja:
        monsterPop.Remove(rows::kPurunFamily);
        monsterPop.Remove(rows::kPelicanFamily);
        AppendMonsterRows(monsterPop, rows::kType16Monsters);
        break;
    case game::kDungeonHakuja:
        // Here only this one pelican entry is removed, where the case above drops kPelicanFamily
        // and kPurunFamily.
        monsterPop.Remove(rows::kPelican4);
        AppendMonsterRows(monsterPop, rows::kType15Monsters);
        break;
    default: break;
    }
}

}  // namespace hacks

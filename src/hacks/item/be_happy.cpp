// BeHappy!!: happiness and misfortune items, staffs and monsters.

#include "hacks/item/be_happy.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/tsubo_contents.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace be_happy_rows {

using game::ItemRecord;

inline constexpr std::uint16_t kShiawaseStaff = 375;
inline constexpr std::uint16_t kKyouStaff = 384;
inline constexpr std::uint16_t kFukouStaff = 354;
inline constexpr std::uint16_t kShiawaseGrass = 166;
inline constexpr std::uint16_t kTenshiSeed = 167;
inline constexpr std::uint16_t kKunekuneGrass = 168;
inline constexpr std::uint16_t kFukouSeed = 169;
inline constexpr std::uint16_t kChouFukouSeed = 170;
inline constexpr std::uint16_t kShiawaseShield = 65;
inline constexpr std::uint16_t kShiawaseBracelet = 88;
inline constexpr std::uint16_t kGitan = 566;
inline constexpr std::uint16_t kHenkaPot = 396;

// A changed item turns happy or unhappy at a byte draw below this.
inline constexpr std::uint32_t kConvertOdds = 16;
// The しあわせの盾 in a shop at a floor start: 20 of 70 get six seal slots.
inline constexpr std::uint32_t kShieldDraws = 70;
inline constexpr std::uint32_t kShieldOdds = 20;
inline constexpr int kShieldCapacity = 6;

// Two しあわせの腕輪, the first with flag byte 9, the second identified.
constexpr game::ItemData StartingBracelet(std::uint8_t flags) {
    // Fields not named here, the number among them, start at their defaults.
    return {.kind = kShiawaseBracelet, .flags = flags, .randomId = game::ItemData::kNoRandomId};
}
inline constexpr std::array<game::ItemData, 2> kStartingItems{StartingBracelet(9),
                                                              StartingBracelet(ItemRecord::kFlagIdentified)};

inline constexpr RatedDrop kPurunDrops[] = {
    {295, kShiawaseGrass, 32}, {296, kTenshiSeed, 16}, {297, kChouFukouSeed, 255},
};

struct ShieldStrength {
    std::uint16_t kind;
    std::uint16_t strength;
};
// Each kind appears once, since the lookup stops at the first match. A shield that is not listed
// keeps the base strength it has.
inline constexpr ShieldStrength kShieldStrengths[] = {
    {46, 5}, {66, 5}, {48, 6}, {49, 7}, {50, 9}, {51, 3}, {52, 8}, {56, 8}, {kShiawaseShield, 10},
};

// Seals 70 and 87 together, five or more, make the しあわせ草の杖.
inline constexpr std::array<std::uint8_t, 2> kHappySeals{70, 87};
inline constexpr int kHappySealCount = 5;
inline constexpr std::int32_t kHappyStaffCharges = 5;

inline constexpr std::uint16_t kKengouFamily = 113;
inline constexpr std::uint16_t kKengouLevel = 3;

using item_pop_rows::ChangeKind;
using item_pop_rows::PopNumber;
// The template argument is the pop number, given separately for floor and shop tables, so the
// shield can have 100 on floors and 70 in shops.
inline constexpr ItemPopRow kItemEdits[] = {
    PopNumber<100>(kFloorItemTables, kShiawaseShield),   PopNumber<70>(kShopItemTables, kShiawaseShield),
    PopNumber<30>(kFloorItemTables, kShiawaseBracelet),  PopNumber<50>(kShopItemTables, kShiawaseBracelet),
    ChangeKind(kAllItemTables, kShiawaseGrass, kKunekuneGrass), ChangeKind(kAllItemTables, kTenshiSeed, kFukouSeed),
    PopNumber<10>(kFloorItemTables, kChouFukouSeed),     PopNumber<50>(kShopItemTables, kChouFukouSeed),
};

// A changed item that may turn happy: not a special weapon or a kept shield,
// and gitan only inside a 変化の壺.
bool MayTurnHappy(game::ConstObjView item, game::GameAddress address) {
    // A stamp copy of 0 means no earlier kind is recorded, so brand new items are turned away here
    // and only changed ones pass.
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (item[ItemRecord::kKindStampCopy] == 0 || game::IsSpecialWeapon(kind)) return false;
    if (game::IsSpecialShield(kind)) return false;
    // The pot lookup runs for gitan alone; for the other kinds the first half already decides.
    return kind != kGitan || hack::IsTsuboContentOf(kHenkaPot, address);
}

bool IsEquippedWeaponOrShield(game::GameAddress address) {
    // Compares record addresses, not kinds, so a second shield of the same kind in the inventory
    // does not count as equipped. Only the first two equipment slots are looked at.
    const auto& equipped = game::TheGameSnapshot().equippedItems;
    return address == equipped[0] || address == equipped[1];
}

}  // namespace be_happy_rows

// Binds both custom staffs to existing item kinds from floor 1 to the last. The rest of the class
// counts on this: ObjConvertItem produces kind 375 and Cds3MonsterAttack hands out kind 384, so a
// new kind number here must be the one used there. Ownership of the staff objects passes to the
// hack.
int VeyraHackBeHappy::Init() {
    namespace rows = be_happy_rows;
    AddOriginalItem(std::make_unique<items::OriginalItemStaffShiawase>(), rows::kShiawaseStaff, 1, hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemStaffFukoutane>(), rows::kKyouStaff, 1, hack::kToLastFloor);
    return 0;
}

int VeyraHackBeHappy::AddHaveItem() {
    for (const game::ItemData& item : be_happy_rows::kStartingItems) game::AddItemToInventory(item);
    return 1;
}

void VeyraHackBeHappy::Cds1MonsterStatus() { ChangeDrops(monsterStatus, be_happy_rows::kPurunDrops); }

void VeyraHackBeHappy::Cds3MonsterAttack() {
    namespace rows = be_happy_rows;
    static const Data::Array<int> kLevel1{rows::kFukouStaff};
    static const Data::Array<int> kLevel2{rows::kFukouStaff, rows::kKyouStaff};
    // Kind 384 fills two of the three slots on purpose; removing the apparent duplicate would
    // change the proportions of the list.
    static const Data::Array<int> kRest{rows::kFukouStaff, rows::kKyouStaff, rows::kKyouStaff};
    static const Data::Array<int> kSecondFamilyLevel1{353, 376};
    game::PatchChr27525Random(kLevel1, kLevel2, kRest);
    game::PatchChr27A9ELevel1(kSecondFamilyLevel1);
}

// Works in two stages that share the mask r. The first handles new or changed items, the second
// runs for items present when the turn counter moves, and one item can go through both in the same
// call. Each stage adds to r, so an early return still writes back what was done before it.
VeyraHackBeHappy::Mask VeyraHackBeHappy::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    namespace rows = be_happy_rows;
    using game::ItemRecord;
    constexpr Mask kChanged = game::WriteBack::kWholeRecord;
    Mask r = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // The draw comes last, so it is only spent on items that qualify. 16 of 256 is one in
        // sixteen, split evenly by the low bit of a second random number: one in 32 for each
        // result.
        if (rows::MayTurnHappy(obj, objAddress) && game::ByteDrawBelow(rows::kConvertOdds)) {
            game::ChangeItemKind(obj, (game::GetRandom() & 1) == 0 ? rows::kShiawaseGrass : rows::kChouFukouSeed);
        }
        // The kind is read from the record again, because the step above may just have replaced
        // it. The draw succeeds for 20 of 70 values, about 29 percent, and only for shop shields
        // handled while the floor starts.
        if (obj[ItemRecord::kKind] == rows::kShiawaseShield &&
            obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart() &&
            game::GetRandomBelow(rows::kShieldDraws) < rows::kShieldOdds) {
            game::SetSealCapacity(obj, rows::kShieldCapacity);
        }
        // Set even when neither step above touched the item, so each new or changed item is
        // written back whole.
        r = kChanged;
    }
    if (!hack::TurnCounterChanged()) return r;

    // Read after the first stage, so an item that has just become a grass or a seed is no longer
    // treated as a shield.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    const auto strength = std::ranges::find(rows::kShieldStrengths, kind, &rows::ShieldStrength::kind);
    // The mask grows only when the setter returns true; a listed shield for which it returns false
    // adds nothing to r.
    if (strength != std::end(rows::kShieldStrengths) && game::SetItemBaseStrength(obj, strength->strength)) {
        r |= kChanged;
    }
    if (!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) return r;
    // Equipped gear is left alone, so a weapon or shield never turns into a staff while in use. A
    // first seal slot of 0 is taken to mean no seals, which saves the count.
    if (rows::IsEquippedWeaponOrShield(objAddress) || obj[ItemRecord::kSealIds][0] == 0) return r;
    game::SealCounts counts{};
    game::CountSealsById(obj, counts);
    // The two counts are added, so the mix does not matter: three of seal 70 and two of seal 87
    // make 5 and go on, five of one seal alone also do, and four in total stop here.
    if (counts[rows::kHappySeals[0]] + counts[rows::kHappySeals[1]] < rows::kHappySealCount) return r;
    game::ChangeItemKind(obj, rows::kShiawaseStaff);
    // The charges are written after the change of kind, so that change cannot overwrite them.
    game::SetItemNumber(obj, rows::kHappyStaffCharges);
    // The flag is added with OR, which keeps the other bits of the byte.
    obj.Set(ItemRecord::kFlags, obj[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
    game::CompactSeals(obj);
    game::RebuildSealBits(obj);
    // Repeated after the two seal calls, so the finished staff carries the flag whatever those
    // calls do to the byte.
    obj.Set(ItemRecord::kFlags, obj[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
    return r | kChanged;
}

// Both steps compare before they write, so a monster that already has the wanted values returns 0
// and costs no write.
VeyraHackBeHappy::Mask VeyraHackBeHappy::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = be_happy_rows;
    using game::CharaRecord;
    constexpr Mask kChanged = game::WriteBack::kMainFields;
    Mask r = 0;
    // Tests for any level but 3, so a member of the family whose level changes later in play, up
    // or down, is set back the next time it is handled. The byte 482 call belongs to the level
    // change and is made only together with it.
    if (obj[CharaRecord::kSpecies] == rows::kKengouFamily && obj[CharaRecord::kLevel] != rows::kKengouLevel) {
        obj.Set(CharaRecord::kLevel, rows::kKengouLevel);
        game::SetCharaByte482To44(obj);
        r = kChanged;
    }
    // Waits for the turn counter, so a monster can hold its experience until the first change of
    // turn after it appears. Returning kChanged loses nothing, because r can only be 0 or that
    // same mask.
    if (hack::TurnCounterChanged() && obj[CharaRecord::kExperienceGiven] != 0) {
        obj.Set(CharaRecord::kExperienceGiven, 0);
        return kChanged;
    }
    return r;
}

void VeyraHackBeHappy::SetItemPopControlData() { SetItemPopDataEdited(itemPop, be_happy_rows::kItemEdits); }

}  // namespace hacks

/*
 * Registers the hack's own items and traps and links its golden room control to the hooks. Init
 * creates the control, then walks one table of factories, kinds and optional setup functions, and
 * adds the two stairs traps last. From then on the floor start hook prepares the control and the
 * trap hook passes it each trap, while the treasure tests ask it about the current floor. Until
 * Init has run there is no control, and those hooks do nothing or answer false or 0.
 */
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

#include <array>
#include <cstdint>
#include <functional>

#include "game/records/data_array.h"
#include "game/records/item_record.h"
#include "game/util/random.h"
#include "hack/pop_control.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_grass.h"
#include "items/original_item_kairo.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_scroll.h"
#include "items/original_item_shield.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

namespace {

using Allstar = VeyraHackMonsterPlusAllstar;

// The fake stairs look like a trap of the floor's table, never like
// themselves.
constexpr std::uint16_t kFakeStairsTrapKind = 24;
// Upper limit for redraws, so that a table yielding nothing but the fake stairs' own kind cannot
// loop forever.
constexpr int kFakeStairsLookPicks = 1000;
constexpr int kTrapTable = 0;

constexpr std::uint16_t kOuenRoutine = 4063;
// The cheering staff's second word and byte, by GetRandom mod 4.
struct OuenEntry {
    std::uint16_t value;
    std::uint8_t number;
};
// The middle pair stands twice, which gives {255, 172} two draws in four and the outer pairs one
// each.
constexpr std::array<OuenEntry, 4> kOuenEntries{{{100, 80}, {255, 172}, {255, 172}, {100, 66}}};

constexpr std::uint16_t kKiesariRoutine = 4064;
constexpr std::uint16_t kKiesariStatus = 0x0754;
constexpr std::uint8_t kKiesariTurns = 10;
constexpr std::uint16_t kKajikamiRoutine = 4047;
constexpr std::uint16_t kTobitsukiRoutine = 3933;
constexpr std::uint16_t kTobitsukiSecondRoutine = 3911;
constexpr std::uint16_t kDamageRoutine = 4060;
constexpr std::uint16_t kDamageAmount = 20;
constexpr std::uint16_t kFaitoRoutine = 4091;
constexpr std::uint8_t kFaitoStateValue = 100;

constexpr char kOnigiriShieldDescription[] = "自分がおにぎりに変化しなくなる";
constexpr std::uint16_t kIkasushiRoutine = 3980;
constexpr std::int32_t kIkasushiBuyPrice = 1000;
constexpr std::int32_t kIkasushiSellPrice = 500;

using ItemFactory = std::unique_ptr<items::OriginalItem> (*)(Allstar&);
using ItemInit = void (*)(items::OriginalItem&);

// For items that need no settings beyond their default constructor. The unused parameter gives it
// the ItemFactory signature; of the factories only MakeOuen needs the hack.
template <typename Item>
std::unique_ptr<items::OriginalItem> Make(Allstar&) {
    return std::make_unique<Item>();
}
std::unique_ptr<items::OriginalItem> MakeKiesari(Allstar&) {
    // The turn count fills both of the last two arguments, so the two stay equal at 10.
    return StatusGrass<items::OriginalItemGrassKiesari>(kKiesariRoutine, kKiesariStatus, kKiesariTurns, kKiesariTurns);
}
std::unique_ptr<items::OriginalItem> MakeKajikami(Allstar&) {
    auto grass = std::make_unique<items::OriginalItemGrassKajikami>();
    grass->routineId = kKajikamiRoutine;
    return grass;
}
// This staff carries two routine ids, and both are set here because a registration row has no
// place for them.
std::unique_ptr<items::OriginalItem> MakeTobitsuki(Allstar&) {
    auto staff = std::make_unique<items::OriginalItemStaffTobitsuki>();
    staff->routineId = kTobitsukiRoutine;
    staff->secondRoutineId = kTobitsukiSecondRoutine;
    return staff;
}
std::unique_ptr<items::OriginalItem> MakeOuen(Allstar& hack) { return hack.CreateOriginalItemStaffOuen(); }
std::unique_ptr<items::OriginalItem> MakeDamage(Allstar&) { return DamageStaff(kDamageRoutine, kDamageAmount); }
std::unique_ptr<items::OriginalItem> MakeFaito(Allstar&) {
    auto staff = std::make_unique<items::OriginalItemStaffFaito>();
    staff->routineId = kFaitoRoutine;
    staff->stateValue = kFaitoStateValue;
    return staff;
}

void InitOnigiriShield(items::OriginalItem& item) {
    item.texts[items::TextId::kDescription] = kOnigiriShieldDescription;
}
// Changes the script routine through the record fields, and both prices through the item's values.
void InitIkasushi(items::OriginalItem& item) {
    item.recordFields[items::RecordKey(game::ItemRecord::kScriptRoutine)] = kIkasushiRoutine;
    item.values[items::ItemValue::kBuyPrice] = kIkasushiBuyPrice;
    item.values[items::ItemValue::kSellPrice] = kIkasushiSellPrice;
}

struct ItemRegistration {
    ItemFactory make;
    std::uint16_t kind;
    // Null for items that keep the settings their factory gave them.
    ItemInit init = nullptr;
};
// The rows are added in this order. No kind appears twice, and none equals the two trap kinds used
// in Init.
constexpr ItemRegistration kAllstarItemRegistrations[] = {
    {Make<items::OriginalItemWeaponYoukouyari>, 22},
    {Make<items::OriginalItemWeaponMijinha>, 35},
    {Make<items::OriginalItemWeaponNemuri>, 42},
    {Make<items::OriginalItemWeaponSeinaru>, 41},
    {Make<items::OriginalItemWeaponMiyaburi>, 20},
    {Make<items::OriginalItemWeaponIronHammer>, 39},
    {Make<items::OriginalItemWeaponGin>, 38},
    {Make<items::OriginalItemWeaponFire>, 18},
    {Make<items::OriginalItemShieldSeinaru>, 74},
    {Make<items::OriginalItemShieldNemuri>, 76},
    {Make<items::OriginalItemShieldMiyaburi>, 77},
    {Make<items::OriginalItemShieldGin>, 78},
    {Make<items::OriginalItemShieldOnigiri>, 79, InitOnigiriShield},
    {Make<items::OriginalItemRingTodo>, 111},
    {Make<items::OriginalItemRingMahouyoke>, 112},
    {Make<items::OriginalItemRingMezamashi>, 113},
    {Make<items::OriginalItemToutekiTaihou>, 639},
    {MakeKiesari, 183},
    {MakeKajikami, 184},
    {Make<items::OriginalItemScrollIkasushi>, 227, InitIkasushi},
    {Make<items::OriginalItemStaffMahou>, 385},
    {Make<items::OriginalItemStaffFukoutane>, 381},
    {Make<items::OriginalItemStaffTakatobi>, 378},
    {Make<items::OriginalItemStaffSuimin>, 380},
    {Make<items::OriginalItemStaffMemawashi>, 379},
    {Make<items::OriginalItemStaffYarisugo>, 375},
    {Make<items::OriginalItemStaffYarisugo2>, 386},
    {Make<items::OriginalItemStaffKiguni>, 382},
    {Make<items::OriginalItemStaffMuteki>, 383},
    {MakeTobitsuki, 384},
    {MakeOuen, 362},
    {MakeDamage, 409},
    {Make<items::OriginalItemStaffOtogiri>, 408},
    {MakeFaito, 407},
    {Make<items::OriginalItemTsuboOharai>, 406},
    {Make<items::OriginalItemTsuboYataba>, 404},
    {Make<items::OriginalItemTsuboKayaku>, 405},
    {Make<items::OriginalItemTsuboNormal>, 403},
};

}  // namespace

VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar() : debugNumber(0) {}

VeyraHackMonsterPlusAllstar::~VeyraHackMonsterPlusAllstar() = default;

std::string VeyraHackMonsterPlusAllstar::GetHackName() const {
    std::string name(kProfile.name);
    // Added only for a number other than 0: with 2 the name ends in " debug2".
    if (debugNumber != 0) name += " debug" + std::to_string(debugNumber);
    return name;
}

int VeyraHackMonsterPlusAllstar::Init() {
    // Created only when absent, so another Init keeps the control with its found flag and last
    // floor. It receives a plain pointer to infoMessages, a status text target it does not own.
    if (!goldRoom) goldRoom = std::make_unique<GoldRoomControl>(&infoMessages);
    for (const ItemRegistration& row : kAllstarItemRegistrations) {
        std::function<void(items::OriginalItem&)> init;
        // Rows without a setup function hand on an empty std::function.
        if (row.init != nullptr) init = row.init;
        AddOriginalItem(row.make(*this), row.kind, 1, hack::kToLastFloor, init);
    }
    // The stairs traps take different kinds, 24 for the fake and 3 for the golden ones. Kind 3 is
    // the one GoldRoomControl::ConvertTrap gives to a trap, so both sides share the constant.
    AddOriginalTrap(CreateOriginalTrapNiseKaidan(), kFakeStairsTrapKind, 1, hack::kToLastFloor);
    AddOriginalTrap(std::make_unique<items::OriginalTrapGoldKaidan>(), kGoldStairsTrapKind, 1, hack::kToLastFloor);
    return 0;
}

// Tests the pointer first, so a call before Init gives false instead of reaching through null.
bool VeyraHackMonsterPlusAllstar::IsTreasureFloor() const { return goldRoom && goldRoom->IsTreasureFloor(); }
bool VeyraHackMonsterPlusAllstar::IsLastTreasureFloor() const { return goldRoom && goldRoom->IsLastTreasureFloor(); }

hack::VeyraHack::Mask VeyraHackMonsterPlusAllstar::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    // The mask comes back from the control unchanged; without a control it is 0.
    return goldRoom ? goldRoom->ConvertTrap(obj, ext) : 0;
}

void VeyraHackMonsterPlusAllstar::OnFloorStart() {
    // Has to come before ObjConvertTrap on a new floor, since it decides whether a trap may become
    // golden stairs there.
    if (goldRoom) goldRoom->StartFloor();
}

int VeyraHackMonsterPlusAllstar::AddHaveItem() { return 1; }

std::unique_ptr<items::OriginalItemStaffOuen> VeyraHackMonsterPlusAllstar::CreateOriginalItemStaffOuen() {
    auto staff = std::make_unique<items::OriginalItemStaffOuen>(kOuenRoutine);
    // The callback captures nothing, so it does not depend on the lifetime of the hack.
    staff->tickCallback = [](Data::Array<std::uint8_t>&, Data::Array<std::uint8_t>& numbersB,
                             Data::Array<std::uint16_t>&, Data::Array<std::uint16_t>& valuesB) {
        // One index serves both arrays, which keeps each value with its number: index 3 writes 100
        // and 66. Separate draws could mix the pairs.
        const OuenEntry& entry = kOuenEntries[game::GetRandomBelow(kOuenEntries.size())];
        items::SetOuenEntry(valuesB, entry.value);
        items::SetOuenEntry(numbersB, entry.number);
    };
    return staff;
}

std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackMonsterPlusAllstar::CreateOriginalTrapNiseKaidan() {
    // The callback keeps `this`, so the trap must not be used after the hack is gone. It fetches
    // the table at each call and so sees the pop data as it is then.
    return MakeFakeStairs([this]() -> std::uint16_t {
        const hack::PopTable* table = trapPop.GetTable(kTrapTable);
        // Without a table or any entries there is nothing to pick from, and the look is 0.
        if (table == nullptr || table->empty()) return 0;
        for (int pick = 0; pick < kFakeStairsLookPicks; ++pick) {
            const std::uint16_t kind = hack::PopControlBase::PickIdForFloor(*table);
            // Its own kind is rejected and drawn again, so the fake stairs take the look of some
            // other trap.
            if (kind != kFakeStairsTrapKind) return kind;
        }
        // Reached only when all 1000 picks gave kind 24, for example from a table holding no other
        // kind.
        return 0;
    });
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar

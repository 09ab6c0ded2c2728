// Identity, custom items and traps, and the starting item of the Kobamidani pair.

#include <array>
#include <cstdint>
#include <memory>

#include "game/records/item_record.h"
#include "game/util/random.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/reproduce/kobamidani.h"
#include "items/original_item_grass.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_scroll.h"
#include "items/original_item_shield.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"
#include "items/original_traps.h"

namespace hacks {

namespace kobamidani_setup {
namespace {

using Kobamidani = VeyraHackKobamidani;
using Bufu = VeyraHackKobamidani::OriginalItemStaffBufu;

// Wraps the static factory in a plain function, so that the table below can hold it beside the
// MakeItem<> makers. A MakeItem<> row would build the pot without the content function that
// CreateOriginalItemTsuboGaibara() installs.
std::unique_ptr<items::OriginalItem> MakeGaibara() { return Kobamidani::CreateOriginalItemTsuboGaibara(); }

// Each row pairs a maker with the item kind its result is registered under. The kinds are repeated
// as plain numbers elsewhere: 369 is also the starting staff, and 369, 382, 383, 384 and 385 stand
// in the staff lists of Cds3MonsterAttack(). Renumbering a row means changing those too.
constexpr ItemRegistrationRow kKobamidaniItems[] = {
    {MakeItem<items::OriginalItemWeaponOriharukonbou>, 32},
    {MakeItem<items::OriginalItemWeaponKigniking_ono>, 34},
    {MakeItem<items::OriginalItemWeaponDorebasu3>, 39},
    {MakeItem<items::OriginalItemWeaponHitotsume3>, 40},
    {MakeItem<items::OriginalItemWeaponJoubutsu3>, 36},
    {MakeItem<items::OriginalItemWeaponMarine3>, 35},
    {MakeItem<items::OriginalItemWeaponMikaduki3>, 20},
    {MakeItem<items::OriginalItemWeaponSenpu_kamaitachi>, 22},
    {MakeItem<items::OriginalItemShieldMokkou>, 55},
    {MakeItem<items::OriginalItemShieldMikakedaoshi>, 61},
    {MakeItem<items::OriginalItemShieldShingan>, 63},
    {MakeItem<items::OriginalItemShieldRyujin>, 64},
    {MakeItem<items::OriginalItemShieldGourainabari>, 65},
    {MakeItem<items::OriginalItemShieldIrontodo>, 68},
    {MakeItem<items::OriginalItemShieldMujirushi>, 69},
    {MakeItem<items::OriginalItemRingKaifuku3>, 113},
    {MakeItem<items::OriginalItemRingLevelkotei>, 112},
    {MakeStandardKiesari, 180},
    {MakeItem<items::OriginalItemScrollTekikasoku>, 213},
    {MakeItem<items::OriginalItemStaffTakatobi>, 382},
    {MakeItem<items::OriginalItemStaffMemawashi>, 383},
    {MakeItem<items::OriginalItemStaffSuimin>, 385},
    {MakeItem<Bufu>, 369},
    {MakeItem<items::OriginalItemStaffFukoutane>, 384},
    {MakeItem<items::OriginalItemTsuboUppun>, 403},
    {MakeGaibara, 404},
    {MakeItem<items::OriginalItemTsuboWarenai>, 405},
    {MakeItem<items::OriginalItemTsuboAhokusai>, 406},
};

// The kinds the Gaibara pot is filled with, drawn as GetRandom() mod 69.
constexpr std::array<std::uint16_t, 69> kGaibaraContents{
    1,   2,   3,   5,   24,  31,  13,  7,   14,  4,   28,  12,  8,   55,  66,  46,  48,  52,
    67,  45,  59,  58,  49,  51,  89,  82,  83,  96,  87,  86,  90,  101, 107, 147, 148, 149,
    150, 157, 158, 159, 160, 163, 164, 218, 202, 191, 195, 197, 193, 199, 196, 220, 192, 371,
    352, 354, 355, 356, 357, 358, 359, 360, 366, 369, 388, 391, 392, 389, 397};

// Passed to FakeStairsDrawnFrom as a template argument, so the choice of kinds is fixed at compile
// time.
constexpr std::array<std::uint16_t, 4> kKobamidaniFakeStairsKinds{31, 21, 29, 38};

// Shared by the bear trap and the rice ball trap. They can use one kind because their floor ranges
// do not overlap.
constexpr std::uint16_t kBearTrapKind = 10;
constexpr std::uint16_t kBearTrapValue = 5;
constexpr std::uint8_t kRiceBallTrapParameter = 10;
constexpr std::int32_t kLastBearTrapFloor = 30;
// Has to stay one above kLastBearTrapFloor: a gap would leave floors with neither trap, an overlap
// would register two traps for one kind on the same floor.
constexpr std::int32_t kFirstRiceBallTrapFloor = 31;
constexpr std::int32_t kLastRiceBallTrapFloor = 99;
constexpr std::uint16_t kFakeStairsTrapKind = 24;
constexpr std::uint16_t kStairsTrapKind = 22;

// The Bufu staff: its routine turns the target into a rice ball.
constexpr std::uint16_t kBufuRoutine = 4076;
constexpr std::uint8_t kBufuState = 78;
constexpr std::uint8_t kBufuStateValue = 10;
constexpr std::uint16_t kBufuBuyPrice = 2500;
constexpr std::uint16_t kBufuSellPrice = 1200;
constexpr std::uint16_t kBufuPriceStep = 5;

// Must equal the kind of the Bufu row in kKobamidaniItems, or the player starts with a different
// item.
constexpr std::uint16_t kStartingStaffKind = 369;

}  // namespace
}  // namespace kobamidani_setup

namespace ks = kobamidani_setup;

// Registers the item table, then four traps, each with its kind and its first and last floor. Kind
// 10 is the bear trap on floors 1 to 30 and the rice ball trap on floors 31 to 99.
int VeyraHackKobamidani::Init() {
    RegisterItems(*this, ks::kKobamidaniItems);
    auto bearTrap = std::make_unique<items::OriginalTrapNormalTorabasami>();
    bearTrap->trapDataValue = ks::kBearTrapValue;
    // The fields are set before this call because std::move leaves bearTrap null; the same holds
    // for riceBallTrap below.
    AddOriginalTrap(std::move(bearTrap), ks::kBearTrapKind, 1, ks::kLastBearTrapFloor);
    auto riceBallTrap = std::make_unique<items::OriginalTrapOnigiri>();
    riceBallTrap->trapDataValue = ks::kBearTrapValue;
    riceBallTrap->parameter = ks::kRiceBallTrapParameter;
    AddOriginalTrap(std::move(riceBallTrap), ks::kBearTrapKind, ks::kFirstRiceBallTrapFloor,
                    ks::kLastRiceBallTrapFloor);
    AddOriginalTrap(CreateOriginalTrapNiseKaidan(), ks::kFakeStairsTrapKind, 1, hack::kToLastFloor);
    AddOriginalTrap(std::make_unique<items::OriginalTrapKaidan>(), ks::kStairsTrapKind, 1, hack::kToLastFloor);
    return 0;
}

std::unique_ptr<items::OriginalItemTsuboGaibara> VeyraHackKobamidani::CreateOriginalItemTsuboGaibara() {
    auto pot = std::make_unique<items::OriginalItemTsuboGaibara>();
    // The index is drawn below the array's own size, so it stays in range when kinds are added or
    // removed. A draw of 0 gives kind 1, and a draw of 63 gives 369, the Bufu staff. The byte
    // pointer argument is ignored.
    pot->contentFunction = [](unsigned char*) -> int {
        return ks::kGaibaraContents[game::GetRandomBelow(ks::kGaibaraContents.size())];
    };
    return pot;
}

std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackKobamidani::CreateOriginalTrapNiseKaidan() {
    return FakeStairsDrawnFrom<ks::kKobamidaniFakeStairsKinds>();
}

// Everything assigned after SetCommonInfo() stands as written here, whatever the common set-up
// filled in.
void VeyraHackKobamidani::OriginalItemStaffBufu::SetItemInfo() {
    using items::TextId;
    routineId = ks::kBufuRoutine;
    stateNumber = ks::kBufuState;
    stateValue = ks::kBufuStateValue;
    SetCommonInfo();
    // The routine number goes into the record as well as into routineId; both come from one
    // constant so that they cannot drift apart.
    recordFields[items::RecordKey(game::ItemRecord::kScriptRoutine)] = ks::kBufuRoutine;
    values[items::ItemValue::kBuyPrice] = ks::kBufuBuyPrice;
    values[items::ItemValue::kSellPrice] = ks::kBufuSellPrice;
    recordFields[items::RecordKey(game::ItemRecord::kPriceStep)] = ks::kBufuPriceStep;
    texts[TextId::kName] = "ブフーの杖";
    texts[TextId::kReading] = "ぶふーのつえ";
    texts[TextId::kDescription] = "おにぎりになる。\nエレキ箱を落とすようになる。";
    texts[TextId::kTableName] = "飯化の杖";
}

// Relies on Init() having registered the Bufu staff under this kind, and passes on the result of
// AddIdentifiedItem().
int VeyraHackKobamidani::AddHaveItem() { return AddIdentifiedItem(ks::kStartingStaffKind); }

}  // namespace hacks

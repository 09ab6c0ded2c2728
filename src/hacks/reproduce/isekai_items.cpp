// Isekai's custom items, the item hook, its special synthesis and the
// starting item.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/tokushu_gousei.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/tsubo_contents.h"
#include "hacks/common/drawn_number.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/isekai_synthesis_rules.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/reproduce/isekai.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"

namespace hacks {

namespace isekai_items {
namespace {

using game::ItemRecord;

// ---- Custom items, in registration order.

constexpr std::uint16_t kIsekaiTakaraPot = 405;

// The registration table needs a plain function returning the base pointer, so this wrapper
// converts the pointer to the derived pot.
std::unique_ptr<items::OriginalItem> MakeIsekaiTakaraPot() { return VeyraHackIsekai::CreateOriginalItemTsuboTakara(); }

constexpr ItemRegistrationRow kIsekaiItems[] = {
    {MakeItem<items::OriginalItemRingHaramochi>, 112},  {MakeItem<items::OriginalItemRingMezamashi>, 114},
    {MakeItem<items::OriginalItemTsuboNormal>, 403},    {MakeItem<items::OriginalItemTsuboOharai>, 404},
    {MakeIsekaiTakaraPot, kIsekaiTakaraPot},            {MakeItem<items::OriginalItemStaffMemawashi>, 380},
    {MakeItem<items::OriginalItemStaffTakatobi>, 381},  {MakeItem<items::OriginalItemStaffSuimin>, 382},
};

// What the 宝の壺 turns its contents into: 214, 198, 201 and the circuits
// 607-625, 627 and 628.
constexpr auto kIsekaiPotPrizes = [] {
    // The size must match what is filled in: 3 given kinds, 19 from the loop and 2 single ones
    // make 24. A larger size would leave kind 0 among the prizes, and a smaller one would not
    // compile.
    std::array<std::uint16_t, 24> kinds{214, 198, 201};
    std::size_t n = 3;
    for (std::uint16_t kind = 607; kind <= 625; ++kind) kinds[n++] = kind;
    kinds[n++] = 627;
    kinds[n++] = 628;
    return kinds;
}();

// ---- The item hook.

constexpr std::uint32_t kIsekaiDrawRange = 256;
// Arms appear only from this current floor.
constexpr std::uint16_t kFirstArmsFloor = 41;
// Chances count out of kIsekaiDrawRange, so this is 1 in 256.
constexpr std::uint32_t kShopArmsChance = 1;
constexpr std::uint16_t kShopArmsKind = 6;
constexpr std::uint32_t kChangedArmsChance = 2;
constexpr std::uint16_t kChangedArmsKind = 31;
constexpr int kArmsSealCapacity = 2;
// A gitan pile inside this pot can become arms.
constexpr std::uint16_t kHenkaPot = 396;
// 30 of 256, a little under 12 percent.
constexpr std::uint32_t kKairoChance = 30;

constexpr std::uint16_t kSpeedSeed = 177;
constexpr std::uint16_t kKigunizokuSeed = 179;
constexpr std::uint32_t kSeedBlessChance = 128;
constexpr std::uint16_t kWeed = 178;
constexpr std::uint16_t kOharaiPot = 404;

constexpr DrawnNumber kOharaiPotSize{3, 3};
constexpr DrawnNumber kTakaraPotSize{2, 2};
constexpr DrawnNumber kStaffCharges{4, 4};
// Left out when staffs get their drawn charges, so this kind keeps the number it came with.
constexpr std::uint16_t kKeptChargesStaff = 371;

// The gitan pile met this many times in a pass at floor start on one of the
// floors becomes a prize.
constexpr std::int32_t kPrizeGitanCount = 15;
// Has to match kIsekaiPrizeFloors in isekai_floor.cpp, which takes the gitan weight away on the
// same floors.
constexpr std::uint16_t kGitanPrizeFloors[] = {10, 30, 50, 70};
// Each of the nine is equally likely. The draw uses the array's size, so a kind can be added
// without another change.
constexpr std::uint16_t kGitanPrizes[] = {388, 391, 403, 404, 151, 209, 203, 199, 172};

constexpr std::uint16_t kUnrefreshedRing = 109;
constexpr std::uint16_t kRemovedWeaponSeal = 37;
constexpr int kEverySlot = game::kSealSlotCount;
constexpr std::int64_t kKairoBuyPrice = 2;
constexpr std::int64_t kKairoSellPrice = 1;

bool IsIsekaiGitanPrizeFloor(std::uint16_t floor) {
    return std::ranges::find(kGitanPrizeFloors, floor) != std::end(kGitanPrizeFloors);
}

// The comparison is strict, so a chance of n wins on n of the 256 values: 0 never wins and 128
// wins half the time.
bool DrawsBelow(std::uint32_t chance) { return game::GetRandomBelow(kIsekaiDrawRange) < chance; }

void ChangeIntoArms(game::ObjView item, std::uint16_t kind) {
    // The capacity is set only if the kind really changed, so an item that stayed as it was keeps
    // its own.
    if (game::ChangeItemKind(item, kind)) game::SetSealCapacity(item, kArmsSealCapacity);
}

// Kinds a circuit may replace on a new floor.
bool IsKairoReplaceable(game::ConstObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    // A stack of exactly one is left alone; other counts may be replaced.
    if (game::IsToutekiKind(kind)) return game::GetItemNumber(item) != 1;
    return game::IsRingKind(kind) || game::IsGrassKind(kind) || game::IsStaffKind(kind) ||
           game::IsScrollKind(kind) || game::IsTsuboKind(kind) || game::IsOnigiriKind(kind);
}

bool MayBecomeChangedArms(game::ConstObjView item, game::GameAddress address) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!game::HasKindStampCopy(item) || game::IsSpecialWeapon(kind) || game::IsSpecialShield(kind)) return false;
    // Any other kind that got past the checks above qualifies wherever it is, but a gitan pile
    // only inside pot 396.
    return kind != game::ItemKind::kGitanPile || hack::IsTsuboContentOf(kHenkaPot, address);
}

}  // namespace
}  // namespace isekai_items

std::unique_ptr<items::OriginalItemTsuboTakara> VeyraHackIsekai::CreateOriginalItemTsuboTakara() {
    return MakePrizePot<isekai_items::kIsekaiPotPrizes>();
}

int VeyraHackIsekai::Init() {
    RegisterItems(*this, isekai_items::kIsekaiItems);
    return 0;
}

// Works in two stages: the random changes run only for new or changed items, the upkeep after them
// runs on each call. The returned mask is 0 when nothing needs writing back.
VeyraHackIsekai::Mask VeyraHackIsekai::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    using namespace isekai_items;
    Mask r = 0;
    // Without this check the chances would be drawn again on each pass, and the gitan would be
    // halved over and over.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        const bool floorStart = hack::IsFloorStart();
        const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
        const std::uint8_t place = obj[ItemRecord::kPlaceState];
        const bool lying = place == ItemRecord::kPlaceState16;
        // The draw comes before the floor test, so a random number is used up even above floor 41.
        // Swapping them would shift the later draws.
        if (place == ItemRecord::kPlaceState80 && floorStart && DrawsBelow(kShopArmsChance) &&
            floor >= kFirstArmsFloor) {
            ChangeIntoArms(obj, kShopArmsKind);
        }
        // Reads the item's kind afresh, so it judges the result of the shop draw above.
        if (MayBecomeChangedArms(obj, objAddress) && DrawsBelow(kChangedArmsChance) && floor >= kFirstArmsFloor) {
            ChangeIntoArms(obj, kChangedArmsKind);
        }
        // Comes after both arms draws and tests the kind the item has by then.
        if (floorStart && lying && DrawsBelow(kKairoChance) && IsKairoReplaceable(obj)) {
            game::ChangeItemKind(obj, game::RandomKairoKind(game::KairoMode::kMode1));
        }
        // Read only now because the steps above may have changed the kind.
        const std::uint16_t kind = obj[ItemRecord::kKind];
        if (kind == kSpeedSeed || kind == kKigunizokuSeed) {
            if (DrawsBelow(kSeedBlessChance) && (obj[ItemRecord::kFlags] & ItemRecord::kFlagBlessed) == 0) {
                game::SetBlessCurseState(obj, game::BlessCurse::kBlessed);
            }
        } else if (kind == kWeed) {
            // The branch was chosen by the earlier kind, so a weed turned into gitan here is
            // neither counted nor halved in this call.
            if (lying && !floorStart && game::ChangeItemKind(obj, game::ItemKind::kGitanPile)) {
                game::SetItemNumber(obj, 0);
            }
        } else if (kind == kOharaiPot) {
            SetDrawnNumber(obj, kOharaiPotSize);
        } else if (kind == kIsekaiTakaraPot) {
            SetDrawnNumber(obj, kTakaraPotSize);
        } else if (kind == game::ItemKind::kGitanPile) {
            // Counts each new or changed pile, lying or not. ObjConvertVeyra sets the count back
            // to 0, so the hero's record starts a new count.
            ++gitanCounter;
            // Tests for equality, so only the 15th pile becomes a prize; the 16th goes on to the
            // halving below.
            if (floorStart && gitanCounter == kPrizeGitanCount && IsIsekaiGitanPrizeFloor(floor)) {
                const std::uint16_t prize = kGitanPrizes[game::GetRandomBelow(std::size(kGitanPrizes))];
                if (game::ChangeItemKind(obj, prize)) game::RerollItemState(obj);
            } else if (floorStart && lying) {
                // Whole-number division rounds down, so 101 becomes 50 and 1 becomes 0.
                game::SetItemNumber(obj, game::GetItemNumber(obj) / 2);
            }
        }
        // Read again because a pile may just have become a prize: a scroll among the prizes is
        // cursed and a staff gets its charges like any other.
        const std::uint16_t now = obj[ItemRecord::kKind];
        if (game::IsScrollKind(now) || game::IsHigiBookKind(now)) {
            game::SetBlessCurseState(obj, game::BlessCurse::kCursed);
        }
        if (game::IsStaffKind(now) && now != kKeptChargesStaff) SetDrawnNumber(obj, kStaffCharges);
        // Set even if no branch changed anything, so a new item is always written back.
        r = game::WriteBack::kWholeRecord;
    }
    const std::uint16_t kind = obj[ItemRecord::kKind];
    // From here on the steps run for old items too, and each asks for a write only if its call
    // reports a change.
    if (kind != kUnrefreshedRing && game::RefreshRingDurability(obj)) r |= game::WriteBack::kWholeRecord;
    if (game::IsWeaponKind(kind) && game::RemoveSeal(obj, kRemovedWeaponSeal, kEverySlot)) {
        // Runs only after a seal was really taken out, to put the remaining seals in order.
        game::NormaliseSeals(obj);
        r |= game::WriteBack::kWholeRecord;
    }
    // These are the prices on the item's own record, 2 to buy and 1 to sell, apart from the table
    // price that Cds1Item sets to 0.
    if ((game::IsKairoKind(kind) || game::IsErekiBoxKind(kind)) &&
        game::SetItemPrices(obj, kKairoBuyPrice, kKairoSellPrice, game::kKeepPrice)) {
        r |= game::WriteBack::kWholeRecord;
    }
    return r;
}

void VeyraHackIsekai::InitTokushuGouseiTable() { AppendGaugeRefillRules(tokushuGouseiEntries_); }

int VeyraHackIsekai::AddHaveItem() {
    static constexpr std::uint16_t kKatsuobushi = 40;
    return AddIdentifiedItem(kKatsuobushi);
}

}  // namespace hacks

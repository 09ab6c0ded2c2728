// Misunderstanding: ちからの腕輪 rust-proof while two are worn, the weapon
// swaps and seals of new items, and the behaviour bits of some monsters.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "game/records/chara_record.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/item/misunderstanding.h"

namespace hacks {

namespace misunderstanding_rows {
namespace {

using game::CharaRecord;
using game::ItemRecord;

constexpr std::uint16_t kPowerRing = 96;
constexpr int kRustProofWorn = 2;

// ---- Weapons that become one of five others.
constexpr std::array<std::uint16_t, 5> kSwapWeapons{7, 13, 14, 31, 24};
// These two are swapped only on a byte draw, while a kind in the list above is redrawn each time
// it comes through.
constexpr std::array<std::uint16_t, 2> kSometimesSwapped{2, 3};
constexpr std::uint32_t kSwapOdds = 64;
// Both are also in kSwapWeapons, so a swapped weapon can end up with the five slots too.
constexpr std::array<std::uint16_t, 2> kFiveSlotWeapons{13, 24};
constexpr int kWeaponSealSlots = 5;
constexpr std::uint16_t kSealedShield = 57;
constexpr std::array<std::uint8_t, 2> kShieldSeals{53, 66};

constexpr std::uint16_t kKeptStaff = 371;
constexpr std::uint16_t kQuarterStaff = 374;
constexpr std::uint32_t kStaffOdds = 8;
constexpr std::uint16_t kCursePot = 402;
constexpr std::uint32_t kPotOdds = 8;
constexpr std::uint32_t kRiceOdds = 8;
constexpr std::uint32_t kKoyoriOdds = 128;
constexpr std::uint16_t kKoyoriRice = 152;
constexpr std::uint16_t kStrangeRice = 153;
constexpr std::uint16_t kCannonBall = 145;
constexpr std::uint32_t kFumaOdds = 18;
constexpr std::uint16_t kFumaStone = 567;

std::uint16_t KindOf(game::ConstObjView item) { return item[ItemRecord::kKind]; }

// The steps run in order on the same record, and each reads the kind afresh, so a later step sees
// what an earlier one made of the item.
void ConvertNewItem(game::ObjView item) {
    const std::uint16_t kind = KindOf(item);
    // The draw is made only for kinds 2 and 3: 64 of 256 is one in four, so each of the five
    // targets comes up in 5 % of cases. A weapon already among the five can draw itself and stay
    // what it was.
    if ((game::IsListed(kSometimesSwapped, kind) && game::ByteDrawBelow(kSwapOdds)) || game::IsListed(kSwapWeapons, kind)) {
        game::ChangeItemKind(item, kSwapWeapons[game::GetRandomBelow(kSwapWeapons.size())]);
    }
    if (game::IsListed(kFiveSlotWeapons, KindOf(item))) {
        game::SetSealCapacity(item, kWeaponSealSlots);
    } else if (KindOf(item) == kSealedShield) {
        for (const std::uint8_t seal : kShieldSeals) game::AddSealIfRoom(item, seal);
        // Once after both seals, so the bits are rebuilt from the finished seal list.
        game::RebuildSealBits(item);
    }
    // 8 of 256 is one staff in 32; kind 371 is exempt and uses no draw.
    if (game::IsStaff(item) && KindOf(item) != kKeptStaff && game::ByteDrawBelow(kStaffOdds)) {
        game::ChangeItemKind(item, kQuarterStaff);
    }
    if (game::IsTsubo(item) && game::ByteDrawBelow(kPotOdds)) game::ChangeItemKind(item, kCursePot);
    if (game::IsOnigiri(item) && game::ByteDrawBelow(kRiceOdds) && hack::IsFloorStart()) {
        // One rice ball in 32 gets here, and half of those take each kind, so each has a chance of
        // one in 64.
        game::ChangeItemKind(item, game::ByteDrawBelow(kKoyoriOdds) ? kKoyoriRice : kStrangeRice);
    }
    // A count of exactly 1 never changes. For other counts the chance is 18 of 256, about 7 %.
    if (KindOf(item) == kCannonBall && game::GetItemNumber(item) != 1 && game::ByteDrawBelow(kFumaOdds) &&
        hack::IsFloorStart()) {
        game::ChangeItemKind(item, kFumaStone);
    }
}

// ---- Behaviour bits of the movement bytes +342 and +343.
constexpr std::uint8_t kBit10 = 0x10;
constexpr std::uint8_t kBit01 = 0x01;
// Species lists shorter than five are filled up with 0, which the lookup must not take for a
// species.
struct BitRow {
    std::array<std::uint16_t, 5> species;
    std::uint8_t set342 = 0;
    std::uint8_t clear342 = 0;
    std::uint8_t set343 = 0;
    // Only when the bits of clear342 are set; otherwise the mask is 0.
    bool onlyWhenSet = false;
};
constexpr BitRow kBitRows[] = {
    {.species = {79, 96, 99, 113, 122}, .set342 = kBit10},
    {.species = {87}, .clear342 = kBit10, .set343 = kBit01},
    {.species = {105}, .clear342 = kBit10, .onlyWhenSet = true},
};

game::WriteBackMask ApplyBitRow(game::ObjView monster, const BitRow& row) {
    const std::uint8_t move1 = monster[CharaRecord::kMove1];
    // For species 105, a record whose bit 0x10 is already clear returns here and is not written
    // back.
    if (row.onlyWhenSet && (move1 & row.clear342) != row.clear342) return 0;
    // Bits are set first and cleared second, so clearing wins if a row names the same bit twice.
    // For species 87, a first byte of 0x30 becomes 0x20 and the second byte gains 0x01.
    monster.Set(CharaRecord::kMove1, static_cast<std::uint8_t>((move1 | row.set342) & ~row.clear342));
    monster.Set(CharaRecord::kMove2, static_cast<std::uint8_t>(monster[CharaRecord::kMove2] | row.set343));
    return game::WriteBack::kMainFields;
}

}  // namespace
}  // namespace misunderstanding_rows

namespace mur = misunderstanding_rows;

VeyraHackMisunderstanding::Mask VeyraHackMisunderstanding::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // Done before the new-item test because the number of worn rings can change long after a ring
    // was made. Below two worn, the same call passes false and takes the proof away again.
    if (mur::KindOf(obj) == mur::kPowerRing) {
        const bool proof = game::CountEquippedKind(mur::kPowerRing, game::EquipSlots::kAll) >= mur::kRustProofWorn;
        if (hack::SetItemCorrosionProof(obj, proof)) mask = game::WriteBack::kWholeRecord;
    }
    // Returns the mask collected so far, not 0, or a ring's changed proof would not be written
    // back.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return mask;
    mur::ConvertNewItem(obj);
    return mask | game::WriteBack::kWholeRecord;
}

VeyraHackMisunderstanding::Mask VeyraHackMisunderstanding::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsCharaChanged(obj)) return 0;
    const std::uint16_t species = obj[game::CharaRecord::kSpecies];
    const auto row = std::ranges::find_if(mur::kBitRows, [species](const mur::BitRow& r) {
        // The test for 0 is needed because the rows for 87 and 105 hold zeros in their unused
        // places; species 0 would otherwise match the row for 87.
        return species != 0 && game::IsListed(r.species, species);
    });
    return row == std::end(mur::kBitRows) ? 0 : mur::ApplyBitRow(obj, *row);
}

}  // namespace hacks

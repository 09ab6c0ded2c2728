// WaverItem: bracelets that never wear out, grass by the floor, the
// floor-start draws of new items, and faster, weaker monsters.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/item/waver_item.h"

namespace hacks {

namespace waver_item_rows {
namespace {

using game::BlessCurse;
using game::ItemRecord;

constexpr std::array<std::uint16_t, 12> kLastingRings{81, 84, 85, 87, 88, 90, 94, 95, 96, 98, 100, 101};

// ---- Grass at a floor start, by the current floor's last digit.
enum class GrassState : std::uint8_t { kKept, kCursed, kBlessed, kPlain };
constexpr std::uint16_t kFloorDigits = 10;
// Only the digits 6, 7 and 8 act: floors 6, 16 and 26 curse grass, 7, 17 and 27 bless it, and 8,
// 18 and 28 make it plain.
constexpr std::array<GrassState, kFloorDigits> kGrassByDigit{
    GrassState::kKept, GrassState::kKept,    GrassState::kKept,    GrassState::kKept,  GrassState::kKept,
    GrassState::kKept, GrassState::kCursed, GrassState::kBlessed, GrassState::kPlain, GrassState::kKept,
};

// The result says whether the item changed, and the caller uses it to decide on a write-back.
bool SetGrassState(game::ObjView item, GrassState state) {
    switch (state) {
    case GrassState::kKept: return false;
    case GrassState::kCursed: return game::SetBlessCurseState(item, BlessCurse::kCursed);
    case GrassState::kBlessed: return game::SetBlessCurseState(item, BlessCurse::kBlessed);
    case GrassState::kPlain: return game::RemoveBlessingElseCurse(item);
    }
    // Reached only by a value outside the four enumerators.
    return false;
}

// ---- New items.
constexpr std::uint32_t kRingOdds = 25;
constexpr std::array<std::uint16_t, 2> kRingKinds{104, 107};
constexpr std::uint32_t kScrollOdds = 60;
constexpr std::array<std::uint16_t, 13> kBlessedScrolls{198, 203, 206, 211, 212, 217, 218,
                                                        219, 220, 221, 222, 223, 224};
constexpr std::uint32_t kPotOdds = 16;
constexpr std::uint16_t kCursePot = 402;
constexpr std::uint32_t kGoodsOdds = 10;
constexpr std::uint32_t kFumaOdds = 16;
constexpr std::uint16_t kFumaStone = 567;
constexpr std::array<std::uint16_t, 6> kBooks{277, 283, 292, 296, 303, 328};

// The steps run in order and each reads the item as the previous one left it, so a later step can
// replace an earlier result. The scroll step alone also applies to items that appear after the
// floor start.
void ConvertNewItem(game::ObjView item) {
    const bool floorStart = hack::IsFloorStart();
    // The random test stands last, so a draw is used up only when the item qualifies.
    if (floorStart && game::IsRing(item) && game::ByteDrawBelow(kRingOdds)) {
        // GetRandom() & 1 picks one of the two.
        game::ChangeItemKind(item, kRingKinds[static_cast<unsigned>(game::GetRandom()) & 1U]);
    }
    if (game::IsListed(kBlessedScrolls, item[ItemRecord::kKind]) && game::ByteDrawBelow(kScrollOdds)) {
        game::SetBlessCurseState(item, BlessCurse::kBlessed);
    }
    if (floorStart && game::IsTsubo(item) && game::ByteDrawBelow(kPotOdds)) game::ChangeItemKind(item, kCursePot);
    // Takes an item of whatever type in this place state, including a ring or pot changed just
    // above.
    if (floorStart && item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && game::ByteDrawBelow(kGoodsOdds)) {
        if (game::ByteDrawBelow(kFumaOdds)) {
            game::ChangeItemKind(item, kFumaStone);
        } else {
            game::ChangeItemKind(item, game::PickRandomElement(kBooks));
            // Blesses the book after the kind change; the stone in the other branch keeps the
            // item's present state.
            game::SetBlessCurseState(item, BlessCurse::kBlessed);
        }
    }
}

// ---- Changed monsters: speed +2 and attack halved, the name left as it is
// (the driver takes the change as the monster's own after the hook).
constexpr std::uint32_t kFasterWeaker =
    game::EnhanceFlag::kUnmarked | game::EnhanceFlag::kSpeedUp | game::EnhanceFlag::kAttackHalf;
// Highest 16-bit value, so a row without an upper level has no real limit.
constexpr std::uint16_t kLastLevel = 0xFFFF;
struct MonsterRow {
    std::uint16_t species;
    std::uint16_t levelLo = 1;
    std::uint16_t levelHi = kLastLevel;
};
// A lone species covers level 1 and up, {88, 3, 3} means level 3 only and {123, 3, 4} levels 3 and
// 4. The lookup stops at the first match, so a species can have just one row.
constexpr MonsterRow kMonsterRows[] = {
    {76}, {83}, {101}, {105}, {106}, {107}, {111}, {122}, {88, 3, 3}, {123, 3, 4},
};

}  // namespace
}  // namespace waver_item_rows

namespace wir = waver_item_rows;

// Ring wear and grass are handled whether or not the item is new; only the last step is limited to
// new or changed items. The mask gathers what the earlier steps altered.
VeyraHackWaverItem::Mask VeyraHackWaverItem::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::ItemRecord;
    Mask mask = 0;
    // The refresh runs only for listed rings, and its result keeps an unaltered ring from being
    // written back.
    if (game::IsListed(wir::kLastingRings, obj[ItemRecord::kKind]) && game::RefreshRingDurability(obj)) {
        mask = game::WriteBack::kWholeRecord;
    }
    if (game::IsGrass(obj) && hack::IsFloorStart()) {
        // Floor 27 gives digit 7, hence blessed grass. The remainder is at most 9, which stays
        // inside the ten-entry table.
        const std::uint16_t digit = game::TheGameSnapshot().currentFloor % wir::kFloorDigits;
        if (wir::SetGrassState(obj, wir::kGrassByDigit[digit])) mask = game::WriteBack::kWholeRecord;
    }
    // Returns the mask rather than 0, so a ring or grass change made above still gets written.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return mask;
    wir::ConvertNewItem(obj);
    return mask | game::WriteBack::kWholeRecord;
}

VeyraHackWaverItem::Mask VeyraHackWaverItem::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // Ends the call early for an unchanged monster, so the speed and attack changes are not
    // applied over and over.
    if (!game::IsCharaChanged(obj)) return 0;
    const std::uint16_t species = obj[game::CharaRecord::kSpecies];
    const auto row = std::ranges::find(wir::kMonsterRows, species, &wir::MonsterRow::species);
    if (row == std::end(wir::kMonsterRows)) return 0;
    const std::uint16_t level = obj[game::CharaRecord::kLevel];
    // Both ends of the level range are included.
    if (row->levelLo <= level && level <= row->levelHi) game::EnhanceCharaByFlags(obj, wir::kFasterWeaker);
    return game::WriteBack::kMainFields;
}

}  // namespace hacks

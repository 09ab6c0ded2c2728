// VeyraRestriction: the hero's caps, the game's own limits at each floor
// start, the blessings and curses of new Ereki boxes, and the monster value
// table with its floor bonuses.

#include "hacks/ereki/veyra_restriction.h"

#include <array>
#include <cstdint>

#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/ereki/veyra_restriction_rows.h"

namespace hacks::veyra_restriction_rows {
namespace {

constexpr std::uint16_t kHeroMaxHpCap = 100;
constexpr std::uint16_t kHeroMaxStrengthCap = 8;

// A new box: left as it is, blessed or cursed, by these weights in 256.
enum class BoxDraw { kLeave, kBless, kCurse };
// The drawn index is cast straight to BoxDraw, so the weights must stand in the enum's order. 4 of
// 256 makes one box in 64 blessed and one in 64 cursed.
constexpr std::array<std::uint32_t, 3> kBoxDrawWeights{248, 4, 4};

// c = 2 x (F / 10) x (F / 10 + r mod 2), l = (r mod F) / 3, drawn in that order.
FloorBonuses DrawFloorBonuses(std::uint16_t floor) {
    constexpr std::uint32_t kFloorsPerBand = 10;
    constexpr std::uint32_t kBandDrawSpan = 2;
    constexpr std::uint32_t kAttackDivisor = 3;
    // Floor 37 has 3 bands: hp is 2 x 3 x 3 = 18 or 2 x 3 x 4 = 24, and attack is 0 to 36 divided
    // by 3, so 0 to 12. Below floor 10 the band count is 0 and with it the hp bonus, though its
    // draw is still made.
    const std::uint32_t bands = floor / kFloorsPerBand;
    const std::uint32_t hp = 2 * bands * (bands + game::GetRandomBelow(kBandDrawSpan));
    const std::uint32_t attack = game::GetRandomBelow(floor) / kAttackDivisor;
    return {static_cast<std::uint16_t>(hp), static_cast<std::uint16_t>(attack)};
}

}  // namespace
}  // namespace hacks::veyra_restriction_rows

namespace hacks {

namespace veyra_rows = veyra_restriction_rows;
using game::ItemRecord;
using game::WriteBack;

void VeyraHackVeyraRestriction::Cds1Veyra() {
    game::PatchGameSeqC72D4(veyra_rows::kHeroMaxHpCap);
    game::PatchChr2BBC1(veyra_rows::kHeroMaxStrengthCap);
}

VeyraHackVeyraRestriction::Mask VeyraHackVeyraRestriction::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // Joined with | and not ||, so a change to the HP does not skip the strength cap.
    return game::CapHeroMaxHp(obj, veyra_rows::kHeroMaxHpCap) |
           game::CapHeroMaxStrength(obj, veyra_rows::kHeroMaxStrengthCap);
}

VeyraHackVeyraRestriction::Mask VeyraHackVeyraRestriction::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    const std::uint16_t kind = obj[ItemRecord::kKind];
    // A box that only changed within its family keeps the state it has and gets no second draw.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) || !game::IsErekiBoxKind(kind) ||
        game::IsSameErekiFamily(kind, obj[ItemRecord::kKindStampCopy])) {
        return 0;
    }
    switch (static_cast<veyra_rows::BoxDraw>(game::ChooseWeightedIndex(veyra_rows::kBoxDrawWeights))) {
    case veyra_rows::BoxDraw::kLeave: break;
    case veyra_rows::BoxDraw::kBless: game::SetBlessCurseState(obj, game::BlessCurse::kBlessed); break;
    case veyra_rows::BoxDraw::kCurse: game::SetBlessCurseState(obj, game::BlessCurse::kCursed); break;
    }
    // Reported after kLeave too, though that draw changes nothing in the record.
    return WriteBack::kWholeRecord;
}

VeyraHackVeyraRestriction::Mask VeyraHackVeyraRestriction::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // Drawn before the name test, so a monster already marked still uses up both draws; moving
    // this line would shift the random sequence for whatever draws next.
    const veyra_rows::FloorBonuses bonuses = veyra_rows::DrawFloorBonuses(game::TheGameSnapshot().currentFloor);
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    using Row = veyra_rows::MonsterRow;
    // Species 87 at level 3, for example, has no row: its values stay, but the name step below
    // still runs.
    if (const Row* row = FindSpeciesLevelRow<Row>(veyra_rows::kMonsterRows, obj)) {
        game::SetCharaStatusMarked(obj, row->With(bonuses));
    }
    return WriteBack::kMainFields | game::AppendCharaNameText(obj, {}, game::kRestoreDefaultStatus);
}

}  // namespace hacks

// The Thunder hack: its bracelet, item rules, techniques, statuses and seal rows.

#include "hacks/special_attack/thunder.h"

#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/patches/main_module_patches.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hack/monster_status_rows.h"
#include "hack/tsubo_contents.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/special_attack/thunder_rows.h"
#include "items/original_item_ring_effects.h"

namespace hacks {

namespace thunder_rows {
namespace {

using game::IsListed;
using game::ItemRecord;

std::uint8_t DungeonType() { return game::TheGameSnapshot().dungeonType; }

// Kind 99 stands in both bracelet lists, so the kind alone does not decide: the dungeon type must
// match as well.
bool IsDungeonBracelet(const DungeonBracelets& bracelets, std::uint16_t kind) {
    return DungeonType() == bracelets.dungeonType && IsListed(bracelets.kinds, kind);
}

// The rules of every tick; true when the item changed.
bool ApplyThunderItemTick(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    // Runs on every call, new item or not, so durability lost in play is put back to 0.
    if (IsDungeonBracelet(kUraHakujaBracelets, kind) || IsDungeonBracelet(kHakujaBracelets, kind)) {
        return game::SetItemDurability(item, 0);
    }
    // A written scroll is judged by the kind it holds, because its own kind is the same for all of
    // them. It then goes through ChangeItemKind with the kind it already has.
    if (kind == game::ItemKind::kWrittenScroll && IsListed(kFireScrolls, item[ItemRecord::kWrittenKind])) {
        return game::ChangeItemKind(item, game::ItemKind::kWrittenScroll);
    }
    return false;
}

// The kind changes first so that the state is rerolled for the new kind. Weapons and shields come
// through here; staffs, scrolls and gitan change their kind without a reroll.
void Renew(game::ObjView item, std::uint16_t kind) {
    game::ChangeItemKind(item, kind);
    game::RerollItemState(item);
}

void TurnNewWeapon(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    // Special weapons and the kept kinds 11 and 23 leave before any draw is made.
    if (!game::IsWeaponKind(kind) || game::IsSpecialWeapon(kind) || IsListed(kKeptWeapons, kind)) return;
    // 8 in 256 is one in 32, drawn only for an item with a stamp copy. A failed draw falls
    // through, so in dungeon type 15 the same weapon still gets the second draw of 6 in 256.
    if (game::HasKindStampCopy(item) && game::ByteDrawBelow(kTurnedWeaponOdds)) {
        Renew(item, kTurnedWeapon);
    } else if (DungeonType() == game::kDungeonHakuja && game::ByteDrawBelow(kHakujaWeaponOdds)) {
        Renew(item, kHakujaWeapon);
    } else {
        // Five kinds stand twice in this list, so they come twice as often as kinds 8 and 4.
        Renew(item, game::PickRandomElement(kWeapons));
    }
}

void TurnNewShield(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!game::IsShieldKind(kind) || game::IsSpecialShield(kind)) return;
    // The shop draw of 50 in 256, about one in five, comes first; a shop shield that misses it is
    // treated like any other shield.
    if (hack::IsState80ItemAtFloorStart(item) && game::ByteDrawBelow(kShopShieldOdds)) {
        Renew(item, game::PickRandomElement(kShopShields));
    } else if (DungeonType() == game::kDungeonHakuja && game::ByteDrawBelow(kHakujaShieldOdds)) {
        Renew(item, kHakujaShield);
    } else {
        Renew(item, game::PickRandomElement(kShields));
    }
}

void CurseNewBracelet(game::ObjView item) {
    if (IsDungeonBracelet(kUraHakujaBracelets, item[ItemRecord::kKind])) {
        game::SetBlessCurseState(item, game::BlessCurse::kCursed);
    }
}

void TurnNewStaff(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!game::IsStaffKind(kind)) return;
    // Kind 365 skips the draw; any other staff passes once in eight. A staff that fails keeps both
    // its kind and its charges.
    if (kind != kAlwaysThunderStaff && !game::ByteDrawBelow(kThunderStaffOdds)) return;
    game::ChangeItemKind(item, kThunderStaff);
    // Gives 4 to 7 charges.
    game::SetItemNumber(item, kFewestCharges + static_cast<std::int32_t>(game::GetRandomBelow(kChargeDraws)));
}

void TurnNewScroll(game::ObjView item) {
    if (!game::IsScrollKind(item[ItemRecord::kKind])) return;
    // A wet scroll is judged by the scroll it holds. It becomes kind 220, which is no fire scroll,
    // so below it is subject only to the odds, like an ordinary scroll.
    if (item[ItemRecord::kKind] == game::ItemKind::kWetScroll && IsListed(kFireScrolls, game::GetItemAuxValue(item))) {
        game::ChangeItemKind(item, kWetFireScrollBecomes);
    }
    // The kind is read afresh because the wet scroll step may have changed it. Fire scrolls always
    // turn; others do so once in eight, and one in eight of the rest becomes a book, about 11
    // percent in all.
    if (IsListed(kFireScrolls, item[ItemRecord::kKind]) || game::ByteDrawBelow(kScrollTurnOdds)) {
        game::ChangeItemKind(item, game::PickRandomElement(kTurnedScrolls));
    } else if (game::ByteDrawBelow(kScrollBookOdds)) {
        const bool deepShop = game::TheGameSnapshot().currentFloor >= kDeepShopBookFloor &&
                              hack::IsState80ItemAtFloorStart(item);
        game::ChangeItemKind(item, deepShop ? kDeepShopBook : game::PickRandomElement(kScrollBooks));
    }
}

void TurnNewGitan(game::ObjView item, game::GameAddress address) {
    if (item[ItemRecord::kKind] != game::ItemKind::kGitanPile) return;
    // The pot is tested first, so gitan inside pot 400 turns at any time and draws from five
    // books, while other gitan turns only at a floor start.
    if (hack::IsTsuboContentOf(kGitanPot, address)) {
        game::ChangeItemKind(item, game::PickRandomElement(kPotGitanBooks));
    } else if (hack::IsFloorStart()) {
        game::ChangeItemKind(item, kFloorStartGitanBook);
    }
}

}  // namespace
}  // namespace thunder_rows

int VeyraHackThunder::Init() {
    static constexpr ItemRegistrationRow kItems[] = {
        {MakeItem<items::OriginalItemRingOnigiri>, thunder_rows::kOnigiriRingKind}};
    RegisterItems(*this, kItems);
    return 0;
}

VeyraHackThunder::Mask VeyraHackThunder::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    using namespace thunder_rows;
    // The tick rules come before the new-item test because they must hold for old items too. Their
    // result matters only for the early return: a new item is written back whole in any case.
    const bool changed = ApplyThunderItemTick(obj);
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return changed ? game::WriteBack::kWholeRecord : 0;
    // Each step reads the kind itself and leaves items of other kinds alone, so they can run in a
    // row without an else.
    TurnNewWeapon(obj);
    TurnNewShield(obj);
    CurseNewBracelet(obj);
    TurnNewStaff(obj);
    TurnNewScroll(obj);
    TurnNewGitan(obj, objAddress);
    return game::WriteBack::kWholeRecord;
}

void VeyraHackThunder::Cds1Map() {
    game::FillSection4Rows(thunder_rows::kSection4Row);
    game::SetSection9Variant(true);
}

void VeyraHackThunder::Cds1MonsterStatus() {
    hack::ChangeSleepWakeRows(monsterStatus, thunder_rows::kSleepRows);
    // These are the fixed drops of types 181 to 183, set at the floor start; types 286 to 288 get
    // theirs in Cds3MonsterStatus.
    hack::ChangeDropRows(monsterStatus, thunder_rows::kDrops);
}

void VeyraHackThunder::Cds3Higi() {
    using namespace thunder_rows;
    const auto worn = static_cast<std::size_t>(game::CountEquippedKind(kWornBracelet, game::EquipSlots::kAll));
    // The count serves as an index: 0 gives 2, 1 gives 4, 2 gives 10. Three or more would read
    // past the array, so they fall back to the first entry.
    game::PatchMainAEBC(worn < kMainAEBCByWorn.size() ? kMainAEBCByWorn[worn] : kMainAEBCByWorn[0]);
}

void VeyraHackThunder::Cds3MonsterStatus() {
    using namespace thunder_rows;
    ChangeDropsDrawnFrom(monsterStatus, kTurnDrops, kTurnDropItems);
}

void VeyraHackThunder::InitTokushuGouseiTable() {
    using namespace thunder_rows;
    // The constant rows are copied into a vector, so the table built here does not refer to the
    // array.
    tokushuGouseiRows_ = game::TokushuGouseiRows(std::vector(std::begin(kSealRows), std::end(kSealRows)));
}

int VeyraHackThunder::AddHaveItem() {
    using namespace thunder_rows;
    AddIdentifiedItems(kStartingItems);
    // Added on top of the common items, not in place of them. The return value is 1 either way.
    if (DungeonType() == game::kDungeonHakuja) AddIdentifiedItems(kHakujaStartingItems);
    return 1;
}

void VeyraHackThunder::ChangeHigi() {
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // A true copy, taken before any flag changes. The edits below go into the shared snapshot, and
    // without this earlier state there would be nothing to compare them with.
    const game::HigiFlags held = snapshot.higiFlags;
    ClearAllHigiInCopyAtStart();
    if (hack::IsFloorStart()) {
        for (const std::uint16_t id : thunder_rows::kFloorStartForgotten) {
            game::ChangeHigiFlag(snapshot.higiFlags, id, game::HigiFlagOp::kClear);
        }
    }
    // Passes the old and the new flags, so that only the stretches that differ are written to game
    // memory.
    game::WriteDifferingRuns(game::kHigiFlags.address, held, snapshot.higiFlags);
}

}  // namespace hacks

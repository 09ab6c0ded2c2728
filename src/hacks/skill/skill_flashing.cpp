// SkillFlashing: the learning table and its tries, the hero and item hooks
// and the floor-start patches.

#include "hacks/skill/skill_flashing.h"

#include <algorithm>
#include <string>

#include "game/data/higi.h"
#include "game/memory/game_memory.h"
#include "game/patches/work_area_routines.h"
#include "game/records/chara_record.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/brace_format.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/kind_rows.h"
#include "hacks/skill/skill_flashing_rows.h"

namespace hacks {

namespace {

namespace sfr = skill_flashing_rows;
using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// The prerequisite is known, or there is none.
bool MeetsPrerequisite(const game::HigiFlags& flags, std::uint16_t id) {
    // The search stops at the first row for the id, so a second row for the same technique would
    // have no effect.
    const auto row = std::ranges::find(sfr::kPrerequisites, id, &sfr::Prerequisite::technique);
    return row == std::end(sfr::kPrerequisites) || game::HasHigiFlag(flags, row->required);
}

// The first row that matches wins, so a narrow row must stand before a wider one that overlaps it.
// Both ends of the technique range are inclusive.
std::uint8_t OneInOf(std::int32_t technique, std::int32_t family, std::int32_t level) {
    for (const sfr::FlashChance& row : sfr::kFlashChances) {
        if (technique < row.first || technique > row.last) continue;
        if (row.family != sfr::kAnyFamily && row.family != family) continue;
        if (row.level != sfr::kAnyLevel && row.level != level) continue;
        return row.oneIn;
    }
    return sfr::kUnlistedOneIn;
}

// The bit into the game, then the message.
void Learn(std::uint16_t id, hack::VeyraHackSubWindowMessageControl* messages) {
    game::HigiFlags& flags = game::TheGameSnapshot().higiFlags;
    // A copy of the old bits, because flags refers to the snapshot itself and is changed in place.
    // The write compares the two, and later checks on this snapshot already see the technique as
    // known.
    const game::HigiFlags held = flags;
    game::ChangeHigiFlag(flags, id, game::HigiFlagOp::kSet);
    game::WriteDifferingRuns(game::kHigiFlags.address, held, flags);
    if (messages == nullptr) return;
    const std::string name = game::HigiNameOf(id, game::DataSource::kPristine);
    messages->AddMessage(game::BraceFormat(sfr::kLearnedFormat, {name, sfr::kLearnedText}));
}

// The sizes of a new item.
void SettleNewItem(game::ObjView item) {
    // The branches exclude one another, so an item gets the treatment of the first match alone. A
    // kind that matches none keeps its values.
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (game::IsWeaponOrShieldKind(kind)) {
        VeyraHackSkillFlashing::AdjustWeaponShield(item, VeyraHackSkillFlashing::WeaponShieldPass::kFresh);
    } else if (kind == sfr::kPakorepuBracelet) {
        game::SetItemDurability(item, sfr::kPakorepuDurability);
        game::SetItemAuxValue(item, sfr::kPakorepuAux);
    } else if (game::IsStaffKind(kind)) {
        VeyraHackSkillFlashing::SetStaffCharges(item);
    } else if (game::IsTsuboKind(kind)) {
        game::SetItemNumber(item, game::IsListed(sfr::kSmallPots, kind) ? sfr::kSmallPotSize : sfr::kPotSize);
    }
}

}  // namespace

// Family 3 at level 2 becomes 3 * 256 + 2 = 770, the key TryFlash forms as 3 << 8 | 2. The level
// must stay within 0 to 255: family 3 at level 256 would give 1024, which is family 4 at level 0.
void SkillFlashTable::Add(std::int32_t family, std::int32_t level, std::int32_t technique) {
    // An equal key goes after the entries already there.
    rows_.emplace((family & 0xFFFFFF) * 256 + level, technique);
}

void SkillFlashTable::AddRows(std::span<const SkillFlashRow> rows) {
    for (const SkillFlashRow& row : rows) Add(row.family, row.level, row.technique);
}

void SkillFlashTable::Clear() { rows_.clear(); }

bool SkillFlashTable::Empty() const { return rows_.empty(); }

bool SkillFlashTable::RollFlashChance(std::int32_t technique, std::int32_t family, std::int32_t level) {
    // A draw of 0 is the hit, so a row with oneIn 8 succeeds on one of the eight values 0 to 7.
    return game::GetRandomBelow(OneInOf(technique, family, level)) == 0;
}

std::int32_t SkillFlashTable::TryFlash(std::uint8_t family, std::uint8_t level,
                                       hack::VeyraHackSubWindowMessageControl* messages) {
    const game::HigiFlags& flags = game::TheGameSnapshot().higiFlags;
    // An unlisted family and level give an empty range, so nothing is drawn or learned.
    const auto [first, last] = rows_.equal_range(family << 8 | level);
    for (auto row = first; row != last; ++row) {
        const std::int32_t technique = row->second;
        // An id that names no technique is passed over without a draw.
        if (technique <= 0 || technique > 0xFFFF) continue;
        const auto id = static_cast<std::uint16_t>(technique);
        // Known techniques are passed over before the draw, so they neither use up a random number
        // nor block the rows behind them.
        if (game::HasHigiFlag(flags, id)) continue;
        if (!RollFlashChance(technique, family, level)) continue;
        // Tested after the draw, so an unmet prerequisite has already cost a random number; the
        // loop then goes on to the next row.
        if (!MeetsPrerequisite(flags, id)) continue;
        Learn(id, messages);
        // Earlier rows have the better chance. With two unknown techniques at 1 in 4 each and no
        // prerequisites, the second is learned with 3/4 * 1/4 = 3/16.
        break;
    }
    return 0;
}

// Clearing comes first because Add never replaces a row: a second build would otherwise double the
// rows and give each technique an extra try.
void VeyraHackSkillFlashing::BuildHigiTable() {
    flashTable.Clear();
    flashTableMode = kNormalRowsMode;
    flashTable.AddRows(sfr::kNormalFlashRows);
}

bool VeyraHackSkillFlashing::AdjustWeaponShield(game::ObjView item, WeaponShieldPass pass) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    bool changed = false;
    // The turn pass skips the capacity, so a capacity changed since the item was fresh is not
    // reset; the prices further down are set on both passes.
    if (pass == WeaponShieldPass::kFresh) {
        if (const sfr::SealCapacityRow* row = RowListingKind(sfr::kSealCapacities, kind)) {
            changed |= game::SetSealCapacity(item, row->capacity);
        }
    }
    if (kind == sfr::kRepricedWeapon) {
        changed |= game::SetItemPrices(item, sfr::kRepricedBuyPrice, sfr::kRepricedSellPrice, game::kKeepPrice);
    }
    return changed;
}

bool VeyraHackSkillFlashing::SetStaffCharges(game::ObjView item) {
    // Number and aux value are remembered before the write, because the result compares both with
    // what the item holds afterwards.
    const std::int32_t number = game::GetItemNumber(item);
    const std::uint16_t aux = item[ItemRecord::kAuxValue];
    // The low bit of the draw adds 0 or 1 to the fewest charges. The chargeless staff takes no
    // draw.
    const std::int32_t charges = item[ItemRecord::kKind] == sfr::kChargelessStaff
                                     ? 0
                                     : sfr::kFewestCharges + (game::GetRandom() & 1);
    game::SetItemNumber(item, charges);
    return game::GetItemNumber(item) != number || item[ItemRecord::kAuxValue] != aux;
}

void VeyraHackSkillFlashing::ClearMessagesAtAdventureStart() {
    // Both tests are needed: the floor start alone would empty the messages on each new floor, and
    // floor 1 alone would do so throughout that floor.
    if (hack::IsFloorEqual(1) && hack::IsFloorStart()) messages.Clear();
}

VeyraHackSkillFlashing::Mask VeyraHackSkillFlashing::FlashRecordedMonster(game::ObjView hero,
                                                                          SkillFlashTable& table) {
    // Family in the high byte, level in the low one: 0x0502 is family 5 at level 2.
    const std::uint16_t recorded = hero[CharaRecord::kWord398];
    if (recorded == 0) return 0;
    const auto family = static_cast<std::uint8_t>(recorded >> 8);
    auto level = std::min(static_cast<std::uint8_t>(recorded & 0xFF), sfr::kHighestFlashLevel);
    // Overrides the capped level, so rows for these families have to be listed at level 1 to be
    // found.
    if (game::IsListed(sfr::kLevelOneFamilies, family)) level = 1;
    table.TryFlash(family, level, &messages);
    // Cleared whether or not anything was learned; otherwise the same monster would be tried again
    // on the next pass.
    hero.Set(CharaRecord::kWord398, 0);
    return WriteBack::kWord398;
}

bool VeyraHackSkillFlashing::StripUnequippedSeals(game::ObjView item, game::GameAddress address,
                                                  std::span<const std::uint8_t> seals) {
    // Whether the item is equipped is asked by address, so the address must belong to the item
    // passed in.
    if (!game::IsWeaponOrShieldKind(item[ItemRecord::kKind]) || game::IsEquippedWeaponOrShield(address)) return false;
    if (!game::RemoveSealsOf(item, seals)) return false;
    game::SetIdentified(item);
    return true;
}

VeyraHackSkillFlashing::Mask VeyraHackSkillFlashing::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    ClearMessagesAtAdventureStart();
    // Tested before the table is looked at, so the rows are not built until a first monster has
    // been recorded.
    if (obj[CharaRecord::kWord398] == 0) return 0;
    if (flashTableMode != kNormalRowsMode) BuildHigiTable();
    return FlashRecordedMonster(obj, flashTable);
}

VeyraHackSkillFlashing::Mask VeyraHackSkillFlashing::ObjConvertItem(ObjView obj, ObjExtView,
                                                                    GameAddress objAddress) {
    Mask result = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        SettleNewItem(obj);
        result = WriteBack::kWholeRecord;
    }
    // The fresh step above does not wait for a turn, while the upkeep below runs once the counter
    // has changed. A fresh item can go through both in one call.
    if (!hack::TurnCounterChanged()) return result;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (game::IsWeaponOrShieldKind(kind) && AdjustWeaponShield(obj, WeaponShieldPass::kTurn)) {
        result |= WriteBack::kWholeRecord;
    }
    // A durability of 0 stays 0; another value is put back to the fixed one, which undoes wear
    // since the last turn.
    if (kind == sfr::kPakorepuBracelet && game::GetItemDurability(obj) != 0) {
        game::SetItemDurability(obj, sfr::kPakorepuDurability);
        game::SetItemAuxValue(obj, sfr::kPakorepuAux);
        result |= WriteBack::kWholeRecord;
    }
    if (StripUnequippedSeals(obj, objAddress, sfr::kStrippedSeals)) result |= WriteBack::kWholeRecord;
    return result;
}

void VeyraHackSkillFlashing::Cds1Item() {
    game::WriteDungeonStateBytes158E(sfr::kDungeonStateBytes);
}

void VeyraHackSkillFlashing::Cds1Map() {
    // Below the first floor every word keeps the game's.
    if (!hack::IsFloorNumberInRange(sfr::kFirstSection4Floor, sfr::kLastSection4Floor)) return;
    // The Hard variant calls this method before its own patches, so a change here reaches both
    // hacks.
    SetSection4RowsWord(sfr::kSection4Word, sfr::kSection4Value);
}

}  // namespace hacks

/*
 * Strengthens monsters and replaces item kinds from constant tables. StrengthenOnce skips a marked
 * name, lets ApplyMonsterRow look up a row in each table until one has it, and then sets the mark.
 * The row's rule changes the stats, after which a held staff or a gift may follow.
 * ApplyKindChanges works on items separately, with its own path for wet scrolls.
 */
#include "hacks/common/strengthen_rows.h"

#include <algorithm>
#include <array>

#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table_copy.h"

namespace hacks {

namespace {

using game::CharaRecord;
using game::ItemRecord;

// Floors 5 to 9999: the floor minus 5 as a 16-bit value is at most 9994.
bool IsOnFloor5To9999() {
    // Floor 4 gives -1, which wraps to 65535 and fails, so one comparison checks both ends.
    return static_cast<std::uint16_t>(game::TheGameSnapshot().currentFloor - 5) <= 9994;
}

// The monster's first held item, when it is a record of the object table:
// a staff of the list with 3 to 5 charges, stamped as seen.
void GiveHeldStaff(game::ConstObjView monster, const HeldStaffRule& held) {
    const game::GameAddress address = game::GetCharaHeldItemAddress(monster);
    if (address.IsZero()) return;
    game::ObjRecordBuffer buffer{};
    const game::ObjView item(buffer);
    if (!game::ReadTableRecord(address, item)) return;
    game::ChangeItemKind(item, held.kinds[game::GetRandomBelow(held.kinds.size())]);
    game::SetItemNumber(item, 3 + static_cast<std::int32_t>(game::GetRandomBelow(3)));
    game::StampItemKind(item, game::KindStamp::kFirst);
    game::WriteObjRecord(address, item);
}

// Fills an empty hand only. The order of the draws is part of each rule, since swapping them would
// give other results from the same random sequence.
void GiveHeldGift(game::ObjView monster, const HeldGiftRule& gift) {
    if (!game::GetCharaHeldItemAddress(monster).IsZero()) return;
    std::uint8_t flags = gift.flags[0];
    std::int32_t number = 0;
    bool numberDrawn = false;
    switch (gift.draw) {
    case GiftDraw::kKind:
        break;
    case GiftDraw::kNumberThenKind:
        number = 3 + static_cast<std::int32_t>(game::GetRandomBelow(3));
        numberDrawn = true;
        break;
    case GiftDraw::kFlagsThenKind:
        flags = gift.flags[game::GetRandomBelow(gift.flags.size())];
        break;
    }
    const std::uint32_t k = game::GetRandomBelow(gift.kinds.size());
    // Kind and number share the index k, so the two lists must stay in step.
    if (!numberDrawn) number = gift.numbers[k];
    game::SetCharaHeldItemKind(gift.kinds[k], flags, number, 0, monster);
}

void ApplyRow(game::ObjView monster, const MonsterRow& row) {
    switch (row.rule) {
    case MonsterRule::kStats:
        game::SetCharaStatusMarked(monster, row.rows[0]);
        break;
    case MonsterRule::kChance:
        // A value of 16384 picks rows[0] in a quarter of the draws.
        game::SetCharaStatusMarked(monster, row.rows[DrawBelow65536(row.value) ? 0 : 1]);
        break;
    case MonsterRule::kPick: {
        const std::uint32_t r = game::GetRandomBelow(row.value);
        // With value 5 and two rows, remainder 0 takes the first row and 1 to 4 the second.
        game::SetCharaStatusMarked(monster, row.rows[std::min<std::uint32_t>(r, row.rowCount - 1u)]);
        break;
    }
    case MonsterRule::kScaleFrom5:
        if (!IsOnFloor5To9999()) break;
        [[fallthrough]];
    case MonsterRule::kScale:
        game::EnhanceCharaByFlags(monster, row.value);
        break;
    }
    // Reached after every rule, even when kScaleFrom5 skipped its scaling on this floor.
    if (row.held.kinds[0] != 0) GiveHeldStaff(monster, row.held);
    if (row.gift.kinds[0] != 0) GiveHeldGift(monster, row.gift);
}

}  // namespace

const MonsterRow* MonsterTable::Find(std::uint16_t species, std::uint16_t level) const {
    if (species >= kFirstSpecies && species <= kLastSpecies) {
        const auto& levels = index_[species - kFirstSpecies];
        // Level 0 is the every-level key and levels from 5 on lie outside the index, so both skip
        // the exact lookup and fall back to the every-level row.
        std::uint8_t k = level >= 1 && level < kLevelKeys ? levels[level] : kNoRow;
        if (k == kNoRow) k = levels[kEveryLevel];
        if (k != kNoRow) return &rows_[k];
    }
    return nullptr;
}

game::WriteBackMask StrengthenOnce(game::ObjView monster, const MonsterTable& table, const MonsterTable* base) {
    const std::array<const MonsterTable*, 2> tables{&table, base};
    return StrengthenOnce(monster, std::span(tables).first(base ? 2 : 1));
}

game::WriteBackMask StrengthenOnce(game::ObjView monster, std::span<const MonsterTable* const> tables) {
    if (!game::IsCharaNameUnmarked(monster)) return 0;
    for (const MonsterTable* table : tables) {
        // The first table with a row ends the search, so earlier tables override later ones.
        if (ApplyMonsterRow(monster, *table)) break;
    }
    return game::AppendCharaNameText(monster, "", game::kRestoreDefaultStatus);
}

bool ApplyMonsterRow(game::ObjView monster, const MonsterTable& table) {
    const MonsterRow* row = table.Find(monster[CharaRecord::kSpecies], monster[CharaRecord::kLevel]);
    if (row == nullptr) return false;
    ApplyRow(monster, *row);
    return true;
}

void ApplyKindChanges(game::ObjView item, std::span<const KindChange> rows) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const auto rowOf = [&](std::uint16_t k) {
        return std::find_if(rows.begin(), rows.end(), [k](const KindChange& row) { return row.kind == k; });
    };
    if (kind == game::ItemKind::kWetScroll) {
        const std::uint16_t former = game::GetItemAuxValue(item);
        if (const auto wet = rowOf(kind); wet != rows.end()) {
            // Unused entries of formerKinds are 0, so a former kind of 0 must be excluded or it
            // would match them.
            if (former != 0 && std::ranges::find(wet->formerKinds, former) != wet->formerKinds.end()) {
                game::SetItemAuxValue(item, wet->newKind);
            }
            return;
        }
        const auto row = rowOf(former);
        // Rows with a draw or a floor limit are passed over here, so wet scrolls never use up a
        // draw.
        if (row != rows.end() && game::IsScrollKind(former) && row->drawBelow == 0 && row->floorBelow == 0) {
            game::SetItemAuxValue(item, row->newKind);
        }
        return;
    }
    const auto row = rowOf(kind);
    if (row == rows.end()) return;
    // The draw comes before the floor test, so it is spent even when the floor then refuses the
    // change. A drawBelow of 64 passes one time in four.
    if (row->drawBelow != 0 && !DrawBelow256(row->drawBelow)) return;
    if (row->floorBelow != 0 && game::TheGameSnapshot().currentFloor >= row->floorBelow) return;
    // The finish and the number belong to the new kind, so they are left out when the change
    // reports failure.
    if (!game::ChangeItemKind(item, row->newKind)) return;
    ApplyKindFinish(item, row->finish);
    SetDrawnNumber(item, row->number);
}

void ApplyKindFinish(game::ObjView item, KindFinish finish) {
    switch (finish) {
    case KindFinish::kKept: break;
    case KindFinish::kBlessed: game::SetBlessCurseState(item, game::BlessCurse::kBlessed); break;
    case KindFinish::kPlain: game::RemoveBlessingElseCurse(item); break;
    }
}

}  // namespace hacks

// The ZibunHojo hack: gitan cap, staff charges and kind changes, the
// strengthening of new monsters, its floor-start patches and pop tables.

#include "hacks/escape/zibun_hojo.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/kind_rows.h"
#include "hacks/escape/zibun_hojo_rows.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace {

namespace rows = zibun_hojo_rows;
using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// The pass stamps no monster while this counter runs; a strengthened one is remembered until then.
constexpr auto kSubstituteCounter = CharaRecord::StatusCounterAt(410);

// The tier of the first row of the dungeon type holding the current floor;
// 0 on any other floor, without a draw.
std::uint8_t DrawTier(std::uint8_t dungeonType, std::uint16_t floor) {
    // On floor 28 of a kHakujaLike dungeon the second row applies: 15% of monsters are
    // strengthened, and 10 in 15 of those get the low tier. That makes 10% tier 2, 5% tier 3 and
    // 85% tier 0.
    for (const rows::TierRow& row : rows::kTiers) {
        if (!row.types.Has(dungeonType) || !OnAnyOf(row.floors, floor)) continue;
        // A miss ends the search, so a later row covering the same floor gives no second chance.
        if (!ChanceHits(row.strengthened)) return 0;
        return ChanceHits(row.lowTier) ? row.low : row.high;
    }
    return 0;
}

// Families 74 to 132 qualify, less the three excluded ones. Family 122 passes at level 1 but not
// at level 2.
bool IsStrengthenedFamily(std::uint16_t family, std::uint16_t level) {
    if (family < rows::kFirstStrongFamily || family > rows::kLastStrongFamily) return false;
    if (std::ranges::find(rows::kNeverStrongFamilies, family) != std::end(rows::kNeverStrongFamilies)) return false;
    return family != rows::kLevelOneOnlyFamily || level == 1;
}

}  // namespace

// Each staff object is handed over to the hack together with its kind and floor range, here from
// floor 1 to the last.
int VeyraHackZibunHojo::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemStaffTakatobi>(), rows::kTakatobiStaff, 1, hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemStaffYarisugo>(), rows::kYarisugoStaff, 1, hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemStaffMuteki>(), rows::kMutekiStaff, 1, hack::kToLastFloor);
    return 0;
}

hack::VeyraHack::Mask VeyraHackZibunHojo::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    if (obj[CharaRecord::kGitan] <= rows::kGitanCap) return 0;
    obj.Set(CharaRecord::kGitan, rows::kGitanCap);
    return WriteBack::kCharaBlock;
}

// Charges are drawn only for a new or changed item, but the two kind changes further down are
// tested on every pass. They end by themselves, because neither resulting kind is one of the kinds
// tested for.
hack::VeyraHack::Mask VeyraHackZibunHojo::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        if (const rows::ChargeRow* row = RowListingKind(rows::kCharges, obj[ItemRecord::kKind])) {
            // The draw is below the spread, so first 3 with spread 4 gives 3 to 6 charges, and
            // kind 358 with spread 0 gets exactly 1.
            game::SetItemNumber(obj, row->first + static_cast<std::int32_t>(game::GetRandomBelow(row->spread)));
        }
        mask |= WriteBack::kWholeRecord;
    }
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (kind == rows::kScrollStaff) {
        game::ChangeItemKind(obj, rows::kScrollOfStaff);
        game::RemoveBlessingElseCurse(obj);
        mask |= WriteBack::kWholeRecord;
    } else if (kind == rows::kRiceBallStaff) {
        game::ChangeItemKind(obj, rows::kRiceBallOfStaff);
        mask |= WriteBack::kWholeRecord;
    }
    return mask;
}

// Draws a tier once per new monster. While the counter at +410 runs, the monster keeps looking
// new, so its slot in strengthened_ tells later passes that the draw is done. The marked bit at
// the end is handled separately and does not depend on any draw.
hack::VeyraHack::Mask VeyraHackZibunHojo::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    Mask mask = 0;
    const std::uint16_t family = obj[CharaRecord::kSpecies];
    const std::uint8_t level = obj[CharaRecord::kLevel] & 0xFF;
    // An address outside the record table has no slot; seen is then null, and each use below
    // checks for it.
    const std::optional<std::uint32_t> slot = game::ObjRecordIndexAt(objAddress);
    Strengthened* const seen = slot ? &strengthened_[*slot] : nullptr;
    if (game::IsCharaChanged(obj) && obj[CharaRecord::kLevelAtCreation] == 0 &&
        IsStrengthenedFamily(family, obj[CharaRecord::kLevel])) {
        // Species and level must both match, because a slot can pass to another monster, which
        // then deserves its own draw.
        if (seen != nullptr && seen->species == family && seen->level == level) {
            // The pass dropped its colour from the buffer; the game still holds it.
            obj.Set(CharaRecord::kByte497, seen->colour);
            // With the counter at 0 the pass stamps the monster again, so the entry has done its
            // work.
            if (obj[kSubstituteCounter] == 0) *seen = {};
        } else {
            const game::GameSnapshot& s = game::TheGameSnapshot();
            const std::uint8_t tier = DrawTier(s.dungeonType, s.currentFloor);
            // Tiers index this table directly; the static_assert beside the rows guarantees an
            // entry for every tier they name.
            const rows::TierEffect& effect = rows::kTierEffects[tier];
            if (effect.speedRise != 0) game::AddCharaSpeed(obj, effect.speedRise, rows::kSpeedMost);
            if (effect.counter == rows::Counter442::kSet) obj.Set(CharaRecord::kAngerCounter, rows::kCounter442Value);
            // Needed for tier 0 as well, since the plain colour is written too.
            mask |= WriteBack::kMainFields;
            const std::uint8_t colour = tier == 0 ? rows::kPlainColour : rows::kStrongColour;
            obj.Set(CharaRecord::kByte497, colour);
            if (tier != 0) mask |= game::SetCharaFlag99ByType(game::kCharaWakes, obj, ext);
            // A monster that drew tier 0 is remembered as well, with the plain colour; otherwise
            // each pass under the counter would give it another chance of being strengthened.
            if (seen != nullptr && obj[kSubstituteCounter] != 0) *seen = {family, level, colour};
        }
    } else if (seen != nullptr) {
        *seen = {};
    }
    // Reaches one family further down than the strengthening, to 73, and takes in the families
    // excluded there. Testing the bit first avoids a write on every pass.
    if (family >= rows::kFirstMarkedFamily && family <= rows::kLastMarkedFamily &&
        (obj[CharaRecord::kMove2] & rows::kMarkedBit) == 0) {
        obj.Set(CharaRecord::kMove2, obj[CharaRecord::kMove2] | rows::kMarkedBit);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

// Slots are used again on the new floor, and a leftover entry with the same species and level
// would rob a new monster of its draw.
void VeyraHackZibunHojo::OnFloorStart() { strengthened_.fill({}); }

void VeyraHackZibunHojo::Cds1Item() {
    game::SetSection1WeightRows(rows::kCategoryWeights);
    game::FillSection5Rows(rows::kSection5Row);
    SetArrowAndGrassItemWord22();
}

// The two blanket calls set their monster types to rate 0, and kDrops names none of those types,
// so they stay without drops. The table then sets the others in order.
void VeyraHackZibunHojo::Cds1MonsterStatus() {
    monsterStatus.ChangeDropItemTypes181To183And286To288(rows::kNoDropRate);
    monsterStatus.ChangeDropItemTypes295To297(rows::kNoDropRate);
    ChangeDrops(monsterStatus, rows::kDrops);
    ClearChrCommandByte37090();
}

// The edits come last because they change numbers in, or remove kinds from, the tables the default
// call fills. Floors and shops differ: kind 358 gets 1 on floors and is removed from shops, while
// 354 is the other way round with 2 in shops.
void VeyraHackZibunHojo::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    itemPop.forceEmpty.fill(true);
    ApplyItemPopEdits(itemPop, rows::kItemPopEdits);
}

}  // namespace hacks

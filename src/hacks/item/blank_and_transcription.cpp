// BlankAndTranscription: new scrolls become blank or transcription scrolls,
// and the ノロージョ and イノシシ families get fixed statuses and floors.

#include "hacks/item/blank_and_transcription.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/data/dungeon_types.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace blank_rows {

using game::CharaStatusValues;
using game::ItemRecord;

inline constexpr std::uint16_t kBlankScroll = 215;
inline constexpr std::uint16_t kTranscriptionScroll = 225;
inline constexpr std::uint16_t kTsuboZoudai = 193;
inline constexpr std::uint16_t kNedayashi = 200;
inline constexpr std::uint16_t kNoroiyoke = 86;
inline constexpr std::uint16_t kKonranyoke = 90;
inline constexpr std::uint16_t kShukufukuPot = 401;
inline constexpr std::uint16_t kNoroiPot = 402;
// Both bounds are inclusive. Kinds 193, 200, 215 and 225 lie inside this range, while 86, 90, 401
// and 402 lie outside it and so never reach the scroll steps.
inline constexpr std::uint16_t kFirstScroll = 190;
inline constexpr std::uint16_t kLastScroll = 254;

// Dungeon types whose blank scrolls may not be written as ねだやし either.
inline constexpr std::array<std::uint8_t, 3> kNoNedayashiTypes{game::kDungeonUraHakuja, game::kDungeonKarakuriHakuja,
                                                               game::kDungeonIttidannketu};

inline constexpr std::uint32_t kHalf = 128;
// A 壺増大の巻物 sold at a floor start escapes the transcription scroll below this.
inline constexpr std::uint32_t kZoudaiKeptOdds = 4;
// The blank scroll below this, else the transcription scroll.
inline constexpr std::uint32_t kBlankOdds = 51;
// The rare variant below this.
inline constexpr std::uint32_t kRareOdds = 32;
inline constexpr std::uint8_t kRareColour = 141;

// Species and level together are the key; a monster that matches gets one of the two status sets
// as a whole.
struct VariantRow {
    std::uint16_t species;
    std::uint16_t level;
    CharaStatusValues rare;
    CharaStatusValues common;
};
inline constexpr std::uint16_t kNorojo = 99;
inline constexpr std::uint16_t kInoshishi = 106;
// The rare set is not higher in each column: the second value of ノロージョ is lower in it at all three
// levels, 11 against 21, 15 against 36 and 20 against 40.
inline constexpr VariantRow kVariants[] = {
    {kNorojo, 1, {60, 11, 12, 2, 120}, {50, 21, 8, 2, 80}},
    {kNorojo, 2, {100, 15, 15, 3, 450}, {90, 36, 10, 2, 300}},
    {kNorojo, 3, {170, 20, 21, 4, 750}, {150, 40, 15, 2, 500}},
    {kInoshishi, 1, {42, 21, 15, 3, 57}, {33, 21, 11, 2, 35}},
    {kInoshishi, 2, {94, 35, 19, 3, 200}, {85, 35, 5, 2, 135}},
    {kInoshishi, 3, {190, 60, 24, 3, 1200}, {150, 60, 20, 2, 800}},
};

// Both families at pop number 10 on fixed floors, by monster type id.
constexpr MonsterPopRow PopRow(std::uint16_t typeId, std::uint16_t firstFloor, std::uint16_t floorCount) {
    // The last floor is inclusive, hence the minus 1: 16 floors from floor 10 end at 10 + 16 - 1 =
    // 25, and the next row starts at 26. The cast is needed because the sum is an int, which
    // braces do not narrow silently.
    return {.typeId = typeId,
            .firstFloor = firstFloor,
            .lastFloor = static_cast<std::uint16_t>(firstFloor + floorCount - 1),
            .weight = 10};
}
// Within each family the ranges join without a gap or an overlap, so a floor has one level of it:
// 10 to 25, 26 to 50 and 51 to 9999 for the first, 9 to 21, 22 to 50 and 51 to 9999 for the
// second. When one start floor moves, the count of the row before it must move too.
inline constexpr MonsterPopRow kPopRows[] = {
    PopRow(226, 10, 16), PopRow(227, 26, 25), PopRow(228, 51, 9949),
    PopRow(249, 9, 13),  PopRow(250, 22, 29), PopRow(251, 51, 9949),
};

bool IsBlankOrTranscription(std::uint16_t kind) { return kind == kBlankScroll || kind == kTranscriptionScroll; }

}  // namespace blank_rows

// The first half enforces the rules on written and blessed scrolls each time an item is handled,
// since a scroll can be written or blessed long after it appeared. The second half replaces kinds
// and runs only for new or changed items. The mask r carries the result of the first half through
// the returns of the second.
VeyraHackBlankAndTranscription::Mask VeyraHackBlankAndTranscription::ObjConvertItem(ObjView obj, ObjExtView,
                                                                                     GameAddress) {
    namespace rows = blank_rows;
    using game::ItemRecord;
    constexpr Mask kChanged = game::WriteBack::kWholeRecord;
    // Both lists are static, so they are built once and not again for each item handled.
    static const std::vector<std::uint16_t> kForbidden{rows::kTsuboZoudai};
    static const std::vector<std::uint16_t> kForbiddenWithNedayashi{rows::kNedayashi, rows::kTsuboZoudai};

    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    // In the three listed dungeon types the longer list is used, but for the blank scroll only;
    // the transcription scroll below is checked against the short list everywhere.
    const bool noNedayashi = std::ranges::find(rows::kNoNedayashiTypes, type) != rows::kNoNedayashiTypes.end();
    Mask r = game::ResetWrittenBlankScroll(obj, noNedayashi ? kForbiddenWithNedayashi : kForbidden,
                                           game::WrittenKinds::kInList)
                 ? kChanged
                 : 0;
    if (game::ResetWrittenScroll225(obj, kForbidden, game::WrittenKinds::kInList)) r |= kChanged;
    // Runs before the conversions further down, so a scroll that becomes one of these two kinds in
    // this call is checked for a blessing when it is next handled.
    if (rows::IsBlankOrTranscription(obj[ItemRecord::kKind]) &&
        game::ClearRecordByteBits(obj, ItemRecord::kFlags, ItemRecord::kFlagBlessed)) {
        r |= kChanged;
    }
    // Returns r and not 0, because the rules above may already have changed an old item.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return r;

    // Both parts are needed: goods put up for sale later in the floor do not count.
    const bool soldAtFloorStart = obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart();
    // Half of kind 86 becomes kind 90; the rest stays as it is, since the other branch only looks
    // at pots.
    if (obj[ItemRecord::kKind] == rows::kNoroiyoke && game::ByteDrawBelow(rows::kHalf)) {
        game::ChangeItemKind(obj, rows::kKonranyoke);
    } else if (obj[ItemRecord::kKind] == rows::kShukufukuPot && !soldAtFloorStart) {
        // Kind 401 survives this step only as shop goods of a floor start; elsewhere it becomes
        // 402 without a draw.
        game::ChangeItemKind(obj, rows::kNoroiPot);
    }
    // Items other than scrolls leave here, with the swaps above included in the returned mask.
    if (obj[ItemRecord::kKind] < rows::kFirstScroll || obj[ItemRecord::kKind] > rows::kLastScroll) return r | kChanged;
    if (obj[ItemRecord::kKind] == rows::kTsuboZoudai) {
        const bool kept = obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 &&
                          game::ByteDrawBelow(rows::kZoudaiKeptOdds) && hack::IsFloorStart();
        // A scroll turned into 225 here already has a final kind and skips the blank draw below.
        if (!kept) game::ChangeItemKind(obj, rows::kTranscriptionScroll);
    }
    // Scrolls that are already one of the two kinds keep it. For the others 51 of 256, about 20
    // percent, become blank and the rest become transcription scrolls, so no other kind from 190
    // to 254 is left after this step.
    if (!rows::IsBlankOrTranscription(obj[ItemRecord::kKind])) {
        const bool blank = game::ByteDrawBelow(rows::kBlankOdds);
        game::ChangeItemKind(obj, blank ? rows::kBlankScroll : rows::kTranscriptionScroll);
    }
    return r | kChanged;
}

VeyraHackBlankAndTranscription::Mask VeyraHackBlankAndTranscription::ObjConvertMonster(ObjView obj, ObjExtView,
                                                                                        GameAddress) {
    namespace rows = blank_rows;
    using game::CharaRecord;
    // The mark on the name serves as a record that the monster has been handled. Without this test
    // the rare draw would be made again on each call, and a monster could switch between its two
    // status sets.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const auto variant = std::ranges::find_if(rows::kVariants, [&](const rows::VariantRow& row) {
        return row.species == obj[CharaRecord::kSpecies] && row.level == obj[CharaRecord::kLevel];
    });
    if (variant != std::end(rows::kVariants)) {
        // 32 of 256 is one in eight. The result is kept in a variable because the colour and the
        // status set must come from the same draw.
        const bool rare = game::ByteDrawBelow(rows::kRareOdds);
        if (rare) obj.Set(CharaRecord::kByte497, rows::kRareColour);
        game::SetCharaStatusMarked(obj, rare ? variant->rare : variant->common);
    }
    // Asks again because the status call above may have set the mark, in which case only the main
    // fields need writing. A monster still unmarked, such as one without a row, takes the mask of
    // the name call instead.
    if (!game::IsCharaNameUnmarked(obj)) return game::WriteBack::kMainFields;
    return game::AppendCharaNameText(obj, "", true);
}

void VeyraHackBlankAndTranscription::SetMonsterPopControlData() {
    namespace rows = blank_rows;
    // The order matters: the default table is filled first, the six levels of both families are
    // taken out of it, and only then are the new rows added. Removing after the append could take
    // out the new rows as well.
    SetMonsterPopDataDefault(monsterPop);
    for (const std::uint16_t species : {rows::kNorojo, rows::kInoshishi}) {
        for (std::uint16_t level = 1; level <= 3; ++level) monsterPop.Remove(game::Monster(species, level));
    }
    AppendMonsterRows(monsterPop, rows::kPopRows);
}

}  // namespace hacks

// MalignantGrass and MalignantGrassHard: shop goods at a floor start may
// become 風魔石 or ンドゥバ, then one change by the kind from the column of
// the rule set.

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/item/malignant_grass.h"
#include "hacks/item/malignant_grass_hard.h"

namespace hacks {

namespace malignant_rows {

using game::ItemRecord;

// ---- Step 1: shop goods at a floor start.
constexpr std::uint32_t kWordDraws = 65536;
// Compared with a draw of 65536 values: 327 / 65536 is about 0.5 %, or one good in 200.
constexpr std::uint32_t kFuumasekiOdds = 327;
constexpr std::uint16_t kFuumaseki = 567;
// One value in three hits, and only goods that missed the first draw get here, so the overall
// chance is about 33.2 %.
constexpr std::uint32_t kNdobaDraws = 3;
constexpr std::uint16_t kNdoba = 569;

// ---- Step 2: the change table, one row per kind with both columns.
enum class Draw : std::uint8_t {
    kNone,
    kAlways,
    // A word draw below `odds`.
    kWordBelow,
    // A byte draw below `odds`, then `to` on a second byte draw below
    // `secondOdds`, else `otherTo`.
    kByteBelowThenPick,
    // A wet scroll whose kept kind (+406) is one of `keptKinds` keeps `to`.
    kWetScrollKept,
};
// The defaults describe a row that does nothing. Each builder below fills just the fields that its
// kind of draw reads.
struct Change {
    Draw draw = Draw::kNone;
    std::uint16_t to = 0;
    std::uint32_t odds = 0;
    std::uint32_t secondOdds = 0;
    std::uint16_t otherTo = 0;
    // Looked up only by kWetScrollKept; the other draws leave both entries at 0.
    std::array<std::uint16_t, 2> keptKinds{};
};
struct Row {
    std::uint16_t kind;
    Change malignant;
    Change hard;
};

constexpr Change None() { return {}; }
constexpr Change Always(std::uint16_t to) { return {.draw = Draw::kAlways, .to = to}; }
constexpr Change WordBelow(std::uint32_t odds, std::uint16_t to) {
    return {.draw = Draw::kWordBelow, .to = to, .odds = odds};
}
constexpr Change ByteBelowThenPick(std::uint32_t odds, std::uint32_t secondOdds, std::uint16_t to,
                                   std::uint16_t otherTo) {
    return {.draw = Draw::kByteBelowThenPick, .to = to, .odds = odds, .secondOdds = secondOdds, .otherTo = otherTo};
}
constexpr Change WetScrollKept(std::uint16_t kept, std::uint16_t otherKept, std::uint16_t to) {
    return {.draw = Draw::kWetScrollKept, .to = to, .keptKinds = {kept, otherKept}};
}

// One row per kind, since the lookup takes the first match. No target kind has a row of its own,
// so an item that was changed here and comes through again stays as it is. Keep that in mind when
// adding a row, or changes will chain.
constexpr Row kChanges[] = {
    {17, None(), Always(8)},                                                      // にぎりへんげの剣
    {32, Always(20), Always(20)},                                                 // 車輪のやいば
    {46, ByteBelowThenPick(17, 128, 63, 72), ByteBelowThenPick(17, 128, 63, 72)},  // 青銅甲の盾
    {48, None(), Always(55)},                                                     // 鉄甲の盾
    {56, None(), Always(55)},                                                     // 獣王の盾
    {103, Always(93), Always(93)},                                                // パコレプキンの腕輪
    {157, WordBelow(8192, 170), WordBelow(8192, 170)},                            // 薬草
    {158, WordBelow(8192, 182), WordBelow(8192, 182)},                            // 弟切草
    {160, WordBelow(16384, 179), WordBelow(16384, 179)},                          // ドラゴン草
    {164, WordBelow(16384, 182), WordBelow(16384, 179)},                          // 胃拡張の種
    {165, WordBelow(16384, 170), WordBelow(16384, 170)},                          // 胃縮小の種
    {171, WordBelow(8192, 179), WordBelow(52000, 182)},                           // 毒消し草
    {191, None(), WordBelow(55000, 213)},                                         // 識別の巻物
    {192, None(), Always(203)},                                                   // あかりの巻物
    {205, None(), Always(198)},                                                   // メッキの巻物
    {226, None(), WetScrollKept(192, 205, 203)},                                  // ぬれた巻物
    {352, WordBelow(32768, 374), WordBelow(32768, 374)},                          // ふきとばしの杖
    {356, WordBelow(16384, 370), WordBelow(16384, 370)},                          // 場所替えの杖
    {359, WordBelow(16384, 377), WordBelow(16384, 377)},                          // 痛み分けの杖
    {372, WordBelow(16384, 377), WordBelow(16384, 377)},                          // ばくだんの杖
    {388, WordBelow(60000, 402), WordBelow(60000, 402)},                          // 保存の壺
    {389, WordBelow(10000, 402), WordBelow(10000, 402)},                          // やりすごしの壺
};

// The odds are parts of 65536: 8192 is one in eight, 16384 one in four, 32768 one half, 60000
// about 92 %.
bool WordDrawBelow(std::uint32_t odds) { return game::GetRandomBelow(kWordDraws) < odds; }

void ApplyChange(const Change& change, game::ObjView item) {
    switch (change.draw) {
    case Draw::kNone: return;
    case Draw::kAlways: game::ChangeItemKind(item, change.to); return;
    case Draw::kWordBelow:
        if (WordDrawBelow(change.odds)) game::ChangeItemKind(item, change.to);
        return;
    case Draw::kByteBelowThenPick:
        if (game::ByteDrawBelow(change.odds)) {
            // The second draw happens only after the first has hit. For kind 46, 17 of 256 pass
            // (about 6.6 %), then 128 of 256 split them evenly, so 63 and 72 each come up in about
            // 3.3 % of cases.
            game::ChangeItemKind(item, game::ByteDrawBelow(change.secondOdds) ? change.to : change.otherTo);
        }
        return;
    case Draw::kWetScrollKept:
        // The scroll's own kind stays 226; only the kept value is replaced. With the one row that
        // uses this, a kept 192 or 205 becomes 203 and any other value is left alone.
        if (std::ranges::find(change.keptKinds, game::GetItemAuxValue(item)) != change.keptKinds.end()) {
            game::SetItemAuxValue(item, change.to);
        }
        return;
    }
}

}  // namespace malignant_rows

// Both rule sets run through here and differ only in the column read at the end; the shop step is
// the same for both. It is static and works on the record alone.
VeyraHackMalignantGrass::Mask VeyraHackMalignantGrass::ConvertItem(MalignantColumn column, ObjView obj) {
    namespace rows = malignant_rows;
    using game::ItemRecord;
    // A record that fails this test uses no draw and returns an empty mask, so nothing of it is
    // written back.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (obj[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80 && hack::IsFloorStart()) {
        // The two draws are chained: the second is made only when the first misses, so a good
        // becomes at most one of the two kinds.
        if (rows::WordDrawBelow(rows::kFuumasekiOdds)) {
            game::ChangeItemKind(obj, rows::kFuumaseki);
        } else if (game::GetRandomBelow(rows::kNdobaDraws) == 0) {
            game::ChangeItemKind(obj, rows::kNdoba);
        }
    }
    // Read after the shop step, so the lookup uses the kind the item has now. Neither 567 nor 569
    // has a row, so a good that was just replaced keeps its new kind.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    const auto row = std::ranges::find(rows::kChanges, kind, &rows::Row::kind);
    if (row != std::end(rows::kChanges)) {
        rows::ApplyChange(column == MalignantColumn::kHard ? row->hard : row->malignant, obj);
    }
    // Returned for each item that passed the first test, even when no draw changed its kind.
    return game::WriteBack::kWholeRecord;
}

VeyraHackMalignantGrass::Mask VeyraHackMalignantGrass::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    return ConvertItem(MalignantColumn::kMalignantGrass, obj);
}

// Replaces the inherited hook rather than adding to it, so an item goes through one column only.
VeyraHackMalignantGrassHard::Mask VeyraHackMalignantGrassHard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    return ConvertItem(MalignantColumn::kHard, obj);
}

}  // namespace hacks

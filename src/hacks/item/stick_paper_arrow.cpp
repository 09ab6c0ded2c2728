// StickPaperArrow: the kind swaps of new or changed items, as rows.

#include "hacks/item/stick_paper_arrow.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"

namespace hacks {

namespace stick_paper_arrow_rows {

struct KindSpan {
    std::uint16_t first;
    std::uint16_t last;
};
constexpr KindSpan One(std::uint16_t kind) { return {kind, kind}; }

// 木の矢 twice, 鉄の矢, 銀の矢, 会心の矢, かまいたちの矢, 毒矢.
inline constexpr std::uint16_t kThrown[] = {129, 129, 130, 131, 132, 133, 134};
inline constexpr std::int32_t kThrownBase = 5;
inline constexpr std::uint32_t kThrownSpread = 8;
// デブータの石 and 大砲の弾.
inline constexpr std::uint16_t kStone = 142;
inline constexpr std::uint16_t kCannonBall = 145;
inline constexpr std::uint16_t kFuumaStone = 567;
inline constexpr std::uint32_t kFuumaOdds = 26;
inline constexpr std::uint32_t kHalf = 128;
// Weapons and shields turn into thrown items only deeper than this floor.
inline constexpr std::uint16_t kLastPlainFloor = 4;

// What a row's kinds become: always the first outcome, or on r8 < 128 the
// first and otherwise the second.
enum class Draw : std::uint8_t { kAlways, kHalf };
enum class Outcome : std::uint8_t {
    kKept,
    kPicked,            // a kind of the row's list, drawn when it holds more than one
    kPickedRerolled,    // the same with RerollItemState
    kThrown,            // a thrown item
    kThrownDeeper,      // a thrown item deeper than floor 4, else the first outcome
    kNumbered,          // the row's kind with a thrown number
};

inline constexpr std::uint16_t kClubs[] = {1, 2, 8, 28};
inline constexpr std::uint16_t kShields[] = {45, 46, 55, 59, 58, 66, 57, 75};
inline constexpr std::uint16_t kBracelets[] = {89, 87, 94, 95};
inline constexpr std::uint16_t kGrasses[] = {160, 181};
inline constexpr std::uint16_t kScrolls[] = {191, 192};
inline constexpr std::uint16_t kStaffs[] = {352, 372, 365, 366};
// 火ばしらの杖.
inline constexpr std::uint16_t kFirePillar[] = {365};
inline constexpr std::uint16_t kPots[] = {391, 389};

struct SwapRow {
    std::array<KindSpan, 8> kinds;
    Draw draw;
    Outcome first;
    std::span<const std::uint16_t> picks;
    Outcome second = Outcome::kKept;
    std::uint16_t numbered = 0;
};

// In step order; the first row that lists a kind applies.
inline constexpr SwapRow kRows[] = {
    {{One(8), One(28)}, Draw::kAlways, Outcome::kKept, {}},
    {{One(11), One(23)}, Draw::kAlways, Outcome::kPicked, kClubs},
    {{KindSpan{3, 40}}, Draw::kHalf, Outcome::kPickedRerolled, kClubs, Outcome::kThrownDeeper},
    {{KindSpan{47, 54}, One(56), KindSpan{60, 65}, One(68), One(69), KindSpan{71, 75}},
     Draw::kHalf, Outcome::kPickedRerolled, kShields, Outcome::kThrownDeeper},
    {{KindSpan{81, 86}, One(88), KindSpan{90, 93}, KindSpan{96, 110}},
     Draw::kHalf, Outcome::kPicked, kBracelets, Outcome::kThrown},
    {{One(157), KindSpan{164, 169}, One(172), One(178), One(180), One(182)},
     Draw::kHalf, Outcome::kPicked, kGrasses, Outcome::kNumbered, kStone},
    {{One(200), One(201), KindSpan{205, 207}, One(210), KindSpan{215, 218}, One(221), One(223)},
     Draw::kHalf, Outcome::kPicked, kScrolls, Outcome::kNumbered, kCannonBall},
    // ぬれた巻物.
    {{One(226)}, Draw::kAlways, Outcome::kNumbered, {}, Outcome::kKept, kCannonBall},
    {{One(362), One(370), One(371), One(373)}, Draw::kHalf, Outcome::kPickedRerolled, kStaffs, Outcome::kThrown},
    {{One(363), One(377)}, Draw::kAlways, Outcome::kPicked, kFirePillar},
    {{One(390), KindSpan{394, 396}, One(398), One(399), One(402)},
     Draw::kHalf, Outcome::kPickedRerolled, kPots, Outcome::kThrown},
};

bool Lists(const SwapRow& row, std::uint16_t kind) {
    // Unused spans are {0, 0}, and kind 0 is never looked at.
    return std::ranges::any_of(row.kinds, [kind](KindSpan s) { return s.first <= kind && kind <= s.last; });
}

void BecomeNumbered(game::ObjView item, std::uint16_t kind) {
    game::ChangeItemKind(item, kind);
    game::SetItemNumber(item, kThrownBase + static_cast<std::int32_t>(game::GetRandomBelow(kThrownSpread)));
}

// A list of one is taken without a draw.
std::uint16_t Pick(std::span<const std::uint16_t> picks) {
    if (picks.size() == 1) return picks.front();
    return picks[game::GetRandomBelow(static_cast<std::uint32_t>(picks.size()))];
}

void Apply(game::ObjView item, const SwapRow& row, Outcome outcome) {
    switch (outcome) {
    case Outcome::kKept:
        return;
    case Outcome::kPicked:
    case Outcome::kPickedRerolled:
        game::ChangeItemKind(item, Pick(row.picks));
        if (outcome == Outcome::kPickedRerolled) game::RerollItemState(item);
        return;
    case Outcome::kThrownDeeper:
        if (game::TheGameSnapshot().currentFloor <= kLastPlainFloor) return Apply(item, row, row.first);
        [[fallthrough]];
    case Outcome::kThrown:
        return BecomeNumbered(item, kThrown[game::GetRandomBelow(std::size(kThrown))]);
    case Outcome::kNumbered:
        return BecomeNumbered(item, row.numbered);
    }
}

// Shop goods at the floor start of these classes may become 風魔石.
bool BecomesFuumaStone(game::ConstObjView item, std::uint16_t kind) {
    if (item[game::ItemRecord::kPlaceState] != game::ItemRecord::kPlaceState80) return false;
    if (!game::ByteDrawBelow(kFuumaOdds) || !hack::IsFloorStart()) return false;
    return game::IsWeaponKind(kind) || game::IsShieldKind(kind) || game::IsRingKind(kind) ||
           game::IsGrassKind(kind) || game::IsStaffKind(kind) || game::IsTsuboKind(kind) || game::IsScrollKind(kind);
}

}  // namespace stick_paper_arrow_rows

VeyraHackStickPaperArrow::Mask VeyraHackStickPaperArrow::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = stick_paper_arrow_rows;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    if (rows::BecomesFuumaStone(obj, kind)) {
        game::ChangeItemKind(obj, rows::kFuumaStone);
        return game::WriteBack::kWholeRecord;
    }
    const auto row = std::ranges::find_if(rows::kRows, [kind](const rows::SwapRow& r) { return rows::Lists(r, kind); });
    if (row == std::end(rows::kRows)) return game::WriteBack::kWholeRecord;
    const bool second = row->draw == rows::Draw::kHalf && !game::ByteDrawBelow(rows::kHalf);
    rows::Apply(obj, *row, second ? row->second : row->first);
    return game::WriteBack::kWholeRecord;
}

}  // namespace hacks

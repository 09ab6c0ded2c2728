// Plus: the hero's caps, the kind changes of new items with their charges,
// and the monster statuses.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/item/plus.h"

namespace hacks {

namespace plus_rows {
namespace {

using game::CharaStatusValues;

// ---- The hero.
constexpr std::uint16_t kGameMaxHp = 250;
constexpr int kGameStrength = 12;
// ObjConvertVeyra holds the hero's record to these four. Strength 12 and HP 250 repeat the figures
// that Cds1Veyra patches into the game, so each pair has to change together.
constexpr std::uint16_t kMaxStrength = 12;
constexpr std::uint16_t kMaxHp = 250;
constexpr std::uint16_t kMaxFullness = 120;
constexpr std::uint32_t kMaxGitan = 20000;

// ---- Draws of 65536.
constexpr std::uint32_t kWordDraws = 65536;

// Odds of 65536 or more succeed without using a draw. Below that the comparison is strict, so
// 32768 accepts the values 0 to 32767, exactly half of them.
bool WordDrawBelow(std::uint32_t odds) { return odds >= kWordDraws || game::GetRandomBelow(kWordDraws) < odds; }

// ---- New items: a change by kind, drawn or not.
enum class Outcome : std::uint8_t { kNothing, kKind, kDurability, kSeal };
// The meaning of value follows what: a kind for kKind, a seal id for kSeal, and unread for the
// other two. The default result leaves the item alone.
struct Result {
    Outcome what = Outcome::kNothing;
    std::uint16_t value = 0;
};
// One draw picks between the two results. Unused entries of kinds are 0, which ChangeOf skips.
struct KindChange {
    std::array<std::uint16_t, 3> kinds;
    std::uint32_t odds;  // in 65536
    Result drawn;
    Result otherwise;
};
constexpr Result Kind(std::uint16_t kind) { return {Outcome::kKind, kind}; }
constexpr Result Seal(std::uint8_t id) { return {Outcome::kSeal, id}; }
// +404 = 5 + GetRandom() % 11.
constexpr Result Durability() { return {Outcome::kDurability, 0}; }
// GetRandomBelow(11) gives 0 to 10, so the durability lands between 5 and 15.
constexpr std::uint16_t kDurabilityLow = 5;
constexpr std::uint32_t kDurabilitySpread = 11;

// Full odds make WordDrawBelow true at once, so the empty second result is not reached.
constexpr KindChange Always(std::array<std::uint16_t, 3> kinds, std::uint16_t becomes) {
    return {kinds, kWordDraws, Kind(becomes), {}};
}
// Without a fourth argument a failed draw changes nothing, as for kind 32, which stays 32 half of
// the time.
constexpr KindChange Below(std::uint32_t odds, std::array<std::uint16_t, 3> kinds, Result drawn,
                           Result otherwise = {}) {
    return {kinds, odds, drawn, otherwise};
}

// The first row listing a kind wins, and no result is itself a source, so one pass settles an
// item. For kind 89 a draw below 21854, about a third, gives kind 94, and the rest keep the kind
// with a durability of 5 to 15. Kind 50 keeps its kind either way and is offered seal 93 or 86.
constexpr KindChange kKindChanges[] = {
    Always({17, 36}, 3),
    Below(32768, {32}, Kind(2)),
    Below(32768, {50}, Seal(93), Seal(86)),
    Always({54}, 55),
    Below(32768, {56}, Kind(52)),
    Below(32768, {67}, Kind(59)),
    Always({73}, 69),
    Below(21854, {89, 99, 106}, Kind(94), Durability()),
    Below(32768, {103, 105}, Kind(94), Durability()),
    Below(16384, {157}, Kind(168)),
    Below(8192, {158}, Kind(182)),
    Below(32768, {162}, Kind(170)),
    Below(4096, {171}, Kind(179)),
    Below(16384, {172}, Kind(173)),
    Below(32768, {352}, Kind(353)),
    Below(8192, {355}, Kind(363)),
    Below(16384, {369}, Kind(377)),
    Below(32768, {372}, Kind(377)),
    Below(1024, {373}, Kind(374)),
    Below(16384, {388}, Kind(400)),
    Below(32768, {390}, Kind(393)),
    Below(16384, {397}, Kind(389)),
    Below(32768, {401}, Kind(402)),
};

// Null means that no row lists the kind. The test for 0 keeps an empty kind from matching the
// padding of the short rows.
const KindChange* ChangeOf(std::uint16_t kind) {
    const auto row = std::ranges::find_if(kKindChanges, [kind](const KindChange& change) {
        return kind != 0 && std::ranges::find(change.kinds, kind) != change.kinds.end();
    });
    return row == std::end(kKindChanges) ? nullptr : &*row;
}

void ApplyResult(game::ObjView item, const Result& result) {
    switch (result.what) {
    case Outcome::kNothing: return;
    case Outcome::kKind: game::ChangeItemKind(item, result.value); return;
    case Outcome::kDurability:
        game::SetItemDurability(item,
                                static_cast<std::uint16_t>(kDurabilityLow + game::GetRandomBelow(kDurabilitySpread)));
        return;
    case Outcome::kSeal:
        game::AddSealIfRoom(item, static_cast<std::uint8_t>(result.value));
        // The bits are rebuilt after the seal is offered, so that they are derived from the seal
        // list as it then stands.
        game::RebuildSealBits(item);
        return;
    }
}

// Staffs but 転ばぬ先の杖, and pots, get 2 to 4 charges.
constexpr std::uint16_t kKeptChargesStaff = 371;
// 2 plus a draw of 0 to 2 gives 2, 3 or 4.
constexpr std::int32_t kChargesLow = 2;
constexpr std::uint32_t kChargesSpread = 3;

// ObjConvertItem asks this about the kind an item has after its change, not the one it arrived
// with.
bool TakesCharges(std::uint16_t kind) {
    return (game::IsStaffKind(kind) && kind != kKeptChargesStaff) || game::IsTsuboKind(kind);
}

// ---- Monsters by species and level; a row with odds below 65536 draws
// which of its two statuses it sets.
struct MonsterRow {
    std::uint16_t species;
    std::uint16_t level;  // kAnyLevel: every level
    std::uint32_t odds;
    CharaStatusValues drawn;
    CharaStatusValues otherwise;
};
// Both statuses are the same and the odds are full, so the row needs no draw and its outcome is
// fixed.
constexpr MonsterRow Fixed(std::uint16_t species, std::uint16_t level, CharaStatusValues status) {
    return {species, level, kWordDraws, status, status};
}
constexpr MonsterRow Drawn(std::uint16_t species, std::uint16_t level, std::uint32_t odds, CharaStatusValues drawn,
                           CharaStatusValues otherwise) {
    return {species, level, odds, drawn, otherwise};
}

// Rows are tried from the top, so a kAnyLevel row would hide later rows of its species. A level
// without a row, such as species 73 at level 4, keeps its status. For species 89 at level 2 a draw
// below 16384, a quarter, sets the first status and the rest set the second.
constexpr MonsterRow kMonsterRows[] = {
    Fixed(73, 1, {500, 200, 50, 2, 0}),
    Fixed(73, 2, {700, 300, 70, 4, 0}),
    Fixed(73, 3, {900, 500, 90, 6, 0}),
    Fixed(74, kAnyLevel, {200, 80, 40, 4, 0}),
    Drawn(75, kAnyLevel, 21854, {200, 150, 50, 4, 0}, {200, 150, 50, 2, 0}),
    Drawn(89, 1, 16384, {10, 50, 99, 4, 5656}, {10, 50, 99, 2, 5000}),
    Drawn(89, 2, 16384, {10, 100, 99, 6, 9999}, {10, 70, 99, 4, 7777}),
    Drawn(97, kAnyLevel, 8192, {5, 20, 99, 4, 500}, {4, 20, 10, 4, 50}),
    Fixed(98, 1, {65, 30, 15, 2, 95}),
    Fixed(98, 2, {77, 30, 15, 2, 160}),
    Fixed(98, 3, {110, 40, 30, 2, 500}),
    Fixed(102, 1, {60, 10, 15, 2, 50}),
    Fixed(102, 2, {100, 20, 20, 2, 100}),
    Fixed(102, 3, {135, 35, 25, 2, 200}),
    Fixed(102, 4, {145, 50, 30, 2, 400}),
};

// Species and level must both fit, unless the row takes every level. Null tells ObjConvertMonster
// to leave the status alone.
const MonsterRow* MonsterRowOf(game::ConstObjView monster) {
    const std::uint16_t species = monster[game::CharaRecord::kSpecies];
    const std::uint16_t level = monster[game::CharaRecord::kLevel];
    const auto row = std::ranges::find_if(kMonsterRows, [&](const MonsterRow& r) {
        return r.species == species && (r.level == kAnyLevel || r.level == level);
    });
    return row == std::end(kMonsterRows) ? nullptr : &*row;
}

}  // namespace
}  // namespace plus_rows

namespace pr = plus_rows;

// Raises or lowers the limits in the game's own code, while ObjConvertVeyra caps the values in the
// hero's record.
void VeyraHackPlus::Cds1Veyra() {
    game::PatchGameSeqC72D4(pr::kGameMaxHp);
    game::PatchChr2BBC1(pr::kGameStrength);
}

// Each cap reports what it changed as a mask, and the masks are joined so that a later cap does
// not lose an earlier one's write-back.
VeyraHackPlus::Mask VeyraHackPlus::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = game::CapHeroMaxStrength(obj, pr::kMaxStrength);
    mask |= game::CapHeroMaxHp(obj, pr::kMaxHp);
    mask |= game::CapHeroMaxManpuku(obj, pr::kMaxFullness);
    return mask | game::CapU32At132(obj, pr::kMaxGitan);
}

VeyraHackPlus::Mask VeyraHackPlus::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    // Everything below draws at random, so it must run only for a new or changed item; otherwise
    // items would be rolled again on later calls.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    if (const pr::KindChange* change = pr::ChangeOf(obj[game::ItemRecord::kKind])) {
        pr::ApplyResult(obj, pr::WordDrawBelow(change->odds) ? change->drawn : change->otherwise);
    }
    // The kind is read again because ApplyResult may have replaced it: an item changed from 369 to
    // 377 is judged as 377.
    if (pr::TakesCharges(obj[game::ItemRecord::kKind])) {
        game::SetItemNumber(obj, pr::kChargesLow + static_cast<std::int32_t>(game::GetRandomBelow(pr::kChargesSpread)));
    }
    return game::WriteBack::kWholeRecord;
}

VeyraHackPlus::Mask VeyraHackPlus::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // A marked name means the monster has been handled, so its status is not set or drawn a second
    // time. This is why the mark is added last, after the status.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    if (const pr::MonsterRow* row = pr::MonsterRowOf(obj)) {
        game::SetCharaStatusMarked(obj, pr::WordDrawBelow(row->odds) ? row->drawn : row->otherwise);
    }
    // The name's one mark, also for the species without a row (and for
    // 73 to 75, whose records the driver writes back by this bit too).
    return game::AppendCharaNameText(obj, "", game::kRestoreDefaultStatus);
}

}  // namespace hacks

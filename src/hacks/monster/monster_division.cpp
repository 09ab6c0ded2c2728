// The division hacks: the dividing monsters of both, and MonsterDivision2's
// item rules and monster rows.

#include "hacks/monster/monster_division.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/monster/monster_division2.h"

namespace hacks {

namespace division {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// ---- Monsters.

// The damaged-routine of family 83 at levels 2 and 3.
constexpr std::uint16_t kDividingRoutine = 3129;

// Both ends are included, so a single family is written twice, as in {95, 95}.
struct FamilyRange {
    std::uint16_t first;
    std::uint16_t last;
};
constexpr FamilyRange kDividingFamilies[] = {
    {76, 88}, {90, 93}, {95, 95}, {98, 104}, {106, 122}, {128, 128}, {130, 130},
};
constexpr std::size_t kFamilyLimit = 256;
// Built at compile time, so a range reaching past kFamilyLimit stops the build instead of writing
// outside the array.
constexpr auto kDivides = [] {
    std::array<bool, kFamilyLimit> divides{};
    for (const FamilyRange& range : kDividingFamilies) {
        for (std::uint16_t family = range.first; family <= range.last; ++family) divides[family] = true;
    }
    return divides;
}();
// Ties the ranges to the 44 families the header names: 13 + 4 + 1 + 7 + 17 + 1 + 1. Adding or
// dropping a family means changing this number too.
static_assert([] {
    std::size_t count = 0;
    for (const bool d : kDivides) count += d ? 1 : 0;
    return count;
}() == 44);

// The bound is tested first, so a species number of 256 or more counts as not dividing and never
// indexes the table.
bool Divides(std::uint16_t family) { return family < kFamilyLimit && kDivides[family]; }

// ---- Items.

// The start equipment by the floor-state counter: the first item of place
// state 16 the pass rewrites becomes a weapon, the second a shield.
constexpr std::array<std::uint16_t, 17> kStartWeapons{1, 2, 3, 5, 7, 8, 13, 14, 19, 22, 24, 25, 31, 34, 37, 39, 40};
constexpr std::array<std::uint16_t, 17> kStartShields{45, 46, 48, 49, 51, 52, 55, 56, 57,
                                                      58, 61, 64, 65, 66, 68, 71, 75};
// Indexed by the counter itself: 0 draws from the weapons, 1 from the shields. The array's size is
// also the cut-off, so from counter 2 on items stay as they are.
constexpr std::array<std::span<const std::uint16_t>, 2> kStartKindsByCounter{kStartWeapons, kStartShields};
constexpr std::uint16_t kStartFloor = 1;

// Chances are n in this many.
constexpr std::uint32_t kChanceOf = 256;

// Edits by the item's kind.
enum class KindEdit : std::uint8_t { kBless, kBecome };
struct KindRule {
    std::uint16_t kind;
    KindEdit edit;
    std::uint16_t newKind = 0;
    // kBecome: n in kChanceOf.
    std::uint32_t chance = kChanceOf;
};
constexpr KindRule Bless(std::uint16_t kind) { return {kind, KindEdit::kBless}; }
constexpr KindRule Become(std::uint16_t kind, std::uint16_t newKind, std::uint32_t chance = kChanceOf) {
    return {kind, KindEdit::kBecome, newKind, chance};
}
// The first row with the item's kind ends the search, so a changed item is not looked up again
// under its new kind. The 64 in 256 turns about one 389 in four into a synthesis pot.
constexpr KindRule kKindRules[] = {
    Bless(160), Bless(175), Bless(181), Bless(196), Bless(208),
    // The weed becomes the strength seed.
    Become(178, 172),
    Become(389, game::ItemKind::kSynthesisPot, 64),
};

// The number of staffs and pots: the first row over the kind applies.
enum class NumberEdit : std::uint8_t { kKeep, kDraw };
struct NumberRule {
    std::uint16_t first;
    std::uint16_t last;
    NumberEdit edit;
    // base + r(spread); a spread of 0 draws nothing.
    std::int32_t base = 0;
    std::uint32_t spread = 0;
};
constexpr NumberRule Keep(std::uint16_t kind) { return {kind, kind, NumberEdit::kKeep}; }
constexpr NumberRule Draw(std::uint16_t first, std::uint16_t last, std::int32_t base, std::uint32_t spread) {
    return {first, last, NumberEdit::kDraw, base, spread};
}
// Single kinds must stand before the range that covers them. 371 keeps its number although 351 to
// 386 draws 4 to 6, and 390 and 401 get 1 and 2 although 387 to 412 draws 4 to 7.
constexpr NumberRule kNumberRules[] = {
    Keep(371),
    Draw(351, 386, 4, 3),
    Draw(390, 390, 1, 0),
    Draw(401, 401, 2, 0),
    Draw(game::ItemKind::kSynthesisPot, game::ItemKind::kSynthesisPot, 3, 4),
    Draw(387, 412, 4, 4),
};

// The pot monsters: family 123, levels 1 to 3.
constexpr int kPotMonsterTypes[] = {301, 302, 303};

// Works only at the start of floor 1, and stops before touching blessing or number when the kind
// change reports failure. The kind and number tables have no row for the start kinds, so the 0 set
// here outlasts the later rules.
void GiveStartEquipment(game::ObjView item) {
    if (game::TheGameSnapshot().currentFloor != kStartFloor || !hack::IsFloorStart()) return;
    if (item[ItemRecord::kPlaceState] != ItemRecord::kPlaceState16) return;
    if (item[ItemRecord::kKind] == game::ItemKind::kGitanPile) return;
    const std::uint8_t counter = hack::TheHackContext().floorStateCounter;
    if (counter >= kStartKindsByCounter.size()) return;
    const std::span<const std::uint16_t> kinds = kStartKindsByCounter[counter];
    if (!game::ChangeItemKind(item, kinds[game::GetRandomBelow(static_cast<std::uint32_t>(kinds.size()))])) return;
    game::RemoveBlessingElseCurse(item);
    game::SetItemNumber(item, 0);
}

// A chance of 256 is settled without a random draw; a lower one succeeds when the draw from 0 to
// 255 falls below it.
void ApplyKindRule(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const KindRule& rule : kKindRules) {
        if (rule.kind != kind) continue;
        if (rule.edit == KindEdit::kBless) {
            game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
        } else if (rule.chance >= kChanceOf || game::GetRandomBelow(kChanceOf) < rule.chance) {
            game::ChangeItemKind(item, rule.newKind);
        }
        return;
    }
}

void ApplyNumberRule(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const NumberRule& rule : kNumberRules) {
        if (kind < rule.first || kind > rule.last) continue;
        if (rule.edit == NumberEdit::kDraw) {
            game::SetItemNumber(item, rule.base + static_cast<std::int32_t>(game::GetRandomBelow(rule.spread)));
        }
        return;
    }
}

void AddSealSlot(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) return;
    // The set keeps it within the slots.
    game::SetSealCapacity(item, game::GetSealCapacity(item) + 1);
}

}  // namespace
}  // namespace division

game::WriteBackMask ApplyDivisionRule(game::ObjView monster) {
    using namespace division;
    // A mask of 0 reports that the record was left alone, so there is nothing to write back.
    if (!game::IsCharaChanged(monster) || !Divides(monster[CharaRecord::kSpecies])) return 0;
    monster.Set(CharaRecord::kRoutineWord478, kDividingRoutine);
    return WriteBack::kMainFields;
}

VeyraHackMonsterDivision::Mask VeyraHackMonsterDivision::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    return ApplyDivisionRule(obj);
}

VeyraHackMonsterDivision2::Mask VeyraHackMonsterDivision2::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    return ApplyDivisionRule(obj);
}

VeyraHackMonsterDivision2::Mask VeyraHackMonsterDivision2::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace division;
    // The seal rule adds to the capacity already there and the number rule draws afresh, so
    // without this test one item would be altered again on each call.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    // First, so that the drawn weapon or shield also gets its extra seal slot below.
    GiveStartEquipment(obj);
    ApplyKindRule(obj);
    AddSealSlot(obj);
    // Last, because it goes by the kind the item ended up with: a 389 that became a synthesis pot
    // draws 3 to 6, one that stayed draws 4 to 7.
    ApplyNumberRule(obj);
    return WriteBack::kWholeRecord;
}

void VeyraHackMonsterDivision2::SetMonsterPopControlData() {
    // The default rows come first, since the changes below adjust entries already in the table.
    SetMonsterPopDataDefault(monsterPop);
    for (const int type : division::kPotMonsterTypes) monsterPop.ChangePopNum(game::Monster(type), PopNumAtLeast<4>);
}

}  // namespace hacks

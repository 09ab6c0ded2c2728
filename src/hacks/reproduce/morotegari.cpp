/*
 * Changes weapons and shields by kind: some are replaced by a weighted random pick, others lose
 * their seal slots and base strength. ObjConvertItem looks the kind up in a table of ranges and
 * acts on the rule found. It has no check for new items; instead, the kinds it hands out have no
 * row in that table, so a replaced item is left alone on later calls.
 */
#include "hacks/reproduce/morotegari.h"

#include <array>
#include <cstdint>
#include <span>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/util/random.h"

namespace hacks {

namespace {

enum class MorotegariRule : std::uint8_t { kNone, kWeapon, kShield, kStrip };

// Both ends are included, and the ranges do not overlap, so the order of rows has no effect.
struct MorotegariKinds {
    std::uint16_t firstKind;
    std::uint16_t lastKind;
    MorotegariRule rule;
};
// Kinds of no row are left alone.
constexpr MorotegariKinds kMorotegariKinds[] = {
    {1, 3, MorotegariRule::kWeapon},   {4, 4, MorotegariRule::kStrip},    {5, 6, MorotegariRule::kWeapon},
    {7, 10, MorotegariRule::kStrip},   {12, 19, MorotegariRule::kStrip},  {21, 21, MorotegariRule::kStrip},
    {24, 24, MorotegariRule::kStrip},  {27, 37, MorotegariRule::kStrip},  {40, 40, MorotegariRule::kStrip},
    {45, 45, MorotegariRule::kStrip},  {46, 46, MorotegariRule::kShield}, {47, 47, MorotegariRule::kStrip},
    {48, 48, MorotegariRule::kShield}, {49, 49, MorotegariRule::kStrip},  {50, 50, MorotegariRule::kShield},
    {51, 54, MorotegariRule::kStrip},  {55, 56, MorotegariRule::kShield}, {57, 60, MorotegariRule::kStrip},
    {62, 71, MorotegariRule::kStrip},  {73, 73, MorotegariRule::kStrip},  {75, 75, MorotegariRule::kStrip},
};

// Weight first, then kind. The weights add up to 65536, so 10240 is about 16%. Any kind added here
// must stay out of kMorotegariKinds, or the item would be changed again on the next call.
constexpr std::array<game::WeightedValue, 5> kMorotegariWeapons{{
    {10240, 26},  // 如意棒
    {17408, 25},  // モーニングスター
    {16384, 22},  // ヤリ
    {6144, 20},   // ぶっとびハンマー
    {15360, 39},  // 木づち
}};
constexpr std::array<game::WeightedValue, 2> kMorotegariShields{{
    {32768, 72},  // グランドカウンター
    {32768, 61},  // 矛の盾
}};

MorotegariRule MorotegariRuleOf(std::uint16_t kind) {
    for (const MorotegariKinds& kinds : kMorotegariKinds) {
        if (kinds.firstKind <= kind && kind <= kinds.lastKind) return kinds.rule;
    }
    return MorotegariRule::kNone;
}

bool ReplaceMorotegariKind(game::ObjView item, std::span<const game::WeightedValue> kinds) {
    game::ChangeItemKind(item, static_cast<std::uint16_t>(game::ChooseWeightedValue(kinds)));
    return true;
}

}  // namespace

VeyraHackMorotegari::Mask VeyraHackMorotegari::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    bool changed = false;
    switch (MorotegariRuleOf(obj[game::ItemRecord::kKind])) {
    case MorotegariRule::kNone: break;
    case MorotegariRule::kWeapon: changed = ReplaceMorotegariKind(obj, kMorotegariWeapons); break;
    case MorotegariRule::kShield: changed = ReplaceMorotegariKind(obj, kMorotegariShields); break;
    case MorotegariRule::kStrip:
        changed = game::SetSealCapacity(obj, 0);
        // Uses |= and not ||, so the strength is set even when the capacity call already reported
        // a change.
        changed |= game::SetItemBaseStrength(obj, 0);
        break;
    }
    return changed ? game::WriteBack::kWholeRecord : 0;
}

}  // namespace hacks

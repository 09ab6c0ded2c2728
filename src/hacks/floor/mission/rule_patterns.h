#pragma once

// The shapes most bonus and penalty rules take: a gift item, a change of
// the hero's record, a flag kept on the hero, a monster changed into
// another, a carried item's number raised. Each answers the write-back mask
// of the record and calls the rule's EndRule where its shape ends the rule.

#include <cstddef>
#include <cstdint>

#include "game/records/item_fields.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hacks/floor/mission/mission_base.h"

namespace hacks::mission {

// The row of a rule's class number (a row's `number`) in a rule table; null
// when it has none.
template <typename Row, std::size_t N>
constexpr const Row* FindRuleRow(const Row (&rows)[N], std::int32_t number) {
    for (const Row& row : rows) {
        if (row.number == number) return &row;
    }
    return nullptr;
}

// A lying item, new or changed since its stamp, that may become a gift: place
// state 16, +38 not 8, replaceable; gitan only when `gitanToo`.
enum class GiftGitan : bool { kNever, kToo };
bool IsGiftCandidate(game::ConstObjView item, GiftGitan gitan = GiftGitan::kNever);

// Pattern I: the first candidate becomes the gift of `kind`; `finish` (may
// be null) makes the row's extra steps on it before it is stamped and the
// rule ends.
using GiftFinish = void (*)(const BonusPenalty& rule, game::ObjView item);
game::WriteBackMask GiveItem(const BonusPenalty& rule, game::ObjView item, std::uint16_t kind,
                             GiftFinish finish = nullptr);
// Pattern I with the gift made by `make` (item) -> bool: the kind changed and
// the extra steps made, or false (a kind refused) with nothing to stamp and
// the rule still waiting.
template <typename Make>
game::WriteBackMask GiveItemBy(const BonusPenalty& rule, game::ObjView item, Make&& make) {
    if (!IsGiftCandidate(item) || !make(item)) return 0;
    game::StampItemKind(item, game::KindStamp::kFirst);
    rule.EndRule();
    return game::WriteBack::kWholeRecord;
}

// Pattern H: on the hero's record, `change` once, then the rule ends; its
// answer is the mask.
using HeroChange = game::WriteBackMask (*)(const BonusPenalty& rule, game::ObjView hero);
game::WriteBackMask ChangeHeroOnce(const BonusPenalty& rule, game::ObjView obj, HeroChange change);

// Pattern F: the flag bit set on the hero's record while clear.
game::WriteBackMask KeepHeroFlag(game::ObjView obj, game::ObjField<std::uint8_t> field, std::uint8_t bit);

// Pattern M: the first placed monster (game::IsMonsterPlaced) not yet recorded that is a plain
// enemy becomes monster `monsterId` without its held item, and the rule ends.
game::WriteBackMask ChangeMonsterOnce(const BonusPenalty& rule, game::ObjView obj, int monsterId);

// Pattern C: a carried item of the kinds, with chance 128 in 256, has its
// number raised by one up to 99, and the rule ends.
game::WriteBackMask RaiseCarriedNumber(const BonusPenalty& rule, game::ObjView obj, std::uint16_t firstKind,
                                       std::uint16_t lastKind);

}  // namespace hacks::mission

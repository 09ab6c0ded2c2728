/*
 * Binds a class number to its card and its behaviour at compile time: the number picks a text and
 * a code from kCards and, for the shared shapes, a parameter row from one of five row tables. The
 * shape templates override ObjConvert, which receives one record, hands it with the row to a
 * function of penalty_forms and answers the mask of what to write back. Hero shapes go through
 * ChangeHeroOnce, which filters the record and ends the rule, while monster shapes are handed the
 * rule itself. Some rules keep a count or a choice between records in a member and override Reset
 * for it.
 */
#pragma once

// The rules of the penalty list: their texts and codes in one table, the
// shapes most of them share filled from rows, and the rules of their own.

#include <array>
#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/floor/mission/mission_base.h"
#include "hacks/floor/mission/rule_patterns.h"

namespace hacks {
namespace mission {

namespace penalty_rows {

// Codes matched by no draw.
inline constexpr std::int32_t kUndrawn = -1;

// Several rows may share a code: 104, 105 and 115 all carry 1. Rows 120 and 121 agree in both code
// and text and differ in their classes alone. The turns, amounts and odds in the texts are typed
// by hand and repeated as numbers in the row tables below, so a change to one needs the other.
inline constexpr Card kCards[] = {
    {101, 1003, "所持している盾の修正値-1 (1つ)"},
    {102, 1005, "所持している武器の修正値-2 (全て)"},
    {103, 1007, "現在力-1"},
    {104, 1, "最大力-1"},
    {105, 1, "ケルナ封印状態 200T"},
    {106, 2, "エビルカンガルーが出現"},
    {107, 2, "ケルナ飛ばず状態 200T"},
    {108, 3, "ぼうれい武者が出現"},
    {109, kUndrawn, "最大満腹度-5"},
    {110, 3, "500Tから開始"},
    {111, 4, "プチフェニックスが出現"},
    {112, kUndrawn, "満腹度-5"},
    {113, kUndrawn, "最大HP-10"},
    {114, 3, "モンスターが起きた状態で出現 (全て)"},
    {115, 1, "ケルナからぶり状態 200T"},
    {116, 2, "ケルナ鈍足状態 100T"},
    {117, 2, "ケルナトラバサミ状態 50T"},
    {118, kUndrawn, "最大満腹度-10"},
    {119, 2, "アイテムが呪い状態で出現(全て)"},
    {120, 2, "罠が全て偽階段になる(事がある)"},
    {121, 2, "罠が全て偽階段になる(事がある)"},
    {122, 3, "モンスターが爆弾状態 (1/2)"},
    {123, 3, "モンスターが罠を落とす"},
    {124, 3, "モンスターがキグニ状態 50T (2体)"},
    {125, 2, "モンスター1種類が倍速状態"},
    {126, 1, "盾に飯印が付く"},
    {127, 10099, "次の階も99F"},
    {128, 2, "モンスターの姿が変わる (2体)"},
    {129, 2, "モンスターが魔法反射 (全て)"},
    {130, 3, "モンスターが魔法乱反射 (全て)"},
    {131, 3, "モンスターが<固定ダメージ以外1>の特性 (1/2)"},
    {132, 1, "500T以降は全てのモンスターがイカリ状態"},
    {133, kUndrawn, "1000T以降は全てのモンスターがイカリ状態"},
    {134, 1, "500T以降は全てのモンスターが倍速状態"},
    {135, kUndrawn, "1000T以降は全てのモンスターが倍速状態"},
    {136, 2, "500T以降は全てのモンスターがティナの姿になる"},
    {137, kUndrawn, "1000T以降は全てのモンスターがティナの姿になる"},
    {138, 1, "幸福カンガルーが出現"},
    {139, 5, "ケルナ何らかの状態異常 10T"},
};

// Returns a reference into the table itself, not a copy, so a constexpr reference can be bound to
// the row. If a number stood in a table twice, the first row would win.
template <typename Row, std::size_t N>
constexpr const Row& RowOf(const Row (&rows)[N], std::int32_t number) {
    for (const Row& row : rows) {
        if (row.number == number) return row;
    }
    // A throw reached during constant evaluation is a compile error, so a form whose number has no
    // row in its table does not build once its kRow is used. HeroLossForm<105> would fail this
    // way, because kHeroLosses goes from 104 to 109.
    throw "no row of this number";
}

// The hero's status counter set once while it is 0, and the rule ends.
enum class CounterSpeed : std::uint8_t { kKept, kSlow };
struct HeroCounterRow {
    std::int32_t number;
    game::ObjField<std::uint16_t> counter;
    std::uint16_t turns;
    // kSlow: the slow counter, with the current speed word slow.
    CounterSpeed speed = CounterSpeed::kKept;
};
// The turns repeat what the cards promise: 200T for 105, 107 and 115, 100T for 116 and 50T for
// 117. Row 116 is the one that names a speed; the others take kKept from the default.
inline constexpr HeroCounterRow kHeroCounters[] = {
    {105, game::CharaRecord::kSealedCounter, 200},
    {107, game::CharaRecord::kNoFlyCounter, 200},
    {115, game::CharaRecord::kMissCounter, 200},
    {116, game::CharaRecord::StatusCounterAt(418), 100, CounterSpeed::kSlow},
    {117, game::CharaRecord::kTrappedCounter, 50},
};
// The counters BonusPenalty139 draws from.
inline constexpr std::array<std::uint16_t, 6> kDrawnCounterOffsets{400, 402, 408, 414, 428, 436};
// Matches the 10T in the text of card 139.
inline constexpr std::uint16_t kDrawnCounterTurns = 10;

// A hero value of the snapshot lowered once, and the rule ends: above
// `loss` it loses `loss`, otherwise it becomes `floor`; a value below
// `least` is left alone.
struct HeroLossRow {
    // With row 113 (loss 10, floor 1) a maximum HP of 25 becomes 15, while 10 or 8 becomes 1, so
    // the hero is never left with 0. With row 109 (loss 5, floor 0) a value of 5 becomes 0.
    std::int32_t number;
    game::ObjField<std::uint16_t> field;
    // A pointer to member, so that one function can read whichever snapshot value the row names.
    // It has to name the same stat as `field`, since the loss is worked out from this one and
    // belongs in the other.
    std::uint16_t game::HeroValues::*source;
    std::uint16_t loss;
    std::uint16_t floor;
    // The strength rows set 1, so a strength already at 0 is skipped. By the rule above it would
    // come out as 0 again, and there is nothing to write.
    std::uint16_t least = 0;
};
inline constexpr HeroLossRow kHeroLosses[] = {
    {103, game::CharaRecord::kStrength, &game::HeroValues::strength, 1, 0, 1},
    {104, game::CharaRecord::kMaxStrength, &game::HeroValues::maxStrength, 1, 0, 1},
    {109, game::CharaRecord::kMaxFullness, &game::HeroValues::maxFullness, 5, 0},
    {112, game::CharaRecord::kFullness, &game::HeroValues::fullness, 5, 0},
    {113, game::CharaRecord::kMaxHp, &game::HeroValues::maxHp, 10, 1},
    {118, game::CharaRecord::kMaxFullness, &game::HeroValues::maxFullness, 10, 0},
};

// Monster changes into one monster, once.
struct MonsterChangeRow {
    std::int32_t number;
    int monsterId;
};
// The cards of these three numbers name the monster that appears, so another id here needs another
// text in kCards.
inline constexpr MonsterChangeRow kMonsterChanges[] = {
    {106, 263},
    {108, 222},
    {111, 282},
};

// A flag bit set on the placed, not yet recorded enemies while clear, at
// every draw below `odds` (kAlwaysSet: without a draw); the mask for every
// such monster or only for a changed one.
inline constexpr std::uint16_t kAlwaysSet = 256;
// Decides what the answer covers, not which monsters get the bit. Row 131 is the one that asks for
// kEveryMonster.
enum class FlagMask : std::uint8_t { kWhenSet, kEveryMonster };
struct MonsterFlagRow {
    std::int32_t number;
    game::ObjField<std::uint8_t> byte;
    std::uint8_t bit;
    // Counted out of 256: 128 is the 1/2 in the texts of cards 122 and 131. It is sixteen bits
    // wide because kAlwaysSet, one above the largest byte, would not fit in eight.
    std::uint16_t odds;
    FlagMask mask = FlagMask::kWhenSet;
};
// Rows 129 and 131 use different bits of the same byte, kMove2, so a bit has to be added to the
// byte without disturbing the rest.
inline constexpr MonsterFlagRow kMonsterFlags[] = {
    {122, game::CharaRecord::kFlagByte102, 0x04, 128},
    {129, game::CharaRecord::kMove2, 0x02, kAlwaysSet},
    {130, game::CharaRecord::kFlagByte103, 0x04, kAlwaysSet},
    {131, game::CharaRecord::kMove2, 0x10, 128, FlagMask::kEveryMonster},
};

// From a floor turn on, every placed enemy is angered for good, sped up or
// takes ティナ's look.
enum class LateChange : std::uint8_t { kAnger, kSpeed, kLook };
struct LateMonsterRow {
    std::int32_t number;
    std::uint16_t fromTurn;
    LateChange change;
};
// The rows come in pairs with the same change, one from turn 500 and one from turn 1000. The cards
// of the later ones (133, 135 and 137) have the code kUndrawn.
inline constexpr LateMonsterRow kLateMonsters[] = {
    {132, 500, LateChange::kAnger}, {133, 1000, LateChange::kAnger}, {134, 500, LateChange::kSpeed},
    {135, 1000, LateChange::kSpeed}, {136, 500, LateChange::kLook},  {137, 1000, LateChange::kLook},
};

}  // namespace penalty_rows

// The shapes filled from the rows; each answers the write-back mask.
namespace penalty_forms {
using Mask = game::WriteBackMask;
// Changes of the hero's record, made once by pattern H.
Mask SetHeroCounter(game::ObjView hero, const penalty_rows::HeroCounterRow& row);
// The two hero shapes take no rule because ChangeHeroOnce has already checked the record and ends
// the rule after them.
Mask LowerHeroValue(game::ObjView hero, const penalty_rows::HeroLossRow& row);
// The monster shapes do get the rule: PenaltyForm neither filters the record nor ends anything, so
// both are left to the function.
Mask ChangeMonster(const BonusPenalty& rule, game::ObjView obj, const penalty_rows::MonsterChangeRow& row);
Mask SetMonsterFlag(const BonusPenalty& rule, game::ObjView obj, const penalty_rows::MonsterFlagRow& row);
Mask ChangeLateMonster(const BonusPenalty& rule, game::ObjView obj, const penalty_rows::LateMonsterRow& row);
}  // namespace penalty_forms

template <std::int32_t kNumber>
using PenaltyCarded = Carded<BonusPenalty, penalty_rows::kCards, kNumber>;

// A rule whose effect is one shape filled from its row in `kRows`.
template <std::int32_t kNumber, const auto& kRows, auto kForm>
class PenaltyForm : public PenaltyCarded<kNumber> {
public:
    static constexpr const auto& kRow = penalty_rows::RowOf(kRows, kNumber);
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) override {
        // kForm is a template argument, so the function is fixed for the class and no pointer is
        // stored in the object.
        return kForm(*this, obj, kRow);
    }
};
// The same for a change of the hero's record made once (pattern H).
template <std::int32_t kNumber, const auto& kRows, auto kChange>
class HeroForm : public PenaltyCarded<kNumber> {
public:
    static constexpr const auto& kRow = penalty_rows::RowOf(kRows, kNumber);
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) override {
        // The lambda must capture nothing, or it would not convert to the plain function pointer
        // HeroChange. That works because kChange is a template argument and kRow a static member,
        // both reachable without a capture.
        return ChangeHeroOnce(*this, obj, [](const BonusPenalty&, game::ObjView hero) { return kChange(hero, kRow); });
    }
};
template <std::int32_t kNumber>
using HeroCounterForm = HeroForm<kNumber, penalty_rows::kHeroCounters, &penalty_forms::SetHeroCounter>;
template <std::int32_t kNumber>
using HeroLossForm = HeroForm<kNumber, penalty_rows::kHeroLosses, &penalty_forms::LowerHeroValue>;
template <std::int32_t kNumber>
using MonsterChangeForm = PenaltyForm<kNumber, penalty_rows::kMonsterChanges, &penalty_forms::ChangeMonster>;
template <std::int32_t kNumber>
using MonsterFlagForm = PenaltyForm<kNumber, penalty_rows::kMonsterFlags, &penalty_forms::SetMonsterFlag>;
template <std::int32_t kNumber>
using LateMonsterForm = PenaltyForm<kNumber, penalty_rows::kLateMonsters, &penalty_forms::ChangeLateMonster>;

// A rule that only ends.
template <std::int32_t kNumber>
class EndOnlyPenalty : public PenaltyCarded<kNumber> {
public:
    game::WriteBackMask ObjConvert(game::ObjView, game::ObjExtView, game::GameAddress, MissionCall) override {
        // Ends on the first record it is given, whatever that is. The `this->` is required: the
        // base class depends on kNumber, so a bare EndRule would not be looked up there.
        this->EndRule();
        // An empty mask, because the record was not touched.
        return 0;
    }
};

// The rules of their own have their effects in penalty_rules.cpp.
class BonusPenalty101 : public PenaltyCarded<101> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
class BonusPenalty102 : public PenaltyCarded<102> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
// The number in the base is the sole link between the class and its card and row; the digits in
// the class name select nothing. Both have to be kept in step by hand.
class BonusPenalty103 : public HeroLossForm<103> {};
class BonusPenalty104 : public HeroLossForm<104> {};
class BonusPenalty105 : public HeroCounterForm<105> {};
class BonusPenalty106 : public MonsterChangeForm<106> {};
class BonusPenalty107 : public HeroCounterForm<107> {};
class BonusPenalty108 : public MonsterChangeForm<108> {};
class BonusPenalty109 : public HeroLossForm<109> {};
class BonusPenalty110 : public PenaltyCarded<110> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
class BonusPenalty111 : public MonsterChangeForm<111> {};
class BonusPenalty112 : public HeroLossForm<112> {};
class BonusPenalty113 : public HeroLossForm<113> {};
class BonusPenalty114 : public PenaltyCarded<114> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
class BonusPenalty115 : public HeroCounterForm<115> {};
class BonusPenalty116 : public HeroCounterForm<116> {};
class BonusPenalty117 : public HeroCounterForm<117> {};
class BonusPenalty118 : public HeroLossForm<118> {};
class BonusPenalty119 : public PenaltyCarded<119> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
class BonusPenalty120 : public PenaltyCarded<120> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
// Shares its text and code with 120 but has no effect on a record.
class BonusPenalty121 : public EndOnlyPenalty<121> {};
class BonusPenalty122 : public MonsterFlagForm<122> {};
class BonusPenalty123 : public PenaltyCarded<123> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
};
class BonusPenalty124 : public PenaltyCarded<124> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
    // ObjConvert sees one record a call, so a count over several monsters (the card speaks of two)
    // has to live in the object, and Reset takes it back to its starting value.
    void Reset() override { markedCount = 0; }
    std::int32_t markedCount = 0;
};
class BonusPenalty125 : public PenaltyCarded<125> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
    // Goes back to 0, the value the member also starts with, so a species chosen earlier is
    // forgotten.
    void Reset() override { chosenSpecies = 0; }
    std::int32_t chosenSpecies = 0;
};
class BonusPenalty126 : public PenaltyCarded<126> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
    // The owner keeps seal 93 on the shields.
    void Reset() override;
};
class BonusPenalty127 : public EndOnlyPenalty<127> {};
class BonusPenalty128 : public PenaltyCarded<128> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
    // The card names two monsters here as well, so the count outlasts a single call and has to be
    // cleared for a new start.
    void Reset() override { markedCount = 0; }
    std::int32_t markedCount = 0;
};
class BonusPenalty129 : public MonsterFlagForm<129> {};
class BonusPenalty130 : public MonsterFlagForm<130> {};
class BonusPenalty131 : public MonsterFlagForm<131> {};
class BonusPenalty132 : public LateMonsterForm<132> {};
class BonusPenalty133 : public LateMonsterForm<133> {};
class BonusPenalty134 : public LateMonsterForm<134> {};
class BonusPenalty135 : public LateMonsterForm<135> {};
class BonusPenalty136 : public LateMonsterForm<136> {};
class BonusPenalty137 : public LateMonsterForm<137> {};
class BonusPenalty138 : public PenaltyCarded<138> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
    // Without this a count left from an earlier use would still stand when the rule starts again.
    void Reset() override { placed = 0; }
    std::int32_t placed = 0;
};
class BonusPenalty139 : public PenaltyCarded<139> {
public:
    game::WriteBackMask ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress address,
                                   MissionCall call) override;
    // The counter drawn among kDrawnCounterOffsets.
    void Reset() override;
    // The starting 0 is not among the offsets of kDrawnCounterOffsets, whose smallest is 400, so
    // it cannot be confused with a drawn counter.
    std::int32_t statusOffset = 0;
};

}  // namespace mission
}  // namespace hacks

// The Readjustment pair's monster hook: the frame every monster record goes
// through (marker, logical level, name mark, per-turn rules) and the rules of
// families 73-99 as lines of one table.

#include <array>
#include <cstdint>
#include <span>

#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/monster_turn_rules.h"
#include "hacks/reproduce/readjustment.h"
#include "hacks/reproduce/readjustment_monster_rows.h"

namespace hacks {
namespace readjustment_rows {

using game::CharaRecord;
using game::WriteBackMask;

namespace {

constexpr auto kEffect420 = CharaRecord::kEffectiveCounter;
constexpr auto kStagger440 = CharaRecord::kStaggerCounter;
constexpr std::uint16_t kFloorsOn = 0xFFFF;

// Both ends of each range are inclusive, so neighbouring floor bands must not share a floor, or
// both heads would apply. With F(0, 33), F(34, 66) and F(67, kFloorsOn), floor 33 takes the first
// band and floor 34 the second.
bool ReadjustLineHolds(const RuleLine& line, const MonsterVisit& v) {
    if (v.level < line.levelLo || v.level > line.levelHi) return false;
    return v.currentFloor >= line.floorLo && v.currentFloor <= line.floorHi;
}

// n in `range`: never at 0, always (without a draw) from `range` on.
bool ReadjustDrawn(std::uint16_t n, std::uint16_t range) {
    // This test comes first, so a line with no odds leaves the random sequence untouched. For 16
    // in a range of 256 the draws 0 to 15 pass, which is one in 16.
    if (n == 0) return false;
    return n >= range || game::GetRandomBelow(range) < n;
}

// The condition is asked before the odds, so a record that fails it costs no random draw; swapping
// the two would shift the draws that follow.
bool ReadjustLinePasses(const RuleLine& line, const MonsterVisit& v) {
    if (line.condition != nullptr && !line.condition(v.record)) return false;
    return ReadjustDrawn(OddsOf(v, line.chance), line.range);
}

monster_rows::Visit ReadjustRowVisit(const MonsterVisit& v) {
    return {.level = v.level, .variantByte = v.marker, .currentFloor = v.currentFloor};
}

// A single edit is wrapped as a span of one pointing into the line itself, so both edit kinds go
// through the same ApplyEdits call.
WriteBackMask ReadjustEdits(const RuleLine& line, MonsterVisit& v) {
    const std::span<const Token> edits =
        line.kind == LineKind::kEdit ? std::span<const Token>(&line.edit, 1) : line.edits;
    return monster_rows::ApplyEdits(edits, v.record, v.ext, ReadjustRowVisit(v), *v.family);
}

bool IsReadjustEditLine(const RuleLine& line) {
    return line.kind == LineKind::kEdit || line.kind == LineKind::kEdits;
}

}  // namespace

// The check for a negative mode must come before the cast to an unsigned index. A mode outside the
// array gives odds of 0, which ReadjustDrawn turns into a no without a draw.
std::uint16_t OddsOf(const MonsterVisit& visit, const ModeOdds& odds) {
    if (visit.mode < 0 || visit.mode >= static_cast<std::int32_t>(kDungeonModes)) return 0;
    return odds.odds[static_cast<std::size_t>(visit.mode)];
}

// A non-zero marker replaces the draw completely: odds and range are ignored and only the variant
// with that code fires. A record with marker 99 matches none of the codes in the table below and
// so falls through to its Default lines.
bool VariantFires(const MonsterVisit& visit, std::uint8_t code, const ModeOdds& odds, std::uint16_t range) {
    if (visit.marker != 0) return visit.marker == code;
    return ReadjustDrawn(OddsOf(visit, odds), range);
}

// The lines are one flat sequence in which a head switches the edits behind it on or off, up to
// the next head. For family 76 at level 1, a passing Variant sets fired, its edits run and the
// Default after it stays off; if the Variant fails, the Default's edits run instead.
WriteBackMask ApplyFamilyLines(std::span<const RuleLine> lines, MonsterVisit& visit) {
    WriteBackMask mask = 0;
    bool fired = false;
    bool active = false;
    for (const RuleLine& line : lines) {
        if (IsReadjustEditLine(line)) {
            if (active) mask |= ReadjustEdits(line, visit);
            continue;
        }
        // Cleared before the range check, because a head that does not hold must also silence its
        // own edits. Otherwise they would run under the head before it.
        active = false;
        if (!ReadjustLineHolds(line, visit)) continue;
        switch (line.kind) {
        case LineKind::kVariant:
            // Testing fired first ends the drawing once a variant is chosen, so the variants of a
            // level are tried in table order. For an unmarked family 83 record of level 3 on floor
            // 60, code 32 is tried at 1 in 512, and only if that misses is code 31 drawn.
            active = !fired && (line.condition == nullptr || line.condition(visit.record)) &&
                     VariantFires(visit, line.code, line.chance, line.range);
            fired |= active;
            break;
        // A Default does not set fired, so several Default heads of one level can each apply.
        // Level 2 of family 80 has three: the stats, a drop by odds, and a held item by condition
        // and odds.
        case LineKind::kDefault: active = !fired && ReadjustLinePasses(line, visit); break;
        // Independent of fired, so it applies on top of a variant as well as without one: at level
        // 3 of family 90, DropHeld runs in both cases.
        case LineKind::kStep: active = ReadjustLinePasses(line, visit); break;
        // Adds edits that several variants share. When a family 79 variant fires on floor 83 in
        // mode 0, both LevelTo(1) and the later LevelTo(2) run, in that order.
        case LineKind::kFired: active = fired && ReadjustLinePasses(line, visit); break;
        default: break;
        }
    }
    return mask;
}

// Runs the block of one code that the caller has already chosen; the head's own condition and odds
// are ignored. Only the first matching Variant or Default is used, and Step and Fired heads are
// passed over. The rules below pass 0 to reach the Default. If nothing matches, the record is
// untouched and the mask is 0.
WriteBackMask RunVariant(std::span<const RuleLine> lines, std::uint8_t code, MonsterVisit& visit) {
    WriteBackMask mask = 0;
    bool active = false;
    for (const RuleLine& line : lines) {
        if (IsReadjustEditLine(line)) {
            if (active) mask |= ReadjustEdits(line, visit);
            continue;
        }
        if (active) break;
        active = (line.kind == LineKind::kVariant || line.kind == LineKind::kDefault) && line.code == code &&
                 ReadjustLineHolds(line, visit);
    }
    return mask;
}

}  // namespace readjustment_rows

namespace readjustment_monsters {
namespace {

using game::CharaRecord;
using game::WriteBackMask;
using readjustment_rows::Always;
using readjustment_rows::Byte482;
using readjustment_rows::Default;
using readjustment_rows::DropHeld;
using readjustment_rows::FamilyCode;
using readjustment_rows::FamilyRuleTable;
using readjustment_rows::HoldsNothingAndMayHold;
using readjustment_rows::Fired;
using readjustment_rows::LevelTo;
using readjustment_rows::Marker;
using readjustment_rows::ModeOdds;
using readjustment_rows::MonsterVisit;
using readjustment_rows::Off;
using readjustment_rows::RuleLine;
using readjustment_rows::StepAt;
using readjustment_rows::Variant;
using readjustment_rows::Zero;
using readjustment_rows::kEffect420;
using readjustment_rows::kFloorsOn;
using readjustment_rows::kStaffFlagsAndCharges;
using readjustment_rows::kStagger440;
using monster_rows::Ap;
using monster_rows::ApStar;
using monster_rows::B;
using monster_rows::ClearBits;
using monster_rows::Colour;
using monster_rows::Draw;
using monster_rows::Equip;
using monster_rows::EquipSeals;
using monster_rows::HoldFlagged;
using monster_rows::HoldMarked;
using monster_rows::HoldStaff;
using monster_rows::kAlways;
using monster_rows::Named;
using monster_rows::Pk;
using monster_rows::Rt;
using monster_rows::S;
using monster_rows::S2;
using monster_rows::SetBits;
using monster_rows::Steps;
using monster_rows::W;

// ---- Conditions and draws of the family rules.

bool HoldsNothing(game::ConstObjView r) { return game::GetCharaHeldItemAddress(r).IsZero(); }
bool HoldsSomething(game::ConstObjView r) { return !HoldsNothing(r); }

// Chances by dungeon mode.
constexpr ModeOdds kOdds76Low = ModeOdds(32).In({2}, 0).InTrapModes(16);
constexpr ModeOdds kOdds76High = ModeOdds(32).In({2, 4, 5, 6, 7}, 16);
constexpr ModeOdds kOdds79Rare = ModeOdds(1);
constexpr ModeOdds kOdds79RareNear = ModeOdds::Only({0, 2, 3, 4, 6}, 1);
constexpr ModeOdds kOdds79RareElse = ModeOdds::Only({2}, 1);
constexpr ModeOdds kOdds80 = ModeOdds(32).In({2, 4, 5, 6, 7}, 64);
constexpr ModeOdds kOdds80Drop = ModeOdds::Only({3, 4, 5, 6, 7}, 168);
constexpr ModeOdds kOrochiOdds = ModeOdds(32).In({2}, kAlways).InTrapModes(64);
constexpr ModeOdds kOdds83 = ModeOdds(16).In({2, 5, 7}, 8);
constexpr ModeOdds kOdds84 = ModeOdds(64).In({2, 4, 5, 6, 7}, 128);
constexpr ModeOdds kOdds85 = ModeOdds(32).In({2, 4, 5, 6, 7}, 16);
constexpr ModeOdds kOdds86 = ModeOdds(64).In({2, 4, 5, 6, 7}, 32);
constexpr ModeOdds kOdds87A = ModeOdds(32).In({2}, 64);
constexpr ModeOdds kOdds87B = ModeOdds(16).In({2, 4, 5, 6, 7}, 8);
constexpr ModeOdds kOdds92 = ModeOdds(64).In({2, 4, 5, 6, 7}, 128);
constexpr ModeOdds Mode2Only(std::uint16_t n) { return ModeOdds::Only({2}, n); }
constexpr ModeOdds kBlackTodoModes = ModeOdds::Only({4, 6}, kAlways);

// Odds of 1 against this range give one draw in 512.
constexpr std::uint16_t kRareRange = 512;
constexpr std::uint16_t kHeldChance = 33;
constexpr std::uint16_t kEveryLevel = 0xFFFF;

// ---- Edits shared by several lines.

constexpr auto kRoutinesOfShioiyan = Steps(Ap(268, 2), Ap(268, 3));
constexpr auto kRoutinesOfTodo = Steps(Ap(200, 10), Ap(268, 2), Ap(268, 3));
// Shared by four variants with the same code 32 that differ only in floor band and odds. Their
// bands (0 to 75, 76 to 84, 85 to 86, 87 on) do not overlap, so at most one of them draws on a
// given floor; keep that when moving a bound.
constexpr auto kShubelEdits =
    Steps(S(200, 70, 15, 2, 6000), Named({"シューベル系Lv4+"}), Ap(262, 2), Ap(262, 3), Ap(262, 13), Colour(160),
          HoldStaff(370, monster_rows::kStaffFlags, 0, 99).IfHoldsNothing().Chance(kHeldChance), Marker(32),
          Byte482());
constexpr auto kChibiTankRoutines = Steps(Ap(255, 13));
// One Draw serves both holds, and the two bands split it without gap or overlap: 0 to 31 is 32 of
// 256, or one in eight, and 32 to 255 is the other seven in eight. Exactly one of them matches.
constexpr auto kMamuruLv1Drop = Steps(Draw(256), HoldFlagged(566, 1, 5000).IfDrawn(32, 255),
                                      HoldFlagged(566, 65, 5963).IfDrawn(0, 31));
constexpr auto kMamuruLv2Drop = Steps(Draw(256), HoldFlagged(566, 1, 7777).IfDrawn(32, 255),
                                      HoldFlagged(566, 65, 5963).IfDrawn(0, 31));

// Family 86's and 87's own keys of their lines.
constexpr std::uint8_t kKey86ChibiTank = 1;
// A key for choosing the line, not the marker that gets stored: the lines of keys 1 and 11 both
// write marker 1. The marker cannot tell the two apart afterwards, so ReadjustRule86 draws between
// them again.
constexpr std::uint8_t kKey86FirstChibiTank = 11;
constexpr std::uint8_t kKey86FirstTank = 2;
// Keys 2 and 3 of family 87 equal the markers their lines write, so a stored marker leads back to
// the same line in ReadjustRule87.
constexpr std::uint8_t kKey87FirstIttetsu = 2;
constexpr std::uint8_t kKey87Ganko = 3;

// clang-format off
constexpr RuleLine kReadjustMonsterLines[] = {
    // 店主, 店長, 大店長.
    StepAt(73, 1), S(500, 500, 50, 2, 3000),
    StepAt(73, 2), S(700, 700, 70, 2, 5000),
    StepAt(73, 3), S(900, 900, 90, 2, 10000),
    Always(73).Odds(Mode2Only(kAlways)), Zero(CharaRecord::kExperienceGiven),
    // 番犬.
    Always(74).F(0, 33), S(50, 38, 40, 4, 0),
    Always(74).F(34, 66), S(100, 50, 40, 4, 0), Named({"猛犬+"}), Colour(152),
    Always(74).F(67, kFloorsOn), S(150, 63, 40, 4, 0), Named({"闘犬+"}), Colour(141),
    // 盗賊番.
    Always(75).F(0, 33), S(75, 113, 40, 2, 0),
    Always(75).F(34, 66), S(150, 150, 40, 2, 0), Named({"岡っぴき+"}), Colour(152),
    Always(75).F(67, kFloorsOn), S(225, 188, 40, 2, 0), Named({"十手持ち+"}), Colour(141),
    // ガマラ, ガマグッチ, ガマゴン.
    Variant(76, 1, 1).Odds(kOdds76Low), S(22, 0, 8, 2, 10), Named({"ワルガマラ+"}), kRoutinesOfShioiyan,
        Zero(kEffect420), DropHeld(), Colour(152), Marker(1),
    Default(76, 1), S(8, 0, 8, 4, 10),
    Variant(76, 2, 1).Odds(kOdds76Low), S(50, 0, 15, 2, 50), Named({"ワルガマグッチ+"}), kRoutinesOfShioiyan,
        Zero(kEffect420), DropHeld(), Colour(152), Marker(1),
    Default(76, 2), S(30, 0, 15, 6, 50),
    Variant(76, 3, 1).Odds(kOdds76High), S(100, 0, 20, 2, 300), Named({"ワルガマゴン+"}), Pk(), Zero(kEffect420),
        DropHeld(), Colour(152), Marker(1),
    Default(76, 3), S(50, 0, 16, 8, 100),
    // シューベル, メンベルス, ベルトーベン: the rare one on floors by mode.
    StepAt(79, 1, 2), DropHeld(),
    Variant(79, 3, 32).F(0, 75).Odds(kOdds79RareElse), kShubelEdits,
    Variant(79, 3, 32).F(76, 84).Odds(kOdds79Rare), kShubelEdits,
    Variant(79, 3, 32).F(85, 86).Odds(kOdds79RareNear), kShubelEdits,
    Variant(79, 3, 32).F(87, kFloorsOn).Odds(kOdds79RareElse), kShubelEdits,
    Fired(79, 3), LevelTo(1),
    Fired(79, 3).Odds(Mode2Only(kAlways)), LevelTo(2),
    Fired(79, 3).F(82, 86).Odds(ModeOdds::Only({0, 3, 4, 6}, kAlways)), LevelTo(2),
    // タウロス, ミノタウロス, メガタウロス.
    StepAt(80, 1).If(HoldsNothingAndMayHold).Odds(Mode2Only(4)), HoldFlagged(11, 1),
    Variant(80, 2, 1).Odds(kOdds80), S(95, 35, 2, 2, 120), Named({"初代タウロス+"}), DropHeld(), Marker(1),
    Default(80, 2), S(120, 55, 5, 2, 450),
    Default(80, 2).Odds(kOdds80Drop), DropHeld(),
    Default(80, 2).If(HoldsNothingAndMayHold).Odds(Mode2Only(65)), HoldFlagged(11, 1),
    StepAt(80, 3), S(150, 110, 6, 2, 3500),
    StepAt(80, 3).If(HoldsNothingAndMayHold).Odds(Mode2Only(4)), HoldFlagged(11, 1),
    // デブータ, デブーチョ, デブートン.
    StepAt(81, 1, 2), DropHeld(),
    Variant(81, 3, 2).Odds(1), S(130, 60, 15, 8, 6000), Named({"デブードン+"}), W(monster_rows::kWord478, 3411),
        Colour(160), HoldFlagged(142, 1, 99).IfHoldsNothing().Chance(kHeldChance), Marker(2),
    // ドラゴン, スカイドラゴン, アークドラゴン.
    StepAt(82, 1, 2), DropHeld(),
    Variant(82, 3, 2).Odds(1), S(300, 150, 50, 4, 20000), Named({"ゾークドラゴン+"}), W(monster_rows::kWord478, 3411),
        Colour(160), EquipSeals(4, 1, 16, 37, 16).IfHoldsNothing().Chance(kHeldChance), Marker(2),
    Variant(82, 3, 31).Odds(kOrochiOdds), Named({"オロチ+"}), LevelTo(1), Byte482(), Colour(152), Marker(31),
    // ぬすっトド, みどりトド, アイアントド.
    Variant(83, 1, 1).Odds(kOdds83), S(25, 5, 6, 2, 12), kRoutinesOfTodo, Named({"ワルットド+"}), Zero(kEffect420),
        Colour(152), Marker(1), W(monster_rows::kWord486, 2358),
    Variant(83, 2, 1).Odds(kOdds83), S(60, 20, 10, 2, 78), kRoutinesOfTodo, Named({"ギャングトド+"}), Zero(kEffect420),
        Colour(152), Marker(1), W(monster_rows::kWord486, 2358),
    Variant(83, 3, 32).F(51, 75).OddsIn(ModeOdds(1), kRareRange), S(80, 0, 8, 8, 8000), Named({"黄金トド+"}),
        Off(CharaRecord::kInvincibleCounter), Byte482(), Rt(0), Colour(160),
        HoldMarked(300, 65).IfHoldsNothing().Chance(kHeldChance), Marker(32),
    Variant(83, 3, 33).F(76, 99).Odds(1), S(80, 0, 8, 2, 6000), Named({"プラチナトド+"}),
        Off(CharaRecord::kInvincibleCounter), Byte482(), Rt(0), Equip(59, 1, 16, 0).IfHoldsNothing(), Colour(160),
        Marker(33), W(monster_rows::kWord486, 2358),
    Variant(83, 3, 31).Odds(kOdds83), S(80, 30, 8, 2, 200), kRoutinesOfTodo, Named({"ゴットドファーザ+"}),
        Zero(kEffect420), LevelTo(2), Byte482(), Colour(152), Marker(31), W(monster_rows::kWord486, 2358),
    Default(83, 3).Odds(kBlackTodoModes), Named({"黒トド+"}), LevelTo(2), Byte482(),
    // パコレプキン, パコレプキーナ, パコレプキング.
    Variant(84, 1, 1).Odds(kOdds84), S(45, 28, 8, 2, 30), Named({"GB2パコレプキン+"}), Off(kStagger440), Colour(152),
        Marker(1),
    Default(84, 1), S(45, 23, 8, 3, 50),
    Variant(84, 2, 1).Odds(kOdds84), S(80, 45, 10, 2, 150), Named({"GB2パコレプキーナ+"}), Off(kStagger440),
        Colour(152), Marker(1),
    Default(84, 2), S(80, 40, 10, 3, 180),
    Variant(84, 3, 1).Odds(kOdds84), S(120, 60, 12, 2, 800), Named({"GB2パコレプキング+"}), Off(kStagger440),
        Colour(152), Marker(1),
    Default(84, 3), S(120, 60, 12, 3, 1500),
    // ボウヤー.
    Variant(85, 0, kEveryLevel, 1).Odds(kOdds85), S2(25, 10, 9, 6, 2, 15), ApStar(197, 13), Named({"クロスボウヤー+"}),
        Colour(152), Marker(1),
    Default(85, 0, kEveryLevel), S2(20, 3, 7, 5, 2, 14),
    // コドモ戦車: lines by key, chosen by its rule.
    Variant(86, 0, kEveryLevel, kKey86FirstChibiTank), S2(35, 6, 16, 11, 4, 30), kChibiTankRoutines,
        Named({"初代ちびタンク+"}), Colour(116), Marker(1),
    Variant(86, 0, kEveryLevel, kKey86ChibiTank), S2(35, 6, 16, 11, 2, 30), kChibiTankRoutines, Named({"ちびタンク+"}),
        Colour(115), Marker(1),
    Variant(86, 0, kEveryLevel, kKey86FirstTank), S2(30, 5, 14, 11, 4, 28), Named({"初代コドモ戦車+"}), Colour(152),
        Marker(2),
    Default(86, 0, kEveryLevel), S2(30, 5, 14, 11, 2, 28),
    // オヤジ戦車, イッテツ戦車.
    Default(87, 1), S(30, 12, 15, 1, 50),
    Variant(87, 2, kKey87FirstIttetsu), S(60, 255, 11, 4, 800), Named({"初代イッテツ戦車+"}), Colour(116), Marker(2),
    Variant(87, 2, kKey87Ganko), S(60, 15, 11, 2, 300), Named({"ガンコ戦車+"}), Colour(152), Marker(3),
    // マムル.
    StepAt(88, 3), S(5, 50, 99, 2, 1000),
    // しろがねマムル, おうごんマムル.
    StepAt(89, 1).If(HoldsSomething), kMamuruLv1Drop,
    StepAt(89, 2).If(HoldsSomething), kMamuruLv2Drop,
    // にぎりみならい, にぎりへんげ, にぎり親方, にぎりもとじめ.
    StepAt(90, 1, 2), DropHeld(),
    Variant(90, 3, 1).Odds(16), S(40, 25, 15, 2, 108), Named({"GBにぎり親方+"}), Ap(206, 13), Colour(152), Marker(1),
    StepAt(90, 3), DropHeld(),
    Variant(90, 4, 2).Odds(1), S(120, 50, 15, 6, 6000), Named({"にぎり会長+"}), Ap(232, 2), Colour(160),
        Equip(17, 1, 16, 0).IfHoldsNothing().Chance(kHeldChance), Marker(2),
    Variant(90, 4, 1).Odds(16), S(60, 50, 15, 2, 1600), Named({"GBにぎり元締め+"}), Ap(206, 13), Colour(152), Marker(1),
    // エーテルデビル, ファントムデビル, ミラージュデビル, アストラルデビル: lines by code, chosen by its rule.
    Variant(92, 1, 1), S(50, 40, 15, 2, 95), Named({"エーテルもどき+"}), ClearBits(monster_rows::kByte103, 0x04),
        Colour(114), Marker(1),
    Variant(92, 1, 2), S(50, 30, 15, 2, 95), Named({"DSエーテルデビル+"}), ClearBits(monster_rows::kByte103, 0x04),
        SetBits(monster_rows::kByte343, 8), Colour(152), Marker(2),
    Variant(92, 1, 3), S(50, 30, 15, 2, 95), Named({"初代エーテルデビル+"}), ClearBits(monster_rows::kByte103, 0x04),
        SetBits(monster_rows::kByte343, 2), Colour(116), Marker(3),
    Default(92, 1), S(50, 25, 15, 3, 95),
    Variant(92, 2, 1), S(75, 55, 15, 2, 100), Named({"ファントムもどき+"}), ClearBits(monster_rows::kByte103, 0x04),
        Colour(114), Marker(1),
    Variant(92, 2, 2), S(75, 45, 15, 2, 500), Named({"ホルムデーモン+"}), ClearBits(monster_rows::kByte103, 0x04),
        SetBits(monster_rows::kByte343, 2), Colour(152), Marker(2),
    Default(92, 2), S(75, 40, 15, 5, 1000),
    Variant(92, 3, 1), S(100, 60, 20, 2, 200), Named({"ミラージュもどき+"}), ClearBits(monster_rows::kByte103, 0x04),
        Colour(114), Marker(1),
    Variant(92, 3, 2), S(100, 50, 20, 4, 1000), Named({"メチルサタン+"}), Colour(152), Marker(2),
    Default(92, 3), S(100, 50, 20, 7, 2000),
    Variant(92, 4, 1), S(150, 70, 20, 2, 500), Named({"アストラルもどき+"}), Ap(200, 2), Ap(200, 3), Off(kStagger440),
        ClearBits(monster_rows::kByte103, 0x04), Colour(114), Marker(1),
    Variant(92, 4, 2), S(150, 60, 20, 4, 3600), Named({"DSアストラルデビル+"}), Ap(200, 2), Ap(200, 3),
        Off(kStagger440), Colour(152), Marker(2),
    Default(92, 4), S(150, 55, 20, 7, 5000),
    // おばけ大根, めまわし大根, ねむり大根.
    StepAt(93, 2).F(0, 17), S(64, 23, 13, 2, 15), Named({"めまわす大根+"}), Off(CharaRecord::StatusCounterAt(410)),
        Marker(1),
    StepAt(93, 3).F(0, 76), S(150, 45, 10, 2, 750), Named({"ねむる大根+"}), Marker(1),
    StepAt(93, 2, 3), ClearBits(monster_rows::kByte342, 0x01),
    // 火炎入道.
    StepAt(94, 2, kEveryLevel), W(CharaRecord::kExperienceGiven, 65),
    // キグニ族.
    Always(95), B(monster_rows::kByte480, 3),
    // 鬼面武者, はんにゃ武者, 将軍.
    Variant(96, 2, 1).Odds(32), S(43, 20, 11, 2, 92), Named({"GB2はんにゃ武者+"}), Rt(13), Colour(152), Marker(1),
    // ぼうれい武者.
    Always(97), S(4, 10, 0, 2, 10),
    // とおせんりゅう.
    StepAt(98, 1), S(65, 25, 10, 2, 60),
    StepAt(98, 2), S(77, 28, 12, 2, 100),
    StepAt(98, 3), S(100, 30, 10, 2, 300),
    // ノロージョ, ノロージョの姉, ノロージョの母.
    StepAt(99, 1), S(50, 20, 8, 2, 50), DropHeld(),
    StepAt(99, 2), S(90, 30, 10, 2, 100), DropHeld(),
    Variant(99, 3, 1).Odds(1), S(150, 35, 15, 8, 6666), Named({"ジャガリーヌ王女+"}), Ap(294, 13), Ap(294, 2), Rt(4),
        Colour(160), HoldMarked(297, 65).IfHoldsNothing().Chance(kHeldChance), Marker(1),
    Default(99, 3), S(150, 35, 15, 2, 300),
};
// clang-format on

// ---- Families with their own draw logic.

// コドモ戦車: one draw against the chance, a second for the pair or the first
// tank; a marker picks without drawing (99: the default).
WriteBackMask ReadjustRule86(std::span<const RuleLine> lines, MonsterVisit& v) {
    std::uint8_t key = 0;
    bool pair = false;
    if (v.marker == 0) {
        if (game::GetRandomBelow(256) < OddsOf(v, kOdds86)) {
            // 192 of the 256 values are above 63, so three in four go to the pair. With odds of
            // 64, a quarter of the records get this far: 3/16 become the pair and 1/16 the first
            // tank.
            pair = game::GetRandomBelow(256) > 63;
            key = pair ? kKey86ChibiTank : kKey86FirstTank;
        }
    } else if (v.marker != 99) {
        // Any marker other than 0, 2 and 99 counts as the pair, not just 1.
        pair = v.marker != kKey86FirstTank;
        key = pair ? kKey86ChibiTank : kKey86FirstTank;
    }
    // Splits the pair two to one, also when a marker selected it. With odds of 64, an unmarked
    // record ends as key 1 in 2/16 of cases, key 11 in 1/16, key 2 in 1/16 and key 0, the Default,
    // in 12/16.
    if (pair && game::GetRandomBelow(3) == 2) key = kKey86FirstChibiTank;
    return RunVariant(lines, key, v);
}

// イッテツ戦車: one draw against both chances, a second between them; a
// marker picks without drawing (99: unchanged).
WriteBackMask ReadjustRule87(std::span<const RuleLine> lines, MonsterVisit& v) {
    // Only level 2 has variants. The other levels go in with code 0, which finds the Default of
    // level 1 and nothing elsewhere.
    if (v.level != 2) return RunVariant(lines, 0, v);
    std::uint8_t key = 0;
    const std::uint32_t a = OddsOf(v, kOdds87A);
    if (v.marker == 0) {
        // The two odds are added so that one draw decides whether there is a variant at all: 32 +
        // 16 = 48 of 256 in general, 64 + 8 = 72 in mode 2, and 32 + 8 = 40 in modes 4 to 7.
        if (game::GetRandomBelow(256) < a + OddsOf(v, kOdds87B)) {
            // A second, separate draw, weighed by a alone. With a at 32, 224 of the 256 values
            // give key 2 and 32 give key 3; with the 64 of mode 2 it is 192 and 64.
            key = game::GetRandomBelow(256) >= a ? kKey87FirstIttetsu : kKey87Ganko;
        }
    } else if (v.marker != 99) {
        key = v.marker == kKey87Ganko ? kKey87Ganko : kKey87FirstIttetsu;
    }
    // Level 2 has no Default line, so key 0 leaves the record as it is.
    return key == 0 ? 0 : RunVariant(lines, key, v);
}

constexpr std::uint16_t kKnownColourTechnique = 319;
constexpr std::uint8_t kTechniqueColour = 114;
constexpr std::int32_t kTechniqueColourMode = 3;
constexpr std::uint16_t kDevilNoBonusFloor = 84;

// The devils: codes drawn (or matched) in order, the default with the
// technique colour, then the routines every devil of the level takes.
WriteBackMask ReadjustRule92(std::span<const RuleLine> lines, MonsterVisit& v) {
    std::uint8_t code = 0;
    const std::uint8_t m = v.marker;
    if (v.level == 1) {
        if (m == 0) {
            // The range shrinks by 64 with each miss, which makes the four results equal: 64 of
            // 256, then 64 of the remaining 192, then 64 of the remaining 128 are a quarter each
            // overall, and the last quarter keeps code 0.
            if (game::GetRandomBelow(256) < 64) {
                code = 1;
            } else if (game::GetRandomBelow(192) < 64) {
                code = 2;
            } else if (game::GetRandomBelow(128) < 64) {
                code = 3;
            }
        } else if (m >= 1 && m <= 3) {
            code = m;
        }
    } else {
        // From level 2 up the table has only codes 1 and 2, so marker 3 is folded into 2.
        const std::uint8_t wanted = m == 3 ? 2 : m;
        const int p = OddsOf(v, kOdds92);
        const bool deep = v.level >= 4;
        // The share of code 1 from level 4 up: p through floor 83, and 0 from floor 84 on.
        const int d = deep && v.currentFloor >= kDevilNoBonusFloor ? 0 : p;
        // Taking the last two arguments as range and odds, level 4 has 64 in 256 when d is 64, 128
        // in 320 when it is 128, and 0 in 192 when it is 0. Levels 2 and 3 use p in 256.
        if (deep ? game::MatchOrChance(wanted, 1, d + 192, d) : game::MatchOrChance(wanted, 1, 256, p)) {
            code = 1;
        } else if (game::MatchOrChance(wanted, 2, deep ? 192 : 256 - p, 64)) {
            // For levels 2 and 3 the range is what the first test left over, so code 2 stays at a
            // quarter overall: with p at 64 it is 64 in 192 of three quarters, with p at 128 it is
            // 64 in 128 of one half.
            code = 2;
        }
    }
    WriteBackMask mask = RunVariant(lines, code, v);
    if (code == 0 && v.mode == kTechniqueColourMode &&
        game::ChangeHigiFlag(game::TheGameSnapshot().higiFlags, kKnownColourTechnique, game::HigiFlagOp::kTest)) {
        v.record.Set(CharaRecord::kByte497, kTechniqueColour);
    }
    // Runs for each code, the Default included, and after the lines, so it acts on the record as
    // they left it.
    if (v.level >= 4) {
        game::ApplyMonsterToCharaAndDropItem(v.record, 193, game::CharaChangeMode::kRoutine474From14);
    } else {
        game::ApplyMonsterToChara(v.record, 200, game::CharaChangeMode::kRoutine474From14);
    }
    return mask;
}

// These families bypass ApplyFamilyLines. Without an entry here, the Variant heads of a family
// would be tried with their own odds instead of the rule's draws.
constexpr FamilyCode kReadjustMonsterCodes[] = {{86, ReadjustRule86}, {87, ReadjustRule87}, {92, ReadjustRule92}};

}  // namespace
}  // namespace readjustment_monsters

namespace readjustment_rows {
// LinesOf hands out a span, so the lines of one family must stand together in the source table.
constexpr FamilyRuleTable kReadjustLines73To99{readjustment_monsters::kReadjustMonsterLines};
constexpr std::span<const FamilyCode> kReadjustCodes73To99{readjustment_monsters::kReadjustMonsterCodes};
}  // namespace readjustment_rows

namespace readjustment_monsters {
namespace {

namespace rr = readjustment_rows;
using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

// Every file's families; the first that has a family rules it.
struct ReadjustFamilySource {
    const rr::FamilyRuleTable* lines;
    const std::span<const rr::FamilyCode>* codes;
};
// Searched in this order; the search ends at the first source that has a rule or lines for the
// family, even if the resulting mask is 0.
const ReadjustFamilySource kReadjustFamilySources[] = {
    {&rr::kReadjustLines73To99, &rr::kReadjustCodes73To99},
    {&rr::kReadjustLines100To122, &rr::kReadjustCodes100To122},
};

constexpr std::uint8_t kMarkerKept = 98;
constexpr std::uint8_t kMarkerDone = 99;
constexpr std::uint16_t kFirstMarkedFamily = 76;
constexpr std::uint16_t kLastMarkedFamily = 132;
constexpr std::uint16_t kLastOwnMaskFamily = 75;
constexpr std::int32_t kFirstTrapMode = 4;
constexpr std::int32_t kLastTrapMode = 7;
constexpr std::int32_t kRaisedChargesMode = 2;
constexpr std::uint32_t kChargesBase = 3;
constexpr std::uint32_t kRaisedChargesBase = 5;

WriteBackMask ApplyReadjustFamily(std::uint16_t family, rr::MonsterVisit& visit) {
    for (const ReadjustFamilySource& source : kReadjustFamilySources) {
        const std::span<const rr::RuleLine> lines = source.lines->LinesOf(family);
        for (const rr::FamilyCode& code : *source.codes) {
            if (code.family == family) return code.rule(lines, visit);
        }
        if (!lines.empty()) return rr::ApplyFamilyLines(lines, visit);
    }
    return 0;
}

// Marked statuses; the staffs as the hack and its policy give them.
class ReadjustStaffs final : public monster_rows::MarkedStatus {
public:
    ReadjustStaffs(std::uint8_t flags, std::uint32_t chargesBase) : flags_(flags), chargesBase_(chargesBase) {}
    std::uint8_t StaffFlags() override { return flags_; }
    std::int32_t StaffCharges() override {
        // The draw adds 0, 1 or 2 on each call, so a base of 3 gives 3 to 5 charges and a base of
        // 5 gives 5 to 7.
        return static_cast<std::int32_t>(game::GetRandomBelow(3) + chargesBase_);
    }

private:
    std::uint8_t flags_;
    std::uint32_t chargesBase_;
};

constexpr std::uint16_t kOff = 0xFFFF;
constexpr std::uint16_t kGamaFamily = 76;
constexpr std::uint16_t kTodoFamily = 83;
constexpr std::uint8_t kPlainVariant = 1;
constexpr std::int16_t kVariantSpeed = 2;
constexpr std::int16_t kGamaSpeedLevel2 = 6;
constexpr std::int16_t kGamaSpeedLevel3 = 8;
constexpr auto kSecondSpeed = CharaRecord::kSpeeds[1];

// Per-turn rules of every record, marked or not.
WriteBackMask ReadjustTurnRules(game::ObjView r, std::uint16_t level, VeyraHackReadjustment::MonsterPolicy policy) {
    using Anger = VeyraHackReadjustment::AngerOnNewTurn;
    WriteBackMask mask = 0;
    // Read once, so the anger rule and the family 76 rule agree within a visit. The family 83 rule
    // does without it and is tested on each visit.
    const bool newTurn = hack::TurnCounterChanged();
    const std::uint16_t family = r[CharaRecord::kSpecies];
    // Read from the record and not from the visit, so a variant chosen a moment ago by the family
    // lines already counts as one here.
    const std::uint8_t marker = r[CharaRecord::kTierByte498];
    if (newTurn && policy.anger == Anger::kTurnedOff) {
        const std::uint16_t anger = r[CharaRecord::kAngerCounter];
        // Both 0 and 0xFFFF are left alone, so the main fields are reported only when a running
        // counter was really stopped.
        if (anger != 0 && anger != kOff) {
            r.Set(CharaRecord::kAngerCounter, kOff);
            mask |= WriteBack::kMainFields;
        }
    }
    if (newTurn && family == kGamaFamily) {
        // Applies to those that are not the marker 1 variant, while they hold something. The
        // speeds, 6 at level 2 and 8 at level 3, are the fourth values of their Default lines;
        // change them together.
        if (marker != kPlainVariant && !game::GetCharaHeldItemAddress(r).IsZero()) {
            if (level == 2) mask |= SpeedUnlessSet(r, kGamaSpeedLevel2);
            if (level == 3) mask |= SpeedUnlessSet(r, kGamaSpeedLevel3);
        }
        // Both values are checked first, so a variant that already has a second speed of 2 and a
        // cleared byte 504 causes no write.
        if (marker == kPlainVariant && (r[CharaRecord::kPairByte504] != 0 || r[kSecondSpeed] != 2)) {
            game::SetCharaSpeed(r, kVariantSpeed);
            r.Set(CharaRecord::kPairByte504, 0);
            mask |= WriteBack::kMainFields | WriteBack::kPairBytes;
        }
    }
    // Marker 1 comes from the level 1 and 2 variants of family 83; the level 3 ones write 31, 32
    // or 33 and are not touched. Their lines zero this counter, and here it becomes 0xFFFF once
    // the record holds something. The test against kOff prevents repeated writes.
    if (family == kTodoFamily && marker == kPlainVariant && r[CharaRecord::kEffectiveCounter] != kOff &&
        !game::GetCharaHeldItemAddress(r).IsZero()) {
        r.Set(CharaRecord::kEffectiveCounter, kOff);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

}  // namespace
}  // namespace readjustment_monsters

namespace rjm = readjustment_monsters;

VeyraHackReadjustment::Mask VeyraHackReadjustment::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    return ConvertReadjustedMonster(obj, ext, {StaffChargesInMode2::kRaised, AngerOnNewTurn::kKept});
}

// Shares the whole conversion with the base class and differs only in policy: staff charges stay
// at 3 to 5 in mode 2 as well, and anger is stopped on each new turn.
VeyraHackReadjustmentHard::Mask VeyraHackReadjustmentHard::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                            GameAddress) {
    return ConvertReadjustedMonster(obj, ext, {StaffChargesInMode2::kPlain, AngerOnNewTurn::kTurnedOff});
}

VeyraHackReadjustment::Mask VeyraHackReadjustment::ConvertReadjustedMonster(ObjView obj, ObjExtView ext,
                                                                           MonsterPolicy policy) {
    using game::CharaRecord;
    const bool raised = policy.charges == StaffChargesInMode2::kRaised && dungeonMode == rjm::kRaisedChargesMode;
    // Has to stay alive for the whole conversion, because the visit holds only its address.
    rjm::ReadjustStaffs staffs(IsIdentifyMode() ? 1 : 0, raised ? rjm::kRaisedChargesBase : rjm::kChargesBase);
    // Level, marker and floor are read once, before any edit. If the marker were read after the 99
    // is written below, no variant could be drawn any more.
    readjustment_rows::MonsterVisit visit{.record = obj,
                                          .ext = ext,
                                          .level = monster_rows::RuleLevel(obj),
                                          .marker = obj[CharaRecord::kTierByte498],
                                          .mode = dungeonMode,
                                          .currentFloor = game::TheGameSnapshot().currentFloor,
                                          .family = &staffs};
    Mask mask = 0;
    // The name mark keeps the family rules from running again: families 76 to 132 get it below,
    // and after that a visit reaches only the turn rules. Without this check the edits and draws
    // would repeat on each visit.
    if (game::IsCharaNameUnmarked(obj)) {
        // Written before the family rules, so that a variant's Marker edit can replace the 99.
        // Done afterwards, it would wipe the code that the turn rules look for. An incoming 98 is
        // kept.
        if (visit.marker != rjm::kMarkerKept) obj.Set(CharaRecord::kTierByte498, rjm::kMarkerDone);
        const std::uint16_t family = obj[CharaRecord::kSpecies];
        mask = rjm::ApplyReadjustFamily(family, visit);
        if (family >= rjm::kFirstMarkedFamily && family <= rjm::kLastMarkedFamily) {
            // After the mark, which gives monsters 320-328 their own status
            // back: in the trap modes none of these gives experience.
            mask |= game::AppendCharaNameText(obj, "", true);
            if (dungeonMode >= rjm::kFirstTrapMode && dungeonMode <= rjm::kLastTrapMode) {
                obj.Set(CharaRecord::kExperienceGiven, 0);
            }
        } else if (family >= readjustment_rows::kFirstRuleFamily && family <= rjm::kLastOwnMaskFamily) {
            // Families up to 75 get no name mark here, and their main fields are reported whatever
            // the rules returned.
            mask |= game::WriteBack::kMainFields;
        }
    }
    // Outside the name check, so marked records go through the turn rules too, with the level read
    // before the edits.
    return mask | rjm::ReadjustTurnRules(obj, visit.level, policy);
}

}  // namespace hacks

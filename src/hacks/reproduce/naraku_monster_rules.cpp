// Naraku's monster hook: each unmarked monster once by its family and rule
// level (two families first may change into another, two choose a variant by
// their marker), then marked; on every new turn the rules of families 83, 115
// and 155.

#include <cstdint>
#include <iterator>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/obj_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/monster_turn_rules.h"
#include "hacks/reproduce/naraku.h"

// The families' rows: S and S2 are the marked statuses, a quoted name
// replaces the marked name, NarakuMarker the marker +498 and
// NarakuColourMarker the colour and the marker as one word.
namespace hacks::monster_rows::naraku_table {
namespace {

using game::CharaRecord;

// NarakuFirstVisit reads this byte, sets it to 99 and then runs the rows, so a marker written by a
// row replaces the 99.
constexpr auto kNarakuMarker = CharaRecord::kTierByte498;
// Covers the same two bytes that other rows edit bit by bit as kByte342 and kByte343. Family 131
// writes 0x4100 as a whole, which puts 0x00 in the first and 0x41 in the second and drops whatever
// bits were there.
constexpr ObjField<std::uint16_t> kNarakuMoveWord{342};
// Needed by the variant table alone, where family 90 sets bit 0x20.
constexpr auto kNarakuFlags101 = CharaRecord::kFlagByte101;

// For rows that set the marker and leave the colour as it is; when both change, NarakuColourMarker
// does it in one write.
constexpr Token NarakuMarker(std::uint8_t marker) { return B(kNarakuMarker, marker); }
constexpr Token NarakuColourMarker(std::uint8_t colour, std::uint8_t marker) {
    // The low byte lands on +497 and the high byte on +498. For colour 120 and marker 1 the word
    // is 120 + 256 = 376, or 0x0178. The shift is done in int, so no marker bits are lost before
    // the cast.
    return W(kWord497, static_cast<std::uint16_t>(colour | marker << 8));
}
// ObjConvertMonster takes the rule level before any row runs, so a level written here does not
// alter the level used for the rest of that call.
constexpr Token NarakuLevel(std::uint16_t level) { return W(CharaRecord::kLevel, level); }
// held kind (flags, base + r(drawnAdd)).
constexpr Token NarakuHold(std::uint16_t kind, std::uint16_t flags, std::uint16_t base, std::uint16_t drawnAdd) {
    // The token stores the flags last, while the parameters take them second. NarakuHold(360,
    // 0x44, 3, 2) becomes {360, 3, 2, 0x44}, so keep the two orders apart when changing either.
    return Make(Op::kHold, {kind, base, drawnAdd, flags});
}

// The pool for what family 121 holds at rule level 1. The numbers have gaps (162, 167, 170 and 178
// are absent), which is why this is a list and not a range.
constexpr std::uint16_t kNarakuGrassKinds[] = {157, 158, 159, 160, 161, 163, 164, 165, 166, 168, 169,
                                               171, 172, 173, 174, 175, 176, 177, 179, 180, 181};
// The pool for what family 124 holds, at whichever rule level.
constexpr std::uint16_t kNarakuTrapKinds[] = {570, 571, 572, 573, 576, 582, 583, 584, 585, 587, 589, 591,
                                              592, 593, 595, 596, 597, 598, 599, 600, 601, 603, 604};
// Taking the list as a template argument makes each use a plain function without parameters. The
// constexpr table can store its address, and the draw happens when the row is applied, not when
// the table is built.
template <const auto& Kinds>
std::uint16_t PickNaraku() {
    // The bound follows the length of the list, so kinds can be added or removed without touching
    // this. A list must keep at least one entry for there to be an index to draw.
    return Kinds[game::GetRandomBelow(std::size(Kinds))];
}

// clang-format off
constexpr auto kNarakuMonsterTable = Steps(
    Species(73),
    Row().L(1), S(200, 200, 30, 4, 3000),
    Row().L(2), S(400, 300, 50, 4, 5000),
    Row().L(3), S(700, 400, 90, 4, 10000),
    Species(74),
    Row().F(0, 33), S(100, 50, 40, 4, 0),
    Row().F(34, 66), S(150, 80, 40, 4, 0), Named({"猛犬+"}), Colour(156),
    Row().From(67), S(200, 120, 40, 4, 0), Named({"闘犬+"}), Colour(124),
    Species(75),
    Row().F(0, 33), S(150, 150, 40, 2, 0),
    Row().F(34, 66), S(225, 225, 40, 2, 0), Named({"岡っぴき+"}), Colour(156),
    Row().From(67), S(300, 300, 40, 2, 0), Named({"十手持ち+"}), Colour(124),
    Species(76),
    Row().L(1), S(13, 0, 5, 2, 5), Named({"ワルガマラ+"}), ApStar(268, 2), ApStar(268, 3), ApStar(171, 4),
    Row().L(2), S(84, 0, 20, 2, 500), Named({"ワルガマグッチ+"}), Colour(156), ApStar(268, 2), ApStar(268, 3),
        ApStar(171, 4),
    Row().L(3), S(124, 40, 25, 2, 2000), Named({"ワルガマゴン+"}), Pk(),
    Species(77), Row(), S(200, 80, 25, 2, 4000),
    Species(78),
    Row().L(1), S(19, 10, 5, 2, 20),
    Row().L(2), S(75, 39, 14, 2, 600),
    Row().L(3), S(100, 80, 48, 2, 4000),
    Species(79),
    Row().L(1), S(28, 15, 8, 2, 35),
    Row().L(2), S(45, 30, 11, 2, 100),
    Row().L(3), S(55, 42, 25, 2, 1600),
    Species(80),
    Row().L(1), S(66, 40, 15, 2, 150),
    Row().L(2), S(100, 60, 25, 2, 1000),
    Row().L(3), S(170, 140, 40, 2, 5500),
    Species(81),
    Row().L(1), S2(25, 12, 12, 4, 2, 18),
    Row().L(2), S2(55, 18, 18, 8, 2, 50),
    Row().L(3).F(0, 59), S2(70, 40, 40, 11, 2, 950),
    Row().L(3).From(60), S2(180, 70, 70, 31, 2, 3600), Named({"デブーゴン+"}), Colour(147),
    Every(), SetBits(kByte342, 0x10),
    Species(82),
    Row().L(1), S(70, 35, 15, 2, 350),
    Row().L(2), S(300, 120, 25, 2, 6500),
    Row().L(3), S(400, 150, 30, 2, 8000),
    Species(83),
    Row().L(1), S(40, 12, 18, 2, 75), Named({"ワルっトド+"}), NarakuMarker(11),
    Row().L(2), S(50, 28, 35, 2, 600), Named({"ギャングっトド+"}), NarakuMarker(21),
    Row().L(3), S(60, 50, 50, 2, 1200), Named({"ゴットドファーザ+"}), NarakuLevel(2), NarakuMarker(31),
    Every(), ApStar(268, 2), ApStar(268, 3), ApStar(200, 10), ApStar(192, 4), Rt(0), W(kWord486, 2358),
        B(kByte482, 44),
    Species(84),
    Row().L(1), S(30, 16, 8, 2, 22),
    Row().L(2), S(54, 27, 18, 2, 90),
    Row().L(3), S(80, 135, 43, 2, 3400),
    Every(), W(CharaRecord::kStaggerCounter, 0xFFFF),
    Species(85),
    Row().F(0, 9), S2(28, 3, 12, 7, 2, 28),
    Row().From(10), S2(28, 3, 16, 9, 2, 33), Named({"クロスボウヤー+"}), Colour(144), ApStar(197, 13),
    Species(86),
    Row().F(50, 59), S2(82, 58, 58, 37, 2, 3700), Named({"ちびタンク+"}), Colour(131), ApStar(255, 13),
    Row(), S2(70, 49, 49, 24, 2, 1800),
    Species(87),
    Row().L(1).F(0, 63), S(120, 20, 20, 1, 2500),
    Row().L(1).From(64), S(140, 20, 38, 2, 3000), Named({"ガンコ戦車+"}), Colour(143),
    Row().L(2), S(180, 20, 40, 4, 5500),
    Species(88),
    Row().L(1), S(5, 2, 0, 2, 2),
    Row().L(2), S(7, 3, 0, 2, 3),
    Row().L(3), S(5, 50, 99, 2, 1900),
    Species(89),
    Row().L(1), S(10, 50, 99, 2, 5000),
    Row().L(2), S(10, 70, 99, 4, 10000),
    Every(), W(kWord486, 2362),
    // The plain variant; the king's rows are the variants' table.
    Species(90),
    Row().L(1), S(22, 18, 7, 2, 65),
    Row().L(2), S(50, 25, 8, 2, 150),
    Row().L(3), S(80, 40, 22, 2, 900),
    Row().L(4), S(100, 76, 47, 2, 2600),
    Every(), NarakuMarker(1),
    Species(91),
    Row().L(1), S(16, 15, 5, 2, 5),
    Row().L(2), S(70, 45, 21, 2, 300), Named({"ンドゥルー+"}), Colour(124),
    Row().L(3), S(190, 105, 30, 2, 1500), Named({"ンバマ+"}), Colour(144),
    Species(92),
    Row().L(1), S(25, 15, 8, 2, 27), ClearBits(kByte103, 0x04), ClearBits(kByte343, 0x02), SetBits(kByte343, 0x08),
    Row().L(2), S(100, 55, 30, 2, 1800), Named({"ホルムデーモン+"}), ClearBits(kByte103, 0x04),
        SetBits(kByte343, 0x02),
    Row().L(3), S(150, 99, 35, 4, 3300), Named({"メチルサタン+"}),
    Row().L(4), S(200, 109, 40, 4, 4200),
    Species(93),
    Row().L(1), S(90, 41, 23, 2, 1800),
    Row().L(2), S(100, 43, 26, 2, 2000),
    Row().L(3), S(110, 45, 29, 2, 3000),
    Species(94), Every(), SetBits(kByte342, 0x10),
    Species(95), Every(), W(kWord480, 2563),
    Species(96),
    Row().L(1), S(40, 18, 12, 2, 47),
    Row().L(2), S(85, 60, 20, 2, 1300), W(kWord478, 3338),
    Row().L(3), S(120, 60, 30, 2, 1350),
    // Deep down the shogun's row is the variants' table.
    Species(97),
    Row().F(0, 40), S(4, 10, 0, 2, 1), Rt(0),
    Row(), S(5, 30, 0, 2, 1), Named({"ぼうれいはんにゃ+"}), ApStar(200, 2), ApStar(200, 3), W(kWord478, 3338),
        NarakuColourMarker(120, 1),
    Species(98),
    Row().L(1), S(36, 21, 11, 2, 30),
    Row().L(2), S(150, 80, 45, 2, 3750),
    Row().L(3), S(165, 95, 51, 2, 4500),
    Species(99),
    Row().L(1), S(14, 6, 5, 2, 13),
    Row().L(2), S(32, 17, 8, 2, 35),
    Row().L(3), S(130, 97, 41, 2, 3800),
    Species(100),
    Row().L(1), S(23, 15, 4, 2, 16),
    Row().L(2), S(58, 28, 8, 2, 82),
    Row().L(3), S(80, 40, 20, 4, 1500),
    Species(101),
    Row().L(1), S(18, 10, 9, 2, 35),
    Row().L(2), S(50, 30, 15, 2, 115),
    Row().L(3), S(65, 45, 24, 2, 240),
    Row().L(4), S(70, 35, 38, 2, 1000),
    Every(), ApStar(200, 2),
    Species(102),
    Row().L(1), S(35, 0, 15, 2, 30),
    Row().L(2), S(55, 0, 20, 2, 150),
    Row().L(3), S(85, 0, 30, 2, 1350),
    Row().L(4), S(100, 0, 35, 2, 1700),
    Every(), ApStar(171, 10),
    Species(103),
    Row().L(1), S(11, 6, 2, 2, 6),
    Row().L(2), S(25, 15, 7, 2, 25),
    Row().L(3), S(80, 35, 12, 2, 240),
    Species(104),
    Row().L(1), S(50, 15, 20, 2, 100),
    Row().L(2), S(60, 15, 25, 2, 500),
    Row().L(3), S(70, 15, 30, 2, 600),
    Species(105),
    Row().L(1), S(60, 31, 25, 2, 200), Named({"ダイキライ+"}),
    Row().L(2), S(200, 65, 25, 2, 2000), Named({"エレーキライ+"}), Rt(6),
    Row().L(3), S(200, 65, 25, 2, 3000), Named({"チョーキライ+"}), ApStar(181, 2), ApStar(181, 3), ApStar(246, 10),
        ApStar(246, 13), Rt(6),
    Every(), SetBits(kByte342, 0x02),
    Species(106),
    Row().L(1), S(11, 5, 6, 2, 8), Named({"かっとびイノシシ+"}),
    Row().L(2), S(64, 45, 21, 2, 800), Named({"激突イノシシ+"}),
    Row().L(3), S(180, 72, 24, 2, 1900), Named({"壊滅イノシシ+"}),
    Every(), ApStar(334, 10),
    Species(107),
    Row().L(1), S(49, 24, 7, 2, 120),
    Row().L(2), S(120, 40, 20, 2, 1500),
    Row().L(3), S(150, 55, 25, 2, 2900), ApStar(189, 6),
    Species(108),
    Row().L(1), S2(40, 12, 12, 6, 2, 21),
    Row().L(2), S2(105, 45, 45, 24, 2, 800),
    Row().L(3), S2(120, 50, 50, 28, 2, 1950),
    Row().L(4), S2(145, 76, 76, 35, 2, 3100),
    Species(109),
    Row().L(1), S(50, 20, 15, 2, 83), NarakuHold(360, 0x44, 3, 2).IfHolding(),
    Row().L(2), S(86, 38, 18, 2, 1200), NarakuHold(361, 0x44, 4, 2).IfHolding(),
    Row().L(3), S(130, 55, 27, 2, 4500), NarakuHold(374, 0x44, 4, 2).IfHolding(),
    Species(110),
    Row().L(1), S(25, 10, 6, 2, 20),
    Row().L(2), S(65, 35, 22, 2, 1300),
    Row().L(3), S(80, 75, 32, 2, 2900),
    Species(111),
    Row().L(1), S(65, 27, 12, 2, 85),
    Row().L(2), S(85, 76, 45, 2, 3000),
    Row().L(3), S(125, 85, 45, 2, 3500), ApStar(218, 2), ApStar(222, 6),
    Species(112),
    Row().L(1), S(15, 14, 9, 2, 24),
    Row().L(2), S(55, 28, 12, 2, 330),
    Row().L(3), S(80, 75, 40, 2, 1560),
    Row().L(4), S(90, 90, 40, 2, 2140),
    Every(), SetBits(kByte342, 0x02), Rt(0),
    Species(113),
    Row().L(1), S(65, 35, 20, 2, 1050),
    Row().L(2), S(120, 65, 30, 2, 2500),
    Row().L(3), S(180, 115, 40, 2, 3900),
    Every(), SetBits(kByte342, 0x01),
    Species(114),
    Row().L(1), S(37, 23, 18, 2, 52), ApStar(334, 2),
    Row().L(2), S(50, 37, 15, 2, 210), ApStar(200, 10), ApStar(200, 12), ApStar(334, 2),
    Row().L(3), S(65, 65, 20, 2, 2300), ApStar(200, 10), ApStar(200, 12), ApStar(334, 2),
    Species(115),
    Row().L(1), S(8, 0, 6, 4, 12), ApStar(171, 10), ApStar(171, 12), ApStar(171, 2), ApStar(171, 3), Pair(),
    Row().L(2), S(90, 69, 35, 2, 3000),
    Row().L(3), S(100, 70, 39, 4, 4300),
    Row().L(4), S(150, 100, 45, 4, 5100),
    Species(116),
    Row().F(0, 40), S(10, 20, 5, 2, 35),
    Row().From(41), S(90, 60, 45, 2, 85), Named({"シャインバード+"}), Colour(124), Rt(2),
    Species(117),
    Row().L(1), S(39, 21, 15, 2, 52),
    Row().L(2), S(65, 43, 25, 2, 400),
    Row().L(3), S(90, 90, 65, 2, 4600),
    Species(118),
    Row().L(1), S(100, 40, 18, 2, 1500),
    Row().L(2), S(120, 70, 28, 2, 4000),
    Row().L(3), S(140, 80, 35, 2, 4400),
    Species(119),
    Row().L(1), S(24, 10, 5, 2, 17),
    Row().L(2), S(80, 35, 10, 2, 140),
    Row().L(3), S(160, 90, 25, 2, 3120),
    Every(), ApStar(214, 4),
    Species(120),
    Row().L(1), S(33, 16, 16, 2, 66),
    Row().L(2), S(66, 66, 46, 2, 666),
    Row().L(3), S(99, 99, 66, 2, 6660),
    Species(121),
    Row().L(1), S(25, 17, 8, 2, 10), HoldPicked(PickNaraku<kNarakuGrassKinds>, 0).IfHolding(),
    Row().L(2), S(90, 40, 18, 2, 500), Named({"識別プルン+"}),
    Row().L(3), S(90, 40, 18, 2, 500), Named({"祝福プルン+"}), HoldFlagged(401, 0, 1).IfHolding(),
    Every(), ApStar(200, 2), ApStar(200, 3), ApStar(200, 10), ApStar(200, 13),
    Species(122),
    Row().L(1), S(10, 5, 4, 2, 8), SetBits(kByte342, 0x04),
    Row().L(2), S(56, 30, 24, 2, 350), SetBits(kByte342, 0x04),
    Row().L(3), S(80, 50, 32, 2, 2000), SetBits(kByte342, 0x04),
    Every(), ClearBits(kByte343, 0x04 | 0x02),
    Species(123),
    Row().L(1), S(70, 32, 15, 2, 450),
    Row().L(2), S(95, 50, 18, 2, 1900),
    Row().L(3), S(120, 68, 28, 2, 3000),
    Row().L(4), S(150, 82, 38, 4, 5600),
    Species(124),
    Row().L(1), S(24, 11, 7, 2, 18), Named({"ワナニン+"}),
    Row().L(2), S(55, 25, 7, 2, 70), Named({"ワナニンジャ+"}),
    Row().L(3), S(95, 52, 26, 2, 1400), Named({"ワナニンニン+"}),
    Every(), HoldPicked(PickNaraku<kNarakuTrapKinds>, 0).IfHolding(), W(kWord478, 2320),
    Species(125),
    Row().L(1), S(6, 3, 3, 2, 4), Named({"ねずみ子分+"}), Colour(169),
    Row().L(2), S(10, 4, 6, 2, 7), Named({"ねずみ親分+"}), Colour(170),
    Row().L(3), S(60, 30, 10, 2, 180), Named({"ねずみ黒幕+"}), Colour(173),
    Species(126),
    Every(), S(200, 95, 40, 2, 4000), Named({"お竜+"}), ApStar(226, 9),
        HoldFlagged(291, 0x44).IfHoldsNothing().Chance(9),
    Species(127),
    Row().L(1), S(40, 23, 16, 2, 155), Named({"ヒャクメ+"}), NarakuColourMarker(148, 11), ApStar(268, 2),
        ApStar(214, 3), ApStar(214, 13),
    Row().L(2), S(80, 35, 21, 2, 800), Named({"大ヒャクメ+"}), NarakuColourMarker(124, 21), ApStar(268, 2),
        ApStar(214, 3), ApStar(214, 13),
    Row().L(3), S(130, 60, 28, 2, 2980), Named({"ヒャクメ魔人+"}), NarakuColourMarker(133, 31), ApStar(215, 2),
        ApStar(215, 3), ApStar(215, 13),
    Every(), NarakuLevel(3), B(kByte482, 44),
    Species(128),
    Row().L(1), S(43, 20, 10, 2, 30),
    Row().L(2), S(140, 63, 17, 2, 2000),
    Row().L(3), S(210, 125, 30, 2, 4000),
    Species(129, 130),
    Row().L(1), S(27, 20, 12, 2, 21),
    Row().L(2), S(65, 40, 18, 2, 450),
    Row().L(3), S(120, 70, 35, 2, 2500),
    Species(131),
    Row().L(1), S(50, 25, 17, 2, 180),
    Row().L(2), S(90, 54, 36, 2, 5000),
    Row().L(3), S(135, 83, 42, 2, 6100),
    Every(), ApStar(200, 2), ApStar(200, 3), W(kNarakuMoveWord, 0x4100), B(kByte480, 4),
    Species(132),
    Row().L(1), S(12, 5, 6, 2, 10), Named({"カラカイおさる+"}), Colour(112),
    Row().L(2), S(72, 49, 32, 2, 1550), Named({"ミクダシおさる+"}), Colour(132),
    Every(), ApStar(197, 2),
    Species(137),
    Row().L(1), S(35, 17, 10, 2, 48), Named({"鈴なり童+"}), Colour(156), HoldFlagged(585, 0).IfHoldsNothing(),
    Row().L(2), S(64, 35, 20, 2, 450), Named({"鈴なり小僧+"}), Colour(124), HoldFlagged(585, 0).IfHoldsNothing(),
    Row().L(3).F(0, 90), S(120, 60, 25, 2, 850), Named({"鈴なり坊主+"}), Colour(145),
        HoldFlagged(585, 0).IfHoldsNothing(),
    Row().L(3).From(91), S(200, 70, 30, 2, 1500), Named({"鈴なり少年+"}), Colour(144),
    Every().L(3).From(91).IfHoldsNothing(), HoldFlagged(585, 0), Slot(2, 595), Slot(3, 595),
    Every(), ApStar(200, 2), ApStar(200, 3), ApStar(200, 10), ApStar(200, 13),
    Species(139),
    Every(), ClearBits(kByte343, 0x04 | 0x02),
    Row().L(1), S(29, 13, 11, 2, 26), Named({"サムライどん+"}), Colour(156), W(kWord478, 3338),
    Row().L(2), S(82, 55, 24, 2, 2150), Named({"タイショウどん+"}), Colour(130), SetBits(kByte343, 0x02),
    Row().L(3), S(90, 60, 29, 2, 2100), Named({"トノサマどん+"}), Colour(143), SetBits(kByte343, 0x04),
    Every(), ApStar(200, 2), ApStar(200, 3), ApStar(200, 10), ApStar(200, 13),
    Species(141),
    Every(), S(201, 100, 50, 2, 7000), Named({"キュラス+"}), ApStar(291, 10), ApStar(291, 13), ApStar(291, 2),
        ApStar(291, 3), Rt(0), HoldFlagged(111, 0x45).IfHoldsNothing().Chance(1),
    Species(143),
    Row().L(1), S(13, 5, 7, 2, 15), Named({"まどろみ使い+"}), NarakuColourMarker(156, 11),
    Row().L(2), S(60, 18, 12, 2, 200), Named({"ねむり僧侶+"}), NarakuColourMarker(144, 21),
    Row().L(3), S(80, 35, 26, 2, 2700), Named({"こんすい導師+"}), NarakuColourMarker(124, 31),
    Every(), ApStar(214, 13), ApStar(268, 2), ApStar(214, 3), ApStar(226, 4), NarakuLevel(3), B(kByte482, 44),
    Species(147),
    Every(), S(170, 30, 30, 4, 3000), Named({"アテカ姫+"}), ApStar(350, 10), ApStar(350, 13), ApStar(350, 2),
        ApStar(350, 3), HoldFlagged(50, 0x44).IfHoldsNothing().Chance(9),
    Species(149),
    Every(), S(280, 85, 35, 2, 3500), Named({"ペケジ+"}), ClearBits(kByte343, 0x40),
        HoldFlagged(147, 0x44).IfHoldsNothing(), Colour(174),
    Species(151),
    Every(), S(151, 50, 15, 2, 1500), Named({"ザガン+"}), B(kByte480, 1), Colour(176),
    Species(153),
    Every(), ClearBits(kByte343, 0x04 | 0x40 | 0x08),
    Row().L(1), S(55, 30, 20, 2, 130), Named({"闇かむろ+"}), Colour(143), SetBits(kByte343, 0x08),
    Row().L(2), S(55, 30, 20, 2, 130), Named({"妖魔かむろ+"}), Colour(141), SetBits(kByte343, 0x40),
    Row().L(3), S(120, 82, 33, 2, 4000), Named({"暗黒かむろ+"}), Colour(156), SetBits(kByte343, 0x04),
    Row().L(4), S(145, 108, 38, 2, 5200), Named({"冥府かむろ+"}), Colour(122), SetBits(kByte343, 0x40),
    Every(), ApStar(200, 2), ApStar(200, 3), ApStar(200, 10), ApStar(200, 13), ClearBits(kByte342, 0x04),
        SetBits(kByte342, 0x01), Rt(0),
    Species(155),
    Row().L(1), S(42, 15, 10, 2, 25), Named({"壺つりジジイ+"}), NarakuColourMarker(112, 11), ApStar(268, 2),
        ApStar(190, 3), ApStar(190, 17), ApStar(174, 4),
    Row().L(2), S(60, 25, 15, 2, 28), Named({"壺つりおきな+"}), NarakuColourMarker(124, 21), ApStar(268, 2),
        ApStar(190, 3), ApStar(190, 17), ApStar(273, 4),
    Row().L(3), S(180, 80, 25, 2, 4000), Named({"壺つり長老+"}), NarakuColourMarker(144, 31), ApStar(268, 2),
        ApStar(190, 3), ApStar(190, 17), ApStar(274, 4), NarakuLevel(2), B(kByte482, 44),
    Every().L(1, 3), SetBits(kByte343, 0x20),
    Species(157),
    Row().L(1), S(7, 3, 3, 2, 5), Named({"杖振りワラベ+"}), ApStar(259, 2), ApStar(259, 3), ApStar(259, 13),
        ApStar(171, 4), NarakuHold(356, 0x44, 5, 2).IfHoldsNothing().Chance(21),
    Row().L(2), S(12, 5, 8, 2, 7), Named({"杖振りボウズ+"}), ApStar(260, 2), ApStar(260, 3), ApStar(260, 13),
        ApStar(172, 4), NarakuHold(352, 0x44, 5, 2).IfHoldsNothing().Chance(21),
    Row().L(3), S(13, 6, 15, 2, 9), Named({"杖振りワルガキ+"}), ApStar(261, 2), ApStar(261, 3), ApStar(261, 13),
        ApStar(291, 4), NarakuHold(357, 0x44, 4, 2).IfHoldsNothing().Chance(21),
    Every(), ClearBits(kByte343, 0x04 | 0x02), Colour(152),
    Species(159),
    Every(), S(8, 0, 6, 4, 12), Named({"逃げプルン+"}), ApStar(171, 10), ApStar(171, 12), ApStar(171, 2),
        ApStar(171, 3), Pair(), HoldFlagged(147, 0x44).IfHoldsNothing(), Colour(124),
    Species(164),
    Row().L(1), S(69, 30, 15, 2, 160), Named({"イカキング+"}), Colour(122),
    Row().L(2), S(84, 62, 46, 2, 4000), Named({"イカエンペラー+"}), Colour(122),
    Every(), ApStar(268, 2), ApStar(268, 3), ApStar(311, 13), HoldFlagged(227, 0x45).IfHoldsNothing().Chance(32),
    Species(165),
    Every(), S(151, 145, 55, 2, 6000), Named({"領主+"}), Rt(0), HoldFlagged(15, 0x44).IfHoldsNothing().Chance(9),
    Species(167),
    Every(), S(75, 43, 27, 2, 2500), Named({"魔象+"}), Draw(5).IfHoldsNothing().Chance(21),
        NarakuHold(354, 0x44, 4, 2).IfDrawn(0), NarakuHold(357, 0x44, 4, 2).IfDrawn(1),
        NarakuHold(360, 0x44, 3, 2).IfDrawn(2), NarakuHold(355, 0x44, 3, 2).IfDrawn(3),
        NarakuHold(361, 0x44, 4, 2).IfDrawn(4), NarakuLevel(3), B(kByte482, 44), Colour(124),
    Species(168),
    Row().L(1), S(75, 10, 99, 2, 1), Named({"ボーグマムル+"}), Draw(8), HoldFlagged(76, 0x44).IfDrawn(0),
        HoldFlagged(27, 0x44).IfDrawn(1), HoldFlagged(584, 0).IfDrawn(2, 7), Colour(131),
    Row().L(2), S(20, 150, 99, 2, 25000), Named({"ジェロニマムル+"}), Draw(3), HoldFlagged(76, 0x44).IfDrawn(0),
        HoldFlagged(27, 0x44).IfDrawn(1), HoldFlagged(584, 0).IfDrawn(2), Colour(182),
    Every(), SetBits(kByte343, 0x40),
    Species(170),
    Every(), S2(100, 3, 14, 7, 2, 300), Named({"ゼンマイガー+"}), HoldFlagged(129, 0x44, 99), Colour(123));

// The second variants: family 90's king, family 97's shogun deep down.
constexpr auto kNarakuVariantTable = Steps(
    Species(90),
    Row().L(3), S(69, 30, 15, 2, 160), Named({"イカキング+"}), Colour(122),
    Row().L(4), S(84, 62, 46, 2, 4000), Named({"イカエンペラー+"}), Colour(122),
    Every(), ApStar(268, 2), ApStar(268, 3), ApStar(311, 13), ApStar(226, 4),
        HoldFlagged(227, 1).IfHoldsNothing().Chance(32), SetBits(kNarakuFlags101, 0x20), B(kByte482, 44),
        NarakuMarker(2),
    Species(97),
    Row(), S(10, 20, 0, 2, 1), Named({"将軍ゾンビ+"}), Rt(0), NarakuColourMarker(141, 2));

// Every new turn.
constexpr auto kNaraku83TurnRoutines = Steps(
    ApStar(190, 2).IfHolding(), ApStar(190, 3).IfHolding(),
    ApStar(268, 2).IfHoldsNothing(), ApStar(268, 3).IfHoldsNothing());
// These edits carry no holding condition, unlike those of family 83, because NarakuPotTurnRule has
// already checked for a held item. They match what the monster table gives families 159 and 115
// (rule level 1).
constexpr auto kNaraku155TurnRoutines = Steps(ApStar(171, 10), ApStar(171, 12), ApStar(171, 2), ApStar(171, 3), Pair());
// clang-format on

}  // namespace

// The main table, for families without a second variant and for the plain variant of the two that
// have one. Floor limits within a family have to meet without a gap: family 81 at rule level 3 has
// one row for floors 0 to 59 and the next from 60 on.
constexpr RowTable kNarakuMonsterRows{kNarakuMonsterTable};
// Holds families 90 and 97 only. A family for which TakesSecondVariant can answer true needs its
// rows here, since the main table is not consulted for that visit.
constexpr RowTable kNarakuVariantRows{kNarakuVariantTable};
// The spans hide the differing lengths of the two lists, so NarakuEdits can take either. They own
// nothing and rely on the constexpr arrays above, which last for the whole run.
constexpr std::span<const Token> kNarakuTodoTurnEdits{kNaraku83TurnRoutines};
constexpr std::span<const Token> kNarakuPotTurnEdits{kNaraku155TurnRoutines};

}  // namespace hacks::monster_rows::naraku_table

namespace hacks {

// Named apart from the other files of the unity batch.
namespace naraku_monster_rules {
namespace {

using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

// Differs from 0 and from each marker the rows write (1, 2, 11, 21 and 31). Being non-zero, it
// also keeps a monster from drawing a new family if its name is ever found unmarked again.
constexpr std::uint8_t kNarakuMarkerDone = 99;
// Must equal the marker the variant table writes for both families, because TakesSecondVariant
// compares the marker it finds with this value to repeat an earlier choice.
constexpr std::uint8_t kNarakuSecondVariant = 2;
// This and the next constant must agree with the Species entries of the variant table.
constexpr std::uint16_t kNarakuNigiriFamily = 90;
constexpr std::uint16_t kNarakuGhostFamily = 97;
// The first floor past family 97's row for floors 0 to 40 in the main table; moving one limit
// means moving the other.
constexpr std::uint16_t kNarakuGhostDeepFloor = 41;

// A family seen for the first time may become another, by a draw of 256.
struct NarakuFamilyChange {
    // The two level limits are inclusive, and `chance` counts the values out of 256 that bring the
    // change.
    std::uint16_t from;
    std::uint16_t levelLo;
    std::uint16_t levelHi;
    std::uint16_t chance;
    std::uint16_t to;
};
// The odds are 2 in 256 (about 0.8%) for family 85 at any level, 32 in 256 (12.5%) for family 89
// at level 1 and 51 in 256 (about 20%) at level 2. The level ranges of family 89 do not overlap,
// so one entry at most applies to a monster.
constexpr NarakuFamilyChange kNarakuFamilyChanges[] = {
    {85, 0, 0xFFFF, 2, 170},
    {89, 1, 1, 32, 168},
    {89, 2, 2, 51, 168},
};

// Only the family number is written here. The new family's status, name and the rest come from its
// own rows, which is why this has to run before the rows are chosen.
void ChangeNarakuFamily(game::ObjView r, std::uint16_t level) {
    const std::uint16_t family = r[CharaRecord::kSpecies];
    for (const NarakuFamilyChange& change : kNarakuFamilyChanges) {
        if (change.from != family || level < change.levelLo || level > change.levelHi) continue;
        // The draw runs from 0 to 255, so a chance of 32 succeeds on 0 to 31. A chance of 0 would
        // never succeed and 256 always would.
        if (game::GetRandomBelow(256) < change.chance) r.Set(CharaRecord::kSpecies, change.to);
        // Leaves after the first fitting entry whether or not the draw succeeded, so a monster
        // gets one draw and a family just assigned is not looked up again.
        return;
    }
}

// Both ends count: for 18 to 19, floor 19 is in and floor 20 is out.
bool OnFloors(std::uint16_t floor, std::uint16_t lo, std::uint16_t hi) { return floor >= lo && floor <= hi; }

// Family 90's king and family 97's shogun, by the marker as found.
bool TakesSecondVariant(std::uint16_t family, std::uint8_t marker, std::uint16_t level, std::uint16_t floor) {
    // Family 90 is decided by level and floor alone, without a draw.
    if (family == kNarakuNigiriFamily) {
        // A marker already present means the choice was made before. It is repeated even if the
        // monster now stands on a floor that would decide otherwise.
        if (marker != 0) return marker == kNarakuSecondVariant;
        // At level 3 the variant appears on floors 18 and 19, at level 4 on floors 56 to 59. Other
        // levels get the plain rows on every floor.
        return (level == 3 && OnFloors(floor, 18, 19)) || (level == 4 && OnFloors(floor, 56, 59));
    }
    // The floor is tested before the marker, so on floor 40 or less family 97 gets the main table
    // whatever its marker says.
    if (family == kNarakuGhostFamily && floor >= kNarakuGhostDeepFloor) {
        if (marker != 0) return marker == kNarakuSecondVariant;
        // Values 0 to 127 of 256 take the variant, an even chance. The draw is made only while the
        // marker is 0.
        return game::GetRandomBelow(256) < 128;
    }
    return false;
}

// Works in a fixed order: save the marker, overwrite it, perhaps change the family, pick the
// table, apply the rows, mark the name. Each step uses what the earlier ones left in the record.
WriteBackMask NarakuFirstVisit(game::ObjView r, game::ObjExtView ext, std::uint16_t level) {
    using namespace monster_rows::naraku_table;
    // Has to be read before the next line replaces it; the family change and the choice of variant
    // both depend on the value as found.
    const std::uint8_t marker = r[CharaRecord::kTierByte498];
    // Done before the rows run, so that a marker set by a row stays. Setting it afterwards would
    // wipe the 1 or 2 that records the variant.
    r.Set(CharaRecord::kTierByte498, kNarakuMarkerDone);
    if (marker == 0) ChangeNarakuFamily(r, level);
    // Read only now, because ChangeNarakuFamily may just have replaced it. A level 1 monster of
    // family 89 that became 168 is thus judged as 168.
    const std::uint16_t family = r[CharaRecord::kSpecies];
    // The rows are given the marker as it was found, not the 99 now in the record.
    const monster_rows::Visit visit{
        .level = level, .variantByte = marker, .currentFloor = game::TheGameSnapshot().currentFloor};
    // Binds to one of the two constant tables without copying it. The call may use up a random
    // draw for family 97.
    const monster_rows::RowTable& rows =
        TakesSecondVariant(family, marker, level, visit.currentFloor) ? kNarakuVariantRows : kNarakuMonsterRows;
    monster_rows::MarkedStatus status;
    const WriteBackMask mask = monster_rows::ApplyRows(rows, r, ext, visit, status);
    // The name is marked after the rows, since a row may have put a different name in place. Both
    // masks are joined so that the changes of the rows and of the name are all reported.
    return mask | game::AppendCharaNameText(r, "", true);
}

// This and the family numbers below must match the turn lists they are used with; the switch in
// NarakuTurnRules is the only link between them.
constexpr std::uint16_t kNarakuTodoFamily = 83;
constexpr std::uint16_t kNarakuHurryFamily = 115;
constexpr std::uint16_t kNarakuPotFamily = 155;
constexpr std::int16_t kNarakuFastSpeed = 4;
constexpr std::uint16_t kNarakuPotKind = 403;
// With the draw below the number is 3 + 0 to 2, so 3, 4 or 5.
constexpr std::int32_t kNarakuPotBase = 3;
constexpr std::uint32_t kNarakuPotDrawn = 3;

// Applies a bare list of edits, with no choice by family, level or floor. The visit passed on is
// empty, so a list used here must not depend on those values; conditions on the held item are what
// the present lists use. The status is a throwaway that the call requires.
WriteBackMask NarakuEdits(std::span<const monster_rows::Token> edits, game::ObjView r, game::ObjExtView ext) {
    monster_rows::MarkedStatus status;
    return monster_rows::ApplyEdits(edits, r, ext, {}, status);
}

// Family 155 with a held item speeds up and flees once; at rule level 3 the
// item becomes a pot.
WriteBackMask NarakuPotTurnRule(game::ObjView r, game::ObjExtView ext, std::uint16_t level) {
    // Without a held item nothing is touched, not even the speed, so the rule is still open on a
    // later turn when the monster has one.
    if (game::GetCharaHeldItemAddress(r).IsZero()) return 0;
    // The speed doubles as the record that the rule has run: a result of 0 ends it here, and
    // neither the routines nor the held item are changed again.
    if (SpeedUnlessSet(r, kNarakuFastSpeed) == 0) return 0;
    // kMainFields is added whatever the edits report, because the speed has been changed by this
    // point.
    WriteBackMask mask = WriteBack::kMainFields | NarakuEdits(monster_rows::naraku_table::kNarakuPotTurnEdits, r, ext);
    if (level == 3) {
        // The cast keeps the sum signed; the draw is below 3, so it always fits.
        const auto number = kNarakuPotBase + static_cast<std::int32_t>(game::GetRandomBelow(kNarakuPotDrawn));
        // Relies on the check at the top that there is a held item. Its former kind is lost, so
        // running this twice would draw a new number for the same pot.
        game::SetCharaHeldItemKindMain(kNarakuPotKind, 0, number, r);
    }
    return mask;
}

// Runs after the first visit within the same call, so the family read here is the one the monster
// may just have changed into.
WriteBackMask NarakuTurnRules(game::ObjView r, game::ObjExtView ext, std::uint16_t level) {
    switch (r[CharaRecord::kSpecies]) {
    case kNarakuTodoFamily:
        // Repeated on each new turn, since the routines depend on whether the monster holds
        // something at that moment, and that can change between turns.
        return WriteBack::kMainFields | NarakuEdits(monster_rows::naraku_table::kNarakuTodoTurnEdits, r, ext);
    // Other levels of family 115 report no change and keep what their rows gave them.
    case kNarakuHurryFamily: return level == 2 ? Family115TurnRule(r, kNarakuFastSpeed) : 0;
    case kNarakuPotFamily: return NarakuPotTurnRule(r, ext, level);
    default: return 0;
    }
}

}  // namespace
}  // namespace naraku_monster_rules

// Up to two passes over one record: the one-time rows for a monster whose name is not yet marked,
// then the turn rules. A new monster met on a new turn goes through both in one call.
VeyraHackNaraku::Mask VeyraHackNaraku::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace naraku_monster_rules;
    // GhostHeldBack is asked only about family 97, as the family test comes first.
    if (obj[game::CharaRecord::kSpecies] == kNarakuGhostFamily && GhostHeldBack(obj, ext)) {
        // Leaves before the name is marked and before any draw, so the first visit is still due
        // when the monster is no longer held back.
        return game::WriteBack::kSkipKindSync;
    }
    // Taken once, ahead of the rows, because several of them write the level field. Both passes
    // then work with the same level.
    const std::uint16_t level = monster_rows::RuleLevel(obj);
    Mask mask = 0;
    // The first visit marks the name, and that closes this branch for later calls.
    if (game::IsCharaNameUnmarked(obj)) mask = NarakuFirstVisit(obj, ext, level);
    // The mask is added to, not replaced, so what the first visit changed is still written back.
    if (hack::TurnCounterChanged()) mask |= NarakuTurnRules(obj, ext, level);
    return mask;
}

}  // namespace hacks

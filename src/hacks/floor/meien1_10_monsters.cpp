/*
 * Sets the strengths of this dungeon's monsters in two layers and caps the speed of one species. A
 * table looked up by species and level applies from floor 100, and a stepped bonus to attack and
 * defence is added on top from floor 200. ObjConvertMonster runs both layers while the monster's
 * name is still unmarked, then appends to the name. The speed cap stands outside that test, so it
 * is checked again on each call. The steps edit the record in place, and the returned mask gathers
 * the write-back bits.
 */
#include "hacks/floor/meien1_10.h"

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/monster_rows.h"

// The strengths by species and level from floor 100, in a namespace of their own.
namespace hacks::monster_rows::meien1_10_table {

constexpr ObjField<std::uint16_t> kCounter = CharaRecord::kAngerCounter;
// The highest value 16 bits can hold. The special rows of species 78 write 50 to the same counter
// instead; the other rows that set it use this value.
constexpr std::uint16_t kLasting = 0xFFFF;
// Draw weights count out of 256: 32 / 256 is 1 in 8, and 128 / 256 below is 1 in 2. In the table
// each row with such a draw is followed directly by a plain row for the same level, which covers
// the monsters the draw passes over.
constexpr std::uint16_t kOneIn8 = 32;
constexpr std::uint16_t kOneIn2 = 128;

// clang-format off
constexpr Token kTable[] = {
    Species(74), Row().L(1, 4), S(200, 100, 50, 4, 0),
    Species(75), Row().L(1, 4), S(500, 200, 75, 2, 0),
    Species(77), Row().L(1, 4), S(180, 70, 30, 2, 200), W(kCounter, kLasting),

    Species(78),
    Row().L(1).IfSpecial(kOneIn8), S(240, 64, 35, 2, 20), Named({"ノロージョの夫+"}), ApStar(226, 13),
        W(kCounter, 50), Colour(134),
    Row().L(1), S(240, 65, 25, 2, 20),
    Row().L(2).IfSpecial(kOneIn8), S(180, 54, 30, 2, 200), Named({"ノロージョの兄+"}), ApStar(227, 13),
        W(kCounter, 50), Colour(117),
    Row().L(2), S(180, 60, 25, 2, 200),
    Row().L(3).IfSpecial(kOneIn8), S(120, 44, 25, 2, 2000), Named({"ノロージョの父+"}), ApStar(228, 13),
        W(kCounter, 50), Colour(141),
    Row().L(3), S(120, 55, 25, 2, 2000),

    Species(79),
    Row().L(1), S(530, 65, 25, 2, 58),
    Row().L(2), S(476, 60, 20, 2, 103),
    Row().L(3), S(320, 55, 15, 2, 1500),

    Species(80),
    Row().L(1), S(440, 125, 25, 2, 120),
    Row().L(2), S(330, 110, 20, 2, 450),
    Row().L(3), S(220, 105, 15, 2, 5000),

    Species(81),
    Row().L(1), S2(500, 72, 130, 30, 2, 80),
    Row().L(2), S2(415, 68, 100, 20, 2, 800),
    Row().L(3), S2(300, 65, 65, 18, 2, 2150),

    Species(82),
    Row().L(1), S(999, 168, 40, 2, 450),
    Row().L(2), S(777, 145, 35, 2, 1200),
    Row().L(3), S(400, 135, 32, 2, 9999),

    Species(84),
    Row().L(1), S(280, 75, 24, 2, 50), Named({"パコレプシューベル+"}), ApStar(178, 13), ApStar(178, 3), Colour(149),
    Row().L(2), S(210, 70, 20, 2, 180), Named({"パコレプベルス+"}), ApStar(179, 13), ApStar(179, 3), Colour(149),
    Row().L(3), S(140, 65, 18, 2, 950), Named({"パコレプトーベン+"}), ApStar(180, 13), ApStar(180, 3), Colour(137),
    Every().L(1, 2).F(100, 599), W(kCounter, kLasting).Chance(32),
    Every().L(1, 2).F(600, 999), W(kCounter, kLasting).Chance(64),

    Species(85), Row().L(1, 4), S(20, 3, 5, 1, 14),
    Species(86), Row().L(1, 4), S(30, 5, 11, 1, 28),

    Species(87),
    Row().L(1), S(40, 12, 15, 1, 150),
    Row().L(2), S(80, 15, 11, 1, 800),

    Species(88),
    Row().L(1), S(299, 80, 99, 2, 2),
    Row().L(2), S(100, 65, 99, 2, 4),
    Row().L(3), S(10, 55, 99, 2, 500),
    Every().L(1, 3), W(kCounter, kLasting),

    Species(89),
    Row().L(1).IfSpecial(kOneIn2), S(14, 60, 99, 2, 5000), Named({"らいとにんぐマムル+"}), ApStar(295, 13),
        ApStar(295, 3), Colour(153),
    Row().L(1), S(10, 60, 99, 2, 5000),
    Row().L(2).IfSpecial(kOneIn2), S(16, 125, 99, 4, 7777), Named({"さんだぁマムル+"}), ApStar(296, 11),
        ApStar(296, 13), ApStar(296, 3), Colour(153),
    Row().L(2), S(10, 125, 99, 4, 7777),

    Species(90),
    Row().L(1), S(595, 80, 30, 2, 9),
    Row().L(2), S(440, 65, 25, 2, 25),
    Row().L(3), S(390, 60, 25, 2, 108),
    Row().L(4), S(240, 55, 25, 2, 1600),

    Species(91), Every(), FloorHpFifth(),

    Species(92),
    Row().L(1), S(277, 70, 27, 2, 95), Pk(),
    Row().L(2), S(220, 60, 27, 4, 500),
    Row().L(3), S(190, 50, 23, 6, 1000),
    Row().L(4), S(170, 40, 21, 6, 3600),

    Species(93),
    Row().L(1), S(320, 69, 10, 2, 51),
    Row().L(2), S(250, 62, 11, 4, 105),
    Row().L(3), S(170, 50, 13, 2, 1500),

    Species(94), Every(), AddAttacks(30),
    Species(95), Every(), AddAttacks(40),

    Species(96),
    Row().L(1), S(299, 61, 25, 2, 30),
    Row().L(2), S(175, 50, 28, 2, 92),
    Row().L(3), S(140, 40, 20, 2, 600),

    Species(97), Row().L(1, 4), S(4, 0, 0, 2, 10),

    Species(98),
    Row().L(1), S(590, 94, 3, 2, 82),
    Row().L(2), S(360, 86, 6, 2, 160),
    Row().L(3), S(230, 71, 8, 2, 500),

    Species(99),
    Row().L(1), S(444, 64, 34, 2, 80),
    Row().L(2), S(344, 54, 24, 2, 300),
    Row().L(3), S(244, 44, 14, 2, 500),

    Species(100),
    Row().L(1), S(470, 72, 21, 2, 65),
    Row().L(2), S(270, 62, 17, 2, 650),
    Row().L(3), S(170, 55, 10, 4, 2450),

    Species(101),
    Row().L(1).IfSpecial(kOneIn8), S(300, 15, 1, 2, 18), Named({"わらうくねくね+"}), ApStar(174, 13), Colour(153),
    Row().L(1), S(490, 105, 20, 2, 18),
    Row().L(2).IfSpecial(kOneIn8), S(150, 15, 1, 2, 68), Named({"まわるへんげ+"}), ApStar(206, 13), Colour(141),
    Row().L(2), S(355, 75, 24, 2, 68),
    Row().L(3).IfSpecial(kOneIn8), S(150, 15, 1, 2, 115), Named({"おどる親方+"}), ApStar(207, 13), Colour(126),
    Row().L(3), S(295, 55, 12, 2, 115),
    Row().L(4).IfSpecial(kOneIn8), S(150, 15, 1, 2, 2800), Named({"うたうもとじめ+"}), ApStar(208, 13), Colour(144),
    Row().L(4), S(170, 45, 9, 2, 2800),

    Species(102),
    Row().L(1), S(425, 79, 28, 2, 50),
    Row().L(2), S(305, 69, 27, 2, 100),
    Row().L(3), S(285, 49, 26, 2, 200),
    Row().L(4), S(265, 9, 25, 2, 400),

    Species(106),
    Row().L(1), S(530, 78, 20, 2, 35),
    Row().L(2), S(400, 68, 20, 2, 135),
    Row().L(3), S(270, 55, 20, 2, 800),
    Every().L(1, 3), W(kCounter, kLasting),

    Species(107),
    Row().L(1), S(420, 49, 7, 2, 32),
    Row().L(2), S(380, 44, 7, 2, 120),
    Row().L(3), S(240, 40, 7, 2, 1500),

    Species(108),
    Row().L(1), S2(480, 70, 140, 6, 2, 42),
    Row().L(2), S2(380, 65, 125, 12, 2, 110),
    Row().L(3), S2(280, 65, 90, 18, 2, 165),
    Row().L(4), S2(180, 60, 80, 24, 2, 3100),

    Species(109),
    Row().L(1), S(652, 61, 3, 2, 47),
    Row().L(2), S(451, 58, 2, 2, 155),
    Row().L(3), S(250, 53, 1, 2, 3500),

    Species(110),
    Row().L(1).F(100, 599), S(135, 52, 28, 2, 80),
    Row().L(1).From(600), S(135, 52, 28, 4, 80),
    Row().L(2).F(100, 599), S(130, 47, 24, 2, 250),
    Row().L(2).From(600), S(130, 47, 24, 4, 250),
    Row().L(3).F(100, 599), S(125, 42, 20, 2, 800),
    Row().L(3).From(600), S(125, 42, 20, 4, 800),

    Species(111),
    Row().L(1), S(580, 107, 19, 2, 40),
    Row().L(2), S(380, 87, 18, 2, 420),
    Row().L(3), S(240, 57, 17, 2, 4200),

    Species(112),
    Row().L(1), S(615, 18, 7, 2, 8),
    Row().L(2), S(545, 13, 7, 2, 60),
    Row().L(3), S(375, 8, 7, 2, 127),
    Row().L(4), S(240, 3, 7, 2, 1200),

    Species(113),
    Row().L(1), S(240, 90, 25, 2, 80),
    Row().L(2), S(220, 80, 20, 2, 380),
    Row().L(3), S(180, 75, 15, 2, 3800),

    Species(114),
    Row().L(1), S(440, 66, 2, 2, 95),
    Row().L(2), S(330, 50, 5, 2, 300),
    Row().L(3), S(220, 45, 10, 2, 3500),
    Every().L(1, 2).From(600), W(kCounter, kLasting),

    Species(115),
    Row().L(1), S(518, 80, 15, 2, 24),
    Row().L(2), S(418, 67, 16, 2, 50),
    Row().L(3), S(318, 61, 14, 2, 116),
    Row().L(4), S(218, 56, 17, 2, 1200),

    Species(116), Row().L(1, 4), S(130, 23, 11, 2, 350),

    Species(117),
    Row().L(1), S(651, 80, 59, 2, 64), Named({"ボーンプルン+"}), ApStar(295, 13), ApStar(295, 2), ApStar(295, 3),
        Colour(156), W(kCounter, kLasting),
    Row().L(2), S(411, 75, 59, 2, 800), Named({"スカルプルリン+"}), ApStar(296, 13), ApStar(296, 2), ApStar(296, 3),
        Colour(140),
    Row().L(3), S(111, 70, 40, 2, 3500), Named({"ガルムプリン+"}), ApStar(297, 13), ApStar(297, 2), ApStar(297, 3),
        Colour(122),

    Species(118),
    Row().L(1), S(240, 95, 30, 2, 200),
    Row().L(2), S(200, 90, 27, 2, 400),
    Row().L(3), S(160, 85, 25, 2, 3150),

    Species(119),
    Row().L(1), S(320, 95, 11, 2, 62), Pk(),
    Row().L(2), S(220, 65, 12, 2, 120),
    Row().L(3), S(170, 40, 13, 2, 1500),

    Species(120),
    Row().L(1), S(666, 66, 66, 2, 66),
    Row().L(2), S(266, 56, 36, 2, 99),
    Row().L(3), S(166, 46, 26, 2, 666),

    Species(121),
    Row().L(1), S(710, 41, 59, 4, 27),
    Row().L(2), S(380, 43, 39, 2, 63),
    Row().L(3), S(240, 45, 29, 2, 800),
    Every().L(1, 2), W(kCounter, kLasting),

    Species(128),
    Row().L(1), S(402, 47, 6, 2, 6),
    Row().L(2), S(302, 37, 8, 2, 55),
    Row().L(3), S(202, 27, 10, 2, 121),

    Species(129),
    Row().L(1), S(430, 78, 12, 2, 30),
    Row().L(2), S(320, 65, 15, 2, 120),
    Row().L(3), S(220, 45, 18, 2, 2400),

    Species(130),
    Row().L(1), S(430, 78, 12, 2, 30),
    Row().L(2), S(320, 65, 15, 4, 120),
    Row().L(3), S(220, 45, 18, 6, 2400),

    Species(131, 132),
    Row().L(1), S(480, 88, 40, 2, 52),
    Row().L(2), S(360, 75, 35, 2, 700),
    Row().L(3), S(180, 55, 20, 2, 2080),
};
// clang-format on

constexpr RowTable kRows{kTable};

}  // namespace hacks::monster_rows::meien1_10_table

namespace hacks {

namespace {

using game::CharaRecord;

// Floor 100 itself is included. The floor ranges of species 84 and 110 in the table start at the
// same number, so lowering this alone would leave level 1 to 3 of species 110 without a matching
// row on the added floors.
constexpr std::uint16_t kMeienTableFloor = 100;

// The floor bonus to attack and defence from a floor on.
struct MeienFloorBonus {
    // Inclusive. A row holds from this floor until the next row's floor, and the last one has no
    // upper end.
    std::uint16_t fromFloor;
    std::uint16_t attack;
    std::uint16_t defence;
};
// Must stay in ascending floor order, because the lookup keeps the last row that fits. The amounts
// are totals, not steps to be summed: floor 700 gives 20 and 20 in all.
constexpr MeienFloorBonus kMeienFloorBonuses[] = {
    {200, 10, 0},  {300, 10, 10}, {400, 15, 10}, {500, 15, 15}, {600, 20, 15},
    {700, 20, 20}, {800, 30, 20}, {900, 30, 25}, {990, 40, 35},
};

// Adds the bonus of one row to the values already in the record. It keeps no trace of having run,
// so a second call on the same monster would add the bonus again; the caller's name test guards
// against that.
void AddMeienFloorBonus(game::ObjView obj, std::uint16_t floor) {
    const MeienFloorBonus* bonus = nullptr;
    for (const MeienFloorBonus& row : kMeienFloorBonuses) {
        // No early exit: later rows overwrite earlier ones. On floor 650 the rows for 200 to 600
        // all fit and the one for 600 remains, giving 20 attack and 15 defence.
        if (floor >= row.fromFloor) bonus = &row;
    }
    // Below floor 200 no row fits, so floors 100 to 199 have the table's strengths without a
    // bonus.
    if (bonus == nullptr) return;
    // Strength and its maximum rise by the same amount, which keeps the gap between them as it
    // was. The second attack value gets the attack bonus too.
    obj.Set(CharaRecord::kStrength, obj[CharaRecord::kStrength] + bonus->attack);
    obj.Set(CharaRecord::kMaxStrength, obj[CharaRecord::kMaxStrength] + bonus->attack);
    obj.Set(CharaRecord::kAttack2, obj[CharaRecord::kAttack2] + bonus->attack);
    obj.Set(CharaRecord::kDefence, obj[CharaRecord::kDefence] + bonus->defence);
}

// A species-101 monster of variant byte 1 runs at double speed at most.
constexpr std::uint16_t kMeienPolygon = 101;
constexpr std::uint8_t kMeienPolygonVariant = 1;
// The lowest speed value that gets cut. The replacement value below must stay under it, or a
// monster already slowed would count as too fast again on the next call.
constexpr std::uint16_t kMeienFastSpeed = 5;
constexpr std::int16_t kMeienDoubleSpeed = 4;

// Returns true only when it has set a speed, which tells the caller to ask for the main fields to
// be written back. Slower monsters are left as they are, never raised to double speed.
bool SlowMeienPolygon(game::ObjView obj, std::uint16_t floor) {
    if (floor < kMeienTableFloor || obj[CharaRecord::kSpecies] != kMeienPolygon) return false;
    if (obj[CharaRecord::kTierByte498] != kMeienPolygonVariant) return false;
    // One fast value of the two is enough: speeds 5 and 2 lead to a cut, while 4 and 4 return
    // false and cause no write.
    if (obj[CharaRecord::kSpeeds[0]] < kMeienFastSpeed && obj[CharaRecord::kSpeeds[1]] < kMeienFastSpeed) {
        return false;
    }
    game::SetCharaSpeed(obj, kMeienDoubleSpeed);
    return true;
}

}  // namespace

// Collects the write-back bits of the steps that report one. For a monster whose name is already
// marked and whose speed needs no cut, the result is 0.
VeyraHackMeien1_10::Mask VeyraHackMeien1_10::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    // Read once so that the table, the bonus and the speed cap all work from the same floor
    // number.
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    Mask mask = 0;
    // Keeps the one-time changes from repeating. Without this test the floor bonus would pile up,
    // for example 10 more attack on each call on floor 200.
    if (game::IsCharaNameUnmarked(obj)) {
        if (floor >= kMeienTableFloor) {
            // Variant byte left at 0: the special rows draw for every monster.
            const monster_rows::Visit visit{.level = obj[CharaRecord::kLevel], .currentFloor = floor};
            // Created anew for each monster, so nothing from one monster's rows carries over to
            // the next.
            monster_rows::MarkedStatus status;
            mask |= monster_rows::ApplyRows(monster_rows::meien1_10_table::kRows, obj, ext, visit, status);
        }
        // Comes after the rows so that the bonus is added to the strengths they leave in the
        // record. Species without a row still get it, on top of their own values.
        AddMeienFloorBonus(obj, floor);
        // Runs on floors below 100 as well, where neither the table nor the bonus changes
        // anything.
        mask |= game::AppendCharaNameText(obj, "", true);
    }
    // Outside the name test on purpose of effect: a monster handled earlier that has since become
    // fast is still cut back to double speed.
    if (SlowMeienPolygon(obj, floor)) mask |= game::WriteBack::kMainFields;
    return mask;
}

}  // namespace hacks

// Gamble: candidates of the floor may become a rare variant, decided once per
// monster by the decision byte; every monster the hook sees gets the mark.

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_rows.h"
#include "hacks/item/gamble.h"

namespace hacks::monster_rows::gamble_rare_rows {

using game::CharaRecord;

constexpr ObjField<std::uint8_t> kLevelByte = game::LowByte(CharaRecord::kLevel);
// Any number the item kind takes.
constexpr std::int16_t kAnyNumber = -200;

constexpr Token Level(std::uint8_t level) { return B(kLevelByte, level); }
constexpr Token Byte482() { return B(kByte482, 44); }
// The arguments change places on the way: Holds(129, 99, 1) means number 99 and flags 1, but
// HoldFlagged takes the flags before the number. The defaults let a row name the kind alone.
constexpr Token Holds(std::uint16_t kind, std::int16_t number = kAnyNumber, std::uint16_t flags = 0) {
    return HoldFlagged(kind, flags, number);
}
// Bit 0x20 of +2, +38 = 9, bit 0x20 of +100 set and 0x04 cleared, bit 0x10 of extension byte 0.
constexpr Token FlagChange() { return State(0); }

// clang-format off
// Each row: the status, the name, then the other changes in order.
constexpr Token kSetATokens[] = {
    MonsterId(173), Row(), S(300, 30, 15, 2, 550), Named({"アイアンガマラ+"}), ApStar(192, 2), ApStar(192, 3),
                    ApStar(192, 13),
    MonsterId(175), Row(), Named({"キチガイゲイズ+"}), ApStar(171, 4),
    MonsterId(177), Row(), S(300, 50, 25, 2, 2000), Named({"ウルトラゲイズ+"}), ApStar(291, 4), Rt(1),
    MonsterId(180), Row(), S(400, 50, 15, 4, 1500), Named({"モーツァルト+"}), Rt(1), ApStar(291, 4), Holds(595),
                    Byte482(),
    MonsterId(182), Row(), Named({"神戸牛+"}), Holds(390),
    MonsterId(183), Row(), S(200, 300, 10, 2, 5000), Named({"ガチタウロス+"}),
    MonsterId(185), Row(), S2(75, 40, 100, 12, 2, 800), Named({"デマッチョ+"}),
    MonsterId(186), Row(), S2(130, 60, 200, 15, 2, 2150), Named({"マッチョトン+"}),
    MonsterId(188), Row(), S(300, 50, 20, 4, 1200), Named({"飛龍+"}), ApStar(232, 2), ApStar(173, 4),
    MonsterId(196), Row(), Named({"坊や+"}), Holds(129, 99, 1),
    MonsterId(199), Row(), S(80, 200, 11, 2, 800), Named({"ジジイ戦車+"}), W(CharaRecord::kSealedCounter, 0xFFFF),
    // The second draw, for a chosen one only.
    MonsterId(200), Row().IfChosenAndDrawn(128), S(5, 50, 2, 2, 2), Named({"極悪マムル+"}),
                    Row(), S(5, 2, 2, 2, 1000), Named({"天使マムル+"}),
    MonsterId(202), Row(), S(5, 100, 99, 2, 500), Named({"銀マムル+"}), SetBits(kByte103, 0x01),
    MonsterId(205), Row(), S(50, 7, 6, 2, 9), Named({"飛び級にぎり+"}), Ap(206, 2), Ap(206, 3), Ap(171, 4),
                    ApStar(206, 13),
    MonsterId(206), Row(), S(50, 11, 10, 2, 25), Named({"にぎり好き+"}), ApStar(171, 4), SetBits(kByte343, 0x04),
    MonsterId(208), Row(), S(300, 50, 15, 2, 1600), Named({"にぎり神+"}), ApStar(291, 4),
    MonsterId(213), Row(), S(300, 120, 20, 6, 3600), Named({"メンタルデビル+"}), Rt(1),
    MonsterId(218), Row(), S(60, 100, 13, 4, 60), Named({"食人族+"}), W(CharaRecord::kAngerCounter, 0xFFFF),
    MonsterId(221), Row(), S(120, 200, 15, 2, 600), Named({"征夷大将軍+"}),
    MonsterId(225), Row(), S(110, 100, 10, 2, 500), Named({"空気ドラゴン+"}), FlagChange(),
    MonsterId(226), Row(), Named({"美女+"}), Holds(401),
    MonsterId(227), Row(), Named({"美女の姉+"}), Holds(401),
    MonsterId(228), Row().IfChosenAndDrawn(128), Named({"美女の母+"}), Holds(401),
                    Row(), S(150, 200, 15, 2, 500), Named({"ブサイク+"}),
    MonsterId(230), Row(), S(200, 100, 10, 2, 650), Named({"軍隊アリ+"}), W(kWord478, 3129),
    MonsterId(232), Row(), S(18, 10, 99, 2, 18), Named({"わらえないポリゴン+"}), ApStar(171, 4),
    MonsterId(235), Row(), S(500, 40, 20, 2, 2800), Named({"音痴ポリゴン+"}), Rt(1), Ap(336, 13),
    MonsterId(236), Row(), Named({"きれいなミドロ+"}), Holds(399),
    MonsterId(237), Row(), Named({"ゲロ+"}), Holds(598),
    MonsterId(239), Row(), S(300, 0, 25, 6, 400), Named({"ドロドロ+"}), ApStar(291, 4),
    MonsterId(241), Row(), S(25, 70, 7, 2, 22), Named({"きもチンタラ+"}),
    MonsterId(242), Row(), Named({"でくのぼう+"}), ApStar(171, 10),
    MonsterId(246), Row(), S(50, 31, 25, 2, 10000), Named({"ダイスキ+"}),
    MonsterId(247), Row(), S(300, 30, 15, 2, 550), Named({"エレキライ+"}), ApStar(297, 11), Level(3),
    MonsterId(252), Row(), S(32, 19, 7, 8, 32), Named({"いそがしガッパ+"}), Level(3),
    MonsterId(253), Row(), Named({"好きすぎガッパ+"}), Holds(390),
    MonsterId(254), Row(), Named({"色違いヘイジ+"}), Holds(390),
    MonsterId(258), Row(), S2(200, 200, 50, 12, 4, 3100), Named({"サラブレッド+"}),
    MonsterId(260), Row(), S(108, 115, 5, 2, 155), Named({"ただの象+"}), ApStar(200, 2), ApStar(200, 3),
    MonsterId(265), Row(), S(39, 100, 8, 2, 40), Named({"タイガー+"}), ApStar(200, 2), ApStar(200, 3),
    MonsterId(267), Row(), S(300, 200, 15, 2, 4200), Named({"白虎+"}), ApStar(200, 2), ApStar(200, 3),
    MonsterId(269), Row(), Named({"まじめしおいやん+"}), Holds(388),
    MonsterId(274), Row(), S(300, 70, 15, 2, 3800), Named({"辻斬り+"}), ApStar(291, 4), FlagChange(),
    MonsterId(275), Row(), S(63, 50, 12, 2, 95), Named({"妖刀シャーガ+"}), Level(3),
    MonsterId(277), Row(), S(200, 100, 20, 6, 3500), Named({"阿修羅+"}),
    MonsterId(278), Row(), S(24, 100, 8, 4, 24), Named({"オトト霊+"}), Pk(),
    MonsterId(281), Row(), S(200, 100, 18, 4, 1200), Named({"オトト総帥+"}),
    MonsterId(282), Row(), S(999, 23, 11, 2, 350), Named({"朱雀+"}), W(CharaRecord::kAngerCounter, 0xFFFF),
    MonsterId(285), Row(), S(100, 70, 99, 2, 3500), Named({"メタルドラゴン+"}),
    MonsterId(286), Row(), Named({"ゴールドヘッド+"}), Equip(23, 0, 7, 12),
    MonsterId(291), Row(), S(300, 200, 14, 8, 1500), Named({"青龍+"}),
    MonsterId(299), Row(), Named({"楽チン丸+"}), Holds(358, 99),
    MonsterId(300), Row(), S(10, 25, 99, 8, 90), Named({"ヨリトモ丸+"}), W(CharaRecord::kAngerCounter, 0xFFFF),
    MonsterId(303), Row(), Named({"快盗ペルパン3世+"}),
    MonsterId(304), Row(), Named({"快盗ペルパン4世+"}), ApStar(192, 13),
    MonsterId(314), Row(), Named({"キハチの弟子+"}), Holds(167, 0, 1),
    MonsterId(316), Row(), Named({"けるナエル+"}), Holds(388),
    MonsterId(319), Row(), Named({"暗黒帽子+"}),
    MonsterId(322), Row(), S(300, 100, 18, 6, 2400), Named({"暗黒帽子+"}),
    MonsterId(325), Row(), S(500, 50, 15, 2, 2080), Named({"玄武+"}),
    MonsterId(328), Row(), S(500, 200, 15, 2, 2080), Named({"玄武+"}),
};

// The same id can stand in more than one set with other changes, and the candidate lists say which
// set counts on a floor: 188 takes its row from set A on floors 53 to 65 and from this set on
// floors 94 to 99. Where MonsterId gets two ids, as with 188 and 189, both share the row.
constexpr Token kSetBTokens[] = {
    MonsterId(188, 189), Row(), S(999, 130, 30, 4, 9999), Named({"竜王+"}), Level(2), Byte482(),
    MonsterId(204), Row(), S(10, 70, 50, 4, 7777), Named({"黄銅マムル+"}), Holds(566, 1000),
    MonsterId(215, 216), Row(), S(150, 45, 10, 2, 1500), Named({"貧乏神+"}), Level(2), Byte482(),
    MonsterId(217), Row(), S(62, 100, 10, 2, 65), Named({"サイヤ人+"}),
    MonsterId(250, 251), Row(), S(200, 80, 20, 8, 800), Named({"ソニックブーム+"}), Level(2), Byte482(),
    MonsterId(259, 260), Row(), S(55, 20, 12, 2, 47), Named({"覇王+"}), Level(2), Byte482(),
    MonsterId(263, 264), Row(), S(95, 32, 13, 2, 250), Named({"ヘルカンガルー+"}), Level(3), Byte482(),
                         W(CharaRecord::kAngerCounter, 0xFFFF),
    MonsterId(293, 294), Row(), S(120, 45, 25, 2, 666), Named({"死神の使い+"}), ApStar(291, 4), Level(2), Byte482(),
};

// 204, 217, 259, 263, 264, 293 and 294 have a row in set B too. 204, for one, goes by set B on
// floors 53 to 60 and by this set on floors 76 to 78 and 90 to 99.
constexpr Token kSetCTokens[] = {
    MonsterId(204), Row(), S(100, 100, 99, 2, 7777), Named({"ダイヤマムル+"}),
    MonsterId(217), Row(), S(62, 180, 10, 2, 65), Named({"スーパーサイヤ人+"}),
    MonsterId(259, 261), Row(), S(300, 48, 18, 2, 3500), Named({"魔王+"}), Level(1), Byte482(),
    MonsterId(263, 264), Row(), S(105, 37, 15, 2, 800), Named({"地獄の使い+"}), Level(2), Byte482(),
                         W(CharaRecord::kAngerCounter, 0xFFFF),
    MonsterId(293, 294), Row(), S(120, 45, 25, 2, 666), Named({"死神+"}), Level(2), Byte482(),
};
// clang-format on

constexpr MonsterIdRowTable kSetA{kSetATokens};
constexpr MonsterIdRowTable kSetB{kSetBTokens};
constexpr MonsterIdRowTable kSetC{kSetCTokens};

}  // namespace hacks::monster_rows::gamble_rare_rows

namespace hacks::gamble_rare {

namespace rows = monster_rows::gamble_rare_rows;
using game::CharaRecord;
using game::WriteBackMask;

enum class RareSet : std::uint8_t { kA, kB, kC };
// Has to stay constexpr, as the compile-time check of the candidates calls it. Set A is the
// default case.
constexpr const monster_rows::MonsterIdRowTable& RowsOf(RareSet set) {
    switch (set) {
    case RareSet::kB: return rows::kSetB;
    case RareSet::kC: return rows::kSetC;
    default: return rows::kSetA;
    }
}

// A candidate: a chance of 1 in `chanceIn` and its set.
struct Candidate {
    std::uint16_t id;
    // The draw hits when a number below this comes out as 0: 64 means 1 in 64, and 1 would hit at
    // every draw. 0 would leave no number to draw from.
    std::uint16_t chanceIn;
    RareSet set;
};
// The letter stands for the set: B(217, 128) and C(217, 64) are the same monster with other rows
// and another chance.
constexpr Candidate A(std::uint16_t id, std::uint16_t chanceIn) { return {id, chanceIn, RareSet::kA}; }
constexpr Candidate B(std::uint16_t id, std::uint16_t chanceIn) { return {id, chanceIn, RareSet::kB}; }
constexpr Candidate C(std::uint16_t id, std::uint16_t chanceIn) { return {id, chanceIn, RareSet::kC}; }

// clang-format off
constexpr Candidate kFloors1To8[] = {
    A(175, 256), A(196, 256), A(200, 128), A(205, 256), A(206, 256), A(232, 256), A(241, 256), A(278, 256),
    A(314, 256),
};
constexpr Candidate kFloors9To16[] = {
    B(217, 128), A(226, 128), A(252, 128), A(253, 128), A(265, 128), A(269, 128), A(275, 128), A(299, 128),
};
constexpr Candidate kFloors17To24[] = {
    A(218, 64), A(236, 64), A(246, 64), B(259, 64), B(260, 64), A(275, 64), A(286, 64), A(300, 64), A(303, 64),
    A(316, 64),
};
// Floors 25-30 and 36-38.
constexpr Candidate kFloors25To30[] = {
    A(182, 64), A(185, 64), A(199, 64), C(217, 64), A(227, 64), A(242, 64), A(260, 64),
};
// Floors 31-35 and 39-40.
constexpr Candidate kFloors31To35[] = {
    A(173, 64), A(221, 64), A(225, 64), A(230, 64), A(237, 64), A(247, 64),
};
constexpr Candidate kFloors41To46[] = {
    A(173, 64), A(202, 64), A(208, 64), A(221, 64), A(281, 64), B(293, 64), B(294, 64),
};
constexpr Candidate kFloors50To52[] = {
    A(173, 32), A(202, 32), A(208, 32), A(221, 32), B(263, 32), B(264, 32), A(281, 32), B(293, 32), B(294, 32),
};
constexpr Candidate kFloors53To60[] = {
    A(188, 32), B(204, 32), A(208, 32), A(221, 32), A(228, 16), B(250, 32), B(251, 32), A(254, 32), A(267, 32),
    C(293, 64), C(294, 64), A(319, 32), A(322, 32),
};
constexpr Candidate kFloors61To62[] = {
    A(188, 32), A(208, 32), A(221, 32), A(228, 16), A(254, 32), C(293, 32), C(294, 32), A(319, 32), A(322, 32),
};
constexpr Candidate kFloors63To65[] = {
    A(188, 32), A(228, 16), B(250, 32), B(251, 32), A(254, 32), C(263, 64), C(264, 64), A(267, 32), A(319, 32),
    A(322, 32), A(325, 32), A(328, 32),
};
constexpr Candidate kFloors66To75[] = {
    A(177, 32), A(186, 32), A(213, 32), A(228, 32), A(239, 32), B(250, 32), B(251, 32), C(259, 64), C(261, 64),
    C(263, 64), C(264, 64), A(274, 32), A(282, 32),
};
// Floors 76 and 78.
constexpr Candidate kFloor76[] = {
    A(180, 32), A(183, 32), C(204, 32), A(213, 32), B(215, 64), B(216, 64), A(239, 32), C(259, 64), C(261, 64),
    A(274, 32), A(325, 32), A(328, 32),
};
// The same monsters and sets as on floor 76, with shorter odds: 325 goes from 1 in 32 to 1 in 2,
// and 215 from 1 in 64 to 1 in 8.
constexpr Candidate kFloor77[] = {
    A(180, 8), A(183, 4), C(204, 4), A(213, 8), B(215, 8), B(216, 8), A(239, 4), C(259, 8), C(261, 8), A(274, 4),
    A(325, 2), A(328, 2),
};
constexpr Candidate kFloors79To86[] = {
    A(180, 16), A(183, 16), A(213, 16), B(215, 32), B(216, 32), A(239, 16), C(259, 32), C(261, 32), C(263, 32),
    C(264, 32), A(274, 16), A(285, 16), A(291, 16), A(304, 16), A(325, 16), A(328, 16),
};
constexpr Candidate kFloors87To89[] = {
    A(177, 16), A(183, 16), A(213, 16), B(215, 32), B(216, 32), A(235, 16), A(258, 16), A(267, 16), A(274, 16),
    A(277, 16), A(282, 16), A(285, 16), A(291, 16),
};
constexpr Candidate kFloors90To93[] = {
    A(177, 16), A(183, 16), C(204, 16), B(215, 16), B(216, 16), A(258, 16), A(267, 16), A(277, 16), A(282, 16),
    A(285, 16), A(291, 16),
};
constexpr Candidate kFloors94To98[] = {
    A(177, 16), A(183, 16), B(188, 16), B(189, 16), C(204, 16), A(213, 16), B(215, 16), B(216, 16), A(235, 16),
    A(258, 16), C(263, 16), C(264, 16), A(267, 16), A(274, 16), A(277, 16), A(282, 16), A(285, 16), A(291, 16),
};
// Each entry here is 1 in 2, against 1 in 16 on floors 94 to 98, and 215, 216 and 267 are not in
// the list.
constexpr Candidate kFloor99[] = {
    A(177, 2), A(183, 2), B(188, 2), B(189, 2), C(204, 2), A(213, 2), A(235, 2), A(258, 2), C(263, 2), C(264, 2),
    A(274, 2), A(277, 2), A(282, 2), A(285, 2), A(291, 2),
};
// clang-format on

// By the current floor; floors 0, 47-49 and 100 on have none.
struct FloorBand {
    game::FloorRange floors;
    std::span<const Candidate> candidates;
};
// The bands do not overlap, and FindCandidate counts on that by stopping at the first one that
// holds the floor. A list can serve more than one band, so an edit to the list of floors 25 to 30
// also changes floors 36 to 38.
constexpr FloorBand kFloorBands[] = {
    {{1, 8}, kFloors1To8},     {{9, 16}, kFloors9To16},   {{17, 24}, kFloors17To24}, {{25, 30}, kFloors25To30},
    {{31, 35}, kFloors31To35}, {{36, 38}, kFloors25To30}, {{39, 40}, kFloors31To35}, {{41, 46}, kFloors41To46},
    {{50, 52}, kFloors50To52}, {{53, 60}, kFloors53To60}, {{61, 62}, kFloors61To62}, {{63, 65}, kFloors63To65},
    {{66, 75}, kFloors66To75}, {{76, 76}, kFloor76},      {{77, 77}, kFloor77},      {{78, 78}, kFloor76},
    {{79, 86}, kFloors79To86}, {{87, 89}, kFloors87To89}, {{90, 93}, kFloors90To93}, {{94, 98}, kFloors94To98},
    {{99, 99}, kFloor99},
};

// Every candidate has its row in its set.
consteval bool EveryCandidateHasItsRow() {
    for (const FloorBand& band : kFloorBands) {
        for (const Candidate& candidate : band.candidates) {
            // The lookup is in the candidate's own set: A(217, 64) would fail here, since 217 has
            // rows in sets B and C but none in A.
            if (RowsOf(candidate.set).EntryOf(candidate.id).empty()) return false;
        }
    }
    return true;
}
// Stops the build when a list names a monster without a row, which would otherwise be drawn and
// chosen with nothing to change.
static_assert(EveryCandidateHasItsRow());

// Returns a pointer into the constexpr lists, or null when the floor has no band or its band does
// not name the id, so a caller has to test it.
const Candidate* FindCandidate(std::uint16_t floor, std::uint32_t id) {
    for (const FloorBand& band : kFloorBands) {
        if (!band.floors.Holds(floor)) continue;
        for (const Candidate& candidate : band.candidates) {
            if (candidate.id == id) return &candidate;
        }
        return nullptr;
    }
    return nullptr;
}

// A monster that is no candidate but gets +482 on the selection's floors.
struct Byte482Row {
    game::FloorRange floors;
    std::uint32_t id;
};
// 179 is in no candidate list for floors 17 to 24, so Select gives it the byte outside the
// candidate branch and without a draw.
constexpr Byte482Row kByte482Rows[] = {{{17, 24}, 179}};

// The thieves whose held items turn to weeds on a new turn once they are transformed.
constexpr std::uint32_t kWeedingThieves[] = {303, 304};
constexpr std::uint16_t kWeedKind = 178;
// The pelican of floors 17-24, transformed again on each new turn while chosen.
constexpr std::uint32_t kReturningThief = 303;
constexpr game::FloorRange kReturningThiefFloors{17, 24};
// The shade, whose +504 the new turns raise while it is not chosen.
constexpr std::uint32_t kShade = 319;
// The lower end counts in and the upper one does not: 1 to 29 become 30, while 0 and anything from
// 30 up stay as they are.
constexpr std::uint8_t kShadeRaisedFrom = 1;
constexpr std::uint8_t kShadeRaisedTo = 30;

// These three values live in the monster's own kTierByte498, so a decision outlasts the call that
// made it. 0 is still open; once the byte is 1 or 0x63, the outcome no longer hangs on a draw.
constexpr std::uint8_t kUndecided = 0;
constexpr std::uint8_t kChosen = 1;
constexpr std::uint8_t kNotChosen = 0x63;

std::uint32_t MonsterIdOf(game::ConstObjView obj) {
    return game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[rows::kLevelByte]);
}

// The +482 edits of the set's row for a monster that is not chosen.
void ApplyByte482Of(RareSet set, std::uint32_t id, game::ObjView obj) {
    // Reads the row's tokens as data and applies none but those that set the byte at +482. For 188
    // in set B that leaves the 44, without the name or the status; for 175 in set A nothing is
    // found and the monster stays as it is.
    for (const monster_rows::Token& t : RowsOf(set).EntryOf(id)) {
        if (t.op == monster_rows::Op::kByte && t.byte.Offset() == monster_rows::kByte482.Offset()) {
            obj.Set(monster_rows::kByte482, t.v[0]);
        }
    }
}

// Every held slot whose address is a record of the table becomes a weed.
void WeedHeldItems(game::ObjView obj) {
    // Slots are counted from 1 for SetCharaHeldItemKind, while kHeldItems counts from 0: slot 1
    // reads kHeldItems[0]. Without the -1 the first slot would be missed and the last would read
    // past the end.
    for (int slot = 1; slot <= static_cast<int>(CharaRecord::kHeldItems.kCount); ++slot) {
        const game::GameAddress held(obj[CharaRecord::kHeldItems[static_cast<std::size_t>(slot - 1)]]);
        // A zero address means there is no item to change, and an address outside the record table
        // names no record that could be, so both are passed over.
        if (held.IsZero() || !game::ObjRecordIndexAt(held)) continue;
        game::SetCharaHeldItemKind(kWeedKind, 0, 0, slot, obj);
    }
}

// The set's row on a monster not yet marked, then the thieves' held items.
WriteBackMask Transform(RareSet set, std::uint32_t id, game::ObjView obj, game::ObjExtView ext,
                        std::uint16_t floor) {
    WriteBackMask mask = 0;
    // The mark keeps the rows to one pass: on a marked monster they are skipped, so status and
    // items are not set a second time, and just the weeding below can still act.
    if (game::IsCharaNameUnmarked(obj)) {
        // Filled before the rows run, so it holds the level and the decision the monster came
        // with, not what a token writes. The decision byte has to be up to date at this point, so
        // Select must store kChosen before it calls.
        const monster_rows::Visit visit{.level = obj[rows::kLevelByte],
                                        .variantByte = obj[CharaRecord::kTierByte498],
                                        .currentFloor = floor};
        monster_rows::MarkedStatus status;
        mask |= monster_rows::ApplyRowsOf(RowsOf(set), id, obj, ext, visit, status);
    }
    // Stands outside the mark test because it also has to work on monsters transformed on an
    // earlier turn.
    if (set == RareSet::kA && game::IsListed(kWeedingThieves, id) && hack::TurnCounterChanged()) WeedHeldItems(obj);
    return mask;
}

// The decision of an unmarked monster of the floor's candidates.
WriteBackMask Select(game::ObjView obj, game::ObjExtView ext, std::uint16_t floor) {
    // Taken before the rows run, as a Level token may change the level byte the id is made from.
    const std::uint32_t id = MonsterIdOf(obj);
    WriteBackMask mask = 0;
    if (const Candidate* candidate = FindCandidate(floor, id)) {
        const std::uint8_t decision = obj[CharaRecord::kTierByte498];
        if (decision == kNotChosen) {
            // Decided against already: no new draw is made, so a monster seen again while unmarked
            // cannot turn rare later. Just its +482 byte is set again.
            ApplyByte482Of(candidate->set, id, obj);
        } else if (game::GetRandomBelow(candidate->chanceIn) == 0) {
            // A byte with some value other than 0, 1 or 0x63 is left as it is, though the monster
            // is still transformed on a hit; on a miss this branch does not touch such a monster.
            if (decision == kUndecided) obj.Set(CharaRecord::kTierByte498, kChosen);
            mask |= Transform(candidate->set, id, obj, ext, floor);
        } else if (decision == kChosen) {
            // A monster chosen before is transformed whether or not this draw hits, so the chance
            // counts once, while the byte is 0.
            mask |= Transform(candidate->set, id, obj, ext, floor);
        } else if (decision == kUndecided) {
            // Stored so that the miss is final: with a chance of 1 in 64, repeated draws would
            // otherwise add up until nearly every such monster turned rare.
            obj.Set(CharaRecord::kTierByte498, kNotChosen);
            ApplyByte482Of(candidate->set, id, obj);
        }
    }
    for (const Byte482Row& row : kByte482Rows) {
        if (row.id == id && row.floors.Holds(floor)) obj.Set(monster_rows::kByte482, 44);
    }
    return mask;
}

// A decision of 0 becomes 0x63; the main fields carry it.
WriteBackMask DecideNotChosen(game::ObjView obj) {
    if (obj[CharaRecord::kTierByte498] != kUndecided) return 0;
    obj.Set(CharaRecord::kTierByte498, kNotChosen);
    return game::WriteBack::kMainFields;
}

// Works on marked monsters as well, unlike Select. Both rules first settle an open decision as not
// chosen and then read the byte again, so a monster whose byte was 0 is judged as 0x63 in the same
// call.
WriteBackMask NewTurnRules(game::ObjView obj, game::ObjExtView ext, std::uint16_t floor) {
    const std::uint32_t id = MonsterIdOf(obj);
    WriteBackMask mask = 0;
    if (id == kShade) {
        mask |= DecideNotChosen(obj);
        const std::uint8_t raised = obj[CharaRecord::kPairByte504];
        if (obj[CharaRecord::kTierByte498] == kNotChosen && raised >= kShadeRaisedFrom && raised < kShadeRaisedTo) {
            obj.Set(CharaRecord::kPairByte504, kShadeRaisedTo);
            // The raised byte has a mask of its own; the main fields reported by DecideNotChosen
            // stand for the decision byte.
            mask |= game::WriteBack::kPairBytes;
        }
    }
    if (id == kReturningThief && kReturningThiefFloors.Holds(floor)) {
        mask |= DecideNotChosen(obj);
        // The set can be fixed as A because the list of floors 17 to 24 names 303 in that set. On
        // a monster that carries its mark, Transform skips the rows and goes straight to the held
        // items.
        if (obj[CharaRecord::kTierByte498] == kChosen) mask |= Transform(RareSet::kA, id, obj, ext, floor);
    }
    return mask;
}

}  // namespace hacks::gamble_rare

namespace hacks {

hack::VeyraHack::Mask VeyraHackGamble::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) {
        // Has to come before the mark is added, since Transform applies the rows to unmarked names
        // alone.
        mask |= gamble_rare::Select(obj, ext, floor);
        // Exactly one mark; an untransformed monster of types 320-328 takes its own status back.
        mask |= game::AppendCharaNameText(obj, "", true);
    }
    // Comes after Select, so a candidate has had its draw before NewTurnRules can turn an open
    // decision into 0x63; the other way round, 303 and 319 would lose their chance on a new turn.
    if (hack::TurnCounterChanged()) mask |= gamble_rare::NewTurnRules(obj, ext, floor);
    return mask;
}

}  // namespace hacks

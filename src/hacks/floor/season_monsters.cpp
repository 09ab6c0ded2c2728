// Season: the monster statuses and names of a floor start.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/floor/season.h"

namespace hacks {

namespace season_status_rows {

using Rec = game::MonsterStatusRecord;
using Words = monster_status_edits::Words;
using monster_status_edits::A2;
using monster_status_edits::AllCases;
using monster_status_edits::B;
using monster_status_edits::Built;
using monster_status_edits::Bytes;
using monster_status_edits::Cases;
using monster_status_edits::Copy;
using monster_status_edits::Drop;
using monster_status_edits::DropFromItemTable;
using monster_status_edits::DropItem;
using monster_status_edits::Else;
using monster_status_edits::FromLevel;
using monster_status_edits::GitanWords;
using monster_status_edits::In;
using monster_status_edits::LevelCount;
using monster_status_edits::Levels;
using monster_status_edits::Look;
using monster_status_edits::Name;
using monster_status_edits::Routine18;
using monster_status_edits::S;
using monster_status_edits::S2;
using monster_status_edits::Target;
using monster_status_edits::Targets;
using monster_status_edits::W;
using monster_status_edits::kNeverWakes;
using monster_status_edits::kWakeWord;


// Upper limit of 32767, the largest signed 16-bit value, handed to each scaling and raising call
// so that stacked factors cannot grow a value past it.
constexpr std::uint16_t kSeasonValueCap = 0x7FFF;
// Words +20 and +22 of winter's monsters.
constexpr std::uint16_t kWinterRoutine20 = 2358;
// The grass table the jellyfish's drop is drawn from.
constexpr std::uint8_t kJellyfishDropTable = 6;
// The header's byte 8 of the built monsters.
constexpr std::uint8_t kSeasonBuiltLevelCount = 1;
// The top of the byte's range. It serves both as a fixed sleep value in the edits and as the end
// point that the deep floors move towards.
constexpr std::uint8_t kSoundSleep = 0xFF;
// These three edits are named because several monsters in the list share them. A change here
// reaches each of those monsters.
constexpr auto kSeasonSleep = B(Rec::kSleep, kSoundSleep);
constexpr auto kSeasonNeverWakes = W(kWakeWord, kNeverWakes);
constexpr auto kSeasonHeader = LevelCount(kSeasonBuiltLevelCount);

// The floor start's statuses, in order.
constexpr monster_status_edits::Edit kSeasonStatusEdits[] = {
    Target(166), S(500, 200, 50, 2, 5000),
    Target(167), S(700, 300, 70, 2, 10000),
    Target(168), S(900, 400, 90, 2, 30000),
    Target(169), S(200, 100, 40, 4, 0),
    Target(170), S(300, 300, 40, 2, 0),
    Target(282), In(80, 99), S(2, 170, 11, 2, 350), B(Rec::kByte29, 16), Copy(Words::k4, 217),
                 W(Rec::kRoutine6, 2565),
    Target(204), In(90, 99), Name("プラチナマムル", 0), S(11, 99, 99, 4, 9999), Routine18(), Drop(0, 255),
                 GitanWords(),
    Target(242), In(80, 99), Name("巨大チンタラ", 179), S(121, 84, 50, 2, 4000), Routine18(),
    Target(261), S(160, 48, 18, 2, 3500), Routine18(),
                 Cases(kInSpring.bits), Name("ハルパ王ーン", 0), Cases(kInSummer.bits), Name("ナツパ王ーン", 0),
                 Cases(kInAutumn.bits), Name("アキパ王ーン", 0), Cases(kInWinter.bits), Name("フユパ王ーン", 0),
    Target(235), In(76, 99), S(180, 60, 25, 2, 2800),
                 Cases(kInSpring.bits), Name("はるのポリゴン", 0), W(Rec::kRoutine16, 3029),
                 Cases(kInSummer.bits), Name("なつのポリゴン", 0), W(Rec::kRoutine16, 3411),
                 Cases(kInAutumn.bits), Name("あきのポリゴン", 0), W(Rec::kRoutine16, 3419),
                 Cases(kInWinter.bits), Name("ふゆのポリゴン", 0), Copy(Words::k16, 174),
                 AllCases(), Routine18(),
    Target(311), Routine18(), kSeasonHeader,
                 In(80, 99), S(160, 66, 18, 2, 901),
                 Else(), Name("くのいちみならい", 0), S(91, 45, 21, 2, 901),
                 monster_status_edits::Always(), DropItem(0), Bytes(Rec::kSleep, {204, 3, 64, 128}),
    Target(228), Cases(kInSpring.bits), Copy(Words::k8, 311),
                 In(80, 99), Name("ノロージョの婆", 0), S(300, 165, 5, 2, 5000), Routine18(),
                 Else(), S(200, 80, 15, 2, 500),
    Target(300), Cases(kInSpring.bits), In(50, 99), S(120, 25, 15, 2, 90), B(Rec::kByte29, 12), Copy(Words::k8, 189),
                 Copy(Words::k12, 189),
    Target(200), Name("おしべ", 0), Look(358), S(80, 40, 15, 2, 500), W(Rec::kRoutine2, 3459),
                 W(Rec::kRoutine8, 3474), W(Rec::kRoutine12, 3494), W(Rec::kRoutine16, 3452), Routine18(),
                 kSeasonHeader,
    Target(236), Cases(kInSummer.bits), S(60, 10, 15, 2, 50), B(Rec::kByte29, 1),
    Target(237), Cases(kInSummer.bits), S(100, 20, 20, 2, 100), B(Rec::kByte29, 1),
    Target(238), Cases(kInSummer.bits), S(135, 35, 20, 2, 200), B(Rec::kByte29, 1),
    Target(239), Cases(kInSummer.bits), S(145, 70, 25, 2, 400), B(Rec::kByte29, 1),
    Target(268), Cases(kInSummer.bits), S(14, 6, 5, 2, 8), B(Rec::kByte29, 1),
    Target(269), Cases(kInSummer.bits), S(40, 20, 8, 2, 60), B(Rec::kByte29, 1),
    Target(270), Cases(kInSummer.bits), S(88, 27, 12, 2, 127), B(Rec::kByte29, 1),
    Target(271), Cases(kInSummer.bits), S(120, 58, 15, 2, 1200), B(Rec::kByte29, 1),
    Target(254), Cases(kInSummer.bits), In(76, 99), Name("カッパサマー", 117), S(130, 53, 15, 2, 2000),
                 W(Rec::kRoutine12, 3418), Routine18(),
    Target(281), Cases(kInSummer.bits), In(66, 99), Name("オトトサマー", 117), S(150, 73, 20, 2, 1600), Routine18(),
    Target(316), Cases(kInSummer.bits), In(76, 99), Name("カエルサマー", 117), S(120, 63, 30, 2, 2400), Routine18(),
    Target(294), Cases(kInSummer.bits), In(80, 99), Name("むくろジャガール", 160), S(300, 125, 30, 2, 666),
                 Routine18(), B(Rec::kSleep, 0), W(kWakeWord, 0),
    Target(216), Cases(kInSummer.bits), Name("かえん大根", 0), Routine18(),
    Target(210), Cases(kInSummer.bits), In(50, 79), S(50, 45, 15, 2, 95), In(80, 99), S(50, 60, 15, 2, 95),
    Target(211), Cases(kInSummer.bits), In(50, 79), S(75, 67, 15, 4, 500), In(80, 99), S(75, 90, 15, 4, 500),
    Target(212), Cases(kInSummer.bits), In(50, 79), S(100, 75, 20, 6, 1000), In(80, 99), S(100, 100, 20, 6, 1000),
    Target(213), Cases(kInSummer.bits), In(50, 79), S(150, 90, 20, 6, 3600), In(80, 99), S(150, 120, 20, 6, 3600),
    Target(199), Cases(kInSummer.bits), In(80, 99), S(200, 200, 11, 4, 800),
    Target(338), S(220, 75, 12, 2, 3000), kSeasonSleep, kSeasonNeverWakes,
    Target(304), Cases(kInAutumn.bits), In(50, 79), S(160, 40, 18, 4, 500),
                 In(80, 99), Name("怪盗ペリカン５世", 0), S(240, 50, 18, 6, 500), Routine18(),
    Target(193), Cases(kInAutumn.bits), S(45, 28, 8, 3, 50),
    Target(194), Cases(kInAutumn.bits), S(80, 45, 10, 3, 180),
    Target(195), Cases(kInAutumn.bits), S(120, 130, 12, 2, 950),
    Target(206), W(Rec::kRoutine16, 2675),
    Target(207), W(Rec::kRoutine16, 2859),
    Target(208), Cases(kInAutumn.bits), In(76, 99), Name("にぎり神", 160), S(240, 75, 15, 4, 3200), Routine18(),
                 In(50, 99), Copy(Words::k8, 311),
                 monster_status_edits::Always(), W(Rec::kRoutine16, 3402),
    Target(245), Cases(kInAutumn.bits), In(76, 99), Name("天狗", 160), S(180, 80, 15, 4, 600), Routine18(),
    Built(348, 200), Look(2),
                 In(25, 49), Name("シマリス", 0), S(100, 55, 8, 4, 1000),
                 In(50, 79), Name("大シマリス", 176), S(140, 90, 10, 4, 2000),
                 In(80, 99), Name("巨大シマリス", 179), S(180, 120, 12, 4, 3000),
                 monster_status_edits::Always(), Copy(Words::k16, 181), Copy(Words::k2, 2), Copy(Words::k8To12, 181),
                 Routine18(), kSeasonHeader, kSeasonSleep, kSeasonNeverWakes,
    // Every level from level 70's record.
    Levels(91), Cases(kInAutumn.bits),
                In(70, 79), FromLevel(70), W(Rec::kMaxHp, 250), W(Rec::kAttack, 75), W(Rec::kAttack2, 75),
                In(80, 89), FromLevel(70), W(Rec::kMaxHp, 280), W(Rec::kAttack, 85), W(Rec::kAttack2, 85),
                In(90, 99), FromLevel(70), W(Rec::kMaxHp, 300), W(Rec::kAttack, 100), W(Rec::kAttack2, 100),
    Target(266), Cases(kInWinter.bits), S(90, 45, 12, 2, 420),
    Target(267), S(180, 70, 15, 2, 4200), Cases(kInWinter.bits), Copy(Words::k2, 218), Copy(Words::k12, 222),
    Target(257), Cases(kInWinter.bits), S(68, 25, 15, 4, 165), A2(30),
    Target(258), Cases(kInSpring.bits), S2(200, 150, 160, 12, 2, 3100), Copy(Words::k16, 310),
                 Cases(kInSummer.bits), S2(200, 110, 110, 12, 4, 3100),
                 Cases(kInAutumn.bits), S2(200, 160, 50, 12, 4, 3100),
                 Cases(kInWinter.bits), S2(200, 45, 110, 12, 2, 3100), Copy(Words::k2, 350), Copy(Words::k8To12, 350),
                 Copy(Words::k16, 350), B(Rec::kByte29, 8),
    Target(186), Cases(kInWinter.bits), In(80, 99), Name("デブードン", 160), S2(160, 120, 120, 15, 2, 3500),
                 Routine18(),
                 Else(), S2(130, 75, 75, 15, 2, 2150),
    Target(178), Cases(kInWinter.bits), S(53, 22, 10, 3, 58),
    Target(179), Cases(kInWinter.bits), S(64, 28, 11, 3, 103),
    Target(180), Cases(kInWinter.bits), In(80, 99), S(240, 60, 15, 3, 1500),
    Target(221), Cases(kInWinter.bits), In(80, 99), Name("冬将軍", 160), S(210, 90, 10, 1, 2500), Copy(Words::k2, 334),
                 Copy(Words::k8To12, 334), Copy(Words::k16, 334), Routine18(),
    Target(222), Cases(kInWinter.bits), In(80, 99), S(4, 180, 0, 2, 10), Copy(Words::k4, 200),
    Targets(249, 250), Cases(kInWinter.bits), Copy(Words::k2, 360), Copy(Words::k8To12, 360),
                 W(Rec::kRoutine14, 3495), Copy(Words::k16, 360),
    Target(251), Cases(kInWinter.bits), In(80, 99), Name("マッハイノシシ", 160), S(200, 90, 10, 4, 2400), Routine18(),
                 Else(), S(200, 80, 10, 4, 2400),
                 monster_status_edits::Always(), Copy(Words::k2, 360), Copy(Words::k8To12, 360),
                 W(Rec::kRoutine14, 3495), Copy(Words::k16, 360),
    Built(342, 200), Name("オオカミ", 0), Look(169),
                 In(25, 49), S(60, 25, 8, 4, 750),
                 In(50, 79), S(80, 45, 9, 4, 1500),
                 In(80, 99), S(100, 80, 10, 4, 2200),
                 monster_status_edits::Always(), W(Rec::kRoutine2, 3372), W(Rec::kRoutine8, 3474),
                 W(Rec::kRoutine12, 2623), W(Rec::kRoutine16, 3475), Routine18(), kSeasonHeader,
    Built(344, 295), Name("クラゲ", 0), S(200, 60, 30, 6, 9), Copy(Words::k2To12, 234), Copy(Words::k4, 247),
                 DropFromItemTable(kJellyfishDropTable), kSeasonHeader, Routine18(),
                 Bytes(Rec::kSleep, {kSoundSleep, kSoundSleep, kSoundSleep, kSoundSleep}), GitanWords(),
    Built(346, 295), Name("巨大クラゲ", 179), S(300, 90, 30, 6, 9), Copy(Words::k2To12, 234),
                 W(Rec::kRoutine16, 2644), Routine18(), kSeasonHeader, Drop(0, 16), GitanWords(),
                 Copy(Words::k4, 247), kSeasonSleep, kSeasonNeverWakes,
    Target(329), S(5, 3, 1, 4, 6), B(Rec::kByte28, 192),
};
// Checked while compiling, so a list that fails the check stops the build and does not reach a
// floor start.
static_assert(monster_status_edits::IsWellFormed(kSeasonStatusEdits));

// Scaled max HP and attack on a band of floors.
struct SeasonScaleBand {
    // Inclusive at both ends. Bands of one table must not overlap, since the lookup takes the
    // first that holds the floor.
    game::FloorRange floors;
    // Factors, not amounts: 1.5 makes 200 into 300, and 1.0 would leave the value alone.
    double maxHp;
    double attack;
};
// Raised max HP and attack on a band of floors.
struct SeasonRaiseBand {
    game::FloorRange floors;
    // Amounts that are added, unlike the factors of the scale bands, so weak monsters gain more in
    // proportion than strong ones.
    std::uint16_t maxHp;
    std::uint16_t attack;
};

// Bit 1 of +28 in spring and winter.
constexpr std::uint8_t kDeepSeasonBit = 0x02;
// A monster with 200 max HP and 100 attack comes to about 300 and 130 on floor 85, and to 400 and
// 150 on floor 95. Floors below 80 have no band and leave it alone.
constexpr SeasonScaleBand kDeepSeasonBands[] = {{{80, 89}, 1.5, 1.3}, {{90, 99}, 2.0, 1.5}};
// Bit 0 of +29 in summer.
constexpr std::uint8_t kSummerBit = 0x01;
// Starts at floor 9, while the slow speed below starts at floor 1. On floors 1 to 8 a summer
// monster therefore gets its speed changed but keeps its max HP and attack.
constexpr SeasonScaleBand kSummerBands[] = {{{9, 79}, 1.2, 1.2}, {{80, 89}, 1.5, 1.5}, {{90, 99}, 1.5, 1.5}};
constexpr game::FloorRange kSummerSlowFloors{1, 49};
// Doubles as the threshold on the fast floors, where a speed up to this value is raised. Changing
// it shifts both rules.
constexpr std::int32_t kSummerSlowSpeed = 3;
constexpr std::uint16_t kSummerSlowClass = 1;
constexpr game::FloorRange kSummerFastFloors{50, 99};
constexpr std::int32_t kSummerFastSpeed = 4;
constexpr std::uint16_t kSummerFastClass = 2;
// Bit 3 of +28: by the floor, and weakened in winter.
constexpr std::uint8_t kFloorWinterBit = 0x08;
// Floors 1 to 23 have no band, so nothing is added there, yet the winter factors still apply to
// the flagged monsters.
constexpr SeasonRaiseBand kFloorRaiseBands[] = {
    {{24, 49}, 10, 5}, {{50, 79}, 40, 20}, {{80, 89}, 70, 30}, {{90, 99}, 100, 50}};
constexpr double kWinterWeakening = 0.7;
constexpr double kWinterExpFactor = 0.5;
// The 武者, アリ, ケンゴウ and タウロス lines.
constexpr std::uint32_t kSeasonListedTypes[] = {219, 220, 221, 229, 230, 231, 272, 273, 274, 181, 182, 183};
// Below floor 24 there is no band and the listed types keep their values, apart from the summer
// factor, which does not look at the floor.
constexpr SeasonScaleBand kListedBands[] = {
    {{24, 49}, 1.1, 1.1}, {{50, 79}, 1.2, 1.2}, {{80, 89}, 1.3, 1.3}, {{90, 99}, 1.5, 1.5}};
// Comes on top of the band. On floor 85 a max HP of 100 goes to 130 and then to about 91 in
// summer, and on floor 10 straight to about 70.
constexpr double kSummerListedWeakening = 0.7;
constexpr std::uint16_t kSummerListedRoutine6 = 2561;

// The sleep value moves halfway to 255 on the deep floors, but for 294 in
// summer; on some of them in winter it becomes 255.
constexpr game::FloorRange kDeepSleepFloors{80, 99};
// The status list gives this type a sleep value of 0 on floors 80 to 99 in summer. Without the
// exception the halfway step would turn that 0 into 127.
constexpr std::uint32_t kSummerSleeperType = 294;
// Floors 82, 83, 91 to 93 and 97 to 99 are left out, so in winter they get the halfway value like
// the deep floors of other seasons.
constexpr game::FloorRange kWinterSoundSleepFloors[] = {{80, 81}, {84, 90}, {94, 96}};

// Returns the first band that holds the floor, or null when there is none. The pointer leads into
// the caller's table, so the table has to outlive it, as the constant tables here do.
template <typename Band>
const Band* SeasonBandOn(std::span<const Band> bands, std::uint16_t floor) {
    const auto band = std::ranges::find_if(bands, [floor](const Band& b) { return b.floors.Holds(floor); });
    return band == bands.end() ? nullptr : &*band;
}

// Accepts null and then changes nothing, which lets callers pass the result of the band lookup
// straight on.
void ScaleBy(game::MonsterStatusAll& status, const SeasonScaleBand* band) {
    if (band == nullptr) return;
    status.MultiplyMaxHp(band->maxHp, kSeasonValueCap);
    status.MultiplyAttack(band->attack, kSeasonValueCap);
}

std::uint16_t SeasonFloor() { return game::TheGameSnapshot().floorIndex; }

// The status key holds a kind and a level, while the tables above list type numbers, so both are
// converted before a comparison.
std::uint32_t TypeOf(const game::Monster& key) { return game::MonsterIdOfFamilyLevel(key.kind, key.level); }

}  // namespace season_status_rows

// Applies to records with the summer bit in byte 29, many of which get it from the status list. It
// changes the shared status in place, so the factors work on whatever the earlier steps left
// there.
void VeyraHackSeason::ChangeStatusSummer(game::MonsterStatusAll& status) const {
    using Rec = game::MonsterStatusRecord;
    namespace rows = season_status_rows;
    if (season != kSummer || (status.Status()[Rec::kByte29] & rows::kSummerBit) == 0) return;
    const std::uint16_t floor = rows::SeasonFloor();
    rows::ScaleBy(status, rows::SeasonBandOn<rows::SeasonScaleBand>(rows::kSummerBands, floor));
    // The slow speed is set without looking at the old one, so on floor 20 a monster of speed 6
    // drops to 3 as well.
    if (rows::kSummerSlowFloors.Holds(floor)) {
        status.speed = rows::kSummerSlowSpeed;
        // The speed and its class live in different places and have to change together, otherwise
        // the record would hold a class that belongs to another speed.
        status.Status().Set(Rec::kSpeedClass, rows::kSummerSlowClass);
    } else if (rows::kSummerFastFloors.Holds(floor) && status.GetSpeed() <= rows::kSummerSlowSpeed) {
        // Lifts slower monsters only. On floor 60 a speed of 2 becomes 4, while a speed of 5 keeps
        // both itself and its class.
        status.speed = rows::kSummerFastSpeed;
        status.Status().Set(Rec::kSpeedClass, rows::kSummerFastClass);
    }
}

// Adds first and weakens afterwards, so winter also cuts the floor's bonus. A max HP of 100 on
// floor 60 becomes 140 and then about 98. In the opposite order it would end at about 110.
void VeyraHackSeason::ChangeStatusByFloorAndWinter(game::MonsterStatusAll& status) const {
    using Rec = game::MonsterStatusRecord;
    namespace rows = season_status_rows;
    if ((status.Status()[Rec::kByte28] & rows::kFloorWinterBit) == 0) return;
    const rows::SeasonRaiseBand* band =
        rows::SeasonBandOn<rows::SeasonRaiseBand>(rows::kFloorRaiseBands, rows::SeasonFloor());
    // The raise bands are not scale bands, so the null check of ScaleBy does not cover them and is
    // made here.
    if (band != nullptr) {
        status.AddMaxHp(band->maxHp, rows::kSeasonValueCap);
        status.AddAttack(band->attack, rows::kSeasonValueCap);
    }
    // Stands outside the band check on purpose of the rule: a flagged monster on floor 10 gets no
    // bonus but is weakened in winter all the same.
    if (season == kWinter) {
        status.MultiplyMaxHp(rows::kWinterWeakening, rows::kSeasonValueCap);
        status.MultiplyAttack(rows::kWinterWeakening, rows::kSeasonValueCap);
        status.MultiplyExp(rows::kWinterExpFactor, rows::kSeasonValueCap);
    }
}

// Picks monsters by type number instead of a flag in the record, which is why it needs the key
// besides the status.
void VeyraHackSeason::ChangeStatusListed(game::MonsterStatusAll& status, const game::Monster& key) const {
    using Rec = game::MonsterStatusRecord;
    namespace rows = season_status_rows;
    if (std::ranges::find(rows::kSeasonListedTypes, rows::TypeOf(key)) == std::end(rows::kSeasonListedTypes)) return;
    rows::ScaleBy(status, rows::SeasonBandOn<rows::SeasonScaleBand>(rows::kListedBands, rows::SeasonFloor()));
    if (season == kSummer) {
        status.MultiplyMaxHp(rows::kSummerListedWeakening, rows::kSeasonValueCap);
        status.MultiplyAttack(rows::kSummerListedWeakening, rows::kSeasonValueCap);
        // Replaces the routine word on every floor in summer, even where no band scaled the
        // monster.
        status.Status().Set(Rec::kRoutine6, rows::kSummerListedRoutine6);
    }
}

// Runs the status list first and then passes each enemy that is still unhandled through the
// seasonal changes. The member list of remaining ids links the two halves: ChangeMonsterStatusAll
// strikes a type off it as soon as that type is done.
void VeyraHackSeason::Cds1MonsterStatus() {
    namespace rows = season_status_rows;
    const Data::Array<int> enemies = game::GetEnemyMonsterIds();
    // Must be filled before the edits run. Filled afterwards, it would bring back types that were
    // already struck off, and the loop would load their pristine record and undo their edits.
    remainingMonsterIds.assign(enemies.begin(), enemies.end());
    monster_status_edits::RunStatusEdits(*this, rows::kSeasonStatusEdits, {},
                                         monster_status_edits::StatusCases{SeasonSet::Of(season).bits});
    // An alias of the member, not a copy. ChangeMonsterStatusAll recognises it by its address and
    // skips the copy.
    game::MonsterStatusAll& work = seasonStatus;
    while (!remainingMonsterIds.empty()) {
        // Taken off first: an id whose key names another type still ends the loop.
        const int id = remainingMonsterIds.back();
        remainingMonsterIds.pop_back();
        const game::Monster key(id);
        // Every pass starts again from the pristine record. Since the object is reused and scaled
        // in place, the previous monster's values would otherwise be carried over to this key.
        work.Load(key, game::DataSource::kPristine);
        ChangeMonsterStatusAll(key, work);
    }
}

// Finishes one monster: it copies the status into the member, applies the seasonal steps to that
// copy, hands the result to the base class and strikes the type off the remaining list. The
// caller's own object stays unchanged unless it is the member itself.
void VeyraHackSeason::ChangeMonsterStatusAll(const game::Monster& key, const game::MonsterStatusAll& status) {
    using Rec = game::MonsterStatusRecord;
    namespace rows = season_status_rows;
    const std::uint16_t floor = rows::SeasonFloor();
    game::MonsterStatusAll& s = seasonStatus;
    // The loop in Cds1MonsterStatus passes the member itself, and then there is nothing to copy.
    // Any other status is copied so that the steps below can change it.
    if (&status != &s) s = status;
    const game::MonsterStatusView record = s.Status();
    // Winter clears both the drop item and its rate, and gives both words of the pair the same
    // routine. This overrides drops that the status list has set.
    if (season == kWinter) {
        record.Set(Rec::kDropItem, 0);
        record.Set(Rec::kDropRate, 0);
        hack::SetWordPair(s, {rows::kWinterRoutine20, rows::kWinterRoutine20});
    }
    // The floor and the exception for type 294 are tested before the value is read, so that
    // monster keeps its value in summer but follows the common rule in the other seasons.
    if (rows::kDeepSleepFloors.Holds(floor) && !(season == kSummer && rows::TypeOf(key) == rows::kSummerSleeperType)) {
        const std::uint8_t sleep = record[Rec::kSleep];
        const bool sound = season == kWinter &&
                           std::ranges::any_of(rows::kWinterSoundSleepFloors,
                                               [floor](const game::FloorRange& band) { return band.Holds(floor); });
        // Half the distance to 255, rounded down: 0 becomes 127, 100 becomes 177 and 255 stays
        // 255. The sum cannot pass 255, so the byte does not wrap.
        record.Set(Rec::kSleep, sound ? rows::kSoundSleep : sleep + (rows::kSoundSleep - sleep) / 2);
    }
    // The bit is tested in the copied record, so a status edit that writes byte 28 decides whether
    // this step applies.
    if ((season == kSpring || season == kWinter) && (record[Rec::kByte28] & rows::kDeepSeasonBit) != 0) {
        rows::ScaleBy(s, rows::SeasonBandOn<rows::SeasonScaleBand>(rows::kDeepSeasonBands, floor));
    }
    // The three steps build on each other's results. A listed type with the summer bit and 200 max
    // HP on floor 95 goes to 300, then to 450 by its list band, and to about 315 by the list's
    // summer factor.
    ChangeStatusSummer(s);
    ChangeStatusByFloorAndWinter(s);
    ChangeStatusListed(s, key);
    // Comes last so that the base receives the finished values. The class name in front is needed,
    // because a plain call would enter this same method again.
    hack::VeyraHackNormalHackBase::ChangeMonsterStatusAll(key, s);
    // Removes every entry of this type, so the loop does not load and change it a second time. The
    // cast matches the signed ids of the list.
    std::erase(remainingMonsterIds, static_cast<std::int32_t>(rows::TypeOf(key)));
}

}  // namespace hacks

// Ooikari's monster hook: an unmarked monster of families 73 to 132 gets its
// family's row, 1 HP (but the shopkeepers), the anger counter and a chance
// of extra speed, then the mark; every monster is held at 1 HP once its max
// HP reaches 10, and Easy seals families 81 and 109.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/monster_rows.h"
#include "hacks/monster/ooikari.h"

// The family table in the rows' own notation.
namespace hacks::monster_rows::ooikari_table {
namespace {

// Rows split at this current floor.
constexpr std::uint16_t kDeepFloor = 90;
// Shared as the end of the 1 to 89 rows, so that they and the kDeepFloor rows of the same level
// meet without a gap or an overlap: floor 89 takes the shallow row, 90 the deep one.
constexpr std::uint16_t kLastShallowFloor = kDeepFloor - 1;
constexpr std::uint8_t kPink = 0xB0;
constexpr game::FixedCharaName kHealer{"いやしけいかんべん+"};
constexpr game::FixedCharaName kHealer1{"いやしお+"};
constexpr game::FixedCharaName kHealer2{"いやしおいやん+"};
constexpr game::FixedCharaName kHealer3{"ピンクのあくま+"};
// Family 74 made from family 126's data carries this experience.
constexpr std::uint16_t kBorrowedExperience = 4;

// The stated count has to follow the list. A count larger than the list would fill the tail with
// zeros, and PickStaff could then hand out 0.
constexpr std::array<std::uint16_t, 14> kStaffs{354, 356, 357, 358, 359, 361, 363,
                                                364, 367, 369, 370, 373, 376, 377};
// Each entry has the same weight, and an entry listed twice would double its chance. The table's
// row for family 109 takes this function itself, not a result, so the draw falls at run time
// although the table is a constant.
std::uint16_t PickStaff() { return kStaffs[game::GetRandomBelow(kStaffs.size())]; }

// clang-format off
constexpr Token kTable[] = {
    Species(73),
    Row().L(1), S(500, 200, 50, 2, 9000), Draw(4).IfHoldsNothing(),
        Hold(353, 8, 5).IfDrawn(0), Hold(392, 3, 3).IfDrawn(1), Hold(225).IfDrawn(2), Hold(193).IfDrawn(3),
    Row().L(2), S(700, 300, 70, 4, 18000), Draw(4).IfHoldsNothing(),
        Hold(379, 2, 4).IfDrawn(0), Hold(401).IfDrawn(1), Hold(219).IfDrawn(2), Hold(204).IfDrawn(3),
    Row().L(3), S(900, 400, 90, 6, 30000), Draw(4).IfHoldsNothing(),
        Hold(594).IfDrawn(0), Hold(388, 3, 3).IfDrawn(1), HoldFlagged(219, 0x40).IfDrawn(2), Hold(405, 1).IfDrawn(3),

    Species(74),
    Row().IfWord(CharaRecord::kExperienceGiven, kBorrowedExperience), Name(kHealer.Text()), ApStar(232, 2),
        Colour(kPink), W(CharaRecord::kSpecies, 112), W(CharaRecord::kLevel, 4),
    Row(), S(1, 50, 40, 4, 5000),

    Species(75),
    Row(), S(1, 150, 40, 2, 12000),

    Species(77),
    Row(), S(32, 400, 13, 4, 9500),

    Species(78),
    Row().L(1), S(23, 11, 5, 2, 200),
    Row().L(2), S(72, 32, 16, 2, 1200),
    Row().L(3).F(1, kLastShallowFloor), S(100, 50, 25, 2, 7000),
    Row().L(3).From(kDeepFloor), S(100, 95, 25, 4, 7000), SetBits(kByte343, 0x04),

    Species(80),
    Row().L(3).F(1, kLastShallowFloor), S(200, 90, 10, 2, 5000),
    Row().L(3).From(kDeepFloor), S(200, 100, 10, 4, 22000), ApStar(232, 2),

    Species(81),
    Row().L(1), S2(70, 25, 40, 8, 2, 80),
    Row().L(2), S2(75, 40, 50, 12, 2, 800),
    Row().L(3), Draw(256), S2(130, 60, 100, 15, 2, 4000).IfDrawn(0, 31), S2(130, 60, 100, 15, 2, 2150).IfDrawn(32, 255),

    Species(82),
    Row().L(3).From(kDeepFloor), Draw(256), S(300, 100, 30, 4, 9999).IfDrawn(64, 255),
        S(300, 140, 30, 6, 20000).IfDrawn(0, 63), ApStar(200, 12).IfDrawn(0, 63), ApStar(200, 2).IfDrawn(0, 63),
        ApStar(200, 3).IfDrawn(0, 63),

    Species(84),
    Row().L(3).From(kDeepFloor), S(120, 85, 12, 6, 950),

    Species(88),
    Row().L(1), S(5, 2, 2, 2, 10),
    Row().L(2), S(7, 3, 2, 2, 15),

    Species(89),
    Row().L(1), S(10, 100, 99, 2, 1000),
    Row().L(2), S(10, 180, 99, 4, 2000),

    Species(90),
    Row().L(1), S(11, 7, 6, 2, 25),
    Row().L(4).From(kDeepFloor), S(120, 50, 15, 4, 1600),

    Species(93),
    Row().L(2).From(kDeepFloor), S(64, 1, 13, 6, 1),
    Row().L(3).From(kDeepFloor), S(150, 5, 10, 4, 1500),

    Species(97),
    Row(), S(4, 500, 0, 6, 500), HoldFlagged(167, 0x44, -200).IfHoldsNothing().Chance(1), ApStar(171, 10),

    Species(103),
    Row().L(1), S(6, 2, 3, 2, 6),

    Species(107),
    Row().L(3), Draw(256), S(120, 35, 10, 4, 1500).IfDrawn(0, 63), S(120, 35, 10, 3, 1500).IfDrawn(64, 255),

    Species(108),
    Row().L(1), S2(40, 16, 20, 12, 2, 42),
    Row().L(2), S2(65, 27, 30, 12, 4, 110),
    Row().L(3), S2(68, 25, 40, 15, 4, 165),
    Row().L(4), S2(200, 45, 65, 12, 2, 3100),

    Species(109),
    Every(), HoldPicked(PickStaff, 0x44, 2, 4).IfHolding(),
    Row().L(3).From(kDeepFloor), S(130, 200, 18, 2, 3500),

    Species(111),
    Row().L(1, 2), W(CharaRecord::kLevel, 3), B(kByte482, 0x2C),

    Species(112),
    Row().L(1), S(14, 1, 5, 6, 1), Name(kHealer1.Text()), Colour(kPink),
    Row().L(2), S(40, 2, 8, 6, 2), Colour(kPink), Name(kHealer2.Text()),
    Row().L(3), S(88, 3, 12, 6, 3), Colour(kPink), Name(kHealer3.Text()),
    Row().L(4), S(120, 4, 15, 6, 4), Name(kHealer.Text()), ApStar(232, 2), Colour(kPink),
    Row(), Colour(kPink),

    Species(113),
    Row().L(3).From(kDeepFloor), Draw(256), S(160, 70, 15, 2, 1500).IfDrawn(0, 127),
        SetBits(kByte343, 0x02).IfDrawn(0, 127),

    Species(118),
    Row().L(1), S(75, 35, 8, 2, 200),
    Row().L(2), S(110, 41, 13, 2, 400),
    Row().L(3).From(kDeepFloor), Draw(256), S(140, 130, 25, 2, 500).IfDrawn(64, 255),
        S(140, 125, 25, 4, 3150).IfDrawn(0, 63), Pk().IfDrawn(0, 63),

    Species(119),
    Row().L(3).F(1, kLastShallowFloor), S(150, 40, 14, 4, 6000),
    Row().L(3).From(kDeepFloor), S(150, 40, 14, 8, 6000),

    Species(123),
    Row().L(1), S(28, 25, 11, 2, 15),
    Row().L(2), S(50, 35, 12, 2, 30),
    Row().L(3), S(75, 35, 15, 4, 70),
    Row().L(4), S(80, 45, 18, 4, 500),

    Species(128),
    Row().L(1), S(11, 5, 5, 2, 100),
    Row().L(2), S(43, 22, 10, 2, 900),
    Row().L(3), S(82, 27, 12, 2, 2200),

    Species(129),
    Row().L(1), S(27, 20, 12, 2, 30),
    Row().L(2), S(50, 40, 15, 2, 120),
    Row().L(3), S(100, 70, 18, 2, 2400),
    Every(), Pk().Chance(128),

    Species(130),
    Row().L(1), S(27, 20, 12, 2, 30),
    Row().L(2), S(50, 40, 15, 4, 120),
    Row().L(3), S(100, 70, 18, 6, 2400),
    Every(), Pk().Chance(128),

    Species(131),
    Row().L(1), S(48, 25, 12, 2, 52),
    Row().L(2), S(150, 40, 15, 2, 700),
    Row().L(3), S(160, 50, 15, 2, 2080),

    Species(132),
    Row().L(1), S(48, 25, 12, 2, 52),
    Row().L(2), S(150, 40, 15, 2, 700),
    Row().L(3), S(160, 110, 15, 2, 2080),
};
// clang-format on

}  // namespace

// Built at compile time, so whatever a row of kTable holds must be a constant expression; a value
// that has to be drawn goes in as a function, as PickStaff does.
constexpr RowTable kRows{kTable};

}  // namespace hacks::monster_rows::ooikari_table

namespace hacks {

namespace ooikari {

namespace {
// Families 73 to 75 stay outside the hold. Convert still gives 74 and 75 their 1 HP once, while 73
// keeps what it has.
constexpr std::uint16_t kFirstHeldFamily = 76;
constexpr std::uint16_t kLastHeldFamily = 132;
// Compared with max HP, not with current HP: a monster that has grown to a max of 9 keeps it, and
// at 10 it drops back to 1.
constexpr std::uint16_t kHeldFromMaxHp = 10;
}  // namespace

// Works on marked and unmarked monsters alike and needs no memory of earlier passes. A mask of 0
// tells the caller that nothing in the record was changed.
game::WriteBackMask HoldAtOneHp(game::ObjView record) {
    using game::CharaRecord;
    const std::uint16_t family = record[CharaRecord::kSpecies];
    if (family < kFirstHeldFamily || family > kLastHeldFamily || record[CharaRecord::kMaxHp] < kHeldFromMaxHp) return 0;
    // Both fields go down together; lowering max HP alone would leave current HP above it.
    record.Set(CharaRecord::kHp, 1);
    record.Set(CharaRecord::kMaxHp, 1);
    return game::WriteBack::kMainFields;
}

}  // namespace ooikari

namespace ooikari_monsters {
namespace {

using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

constexpr std::uint16_t kFirstFamily = 73;
// The last family with rows in the table. A family added behind it needs this bound raised too, or
// Convert never reaches its rows.
constexpr std::uint16_t kLastFamily = 132;
// The shopkeepers keep their HP.
constexpr std::uint16_t kShopkeeperFamily = 73;
// This family skips the speed step in Convert but still gets the 1 HP and the anger counter.
constexpr std::uint16_t kSteadySpeedFamily = 92;

// Extra speed: the plain step, or the fast one when a chance of its floor
// band comes out; the bands are tried in order, one draw each.
constexpr int kPlainStep = 2;
constexpr int kFastStep = 4;
constexpr int kSpeedCap = 12;
// Below this floor turn no chance is drawn.
constexpr std::uint16_t kFirstDrawingTurn = 2;
// The chances in kSpeedChances are shares of this range: 64 is one in four, 32 one in eight.
constexpr std::uint32_t kChanceRange = 256;
struct SpeedChance {
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::uint32_t chance;
};
// The first and third bands overlap on purpose of the draw count: floors 1 to 40 match none, 41 to
// 65 draw once at 32, 66 to 96 once at 64, and from 97 on there are two draws at 64. Two draws
// miss with 3/4 * 3/4 = 9/16, so the fast step comes out 7 times in 16.
constexpr SpeedChance kSpeedChances[] = {{97, 0xFFFF, 64}, {41, 65, 32}, {66, 0xFFFF, 64}};

// Families whose sealed counter is held at its end value, by variant.
constexpr auto kSealedCounter = CharaRecord::kSealedCounter;
constexpr std::uint16_t kSealedForGood = 0xFFFF;
constexpr std::uint16_t kEasySealedFamilies[] = {81, 109};
// One list for each variant, in the order that ooikari::Column counts them. The empty first list
// makes SealForGood leave that variant's monsters alone.
constexpr ooikari::ByVariant<std::span<const std::uint16_t>> kSealedFamilies{std::span<const std::uint16_t>{},
                                                                         kEasySealedFamilies};

using monster_rows::MarkedStatus;

// Returns one of the two steps and changes no record; Convert adds the result. A call can use up
// zero, one or two random numbers, depending on the floor turn and the floor.
int SpeedStep(const game::GameSnapshot& snapshot) {
    // Turns 0 and 1 leave before the loop, so a monster converted then gets the plain step on any
    // floor.
    if (snapshot.floorTurns < kFirstDrawingTurn) return kPlainStep;
    const std::uint16_t floor = snapshot.currentFloor;
    for (const SpeedChance& band : kSpeedChances) {
        // Both ends belong to the band: floor 65 still draws at 32, floor 66 already at 64.
        if (floor < band.firstFloor || floor > band.lastFloor) continue;
        // A miss goes on to the later bands instead of ending the search, which is what gives the
        // floors from 97 on their second draw.
        if (game::GetRandomBelow(kChanceRange) < band.chance) return kFastStep;
    }
    return kPlainStep;
}

// An unmarked monster of families 73 to 132.
WriteBackMask Convert(game::ObjView record, game::ObjExtView ext) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Read before the rows run, because a row may rewrite the species: family 74 can become 112.
    // The tests further down mean the family the monster came with.
    const std::uint16_t family = record[CharaRecord::kSpecies];
    // Outside a dungeon (floor 0) the shallow rows hold.
    const monster_rows::Visit visit{.level = record[CharaRecord::kLevel],
                                    .currentFloor = std::max<std::uint16_t>(snapshot.currentFloor, 1)};
    MarkedStatus status;
    // The rows go first, so that the 1 HP, the anger counter and the speed step below act on the
    // finished row and are not overwritten by it.
    WriteBackMask mask = monster_rows::ApplyRows(monster_rows::ooikari_table::kRows, record, ext, visit, status);
    if (family != kShopkeeperFamily) {
        record.Set(CharaRecord::kHp, 1);
        record.Set(CharaRecord::kMaxHp, 1);
    }
    // Outside the family tests, so the shopkeepers are enraged as well.
    record.Set(ooikari::kAngerCounter, ooikari::kEnraged);
    // Adds to the speed the record has by now, so running it again for the same monster would add
    // again. The name mark checked in ObjConvertMonster keeps it to one time.
    if (family != kSteadySpeedFamily) game::AddCharaSpeed(record, SpeedStep(snapshot), kSpeedCap);
    // The name is handled last because a row may have replaced it, as for family 112. The direct
    // writes above add no bits of their own; the returned mask is made of the rows' bits and the
    // name's.
    return mask | game::AppendCharaNameText(record, "", true);
}

// Runs on each pass, not just at conversion, so a counter that has moved away from its end value
// is put back.
WriteBackMask SealForGood(game::ObjView record, ooikari::OoikariVariant variant) {
    const std::span<const std::uint16_t> families = kSealedFamilies[ooikari::Column(variant)];
    // Searching an empty list ends at once at its end, so a variant without sealed families needs
    // no test of its own.
    if (std::find(families.begin(), families.end(), record[CharaRecord::kSpecies]) == families.end()) return 0;
    // Already at the end value: returning 0 spares a write-back that would change nothing.
    if (record[kSealedCounter] == kSealedForGood) return 0;
    record.Set(kSealedCounter, kSealedForGood);
    return WriteBack::kMainFields;
}

}  // namespace
}  // namespace ooikari_monsters

// Convert is meant for a monster's first pass; the hold and the seal follow on every pass. Each
// step adds its own bits to the mask, so dropping one result could lose that step's write.
VeyraHackOoikari::Mask VeyraHackOoikari::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace ooikari_monsters;
    const std::uint16_t family = obj[CharaRecord::kSpecies];
    Mask mask = 0;
    // The mark decides whether a monster was done before. Without this test a monster would go
    // through its rows, with their draws, and gain speed again on each pass.
    if (game::IsCharaNameUnmarked(obj) && family >= kFirstFamily && family <= kLastFamily) mask = Convert(obj, ext);
    // Reads the species afresh, so a 74 turned into 112 now counts as 112. Right after Convert the
    // max HP of families 76 and up is 1 and this does nothing; it acts on monsters that have grown
    // since.
    mask |= ooikari::HoldAtOneHp(obj);
    return mask | SealForGood(obj, Variant());
}

}  // namespace hacks

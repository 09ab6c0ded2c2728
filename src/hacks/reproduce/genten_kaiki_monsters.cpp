// The GentenKaiki pair's monsters: パ王's held item becomes a staff by its
// level; GentenKaikiHard also gives each unmarked monster its fixed status
// by species and level, then marks it.

#include <array>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/monster_rows.h"
#include "hacks/reproduce/genten_kaiki.h"
#include "hacks/reproduce/genten_kaiki_hard.h"

// GentenKaikiHard's statuses in the rows' notation: S is the marked status;
// 火炎入道 and キグニ族 take the level and colour of their row, their level-1
// monsters the row of the current floor's band.
namespace hacks::monster_rows::genten_kaiki_table {
namespace {

// Setting B(kLevelByte, n) addresses just the low byte of the level field, which is read as 16
// bits elsewhere in these files.
constexpr auto kLevelByte = game::LowByte(CharaRecord::kLevel);
// The largest 16-bit value, used as an open upper end: L(3, kTop) takes level 3 and everything
// above it.
constexpr std::uint16_t kTop = 0xFFFF;

// clang-format off
constexpr auto kGentenKaikiHardTable = Steps(
    Species(73),
    Row().L(1), S(500, 200, 50, 4, 0),
    Row().L(2), S(700, 300, 70, 6, 0),
    Row().L(3), S(900, 400, 90, 8, 0),
    Species(76),
    Row().L(1), S(10, 0, 7, 2, 5),
    Row().L(2), S(40, 0, 15, 2, 20),
    Row().L(3), S(50, 0, 45, 2, 800),
    Species(78),
    Row().L(1), S(20, 11, 5, 2, 15),
    Row().L(2), S(51, 37, 26, 2, 300),
    Row().L(3), S(110, 105, 63, 2, 2000),
    Species(79),
    Row().L(1), S(20, 22, 30, 2, 50),
    Row().L(2), S(30, 28, 31, 2, 300),
    Row().L(3), S(94, 80, 64, 2, 1500),
    Species(80),
    Row().L(1), S(55, 30, 17, 2, 120),
    Row().L(2), S(60, 50, 25, 2, 450),
    Row().L(3), S(100, 130, 58, 2, 5000),
    Species(81),
    Row().L(2), S(75, 40, 22, 2, 800),
    Row().L(3), S(105, 80, 60, 2, 2150),
    Species(82),
    Row().L(1), S(90, 40, 15, 2, 500),
    Row().L(2), S(100, 60, 20, 2, 1200),
    Row().L(3), S(120, 180, 70, 2, 8000),
    Species(84),
    Row().L(1), S(45, 33, 8, 2, 30),
    Row().L(2), S(80, 50, 10, 2, 250),
    Row().L(3), S(90, 110, 62, 2, 1500),
    Species(87),
    Row().L(1), S(30, 12, 25, 1, 70),
    Row().L(2), S(50, 238, 32, 4, 1000),
    Species(88),
    Row().L(3), S(5, 70, 99, 2, 1000),
    Species(89),
    Row().L(2), S(10, 85, 99, 4, 10000),
    Species(90),
    Row().L(1), S(11, 7, 6, 2, 9),      Named({"妖怪にぎり見習い+"}),
    Row().L(2), S(15, 7, 6, 2, 25),     Named({"妖怪にぎり変化+"}),
    Row().L(3), S(25, 13, 15, 2, 75),   Named({"妖怪にぎり親方+"}),
    Row().L(4), S(78, 50, 30, 2, 1600), Named({"妖怪にぎり元締め+"}),
    Species(92),
    Row().L(3), S(100, 106, 55, 6, 1000),
    Row().L(4), S(130, 106, 45, 6, 3600),
    Species(93),
    Row().L(1), S(38, 20, 11, 2, 40),
    Row().L(2), S(64, 23, 13, 2, 80),
    Row().L(3), S(94, 55, 55, 2, 1500),
    Species(94),
    Row().L(1).From(31), S(70, 58, 35, 2, 300), Named({"火炎入道3+"}), B(kLevelByte, 3), Colour(119),
    Row().L(1).F(25, 30), S(65, 48, 25, 2, 170), Named({"火炎入道2+"}), B(kLevelByte, 2), Colour(125),
    Row().L(1),           S(35, 38, 20, 2, 60),  Named({"火炎入道+"}),  B(kLevelByte, 1), Colour(112),
    Row().L(2),           S(65, 48, 25, 2, 170), Named({"火炎入道2+"}), B(kLevelByte, 2), Colour(125),
    Row().L(3, kTop),     S(70, 58, 35, 2, 300), Named({"火炎入道3+"}), B(kLevelByte, 3), Colour(119),
    Species(95),
    Row().L(1).From(31), S(70, 48, 17, 2, 150), Named({"キグニ族3+"}), B(kLevelByte, 3), Colour(117),
    Row().L(1).F(25, 30), S(60, 38, 15, 2, 100), Named({"キグニ族2+"}), B(kLevelByte, 2), Colour(144),
    Row().L(1),           S(40, 28, 8, 2, 45),   Named({"キグニ族+"}),  B(kLevelByte, 1), Colour(112),
    Row().L(2),           S(60, 38, 15, 2, 100), Named({"キグニ族2+"}), B(kLevelByte, 2), Colour(144),
    Row().L(3, kTop),     S(70, 48, 17, 2, 150), Named({"キグニ族3+"}), B(kLevelByte, 3), Colour(117),
    Species(96),
    Row().L(3), S(60, 45, 30, 2, 600),
    Species(98),
    Row().L(1), S(65, 30, 12, 2, 82),
    Row().L(2), S(75, 35, 20, 2, 160),
    Row().L(3), S(87, 56, 30, 2, 1000),
    Species(99),
    Row().L(1), S(50, 27, 8, 2, 40),
    Row().L(2), S(75, 36, 15, 2, 100),
    Row().L(3), S(75, 70, 55, 2, 300),
    Species(100),
    Row().L(1), S(18, 38, 8, 2, 10),
    Row().L(2), S(45, 55, 10, 2, 50),
    Row().L(3), S(60, 84, 15, 2, 100), Named({"大将アリ+"}),
    Species(101),
    Row().L(1), S(18, 10, 9, 2, 5),
    Row().L(2), S(53, 22, 12, 2, 20),
    Row().L(3), S(62, 30, 24, 2, 400),
    Row().L(4), S(91, 109, 61, 2, 2800),
    Species(102),
    Row().L(1), S(12, 0, 15, 2, 4),
    Row().L(2), S(35, 0, 35, 2, 90),
    Row().L(3), S(60, 0, 40, 2, 200),
    Row().L(4), S(115, 0, 64, 2, 400),
    Species(104),
    Row().L(1), S(10, 9, 0, 2, 10),
    Row().L(2), S(30, 10, 10, 2, 60),
    Row().L(3), S(50, 50, 25, 2, 300),
    Species(105),
    Row().L(2), S(80, 40, 25, 2, 550),
    Row().L(3), S(150, 82, 45, 2, 1200),
    Species(106),
    Row().L(3), S(95, 88, 55, 2, 1600),
    Species(107),
    Row().L(3), S(69, 55, 30, 2, 1500),
    Species(108),
    Row().L(1), S(40, 16, 12, 2, 42),
    Row().L(2), S(65, 27, 12, 2, 110),
    Row().L(3), S(68, 25, 15, 4, 165),
    Row().L(4), S(84, 88, 68, 4, 3100),
    Species(109),
    Row().L(2), S(78, 32, 15, 2, 155),
    Row().L(3), S(88, 100, 60, 2, 3500),
    Species(110),
    Row().L(2), S(74, 32, 13, 2, 250),
    Row().L(3), S(94, 47, 25, 2, 800),
    Species(111),
    Row().L(2), S(80, 40, 22, 2, 420),
    Row().L(3), S(80, 84, 55, 2, 4200),
    Species(112),
    Row().L(3), S(50, 37, 30, 2, 127),
    Row().L(4), S(88, 88, 54, 2, 1200),
    Species(113),
    Row().L(3), S(120, 105, 58, 2, 3800),
    Species(114),
    Row().L(2), S(66, 30, 25, 2, 300),
    Row().L(3), S(100, 100, 70, 2, 3500),
    Species(115),
    Row().L(4), S(75, 50, 35, 2, 1200),
    Species(116),
    Row().L(1, 4), S(6, 7, 33, 2, 6),
    Species(117),
    Row().L(2), S(80, 48, 30, 2, 800),
    Row().L(3), S(100, 120, 69, 2, 3500),
    Species(118),
    Row().L(1), S(55, 32, 18, 2, 100),
    Row().L(2), S(65, 38, 22, 2, 500),
    Row().L(3), S(105, 125, 65, 2, 3150),
    Species(119),
    Row().L(3), S(90, 90, 66, 2, 1500),
    Species(120),
    Row().L(3), S(80, 45, 40, 2, 666),
    Species(123),
    Row().L(4), S(80, 30, 48, 6, 500),
    Species(129),
    Row().L(1), S(27, 20, 17, 2, 150),
    Row().L(2), S(50, 30, 27, 2, 600),
    Row().L(3), S(100, 75, 37, 2, 12000),
    Species(130),
    Row().L(1), S(27, 25, 17, 2, 30),
    Row().L(2), S(50, 35, 27, 4, 120),
    Row().L(3), S(100, 80, 37, 6, 2400),
    Species(131),
    Row().L(1), S(68, 25, 0, 2, 52),
    Row().L(2), S(250, 40, 0, 2, 800),
    Row().L(3), S(500, 94, 0, 2, 2080),
    Species(132),
    Row().L(1), S(68, 20, 0, 2, 104),
    Row().L(2), S(250, 30, 0, 2, 1600),
    Row().L(3), S(500, 84, 0, 2, 4160));
// clang-format on

}  // namespace

// Row order counts for species 94 and 95: their level-1 rows list floor 31 and up, then floors 25
// to 30, then a row with no floor condition that would also fit the other two cases. A level-1
// monster of species 94 on floor 27 gets S(65, 48, 25, 2, 170), level byte 2 and colour 125, the
// same as its level-2 row. A change to one of such a pair of rows belongs in the other too.
constexpr RowTable kGentenKaikiHardRows{kGentenKaikiHardTable};

}  // namespace hacks::monster_rows::genten_kaiki_table

namespace hacks {

// Named apart from the other files of the unity batch.
namespace genten_kaiki_monsters {
namespace {

using game::CharaRecord;
using game::WriteBack;

// A species number, not to be confused with bracelet kind 109 in genten_kaiki.cpp. The hard table
// lists this species at levels 2 and 3 only, so at level 1 it can get a staff but has no fixed
// status.
constexpr std::uint16_t kPaouSpecies = 109;
// The staff of パ王 at levels 1, 2 and 3.
constexpr std::array<std::uint16_t, 3> kPaouStaffByLevel = {357, 361, 374};
// Shared by all three staffs; only the kind depends on the level.
constexpr std::uint8_t kPaouStaffFlags = 0x44;

// The held item of a パ王 of level 1 to 3 that holds one becomes its
// level's staff; other levels keep theirs.
void GivePaouStaff(game::ObjView record) {
    // Read from the record at the time of the call, so a level written earlier in the same
    // conversion would decide the staff.
    const std::uint16_t level = record[CharaRecord::kLevel];
    // Keeps the index below within the array. Level 0 would otherwise give index -1, and level 4
    // would give index 3, one past the last staff.
    if (level < 1 || level > kPaouStaffByLevel.size()) return;
    // A zero address means that nothing is held. Such a monster stays empty-handed, because the
    // staff replaces an item and is not an extra one.
    if (game::GetCharaHeldItemAddress(record).IsZero()) return;
    // Levels count from 1 and the array from 0, so level 2 reads index 1 and gives kind 361.
    // Number, second gauge and random id take ItemData's special constants instead of values
    // chosen here.
    const game::ItemData staff{.kind = kPaouStaffByLevel[level - 1],
                               .flags = kPaouStaffFlags,
                               .number = game::ItemData::kRandomNumber,
                               .secondGauge = game::ItemData::kKeep,
                               .randomId = game::ItemData::kNoRandomId};
    // The item data is a local passed by address, filled completely before this call.
    game::SetCharaHeldItem(&staff, game::HeldMark::kNone, 0, record);
}

}  // namespace
}  // namespace genten_kaiki_monsters

// The normal variant changes no monster except パ王, and no status. The hard variant overrides this
// method without calling it, so a rule added here does not reach GentenKaikiHard by itself; what
// the two share is GivePaouStaff.
VeyraHackGentenKaiki::Mask VeyraHackGentenKaiki::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace genten_kaiki_monsters;
    // Returning 0 asks for no write-back. The species is compared first, so IsCharaChanged is
    // evaluated for パ王 alone.
    if (obj[CharaRecord::kSpecies] != kPaouSpecies || !game::IsCharaChanged(obj)) return 0;
    GivePaouStaff(obj);
    // Returned even when GivePaouStaff left early, as for a level-4 monster or one that holds
    // nothing.
    return WriteBack::kMainFields;
}

// Works once per monster, with the mark in the name as the memory of it: test the mark, apply the
// rows, give the staff, then set the mark. The normal variant relies on IsCharaChanged instead.
VeyraHackGentenKaikiHard::Mask VeyraHackGentenKaikiHard::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                          GameAddress) {
    using namespace genten_kaiki_monsters;
    // A marked monster has its status already. Without this exit the rows would set the fixed
    // values again on each later call.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    // Taken before the rows run, because some of them rewrite the level byte. A level-1 monster of
    // species 94 on floor 31 is looked up as level 1 although its row then makes it level 3. The
    // floor is needed for the bands of species 94 and 95.
    const monster_rows::Visit visit{.level = obj[CharaRecord::kLevel],
                                    .currentFloor = game::TheGameSnapshot().currentFloor};
    // Made anew for each monster, so nothing carries over from the one before; it is not read
    // again here.
    monster_rows::MarkedStatus status;
    // The returned mask names what the rows changed and must reach the caller together with the
    // mask of the name mark.
    Mask mask = monster_rows::ApplyRows(monster_rows::genten_kaiki_table::kGentenKaikiHardRows, obj, ext, visit,
                                        status);
    // Runs after the rows, yet sees the monster's own level, since the rows of species 109 set a
    // status and leave the level byte alone. A level setting added to them would change which
    // staff is given.
    if (obj[CharaRecord::kSpecies] == kPaouSpecies) GivePaouStaff(obj);
    // Reached by every unmarked monster, including those whose species or level has no row, so
    // these are not looked up again either. The mark comes last, after the rows have set any new
    // name.
    return mask | game::AppendCharaNameText(obj, "", true);
}

}  // namespace hacks

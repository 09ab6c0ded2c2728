// ErekiCooperation's monster statuses (floor start and every new turn) and
// its monster, trap and item pop tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "game/records/ereki_box.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/util/random.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/ereki/ereki_cooperation.h"

namespace hacks {
namespace ereki_cooperation_rows {

namespace edits = monster_status_edits;
using edits::Built;
using edits::Copy;
using edits::In;
using edits::Look;
using edits::Rec;
using edits::S;
using edits::Target;
using edits::Targets;
using edits::W;
using edits::Words;

// The list is flat. A Target, Targets or Built entry picks the monsters, and the entries after it
// apply to them until the next such entry, so moving a line can hand its edits to another monster.
// None of the ids picked here lies in kDropRedrawn. Keep it so: Cds3MonsterStatus rewrites those
// ids from their pristine status, which would undo status edits made here.
constexpr edits::Edit kStatusEdits[] = {
    Target(191), Copy(Words::k4, 200),
    Target(192), S(40, 0, 8, 2, 30000), Copy(Words::k2To12, 173), Copy(Words::k14To16, 192),
                 edits::B(Rec::kByte29, 93), Copy(Words::k4, 222), Copy(Words::k0, 200),
                 W(Rec::kRoutine24, 2365), edits::B(Rec::kSleep, 255), W(edits::kWakeWord, edits::kNeverWakes),
    Built(305, 301), In(1, 5), S(10, 5, 2, 2, 10),
                 edits::Always(), Copy(Words::k8To12, 200), edits::Routine18(),
    Built(306, 302), Copy(Words::k8To12, 200), edits::Routine18(),
    Built(307, 303), Copy(Words::k8To12, 200), edits::Routine18(),
    Target(15), S(50, 20, 40, 4, 0),
    Target(16), S(50, 120, 40, 2, 0),
    Target(31), S(75, 40, 12, 2, 800), W(Rec::kAttack2, 50),
    Target(32), S(130, 60, 15, 2, 2150), W(Rec::kAttack2, 80),
    Targets(118, 120), Copy(Words::k2To12, 151), Copy(Words::k16, 6),
    Targets(95, 97), Copy(Words::k16, 334),
    Target(98), W(Rec::kAttack2, 10), Copy(Words::k2To12, 60), Copy(Words::k14, 30), Copy(Words::k16, 30),
    Target(99), W(Rec::kAttack2, 20), Copy(Words::k2To12, 60), Copy(Words::k14, 30), Copy(Words::k16, 30),
    Target(100), W(Rec::kAttack2, 30), Copy(Words::k2To12, 60), Copy(Words::k14, 30), Copy(Words::k16, 30),
    Target(36), Look(350), S(80, 30, 15, 2, 0), Copy(Words::k2To12, 101), Copy(Words::k14, 334),
                Copy(Words::k16, 350), W(Rec::kWord28, 193),
    Targets(37, 38), S(80, 30, 15, 2, 0), Copy(Words::k2To12, 101), Copy(Words::k14, 334),
                Copy(Words::k16, 350), W(Rec::kWord28, 193),
    Target(69), Look(4), Copy(Words::k16, 4),
    Targets(70, 71), Copy(Words::k16, 4),
    // 17 to 19 share one family header: each carries the look, so the last
    // written keeps it.
    Built(17, 46), Look(308), S(21, 10, 6, 2, 0), W(Rec::kAttack2, 30), W(Rec::kRoutine6, 2563),
    Built(18, 46), Look(308), S(55, 25, 7, 2, 0), W(Rec::kAttack2, 50), W(Rec::kRoutine6, 2563),
    Built(19, 46), Look(308), S(70, 24, 12, 2, 0), W(Rec::kAttack2, 100), W(Rec::kRoutine6, 2563),
    Targets(108, 110), Copy(Words::k8, 259), Copy(Words::k12, 259),
};
// A malformed edit list stops the build here instead of reaching RunStatusEdits.
static_assert(edits::IsWellFormed(kStatusEdits));

// The Ereki companions, whose Ereki level is capped at their box's evolution.
constexpr int kFirstCompanion = 15;
// Inclusive: the loop in Cds1MonsterStatus also handles id 165.
constexpr int kLastCompanion = 165;

// The enemies whose drop is redrawn every turn.
struct IdRun {
    // Both ends belong to the run, so {169, 170} means two monsters.
    std::uint16_t first;
    std::uint16_t last;
};
// The runs must not overlap, or a monster would be drawn for twice in a turn. The gaps are left
// out on purpose of the redraw: 192, 295, 301, 304 and 305, for instance, have rows in
// kMonsterRows but keep the drop they have.
constexpr IdRun kDropRedrawn[] = {{169, 170}, {174, 189}, {193, 202}, {205, 258},
                                  {265, 294}, {298, 300}, {314, 328}};
// Adds last - first + 1 for each run, because both ends count: 2 + 16 + 10 + 54 + 30 + 3 + 15 =
// 130.
constexpr std::size_t RedrawnCount() {
    std::size_t count = 0;
    for (const IdRun& run : kDropRedrawn) count += run.last - run.first + 1u;
    return count;
}
// Guards against a mistyped bound; a deliberate change to the runs has to change this total too.
static_assert(RedrawnCount() == 130);
// The feeding items of the synthesis rules.
constexpr std::array<std::uint16_t, 14> kFeedingDrops{3, 6, 32, 24, 14, 13, 31, 7, 4, 11, 176, 170, 377, 396};
// The same rate goes with whichever item is drawn, so the draw decides only the kind of the drop.
constexpr std::uint8_t kFeedingDropRate = 15;

// Some rows are repeated on purpose to the letter, such as those of 200, 201, 240 and 304, and
// each copy is appended as a row of its own. Monster 209 has four rows with the ranges 1 to 2, 4
// to 8, 9 to 89 and 91 to 100, which leave out 3 and 90.
constexpr MonsterPopRow kMonsterRows[] = {
    {171, 4, 5, 100},   {175, 5, 7, 200},   {196, 4, 5, 200},   {197, 8, 8, 200},   {200, 1, 2, 200},
    {200, 1, 2, 200},   {201, 1, 2, 200},   {201, 1, 2, 200},   {205, 3, 4, 200},   {206, 6, 8, 200},
    {232, 5, 6, 200},   {240, 1, 2, 200},   {240, 1, 2, 200},   {241, 6, 8, 200},   {243, 4, 5, 100},
    {268, 3, 4, 200},   {278, 6, 7, 200},   {314, 3, 4, 200},   {295, 8, 8, 60},    {298, 2, 4, 200},
    {301, 7, 8, 40},    {317, 7, 8, 200},   {209, 1, 2, 60},    {209, 4, 8, 40},    {209, 9, 89, 20},
    {209, 91, 100, 20}, {304, 47, 49, 200}, {304, 47, 49, 200}, {304, 61, 65, 40},  {304, 76, 86, 40},
    {192, 1, 99, 1},    {305, 1, 99, 20},
};
// Repeated rows count separately here, so dropping one as a duplicate fails the build.
static_assert(std::size(kMonsterRows) == 32);

// Trap 29 has two rows whose ranges meet without overlapping: 9 to 19 with 5, then 20 to 100 with
// 10.
constexpr TrapRow kTrapRows[] = {
    {4, 1, 100, 10},   {5, 1, 100, 10},   {6, 5, 100, 10},   {7, 11, 100, 10},  {8, 1, 100, 10},
    {10, 1, 100, 10},  {16, 5, 100, 10},  {18, 20, 100, 10}, {19, 1, 100, 10},  {20, 31, 100, 1},
    {21, 9, 100, 10},  {23, 1, 100, 10},  {25, 1, 100, 1},   {26, 1, 100, 1},   {27, 1, 100, 1},
    {29, 9, 19, 5},    {29, 20, 100, 10}, {30, 11, 100, 5},  {31, 20, 100, 5},  {32, 1, 100, 10},
    {33, 1, 100, 10},  {34, 1, 100, 10},  {35, 1, 100, 10},  {36, 6, 100, 10},  {37, 1, 100, 10},
    {39, 11, 100, 10},
};
static_assert(std::size(kTrapRows) == 26);

// Kinds first to last, each at the same pop number.
template <std::uint16_t First, std::uint16_t Last, std::uint16_t PopNumber, std::size_t N>
constexpr void PutRun(std::array<ItemTableRow, N>& rows, std::size_t& at) {
    // `at` is the write position shared by successive calls, so the order of calls is the order of
    // rows. Last is included: PutRun<607, 613, 10> writes seven rows and moves `at` on by 7. The
    // checked rows.at() turns a row too many into a build error when the table is built as a
    // constant.
    for (std::uint16_t kind = First; kind <= Last; ++kind) rows.at(at++) = {kind, PopNumber};
}
template <std::size_t N>
constexpr void PutRows(std::array<ItemTableRow, N>& rows, std::size_t& at, std::span<const ItemTableRow> list) {
    // The span accepts lists of different lengths, and `at` continues from where the previous call
    // stopped.
    for (const ItemTableRow& row : list) rows.at(at++) = row;
}

constexpr ItemTableRow kRiceBalls[] = {{147, 4}, {148, 4}, {149, 1}};
constexpr ItemTableRow kBracelets[] = {{111, 3}, {86, 2}, {97, 2}, {106, 2}, {108, 2}};
constexpr ItemTableRow kBoxes[] = {{614, 1}};
// Used twice: as item table 14 and as the staffs of the normal shop. A changed pop number shows in
// both, and a changed length also needs the 22 in kNormalShopCount.
constexpr ItemTableRow kFloorStaffs[] = {
    {353, 4},  {354, 12}, {356, 12}, {364, 12}, {352, 10}, {367, 24}, {363, 12}, {372, 12},
    {373, 12}, {362, 3},  {374, 12}, {371, 6},  {361, 5},  {369, 3},  {379, 12}, {383, 5},
    {378, 4},  {384, 12}, {381, 12}, {382, 10}, {385, 1},  {386, 1},
};
static_assert(std::size(kFloorStaffs) == 22);
constexpr ItemTableRow kScrollsAndPots[] = {
    {212, 36}, {218, 36}, {206, 18}, {209, 36}, {202, 9}, {205, 27}, {388, 14},
    {397, 10}, {400, 4},  {401, 2},  {393, 16}, {399, 8}, {405, 4},  {390, 2},
};
constexpr ItemTableRow kShopHead[] = {
    {388, 15}, {399, 6}, {393, 6}, {390, 3}, {401, 3}, {397, 9}, {148, 12}, {149, 84}, {151, 24},
};
constexpr ItemTableRow kShopMiddle[] = {
    {206, 8}, {218, 16}, {209, 16}, {205, 12}, {212, 16}, {202, 12},
    {111, 48}, {86, 32}, {97, 32}, {106, 32}, {108, 32},
};
// Continues the run that ends at 625 in both shops; 626 is skipped, which is why these two are not
// part of the run.
constexpr ItemTableRow kShopCircuitsLast[] = {{627, 10}, {628, 10}};
// The same kinds in the same order as kFloorStaffs, but with their own pop numbers, such as 13
// instead of 12 for 354 and 4 instead of 5 for 383. A kind added to one list is not added to the
// other.
constexpr ItemTableRow kCircuitShopStaffs[] = {
    {353, 5},  {354, 13}, {356, 13}, {364, 13}, {352, 10}, {367, 25}, {363, 13}, {372, 13},
    {373, 13}, {362, 3},  {374, 13}, {371, 6},  {361, 5},  {369, 3},  {379, 13}, {383, 4},
    {378, 4},  {384, 12}, {381, 12}, {382, 10}, {385, 1},  {386, 1},
};
static_assert(std::size(kCircuitShopStaffs) == 22);
constexpr ItemTableRow kCircuitShopBracelets[] = {{111, 57}, {86, 37}, {97, 37}, {106, 37}, {108, 37}};

// One term for each Put call in BuildNormalShop, in call order: 9 head rows, 22 staffs, 11 middle
// rows, the 19 kinds 607 to 625 and the last 2, 63 in all.
constexpr std::size_t kNormalShopCount = 9 + 22 + 11 + 19 + 2;
constexpr std::array<ItemTableRow, kNormalShopCount> BuildNormalShop() {
    std::array<ItemTableRow, kNormalShopCount> rows{};
    std::size_t at = 0;
    PutRows(rows, at, kShopHead);
    PutRows(rows, at, kFloorStaffs);
    PutRows(rows, at, kShopMiddle);
    PutRun<607, 625, 10>(rows, at);
    PutRows(rows, at, kShopCircuitsLast);
    // Catches a count that is too large, which would leave zeroed rows at the end. Since
    // kNormalShop is constexpr, reaching the throw is a build error and nothing is thrown at run
    // time.
    if (at != rows.size()) throw "normal shop rows";
    return rows;
}
constexpr auto kNormalShop = BuildNormalShop();

// Again one term per Put call: 7 + 1 + 11 + 2 + 22 + 5 = 48.
constexpr std::size_t kCircuitShopCount = 7 + 1 + 11 + 2 + 22 + 5;
constexpr std::array<ItemTableRow, kCircuitShopCount> BuildCircuitShop() {
    std::array<ItemTableRow, kCircuitShopCount> rows{};
    std::size_t at = 0;
    PutRun<607, 613, 10>(rows, at);
    // The run is split around 614 so that this kind gets 5 while its neighbours get 10; the normal
    // shop gives it 10 like the rest.
    PutRun<614, 614, 5>(rows, at);
    PutRun<615, 625, 10>(rows, at);
    PutRows(rows, at, kShopCircuitsLast);
    PutRows(rows, at, kCircuitShopStaffs);
    PutRows(rows, at, kCircuitShopBracelets);
    if (at != rows.size()) throw "circuit shop rows";
    return rows;
}
constexpr auto kCircuitShop = BuildCircuitShop();

// Each entry pairs a table number with its rows; the order of the entries does not follow the
// numbers.
constexpr ItemTableRows kItemTables[] = {
    {5, kRiceBalls},
    {2, kBracelets},
    {11, kBoxes},
    {14, kFloorStaffs},
    {9, kScrollsAndPots},
    {15, kNormalShop},
    {26, kCircuitShop},
};

}  // namespace ereki_cooperation_rows

// Applies the edit list first, then sets the Ereki level of the ids 15 to 165. Several edited
// monsters, such as 15, 31 and 98, fall in that range and go through both steps.
void VeyraHackErekiCooperation::Cds1MonsterStatus() {
    namespace rows = ereki_cooperation_rows;
    monster_status_edits::RunStatusEdits(*this, rows::kStatusEdits);
    for (int id = rows::kFirstCompanion; id <= rows::kLastCompanion; ++id) {
        const game::Monster monster(id);
        // The level is found in three steps: the monster's family and level give an id, that id
        // gives a box kind, and GetEvolveLevel gives the level at which that box evolves. A kind
        // that is no box yields 0, and a box that never evolves yields 99.
        const auto own = static_cast<std::uint16_t>(game::MonsterIdOfFamilyLevel(monster.kind, monster.level));
        const auto box =
                static_cast<std::uint16_t>(game::ErekiBoxKindOfMonster(own, game::ErekiLookup::kBoxKindOfMonster));
        monsterStatus.ChangeErekiLevel(id, static_cast<std::uint8_t>(GetEvolveLevel(box)));
    }
}

// Draws a separate item for each monster in the runs, so two monsters of one family can carry
// different drops in the same turn.
void VeyraHackErekiCooperation::Cds3MonsterStatus() {
    namespace rows = ereki_cooperation_rows;
    game::MonsterStatusAll status;
    for (const rows::IdRun& run : rows::kDropRedrawn) {
        for (int id = run.first; id <= run.last; ++id) {
            const game::Monster monster(id);
            // Loading the pristine status each time starts every redraw from the same base, so
            // nothing carries over from the last turn or from the previous monster, although
            // `status` is reused.
            status.Load(monster, game::DataSource::kPristine);
            const std::uint16_t drop = rows::kFeedingDrops[game::GetRandomBelow(rows::kFeedingDrops.size())];
            status.SetDropItem(drop, rows::kFeedingDropRate);
            ChangeMonsterStatusAll(monster, status);
        }
    }
}

// The reset has to come before the append, or the new rows would be cleared with the old ones.
void VeyraHackErekiCooperation::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, ereki_cooperation_rows::kMonsterRows);
}

void VeyraHackErekiCooperation::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, ereki_cooperation_rows::kTrapRows);
}

void VeyraHackErekiCooperation::SetItemPopControlData() {
    ResetItemPopData(itemPop);
    AppendItemTables(itemPop, ereki_cooperation_rows::kItemTables);
}

}  // namespace hacks

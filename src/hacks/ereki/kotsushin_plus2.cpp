// KotsushinPlus2: smaller boxes, the circuit pot, its own treasure prizes,
// monster and item rules, floor-start patches, pop tables and synthesis.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/util/bytes.h"
#include "hack/item_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/ereki/ereki_shared_rules.h"
#include "hacks/ereki/kotsushin_plus.h"

namespace hacks {

namespace kotsushin_rows::plus2 {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// Each row gives a first kind, a last kind and a slot count, so kind 416 falls in {415, 418, 4}
// and gets 4. The ranges don't overlap, so the order of the rows has no effect on the result.
constexpr SlotRow kSlotRows[] = {
    {448, 449, 1}, {527, 527, 1},
    {414, 414, 2},
    {520, 522, 3},
    {415, 418, 4}, {435, 437, 4}, {445, 447, 4}, {455, 458, 4}, {463, 463, 4}, {534, 536, 4},
    {462, 462, 5}, {513, 516, 5}, {543, 545, 5},
    {438, 440, 6}, {450, 453, 6}, {477, 480, 6}, {546, 549, 6},
    {423, 425, 7}, {537, 539, 7}, {550, 552, 7},
};

// Init and kNewItems share this constant, but kStaffTableRows spells out 405 in two rows. A new
// kind must be entered there as well.
constexpr std::uint16_t kCircuitPotKind = 405;
// The array length is part of the type, so adding a prize means raising the 9 too. Prizes 414 and
// 415 are also boxes with rows in kSlotRows, for 2 and 4 slots.
constexpr std::array<std::uint16_t, 9> kPrizes{108, 388, 390, 401, 353, 628, 414, 415, kotsushin_rows::kGitanKind};
constexpr std::int32_t kPrizeGitan = 10000;

constexpr NewItemRow kNewItems[] = {{kCircuitPotKind, NewItemEdit::kNumberDrawn, 3, 0, 8}};
constexpr std::uint16_t kDurabilityKinds[] = {106, 108};
// In each pair the lower number comes first, and the pairs of a row ascend without overlapping.
constexpr BoxDraw kBoxDraws[] = {
    Draw(441, {{8, 10}, {14, 16}, {25, 35}}),
    Draw(494, {{9, 11}, {22, 24}, {61, 75}}),
    Draw(454, {{20, 24}}),
    Draw(517, {{14, 16}, {22, 24}}),
    Draw(432, {{17, 20}, {25, 35}, {53, 65}}),
    Draw(462, {{25, 35}}),
    Draw(419, {{20, 21}, {36, 38}}),
    Draw(448, {{23, 27}, {39, 44}}),
    Draw(546, {{7, 9}, {12, 16}, {20, 24}, {47, 55}, {76, 85}}),
    Draw(459, {{15, 19}, {76, 90}}),
    Draw(527, {{19, 21}}),
};
constexpr std::int64_t kKeep = game::kKeepPrice;
constexpr PriceRow kPrices[] = {
    {106, 20000, 2500, kKeep}, {108, 20000, 2500, kKeep}, {173, 1500, 50, kKeep}, {353, 10000, 1500, 20},
    {433, 20000, 10000, kKeep}, {448, 10000, 5000, kKeep}, {546, 5000, 2500, kKeep},
};
// Only the middle row fills in the trailing fields; the other two leave them at the defaults of
// the row type.
constexpr PotChangeRow kPotChanges[] = {
    {{147, 148, 150, 151, 154}, {149}},
    {{166}, {167}, 1, ItemRecord::kFlagIdentified},
    {{629}, {628}},
};
// Joins the tables above into the one object that ItemRuleSet returns. The item hooks are
// inherited, so a change to this variant's item behaviour belongs in these rows.
constexpr kotsushin_rows::ItemRules kItemRules{kNewItems, kDurabilityKinds, kBoxDraws, kPrices, kPotChanges,
                                               kotsushin_rows::MarkedBoxSeals::kKept};

constexpr auto kByte101 = CharaRecord::kFlagByte101;
constexpr auto kByte103 = CharaRecord::kFlagByte103;
constexpr EditToken kMainFields = MaskOf(WriteBack::kMainFields);
// The rows for 191 and 192 list this mask beside kPair148 and kPair504, the two edits of the pair
// bytes.
constexpr EditToken kPairBytes = MaskOf(WriteBack::kPairBytes);
constexpr EditToken kPair148 = Byte(CharaRecord::kPairByte148, 1);
constexpr EditToken kPair504 = Byte(CharaRecord::kPairByte504, 2);
constexpr EditToken kSleeper = Look(350);

// Each row lists the monsters it matches, then the edits for them. Bit 0x01 of byte 103 is cleared
// for 190 but set for 191 and 192; the bit edits name a single bit so that its neighbours can keep
// their values.
constexpr MonsterRow kFirstVisit[] = {
    {{T(166)}, {Name("店主+"), Level(2), kMainFields}},
    {{T(167)}, {Name("店長+"), Level(2), kMainFields}},
    {{T(168)}, {Name("大店長+"), Level(2), kMainFields}},
    {{T(190)}, {{Edit::kRemoveHeld}, ClearBits(kByte103, 0x01)}},
    {{T(191)}, {{Edit::kPotWhenUnchanged, 1, 1}, SetBits(kByte103, 0x01), kPair148, kPair504, kPairBytes}},
    {{T(192)}, {{Edit::kPotWhenUnchanged, 3, 3}, Speed(8), SetBits(kByte103, 0x01), kPair148, kPair504, kPairBytes}},
    {{T(56, 59)}, {SetBits(kByte101, 0x08)}},
    {{T(60), T(78, 79)}, {Speed(1)}},
    {{T(55)}, {{Edit::kSpeedAtLevels, 3, 60, 76}}},
    {{T(15), T(158)}, {Speed(3)}},
    {{T(44)}, {kSleeper}},
    {{T(45)}, {Speed(3), kSleeper}},
    {{T(75, 77), T(105)}, {Level(2)}},
    {{T(63), T(107)}, {Level(1)}},
};
// Designated initialisers must follow the order in which the members are declared, so a new
// setting has to go in its declared place.
constexpr kotsushin_rows::MonsterRules kMonsterRules{
    kFirstVisit,
    {.thiefHeldKind = 178, .pelicanHeld = kotsushin_rows::PelicanHeld::kKept,
     .nigiriTurns = kotsushin_rows::NigiriTurns::kKept, .polygonFullness = kotsushin_rows::PolygonFullness::kLowered}};

// A weight belongs to its position, so the zeros must stay. The five others, 5, 10, 23, 50 and 30,
// add up to 118, so they are not percentages.
constexpr std::array<std::uint16_t, 15> kSection1Weights{0, 0, 5, 0, 0, 10, 0, 0, 0, 23, 0, 50, 0, 0, 30};

constexpr std::uint16_t kBoostedCircuit = 624;
constexpr int kCircuitRowField = 3;
constexpr std::uint16_t kCircuitRowWord = 0x0102;

constexpr MonsterPopRow kGreenTodoRow[] = {{191, 1, 99, 3}};
constexpr TrapRow kTrapReplacements[] = {{17, 1, 100, 10}};

using item_pop_tables::kStaffFloorTable;
using item_pop_tables::kCircuitFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kCircuitShop;
// Rows read kind, weight, first floor, last floor, in two bands: floors 1 to 2 and 3 to 99. Kind
// 367 has 60 in the first band and 40 in the second. Kind 352 is listed for the first band only,
// 353 and 354 for the second only.
constexpr ItemTableRow kStaffTableRows[] = {
    {367, 60, 1, 2}, {356, 30, 1, 2}, {363, 30, 1, 2}, {364, 30, 1, 2}, {372, 30, 1, 2}, {373, 30, 1, 2},
    {352, 30, 1, 2}, {388, 2, 1, 2},  {393, 10, 1, 2}, {397, 6, 1, 2},  {400, 6, 1, 2},  {399, 8, 1, 2},
    {405, 4, 1, 2},
    {367, 40, 3, 99}, {353, 20, 3, 99}, {354, 20, 3, 99}, {356, 20, 3, 99}, {363, 20, 3, 99}, {364, 20, 3, 99},
    {372, 20, 3, 99}, {373, 20, 3, 99}, {405, 2, 3, 99},  {388, 2, 3, 99},  {393, 10, 3, 99}, {397, 5, 3, 99},
    {400, 5, 3, 99},  {399, 5, 3, 99},
};
// These rows stop after the weight, so the floor fields take their defaults. Kinds 614 and 627 are
// absent here, in line with kCircuitsLeftOut.
constexpr ItemTableRow kShopRows[] = {
    {86, 10},  {97, 10},  {106, 10}, {108, 10}, {388, 10}, {393, 5},  {399, 3},  {397, 3},  {148, 20}, {149, 100},
    {151, 10}, {352, 10}, {353, 20}, {354, 10}, {356, 10}, {363, 10}, {364, 10}, {367, 20}, {372, 20}, {373, 10},
    {607, 1},  {608, 1},  {609, 1},  {610, 1},  {611, 1},  {612, 1},  {613, 1},  {615, 1},  {616, 1},  {617, 1},
    {618, 1},  {619, 1},  {620, 1},  {621, 1},  {622, 1},  {623, 1},  {624, 1},  {625, 1},  {628, 1},
};
// Nineteen kinds share the weight 10, and 614 and 627 stand at 0. To bring either of those back,
// change its weight here and its entry in kCircuitsLeftOut.
constexpr ItemTableRow kCircuitShopRows[] = {
    {607, 10}, {608, 10}, {609, 10}, {610, 10}, {611, 10}, {612, 10}, {613, 10}, {614, 0}, {615, 10}, {616, 10},
    {617, 10}, {618, 10}, {619, 10}, {620, 10}, {621, 10}, {622, 10}, {623, 10}, {624, 10}, {625, 10}, {627, 0},
    {628, 10},
};
constexpr std::uint16_t kCircuitsLeftOut[] = {614, 627};

using kotsushin_rows::Seal;
constexpr kotsushin_rows::SynthesisRule kSynthesisRules[] = {
    Seal({86}, 15), Seal({106}, 6), Seal({108}, 22), Seal({97}, 18),
};

}  // namespace
}  // namespace kotsushin_rows::plus2

// This static function hides the base class's one of the same name. It is not virtual, so it is
// the unqualified call in this class's Init that picks it.
std::unique_ptr<items::OriginalItemTsuboTakara> VeyraHackKotsushinPlus2::CreateOriginalItemTsuboTakara() {
    auto pot = std::make_unique<items::OriginalItemTsuboTakara>();
    // The lambda captures nothing and reads only namespace constants, so the pot can go on calling
    // it after this function has returned.
    pot->contentFunction = [](unsigned char* bytes) {
        return kotsushin_rows::ConvertToPrize(bytes, kotsushin_rows::plus2::kPrizes,
                                              kotsushin_rows::plus2::kPrizeGitan);
    };
    return pot;
}

std::unique_ptr<items::OriginalItemTsuboKairo> VeyraHackKotsushinPlus2::CreateOriginalItemTsuboKairo() {
    auto pot = std::make_unique<items::OriginalItemTsuboKairo>();
    pot->contentFunction = DrawKotsushinPlus2Circuit;
    return pot;
}

// The base class's Init is not called, so its registrations do not happen for this variant; both
// pots have to be added here. Each call hands over ownership of a newly built pot.
int VeyraHackKotsushinPlus2::Init() {
    AddOriginalItem(CreateOriginalItemTsuboKairo(), kotsushin_rows::plus2::kCircuitPotKind, 1, hack::kToLastFloor);
    AddOriginalItem(CreateOriginalItemTsuboTakara(), kotsushin_rows::kTreasurePotKind, 1, hack::kToLastFloor);
    return 0;
}

// ApplyErekiValue in the base class relies on this result, where -1 means the game's own count
// stays. Kind 450, for instance, lies in {450, 453, 6} and yields 6.
int VeyraHackKotsushinPlus2::GetErekiValue(std::uint16_t kind) const {
    return kotsushin_rows::SlotsOfKind(kotsushin_rows::plus2::kSlotRows, kind);
}

const kotsushin_rows::ItemRules& VeyraHackKotsushinPlus2::ItemRuleSet() const {
    return kotsushin_rows::plus2::kItemRules;
}
const kotsushin_rows::MonsterRules& VeyraHackKotsushinPlus2::MonsterRuleSet() const {
    return kotsushin_rows::plus2::kMonsterRules;
}

void VeyraHackKotsushinPlus2::Cds1Item() { game::SetSection1WeightRows(kotsushin_rows::plus2::kSection1Weights); }

void VeyraHackKotsushinPlus2::Cds1Kairo() {
    using namespace kotsushin_rows::plus2;
    game::SetKairoTableWord(kBoostedCircuit, kCircuitRowField, kCircuitRowWord);
    game::WriteGameByteList(game::DataOffsets{0x2B5F4}, {0x00});
}

// Replaces the base class's step rather than extending it, as no call goes up to the base version.
void VeyraHackKotsushinPlus2::Cds1MonsterSetting() { ErekiPatchFloor90Main(); }

// CHR operands, a blanked command, and the blinding attack's routine and text.
void VeyraHackKotsushinPlus2::Cds1MonsterAttack() {
    constexpr std::uint8_t kNoOp = 0x06;
    constexpr std::uint32_t kBlankedBytes = 19;
    // Offsets and values pair up by position. Over these three calls the first column, 0x3ECDE,
    // 0x3ECF0 and 0x3ECF8, gets 0x63 each time, while the other two columns get 0x02.
    game::WriteGameByteList(game::DataOffsets{0x3ECDE, 0x3EC4E, 0x3EAE4}, {0x63, 0x02, 0x02});
    game::WriteGameByteList(game::DataOffsets{0x3ECF0, 0x3EC60, 0x3EAFB}, {0x63, 0x02, 0x02});
    game::WriteGameByteList(game::DataOffsets{0x3ECF8, 0x3EC68, 0x3EB08}, {0x63, 0x02, 0x02});
    game::WriteGameByteList(game::DataOffsets{0x43C6B, 0x43C7D, 0x43C85}, {0x0A, 0x05, 0x03});
    // The 19 filler bytes cover 0x3A023 to 0x3A035, and the next write starts at 0x3A03A, so the
    // four bytes between them keep their values. A different count would leave part of the command
    // in place or overwrite what follows it.
    game::WriteGameBytes(game::DataOffsets{0x3A023}, Data::Array<int>(std::vector<int>(kBlankedBytes, kNoOp)));
    game::WriteGameBytes(game::DataOffsets{0x3A03A}, {0x00, 0xB2});
    // The values are one byte wide, so the byte order makes no difference here.
    game::WriteDataValues(game::DataOffsets{0x236B2, 0x236C4, 0x236CC}, {20, 20, 20}, 1,
                          game::ByteOrder::kLittleEndian);
    game::PatchChr3AB95(0x44);
    game::PatchChr3AB99(20);
    // The text is written in place at a fixed offset, so a longer one would run over the bytes
    // behind it. The closing NUL ends the string even where older text was longer.
    game::WriteGameStrings(game::DataOffsets{0x3AB56}, {std::string("は狂いだした！　")}, game::NulByte::kWrite);
}

void VeyraHackKotsushinPlus2::SetMonsterPopControlData() {
    kotsushin_rows::SetKotsushinMonsterPopData(monsterPop, kotsushin_rows::plus2::kGreenTodoRow);
}

void VeyraHackKotsushinPlus2::SetTrapPopControlData() {
    kotsushin_rows::SetKotsushinTrapPopData(trapPop, kotsushin_rows::plus2::kTrapReplacements);
}

// The reset must come first, since it would otherwise undo the rows added below.
void VeyraHackKotsushinPlus2::SetItemPopControlData() {
    using namespace kotsushin_rows::plus2;
    ResetItemPopData(itemPop);
    const ItemTableRows staffs[] = {{kStaffFloorTable, kStaffTableRows}};
    AppendItemTables(itemPop, staffs);
    // Starts from the game's defaults for the current dungeon type, so the snapshot must already
    // hold the right dungeon when this runs.
    itemPop.LoadDefaultTable(game::TheGameSnapshot().dungeonType, kCircuitFloorTable);
    // Must follow the load, which would otherwise bring both kinds back.
    for (const std::uint16_t kind : kCircuitsLeftOut) itemPop.Remove(kCircuitFloorTable, kind);
    const ItemTableRows shops[] = {{kNormalShop, kShopRows}, {kCircuitShop, kCircuitShopRows}};
    AppendItemTables(itemPop, shops);
}

// The rules are appended, so entries already in the table stay ahead of them.
void VeyraHackKotsushinPlus2::InitTokushuGouseiTable() {
    kotsushin_rows::AppendSynthesisRules(tokushuGouseiEntries_, kotsushin_rows::plus2::kSynthesisRules);
}

}  // namespace hacks

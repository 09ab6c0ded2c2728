// The Readjustment pair's monsters of families 100-122, and the names of the
// monsters disguised as another family: tables of (family, level, name) rows
// matched against the disguise's family and level, the first match winning.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/character_name_pool.h"
#include "game/records/inventory.h"
#include "game/records/obj_record.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_rows.h"
#include "hacks/reproduce/readjustment.h"
#include "hacks/reproduce/readjustment_monster_rows.h"

namespace hacks {
namespace readjustment_disguise {
namespace {

using game::CharaRecord;

// Names without the mark, which the monster hook appends afterwards.
struct DisguiseNameRow {
    std::uint16_t family;
    std::uint16_t level;
    // Points at a string literal, so a row owns nothing. Its length counts bytes, not characters,
    // and DisguiseNamesFit holds it below kCharaNameMax.
    std::string_view name;
};

struct DisguiseNameTable {
    std::span<const DisguiseNameRow> rows;
    // The colour code (+497) a matched name brings.
    std::optional<std::uint8_t> colour;
};

// Drawn with index 0. A level left out has no name here: 82 is listed for level 3 alone, so a
// disguise as 82 at level 1 finds nothing and NameDisguisedMonster returns false.
constexpr DisguiseNameRow kDisguiseNamesCommon[] = {
    {76, 1, "ワルガマラ"},       {76, 2, "ワルガマグッチ"},     {76, 3, "ワルガマゴン"},     {82, 3, "オロチ"},
    {83, 1, "ワルットド"},       {83, 2, "ギャングトド"},       {83, 3, "ゴットドファーザ"}, {84, 1, "GB2パコレプキン"},
    {84, 2, "GB2パコレプキーナ"}, {84, 3, "GB2パコレプキング"}, {85, 1, "クロスボウヤー"},   {86, 1, "初代コドモ戦車"},
    {87, 2, "ガンコ戦車"},       {90, 3, "GBにぎり親方"},       {90, 4, "GBにぎり元締め"},   {92, 1, "DSエーテルデビル"},
    {92, 2, "ホルムデーモン"},   {92, 3, "メチルサタン"},       {92, 4, "DSアストラルデビル"}, {93, 2, "めまわす大根"},
    {93, 3, "ねむる大根"},       {96, 2, "GB2はんにゃ武者"},    {100, 2, "初代隊長アリ"},    {100, 3, "大将アリ"},
    {106, 1, "かっとびイノシシ"}, {106, 2, "激突イノシシ"},     {106, 3, "壊滅イノシシ"},    {107, 1, "ひまガッパ"},
    {108, 3, "64あばれ馬将軍"},  {108, 4, "64乱れ馬王"},        {109, 1, "64パ王"},          {109, 2, "64パオパ王"},
    {109, 3, "64パオパ王ーン"},  {110, 1, "64バットカンガルー"}, {110, 2, "64エビルカンガルー"}, {110, 3, "64デビルカンガルー"},
    {113, 1, "足軽どん"},        {113, 2, "侍どん"},            {113, 3, "大将どん"},        {114, 1, "竜族イダテン"},
    {114, 2, "竜族シップウ"},    {114, 3, "竜族カミカゼ"},      {118, 1, "初代アイアンヘッド"}, {118, 2, "初代チェインヘッド"},
    {118, 3, "初代ギガヘッド"},  {119, 3, "神龍"},              {121, 1, "逃げプルン"},      {121, 2, "逃げプルリン"},
    {121, 3, "逃げプルンプリン"}, {122, 1, "杖振りワラベ"},     {122, 2, "杖振りボウズ"},    {122, 3, "杖振りワルガキ"},
};
// A disguise is never of family 0: this table names no one.
constexpr DisguiseNameRow kDisguiseNamesDummy[] = {{0, 0, "ダミー"}};
// Some pairs also stand in the common table, so the draw settles the name: 121 at level 1 becomes
// 逃げプルン on draw 0 and 飛びプルン on draw 2.
constexpr DisguiseNameRow kDisguiseNamesLookalike[] = {
    {86, 1, "初代ちびタンク"}, {87, 2, "初代イッテツ戦車"}, {92, 1, "エーテルもどき"}, {92, 2, "ファントムもどき"},
    {92, 3, "ミラージュもどき"}, {92, 4, "アストラルもどき"}, {102, 1, "ミドーロ"},     {102, 2, "ゲドーロ"},
    {102, 3, "オドーロ"},      {102, 4, "ドドーロ"},        {109, 1, "魔象"},           {109, 2, "パオ魔象"},
    {109, 3, "パオ魔象ーン"},  {112, 1, "しおいいやん"},    {113, 3, "殿様どん"},       {114, 3, "竜族ダイレップウ"},
    {116, 1, "フェニックス"},  {121, 1, "飛びプルン"},      {121, 2, "飛びプルリン"},   {121, 3, "飛びプルンプリン"},
};
constexpr DisguiseNameRow kDisguiseNamesSmallTank[] = {{86, 1, "ちびタンク"}};
// The rare variants; the second 83/3 row is never reached.
constexpr DisguiseNameRow kDisguiseNamesRare[] = {
    {79, 3, "シューベル系Lv4"}, {81, 3, "デブードン"},      {82, 3, "ゾークドラゴン"},         {83, 3, "黄金トド"},
    {83, 3, "プラチナトド"},    {90, 4, "にぎり会長"},      {99, 3, "ジャガリーヌ王女"},       {109, 3, "パオパオオーン"},
    {111, 3, "タイガーウホホホホーン"}, {121, 1, "消えプルン"}, {121, 2, "消えプルリン"}, {121, 3, "消えプルンプリン"},
};

// The draw picks one of these by its index; the other draws name no one.
constexpr DisguiseNameTable kDrawnDisguiseTables[] = {
    {kDisguiseNamesCommon, 152},
    {kDisguiseNamesDummy, 141},
    {kDisguiseNamesLookalike, 116},
    {kDisguiseNamesSmallTank, 115},
};
// Twice the number of tables, so draws 4 to 7 name no one. A pair found in one table is named in 1
// of 8 draws, 86 at level 1 in 3 of 8.
constexpr std::uint32_t kDisguiseTableDraws = 8;
// Without a colour here, ApplyDisguiseName leaves +497 alone, and the 160 that DisguiseRule104
// sets beforehand stays.
constexpr DisguiseNameTable kRareDisguiseTable{kDisguiseNamesRare, std::nullopt};
// Appended to the name when the rare table has no row.
constexpr std::string_view kUnknownDisguiseText = "?";

// Runs at compile time over each row of the drawn tables and the rare table, so a name that is too
// long stops the build. The strict comparison keeps each name at least one byte below
// kCharaNameMax.
consteval bool DisguiseNamesFit() {
    for (const DisguiseNameTable& table : kDrawnDisguiseTables)
        for (const DisguiseNameRow& row : table.rows)
            if (row.name.size() >= game::kCharaNameMax) return false;
    for (const DisguiseNameRow& row : kRareDisguiseTable.rows)
        if (row.name.size() >= game::kCharaNameMax) return false;
    return true;
}
static_assert(DisguiseNamesFit(), "a disguise name leaves no room for the mark");

// Returns a pointer into the constant rows, which outlive each call, or null when no row has both
// the family and the level.
const DisguiseNameRow* FindDisguiseName(const DisguiseNameTable& table, game::ConstObjView r) {
    const std::uint16_t family = r[CharaRecord::kMimicKind];
    const std::uint16_t level = r[CharaRecord::kMimicLevel];
    const auto found = std::ranges::find_if(
        table.rows, [&](const DisguiseNameRow& row) { return row.family == family && row.level == level; });
    return found == table.rows.end() ? nullptr : &*found;
}

// The row's name, and the table's colour when it has one.
bool ApplyDisguiseName(const DisguiseNameTable& table, game::ObjView r) {
    const DisguiseNameRow* row = FindDisguiseName(table, r);
    // Nothing has been written yet at this point, so on false the caller can still put another
    // name: the "?" or 黒オドロ+.
    if (row == nullptr) return false;
    game::SetCharaName(r, row->name);
    if (table.colour) r.Set(CharaRecord::kByte497, *table.colour);
    return true;
}

}  // namespace
}  // namespace readjustment_disguise

bool VeyraHackReadjustment::NameDisguisedMonster(ObjView r, DisguiseNaming naming) {
    using namespace readjustment_disguise;
    switch (naming) {
    case DisguiseNaming::kDrawnTable: {
        const std::uint32_t draw = game::GetRandomBelow(kDisguiseTableDraws);
        // The size test comes first and keeps draws 4 to 7 from indexing past the four tables.
        // Within a drawn table a missing row also gives false, so false covers both cases.
        return draw < std::size(kDrawnDisguiseTables) && ApplyDisguiseName(kDrawnDisguiseTables[draw], r);
    }
    case DisguiseNaming::kRareTable:
        if (!ApplyDisguiseName(kRareDisguiseTable, r)) game::AppendCharaNameText(r, kUnknownDisguiseText, true);
        return true;
    case DisguiseNaming::kCharacterName:
        game::SetCharaName(r, game::RandomCharacterName());
        return true;
    }
    return false;
}

}  // namespace hacks

// ---- Families 100-122.

namespace hacks {
namespace readjustment_disguise {
namespace {

namespace rr = readjustment_rows;
using game::WriteBack;
using game::WriteBackMask;
using monster_rows::Ap;
using monster_rows::B;
using monster_rows::ClearBits;
using monster_rows::Colour;
using monster_rows::Equip;
using monster_rows::HoldFlagged;
using monster_rows::HoldMarked;
using monster_rows::HoldStaff;
using monster_rows::HoldStaffPicked;
using monster_rows::kAlways;
using monster_rows::Named;
using monster_rows::Pk;
using monster_rows::Rt;
using monster_rows::S;
using monster_rows::SetBits;
using monster_rows::Steps;
using monster_rows::W;
using rr::Byte482;
using rr::Default;
using rr::DropHeld;
using rr::HoldsNothingAndMayHold;
using rr::Fired;
using rr::kStaffFlagsAndCharges;
using rr::LevelTo;
using rr::Marker;
using rr::ModeOdds;
using rr::MonsterVisit;
using rr::Off;
using rr::RuleLine;
using rr::StepAt;
using rr::Variant;

constexpr std::uint16_t kDisguiseAnyLevel = 0xFFFF;
constexpr std::uint16_t kDisguiseHeldChance = 33;
// A monster marked so stays plain: the rules of 109, 113, 114 and 121 take it as settled and make
// no draw for a variant, and the rule of 104 sends it to the table names.
constexpr std::uint8_t kDisguiseNoVariant = 99;

// The floor number the floor was made for (the dungeon state's +336).
bool DisguiseMadeAboveFloor9(game::ConstObjView) { return hack::IsFloorNumberInRange(10, 0xFFFF); }
// The exact opposite of the test above, so of the two lines of family 107 one and only one
// applies: floor 9 brings the colour and marker, floor 10 the name いやガッパ+.
bool DisguiseMadeUpToFloor9(game::ConstObjView r) { return !DisguiseMadeAboveFloor9(r); }

constexpr ModeOdds kDisguiseOdds32Or64 = ModeOdds(32).In({2}, 64).InTrapModes(64);
// This set and the next split modes 0 to 7 without overlap, so of the paired Fired lines for 102
// at level 4 just one sets the status and name.
constexpr ModeOdds kDisguiseModes3To7 = ModeOdds::Only({3, 4, 5, 6, 7}, kAlways);
constexpr ModeOdds kDisguiseModes0To2 = ModeOdds::Only({0, 1, 2}, kAlways);
constexpr ModeOdds kDisguiseModes0To3 = ModeOdds::Only({0, 1, 2, 3}, kAlways);
constexpr ModeOdds kDisguiseMode3 = ModeOdds::Only({3}, kAlways);
// Pairs with the line above so that a fired 122 stores exactly one level: 1 in mode 3 and 2 in the
// others at levels 1 and 2. Level 3 uses the mode 2 pair the other way round: 2 in mode 2, else 1.
constexpr ModeOdds kDisguiseNotMode3 = ModeOdds(kAlways).In({3}, 0);
constexpr ModeOdds kDisguiseMode2 = ModeOdds::Only({2}, kAlways);
constexpr ModeOdds kDisguiseNotMode2 = ModeOdds(kAlways).In({2}, 0);
// Mode 2 is 0 here because its floors differ: levels 1 and 3 have lines of their own with the odds
// below, on floors 3 to 4 and 14 to 15. Level 2 has no such line, so in mode 2 only a marker
// brings that variant.
constexpr ModeOdds kStaffBoyOdds = ModeOdds(32).In({2}, 0).InTrapModes(64);
constexpr ModeOdds kStaffBoyMode2Odds = ModeOdds::Only({2}, 64);
// Variants whose chance is floor-bound still fire on any floor by their marker.
constexpr ModeOdds kDisguiseByMarkerOnly = ModeOdds(0);

// ロケットイノシシ ...
constexpr auto kBoarEdits = Steps(Ap(334, 12), Ap(334, 10), Colour(152), Marker(1));
// バットカンガルー ...
constexpr auto kKangarooEdits1 = Steps(Named({"64バットカンガルー+"}), HoldStaff(363, kStaffFlagsAndCharges).IfHolding(),
                                       LevelTo(2), Byte482(), Colour(152), Marker(11));
// The staff goes with the floors: 36 to 40, 47 to 52, 26 to 30, 18 to 19, 26 to 29 and 43 to 44,
// where this variant is drawn, are the floors on which readjustment_attacks.cpp puts 367 into its
// tables. Moving a band there means checking these windows.
constexpr auto kKangarooEdits2 = Steps(Named({"64エビルカンガルー+"}), HoldStaff(367, kStaffFlagsAndCharges).IfHolding(),
                                       LevelTo(1), Byte482(), Colour(152), Marker(21));
// Marker 31 repeats the key of the variant's lines. The two must agree, because the line with
// kDisguiseByMarkerOnly knows the variant on later floors by its marker alone.
constexpr auto kKangarooEdits3 = Steps(Named({"64デビルカンガルー+"}), HoldStaff(362, kStaffFlagsAndCharges).IfHolding(),
                                       LevelTo(1), Byte482(), Colour(152), Marker(31));
// しおいやん.
constexpr auto kShioiyanEdits = Steps(S(7, 3, 5, 2, 8), Named({"しおいいやん+"}), Ap(171, 10), Ap(311, 13), Ap(268, 2),
                                      Ap(268, 3), Ap(223, 4), Colour(116), Marker(11), Byte482());
// うしわか丸 ...
constexpr auto kStaffBoyEdits = Steps(Ap(259, 2), Ap(259, 3), Ap(259, 13), ClearBits(monster_rows::kByte343, 0x06),
                                      Byte482(), Colour(152));
// kStaffBoyEdits is a step list itself and runs inside this one. The staff comes only to a monster
// with empty hands, and then by chance, so what it already holds is kept.
constexpr auto kStaffBoyEdits1 =
    Steps(S(10, 5, 4, 2, 5), Named({"杖振りワラベ+"}), kStaffBoyEdits,
          HoldStaff(356, kStaffFlagsAndCharges).IfHoldsNothing().Chance(9), Marker(11));
constexpr auto kStaffBoyEdits2 =
    Steps(S(41, 18, 15, 2, 48), Named({"杖振りボウズ+"}), kStaffBoyEdits,
          HoldStaff(352, kStaffFlagsAndCharges).IfHoldsNothing().Chance(9), Marker(21));
constexpr auto kStaffBoyEdits3 =
    Steps(S(60, 20, 20, 2, 90), Named({"杖振りワルガキ+"}), kStaffBoyEdits,
          HoldStaff(357, kStaffFlagsAndCharges).IfHoldsNothing().Chance(9), Marker(31));

// パ王: the staffs its variants' held items become.
std::uint16_t PickDisguiseMazouStaff() {
    constexpr std::uint16_t kinds[] = {356, 352, 363};
    return kinds[game::GetRandomBelow(std::size(kinds))];
}
std::uint16_t PickDisguiseMazouKingStaff() {
    // The same five kinds as the kL5 list in readjustment_attacks.cpp, each with 1 in 5.
    constexpr std::uint16_t kinds[] = {354, 355, 360, 357, 361};
    return kinds[game::GetRandomBelow(std::size(kinds))];
}

// Keys of the lines the rules of 104, 109, 113, 114 and 121 choose.
constexpr std::uint8_t kTenguKeyRandom = 1;
// Besides choosing lines, the two keys are what DisguiseRule104 stores in kTierByte498 and
// compares with the marker, so they must stay equal in both uses and different from 0 and 99.
constexpr std::uint8_t kTenguKeyBlack = 2;
constexpr std::uint8_t kLordKeyGeneral = 1;
// The same numbers as the Marker steps of the two level 3 variants of 113: the rule turns a stored
// marker straight back into its key.
constexpr std::uint8_t kLordKeyTono = 2;
constexpr std::uint8_t kDragonKeyKamikaze = 1;
constexpr std::uint8_t kDragonKeyDaireppu = 2;

// Shared by all nine variants of 121. The fleeing and flying lists run it last; the vanishing ones
// get it through kPurunVanishing, so adding it there again would run it twice.
constexpr auto kPurunCommon = Steps(SetBits(monster_rows::kByte343, 0x40), Ap(171, 10), Ap(171, 12), Ap(171, 2),
                                    Ap(171, 3), monster_rows::Pair(), Byte482());
// The level picks the held item (172, 167, 162) and the variant its second value (4, 0 or 64);
// only the fleeing ones leave it to chance.
constexpr auto kPurunFleeing1 = Steps(S(35, 17, 8, 4, 27), Named({"逃げプルン+"}), Colour(152),
                                      HoldFlagged(172, 4).Chance(128), Marker(11), kPurunCommon);
constexpr auto kPurunFleeing2 = Steps(S(43, 20, 11, 6, 63), Named({"逃げプルリン+"}), Colour(152),
                                      HoldFlagged(167, 4).Chance(128), Marker(21), kPurunCommon);
constexpr auto kPurunFleeing3 = Steps(S(120, 45, 15, 8, 800), Named({"逃げプルンプリン+"}), Colour(152),
                                      HoldFlagged(162, 4).Chance(128), Marker(31), kPurunCommon);
// The marker is level times ten plus the variant: 12 here, 22 and 32 below. DisguiseRule121
// computes its code by the same sum, so both have to keep it.
constexpr auto kPurunFlying1 = Steps(S(35, 17, 8, 4, 27), Named({"飛びプルン+"}), W(monster_rows::kWord478, 3411),
                                     Colour(122), HoldFlagged(172, 0), Marker(12), kPurunCommon);
constexpr auto kPurunFlying2 = Steps(S(43, 20, 11, 6, 63), Named({"飛びプルリン+"}), W(monster_rows::kWord478, 3411),
                                     Colour(122), HoldFlagged(167, 0), Marker(22), kPurunCommon);
constexpr auto kPurunFlying3 = Steps(S(120, 45, 15, 8, 800), Named({"飛びプルンプリン+"}),
                                     W(monster_rows::kWord478, 3411), Colour(122), HoldFlagged(162, 0), Marker(32),
                                     kPurunCommon);
constexpr auto kPurunVanishing = Steps(W(monster_rows::kWord478, 3411), Off(CharaRecord::kInvisibleCounter),
                                       B(CharaRecord::kSubState, 9), Colour(160), kPurunCommon);
constexpr auto kPurunVanishing1 = Steps(S(35, 17, 8, 4, 27), Named({"消えプルン+"}), HoldFlagged(172, 64), Marker(13),
                                        kPurunVanishing);
constexpr auto kPurunVanishing2 = Steps(S(43, 20, 11, 6, 63), Named({"消えプルリン+"}), HoldFlagged(167, 64),
                                        Marker(23), kPurunVanishing);
constexpr auto kPurunVanishing3 = Steps(S(120, 45, 15, 8, 800), Named({"消えプルンプリン+"}), HoldFlagged(162, 64),
                                        Marker(33), kPurunVanishing);

// clang-format off
constexpr RuleLine kDisguiseFamilyLines[] = {
    // 兵隊アリ, 隊長アリ, 将軍アリ.
    Default(100, 1), S(58, 28, 18, 2, 65),
    Variant(100, 2, 21).Odds(kDisguiseOdds32Or64), S(90, 40, 20, 2, 650), Named({"初代隊長アリ+"}),
        B(game::LowByte(CharaRecord::kLevel), 1), Byte482(), Colour(152), Marker(21),
    Default(100, 2), S(90, 40, 20, 2, 650),
    Variant(100, 3, 31).Odds(kDisguiseOdds32Or64), S(150, 55, 25, 2, 2450), Named({"大将アリ+"}),
        B(game::LowByte(CharaRecord::kLevel), 1), Byte482(), Colour(152), Marker(31),
    Default(100, 3), S(150, 50, 25, 4, 2450),
    // ミドロ, ゲドロ, オドロ, ドドロ.
    Variant(102, 1, 1).Odds(32), S(60, 5, 15, 2, 50), Named({"ミドーロ+"}), Colour(116), Marker(1),
    Variant(102, 2, 1).Odds(32), S(100, 10, 20, 2, 100), Named({"ゲドーロ+"}), Colour(116), Marker(1),
    Variant(102, 3, 1).Odds(32), S(135, 20, 20, 2, 200), Named({"オドーロ+"}), Rt(0), Colour(116), Marker(1),
    StepAt(102, 4).Odds(kDisguiseModes3To7), Ap(238, 13),
    Variant(102, 4, 1).Odds(32), Colour(116), Marker(1),
    Fired(102, 4).Odds(kDisguiseModes3To7), S(145, 15, 25, 2, 400), Named({"黒オドーロ+"}),
    Fired(102, 4).Odds(kDisguiseModes0To2), S(145, 30, 25, 2, 400), Named({"ドドーロ+"}), Rt(0),
    Default(102, 4).Odds(kDisguiseModes3To7), Named({"黒オドロ+"}),
    // チンタラ, ちゅうチンタラ, おおチンタラ.
    StepAt(103, 1), S(6, 2, 3, 1, 3),
    StepAt(103, 2), S(25, 20, 7, 1, 22),
    StepAt(103, 3), S(80, 45, 10, 1, 300),
    // カラス天狗, ハヤブサ天狗, イヌワシ天狗: lines by key, chosen by its rule.
    Variant(104, 1, kTenguKeyRandom), Named({"デタラメカラス+"}), Colour(152),
    Variant(104, 2, kTenguKeyRandom), Named({"デタラメハヤブサ+"}), Colour(152),
    Variant(104, 3, kTenguKeyRandom), Named({"デタラメイヌワシ+"}), Colour(152),
    Variant(104, 1, kTenguKeyBlack), Named({"黒カラス+"}),
    Variant(104, 2, kTenguKeyBlack), Named({"黒ハヤブサ+"}),
    Variant(104, 3, kTenguKeyBlack), Named({"黒イヌワシ+"}),
    Default(104, 1), S(16, 5, 5, 2, 12),
    Default(104, 2), S(40, 10, 10, 2, 40),
    // ダイキライ, エレーキライ, チョーキライ.
    StepAt(105, 1), S(50, 31, 30, 2, 550),
    StepAt(105, 2), S(80, 30, 10, 2, 150),
    StepAt(105, 3), S(150, 50, 25, 2, 1500),
    // ロケットイノシシ, ジェットイノシシ, ソニックイノシシ.
    Variant(106, 1, 1).Odds(kDisguiseOdds32Or64), Named({"かっとびイノシシ+"}), kBoarEdits,
    Variant(106, 2, 1).Odds(kDisguiseOdds32Or64), Named({"激突イノシシ+"}), kBoarEdits,
    Variant(106, 3, 1).Odds(kDisguiseOdds32Or64), S(150, 60, 20, 2, 1500), Named({"壊滅イノシシ+"}), kBoarEdits,
    Default(106, 3), S(150, 60, 20, 2, 1500),
    // ひまガッパ.
    StepAt(107, 1).If(DisguiseMadeAboveFloor9), Named({"いやガッパ+"}),
    StepAt(107, 1).If(DisguiseMadeUpToFloor9), Colour(152), Marker(1),
    // 馬武者, 荒馬ザムライ, あばれ馬将軍, 乱れ馬王.
    Variant(108, 3, 1).Odds(kDisguiseOdds32Or64), S(68, 25, 20, 2, 165), Named({"64あばれ馬将軍+"}), Colour(152),
        Marker(1),
    Variant(108, 4, 1).Odds(kDisguiseOdds32Or64), S(160, 45, 12, 2, 1500), Named({"64乱れ馬王+"}), Colour(152),
        Marker(1),
    Default(108, 4), S(120, 50, 12, 4, 2000),
    // パ王, パオパ王, パオパ王ーン: lines by code, chosen by its rule.
    Variant(109, 1, 11), Named({"魔象+"}), HoldStaffPicked(PickDisguiseMazouStaff, monster_rows::kStaffCharges).IfHolding(),
        LevelTo(3), Byte482(), Colour(116), Marker(11),
    Variant(109, 1, 12), Named({"64パ王+"}), HoldStaff(360, kStaffFlagsAndCharges).IfHolding(), LevelTo(2), Byte482(),
        Colour(152), Marker(12),
    Variant(109, 2, 21), Named({"パオ魔象+"}), HoldStaff(358, kStaffFlagsAndCharges).IfHolding(), LevelTo(1), Byte482(),
        Colour(116), Marker(21),
    Variant(109, 2, 22), Named({"64パオパ王+"}), HoldStaff(361, kStaffFlagsAndCharges).IfHolding(), LevelTo(3),
        Byte482(), Colour(152), Marker(22),
    Variant(109, 3, 31), S(130, 48, 18, 2, 3500), Named({"パオ魔象ーン+"}),
        HoldStaffPicked(PickDisguiseMazouKingStaff, monster_rows::kStaffCharges).IfHolding(), Byte482(), Colour(116),
        Marker(31),
    Variant(109, 3, 32), S(130, 48, 18, 2, 3500), Named({"64パオパ王ーン+"}),
        HoldStaff(374, kStaffFlagsAndCharges).IfHolding(), Byte482(), Colour(152), Marker(32),
    Variant(109, 3, 33), S(130, 48, 18, 8, 8000), Named({"パオパオオーン+"}), Colour(160),
        HoldFlagged(333, 64).Chance(kDisguiseHeldChance), Byte482(), Marker(33),
    Default(109, 3), S(130, 48, 18, 2, 2500),
    // バットカンガルー, エビルカンガルー, デビルカンガルー.
    Variant(110, 1, 11).F(19, 21).Odds(ModeOdds(8).In({0, 1, 3}, 16).In({2}, 0)), kKangarooEdits1,
    Variant(110, 1, 11).F(10, 15).Odds(ModeOdds::Only({2}, 8)), kKangarooEdits1,
    Variant(110, 1, 11).F(36, 38).Odds(ModeOdds::Only({2}, 8)), kKangarooEdits1,
    Variant(110, 1, 11).Odds(kDisguiseByMarkerOnly), kKangarooEdits1,
    Variant(110, 2, 21).F(36, 40).Odds(ModeOdds::Only({0, 3}, 32).In({4, 6}, 64)), kKangarooEdits2,
    Variant(110, 2, 21).F(47, 52).Odds(ModeOdds::Only({0, 3}, 32).In({4, 6}, 64)), kKangarooEdits2,
    Variant(110, 2, 21).F(26, 30).Odds(ModeOdds::Only({1}, 32).In({5, 7}, 64)), kKangarooEdits2,
    Variant(110, 2, 21).F(18, 19).Odds(ModeOdds::Only({2}, 64)), kKangarooEdits2,
    Variant(110, 2, 21).F(26, 29).Odds(ModeOdds::Only({2}, 64)), kKangarooEdits2,
    Variant(110, 2, 21).F(43, 44).Odds(ModeOdds::Only({2}, 64)), kKangarooEdits2,
    Variant(110, 2, 21).Odds(kDisguiseByMarkerOnly), kKangarooEdits2,
    Variant(110, 3, 31).F(61, 65).Odds(ModeOdds::Only({0, 3}, 32).In({4, 6}, 64)), kKangarooEdits3,
    Variant(110, 3, 31).F(71, 75).Odds(ModeOdds::Only({0, 3}, 32).In({4, 6}, 64)), kKangarooEdits3,
    Variant(110, 3, 31).F(82, 86).Odds(ModeOdds::Only({0, 3}, 32).In({4, 6}, 64)), kKangarooEdits3,
    Variant(110, 3, 31).F(94, 99).Odds(ModeOdds::Only({0, 3}, 32).In({4, 6}, 64)), kKangarooEdits3,
    Variant(110, 3, 31).F(41, 50).Odds(ModeOdds::Only({1}, 32).In({5, 7}, 64)), kKangarooEdits3,
    Variant(110, 3, 31).F(61, 70).Odds(ModeOdds::Only({1}, 32).In({5, 7}, 64)), kKangarooEdits3,
    Variant(110, 3, 31).F(48, 99).Odds(ModeOdds::Only({2}, 64)), kKangarooEdits3,
    Variant(110, 3, 31).Odds(kDisguiseByMarkerOnly), kKangarooEdits3,
    // タイガーウッホ, タイガーウホホ, タイガーウホーン.
    StepAt(111, 1, 2), DropHeld(),
    Variant(111, 3, 1).Odds(1), S(160, 50, 15, 8, 6000), Named({"タイガーウホホホホーン+"}), Colour(160), Ap(222, 2),
        Ap(222, 6), HoldMarked(279, 65).IfHoldsNothing().Chance(kDisguiseHeldChance), Marker(1),
    Default(111, 3), S(160, 50, 15, 2, 3000),
    // しおいやん.
    Variant(112, 1, 11).F(3, 4).Odds(8), kShioiyanEdits,
    Variant(112, 1, 11).Odds(kDisguiseByMarkerOnly), kShioiyanEdits,
    // ケンゴウ, イアイ, シハン: level 3 by key, chosen by its rule.
    Variant(113, 1, 1).Odds(ModeOdds(16).In({2}, 32).InTrapModes(kAlways)), S(40, 25, 12, 2, 60), Named({"足軽どん+"}),
        Ap(272, 12), Colour(152), Marker(1),
    Variant(113, 2, 1).Odds(ModeOdds(32).In({3}, 128).InTrapModes(kAlways)), Named({"侍どん+"}), Ap(273, 12),
        W(monster_rows::kWord478, 3338), Colour(152), Marker(1),
    Variant(113, 3, kLordKeyGeneral), Named({"大将どん+"}), SetBits(monster_rows::kByte343, 2), Colour(152), Marker(1),
        Ap(274, 12),
    Variant(113, 3, kLordKeyTono), Named({"殿様どん+"}), SetBits(monster_rows::kByte343, 4), Colour(116), Marker(2),
        Ap(274, 12),
    // シャーガ, ナシャーガ, ラシャーガ: level 3 by key, chosen by its rule.
    Variant(114, 1, 1).Odds(128), Named({"竜族イダテン+"}), B(monster_rows::kByte342, 73), Colour(152), Marker(1),
    Variant(114, 2, 1).Odds(ModeOdds(64).In({2}, 32).InTrapModes(32)), S(86, 30, 15, 4, 300), Named({"竜族シップウ+"}),
        Ap(200, 10), Ap(200, 12), B(monster_rows::kByte342, 201), Colour(152), Marker(1),
    Variant(114, 3, kDragonKeyDaireppu), S(140, 65, 20, 6, 3000), Named({"竜族ダイレップウ+"}), Pk(), Ap(200, 12),
        B(monster_rows::kByte342, 201), Colour(116), Marker(2),
    Variant(114, 3, kDragonKeyKamikaze), S(140, 65, 20, 6, 3000), Named({"竜族カミカゼ+"}), Ap(200, 10), Ap(200, 12),
        B(monster_rows::kByte342, 201), Colour(152), Marker(1),
    Default(114, 3), S(140, 65, 20, 2, 3000),
    // オトト兵.
    StepAt(115, 2, kDisguiseAnyLevel).Odds(ModeOdds::Only({0, 1}, 9)), Equip(22, 1, 16, 19),
    // プチフェニックス.
    Variant(116, 0, kDisguiseAnyLevel, 1).Odds(ModeOdds(32).In({2}, 16).InTrapModes(16)), S(5, 25, 99, 4, 777),
        Named({"フェニックス+"}), Colour(116), Marker(1),
    // ボーンドラゴン.
    StepAt(117, 1), S(20, 23, 20, 2, 64),
    StepAt(117, 2), S(30, 48, 30, 2, 800),
    StepAt(117, 3), S(40, 75, 45, 2, 3000),
    // アイアンヘッド, チェインヘッド, ギガヘッド.
    Variant(118, 1, 1).Odds(ModeOdds(128).In({0, 1}, 32)), S(75, 37, 10, 2, 200), Named({"初代アイアンヘッド+"}),
        Ap(200, 12), Ap(200, 2), Ap(200, 3), Colour(152), DropHeld(), Marker(1),
    Default(118, 1), S(75, 32, 10, 2, 200),
    Default(118, 1).Odds(ModeOdds::Only({4, 5, 6, 7}, 169)), DropHeld(),
    Default(118, 1).If(HoldsNothingAndMayHold).Odds(ModeOdds::Only({2}, 65)), HoldFlagged(23, 1),
    Variant(118, 2, 1).Odds(ModeOdds(128).In({0, 1}, 32)), S(110, 43, 15, 2, 400), Named({"初代チェインヘッド+"}),
        Off(CharaRecord::kSealedCounter), Colour(152), DropHeld(), Marker(1),
    Default(118, 2), S(110, 38, 15, 2, 400),
    Default(118, 2).If(HoldsNothingAndMayHold).Odds(ModeOdds::Only({2}, 4)), HoldFlagged(23, 1),
    Variant(118, 3, 1).Odds(ModeOdds(128).In({0, 1}, 32)), S(140, 85, 30, 2, 3500), Named({"初代ギガヘッド+"}),
        Off(CharaRecord::kSealedCounter), Colour(152), DropHeld(), Marker(1),
    Default(118, 3), S(140, 80, 30, 2, 3500),
    Default(118, 3).If(HoldsNothingAndMayHold).Odds(ModeOdds::Only({2}, 4)), HoldFlagged(23, 1),
    // ムーロン, イェンロン, シンロン.
    StepAt(119, 1, 2), DropHeld(),
    Variant(119, 3, 1).Odds(ModeOdds(16).In({2}, 8).InTrapModes(8)), S(150, 40, 14, 6, 3000), Named({"神龍+"}),
        Colour(152), Marker(1),
    Fired(119, 3).Odds(kDisguiseModes0To3), HoldFlagged(109, 0).IfHoldsNothing().Chance(kDisguiseHeldChance),
    // ジャガン仮面, ジャガー王子, ジャガール王.
    StepAt(120, 1), S(36, 15, 16, 2, 66),
    StepAt(120, 2), S(70, 30, 17, 2, 99),
    StepAt(120, 3), S(120, 45, 25, 2, 666),
    StepAt(120, 1, 3).Odds(4), HoldFlagged(566, 5, 666),
    // プルン, プルリン, プルンプリン: lines by code, chosen by its rule.
    Variant(121, 1, 11), kPurunFleeing1,
    Variant(121, 1, 12), kPurunFlying1,
    Variant(121, 1, 13), kPurunVanishing1,
    Variant(121, 2, 21), kPurunFleeing2,
    Variant(121, 2, 22), kPurunFlying2,
    Variant(121, 2, 23), kPurunVanishing2,
    Variant(121, 3, 31), kPurunFleeing3,
    Variant(121, 3, 32), kPurunFlying3,
    Variant(121, 3, 33), kPurunVanishing3,
    // うしわか丸, クロウ丸, ヨシツネ丸.
    Variant(122, 1, 11).F(2, 4).Odds(kStaffBoyOdds), kStaffBoyEdits1,
    Variant(122, 1, 11).F(3, 4).Odds(kStaffBoyMode2Odds), kStaffBoyEdits1,
    Variant(122, 1, 11).Odds(kDisguiseByMarkerOnly), kStaffBoyEdits1,
    Fired(122, 1).Odds(kDisguiseNotMode3), LevelTo(2),
    Fired(122, 1).Odds(kDisguiseMode3), LevelTo(1),
    Default(122, 1), S(10, 5, 4, 2, 5),
    Variant(122, 2, 21).F(11, 13).Odds(kStaffBoyOdds), kStaffBoyEdits2,
    Variant(122, 2, 21).Odds(kDisguiseByMarkerOnly), kStaffBoyEdits2,
    Fired(122, 2).Odds(kDisguiseNotMode3), LevelTo(2),
    Fired(122, 2).Odds(kDisguiseMode3), LevelTo(1),
    Default(122, 2), S(41, 18, 15, 2, 48),
    Variant(122, 3, 31).F(17, 18).Odds(kStaffBoyOdds), kStaffBoyEdits3,
    Variant(122, 3, 31).F(14, 15).Odds(kStaffBoyMode2Odds), kStaffBoyEdits3,
    Variant(122, 3, 31).Odds(kDisguiseByMarkerOnly), kStaffBoyEdits3,
    Fired(122, 3).Odds(kDisguiseMode2), LevelTo(2),
    Fired(122, 3).Odds(kDisguiseNotMode2), LevelTo(1),
    Default(122, 3), S(60, 20, 20, 2, 90),
};
// clang-format on

// ---- Families with their own draw logic.

constexpr std::uint16_t kBlackOdoroFamily = 102;
constexpr std::uint16_t kBlackOdoroLevel = 4;
// A marker that DisguiseRule104 reads but does not store: it leads straight to the rare ending,
// whose own mark is kTenguKeyBlack.
constexpr std::uint8_t kTenguRareMarker = 5;
constexpr std::uint8_t kTenguRareColour = 160;
constexpr std::uint16_t kTenguRareItem = 569;

bool IsDisguiseTrapMode(std::int32_t mode) { return mode >= 4 && mode <= 7; }

// 天狗: undisguised, only its marker names it; disguised, the level's status,
// then a rare name (V), a character name (W) or a table name (X), drawn
// without a marker.
WriteBackMask DisguiseRule104(std::span<const RuleLine> lines, MonsterVisit& v) {
    using Naming = VeyraHackReadjustment::DisguiseNaming;
    const game::ObjView r = v.record;
    // Family 0 means no disguise. Such a monster gets no draw, and a marker other than 1 and 2
    // changes nothing.
    if (r[CharaRecord::kMimicKind] == 0) {
        const bool named = v.marker == kTenguKeyRandom || v.marker == kTenguKeyBlack;
        return named ? rr::RunVariant(lines, v.marker, v) : 0;
    }
    // Key 0 runs the Default lines, which exist for levels 1 and 2; at level 3 the monster keeps
    // its status.
    WriteBackMask mask = rr::RunVariant(lines, 0, v);
    // The starting value covers what the branches below leave out: a marker other than 0, 99 and
    // 5, such as the 1 stored by the character ending, leads to a character name again.
    enum class Ending : std::uint8_t { kRare, kCharacter, kTable } ending = Ending::kCharacter;
    if (v.marker == 0) {
        // 17 of 256 leave the table names, about 1 in 15. Of those, 1 in 256 is rare, which makes
        // 17 in 65536 or about 1 in 3855 overall.
        if (game::GetRandomBelow(256) < 17) {
            ending = game::GetRandomBelow(256) < 1 ? Ending::kRare : Ending::kCharacter;
        } else {
            ending = Ending::kTable;
        }
    } else if (v.marker == kDisguiseNoVariant) {
        ending = Ending::kTable;
    } else if (v.marker == kTenguRareMarker) {
        ending = Ending::kRare;
    }
    switch (ending) {
    case Ending::kRare:
        r.Set(CharaRecord::kByte497, kTenguRareColour);
        VeyraHackReadjustment::NameDisguisedMonster(r, Naming::kRareTable);
        if (game::GetRandomBelow(256) < kDisguiseHeldChance) game::SetCharaHeldItemKindMain(kTenguRareItem, 1, 0, r);
        r.Set(CharaRecord::kTierByte498, kTenguKeyBlack);
        break;
    case Ending::kCharacter:
        VeyraHackReadjustment::NameDisguisedMonster(r, Naming::kCharacterName);
        r.Set(CharaRecord::kTierByte498, kTenguKeyRandom);
        break;
    case Ending::kTable:
        // The draw comes first and runs in each mode. Only if it gave no name, a disguise as 102
        // at level 4 in mode 3 or higher becomes 黒オドロ+; as only the lookalike table lists that
        // pair, this happens in 7 of 8 draws. The name carries its own mark.
        if (!VeyraHackReadjustment::NameDisguisedMonster(r, Naming::kDrawnTable) && v.mode >= 3 &&
            r[CharaRecord::kMimicKind] == kBlackOdoroFamily && r[CharaRecord::kMimicLevel] == kBlackOdoroLevel) {
            game::SetCharaName(r, "黒オドロ+");
        }
        break;
    }
    return mask;
}

// パ王's draws by level, mode and floor.
using DisguiseModeSet = std::uint8_t;
// One bit for each mode: {0, 1, 3} becomes 1 + 2 + 8 = 11. Eight bits hold modes 0 to 7, and a
// higher mode in the list would be lost in the cast.
constexpr DisguiseModeSet DisguiseModes(std::initializer_list<int> modes) {
    DisguiseModeSet set = 0;
    for (const int mode : modes) set = static_cast<DisguiseModeSet>(set | 1u << mode);
    return set;
}
bool InDisguiseModes(DisguiseModeSet set, std::int32_t mode) {
    // The range is tested before the shift, because shifting by a negative or too large count is
    // undefined in C++. A mode outside the range belongs to no set.
    return mode >= 0 && mode < static_cast<std::int32_t>(rr::kDungeonModes) && (set >> mode & 1u) != 0;
}
enum class DisguiseParity : std::uint8_t { kEvery, kEven, kOdd };

struct PaouBand {
    DisguiseModeSet modes;
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    DisguiseParity parity = DisguiseParity::kEvery;
    // Level 3's rare draw (n in 512), then the two variants' shares of 256.
    std::uint16_t rare = 0;
    // first and second together must not pass 256: their sum is the chance that there is a variant
    // at all, their proportion decides which.
    std::uint16_t first = 0;
    std::uint16_t second = 0;

    bool Holds(std::int32_t mode, std::uint16_t floor) const {
        if (!InDisguiseModes(modes, mode) || floor < firstFloor || floor > lastFloor) return false;
        if (parity == DisguiseParity::kEven) return floor % 2 == 0;
        if (parity == DisguiseParity::kOdd) return floor % 2 == 1;
        return true;
    }
};

// Level 1: (T, S) as the first variant's share S and the second's T - S.
constexpr PaouBand PaouLevel1(std::initializer_list<int> modes, std::uint16_t lo, std::uint16_t hi, std::uint16_t t,
                              std::uint16_t s) {
    // With t 256 and s 224 the shares are 224 and 32. s must not exceed t, since the difference is
    // unsigned and would wrap to a large share.
    return {DisguiseModes(modes), lo, hi, DisguiseParity::kEvery, 0, s, static_cast<std::uint16_t>(t - s)};
}
// Level 2: C, so T = 2C and S = C.
constexpr PaouBand PaouLevel2(std::initializer_list<int> modes, std::uint16_t lo, std::uint16_t hi, std::uint16_t c) {
    // The argument is one variant's share, not the total: 32 gives 64 in 256 for both, an eighth
    // for each.
    return {DisguiseModes(modes), lo, hi, DisguiseParity::kEvery, 0, c, c};
}
constexpr PaouBand PaouLevel3(std::initializer_list<int> modes, std::uint16_t lo, std::uint16_t hi,
                              DisguiseParity parity, std::uint16_t s, std::uint16_t t31, std::uint16_t t32) {
    return {DisguiseModes(modes), lo, hi, parity, s, t31, t32};
}
constexpr DisguiseParity kPaouEven = DisguiseParity::kEven;
constexpr DisguiseParity kPaouOdd = DisguiseParity::kOdd;
constexpr DisguiseParity kPaouEvery = DisguiseParity::kEvery;

// On floors 17 and 18 the shares add up to 256 in the modes listed, so an unmarked monster there
// does not stay plain. Mode 2 has only floors 12 and 13, with one in two.
constexpr PaouBand kPaouBands1[] = {
    PaouLevel1({0, 1}, 17, 18, 256, 128), PaouLevel1({0, 1}, 19, 19, 64, 32),
    PaouLevel1({2}, 12, 13, 128, 64),
    PaouLevel1({3}, 17, 18, 256, 224),    PaouLevel1({3}, 19, 19, 128, 96),
    PaouLevel1({4, 6}, 17, 18, 256, 224), PaouLevel1({4, 6}, 19, 19, 64, 32),
    PaouLevel1({5, 7}, 17, 18, 256, 128), PaouLevel1({5, 7}, 19, 19, 128, 64),
};
constexpr PaouBand kPaouBands2[] = {
    PaouLevel2({0, 1, 3}, 25, 30, 32), PaouLevel2({5, 7}, 25, 30, 16),
    PaouLevel2({0, 3}, 36, 38, 32), PaouLevel2({0, 3}, 47, 49, 32),
    PaouLevel2({2}, 18, 21, 16),
    PaouLevel2({4, 6}, 25, 30, 16), PaouLevel2({4, 6}, 36, 38, 16), PaouLevel2({4, 6}, 47, 49, 16),
};
// Where parity is set, neighbouring floors offer different variants. In mode 0 floor 70 has the
// rare draw and 16 in 256 for code 31, floor 71 the rare draw and 32 in 256 for code 32; floor 86
// has both and no rare one.
constexpr PaouBand kPaouBands3[] = {
    PaouLevel3({0, 3}, 68, 85, kPaouEven, 1, 16, 0),  PaouLevel3({0, 3}, 68, 85, kPaouOdd, 1, 0, 32),
    PaouLevel3({0, 3}, 86, 86, kPaouEvery, 0, 16, 32),
    PaouLevel3({1}, 71, 75, kPaouEven, 0, 16, 0),     PaouLevel3({1}, 71, 75, kPaouOdd, 0, 0, 32),
    PaouLevel3({1}, 76, 84, kPaouEven, 1, 16, 0),     PaouLevel3({1}, 76, 84, kPaouOdd, 1, 0, 32),
    PaouLevel3({1}, 85, 85, kPaouEvery, 0, 16, 32),
    PaouLevel3({5, 7}, 71, 75, kPaouEven, 0, 8, 0),   PaouLevel3({5, 7}, 71, 75, kPaouOdd, 0, 0, 16),
    PaouLevel3({5, 7}, 76, 84, kPaouEven, 1, 8, 0),   PaouLevel3({5, 7}, 76, 84, kPaouOdd, 1, 0, 16),
    PaouLevel3({5, 7}, 85, 85, kPaouEvery, 0, 16, 32),
    PaouLevel3({4, 6}, 68, 85, kPaouEven, 1, 8, 0),   PaouLevel3({4, 6}, 68, 85, kPaouOdd, 1, 0, 16),
    PaouLevel3({4, 6}, 86, 86, kPaouEvery, 0, 8, 16),
    PaouLevel3({2}, 28, 31, kPaouEvery, 0, 8, 16),    PaouLevel3({2}, 39, 43, kPaouEvery, 0, 8, 16),
    PaouLevel3({2}, 51, 0xFFFF, kPaouEven, 0, 0, 16), PaouLevel3({2}, 51, 0xFFFF, kPaouOdd, 1, 8, 0),
};

// Of the level's two variants (first, second): 0 for none. A marker picks
// without drawing (99: none; the first's code: the first; else the second).
PaouBand PaouBandOf(std::span<const PaouBand> bands, const MonsterVisit& v) {
    const auto found = std::ranges::find_if(bands, [&](const PaouBand& b) { return b.Holds(v.mode, v.currentFloor); });
    // An empty band has no shares, so on a floor outside the windows the later draws end in code 0
    // without a special case.
    return found == bands.end() ? PaouBand{} : *found;
}
std::uint8_t PaouDrawnCode(const PaouBand& band, std::uint8_t firstCode, std::uint8_t secondCode) {
    const std::uint32_t t = band.first + band.second;
    // The first draw decides whether there is a variant, the second which. On floor 19 in mode 0,
    // t is 64: a quarter of the monsters, half of them with each code. A t of 0 returns here,
    // before a draw below 0 could be asked for.
    if (game::GetRandomBelow(256) >= t) return 0;
    return game::GetRandomBelow(t) < band.first ? firstCode : secondCode;
}
std::uint8_t PaouMarkedCode(std::uint8_t marker, std::uint8_t firstCode, std::uint8_t secondCode) {
    if (marker == kDisguiseNoVariant) return 0;
    return marker == firstCode ? firstCode : secondCode;
}

constexpr std::uint16_t kPaouFullMonster = 261;
constexpr std::uint16_t kPaouFullFirstFloor = 68;
constexpr std::uint16_t kPaouFullLastFloor = 83;
// Mode 2 has a first floor only; the other modes end at 83.
constexpr std::uint16_t kPaouFullMode2FirstFloor = 28;

// The level the code 31 and 32 variants store, by mode and floor.
std::uint16_t PaouLevelOf31(std::int32_t mode, std::uint16_t floor) {
    // In modes 1, 5 and 7 floor 85 is the exception. The staff tables of type 15, whose mode is 1,
    // show the same split: kL5 stands in kType15A2 on even floors from 72 and in kType15A1 on
    // floor 85. A change on one side calls for a look at the other.
    if (mode == 1 || mode == 5 || mode == 7) return floor == 85 ? 1 : 2;
    if (mode == 3) return floor == 86 ? 2 : 1;
    return 2;
}
std::uint16_t PaouLevelOf32(std::int32_t mode, std::uint16_t floor) {
    if (mode == 2) return 1;
    // Floor 86 gives 1 in modes 0, 4 and 6. In type 16, whose mode is 0, kType16A1 holds 374, the
    // staff of this variant, on that floor, while kType16A2 holds it on the odd floors before.
    if (mode == 0 || mode == 4 || mode == 6) return floor == 86 ? 1 : 2;
    return 2;
}

// パ王: two variants per level by floor windows of each mode; a plain パ王
// of level 1 deep enough becomes パオパ王ーン.
WriteBackMask DisguiseRule109(std::span<const RuleLine> lines, MonsterVisit& v) {
    const std::uint16_t level = v.level;
    // The codes and the choice of bands below are made for levels 1 to 3; another level leaves
    // with nothing written.
    if (level < 1 || level > 3) return 0;
    // Level 2 gives 21 and 22, the keys of the variant lines in kDisguiseFamilyLines; code 0 means
    // plain.
    const std::uint8_t firstCode = static_cast<std::uint8_t>(level * 10 + 1);
    const std::uint8_t secondCode = static_cast<std::uint8_t>(level * 10 + 2);
    std::uint8_t code = 0;
    if (level == 3) {
        constexpr std::uint8_t kRareCode = 33;
        if (v.marker == 0) {
            const PaouBand band = PaouBandOf(kPaouBands3, v);
            // The rare draw goes first, at 1 in 512 where the band allows it and impossible where
            // rare is 0. Only when it misses do the two common variants get their draw.
            code = game::GetRandomBelow(512) < band.rare ? kRareCode : PaouDrawnCode(band, firstCode, secondCode);
        } else if (v.marker == kRareCode) {
            code = kRareCode;
        } else {
            code = PaouMarkedCode(v.marker, firstCode, secondCode);
        }
    } else if (v.marker == 0) {
        code = PaouDrawnCode(PaouBandOf(level == 1 ? std::span<const PaouBand>(kPaouBands1) : kPaouBands2, v),
                             firstCode, secondCode);
    } else {
        code = PaouMarkedCode(v.marker, firstCode, secondCode);
    }
    // The rows of codes 31 to 33 hold no LevelTo step, unlike those of levels 1 and 2, because
    // their level depends on mode and floor; it is stored below, after the rows have run.
    const WriteBackMask mask = rr::RunVariant(lines, code, v);
    const game::ObjView r = v.record;
    if (level == 1 && code == 0) {
        // No window for level 1 lies beyond floor 19, so down here an unmarked monster is always
        // plain and becomes monster 261: from floor 28 in mode 2, on floors 68 to 83 in other
        // modes.
        const bool deep = v.mode == 2 ? v.currentFloor >= kPaouFullMode2FirstFloor
                                      : v.currentFloor >= kPaouFullFirstFloor && v.currentFloor <= kPaouFullLastFloor;
        if (deep) game::ApplyMonsterToCharaAndDropItem(r, kPaouFullMonster, game::CharaChangeMode::kFull);
    } else if (code == firstCode && level == 3) {
        r.Set(CharaRecord::kLevel, PaouLevelOf31(v.mode, v.currentFloor));
    } else if (code == secondCode && level == 3) {
        r.Set(CharaRecord::kLevel, PaouLevelOf32(v.mode, v.currentFloor));
    } else if (code == 33) {
        r.Set(CharaRecord::kLevel, v.mode == 3 ? 2 : 1);
    }
    return mask;
}

// シハン: one draw against twice its chance, a second between its two.
WriteBackMask DisguiseRule113(std::span<const RuleLine> lines, MonsterVisit& v) {
    // Levels 1 and 2 have one variant each with its odds in the line itself, so the common path
    // serves them; level 3 has two that share one draw.
    if (v.level != 3) return rr::ApplyFamilyLines(lines, v);
    // h is one variant's share of 256. In modes 4 to 7 twice 128 makes the first draw certain, so
    // each comes in half the cases; otherwise 64 in 256 have a variant, an eighth for each.
    const std::uint32_t h = IsDisguiseTrapMode(v.mode) ? 128 : 32;
    std::uint8_t key = 0;
    if (v.marker == 0) {
        if (game::GetRandomBelow(256) < 2 * h) key = game::GetRandomBelow(2 * h) < h ? kLordKeyGeneral : kLordKeyTono;
    } else if (v.marker != kDisguiseNoVariant) {
        key = v.marker == kLordKeyGeneral ? kLordKeyGeneral : kLordKeyTono;
    }
    // 113 has no Default line for level 3, so with no variant there is nothing to run.
    return key == 0 ? 0 : rr::RunVariant(lines, key, v);
}

// ラシャーガ: one draw against its chance, a second between its two.
WriteBackMask DisguiseRule114(std::span<const RuleLine> lines, MonsterVisit& v) {
    if (v.level != 3) return rr::ApplyFamilyLines(lines, v);
    const std::uint32_t p = v.mode == 2 || IsDisguiseTrapMode(v.mode) ? 24 : 48;
    std::uint8_t key = 0;
    if (v.marker == 0) {
        if (game::GetRandomBelow(256) < p) {
            // 170 of 256 is about two thirds. With p at 48 that makes roughly 12 in 100 for the
            // first and 6 in 100 for the second; with 24, half of that.
            key = game::GetRandomBelow(256) < 170 ? kDragonKeyKamikaze : kDragonKeyDaireppu;
        }
    } else if (v.marker != kDisguiseNoVariant) {
        key = v.marker == kDragonKeyKamikaze ? kDragonKeyKamikaze : kDragonKeyDaireppu;
    }
    // Unlike the rule of 113 this also runs key 0, because the Default line gives the plain level
    // 3 monster its status.
    return rr::RunVariant(lines, key, v);
}

// プルン: 逃げ, 飛び or 消え; without a marker 逃げ in 4 of 6, else 飛び.
WriteBackMask DisguiseRule121(std::span<const RuleLine> lines, MonsterVisit& v) {
    const std::uint16_t level = v.level;
    if (level < 1 || level > 3) return 0;
    const bool mode2 = v.mode == 2;
    // All three are 0 in mode 2, so no variant can be drawn there and one comes from a marker
    // alone.
    const int p = mode2 ? 0 : 4;
    const int q = mode2 ? 0 : 2;
    const int rate = mode2 ? 0 : 6;
    const game::ObjView r = v.record;
    bool fires = v.marker != kDisguiseNoVariant;
    if (v.marker == 0) {
        // The range doubles with the level, so 6 hits mean about 4.7, 2.3 and 1.2 in 100. The
        // index is in bounds thanks to the level test above.
        constexpr std::uint32_t kRanges[] = {128, 256, 512};
        fires = game::GetRandomBelow(kRanges[level - 1]) < static_cast<std::uint32_t>(rate);
    }
    if (!fires) {
        // A plain monster's item is only exchanged, not given: with nothing held there is nothing
        // to do.
        if (game::GetCharaHeldItemAddress(r).IsZero()) return 0;
        const bool trap = IsDisguiseTrapMode(v.mode);
        // Level 1 changes only in modes 4 to 7 and level 3 not at all; level 2 gets 167, or 172
        // with the value 64 in those modes.
        if (level == 1 && trap) game::SetCharaHeldItemKindMain(172, 0, 0, r);
        if (level == 2) game::SetCharaHeldItemKindMain(trap ? 172 : 167, trap ? 64 : 0, 0, r);
        return 0;
    }
    const std::uint8_t first = static_cast<std::uint8_t>(level * 10 + 1);
    // Starts as the vanishing variant and is kept only when both tests fail. The second is 2 in 2,
    // so an unmarked monster that misses the first is flying, and vanishing needs a marker.
    std::uint8_t code = static_cast<std::uint8_t>(level * 10 + 3);
    if (game::MatchOrChance(v.marker, first, rate, p)) {
        code = first;
    } else if (game::MatchOrChance(v.marker, first + 1, q, q)) {
        code = static_cast<std::uint8_t>(first + 1);
    }
    WriteBackMask mask = rr::RunVariant(lines, code, v);
    // Only the vanishing codes 13, 23 and 33 go on. The ext record is touched only when the
    // monster has an address for one, and the mask bit must go with the change, as the mask tells
    // the caller what to write back.
    if (code % 10 == 3 && r[CharaRecord::kExtAddress] != 0) {
        v.ext.Set(game::ObjExtRecord::kByte0, 17);
        mask |= WriteBack::kExtByte0;
    }
    return mask;
}

// Families whose variants share a draw or depend on more than one line can express; each function
// receives the lines and decides which key to run. A new family goes here only if its odds do not
// fit the lines.
constexpr rr::FamilyCode kDisguiseFamilyCodes[] = {
    {104, DisguiseRule104}, {109, DisguiseRule109}, {113, DisguiseRule113},
    {114, DisguiseRule114}, {121, DisguiseRule121},
};

}  // namespace
}  // namespace readjustment_disguise

namespace readjustment_rows {

constexpr FamilyRuleTable kReadjustLines100To122{readjustment_disguise::kDisguiseFamilyLines};
constexpr std::span<const FamilyCode> kReadjustCodes100To122{readjustment_disguise::kDisguiseFamilyCodes};

}  // namespace readjustment_rows
}  // namespace hacks

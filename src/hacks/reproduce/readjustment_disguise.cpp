// The Readjustment pair's monsters of families 100-122, and the names of the
// monsters disguised as another family: tables of (family, level, name) rows
// matched against the disguise's family and level, the first match winning.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/character_name_pool.h"
#include "game/util/random.h"
#include "hacks/reproduce/readjustment.h"

namespace hacks {
namespace readjustment_disguise {
namespace {

using game::CharaRecord;

// Names without the mark, which the monster hook appends afterwards.
struct DisguiseNameRow {
    std::uint16_t family;
    std::uint16_t level;
    std::string_view name;
};

struct DisguiseNameTable {
    std::span<const DisguiseNameRow> rows;
    // The colour code (+497) a matched name brings.
    std::optional<std::uint8_t> colour;
};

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
constexpr std::uint32_t kDisguiseTableDraws = 8;
constexpr DisguiseNameTable kRareDisguiseTable{kDisguiseNamesRare, std::nullopt};
// Appended to the name when the rare table has no row.
constexpr std::string_view kUnknownDisguiseText = "?";

consteval bool DisguiseNamesFit() {
    for (const DisguiseNameTable& table : kDrawnDisguiseTables)
        for (const DisguiseNameRow& row : table.rows)
            if (row.name.size() >= game::kCharaNameMax) return false;
    for (const DisguiseNameRow& row : kRareDisguiseTable.rows)
        if (row.name.size() >= game::kCharaNameMax) return false;
    return true;
}
static_assert(DisguiseNamesFit(), "a disguise name leaves no room for the mark");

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

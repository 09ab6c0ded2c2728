// The custom item's definition written into the game's item tables at each
// floor start.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/util/bytes.h"
#include "game/util/sjis_text.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/records/item_definition.h"
#include "game/records/item_kind.h"
#include "game/records/item_tables.h"
#include "game/records/item_texts.h"
#include "items/original_item.h"

namespace items {

namespace {

using game::ItemClass;

// The kinds a column of the item table exists for.
enum class Kinds : std::uint8_t { kAll, kWeapons, kShields, kWeaponsAndShields, kStaffsAndPots, kTouteki };

constexpr bool Holds(Kinds kinds, std::uint16_t kind) {
    switch (kinds) {
    case Kinds::kAll:
        return kind >= 1 && kind < game::kItemKindCount;
    case Kinds::kWeapons:
        return game::IsItemClassKind(ItemClass::kWeapon, kind);
    case Kinds::kShields:
        return game::IsItemClassKind(ItemClass::kShield, kind);
    case Kinds::kWeaponsAndShields:
        return game::IsItemClassKind(ItemClass::kWeapon, kind) || game::IsItemClassKind(ItemClass::kShield, kind);
    case Kinds::kStaffsAndPots:
        return game::IsItemClassKind(ItemClass::kStaff, kind) || game::IsItemClassKind(ItemClass::kTsubo, kind);
    case Kinds::kTouteki:
        return game::IsItemClassKind(ItemClass::kTouteki, kind);
    }
    return false;
}

enum class Width : std::uint8_t { kByte, kWord };

// A record field of the definition and the item-table column it goes to.
struct FieldColumn {
    std::int32_t recordOffset;
    Kinds kinds;
    std::int32_t column;
    Width width;
};
constexpr std::array<FieldColumn, 21> kFieldColumns = {{
    {476, Kinds::kAll, 0, Width::kWord},
    {448, Kinds::kAll, 2, Width::kWord},
    {450, Kinds::kAll, 4, Width::kWord},
    {452, Kinds::kAll, 6, Width::kWord},
    {454, Kinds::kAll, 8, Width::kWord},
    {456, Kinds::kAll, 10, Width::kWord},
    {458, Kinds::kAll, 12, Width::kWord},
    {460, Kinds::kAll, 14, Width::kWord},
    {462, Kinds::kAll, 16, Width::kWord},
    {464, Kinds::kAll, 18, Width::kWord},
    {466, Kinds::kAll, 20, Width::kWord},
    {468, Kinds::kAll, 22, Width::kWord},
    {346, Kinds::kStaffsAndPots, 32, Width::kWord},
    {348, Kinds::kWeaponsAndShields, 32, Width::kByte},
    {348, Kinds::kTouteki, 32, Width::kWord},
    {350, Kinds::kWeaponsAndShields, 33, Width::kByte},
    {444, Kinds::kWeaponsAndShields, 34, Width::kByte},
    {352, Kinds::kWeaponsAndShields, 35, Width::kByte},
    {354, Kinds::kWeaponsAndShields, 36, Width::kWord},
    {356, Kinds::kWeapons, 40, Width::kWord},
    {358, Kinds::kWeapons, 42, Width::kWord},
}};

// The word written as the kind's name at every floor start.
struct CategoryWord {
    ItemClass itemClass;
    std::string_view word;
};
constexpr std::array<CategoryWord, 6> kCategoryWords = {{
    {ItemClass::kWeapon, "武"},
    {ItemClass::kShield, "盾"},
    {ItemClass::kRing, "腕輪"},
    {ItemClass::kScroll, "巻物"},
    {ItemClass::kStaff, "杖"},
    {ItemClass::kTsubo, "壺"},
}};

// The first kind of each class: only its category word is written.
constexpr std::array<std::uint16_t, 12> kBoundaryKinds = {44, 80, 128, 146, 156, 190, 255, 351, 387, 413, 565, 606};

// Name forms replace the game's name in place for these kinds.
constexpr std::array<ItemClass, 5> kNameFormClasses = {ItemClass::kTouteki, ItemClass::kGrass, ItemClass::kStaff,
                                                       ItemClass::kTsubo, ItemClass::kKind631To639};
constexpr int kLastOddNameForm = 10;
constexpr int kLastNameForm = 22;

// The byte that the game's tests of a bracelet kind are turned to: no test
// asks for it.
constexpr int kNoBraceletKind = 80;

// The price under the key when it fits the table's u16 columns.
std::optional<std::uint16_t> PriceOf(const std::map<std::int32_t, std::int32_t>& values, std::int32_t key) {
    const auto price = values.find(key);
    if (price == values.end() || price->second < 0 || price->second > 0xFFFF) return std::nullopt;
    return static_cast<std::uint16_t>(price->second);
}

// Where the kind's name lies in its ITEMDATA entry; kOtherNameColumn for
// the kinds of no row.
struct NameColumn {
    Kinds kinds;
    std::uint32_t column;
};
constexpr std::array<NameColumn, 4> kNameColumns = {{
    {Kinds::kWeapons, 44},
    {Kinds::kShields, 40},
    {Kinds::kStaffsAndPots, 34},
    {Kinds::kTouteki, 34},
}};
constexpr std::uint32_t kOtherNameColumn = 32;

std::uint32_t NameColumnOf(std::uint16_t kind) {
    const auto row = std::ranges::find_if(kNameColumns, [kind](const NameColumn& r) { return Holds(r.kinds, kind); });
    return row == kNameColumns.end() ? kOtherNameColumn : row->column;
}

bool IsNameFormKind(std::uint16_t kind) {
    return std::ranges::any_of(kNameFormClasses,
                               [kind](ItemClass itemClass) { return game::IsItemClassKind(itemClass, kind); });
}

// The id is a name form: n = 1-10 or an even n up to 22.
std::optional<int> NameFormBytes(std::int32_t id) {
    const std::int32_t n = id - TextId::kTableName;
    if (n < 1 || n > kLastNameForm || (n > kLastOddNameForm && n % 2 != 0)) return std::nullopt;
    return n;
}

// The text over a game text of `length` bytes at the block offset, cut on
// a character boundary so that it never runs into the text after it.
void WriteOver(game::DataOffset at, std::size_t length, std::string_view text) {
    game::WriteGameStrings(game::DataOffsets{at}, {game::CutSjisBytes(text, length)}, game::NulByte::kWrite);
}

void WriteTableName(std::uint16_t kind, std::string_view text) {
    const std::optional<game::DataOffset> entry = game::ItemDataEntryOf(kind);
    if (!entry) return;
    const game::DataOffset name = *entry + NameColumnOf(kind);
    WriteOver(name, game::GetOriginalDataString(name).size(), text);
}

void WriteNameForm(std::uint16_t kind, int bytes, std::string_view text) {
    if (game::IsScrollKind(kind)) {
        const int length = game::ScrollShortNameSite(kind, game::kShortNameLength);
        if (length > 0 && length == bytes) {
            const auto at = static_cast<std::uint32_t>(game::ScrollShortNameSite(kind, game::kShortNameOffset));
            WriteOver(game::DataOffset{at}, static_cast<std::size_t>(bytes), text);
        }
    } else if (IsNameFormKind(kind)) {
        const std::uint32_t at = game::ItemNameOffsetOfKind(kind);
        if (at != 0 && game::ItemNameTextOfKind(kind).size() == static_cast<std::size_t>(bytes)) {
            WriteOver(game::DataOffset{at}, static_cast<std::size_t>(bytes), text);
        }
    }
}

void WriteDescription(std::uint16_t ownKind, std::string_view text) {
    const game::ItemDefinition own(ownKind, game::DataSource::kPristine);
    const auto at = game::ItemMessageMap::kStart + static_cast<std::uint32_t>(own.descriptionOffset);
    WriteOver(at, own.description.size(), text);
}

}  // namespace

int OriginalItem::WriteItemData(std::uint16_t kind) {
    const auto category = std::ranges::find_if(
        kCategoryWords, [kind](const CategoryWord& row) { return game::IsItemClassKind(row.itemClass, kind); });
    if (category != kCategoryWords.end()) WriteItemDataText(kind, TextId::kTableName, category->word);
    if (std::ranges::find(kBoundaryKinds, kind) != kBoundaryKinds.end()) return 0;

    game::PatchBraceletSitesAlt(kind, kNoBraceletKind);
    for (const auto& [offset, value] : recordFields) WriteItemDataField(kind, offset, value);
    if (const std::optional<std::uint16_t> buy = PriceOf(values, ItemValue::kBuyPrice)) {
        game::SetItemDataField(kind, game::ItemDataTable::kBuyPrice, *buy);
        if (game::IsKairoKind(kind)) game::SetKairoTableWord(kind, game::CircuitRows::kPrice, *buy / 2);
    }
    if (const std::optional<std::uint16_t> sell = PriceOf(values, ItemValue::kSellPrice)) {
        game::SetItemDataField(kind, game::ItemDataTable::kSellPrice, *sell);
    }
    for (const auto& [id, text] : texts) WriteItemDataText(kind, id, text);
    return 0;
}

int OriginalItem::WriteItemDataField(std::uint16_t kind, std::int32_t recordOffset, std::uint16_t value) {
    bool known = false;
    for (const FieldColumn& row : kFieldColumns) {
        if (row.recordOffset != recordOffset) continue;
        known = true;
        if (!Holds(row.kinds, kind)) continue;
        if (row.width == Width::kByte) {
            game::SetItemDataByte(kind, row.column, game::SaturateToU8(value));
        } else {
            game::SetItemDataField(kind, row.column, value);
        }
    }
    return known ? 0 : -1;
}

void OriginalItem::WriteItemDataText(std::uint16_t kind, std::int32_t id, std::string_view text) {
    if (text.empty() && id != TextId::kDescription) return;  // a name is never blanked
    if (id == TextId::kDescription) {
        if (FitsInGameText(id, text)) WriteDescription(itemKind, text);
    } else if (id == TextId::kTableName) {
        WriteTableName(kind, text);
    } else if (const std::optional<int> bytes = NameFormBytes(id)) {
        WriteNameForm(kind, *bytes, text);
    }
}

}  // namespace items

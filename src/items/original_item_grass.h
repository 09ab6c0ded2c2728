#pragma once

// The custom grasses and seeds (item kinds 156 to 189). Each fills its
// definition from one row of the grass table over the fields every grass
// shares, and names its effect routine in the game's ITEM bank (the
// routine field +458, except the cold grass, whose effect the hacks that
// use it make). At floor start a grass links its generated routine over
// the game's routine of that id. The hack sets routineId, and the status
// grasses' row, before registering.
//
//   auto grass = std::make_unique<items::OriginalItemGrassFuuin>();
//   grass->routineId = 4044;
//   grass->statusId = 1946;
//   grass->firstValue = 5;
//   grass->secondValue = 255;
//   hack.AddOriginalItem(std::move(grass), 170, 1, hack::kToLastFloor);

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/script/chained_value_row.h"
#include "items/original_item.h"
#include "items/technique_item.h"

namespace items {

// The rows of the grass table, in table order.
enum class GrassRow : std::uint8_t {
    kChikara,
    kFuuin,
    kIkari,
    kIyashi,
    kIyashi2,
    kKajikami,
    kKiesari,
    kMetsubushi,
    kSeicho,
    kTokkouyaku,
    kTsumetasou,
    kYamabiko,
};
inline constexpr std::size_t kGrassRowCount = static_cast<std::size_t>(GrassRow::kYamabiko) + 1;

// What a grass links over its routine at floor start.
enum class GrassRoutine : std::uint8_t {
    // Nothing: the routine field stays unset too.
    kNone,
    // The strength seed's routine with its message and rows.
    kChikara,
    // The status row of OriginalItemGrassStat.
    kStatus,
    // HP plus `parameter`; at full HP, maximum HP plus 3.
    kIyashi,
    kKajikami,
    kTokkouyaku,
    // Cures the status `parameter`.
    kYamabiko,
    // The technique variable of OriginalItemGrassHigi.
    kTechnique,
};

// One grass's definition beyond the common part. `tableName` (empty: none)
// is the kind's name in the game's item table; `nameForms` go to SetTexts
// when the first is not empty.
struct GrassDefinition {
    GrassRow row;
    GrassRoutine routine;
    std::uint16_t parameter;
    std::int32_t buyPrice;
    std::int32_t sellPrice;
    std::string_view name;
    std::string_view reading;
    std::string_view description;
    std::string_view tableName;
    std::array<std::string_view, 11> nameForms;
};

const GrassDefinition& GrassDefinitionOf(GrassRow row);

// The intermediate base of the grasses.
class OriginalItemGrass : public OriginalItem {
public:
    // The definition fields every grass shares (+448, +450, +452, +462,
    // +464).
    void SetCommonInfo();

protected:
    // SetCommonInfo, the routine field (routineId) unless the row links
    // none, then the row's prices and texts.
    void SetGrassInfo(GrassRow row);
    // The base floor start, then the row's routine when the table gives
    // all its inputs (not the status and technique rows). Answers what the
    // base answers.
    int WriteGrassItemData(std::uint16_t kind, GrassRow row);
};

// A grass whose definition and routine are its row's.
template <GrassRow Row>
class OriginalItemGrassDefined : public OriginalItemGrass {
public:
    void SetItemInfo() override { SetGrassInfo(Row); }
    int WriteItemData(std::uint16_t kind) override { return WriteGrassItemData(kind, Row); }
};

using OriginalItemGrassChikara = OriginalItemGrassDefined<GrassRow::kChikara>;
using OriginalItemGrassIyashi = OriginalItemGrassDefined<GrassRow::kIyashi>;
using OriginalItemGrassIyashi2 = OriginalItemGrassDefined<GrassRow::kIyashi2>;
using OriginalItemGrassKajikami = OriginalItemGrassDefined<GrassRow::kKajikami>;
using OriginalItemGrassTokkouyaku = OriginalItemGrassDefined<GrassRow::kTokkouyaku>;
using OriginalItemGrassYamabiko = OriginalItemGrassDefined<GrassRow::kYamabiko>;
using OriginalItemGrassTsumetasou = OriginalItemGrassDefined<GrassRow::kTsumetasou>;

// The grasses that put the eater into a status: the row (status id, first
// value, r, r, r), r being the second value or, when that is 0, the first.
class OriginalItemGrassStat : public OriginalItemGrass {
public:
    // The base floor start, then the status routine of StatusRow.
    int WriteItemData(std::uint16_t kind) override;
    game::ChainedValueRow StatusRow() const;

    std::uint16_t statusId = 0;
    std::uint8_t firstValue = 0;
    // 0: the first value.
    std::uint8_t secondValue = 0;
};

template <GrassRow Row>
class OriginalItemGrassStatDefined : public OriginalItemGrassStat {
public:
    void SetItemInfo() override { SetGrassInfo(Row); }
};

using OriginalItemGrassFuuin = OriginalItemGrassStatDefined<GrassRow::kFuuin>;
using OriginalItemGrassIkari = OriginalItemGrassStatDefined<GrassRow::kIkari>;
using OriginalItemGrassKiesari = OriginalItemGrassStatDefined<GrassRow::kKiesari>;
using OriginalItemGrassMetsubushi = OriginalItemGrassStatDefined<GrassRow::kMetsubushi>;

// A grass with the technique fields and hook (technique_item.h).
using OriginalItemGrassHigi = OriginalItemTechnique<OriginalItemGrass>;

// The growth seed: its routine sets the technique variable to the trigger
// value, and the variable's MAIN site becomes script no-ops.
class OriginalItemGrassSeicho : public OriginalItemGrassHigi {
public:
    void SetItemInfo() override { SetGrassInfo(GrassRow::kSeicho); }
    int WriteItemData(std::uint16_t kind) override;
};

}  // namespace items

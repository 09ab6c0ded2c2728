#pragma once

// The custom scrolls: scroll kinds whose definition comes from one table.
// The technique scrolls set game variable 0xF10B to their trigger value when
// read and raise their hack's flag (technique_item.h); the plain scrolls name
// a routine of the game and, for three of them, rewrite operands and a
// message of the game's ITEM code at floor start.
//
//   hack.AddOriginalItem(items::MakeTechniqueScroll<items::OriginalItemScrollStable>(&stableRead_), kind, 1,
//                        hack::kToLastFloor);

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "items/original_item.h"
#include "items/technique_item.h"

namespace items {

// The rows of the scroll table, in table order.
enum class ScrollRow : std::uint8_t {
    kBubble,
    kChouFukeiki,
    kFukeiki,
    kFuuin,
    kIkasushi,
    kJobBudouka,
    kJobKeiken2,
    kJobKeiken,
    kJobMahoutsukai,
    kJobMamonotsukai,
    kJobOugonmamuru,
    kJobSenshi,
    kJobShounin,
    kJobSouryo,
    kJouiTenshoku,
    kKeikiKaifuku,
    kKuchinashi,
    kStable,
    kTekikasoku,
    kTenshoku,
    kZange,
};
inline constexpr std::size_t kScrollRowCount = static_cast<std::size_t>(ScrollRow::kZange) + 1;

// One scroll's definition. `routine` is the +458 of a plain scroll (0 for a
// technique scroll, whose +458 is its routineId). `nameForms` are the
// arguments of SetTexts for a technique scroll, and the name forms of 4, 6,
// 8 and 10 bytes for a plain one. `message` is a technique scroll's.
struct ScrollDefinition {
    ScrollRow row;
    std::uint16_t look;
    std::uint16_t routine;
    std::int32_t buyPrice;
    std::int32_t sellPrice;
    std::string_view name;
    std::string_view reading;
    std::string_view description;
    std::array<std::string_view, 5> nameForms;
    std::string_view message;
};

// The definitions in ScrollRow order.
const std::array<ScrollDefinition, kScrollRowCount>& ScrollDefinitions();
const ScrollDefinition& ScrollDefinitionOf(ScrollRow row);

// The game variable of the technique scrolls.
inline constexpr std::uint16_t kTechniqueScrollVariable = 0xF10B;

// The routine and trigger value a technique scroll's hack gives it; within
// one hack every scroll has its own trigger value.
struct TechniqueScrollValues {
    ScrollRow row;
    std::uint16_t routineId;
    std::uint16_t triggerValue;
};
// The values of a technique row; null for a plain row.
const TechniqueScrollValues* TechniqueScrollValuesOf(ScrollRow row);

// The base of the technique scrolls: at floor start the base's definition,
// then the scroll routine and the variable's MAIN site made no-ops.
class OriginalItemScrollHigiBase : public OriginalItemTechnique<OriginalItem> {
public:
    int WriteItemData(std::uint16_t kind) override;

protected:
    // The row's definition with routineId as +458 (the hack sets it before
    // registering), its name forms through SetTexts and its message.
    void SetScrollInfo(ScrollRow row);
};

// The job scrolls: the same with the routine that levels up first.
class OriginalItemScrollHigiBaseJob : public OriginalItemScrollHigiBase {
public:
    int WriteItemData(std::uint16_t kind) override;
};

// A technique scroll of one row.
template <ScrollRow Row, class Base>
class OriginalItemScrollTechnique : public Base {
public:
    static constexpr ScrollRow kRow = Row;
    void SetItemInfo() override { this->SetScrollInfo(Row); }
};

// The row's routine id and trigger value, variable 0xF10B and the flag;
// nothing for a plain row.
void SetTechniqueScrollValues(OriginalItemScrollHigiBase& scroll, ScrollRow row, std::uint8_t* flag);

// A technique scroll as its hack builds it: the row's values and the hack's flag.
template <class Scroll>
std::unique_ptr<Scroll> MakeTechniqueScroll(std::uint8_t* flag) {
    auto scroll = std::make_unique<Scroll>();
    SetTechniqueScrollValues(*scroll, Scroll::kRow, flag);
    return scroll;
}

using OriginalItemScrollBubble = OriginalItemScrollTechnique<ScrollRow::kBubble, OriginalItemScrollHigiBase>;
using OriginalItemScrollChouFukeiki = OriginalItemScrollTechnique<ScrollRow::kChouFukeiki, OriginalItemScrollHigiBase>;
using OriginalItemScrollFukeiki = OriginalItemScrollTechnique<ScrollRow::kFukeiki, OriginalItemScrollHigiBase>;
using OriginalItemScrollJobKeiken = OriginalItemScrollTechnique<ScrollRow::kJobKeiken, OriginalItemScrollHigiBase>;
using OriginalItemScrollJobKeiken2 = OriginalItemScrollTechnique<ScrollRow::kJobKeiken2, OriginalItemScrollHigiBase>;
using OriginalItemScrollKeikiKaifuku =
    OriginalItemScrollTechnique<ScrollRow::kKeikiKaifuku, OriginalItemScrollHigiBase>;
using OriginalItemScrollStable = OriginalItemScrollTechnique<ScrollRow::kStable, OriginalItemScrollHigiBase>;
using OriginalItemScrollZange = OriginalItemScrollTechnique<ScrollRow::kZange, OriginalItemScrollHigiBase>;

using OriginalItemScrollJobBudouka = OriginalItemScrollTechnique<ScrollRow::kJobBudouka, OriginalItemScrollHigiBaseJob>;
using OriginalItemScrollJobMahoutsukai =
    OriginalItemScrollTechnique<ScrollRow::kJobMahoutsukai, OriginalItemScrollHigiBaseJob>;
using OriginalItemScrollJobMamonotsukai =
    OriginalItemScrollTechnique<ScrollRow::kJobMamonotsukai, OriginalItemScrollHigiBaseJob>;
using OriginalItemScrollJobOugonmamuru =
    OriginalItemScrollTechnique<ScrollRow::kJobOugonmamuru, OriginalItemScrollHigiBaseJob>;
using OriginalItemScrollJobSenshi = OriginalItemScrollTechnique<ScrollRow::kJobSenshi, OriginalItemScrollHigiBaseJob>;
using OriginalItemScrollJobShounin = OriginalItemScrollTechnique<ScrollRow::kJobShounin, OriginalItemScrollHigiBaseJob>;
using OriginalItemScrollJobSouryo = OriginalItemScrollTechnique<ScrollRow::kJobSouryo, OriginalItemScrollHigiBaseJob>;
using OriginalItemScrollJouiTenshoku =
    OriginalItemScrollTechnique<ScrollRow::kJouiTenshoku, OriginalItemScrollHigiBaseJob>;
using OriginalItemScrollTenshoku = OriginalItemScrollTechnique<ScrollRow::kTenshoku, OriginalItemScrollHigiBaseJob>;

// A plain scroll: the row's definition with its name forms; at floor start
// the base's definition, then the row's operand bytes and message of the
// game's ITEM code, where it has them.
class OriginalItemScrollPlain : public OriginalItem {
public:
    explicit OriginalItemScrollPlain(ScrollRow row) : row_(row) {}
    void SetItemInfo() override;
    int WriteItemData(std::uint16_t kind) override;

private:
    ScrollRow row_;
};

template <ScrollRow Row>
class OriginalItemScrollPlainOf : public OriginalItemScrollPlain {
public:
    OriginalItemScrollPlainOf() : OriginalItemScrollPlain(Row) {}
};

using OriginalItemScrollFuuin = OriginalItemScrollPlainOf<ScrollRow::kFuuin>;
using OriginalItemScrollIkasushi = OriginalItemScrollPlainOf<ScrollRow::kIkasushi>;
using OriginalItemScrollKuchinashi = OriginalItemScrollPlainOf<ScrollRow::kKuchinashi>;
using OriginalItemScrollTekikasoku = OriginalItemScrollPlainOf<ScrollRow::kTekikasoku>;

}  // namespace items

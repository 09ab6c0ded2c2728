#pragma once

// SelectingBracelets as data: the ten offered bracelets, the custom items and
// traps it registers, and the techniques it grants.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "game/data/higi.h"
#include "game/patches/patch_family.h"
#include "hack/veyra_hack.h"
#include "hacks/escape/selecting_bracelets_items.h"
#include "items/original_item_grass.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_scroll.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"
#include "items/original_traps.h"

namespace hacks::selecting_bracelets_rows {

// A bracelet the hero may start with: a pot is labelled with `label` when
// there is no selection file; a line of the file must be `name`.
struct OfferedBracelet {
    std::uint16_t kind;
    std::string_view label;
    std::string_view name;
};
inline constexpr std::size_t kLabelBytes = 8;

inline constexpr OfferedBracelet kOfferedBracelets[] = {
    {89, "透視", "透視の腕輪"},
    {99, "とうぞく", "とうぞくの腕輪"},
    {102, "ワナ師", "ワナ師の腕輪"},
    {103, "パコレプ", "パコレプキンの腕輪"},
    {105, "たかとび", "たかとびの腕輪"},
    {106, "よくみえ", "よくみえの腕輪"},
    {110, "気力", "気力の腕輪"},
    {114, "魔物よけ", "魔物よけの腕輪"},
    {123, "錬金術師", "錬金術師の腕輪"},
    {126, "爆風高飛", "爆風高飛びの腕輪"},
};
static_assert(std::ranges::all_of(kOfferedBracelets, [](const OfferedBracelet& b) {
    return b.label.size() >= 4 && b.label.size() <= kLabelBytes;
}));

// The selection file names at most this many bracelets.
inline constexpr std::size_t kMaxChosen = 3;
// Bytes read of the file at most, and the longest line that can match.
inline constexpr std::size_t kMaxFileBytes = 64 * 1024;
inline constexpr std::size_t kMaxLineBytes = 64;

// Without the file: each bracelet in a pot with room for it alone, then the
// scrolls; in both cases the closing item.
inline constexpr std::uint16_t kPotKind = 405;
inline constexpr std::uint8_t kPotFlags = 9;
inline constexpr std::int32_t kPotRoom = 1;
inline constexpr std::uint8_t kGivenFlags = 1;
inline constexpr std::uint16_t kScrollKind = 201;
inline constexpr int kScrollCount = 3;
inline constexpr std::uint16_t kClosingKind = 148;

// ---- Registrations ----

// Values set on a registered object before it is registered; a field its
// class does not have is not used, and 0 keeps the class's default.
struct Construction {
    std::uint16_t routineId = 0;
    // Status grasses: the status and its two values.
    std::uint16_t statusId = 0;
    std::uint8_t firstValue = 0;
    std::uint8_t secondValue = 0;
    // State staffs: the second parameter.
    std::uint8_t stateValue = 0;
    std::uint16_t trapDataValue = 0;
    std::uint8_t parameter = 0;
    std::uint8_t burntKind = 0;
    std::span<const int> chances = {};
};

struct Registration;
using Registrar = void (*)(hack::VeyraHack& hack, const Registration& row);

// One custom item or trap: its class's registrar, the kind it takes and its
// floors (inclusive).
struct Registration {
    Registrar add;
    std::uint16_t kind;
    std::int32_t firstFloor;
    std::int32_t lastFloor;
    Construction values;
};

// Builds the object with the row's values and registers it.
template <typename Object>
void Register(hack::VeyraHack& hack, const Registration& row) {
    auto object = std::make_unique<Object>();
    const Construction& v = row.values;
    if constexpr (requires { object->routineId; }) {
        if (v.routineId != 0) object->routineId = v.routineId;
    }
    if constexpr (requires { object->statusId; }) {
        if (v.statusId != 0) {
            object->statusId = v.statusId;
            object->firstValue = v.firstValue;
            object->secondValue = v.secondValue;
        }
    }
    if constexpr (requires { object->stateValue; }) {
        if (v.stateValue != 0) object->stateValue = v.stateValue;
    }
    if constexpr (requires { object->trapDataValue; }) {
        if (v.trapDataValue != 0) object->trapDataValue = v.trapDataValue;
    }
    if constexpr (requires { object->parameter; }) {
        if (v.parameter != 0) object->parameter = v.parameter;
    }
    if constexpr (requires { object->burntKind; }) {
        if (v.burntKind != 0) object->burntKind = v.burntKind;
    }
    if constexpr (requires { object->chances; }) {
        std::copy_n(v.chances.begin(), std::min(v.chances.size(), object->chances.size()), object->chances.begin());
    }
    if constexpr (std::derived_from<Object, hack::OriginalTrap>) {
        hack.AddOriginalTrap(std::move(object), row.kind, row.firstFloor, row.lastFloor);
    } else {
        hack.AddOriginalItem(std::move(object), row.kind, row.firstFloor, row.lastFloor);
    }
}

struct Floors {
    std::int32_t first = 1;
    std::int32_t last = hack::kToLastFloor;
};

template <typename Object>
constexpr Registration Of(std::uint16_t kind, Construction values = {}, Floors floors = {}) {
    return {Register<Object>, kind, floors.first, floors.last, values};
}
template <typename Object>
constexpr Registration On(std::uint16_t kind, Floors floors, Construction values = {}) {
    return Of<Object>(kind, values, floors);
}
constexpr Construction Routine(std::uint16_t routineId) { return {.routineId = routineId}; }
constexpr Construction StatusRoutine(std::uint16_t routineId, std::uint16_t statusId, std::uint8_t first,
                                     std::uint8_t second) {
    return {.routineId = routineId, .statusId = statusId, .firstValue = first, .secondValue = second};
}
constexpr Construction StateRoutine(std::uint16_t routineId, std::uint8_t stateValue) {
    return {.routineId = routineId, .stateValue = stateValue};
}
constexpr Construction TrapValue(std::uint16_t value, std::uint8_t parameter = 0) {
    return {.trapDataValue = value, .parameter = parameter};
}
constexpr Construction BurntInto(std::uint8_t kind) { return {.burntKind = kind}; }
constexpr Construction Chances(std::span<const int> chances) { return {.chances = chances}; }

// The alchemist's bracelet's percent per item class.
inline constexpr int kRenkinChances[] = {100, 0, 100, 0, 100, 100, 100, 100, 100, 100, 0, 0};

using Hack = VeyraHackSelectingBracelets;

// Items, then traps, in registration order.
inline constexpr Registration kRegistrations[] = {
    Of<items::OriginalItemWeaponKenjanoishi>(40),
    Of<items::OriginalItemRingFuyuu>(81),
    Of<items::OriginalItemRing2000yoke>(83),
    Of<items::OriginalItemRingFaito>(84),
    Of<items::OriginalItemRingOnnen>(86),
    Of<items::OriginalItemRingMahouyoke>(90),
    Of<items::OriginalItemRingHaramochi>(92),
    Of<items::OriginalItemRingMikawashi>(95),
    Of<items::OriginalItemRingYobou>(101),
    Of<items::OriginalItemRingTodo>(104),
    Of<items::OriginalItemRingYokukiki>(107),
    Of<items::OriginalItemRingShirushi>(111),
    Of<items::OriginalItemRingBakuen_yoke>(112),
    Of<items::OriginalItemRingKaifuku>(113),
    Of<items::OriginalItemRingMamonoyoke>(114),
    Of<items::OriginalItemRingSuichu>(115),
    Of<items::OriginalItemRingIkari>(118),
    Of<Hack::OriginalItemRingKamihitoe2_l>(119, BurntInto(127)),
    Of<items::OriginalItemRingInochi>(120),
    Of<items::OriginalItemRingBaisoku>(121),
    Of<Hack::OriginalItemRingRing_l>(122),
    Of<items::OriginalItemRingRenkin>(123, Chances(kRenkinChances)),
    Of<items::OriginalItemRingToumei>(125),
    Of<Hack::OriginalItemRingBakufuu_takatobi_l>(126),
    Of<items::OriginalItemRingKurokoge>(127),
    Of<items::OriginalItemGrassIyashi2>(164, Routine(3878)),
    Of<items::OriginalItemGrassKiesari>(165, StatusRoutine(4064, 0x0754, 0x0A, 0x0A)),
    Of<items::OriginalItemScrollFuuin>(222),
    Of<Hack::OriginalItemScrollYarisugoshi_l>(213),
    Of<items::OriginalItemStaffMadou>(378),
    Of<items::OriginalItemStaffDokusou>(382),
    Of<items::OriginalItemStaffNedayashi>(386),
    Of<items::OriginalItemStaffMahou>(380),
    Of<items::OriginalItemStaffHaritsuke>(372, StateRoutine(4063, 50)),
    Of<items::OriginalItemStaffMetsubushi>(379, StateRoutine(4076, 20)),
    Of<items::OriginalItemStaffYarisugo>(381),
    Of<items::OriginalItemStaffKonran>(383),
    Of<items::OriginalItemStaffSuimin>(384),
    Of<items::OriginalItemStaffFukoutane>(385),
    On<items::OriginalItemStaffNormalIchishino>(358, {1, 50}),
    On<items::OriginalItemStaffTakatobi>(358, {51, 99}),
    Of<items::OriginalItemTsuboNormal>(kPotKind),
    On<items::OriginalTrapNormalTorabasami>(10, {1, 50}, TrapValue(10)),
    On<items::OriginalTrapFuuinbasami>(10, {51, 99}, TrapValue(10, 255)),
    Of<items::OriginalTrapDeroderoYaki>(32, TrapValue(90)),
    Of<items::OriginalTrapNiseKaidan>(24, TrapValue(100)),
};
static_assert(std::size(kRegistrations) == 46);

// ---- Techniques ----

// The granted techniques with the value of their field +4.
inline constexpr game::HigiFieldValue Granted(std::uint16_t id, std::uint16_t value) {
    return {id, game::HigiTable::kField4, value};
}
inline constexpr game::HigiFieldValue kGrantedHigi[] = {
    Granted(274, 1), Granted(277, 2), Granted(278, 3),  Granted(291, 10), Granted(292, 2),
    Granted(293, 7), Granted(306, 5), Granted(309, 1),  Granted(310, 2),  Granted(312, 10),
    Granted(314, 10), Granted(315, 2), Granted(331, 10),
};

// Floor-start script values.
inline constexpr std::uint8_t kMainAEBC = 4;
inline constexpr int kCampB8DA8Test = 1;
inline constexpr int kCampB8DA8Command = 0;
inline constexpr std::uint8_t kCampVarValue = 255;
inline constexpr game::FixedBytesSite kHigiScriptBytes[] = {
    {game::DataOffset{0xB7396}, {0x8C}}, {game::DataOffset{0xB739A}, {0x01}},
    {game::DataOffset{0xB7B08}, {0x50}}, {game::DataOffset{0xB7B57}, {0x50}},
    {game::DataOffset{0xB7B9E}, {0x50}},
};

}  // namespace hacks::selecting_bracelets_rows

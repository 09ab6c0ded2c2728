/*
 * Pairs a maker for each charm class with the item kind it is registered under, then derives the
 * bare list of kinds from those pairs at compile time. Code that needs just the numbers therefore
 * shares one source with the registration, and the two arrays cannot differ in length or order.
 */
#pragma once

// The eighteen charms of kinds 607-624, in registration order.

#include <array>
#include <cstddef>
#include <cstdint>

#include "hacks/common/registration_bodies.h"
#include "items/original_item_omamori.h"

namespace hacks {

// The length is fixed by hand: a nineteenth row fails to compile, but a removed row still compiles
// and leaves a default entry at the end, so change 18 together with the rows.
inline constexpr std::array<ItemRegistrationRow, 18> kCharmRegistrations{{
    {MakeItem<items::OriginalItemOmamoriTouzoku>, 607},   {MakeItem<items::OriginalItemOmamoriKabenuke>, 608},
    {MakeItem<items::OriginalItemOmamoriWanamie>, 609},   {MakeItem<items::OriginalItemOmamoriDokutaisei>, 610},
    {MakeItem<items::OriginalItemOmamoriHichu>, 611},     {MakeItem<items::OriginalItemOmamoriHaraherazu>, 612},
    {MakeItem<items::OriginalItemOmamoriFumin>, 613},     {MakeItem<items::OriginalItemOmamoriMahouyoke>, 614},
    {MakeItem<items::OriginalItemOmamoriSuichu>, 615},    {MakeItem<items::OriginalItemOmamoriIkari>, 616},
    {MakeItem<items::OriginalItemOmamoriYokukiki>, 617},  {MakeItem<items::OriginalItemOmamoriFaito>, 618},
    {MakeItem<items::OriginalItemOmamoriBakufuuyoke>, 619}, {MakeItem<items::OriginalItemOmamoriDengekiyoke>, 620},
    {MakeItem<items::OriginalItemOmamoriMikiri>, 621},    {MakeItem<items::OriginalItemOmamoriTodo>, 622},
    {MakeItem<items::OriginalItemOmamoriMikawashi>, 623}, {MakeItem<items::OriginalItemOmamoriHonooyoke>, 624},
}};

// Their kinds in that order.
inline constexpr std::array<std::uint16_t, kCharmRegistrations.size()> kCharmKinds = [] {
    std::array<std::uint16_t, kCharmRegistrations.size()> kinds{};
    // Index i means the same charm in both arrays: entry 0 is 607, entry 17 is 624.
    for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = kCharmRegistrations[i].kind;
    return kinds;
}();

}  // namespace hacks

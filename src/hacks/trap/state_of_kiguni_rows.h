#pragma once

// StateOfKiguni's values as data: the starting items, the technique books it
// blesses, and the kinds that new floor items are drawn from.

#include <array>
#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/kind_rows.h"

namespace hacks::state_of_kiguni_rows {

inline constexpr std::uint16_t kSanctuaryScroll = 214;
inline constexpr std::uint16_t kEndlessStaff = 364;
inline constexpr std::int32_t kEndlessStaffCharges = 2;
inline constexpr std::uint16_t kKeptBracelet = 102;

inline constexpr IdentifiedItem kStartingItems[] = {
    {kEndlessStaff, kEndlessStaffCharges}, {kKeptBracelet}, {296}, {278}, {286}};

// ---- Technique books that are neither blessed nor cursed.
inline constexpr KindRun kBlessedBooks{256, 331};
inline constexpr std::uint16_t kNeverBlessedBooks[] = {287, 293, 295, 301, 313, 316, 317};
inline constexpr std::uint16_t kBlessedAtFloorStartBooks[] = {263, 281, 291, 297, 298, 299, 306,
                                                              312, 315, 320, 322, 330, 331};

// ---- New items after the floor start: shields, kind 202 and pots.
inline constexpr std::uint16_t kLateScroll = 202;
inline constexpr auto kLateKinds = KindsOf<48>({{191, 193}, {195, 197}, {199, 199}, {201, 201}, {203, 206},
                                                {208, 213}, {217, 225}, {352, 369}, {372, 373}, {376, 376}});

// ---- New items at the floor start, each step a draw of 256.
inline constexpr std::uint32_t kKeepOdds = 32;
inline constexpr std::uint32_t kSanctuaryOdds = 128;
inline constexpr std::uint16_t kDrawnBracelet = 86;
inline constexpr std::uint32_t kBraceletOdds = 7;
inline constexpr auto kCursedBooks = KindsOf<69>({{256, 286}, {288, 292}, {294, 294}, {296, 300}, {302, 312},
                                                  {314, 315}, {318, 331}});

}  // namespace hacks::state_of_kiguni_rows

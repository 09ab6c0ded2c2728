#pragma once

// The hack menu as one flat table in pre-order: an opener (a caption, no
// factory) begins a submenu, a leaf (a factory) is one hack, and a closer
// (neither) ends the innermost open submenu. An entry's index is its identity
// everywhere: the popup command id, the saved "LastHack" and the network id
// the co-op peer compares, so the order of the rows is binding.
//
// Each menu category writes its rows from a constexpr table:
//   constexpr HackMenuRow kShop[] = {MenuOpen("Shop"), MenuLeaf<VeyraHackBarter>(), MenuClose()};
//   WriteHackMenuRows(table, index, kShop);

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "hack/hack_factory.h"

namespace hack {

// Capacity of the table ("VHC_MAX_HACK").
inline constexpr int kMaxHack = 1600;

// One menu entry. An opener's name is its caption; a leaf's name is empty
// until the popup stores its hack's name there; a closer stays empty.
struct VeyraHackType {
    std::string name;
    HackFactory factory;

    VeyraHackType() = default;
    VeyraHackType(const VeyraHackType&) = delete;
    VeyraHackType& operator=(const VeyraHackType&) = delete;

    bool IsLeaf() const { return static_cast<bool>(factory); }
    bool IsOpener() const { return !factory && !name.empty(); }
    // A closer, or an entry past the end of the menu.
    bool IsCloser() const { return !factory && name.empty(); }
};

using HackTable = std::span<VeyraHackType, kMaxHack>;

// Whether the menu is built on 1 April (the day's extra group of "Monster").
enum class MenuDay { kOrdinary, kAprilFirst };

enum class HackMenuRowKind : std::uint8_t { kOpener, kLeaf, kCloser };

// One row of a category's table. A leaf names its class through the one
// factory template.
struct HackMenuRow {
    HackMenuRowKind kind;
    std::string_view caption;
    HackFactory (*factory)();
};

constexpr HackMenuRow MenuOpen(std::string_view caption) { return {HackMenuRowKind::kOpener, caption, nullptr}; }
template <std::derived_from<VeyraHack> Hack>
constexpr HackMenuRow MenuLeaf() {
    return {HackMenuRowKind::kLeaf, {}, &MakeFactory<Hack>};
}
constexpr HackMenuRow MenuClose() { return {HackMenuRowKind::kCloser, {}, nullptr}; }

// The three writes of the builders at the running index, which each advances
// by one. An index at the capacity or beyond is never written (the caller
// reports the count afterwards).
void WriteMenuOpener(HackTable table, int& index, std::string_view caption);
void WriteMenuLeaf(HackTable table, int& index, HackFactory factory);
void WriteMenuCloser(int& index);
// The rows in order.
void WriteHackMenuRows(HackTable table, int& index, std::span<const HackMenuRow> rows);

}  // namespace hack

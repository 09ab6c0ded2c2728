#pragma once

// The held items of a synthesis monster as the Ereki hooks change them: the
// list is read once, records are changed in buffers and written straight into
// the game, each where it differs from what the game holds at that address.
//
//   ErekiHeldItems held(monster, monsterAddress);
//   for (int i = 1; i < held.Count(); ++i) ExtractCircuitBehindBox(held, i, kArrows);

#include <array>
#include <cstdint>
#include <span>

#include "game/memory/game_address.h"
#include "game/records/record_field.h"

namespace hacks {

class ErekiHeldItems {
public:
    static constexpr int kSlots = 5;

    // Positions 0 to 4 up to the first zero address. A position whose address
    // is not a record of the object table, or whose read fails, holds kind 0
    // and is never written.
    ErekiHeldItems(game::ObjView monster, game::GameAddress monsterAddress);

    int Count() const { return count_; }
    // The kind the hooks see at a position (0 outside the list or once consumed).
    std::uint16_t Kind(int position) const;
    void SetKind(int position, std::uint16_t kind);
    // A position whose record was read (and not yet released).
    bool Holds(int position) const;
    // The record as the game holds it at that position's address.
    game::ConstObjView Record(int position) const;
    // Writes `record` whole at the position's address, where it differs from
    // what the game holds there; the position's record becomes `record`.
    void Write(int position, game::ConstObjView record);
    // Writes `freed` marked free (0xFFFF at +0) over the position's record,
    // sets its kind to 0, and clears its held address in the monster buffer
    // and in the game (monster + 224 + 4 × position).
    void Release(int position, game::ConstObjView freed);

private:
    game::ObjView monster_;
    game::GameAddress monsterAddress_;
    int count_ = 0;
    std::array<game::GameAddress, kSlots> at_{};
    std::array<std::uint16_t, kSlots> kinds_{};
    std::array<bool, kSlots> read_{};
    std::array<game::ObjRecordBuffer, kSlots> records_{};
};

// A box (414 to 561) at position - 1 followed by an item of one of `arrows`
// at `position`: the box's last seal (or circuit 629 when it has none) turns
// the arrow into its circuit, both are stamped, and the two change places in
// the game and in the kinds. True when they did.
bool ExtractCircuitBehindBox(ErekiHeldItems& held, int position, std::span<const std::uint16_t> arrows);

// The box becomes the next monster of its family (洞窟マムル: しろがねマムル),
// keeping its seal count and seal bytes. False, with the buffer untouched,
// when the kind has no next one.
bool EvolveErekiBox(game::ObjView box);

// The kind a box evolves into: 447 (洞窟マムル) into 448, any other one level
// up; the kind itself when it cannot evolve.
std::uint16_t ErekiEvolvedKind(std::uint16_t kind);
// The kind a box devolves into: 448 into 447, any other one level down; the
// kind itself when it cannot.
std::uint16_t ErekiDevolvedKind(std::uint16_t kind);
// The box becomes `kind` keeping its seal count and 16 seal bytes, its seal
// bits rebuilt and sorted; false, the buffer untouched, when the kind is refused.
bool ChangeBoxKindKeepingSeals(game::ObjView box, std::uint16_t kind);

}  // namespace hacks

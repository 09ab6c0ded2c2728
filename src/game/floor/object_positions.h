#pragma once

// Objects of the current floor by map position: the game's index of them (a
// 256-bucket hash of chained nodes in its work area), counting, moving and
// removing objects while keeping that index consistent.
//
// The index is the game's and not trusted: a chain is followed for at most
// as many nodes as there are, every link followed or written must be one of
// the nodes or (the first node's previous, with bit 31) a bucket head, and
// the links around a node must point back at it. An operation that meets a
// chain breaking this answers false or nothing and writes nothing. The
// operations that change the index take an object address only when it is
// a record of the object table.

#include <cstdint>
#include <optional>

#include "game/memory/game_address.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"

namespace game {

// One node of the index: an object that has a position.
struct PositionNodeLayout {
    static constexpr std::uint32_t kSize = GameWorkArea::kPositionNodeSize;
};
struct PositionNode {
    static constexpr Field<PositionNodeLayout, std::uint32_t> kObject{0};  // its ObjRecord
    static constexpr Field<PositionNodeLayout, std::uint32_t> kNext{4};  // 0 = last of its chain
    // The previous node; for a chain's first node its bucket head's address
    // with kFirstMark added.
    static constexpr Field<PositionNodeLayout, std::uint32_t> kPrevious{8};
    static constexpr std::uint32_t kFirstMark = 0x80000000;
};
using PositionNodeView = RecordView<PositionNodeLayout, std::uint8_t>;
using ConstPositionNodeView = RecordView<PositionNodeLayout, const std::uint8_t>;

// The bucket of a position: high nibble (x ^ y >> 4) & 15, low nibble (y ^ x >> 4) & 15.
constexpr std::uint8_t PositionBucketOf(std::uint8_t x, std::uint8_t y) {
    const unsigned high = (x ^ (y >> 4)) & 15u;
    const unsigned low = (y ^ (x >> 4)) & 15u;
    return static_cast<std::uint8_t>(high * 16 + low);
}
// The game address of that bucket's head.
GameAddress PositionBucketHead(std::uint8_t x, std::uint8_t y);

// The object's node (one read of the nodes); nothing when it has none.
std::optional<GameAddress> PositionNodeOf(GameAddress object);
// Takes the object's node out of its chain; the node's own fields stay.
// The node's address; nothing when the object has no node or its chain is
// broken.
std::optional<GameAddress> UnlinkObjectPosition(GameAddress object);
// Appends the object's node to the chain of the bucket of (x, y); false
// when it has no node or that chain is broken.
bool LinkObjectPosition(GameAddress object, std::uint8_t x, std::uint8_t y);
// Moves the object to (x, y): relinks its node, then writes the position
// into the record (+34/+35) and into its extension record (+68, in map
// units). False, writing nothing, for its own position, an object without
// extension record or node, or a broken chain.
bool MoveObjectTo(GameAddress object, std::uint8_t x, std::uint8_t y);
// Unlinks the object, clears its node and marks the object and its
// extension record free. An object without node is still marked free; a
// broken chain leaves everything as it was. Answers 0.
int RemoveObjectFromFloor(GameAddress object);

// Counts records of the object table: those whose u16 at +0 is `type` and,
// unless `kind` is 0, whose kind field is `kind` (species +340 for
// characters, +336 for items, traps and the floor state; 0 for other types).
// The hero and the floor state's records (kinds 1 and 2 of type 8) do not
// count.
struct ObjectCountQuery {
    std::uint16_t type = 0;
    std::uint16_t kind = 0;
    std::uint32_t n = 0;
};
// More than n records match; one read of the table; false without a game.
bool HasObjectsMoreThan(const ObjectCountQuery& query);

// Byte 497 of a record copy.
void SetRecordByte497(ObjView record, std::uint8_t value);
std::uint8_t GetRecordByte497(ConstObjView record);

}  // namespace game

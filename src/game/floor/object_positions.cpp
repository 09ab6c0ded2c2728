/*
 * Maintains the game's index of objects by position, in which each bucket head starts a doubly
 * linked chain of nodes that hold object addresses. PositionIndex reads heads and nodes into local
 * copies, checks and changes the chains there, and sends the planned writes to the game only after
 * the whole operation has succeeded. The bucket to unlink from is computed from the coordinates in
 * the object's record, so a move has to unlink before it stores new ones. The remaining functions
 * count table records by type and kind and access one byte of a record view.
 */
#include "game/floor/object_positions.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table_copy.h"
#include "game/records/trap_record.h"

namespace game {

namespace {

constexpr std::uint32_t kNodeCount = GameWorkArea::kPositionNodeCount;
constexpr std::uint32_t kNodeSize = PositionNodeLayout::kSize;
constexpr std::uint32_t kHeadSize = sizeof(std::uint32_t);
constexpr std::uint32_t kHeadCount = GameWorkArea::kPositionHeads.kCount;
// A position in map units.
constexpr std::int64_t kMapUnitsPerCell = 64;

using NodeBytes = std::array<std::uint8_t, GameWorkArea::kPositionNodes.kCount>;
using HeadBytes = std::array<std::uint8_t, kHeadCount * kHeadSize>;

GameAddress Table() { return TheGameProcessState().objTableAddress; }

// The bytes from the first field to the end of the last, for one write.
template <typename Layout, GameScalar T>
RecordRange FieldsRange(Field<Layout, T> first, Field<Layout, T> last) {
    // The range includes whatever lies between the two fields: 4-byte fields at offsets 8 and 12
    // give offset 8 and size 12 + 4 - 8 = 8.
    return RecordRange{first.Offset(), last.Offset() + static_cast<std::uint32_t>(sizeof(T)) - first.Offset()};
}

// The first node that holds `object`.
std::optional<std::uint32_t> FindNode(const NodeBytes& nodes, GameAddress object) {
    // A cleared node holds object address 0, so searching for 0 finds the first such node.
    for (std::uint32_t slot = 0; slot < kNodeCount; ++slot) {
        if (LoadLE<std::uint32_t>(nodes.data() + slot * kNodeSize + PositionNode::kObject.Offset()) == object.Value()) {
            return slot;
        }
    }
    return std::nullopt;
}

// The index as read, with the changes of one operation planned on the copy;
// nothing reaches the game before Write, so a broken chain found on the way
// leaves the game as it was.
class PositionIndex {
public:
    // Both tables, one read each; false when either could not be read.
    bool Read() {
        const GameAddress table = Table();
        return ReadGameBytes(table + GameWorkArea::kPositionHeads, heads_) &&
               ReadGameBytes(table + GameWorkArea::kPositionNodes, nodes_);
    }

    std::optional<std::uint32_t> NodeOf(GameAddress object) const { return FindNode(nodes_, object); }

    // Plans taking the node out of its chain, which starts at `bucket`.
    // False when the links around it are not nodes (or, before the first,
    // that bucket's head) pointing back at it.
    bool Unlink(std::uint32_t slot, std::uint8_t bucket) {
        // Links hold game addresses, not slots, so neighbours are compared with the address this
        // node has in the game.
        const std::uint32_t self = NodeAddress(slot).Value();
        const std::uint32_t next = Node(slot)[PositionNode::kNext];
        const std::uint32_t previous = Node(slot)[PositionNode::kPrevious];

        std::optional<std::uint32_t> nextSlot;
        if (next != 0) {
            nextSlot = SlotAt(next);
            if (!nextSlot || *nextSlot == slot || Node(*nextSlot)[PositionNode::kPrevious] != self) return false;
        }
        // The first node of a chain has no predecessor; its previous link holds the marked address
        // of its bucket's head instead. Comparing it with the mark of `bucket` also catches a node
        // that sits in another bucket than the object's coordinates say.
        if ((previous & PositionNode::kFirstMark) != 0) {
            if (previous != FirstMarkOf(bucket) || Head(bucket) != self) return false;
            // The next node becomes the first and inherits the mark. Without a next node the head
            // gets 0, which is how an empty bucket looks.
            if (nextSlot) SetNodeField(*nextSlot, PositionNode::kPrevious, previous);
            SetHead(bucket, next);
            return true;
        }
        const std::optional<std::uint32_t> previousSlot = SlotAt(previous);
        // The comparison with nextSlot refuses a loop of two nodes, where the same neighbour
        // stands on both sides.
        if (!previousSlot || *previousSlot == slot || previousSlot == nextSlot ||
            Node(*previousSlot)[PositionNode::kNext] != self) {
            return false;
        }
        // Joins the two neighbours. The node's own links keep their old values until Link
        // overwrites them or Clear zeroes them.
        if (nextSlot) SetNodeField(*nextSlot, PositionNode::kPrevious, previous);
        SetNodeField(*previousSlot, PositionNode::kNext, next);
        return true;
    }

    // Plans appending the node to the chain of `bucket`; false when that
    // chain leaves the nodes, holds the node already or does not end.
    bool Link(std::uint32_t slot, std::uint8_t bucket) {
        const std::uint32_t self = NodeAddress(slot).Value();
        const std::uint32_t head = Head(bucket);
        // Stays the previous link only when the bucket is empty; otherwise the chain's last node
        // replaces it.
        std::uint32_t previous = FirstMarkOf(bucket);
        if (head == 0) {
            SetHead(bucket, self);
        } else {
            std::optional<std::uint32_t> last;
            std::uint32_t at = head;
            // A chain cannot have more nodes than the table, so the step limit ends the walk on a
            // looping chain, and `last` then stays empty. For a chain a, b, c the third step reads
            // a next link of 0 and makes c the last node.
            for (std::uint32_t step = 0; step < kNodeCount && !last; ++step) {
                const std::optional<std::uint32_t> s = SlotAt(at);
                // Meeting the node itself means that it is already linked here. After an Unlink on
                // the same copy it is no longer met, even when the old and the new position share
                // a bucket.
                if (!s || *s == slot) return false;
                at = Node(*s)[PositionNode::kNext];
                if (at == 0) last = s;
            }
            if (!last) return false;
            SetNodeField(*last, PositionNode::kNext, self);
            previous = NodeAddress(*last).Value();
        }
        // The node goes out in one piece, so its object address is written back unchanged together
        // with both links.
        Node(slot).Set(PositionNode::kPrevious, previous);
        Node(slot).Set(PositionNode::kNext, 0);
        Plan(NodeAddress(slot), Node(slot).data(), kNodeSize);
        return true;
    }

    // Plans zeroing the node.
    void Clear(std::uint32_t slot) {
        // This also erases the object address, so NodeOf no longer finds the object.
        std::fill_n(Node(slot).data(), kNodeSize, std::uint8_t{0});
        Plan(NodeAddress(slot), Node(slot).data(), kNodeSize);
    }

    GameAddress NodeAddress(std::uint32_t slot) const {
        return Table() + GameWorkArea::kPositionNodes.Offset() + slot * kNodeSize;
    }

    // Writes the planned changes in the order they were planned.
    void Write() const {
        // The order matters because one address can be planned twice. When the sole node of a
        // bucket moves within that bucket, its head is first planned as 0 and then as the node's
        // address, and the later write has to win.
        for (const PlannedWrite& write : writes_) WriteGameMemory(write.at, write.bytes.data(), write.size);
    }

private:
    struct PlannedWrite {
        GameAddress at;
        // Holds the bytes as they were when planned, so later changes to the tables do not alter
        // it. A whole node is the largest write that fits.
        std::array<std::uint8_t, kNodeSize> bytes{};
        std::uint32_t size = 0;
    };

    PositionNodeView Node(std::uint32_t slot) { return PositionNodeView(nodes_.data() + slot * kNodeSize); }
    ConstPositionNodeView Node(std::uint32_t slot) const {
        return ConstPositionNodeView(nodes_.data() + slot * kNodeSize);
    }

    GameAddress HeadAddress(std::uint8_t bucket) const {
        return Table() + GameWorkArea::kPositionHeads[bucket].Offset();
    }
    std::uint32_t FirstMarkOf(std::uint8_t bucket) const {
        // The head's address is part of the mark, so it tells which bucket the first node belongs
        // to, not just that it is first.
        return (HeadAddress(bucket) + PositionNode::kFirstMark).Value();
    }
    std::uint32_t Head(std::uint8_t bucket) const { return LoadLE<std::uint32_t>(heads_.data() + bucket * kHeadSize); }

    // The slot of the node at a game address; nothing for any other address.
    std::optional<std::uint32_t> SlotAt(std::uint32_t address) const {
        // An address below the first node wraps to a large offset and fails the range test. With a
        // node size S, offset 3 * S is slot 3, and 3 * S + 4 is no node.
        const std::uint32_t offset = GameAddress(address) - NodeAddress(0);
        if (offset % kNodeSize != 0 || offset / kNodeSize >= kNodeCount) return std::nullopt;
        return offset / kNodeSize;
    }

    void SetHead(std::uint8_t bucket, std::uint32_t value) {
        std::uint8_t* at = heads_.data() + bucket * kHeadSize;
        StoreSaturatedLE<std::uint32_t>(at, value);
        Plan(HeadAddress(bucket), at, kHeadSize);
    }
    void SetNodeField(std::uint32_t slot, Field<PositionNodeLayout, std::uint32_t> field, std::uint32_t value) {
        Node(slot).Set(field, value);
        // kHeadSize serves as the field's size here, since links and heads are both u32.
        Plan(NodeAddress(slot) + field.Offset(), Node(slot).data() + field.Offset(), kHeadSize);
    }
    void Plan(GameAddress at, const std::uint8_t* bytes, std::uint32_t size) {
        PlannedWrite write{at, {}, size};
        std::copy_n(bytes, size, write.bytes.begin());
        writes_.push_back(write);
    }

    HeadBytes heads_{};
    NodeBytes nodes_{};
    std::vector<PlannedWrite> writes_;
};

// The record of an object, when `object` is a record of the table.
std::optional<ObjRecordBuffer> ReadObject(GameAddress object) {
    ObjRecordBuffer record{};
    if (!ObjRecordIndexAt(object) || !ReadObjRecord(object, record)) return std::nullopt;
    return record;
}

// RemoveObjectFromFloor goes on without a node but stops at a broken chain; the other callers
// treat both as failure.
enum class Unlinked { kDone, kNoNode, kBroken };

// Plans the unlink of the object's node from the chain of its position.
Unlinked PlanUnlink(PositionIndex& index, GameAddress object, ConstObjView record, std::uint32_t& slot) {
    const std::optional<std::uint32_t> found = index.NodeOf(object);
    if (!found) return Unlinked::kNoNode;
    slot = *found;
    // The record must still hold the position under which the node was linked, or Unlink looks at
    // the wrong bucket and refuses.
    const std::uint8_t bucket = PositionBucketOf(record[ObjRecord::kX], record[ObjRecord::kY]);
    return index.Unlink(slot, bucket) ? Unlinked::kDone : Unlinked::kBroken;
}

}  // namespace

// Gives the address of the head itself, not of the node it points to.
GameAddress PositionBucketHead(std::uint8_t x, std::uint8_t y) {
    return Table() + GameWorkArea::kPositionHeads[PositionBucketOf(x, y)].Offset();
}

std::optional<GameAddress> PositionNodeOf(GameAddress object) {
    NodeBytes nodes{};
    if (!ReadGameBytes(Table() + GameWorkArea::kPositionNodes, nodes)) return std::nullopt;
    const std::optional<std::uint32_t> slot = FindNode(nodes, object);
    if (!slot) return std::nullopt;
    return Table() + GameWorkArea::kPositionNodes.Offset() + *slot * kNodeSize;
}

std::optional<GameAddress> UnlinkObjectPosition(GameAddress object) {
    const std::optional<ObjRecordBuffer> record = ReadObject(object);
    PositionIndex index;
    if (!record || !index.Read()) return std::nullopt;
    std::uint32_t slot = 0;
    if (PlanUnlink(index, object, *record, slot) != Unlinked::kDone) return std::nullopt;
    index.Write();
    // The node still holds the object's address, so LinkObjectPosition can find it again
    // afterwards.
    return index.NodeAddress(slot);
}

bool LinkObjectPosition(GameAddress object, std::uint8_t x, std::uint8_t y) {
    PositionIndex index;
    if (!ObjRecordIndexAt(object) || !index.Read()) return false;
    const std::optional<std::uint32_t> slot = index.NodeOf(object);
    // Only the target chain is searched for the node, so it must have been unlinked from any other
    // bucket before. The object's coordinates are not changed here.
    if (!slot || !index.Link(*slot, PositionBucketOf(x, y))) return false;
    index.Write();
    return true;
}

bool MoveObjectTo(GameAddress object, std::uint8_t x, std::uint8_t y) {
    std::optional<ObjRecordBuffer> record = ReadObject(object);
    if (!record) return false;
    ObjView view(*record);
    // An object that already stands there gives false, the same answer as a failure.
    if (view[ObjRecord::kX] == x && view[ObjRecord::kY] == y) return false;
    // The extension holds the position in map units, so an object without one is refused before
    // anything is planned.
    if (view[ObjRecord::kExtAddress] == 0) return false;

    PositionIndex index;
    std::uint32_t slot = 0;
    if (!index.Read() || PlanUnlink(index, object, view, slot) != Unlinked::kDone) return false;
    // Both steps work on the same copy; if linking fails, the planned unlink is dropped with it
    // and the game keeps the old chain.
    if (!index.Link(slot, PositionBucketOf(x, y))) return false;
    index.Write();

    view.Set(ObjRecord::kX, x);
    view.Set(ObjRecord::kY, y);
    WriteRecordRanges(object, view.Bytes(), {FieldsRange(ObjRecord::kX, ObjRecord::kY)});
    // A blank buffer is enough, because only the range from kMapX to kMapY is written and the
    // other zeros stay local.
    ObjExtBuffer ext{};
    ObjExtView extView(ext);
    // Column 10 becomes 640 map units.
    extView.Set(ObjExtRecord::kMapX, x * kMapUnitsPerCell);
    extView.Set(ObjExtRecord::kMapY, y * kMapUnitsPerCell);
    WriteObjExtRecordRanges(view, extView, {FieldsRange(ObjExtRecord::kMapX, ObjExtRecord::kMapY)});
    return true;
}

int RemoveObjectFromFloor(GameAddress object) {
    const std::optional<ObjRecordBuffer> record = ReadObject(object);
    PositionIndex index;
    if (!record || !index.Read()) return 0;
    std::uint32_t slot = 0;
    const Unlinked unlinked = PlanUnlink(index, object, *record, slot);
    // With a broken chain the records are not marked free either, so the object stays as it was.
    if (unlinked == Unlinked::kBroken) return 0;
    if (unlinked == Unlinked::kDone) index.Clear(slot);
    // Without a node nothing was planned, and this writes nothing.
    index.Write();

    // The free marker at +0 of both records.
    const GameAddress ext{ConstObjView(*record)[ObjRecord::kExtAddress]};
    if (!ext.IsZero()) WriteGameValue(GameValueAt<std::uint16_t>(ext), kFreeObjMarker);
    WriteGameValue(object + ObjRecord::kTypeWord, kFreeObjMarker);
    // The result is 0 on each path, so it does not tell whether the object was removed.
    return 0;
}

bool HasObjectsMoreThan(const ObjectCountQuery& query) {
    ObjTableCopy table;
    if (!table.Read()) return false;
    std::uint32_t count = 0;
    for (std::uint32_t k = 0; k < ObjTable::kRecordCount; ++k) {
        const ConstObjView record = table.Record(k);
        if (record[ObjRecord::kTypeWord] != query.type) continue;
        // Stays 0 for types other than the three below, so a query for such a type with a kind
        // other than 0 matches nothing.
        std::uint16_t field = 0;
        if (query.type == ObjType::kChara) field = record[ObjRecord::kSpecies];
        if (query.type == ObjType::kItem || query.type == ObjType::kTrapOrFloorState) field = record[ObjRecord::kKind];
        // A query kind of 0 accepts any kind.
        if (query.kind != 0 && field != query.kind) continue;
        // The hero is left out even when the query names that species.
        if (query.type == ObjType::kChara && field == CharaRecord::kHeroSpecies) continue;
        // Floor state records share their type with traps and are told apart by kind; they do not
        // count either.
        if (query.type == ObjType::kTrapOrFloorState && (field == FloorStateRecord::kKind1 || field == FloorStateRecord::kKind2)) continue;
        // The comparison is strict: with n = 2 the third match gives true and ends the scan.
        if (++count > query.n) return true;
    }
    return false;
}

// Changes the view alone; the game's record is not written here, and the record's type is not
// looked at.
void SetRecordByte497(ObjView record, std::uint8_t value) { record.Set(ItemRecord::kColorCode, value); }

std::uint8_t GetRecordByte497(ConstObjView record) { return record[ItemRecord::kColorCode]; }

}  // namespace game

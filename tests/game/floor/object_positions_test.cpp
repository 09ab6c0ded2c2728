/*
 * Checks the index that finds floor objects by position: 256 bucket heads, each starting a doubly
 * linked chain of 12-byte nodes in game memory. Unlink takes an object's node out of its chain,
 * link appends it to another, move does both and then writes the new position, and remove unlinks,
 * clears the node and frees the records. Most tests compare the write log entry by entry, so the
 * order and size of the writes are part of what is checked. Broken chains must cause no write. The
 * last tests cover a count over the object table and one byte of a record copy.
 */
#include "game/floor/object_positions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Le32(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 24)};
}

// A node as it lies in memory: object address, next, previous, each four bytes, low byte first.
Bytes Node(std::uint32_t object, std::uint32_t next, std::uint32_t previous) {
    Bytes bytes = Le32(object);
    for (const std::uint32_t word : {next, previous}) {
        const Bytes le = Le32(word);
        bytes.insert(bytes.end(), le.begin(), le.end());
    }
    return bytes;
}

constexpr std::uint32_t kFirstMark = PositionNode::kFirstMark;
constexpr std::uint32_t kNext = PositionNode::kNext.Offset();
constexpr std::uint32_t kPrevious = PositionNode::kPrevious.Offset();

class ObjectPositions : public sim::AttachedGameTest {
protected:
    // An item of the floor at (x, y) with its extension record.
    GameAddress Place(std::uint32_t index, std::uint8_t x, std::uint8_t y) {
        return game.Item(index).Kind(100).At(x, y).WithExtRecord().Address();
    }
    // Links the given nodes in list order; each pair is an object and the slot of its node.
    void Chain(std::uint8_t x, std::uint8_t y, std::initializer_list<std::pair<GameAddress, std::uint32_t>> nodes) {
        game.ChainPositionNodes(x, y, nodes);
    }
    GameAddress HeadOf(std::uint8_t x, std::uint8_t y) { return game.PositionHead(PositionBucketOf(x, y)); }
    // The first node of a chain has no node before it, so its previous field holds this value,
    // made from the address of its own head. A last node has next 0.
    std::uint32_t MarkOf(std::uint8_t x, std::uint8_t y) { return (HeadOf(x, y) + kFirstMark).Value(); }
    // A node's game address as a value the game holds.
    std::uint32_t At(std::uint32_t slot) { return game.PositionNode(slot).Value(); }
    Bytes NodeBytes(std::uint32_t slot) { return Mem().Bytes(game.PositionNode(slot), PositionNodeLayout::kSize); }
};

// The values fit x with its two hex digits swapped, XOR y: (17, 2) gives 0x11 ^ 0x02 = 19, and (1,
// 16) gives 0x10 ^ 0x10 = 0. Different positions can therefore share a bucket.
TEST_F(ObjectPositions, BucketsOfPositions) {
    static_assert(PositionBucketOf(0, 0) == 0);
    static_assert(PositionBucketOf(1, 16) == 0);
    static_assert(PositionBucketOf(17, 2) == 19);
    static_assert(PositionBucketOf(255, 255) == 0);
    static_assert(PositionBucketOf(3, 5) == 0x35);
    // Heads take four bytes each from 0x40A18. The 256 of them end at 0x40E18, where the nodes
    // begin.
    EXPECT_EQ(PositionBucketHead(17, 2), game.ObjTable() + 0x40A18 + 4 * 19);
    EXPECT_EQ(PositionBucketHead(0, 0), game.ObjTable() + 0x40A18);
    EXPECT_EQ(game.PositionNode(1), game.ObjTable() + 0x40E18 + 12);
}

TEST_F(ObjectPositions, NodeOfAnObjectInOneRead) {
    const GameAddress a = Place(300, 3, 5);
    const GameAddress b = Place(301, 3, 5);
    Chain(3, 5, {{a, 7}, {b, 49}});
    const int reads = game.Proc().readCalls;
    EXPECT_EQ(PositionNodeOf(b), game.PositionNode(49));
    EXPECT_EQ(game.Proc().readCalls, reads + 1);
    EXPECT_EQ(PositionNodeOf(a), game.PositionNode(7));
    // Record 302 stands on the same cell but no node names it: a node is found by its object
    // field, not by position.
    EXPECT_EQ(PositionNodeOf(Place(302, 3, 5)), std::nullopt);
    CloseHandle();
    EXPECT_EQ(PositionNodeOf(a), std::nullopt);
}

// Up to two links change: the next node's previous is written first, then the next field of the
// node before, or the head if there is none. The unlinked node itself is not written, so its
// object field still names the object and a later link can find it.
TEST_F(ObjectPositions, UnlinkRewritesTheLinksAroundTheNode) {
    const GameAddress a = Place(300, 3, 5);
    const GameAddress b = Place(301, 3, 5);
    const GameAddress c = Place(302, 3, 5);
    const std::uint32_t head = HeadOf(3, 5).Value();
    const std::uint32_t mark = MarkOf(3, 5);

    // The only node: the bucket becomes empty; the node keeps its fields.
    Chain(3, 5, {{a, 4}});
    const Bytes nodeBefore = NodeBytes(4);
    EXPECT_EQ(UnlinkObjectPosition(a), game.PositionNode(4));
    EXPECT_EQ(Writes(), (std::vector<Write>{{head, Le32(0)}}));
    EXPECT_EQ(NodeBytes(4), nodeBefore);

    // The first of two: the second is first now, its previous the head's mark.
    game.ClearWriteLog();
    Chain(3, 5, {{a, 4}, {b, 9}});
    EXPECT_EQ(UnlinkObjectPosition(a), game.PositionNode(4));
    EXPECT_EQ(Writes(), (std::vector<Write>{{At(9) + kPrevious, Le32(mark)}, {head, Le32(At(9))}}));
    EXPECT_EQ(NodeBytes(9), Node(b.Value(), 0, mark));

    // The last of two.
    game.ClearWriteLog();
    Chain(3, 5, {{a, 4}, {b, 9}});
    EXPECT_EQ(UnlinkObjectPosition(b), game.PositionNode(9));
    // With no node after it, one write is enough: the node before becomes the last.
    EXPECT_EQ(Writes(), (std::vector<Write>{{At(4) + kNext, Le32(0)}}));

    // The middle of three.
    game.ClearWriteLog();
    // Slot 0 is an ordinary node. Links hold addresses, not slot numbers, so it cannot be mistaken
    // for the 0 that ends a chain.
    Chain(3, 5, {{a, 4}, {b, 9}, {c, 0}});
    EXPECT_EQ(UnlinkObjectPosition(b), game.PositionNode(9));
    EXPECT_EQ(Writes(), (std::vector<Write>{{At(0) + kPrevious, Le32(At(4))}, {At(4) + kNext, Le32(At(0))}}));
    EXPECT_EQ(Mem().U32(head), At(4));

    // No node: nothing.
    game.ClearWriteLog();
    EXPECT_EQ(UnlinkObjectPosition(Place(303, 3, 5)), std::nullopt);
    EXPECT_TRUE(game.WriteLog().empty());
}

// The bucket comes from the position passed in, not from the record: b still says (1, 1), and link
// does not change that. The link that leads to the node is written first, then all 12 bytes of the
// node, which replaces whatever links it had.
TEST_F(ObjectPositions, LinkAppendsToTheChain) {
    const GameAddress a = Place(300, 3, 5);
    const GameAddress b = Place(301, 1, 1);
    const GameAddress c = Place(302, 1, 1);
    game.SetPositionNode(20, b, 0xDEAD, 0xBEEF);  // stale links of an unlinked node

    // Into an empty bucket.
    EXPECT_TRUE(LinkObjectPosition(b, 3, 5));
    EXPECT_EQ(Writes(), (std::vector<Write>{{HeadOf(3, 5).Value(), Le32(At(20))},
                                            {At(20), Node(b.Value(), 0, MarkOf(3, 5))}}));

    // After the last node of a chain.
    game.ClearWriteLog();
    Chain(3, 5, {{a, 2}, {c, 30}});
    game.SetPositionNode(20, b, 0xDEAD, 0xBEEF);
    EXPECT_TRUE(LinkObjectPosition(b, 3, 5));
    EXPECT_EQ(Writes(), (std::vector<Write>{{At(30) + kNext, Le32(At(20))}, {At(20), Node(b.Value(), 0, At(30))}}));

    // No node, or not a record of the table.
    game.ClearWriteLog();
    EXPECT_FALSE(LinkObjectPosition(Place(303, 0, 0), 3, 5));
    // One byte past the start of a record whose node does exist: the address must be exactly that
    // of a record.
    EXPECT_FALSE(LinkObjectPosition(b + 1, 3, 5));
    EXPECT_TRUE(game.WriteLog().empty());
}

// The writes follow a fixed order: out of the old chain, onto the end of the new one, then the
// tile position in the record, then the map position in the extension record. A tile is 64 map
// units, so x 17 becomes 1088, bytes 0x40 0x04, and y 2 becomes 128. Both 16-bit map values go out
// in a single write.
TEST_F(ObjectPositions, MoveRelinksAndWritesThePosition) {
    const GameAddress a = Place(300, 3, 5);
    const GameAddress b = Place(301, 17, 2);
    Chain(3, 5, {{a, 6}});
    Chain(17, 2, {{b, 11}});
    const GameAddress ext = game.ExtRecord(300);

    EXPECT_TRUE(MoveObjectTo(a, 17, 2));
    EXPECT_EQ(Writes(), (std::vector<Write>{
                            {HeadOf(3, 5).Value(), Le32(0)},
                            {At(11) + kNext, Le32(At(6))},
                            {At(6), Node(a.Value(), 0, At(11))},
                            {(a + ObjRecord::kX.Offset()).Value(), Bytes{17, 2}},
                            {(ext + ObjExtRecord::kMapX.Offset()).Value(), Bytes{17 * 64 & 0xFF, 17 * 64 >> 8, 2 * 64, 0}},
                        }));
    EXPECT_EQ(Mem().Bytes(a + ObjRecord::kX.Offset(), 2), (Bytes{17, 2}));
    EXPECT_EQ(Mem().Get(ext + ObjExtRecord::kMapX), 17 * 64);
    EXPECT_EQ(Mem().Get(ext + ObjExtRecord::kMapY), 2 * 64);
    // The head of the destination still names b, as a was added behind it.
    EXPECT_EQ(Mem().U32(HeadOf(17, 2)), At(11));

    // To its own position: false, nothing written.
    game.ClearWriteLog();
    EXPECT_FALSE(MoveObjectTo(a, 17, 2));
    EXPECT_TRUE(game.WriteLog().empty());
}

// Only an equal position makes a move do nothing; an equal bucket does not. Node 2 is changed
// twice here: the unlink of a gives it the head's mark as previous, and the append gives it a as
// next. Losing either change would break the chain.
TEST_F(ObjectPositions, MoveWithinOneBucket) {
    const GameAddress a = Place(300, 0, 0);
    const GameAddress b = Place(301, 0, 0);
    Chain(0, 0, {{a, 1}, {b, 2}});
    ASSERT_EQ(PositionBucketOf(1, 16), PositionBucketOf(0, 0));
    EXPECT_TRUE(MoveObjectTo(a, 1, 16));
    // b first, a after it.
    EXPECT_EQ(Mem().U32(HeadOf(0, 0)), At(2));
    EXPECT_EQ(NodeBytes(2), Node(b.Value(), At(1), MarkOf(0, 0)));
    EXPECT_EQ(NodeBytes(1), Node(a.Value(), 0, At(2)));
}

TEST_F(ObjectPositions, MoveRefusesObjectsItCannotFollow) {
    const GameAddress a = Place(300, 3, 5);
    Chain(3, 5, {{a, 6}});
    const GameAddress noExt = game.Item(301).At(3, 5).Address();
    Chain(4, 4, {{noExt, 7}});
    const GameAddress noNode = Place(302, 3, 5);
    // In turn: a null address, one inside a record, the first one past the 512 records of 512
    // bytes, one far outside, an object without an extension record, and one without a node. The
    // write log is checked once, after all of them.
    for (const GameAddress object : {GameAddress{}, a + 1, game.ObjTable() + 512 * 512, GameAddress{0x12345678}, noExt,
                                     noNode}) {
        EXPECT_FALSE(MoveObjectTo(object, 9, 9)) << std::hex << object.Value();
    }
    CloseHandle();
    EXPECT_FALSE(MoveObjectTo(a, 9, 9));
    EXPECT_TRUE(game.WriteLog().empty());
}

// A chain the game should never hold: every operation that meets it answers
// false or nothing and writes nothing at all.
TEST_F(ObjectPositions, BrokenChainsAreNotWrittenTo) {
    struct Case {
        const char* name;
        // Breaks the index around a (record 300, slot 6, at (3, 5), the only
        // node of its chain) or in the chain of (9, 9), a's destination.
        std::function<void()> breakIt;
        // True when the damage is around a's own node, so that unlink and remove must refuse too.
        // False when it is in the destination chain, where link must refuse instead.
        bool unlinkBroken;
    };
    const GameAddress a = Place(300, 3, 5);
    const GameAddress b = Place(301, 9, 9);
    const GameAddress c = Place(302, 9, 9);
    const Case cases[] = {
        {"destination chain is a cycle",
         [&] {
             Chain(9, 9, {{b, 20}, {c, 21}});
             // The last node leads back to the first, so a search for the end of the chain would
             // not finish without a limit.
             Mem().SetU32(game.PositionNode(21) + kNext, At(20));
         },
         false},
        {"destination chain points into a node",
         [&] {
             Chain(9, 9, {{b, 20}});
             // The address is within the node array but not at the start of a node.
             Mem().SetU32(game.PositionNode(20) + kNext, At(21) + kNext);
         },
         false},
        {"destination chain leaves the nodes",
         [&] {
             Chain(9, 9, {{b, 20}});
             Mem().SetU32(game.PositionNode(20) + kNext, 0x12345678);
         },
         false},
        {"destination head outside the nodes", [&] { Mem().SetU32(HeadOf(9, 9), a.Value()); }, false},
        {"destination chain runs into the node",
         [&] {
             Chain(9, 9, {{b, 20}, {c, 21}});
             // Slot 6 is a's own node: appending to this chain would make a node its own
             // neighbour.
             Mem().SetU32(game.PositionNode(21) + kNext, At(6));
         },
         false},
        {"next leaves the nodes", [&] { Mem().SetU32(game.PositionNode(6) + kNext, 0x12345678); }, true},
        {"next is the node itself", [&] { Mem().SetU32(game.PositionNode(6) + kNext, At(6)); }, true},
        {"next does not point back",
         [&] {
             Mem().SetU32(game.PositionNode(6) + kNext, At(21));
             // Slot 21 is a valid node, but its previous names slot 22 rather than slot 6.
             game.SetPositionNode(21, c, 0, At(22));
         },
         true},
        {"previous without mark is 0", [&] { Mem().SetU32(game.PositionNode(6) + kPrevious, 0); }, true},
        {"previous marks another head", [&] { Mem().SetU32(game.PositionNode(6) + kPrevious, MarkOf(9, 9)); }, true},
        {"previous marks no head", [&] { Mem().SetU32(game.PositionNode(6) + kPrevious, kFirstMark + 0x1000); }, true},
        {"head does not point back", [&] { Mem().SetU32(HeadOf(3, 5), At(21)); }, true},
        {"previous node does not point back",
         [&] {
             Chain(3, 5, {{b, 20}, {a, 6}});
             // Slot 6 still names slot 20 as its previous, while slot 20 now claims to be the last
             // node.
             Mem().SetU32(game.PositionNode(20) + kNext, 0);
         },
         true},
        {"previous and next are one node",
         [&] {
             Chain(3, 5, {{b, 20}, {a, 6}});
             Mem().SetU32(game.PositionNode(6) + kNext, At(20));
             // Slots 20 and 6 now name each other in both directions. Each neighbour points back
             // as it should, so comparing the links alone would accept this; that both neighbours
             // are the same node has to be noticed separately.
             Mem().SetU32(game.PositionNode(20) + kPrevious, At(6));
         },
         true},
    };
    // This c hides the record address c above; the lambdas still use the address they captured.
    for (const Case& c : cases) {
        // All 50 nodes and all 256 heads are emptied and a's chain rebuilt, so damage from one
        // case cannot reach the next.
        for (std::uint32_t slot = 0; slot < 50; ++slot) game.SetPositionNode(slot, GameAddress{}, 0, 0);
        Mem().Fill(HeadOf(0, 0), 1024, 0);
        Chain(3, 5, {{a, 6}});
        c.breakIt();
        game.Item(300).At(3, 5);
        game.ClearWriteLog();

        // In the destination cases a's own chain is sound, so move has to check both chains before
        // its first write. Unlinking first would leave a in no chain when the link then fails.
        EXPECT_FALSE(MoveObjectTo(a, 9, 9)) << c.name;
        if (c.unlinkBroken) {
            EXPECT_EQ(UnlinkObjectPosition(a), std::nullopt) << c.name;
            // Remove returns 0 here just as it does on success. The unchanged type word and the
            // empty log show that it refused.
            EXPECT_EQ(RemoveObjectFromFloor(a), 0) << c.name;
            EXPECT_EQ(Mem().U16(a), ObjType::kItem) << c.name;
        } else {
            EXPECT_FALSE(LinkObjectPosition(a, 9, 9)) << c.name;
        }
        EXPECT_TRUE(game.WriteLog().empty()) << c.name;
    }
}

// The node is cleared only after its neighbours no longer lead to it. Then the first word of the
// extension record becomes 0xFFFF, and the object's own last. A freed record keeps its other
// bytes, as only those two are written.
TEST_F(ObjectPositions, RemoveUnlinksClearsTheNodeAndFreesBothRecords) {
    const GameAddress a = Place(300, 3, 5);
    const GameAddress b = Place(301, 3, 5);
    Chain(3, 5, {{a, 4}, {b, 9}});
    const GameAddress extA = game.ExtRecord(300);
    Mem().SetU8(extA, 6);

    EXPECT_EQ(RemoveObjectFromFloor(a), 0);
    EXPECT_EQ(Writes(), (std::vector<Write>{
                            {At(9) + kPrevious, Le32(MarkOf(3, 5))},
                            {HeadOf(3, 5).Value(), Le32(At(9))},
                            {At(4), Bytes(12, 0)},
                            {extA.Value(), Bytes{0xFF, 0xFF}},
                            {a.Value(), Bytes{0xFF, 0xFF}},
                        }));

    // Without a node the records are still freed; without an extension
    // record only the object.
    game.ClearWriteLog();
    EXPECT_EQ(RemoveObjectFromFloor(Place(302, 1, 1)), 0);
    const GameAddress bare = game.Item(303).At(1, 1).Address();
    EXPECT_EQ(RemoveObjectFromFloor(bare), 0);
    // Not the start of a record: the result is the same 0, but the list below has no write for it.
    EXPECT_EQ(RemoveObjectFromFloor(bare + 2), 0);
    EXPECT_EQ(Writes(), (std::vector<Write>{
                            {game.ExtRecord(302).Value(), Bytes{0xFF, 0xFF}},
                            {game.Record(302).Value(), Bytes{0xFF, 0xFF}},
                            {bare.Value(), Bytes{0xFF, 0xFF}},
                        }));

    game.ClearWriteLog();
    CloseHandle();
    EXPECT_EQ(RemoveObjectFromFloor(b), 0);
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(ObjectPositions, CountsObjectsOfATypeAndKind) {
    struct Case {
        const char* name;
        std::function<void()> build;
        // Holds type, kind and a limit. A kind of 0 matches every kind, and the count must be
        // above the limit: with {2, 57, 1}, two monsters of kind 57 are enough and the one of kind
        // 58 is not counted.
        ObjectCountQuery query;
        bool more;
    };
    const Case cases[] = {
        {"the hero alone is no monster", [] {}, {2, 0, 0}, false},
        {"a monster", [&] { game.Monster(300, 57); }, {2, 0, 0}, true},
        {"one monster is not more than one", [&] { game.Monster(300, 57); }, {2, 0, 1}, false},
        {"two monsters of a species", [&] {
             game.Monster(300, 57);
             game.Monster(400, 57);
             game.Monster(301, 58);
         },
         {2, 57, 1}, true},
        {"species filter", [&] { game.Monster(300, 58); }, {2, 57, 0}, false},
        {"the floor state is no trap", [&] {
             game.FloorState(300, 1);
             game.FloorState(301, 2);
         }, {8, 0, 0}, false},
        {"kind 2 with bit 0x10 still skipped", [&] { game.Trap(300, 2).PlaceState(TrapRecord::kNotFloorState); },
         {8, 0, 0}, false},
        {"a trap", [&] { game.Trap(511, 5); }, {8, 0, 0}, true},
        {"items by kind", [&] {
             game.Item(5).Kind(390);
             game.Item(300).Kind(391);
         }, {6, 390, 0}, true},
        {"type 79 without kind field", [&] { game.Item(300).Set(ObjRecord::kTypeWord, 79); }, {79, 0, 0}, true},
        {"type 79 with a kind matches nothing", [&] { game.Item(300).Set(ObjRecord::kTypeWord, 79); }, {79, 5, 0},
         false},
        {"the whole word at +0", [&] { game.Monster(300, 57).Set(ObjRecord::kFreeMarkerByte, 1); }, {2, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // Starts from an almost empty table. Record 0 and the two skipped ones stay as they are;
        // the first case shows that none of them counts as type 2.
        for (std::uint32_t k = 1; k < 512; ++k) {
            if (k != ObjTable::kHeroInventoryRecord && k != ObjTable::kDungeonStateRecord) game.Free(k);
        }
        c.build();
        // The whole table must be searched with a single read, however many records match.
        const int reads = game.Proc().readCalls;
        EXPECT_EQ(HasObjectsMoreThan(c.query), c.more) << c.name;
        EXPECT_EQ(game.Proc().readCalls, reads + 1) << c.name;
    }
    // One monster that would count, so the false below is due to the closed handle.
    game.Monster(300, 57);
    CloseHandle();
    EXPECT_FALSE(HasObjectsMoreThan({2, 0, 0}));
}

TEST(RecordByte497, SetAndGetOnACopy) {
    ObjRecordBuffer buffer{};
    // 150 does not fit a signed byte, where it would read back as -106, so this also checks that
    // the value stays unsigned.
    SetRecordByte497(buffer, 150);
    EXPECT_EQ(GetRecordByte497(buffer), 150);
    EXPECT_EQ(buffer[497], 150);
    EXPECT_EQ(buffer[496] + buffer[498], 0);
}

}  // namespace

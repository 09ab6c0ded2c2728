// The Readjustment pair's item rules by dungeon type and the second item pass
// of each class, selected as the menu selects them and run through the real
// driver and per-object pass with scripted draws.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/higi.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "readjustment_fixture.h"

namespace {

using game::ItemRecord;
using game::ObjRecord;

constexpr std::uint8_t kHakuja = 15;
constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint8_t kGinneko = 17;
constexpr std::uint8_t kChouhi = 22;

constexpr std::uint8_t kIdentified = ItemRecord::kFlagIdentified;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;

// Draws a kind change takes itself (its counters, a new class's number and
// state) are answered with 7 in the cases below.
constexpr std::int32_t kAnyNumber = -2;

enum class Which : std::uint8_t { kReadjustment, kHard };
constexpr Which kBoth[] = {Which::kReadjustment, Which::kHard};
std::string NameOf(Which which) { return which == Which::kHard ? "Hard" : "Readjustment"; }

// How a case's item lies: on the floor, or in place state 80 at the floor's start.
enum class Lying : std::uint8_t { kFloor, kStart80 };

struct ItemCase {
    std::uint16_t kind;
    std::vector<int> draws;
    std::uint16_t wantedKind;
    std::int32_t wantedNumber = -1;  // -1: the number as placed (0); kAnyNumber: not checked
    std::uint16_t stampCopy = 0;
    Lying lying = Lying::kFloor;
    std::uint16_t floor = 5;
    std::uint8_t wantedFlags = 0;  // of cursed and blessed
};

class ReadjustmentItems : public sim::ReadjustmentTest {
protected:
    // `which` selected on `floor` of `type` past its floor start; the next
    // driver tick is a tick of the same turn (turn 1 while start-80 counts).
    void PlayPast(Which which, std::uint8_t type, std::uint16_t floor, Lying lying = Lying::kFloor) {
        const std::uint16_t turns = lying == Lying::kStart80 ? 1 : 10;
        if (which == Which::kHard) {
            Play<Hard>(type, floor, turns);
        } else {
            Play<Readjustment>(type, floor, turns);
        }
        DriverTick();
    }
    std::uint8_t Flags() { return ItemValue(ObjRecord::kFlags); }

    // One case: the item placed new, one driver tick with its draws, every draw taken.
    void RunCase(Which which, std::uint8_t type, const ItemCase& c) {
        SCOPED_TRACE(NameOf(which) + " type " + std::to_string(type) + " kind " + std::to_string(c.kind));
        PlayPast(which, type, c.floor, c.lying);
        PlaceItem(c.kind)
            .Set(ItemRecord::kKindStampCopy, c.stampCopy)
            .PlaceState(c.lying == Lying::kStart80 ? ItemRecord::kPlaceState80 : ItemRecord::kPlaceState16)
            .Set(ItemRecord::kSealCapacity, 4);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wantedKind);
        if (c.wantedNumber != kAnyNumber) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.wantedNumber == -1 ? 0 : c.wantedNumber);
        }
        EXPECT_EQ(Flags() & (kCursed | kBlessed), c.wantedFlags);
        EXPECT_TRUE(RecordWritten(kRecord));
    }
};

// Rules of Readjustment that Hard shares when the case draws no number; the
// last draw of each 16/15 case is the tail's.
TEST_F(ReadjustmentItems, DungeonType16) {
    const ItemCase shared[] = {
        {17, {0}, 1},                              // random weapon below floor 53
        {17, {21}, 40, -1, 0, Lying::kFloor, 53},  // from 53 as kind 4, then 6
        {4, {200}, 4, -1, 0, Lying::kStart80},     // start-80 keeps it; the tail's 569 draw misses
        {4, {3, 200}, 569, -1, 0, Lying::kStart80, 5},
        {6, {}, 6, -1, 6},                         // a first-kind word keeps it
        {50, {19}, 75},
        {54, {}, 54, -1, 0, Lying::kStart80},
        {73, {0}, 45, -1, 0, Lying::kFloor, 30},
        {73, {}, 73, -1, 0, Lying::kFloor, 31},
        {151, {63}, 152},
        {151, {64}, 153},
        {151, {}, 151, -1, 151},                   // not fresh
        {223, {127}, 218},
        {223, {128}, 223},
        {566, {15, 128}, 566, -1, 0, Lying::kFloor, 5, kCursed},
        {566, {15, 127}, 566, -1, 0, Lying::kFloor, 5, kBlessed},
        {566, {16}, 566},
        // Marked bracelets: a kind of the list, then the curse unless 86.
        {99, {0, 7, 7, 24}, 81, -1, 0, Lying::kFloor, 5, kCursed},
        {99, {0, 7, 7, 25}, 81},
        {103, {4, 7, 7}, 86},
        {86, {}, 86},
        {100, {24}, 100, -1, 0, Lying::kFloor, 5, kCursed},
    };
    for (const Which which : kBoth) {
        for (const ItemCase& c : shared) RunCase(which, kUraHakuja, c);
    }
    const ItemCase readjustment[] = {
        {363, {1}, 363},
        {363, {0, 7, 2}, 377, 5},
        {371, {4, 7, 0}, 374, 3},
        {396, {2}, 396, 6},
        {401, {31, 7}, 402, kAnyNumber},
        {401, {32}, 401, 1},
        {390, {}, 390, 1},
    };
    for (const ItemCase& c : readjustment) RunCase(Which::kReadjustment, kUraHakuja, c);
    // A bracelet turned 86 draws no curse: the cursing draw is left.
    PlayPast(Which::kReadjustment, kUraHakuja, 5);
    PlaceItem(103);
    DriverTick({4, 7, 7, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 86);
    EXPECT_EQ(Flags() & kCursed, 0);
    EXPECT_EQ(drawsLeft, 1u);
}

TEST_F(ReadjustmentItems, DungeonType15) {
    const ItemCase shared[] = {
        {17, {0}, 1, -1, 0, Lying::kFloor, 50},
        {17, {}, 17, -1, 17, Lying::kFloor, 51},
        {17, {1}, 2, -1, 0, Lying::kFloor, 51},  // fresh
        {35, {0}, 1},
        {63, {0}, 45},
        {63, {}, 63, -1, 63},
        {89, {2, 7, 7, 30}, 84},
        {91, {}, 91, -1, 0, Lying::kStart80, 51},  // the tail's 569 draw is taken below
        {198, {200}, 218, -1, 0, Lying::kStart80},
        {200, {0}, 191},
        {395, {16, 7}, 402, kAnyNumber},
        {527, {3}, 527, -1, 0, Lying::kFloor, 5, kBlessed},
        {527, {4}, 527},
    };
    for (const Which which : kBoth) {
        for (ItemCase c : shared) {
            if (c.kind == 91) c.draws = {200, 200};  // bracelet curse draw, then 569's
            RunCase(which, kHakuja, c);
        }
    }
    // Below floor 51 start-80 bracelets 91 and 93 are marked too.
    RunCase(Which::kReadjustment, kHakuja, {93, {17, 7, 7, 200, 200}, 109, -1, 0, Lying::kStart80, 50});
    RunCase(Which::kReadjustment, kHakuja, {395, {15, 7}, 401, 1});
    RunCase(Which::kHard, kHakuja, {395, {16, 7, 2}, 402, 5});
}

// Seal 24 on a kind-20 weapon with a first-kind word, with chance 16, while
// a slot is free.
TEST_F(ReadjustmentItems, Seal24GoesIntoTheFirstFreeSlot) {
    struct Case {
        std::uint8_t type;
        int draw;
        std::uint8_t capacity;
        std::uint8_t wantedCount;
    };
    const Case cases[] = {{kUraHakuja, 15, 4, 2}, {kUraHakuja, 16, 4, 1}, {kHakuja, 15, 4, 2}, {kHakuja, 15, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.draw));
        PlayPast(Which::kReadjustment, c.type, 5);
        PlaceItem(20).Set(ItemRecord::kKindStampCopy, 20).Seals({7}).Set(ItemRecord::kSealCapacity, c.capacity);
        DriverTick({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kSealCount), c.wantedCount);
        if (c.wantedCount == 2) {
            EXPECT_EQ(Mem().U8(Item() + ItemRecord::kSealIds.Offset() + 1), 24);
        }
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 20);
    }
}

// The thrown items of a floor start: doubled number or a technique book.
TEST_F(ReadjustmentItems, ThrownItemsAtTheFloorStart) {
    PlayPast(Which::kReadjustment, kHakuja, 5, Lying::kStart80);
    PlaceItem(129, 5);
    DriverTick({128, 4});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 129);
    EXPECT_GE(ItemValue(ItemRecord::kNumber), 2);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber) % 2, 0);
    PlaceItem(129, 5);
    DriverTick({127, 99, 99, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 276);
    EXPECT_EQ(drawsLeft, 0u);
}

TEST_F(ReadjustmentItems, DungeonType17EndsIdentified) {
    const ItemCase shared[] = {
        {81, {}, 89},
        {81, {128, 7, 3}, 130, 25, 0, Lying::kStart80},
        {81, {127, 7, 6}, 129, 33, 0, Lying::kStart80},
        {94, {0, 1}, 39, 1, 0, Lying::kStart80},
        {94, {}, 94},
        {217, {}, 206},
        {108, {128}, 106},
        {108, {127}, 101},
        {157, {2}, 171},
        {200, {}, 200},
        {567, {0, 7, 0}, 129, 27},
    };
    for (const Which which : kBoth) {
        for (const ItemCase& c : shared) {
            RunCase(which, kGinneko, c);
            EXPECT_EQ(Flags() & kIdentified, kIdentified);
        }
    }
    RunCase(Which::kReadjustment, kGinneko, {389, {31, 7, 2}, 388, 6});
    RunCase(Which::kReadjustment, kGinneko, {352, {2}, 352, 7});
    RunCase(Which::kReadjustment, kGinneko, {371, {}, 371, 0});
    // Hard leaves type 17's staff charges to its own pass: 3 by the weighted pick.
    RunCase(Which::kHard, kGinneko, {352, {0}, 352, 3});
    // A wet scroll that was 217 stays wet and was 206.
    PlayPast(Which::kReadjustment, kGinneko, 5);
    PlaceItem(226).Set(ItemRecord::kAuxValue, 217);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 226);
    EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), 206);
}

TEST_F(ReadjustmentItems, DungeonType22PotsAndIdentification) {
    // Readjustment: every new pot is 396, 388 or 401 by draw % 16.
    const ItemCase pots[] = {
        {392, {4, 7, 2}, 396, 6},
        {392, {5, 7, 3}, 388, 6},
        {396, {14, 7, 0}, 388, 3},
        {412, {15, 7}, 401, 1},
    };
    for (const ItemCase& c : pots) RunCase(Which::kReadjustment, kChouhi, c);
    // Hard keeps the kind with its capacities.
    const ItemCase hardPots[] = {{392, {2}, 392, 5}, {388, {1}, 388, 4}, {396, {1}, 396, 5}, {397, {}, 397, 2}};
    for (const ItemCase& c : hardPots) RunCase(Which::kHard, kChouhi, c);

    struct Case {
        std::uint16_t kind;
        bool knows320;
        bool identified;
    };
    // The game's identification table follows an identified item: kinds
    // unidentified first.
    const Case cases[] = {{3, false, false}, {50, false, false}, {200, false, true},
                          {3, true, true},   {60, true, true},   {162, true, true}};
    for (const Case& c : cases) {
        for (const Which which : kBoth) {
            SCOPED_TRACE(NameOf(which) + " " + std::to_string(c.kind) + (c.knows320 ? " 320" : ""));
            PlayPast(which, kChouhi, 5);
            LearnTechniques(c.knows320 ? std::vector<std::uint16_t>{320} : std::vector<std::uint16_t>{});
            PlaceItem(c.kind, 0, kIdentified);
            DriverTick();
            EXPECT_EQ((Flags() & kIdentified) != 0, c.identified);
        }
    }
    PlayPast(Which::kHard, kChouhi, 5);
    LearnTechniques({});
    PlaceItem(355, 0, kIdentified);
    DriverTick({0});
    EXPECT_EQ(Flags() & kIdentified, 0);
}

TEST_F(ReadjustmentItems, DungeonType22Books) {
    struct Case {
        std::uint16_t kind;
        std::vector<std::uint16_t> known;
        std::vector<int> draws;
        std::uint16_t wanted;
    };
    const std::vector<std::uint16_t> none;
    const Case cases[] = {
        {259, none, {}, 256},
        {256, {256}, {}, 259},
        {271, {272}, {}, 272},
        {271, {272, 273}, {}, 273},
        {329, {281}, {}, 281},
        {299, {298}, {}, 299},
        {299, {299}, {}, 298},
        {331, {332}, {127}, 332},
        {331, {332}, {128}, 331},
        {332, none, {}, 331},
        {300, none, {0}, 257},     // re-rolled from the book list
        {320, {320}, {21}, 329},
        {324, none, {}, 324},
    };
    for (const Which which : kBoth) {
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(which) + " " + std::to_string(c.kind));
            PlayPast(which, kChouhi, 5);
            LearnTechniques(c.known);
            PlaceItem(c.kind);
            DriverTick(c.draws);
            EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wanted);
            EXPECT_EQ(drawsLeft, 0u);
        }
    }
    // A wet scroll stays wet, having been a kind of the book list.
    PlayPast(Which::kReadjustment, kChouhi, 5);
    PlaceItem(226);
    DriverTick({1});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 226);
    EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), 258);
    // Readjustment's re-roll of a book with a first-kind word: 396 with
    // chance 64, which its pot rule then draws again.
    PlayPast(Which::kReadjustment, kChouhi, 5);
    PlaceItem(300).Set(ItemRecord::kKindStampCopy, 300);
    DriverTick({63, 7, 15, 7});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 401);
    PlayPast(Which::kHard, kChouhi, 5);
    PlaceItem(300).Set(ItemRecord::kKindStampCopy, 300);
    DriverTick({2});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 262);
}

// Known items in type 22: 316 and 331 lose a curse; 569 at sub-state 4 rises with 319.
TEST_F(ReadjustmentItems, DungeonType22EveryItem) {
    PlayPast(Which::kReadjustment, kChouhi, 5);
    PlaceKnownItem(331).Set(ObjRecord::kFlags, kCursed);
    DriverTick();
    EXPECT_EQ(Flags() & kCursed, 0);
    PlaceKnownItem(569).Set(ObjRecord::kSubState, 4);
    DriverTick();
    EXPECT_EQ(ItemValue(ObjRecord::kSubState), 4);
    LearnTechniques({319});
    DriverTick();
    EXPECT_EQ(ItemValue(ObjRecord::kSubState), 5);
    // A cursed new item loses the curse once 316 is known, and -1 becomes 0.
    LearnTechniques({316});
    PlaceItem(3, -1, kCursed);
    DriverTick();
    EXPECT_EQ(Flags() & kCursed, 0);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
}

// Items already stamped with their kind pass every kind rule: nothing is
// written in any of the four types.
TEST_F(ReadjustmentItems, StampedItemsPassTheKindRules) {
    const std::uint16_t kinds[] = {17, 20, 99, 151, 363, 396, 401, 81, 392, 3, 300, 569};
    for (const Which which : kBoth) {
        for (const std::uint8_t type : kReadjustedTypes) {
            PlayPast(which, type, 5);
            for (const std::uint16_t kind : kinds) {
                SCOPED_TRACE(NameOf(which) + " type " + std::to_string(type) + " kind " + std::to_string(kind));
                PlaceKnownItem(kind, 2);
                DriverTick({0, 0, 0, 0});
                EXPECT_EQ(ItemValue(ItemRecord::kKind), kind);
                EXPECT_EQ(ItemValue(ItemRecord::kNumber), 2);
                EXPECT_FALSE(RecordWritten(kRecord));
            }
        }
    }
}

// Kind 569 rebuilt with chance 16 points its sprite words into the table in
// types 16 and 17: v at +196 and +204, v - 8 at +200 and +208.
TEST_F(ReadjustmentItems, FloorStoneSpriteWords) {
    struct Case {
        std::uint8_t type;
        std::vector<int> draws;
        std::uint32_t wantedOffset;  // 0: untouched
    };
    const Case cases[] = {{kUraHakuja, {15, 128}, 1152}, {kUraHakuja, {15, 127}, 1108}, {kUraHakuja, {16}, 0},
                          {kGinneko, {0, 200}, 1152},    {kHakuja, {15}, 0},            {kChouhi, {15}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.draws.size()));
        PlayPast(Which::kReadjustment, c.type, 5);
        PlaceItem(569).WithExtRecord();
        const game::GameAddress ext = game.ExtRecord(kRecord);
        constexpr std::uint32_t kTable = 0x00700000;
        Mem().Set(ext + game::ObjExtRecord::kSpriteTable, kTable);
        for (std::size_t k = 0; k < 4; ++k) Mem().Set(ext + game::ObjExtRecord::kSprites[k], std::uint32_t{7});
        DriverTick(c.draws);
        const std::uint32_t v = kTable + c.wantedOffset;
        const std::uint32_t w = c.wantedOffset == 0 ? 7 : v;
        const std::uint32_t w8 = c.wantedOffset == 0 ? 7 : v - 8;
        EXPECT_EQ(Mem().Get(ext + game::ObjExtRecord::kSprites[0]), w);
        EXPECT_EQ(Mem().Get(ext + game::ObjExtRecord::kSprites[1]), w8);
        EXPECT_EQ(Mem().Get(ext + game::ObjExtRecord::kSprites[2]), w);
        EXPECT_EQ(Mem().Get(ext + game::ObjExtRecord::kSprites[3]), w8);
    }
}

// The second pass of both classes on items that are not new.
TEST_F(ReadjustmentItems, HeldItemsAndRiceBalls) {
    struct Case {
        Which which;
        std::uint16_t kind;
        std::uint16_t stampCopy;
        std::uint8_t held;
        std::vector<int> draws;
        std::uint16_t wantedKind;
        std::uint8_t wantedFlags;
    };
    const Case cases[] = {
        {Which::kReadjustment, 200, 200, 1, {}, 200, kBlessed},
        {Which::kReadjustment, 189, 189, 1, {}, 189, 0},
        {Which::kHard, 300, 300, 1, {}, 300, kBlessed},
        {Which::kReadjustment, 150, 155, 0, {}, 155, 0},
        {Which::kReadjustment, 150, 150, 0, {}, 150, 0},
        {Which::kReadjustment, 154, 152, 0, {24}, 155, 0},
        {Which::kReadjustment, 154, 152, 0, {25}, 154, 0},
        {Which::kHard, 154, 152, 0, {74}, 155, 0},
        {Which::kHard, 154, 152, 0, {75}, 154, 0},
        {Which::kHard, 154, 154, 0, {}, 154, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.which) + " " + std::to_string(c.kind));
        PlayPast(c.which, kHakuja, 5);
        PlaceKnownItem(c.kind).Set(ItemRecord::kKindStampCopy, c.stampCopy).Set(ItemRecord::kHeldMark, c.held);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wantedKind);
        EXPECT_EQ(Flags() & (kBlessed | kCursed), c.wantedFlags);
    }
}

// Hard's new staffs and pots in a type without pot rules, and its caps on a new turn.
TEST_F(ReadjustmentItems, HardNumbersAndNewTurnCaps) {
    const ItemCase news[] = {
        {352, {0}, 352, 3}, {352, {20}, 352, 4}, {352, {99}, 352, 5}, {371, {}, 371, 0},
        {390, {}, 390, 1},  {401, {32}, 401, 1},   {388, {1}, 388, 4},  {403, {2}, 403, 5},
    };
    for (const ItemCase& c : news) RunCase(Which::kHard, kUraHakuja, c);

    struct Cap {
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t uses;
        std::int32_t wantedNumber;
        std::uint16_t wantedUses;
    };
    const Cap caps[] = {{89, 0, 7, 0, 4},  {99, 0, 4, 0, 4},   {91, 0, 2, 0, 1},  {93, 0, 1, 0, 1},
                        {105, 0, 9, 0, 8}, {105, 0, 8, 0, 8},  {3, 12, 0, 10, 0}, {50, 11, 0, 10, 0},
                        {3, 10, 0, 10, 0}, {81, 0, 30, 0, 30}};
    for (const Cap& c : caps) {
        SCOPED_TRACE(std::to_string(c.kind));
        PlayPast(Which::kHard, kHakuja, 5);
        PlaceKnownItem(c.kind, c.number).Set(ItemRecord::kDurability, c.uses);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.uses);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        NewTurn(11);
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.wantedUses);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.wantedNumber);
        EXPECT_EQ(RecordWritten(kRecord), c.uses != c.wantedUses || c.number != c.wantedNumber);
    }
    // Readjustment caps nothing.
    PlayPast(Which::kReadjustment, kHakuja, 5);
    PlaceKnownItem(89).Set(ItemRecord::kDurability, 7);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 7);
}

// The tagged place's hook writes some new items back as they are.
TEST_F(ReadjustmentItems, TaggedItems) {
    struct Case {
        std::uint16_t kind;
        bool stamped;
        bool written;
    };
    const Case cases[] = {{357, false, true}, {566, false, true}, {358, false, false}, {357, true, false}};
    for (const Which which : kBoth) {
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(which) + " " + std::to_string(c.kind));
            PlayPast(which, kHakuja, 5);
            if (c.stamped) {
                PlaceKnownItem(c.kind).Set(ObjRecord::kSubState, ObjRecord::kSubStateTagged).PlaceState(0);
            } else {
                PlaceItem(c.kind).Set(ObjRecord::kSubState, ObjRecord::kSubStateTagged).PlaceState(0);
            }
            DriverTick();
            EXPECT_EQ(RecordWritten(kRecord), c.written);
            EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
        }
    }
}

// The Trap hacks' modes play the same item rules in types 15 and 16.
TEST_F(ReadjustmentItems, ModesOfTheTrapHacks) {
    for (const std::int32_t mode : {4, 5, 6, 7}) {
        SCOPED_TRACE(mode);
        Readjustment& r = Play<Readjustment>(kUraHakuja, 5);
        DriverTick();
        r.dungeonMode = mode;
        PlaceItem(151);
        DriverTick({63});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 152);
    }
}

}  // namespace

/*
 * Checks forcing a seal id into an item's seal slots, either into the first n slots or into one
 * chosen slot. Both tests build a record with Shield, run the call that the case's Force value
 * picks, and compare the returned write-back mask and the entire record with what they expect. The
 * first test covers calls that report a change, the second covers calls that must return a zero
 * mask and leave the record untouched.
 */
#include "items/seal_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "support/item_buffer.h"

namespace {

using Slots = std::array<std::uint8_t, 16>;

constexpr std::uint16_t kKind = 52;

// Picks the call under test and with it the meaning of a case's n: a number of slots for
// kFirstSlots, a zero-based index for kSlot.
enum class Force { kFirstSlots, kSlot };

// Builds a complete record, so the tests can compare whole buffers instead of single fields. The
// view writes into buffer, which is then returned by value. The count is stored as given and has
// to agree with slots for the record to be consistent.
game::ObjRecordBuffer Shield(std::uint8_t capacity, const Slots& slots, std::uint8_t count) {
    game::ObjRecordBuffer buffer = sim::ItemBuffer(kKind);
    const game::ObjView item(buffer);
    item.Set(game::ItemRecord::kSealCapacity, capacity);
    std::copy(slots.begin(), slots.end(), item[game::ItemRecord::kSealIds].begin());
    item.Set(game::ItemRecord::kSealCount, count);
    // Has to follow the copy of the ids, or the bits would be rebuilt from the slots as they were
    // before it.
    game::RebuildSealBits(item);
    return buffer;
}

// Id 0 marks an empty slot, so Filled({3, 65}) counts as 2.
std::uint8_t CountOf(const Slots& slots) {
    return static_cast<std::uint8_t>(std::ranges::count_if(slots, [](std::uint8_t id) { return id != 0; }));
}

// Slots behind the listed ids stay 0, that is, empty. The copy does not check its bounds, so a
// list may hold at most 16 ids.
Slots Filled(std::initializer_list<std::uint8_t> ids) {
    Slots slots{};
    std::copy(ids.begin(), ids.end(), slots.begin());
    return slots;
}

struct ForceCase {
    const char* what;
    Force force;
    std::uint8_t capacity;
    Slots before;
    std::uint8_t id;
    int n;  // slot count or slot index
    Slots after;
};

// The record after a change is the record before with the expected slots,
// their count and their rebuilt bits, every other byte as it was.
TEST(SealSlots, ForcedSealsEndInTheExpectedSlots) {
    const Slots none{};
    // Forced ids go in front, the ids they displaced follow, and what passes the capacity is
    // dropped. With capacity 5, {2, 3, 4} and 58 forced into 3 slots, the result is 58, 58, 58, 2,
    // 3 and the 4 is lost. A slot that already holds the id displaces nothing: {55, 9} with 55 in
    // 2 slots gives 55, 55, 9.
    const ForceCase cases[] = {
        {"fresh shield takes six", Force::kFirstSlots, 12, none, 58, 6, Filled({58, 58, 58, 58, 58, 58})},
        {"displaced seals move behind", Force::kFirstSlots, 12, Filled({2, 3, 4, 5, 6, 7}), 58, 6,
         Filled({58, 58, 58, 58, 58, 58, 2, 3, 4, 5, 6, 7})},
        {"capacity below n keeps capacity seals", Force::kFirstSlots, 4, none, 58, 6, Filled({58, 58, 58, 58})},
        {"fills its capacity of 8", Force::kFirstSlots, 8, Filled({3}), 89, 8,
         Filled({89, 89, 89, 89, 89, 89, 89, 89})},
        {"fills 16", Force::kFirstSlots, 16, Filled({9, 10}), 81, 16,
         Filled({81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81})},
        {"n above 16 counts as 16", Force::kFirstSlots, 16, none, 81, 40,
         Filled({81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81})},
        {"full shield drops the displaced seals", Force::kFirstSlots, 6, Filled({2, 3, 4, 5, 6, 7}), 58, 6,
         Filled({58, 58, 58, 58, 58, 58})},
        {"room for some of the displaced", Force::kFirstSlots, 5, Filled({2, 3, 4}), 58, 3,
         Filled({58, 58, 58, 2, 3})},
        {"a slot already holding the id keeps its place", Force::kFirstSlots, 8, Filled({55, 9}), 55, 2,
         Filled({55, 55, 9})},
        {"slot 0 only", Force::kSlot, 6, Filled({3, 4, 5}), 65, 0, Filled({65, 4, 5})},
        {"an empty slot is compacted", Force::kSlot, 6, Filled({3}), 65, 4, Filled({3, 65})},
        {"an index above the capacity is compacted away", Force::kSlot, 2, Filled({3, 4}), 65, 9, Filled({3, 4})},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.what);
        game::ObjRecordBuffer record = Shield(c.capacity, c.before, CountOf(c.before));
        const game::ObjView view(record);
        const game::WriteBackMask mask = c.force == Force::kFirstSlots
                                             ? items::ForceSealInFirstSlots(kKind, view, c.id, c.n)
                                             : items::ForceSealInSlot(kKind, view, c.id, c.n);
        // The mask is expected even where the slots end as they began: 65 forced into slot 9 of
        // {3, 4} at capacity 2 is compacted away again, but the call still reports a change.
        EXPECT_EQ(mask, game::WriteBack::kWholeRecord);
        EXPECT_EQ(record, Shield(c.capacity, c.after, CountOf(c.after)));
    }
}

// Records that are not live items of the kind, slots that already match and
// counts outside the slots leave every byte alone.
TEST(SealSlots, NothingChangesWithoutADifferingSlotOfALiveRecord) {
    struct Case {
        const char* what;
        Force force;
        int n;
        void (*edit)(game::ObjView);
    };
    // The cases for n of 0 and negative n put a 3 in slot 0, and the cases with an unsuitable
    // record aim at slots that are still empty, so a call that went ahead would change bytes and
    // fail the comparison.
    const Case cases[] = {
        {"already forced", Force::kFirstSlots, 2, [](game::ObjView) {}},
        {"slot already holding the id", Force::kSlot, 1, [](game::ObjView) {}},
        {"n of 0", Force::kFirstSlots, 0, [](game::ObjView r) { r[game::ItemRecord::kSealIds][0] = 3; }},
        {"negative n", Force::kFirstSlots, -1, [](game::ObjView r) { r[game::ItemRecord::kSealIds][0] = 3; }},
        {"index 16", Force::kSlot, 16, [](game::ObjView) {}},
        {"index -1", Force::kSlot, -1, [](game::ObjView) {}},
        {"other kind", Force::kFirstSlots, 4, [](game::ObjView r) { r.Set(game::ItemRecord::kKind, kKind + 1); }},
        {"not an item", Force::kFirstSlots, 4, [](game::ObjView r) { r.Set(game::ItemRecord::kType, 2); }},
        {"place 48", Force::kSlot, 3,
         [](game::ObjView r) { r.Set(game::ItemRecord::kPlaceState, game::ItemRecord::kPlaceState48); }},
        {"tagged", Force::kFirstSlots, 4,
         [](game::ObjView r) { r.Set(game::ItemRecord::kSubState, game::ItemRecord::kSubStateTagged); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::ObjRecordBuffer record = Shield(8, Filled({58, 58}), 2);
        c.edit(game::ObjView(record));
        // Copied after the edit, because the edit itself alters the record. The seal bits are not
        // rebuilt for an edited slot, so the comparison also shows that the call leaves them as
        // they are.
        const game::ObjRecordBuffer before = record;
        const game::ObjView view(record);
        const game::WriteBackMask mask = c.force == Force::kFirstSlots
                                             ? items::ForceSealInFirstSlots(kKind, view, 58, c.n)
                                             : items::ForceSealInSlot(kKind, view, 58, c.n);
        EXPECT_EQ(mask, 0u);
        EXPECT_EQ(record, before);
    }
}

}  // namespace

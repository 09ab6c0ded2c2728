// Hatred through the real driver and per-object pass on the simulated game:
// the hatred bytes in the scroll name-slot table after defeats and the
// scroll, the statuses and special-attack values each new turn writes, the
// identification at an adventure's start, the scroll items, the starting
// items and the information text.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/game_data_resource.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/monster/hatred.h"
#include "inventory_room.h"
#include "items/original_item_scroll.h"
#include "support/monster_hacks.h"
#include "support/synthetic_chrdata.h"
#include "support/synthetic_resource.h"

namespace {

using game::GameAddress;
using game::ItemRecord;
using game::MonsterStatusRecord;
using Bytes = std::vector<std::uint8_t>;

// The table is 640 / 10 = 64 slots, and the hatred is byte 0 of a slot. Most cases below give byte
// offsets from this base, so 130 is slot 13 and 570 is slot 57; only the scroll test counts in
// slot numbers.
constexpr std::uint32_t kSlotTable = 0xCA4BC0;
constexpr std::uint32_t kSlotTableSize = 640;
constexpr std::uint32_t kSlotSize = 10;
// One byte per scroll kind, 64 in all, in a table apart from the slots.
constexpr std::uint32_t kScrollIdentification = 0xCADB80;
constexpr std::uint32_t kScrollKinds = 64;
// The hero record's defeat word: level, then family.
constexpr std::uint32_t kDefeatWord = 398;

// Fixture that reads and sets the hatred through raw game memory, not through the hack, so that
// the tests check what really lands in the table.
class Hatred : public sim::MonsterHackTest {
protected:
    // Selects the hack on a floor of the test dungeon and returns it for tests that look at its
    // own state. Tests with independent cases call it once per case, so that each starts from a
    // new selection.
    hacks::VeyraHackHatred& Play(std::uint16_t floor = 5) {
        return SelectIn<hacks::VeyraHackHatred>(sim::DeepDungeonSpec(16), floor);
    }

    Bytes Slots() { return Mem().Bytes(GameAddress(kSlotTable), kSlotTableSize); }
    void SetSlots(const Bytes& bytes) { Mem().SetBytes(GameAddress(kSlotTable), bytes); }
    void SetHatred(std::uint32_t offset, std::uint8_t value) { Mem().SetU8(GameAddress(kSlotTable + offset), value); }
    // Every byte of the table a different value, each slot's first at most 100.
    static Bytes SlotPattern() {
        Bytes bytes(kSlotTableSize);
        // The values run from 1 to 97 and then repeat: offset 96 holds 97, offset 97 holds 1
        // again. No byte is 0, so a clearing shows in each one, and no first byte sits at the
        // limit of 100 by accident.
        for (std::uint32_t i = 0; i < kSlotTableSize; ++i) bytes[i] = static_cast<std::uint8_t>(i % 97 + 1);
        return bytes;
    }

    GameAddress Hero() { return game.Record(0); }
    std::uint16_t DefeatWord() { return Mem().U16(Hero() + kDefeatWord); }
    void ReportDefeat(std::uint8_t family, std::uint8_t level) {
        // The family goes into the high byte and the level into the low one: 80 at level 2 gives
        // 0x5002.
        Mem().SetU16(Hero() + kDefeatWord, static_cast<std::uint16_t>(family << 8 | level));
    }

    static std::string InfoText() { return sim::InfoWindowText(); }
    // The text's line of a family's name, or "" without one.
    static std::string LineOf(const std::string& name) {
        const std::string text = InfoText();
        // The colon in front and the suffix with its newline behind tie the match to a whole name,
        // not to a part of a longer one.
        const std::size_t at = text.find(":" + name + "系\n");
        // The value takes the three columns before the colon, so a match nearer to the start than
        // that would make at - 3 wrap.
        if (at == std::string::npos || at < 3) return {};
        // Three columns of value, the name, and 4 bytes for the colon, the suffix character and
        // the newline. That count holds where the character takes two bytes, as it does in
        // Shift-JIS.
        return text.substr(at - 3, 3 + name.size() + 4);
    }

    // Writes inside the slot table, as {offset, bytes}.
    std::vector<Write> SlotWrites() {
        std::vector<Write> writes;
        for (const auto& [address, bytes] : Writes()) {
            if (address >= kSlotTable && address < kSlotTable + kSlotTableSize) {
                // The offset is relative to the table, so it compares directly with the slot
                // offset of a case.
                writes.emplace_back(address - kSlotTable, bytes);
            }
        }
        return writes;
    }
};

// The synthetic name of a family's level-1 record.
std::string SyntheticName(std::uint16_t family) { return "F" + std::to_string(family) + "-1"; }

// A line as the window shows it: the value right-aligned in three.
std::string Line(int value, const std::string& name) {
    std::string number = std::to_string(value);
    // 7 becomes two spaces and "7", 100 gets no padding. The min keeps the unsigned subtraction
    // from wrapping for a number of more than three digits.
    return std::string(3 - std::min<std::size_t>(3, number.size()), ' ') + number + ":" + name + "系\n";
}

// ---- Defeats.

TEST_F(Hatred, ADefeatRaisesItsSlotUpTo100AndClearsTheWord) {
    struct Case {
        std::uint8_t family;
        std::optional<std::uint32_t> slot;  // offset; none: no slot
        std::uint8_t before;
        std::uint8_t after;
        // The family whose line shows the slot, or 0.
        std::uint16_t shownBy;
    };
    // The rows cover a plain raise, the limit, a shared slot, a slot without a line and a family
    // without a slot. For 127 the defeat is still taken: its word is cleared although no slot
    // changes.
    const Case cases[] = {
        {80, 130, 7, 8, 80},
        // 100 stays, but is written.
        {100, 290, 100, 100, 100},
        // Shares 131's slot.
        {132, 570, 99, 100, 131},
        // The watchdog raises slot 0, which no line shows.
        {74, 0, 0, 1, 0},
        {127, std::nullopt, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << int{c.family});
        Play();
        Bytes slots = SlotPattern();
        if (c.slot) slots[*c.slot] = c.before;
        SetSlots(slots);
        ReportDefeat(c.family, 2);
        DriverTick();
        // The buffer that was planted becomes the expected table with just this one byte changed,
        // so a write to any neighbouring byte fails the comparison.
        if (c.slot) slots[*c.slot] = c.after;
        EXPECT_EQ(Slots(), slots);
        std::vector<Write> written;
        // Exactly one write of one byte is expected. This is what shows that a slot at 100 is
        // written again, which the table's contents alone could not tell.
        if (c.slot) written.push_back({*c.slot, {c.after}});
        EXPECT_EQ(SlotWrites(), written);
        // The word has to go back to 0, or the same defeat would be there to count again on the
        // next tick.
        EXPECT_EQ(DefeatWord(), 0);
        // Only the word goes back into the hero's record.
        EXPECT_EQ(RecordWrites(0), (std::vector<std::pair<std::uint32_t, std::size_t>>{{kDefeatWord, 2}}));
        if (c.shownBy != 0) {
            // The line already shows the new value after the same tick that took the defeat. For
            // 132 it is found under the name of 131, whose slot it shares.
            EXPECT_EQ(LineOf(SyntheticName(c.shownBy)), Line(c.after, SyntheticName(c.shownBy)));
        }
    }
}

TEST_F(Hatred, WithoutADefeatNothingIsWritten) {
    Play();
    SetSlots(SlotPattern());
    // A level without a family is no defeat.
    Mem().SetU16(Hero() + kDefeatWord, 3);
    DriverTick();
    // The word is 3, which is family 0 at level 3. It stays as it is, unlike a real defeat's word,
    // and neither the hero's record nor the slots are written.
    EXPECT_EQ(DefeatWord(), 3);
    EXPECT_FALSE(RecordWritten(0));
    EXPECT_TRUE(SlotWrites().empty());
}

// ---- The scroll of repentance.

TEST_F(Hatred, TheScrollIsKind228WithItsOwnRoutine) {
    hacks::VeyraHackHatred& hack = Play();
    ASSERT_EQ(hack.OriginalItems().size(), 1u);
    const hack::OriginalItemEntry& entry = hack.OriginalItems()[0];
    EXPECT_EQ(entry.itemKind, 228);
    EXPECT_EQ(entry.firstFloor, 1);
    EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
    // The entry's item is cast to the scroll's own class, which fails with null for an item of
    // another class; the assertion then stops the test before the fields are read.
    const auto* scroll = dynamic_cast<const items::OriginalItemScrollZange*>(entry.item.get());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->routineId, 3950);
    // The item points at the hack's own zangeRead, so the flag raised by reading the scroll is the
    // one the hack looks at on the next new turn.
    EXPECT_EQ(scroll->flag, &hack.zangeRead);
}

// Reading it raises the flag; the next new turn lowers byte 0 of all 64
// slots by 3 + r, kept in 0 to 100, and nothing else; once.
TEST_F(Hatred, ReadingTheScrollLowersEverySlotOnTheNextNewTurn) {
    struct Slot {
        std::uint32_t slot;
        std::uint8_t before;
        std::uint8_t after;
    };
    struct Case {
        int r;
        std::vector<Slot> slots;
    };
    // With r 0 each slot loses 3: 5 gives 2, 2 stops at 0, and 200 gives 197, which is cut to 100.
    // With r 5 each loses 8: 9 gives 1 and 8 gives 0.
    const Case cases[] = {
        {0, {{0, 5, 2}, {1, 0, 0}, {2, 2, 0}, {21, 100, 97}, {63, 200, 100}}},
        {5, {{0, 5, 0}, {8, 9, 1}, {21, 100, 92}, {57, 8, 0}}},
    };
    const GameAddress effectWords = (game.ObjTable() + game::GameWorkArea::kEffectWords).address;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r);
        hacks::VeyraHackHatred& hack = Play();
        Bytes slots = SlotPattern();
        // These are slot numbers, not byte offsets, hence the factor: slot 21 is offset 210.
        for (const Slot& s : c.slots) slots[s.slot * kSlotSize] = s.before;
        SetSlots(slots);
        // The scroll's routine sets variable 0xF10B (effect word 8) to 1.
        Mem().SetU16(effectWords + 8, 1);
        // This tick only carries the effect word over into zangeRead. The slots must wait for the
        // new turn, which the next checks tell apart.
        DriverTick();
        EXPECT_EQ(hack.zangeRead, 1);
        EXPECT_EQ(Slots(), slots) << "lowered before a new turn";

        NewTurn(11, {c.r});
        // The one draw is used up, so a single r serves all 64 slots.
        EXPECT_EQ(drawsLeft, 0u);
        Bytes lowered = slots;
        for (std::uint32_t slot = 0; slot < kSlotTableSize / kSlotSize; ++slot) {
            std::uint8_t& value = lowered[slot * kSlotSize];
            // The subtraction is done in int, so 2 - 3 is -1 and clamps to 0; in a byte it would
            // wrap to 255 and clamp to 100.
            value = static_cast<std::uint8_t>(std::clamp(value - 3 - c.r, 0, 100));
        }
        // Checks the formula above against the values written out by hand in the case, before it
        // is used to judge the game's table.
        for (const Slot& s : c.slots) ASSERT_EQ(lowered[s.slot * kSlotSize], s.after) << "slot " << s.slot;
        EXPECT_EQ(Slots(), lowered);
        EXPECT_EQ(hack.zangeRead, 0);
        // Offset 210 is slot 21, which both cases set: the line must read 97 with r 0 and 92 with
        // r 5.
        EXPECT_EQ(LineOf(SyntheticName(91)), Line(lowered[210], SyntheticName(91)));

        // The first new turn set the flag back to 0, so a second one must leave the slots alone.
        NewTurn(12, {c.r});
        EXPECT_EQ(Slots(), lowered) << "lowered twice";
    }
}

// ---- Attack values.

// The attack and second attack of a pristine value under hatred c.
std::uint16_t Attacked(std::uint16_t value, int c) {
    // The bonus has steps: none up to 5, c from 6, twice c from 16, three times c from 31. A value
    // of 100 gives 50 at 5 (halved, rounding down), 106 at 6, 132 at 16 and 193 at 31. The limit
    // of 1000 comes last: 900 at 100 would be 1200 and ends at 1000.
    int bonus = 0;
    if (c >= 31) {
        bonus = 3 * c;
    } else if (c >= 16) {
        bonus = 2 * c;
    } else if (c >= 6) {
        bonus = c;
    }
    return static_cast<std::uint16_t>(std::min(c <= 5 ? value / 2 : value + bonus, 1000));
}

// Adds readers for the monster values in the game's memory, to be compared with the synthetic
// pristine ones that the expected values are worked out from.
class HatredStatuses : public Hatred {
protected:
    static std::uint32_t RecordOffset(const game::Monster& key) {
        // Levels count from 1 and the records from 0. The at() throws for a level the family lacks
        // instead of reading a wrong offset.
        return sim::SyntheticStatusEntryOf(key.kind).records.at(key.level - 1u);
    }
    game::MonsterStatusBuffer GameRecord(const game::Monster& key) {
        game::MonsterStatusBuffer buffer{};
        const Bytes bytes = Mem().Bytes(Block() + RecordOffset(key), buffer.size());
        std::copy(bytes.begin(), bytes.end(), buffer.begin());
        return buffer;
    }
    std::array<std::uint16_t, 5> GameLevelRow(game::DataOffset rows, std::uint16_t level) {
        std::array<std::uint16_t, 5> row{};
        // A row is five 16-bit values, 10 bytes, and is found by the level itself, not level - 1:
        // value 2 of level 3 lies at 30 + 4 = 34 from the start of the rows.
        for (std::uint32_t v = 0; v < row.size(); ++v) row[v] = Mem().U16(Block() + rows.Value() + 10u * level + 2u * v);
        return row;
    }
};

TEST_F(HatredStatuses, EachNewTurnRecomputesTheAttacksFromThePristineValues) {
    struct Family {
        std::uint16_t family;
        std::uint32_t slot;
    };
    // Enemy types of families with a slot, at each level they have.
    const Family enemies[] = {{74, 0}, {80, 130}, {100, 290}, {132, 570}};
    struct Levelled {
        std::uint16_t family;
        std::uint32_t slot;
        game::DataOffset rows;
    };
    const Levelled levelled[] = {
        {91, 210, game::kNdobaLevelRows}, {94, 240, game::kKaenLevelRows}, {95, 250, game::kKiguniLevelRows}};
    Play();
    std::uint16_t turns = 10;
    // The last 5 after 100: nothing is added up from turn to turn.
    for (const int c : {5, 6, 15, 16, 30, 31, 100, 5}) {
        SCOPED_TRACE(testing::Message() << "hatred " << c);
        for (const Family& f : enemies) SetHatred(f.slot, static_cast<std::uint8_t>(c));
        for (const Levelled& f : levelled) SetHatred(f.slot, static_cast<std::uint8_t>(c));
        // The turn number is raised before each use, so each hatred value meets a new turn, which
        // is when the attacks are recomputed.
        NewTurn(++turns);
        for (const Family& f : enemies) {
            const auto levels = static_cast<std::uint16_t>(sim::SyntheticStatusEntryOf(f.family).records.size());
            for (std::uint16_t level = 1; level <= levels; ++level) {
                const game::Monster key(f.family, level);
                SCOPED_TRACE(testing::Message() << "family " << f.family << " level " << level);
                // Each round starts from the pristine record and changes only the two attacks.
                // Comparing the whole buffer then also shows that no other field was touched and
                // that nothing is left from the round before.
                game::MonsterStatusBuffer expected = sim::SyntheticStatusRecord(key.kind, key.level);
                const game::MonsterStatusView view(expected);
                view.Set(MonsterStatusRecord::kAttack, Attacked(view[MonsterStatusRecord::kAttack], c));
                view.Set(MonsterStatusRecord::kAttack2, Attacked(view[MonsterStatusRecord::kAttack2], c));
                EXPECT_EQ(GameRecord(key), expected);
            }
        }
        for (const Levelled& f : levelled) {
            for (std::uint16_t level = 1; level <= 99; ++level) {
                SCOPED_TRACE(testing::Message() << "family " << f.family << " level " << level);
                const std::array<std::uint16_t, 5> pristine = sim::SyntheticLevelRow(f.family, level);
                // A value with its top bit set counts as 0x7FFF before the attack rule is applied.
                // As an attack it then ends at 1000 even when halved, since 32767 / 2 = 16383 is
                // still above the limit; in the other three columns it stays 0x7FFF.
                const auto value = [](std::uint16_t v) { return (v & 0x8000) != 0 ? std::uint16_t{0x7FFF} : v; };
                const std::array<std::uint16_t, 5> expected{value(pristine[0]), value(pristine[1]),
                                                            Attacked(value(pristine[2]), c),
                                                            Attacked(value(pristine[3]), c), value(pristine[4])};
                // An assertion, so the first wrong row ends the test and does not repeat the
                // failure for up to 99 levels.
                ASSERT_EQ(GameLevelRow(f.rows, level), expected);
            }
        }
    }
    // Family 127 is no enemy type.
    const game::Monster notEnemy(127, 1);
    EXPECT_EQ(GameRecord(notEnemy), sim::SyntheticStatusRecord(127, 1));
}

// ---- Special attacks.

TEST_F(Hatred, SpecialAttacksGrowByTheBonusUpTo127) {
    struct Site {
        std::uint16_t family;
        std::uint32_t slot;
        std::array<std::uint32_t, 3> offsets;
    };
    const Site sites[] = {
        {121, 500, {0x4C8B1, 0x4C8C3, 0x4C8CB}},
        {119, 480, {0x39061, 0x39073, 0x3907B}},
        {82, 150, {0x1F413, 0x1F42A, 0x1F432}},
    };
    struct Case {
        std::array<std::uint8_t, 3> hatred;  // of 121, 119, 82
        std::array<std::array<std::uint8_t, 3>, 3> values;
    };
    // The bonus steps are those of the attacks, added to the defaults. For 119 with 10, 20, 30:
    // hatred 16 adds 32 and gives 42, 52, 62, and 31 adds 93 and gives 103, 113, 123. For 121, 40
    // adds 120, so 20 would be 140 and stops at 127.
    const Case cases[] = {
        // Up to 5: the defaults, not halved.
        {{0, 5, 0}, {{{20, 30, 40}, {10, 20, 30}, {20, 30, 35}}}},
        {{6, 16, 15}, {{{26, 36, 46}, {42, 52, 62}, {35, 45, 50}}}},
        {{30, 31, 100}, {{{80, 90, 100}, {103, 113, 123}, {127, 127, 127}}}},
        {{40, 100, 5}, {{{127, 127, 127}, {127, 127, 127}, {20, 30, 35}}}},
    };
    // Selected once for all cases, so they build on each other: 82 goes from 127 in the third case
    // back to its defaults in the fourth, which works only if the bonus is added to the defaults
    // and not to the current value.
    Play();
    std::uint16_t turns = 10;
    for (const Case& c : cases) {
        for (std::size_t s = 0; s < 3; ++s) SetHatred(sites[s].slot, c.hatred[s]);
        NewTurn(++turns);
        for (std::size_t s = 0; s < 3; ++s) {
            for (std::size_t v = 0; v < 3; ++v) {
                SCOPED_TRACE(testing::Message() << "family " << sites[s].family << " hatred " << int{c.hatred[s]});
                EXPECT_EQ(Mem().U8(Block() + sites[s].offsets[v]), c.values[s][v]) << "value " << v;
            }
        }
    }
}

// ---- Identification and the clearing.

TEST_F(Hatred, AnAdventuresFirstTurnsIdentifyTheRealScrollsAndClearTheHatredUpToTurn1) {
    struct Case {
        std::uint16_t turns;
        bool cleared;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turns);
        Play(1);
        SetTotalTurns(3);
        Bytes identification(kScrollKinds);
        // Each byte holds its own index, so a byte that should be left alone but is changed or
        // moved shows up.
        for (std::uint32_t k = 0; k < kScrollKinds; ++k) identification[k] = static_cast<std::uint8_t>(k);
        Mem().SetBytes(GameAddress(kScrollIdentification), identification);
        const Bytes slots = SlotPattern();
        SetSlots(slots);
        NewTurn(c.turns);
        // Bytes 0 to 34 become 0xFF on all three turns tried; 35 to 63 must keep their index.
        std::fill_n(identification.begin(), 35, 0xFF);
        EXPECT_EQ(Mem().Bytes(GameAddress(kScrollIdentification), kScrollKinds), identification);
        // Clearing covers all 640 bytes, not just the hatred byte of each slot. On turn 2 the
        // scrolls are still identified but the hatred stays.
        EXPECT_EQ(Slots(), c.cleared ? Bytes(kSlotTableSize, 0) : slots);
    }
}

// ---- Items.

TEST_F(Hatred, ScrollItemsBecomeIdentified) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t flags;
        bool identifies;
    };
    // The range is 190 to 254, tested at both ends and just outside them. The last row lies inside
    // it but is identified already.
    const Case cases[] = {
        {190, 0, true},  {228, ItemRecord::kFlagBlessed, true}, {254, 0, true},
        {189, 0, false}, {255, 0, false},  {200, ItemRecord::kFlagIdentified, false},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        PlaceItem(c.kind, 0, c.flags).Set(ItemRecord::kKindStamp, c.kind).Set(ItemRecord::kKindStampCopy, c.kind);
        Pass();
        const std::uint8_t flags = Mem().Get(game.Record(kRecord) + ItemRecord::kFlags);
        // The flag is added to those present, so the blessed scroll stays blessed.
        EXPECT_EQ(flags, c.identifies ? c.flags | ItemRecord::kFlagIdentified : c.flags);
        // An item that needs no change must not be written at all, which the flags alone would not
        // show.
        EXPECT_EQ(RecordWritten(), c.identifies);
    }
}

TEST_F(Hatred, ItemTablesLoseTwoKindsAndTakeTheScrollForTheTrapScroll) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    sim::OneItemListPerPopType(spec, 3, 3);
    // The bracelet 103, the forgetting grass 182, the trap scroll 206.
    spec.items.lists[0] = {{4, 103}, {5, 182}, {6, 206}, {1, 2}};
    spec.items.lists[7] = {{7, 206}, {8, 191}};
    spec.shops.lists[0] = {{2, 103}, {3, 206}, {1, 2}};
    hacks::VeyraHackHatred& hack = SelectIn<hacks::VeyraHackHatred>(spec, 5);
    StartFloor(5);
    using Weights = std::map<std::uint16_t, std::uint32_t>;
    const auto weightsIn = [&](int table) {
        Weights weights;
        // Weights of the same kind are added up, so a kind entered twice shows as a wrong sum.
        for (const hack::PopData& entry : *hack.itemPop.GetTable(table)) weights[entry.id] += entry.popNumber;
        return weights;
    };
    // 103 and 182 are gone with their weights 4 and 5, 206 has become 228 with its weight of 6
    // kept, and kind 2 is untouched.
    EXPECT_EQ(weightsIn(0), (Weights{{2, 1}, {228, 6}}));
    EXPECT_EQ(weightsIn(7), (Weights{{191, 8}, {228, 7}}));
    // Table 15 is the first shop list, which follows the floor lists: the same edits apply there.
    EXPECT_EQ(weightsIn(15), (Weights{{2, 1}, {228, 3}}));
    // The other tables keep their own kinds.
    EXPECT_EQ(weightsIn(1), (Weights{{201, 1}, {202, 1}, {203, 1}}));
}

// Beside kind, flags and number every field of the items is 0: the seal
// capacity, +404, +406 and both gauges are set to it, not kept.
TEST_F(Hatred, StartingItemsWhileThereIsRoom) {
    struct Held {
        std::uint16_t kind;
        std::int32_t number;
        sim::UnnamedFields unnamed{};
        bool operator==(const Held&) const = default;
    };
    const std::vector<Held> all = {{6, 20}, {172, 0}, {172, 0}};
    for (const std::uint8_t room : {20, 2}) {
        SCOPED_TRACE(testing::Message() << "room " << int{room});
        Play(1);
        // Both the hack's counter and the game's own mark are reset, so the new turn below starts
        // giving from the first item whatever went before.
        hack::TheHackContext().startingItemCounter = 0;
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        sim::PrepareInventory(game, [this] { Tick(); }, room, 0);
        NewTurn(11);
        std::vector<Held> given;
        for (const game::ObjRecordBuffer& record : sim::InventoryRecordsFrom(game, 0)) {
            const game::ConstObjView item(record);
            // The flags are checked here because Held does not carry them into the comparison
            // below.
            EXPECT_NE(item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, 0);
            given.push_back({item[ItemRecord::kKind], item[ItemRecord::kNumber], sim::UnnamedFieldsOf(item)});
        }
        // Items come in their fixed order until the room runs out: all three with room for 20, the
        // first two with room for 2.
        EXPECT_EQ(given, std::vector<Held>(all.begin(), all.begin() + std::min<std::size_t>(room, all.size())));
    }
}

// ---- The information text.

// The program's resource with raw names of its own after families' level-1
// records: 20 bytes each, no terminator among them.
class PlantedNames {
public:
    // Works on a copy of the current resource's bytes, so the original stays unchanged and can be
    // put back. The names must be in place before the new resource is built over the copy.
    explicit PlantedNames(const std::vector<std::pair<std::uint16_t, Bytes>>& names)
        : previous_(game::TheGameDataResource()), bytes_(previous_->Bytes().begin(), previous_->Bytes().end()) {
        for (const auto& [family, name] : names) {
            const std::uint32_t at = sim::SyntheticStatusEntryOf(family).records.at(0) + game::MonsterStatusLayout::kSize;
            std::copy(name.begin(), name.end(), bytes_.begin() + at);
        }
        resource_ = std::move(game::GameDataResource::View(bytes_).resource);
        // The program now points into this object, so it must live until the last use of the
        // names.
        game::SetGameDataResource(&*resource_);
    }
    ~PlantedNames() { game::SetGameDataResource(previous_); }
    // A copy would restore the previous resource when destroyed, while the installed pointer still
    // belonged to this object.
    PlantedNames(const PlantedNames&) = delete;
    PlantedNames& operator=(const PlantedNames&) = delete;

private:
    // Declared before bytes_ because members are initialised in this order and bytes_ is filled
    // through it.
    const game::GameDataResource* previous_;
    Bytes bytes_;
    std::optional<game::GameDataResource> resource_;
};

TEST_F(Hatred, TheTextListsFortySevenFamiliesWithTheirRawNames) {
    // "あ" is 0x82 0xA0 in Shift-JIS.
    Bytes tenA;
    // Ten characters of two bytes fill the 20 bytes exactly, so the name has to end by length, not
    // by a terminator.
    for (int k = 0; k < 10; ++k) tenA.insert(tenA.end(), {0x82, 0xA0});
    Bytes ascii(20);
    for (std::size_t k = 0; k < ascii.size(); ++k) ascii[k] = static_cast<std::uint8_t>('A' + k);
    // "Z", nine of "あ", then a lead byte whose trail would be byte 21.
    Bytes cut = {'Z'};
    // 1 + 18 + 1 = 20 bytes: the field ends in the middle of a character.
    cut.insert(cut.end(), tenA.begin(), tenA.begin() + 18);
    cut.push_back(0x82);
    const auto nameOf = [&](std::uint16_t family) {
        if (family == 81) return std::string(ascii.begin(), ascii.end());
        if (family == 83) return std::string(tenA.begin(), tenA.end());
        // The lone lead byte is dropped, which leaves 19 bytes. Kept, it would join with the first
        // byte of the suffix and spoil the line.
        if (family == 84) return std::string(cut.begin(), cut.end() - 1);
        return SyntheticName(family);
    };

    Play();
    const PlantedNames planted({{81, ascii}, {83, tenA}, {84, cut}});
    SetSlots(Bytes(kSlotTableSize, 0));
    SetHatred(100, 7);    // family 76
    SetHatred(570, 100);  // 131
    SetHatred(0, 50);     // 73 to 75: no line
    SetHatred(140, 12);   // 81
    StartFloor(6);

    // 10 + 1 + 7 + 26 + 3 = 47 families in ascending order, without 86, 87, 89, 97, 124 to 127 and
    // 130.
    std::vector<std::uint16_t> listed;
    for (std::uint16_t family = 76; family <= 85; ++family) listed.push_back(family);
    listed.push_back(88);
    for (std::uint16_t family = 90; family <= 96; ++family) listed.push_back(family);
    for (std::uint16_t family = 98; family <= 123; ++family) listed.push_back(family);
    listed.insert(listed.end(), {128, 129, 131});
    ASSERT_EQ(listed.size(), 47u);
    std::string expected;
    for (const std::uint16_t family : listed) {
        const int value = family == 76 ? 7 : family == 131 ? 100 : family == 81 ? 12 : 0;
        expected += Line(value, nameOf(family));
    }
    // Comparing the whole text also fixes the order of the lines and shows that the 50 in slot 0
    // appears nowhere.
    EXPECT_EQ(InfoText(), expected);
    // The second number matches the 47 lines, one per listed family.
    EXPECT_EQ(Current().GetSubWindowSize(), (hack::SubWindowSize{15, 47}));
}

}  // namespace

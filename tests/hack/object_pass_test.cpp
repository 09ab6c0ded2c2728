/*
 * Runs the per-object pass of VeyraHack against a simulated game and checks which bytes it writes
 * back to the object records, their extensions and related tables. A test builds records, gives
 * HookHack lambdas that edit the pass's buffers and answer a mask, and then lets Pass clear the
 * write log and call UpdateObjects inside one tick. Afterwards it compares the log as offset and
 * size pairs, or reads the game's memory directly. Many steps depend on the floor turn count: the
 * fixture leaves it at 10, so a test that needs a new turn has to set another value before its
 * pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/object_colors.h"
#include "hack/object_write_back.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Mask = hack::VeyraHack::Mask;
using Hook = std::function<Mask(ObjView, ObjExtView, GameAddress)>;

// A hack whose per-object hooks are the test's.
class HookHack : public hack::VeyraHack {
public:
    // Counts and records the address before looking at the hook, so calls and seenAddresses cover
    // each object handed over here even when no lambda is set. An unset hook answers 0, which asks
    // for no write-back.
    Mask ObjConvertAll(ObjView obj, ObjExtView ext, GameAddress at) override {
        ++calls;
        seenAddresses.push_back(at);
        return all ? all(obj, ext, at) : 0;
    }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress at) override {
        return item ? item(obj, ext, at) : 0;
    }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress at) override {
        return monster ? monster(obj, ext, at) : 0;
    }
    // This hook has no extension argument, so the shared Hook signature is filled with a view over
    // null. A dungeonState lambda must not read or write through its ext parameter.
    Mask ObjConvertDungeonState(ObjView obj, GameAddress at) override {
        return dungeonState ? dungeonState(obj, ObjExtView(nullptr), at) : 0;
    }
    // Only the floor lift follows the test's field. Other switches keep the base class's answer,
    // and BonusHack further down builds on this by deferring here for all but its own switch.
    bool UseSwitch(hack::HackSwitch n) const override {
        return n == hack::HackSwitch::kLiftFloorTo9999 ? liftFloor : VeyraHack::UseSwitch(n);
    }
    void OnTick() override {
        if (onTick) onTick();
    }
    // The write-back guard puts this name in its reports, and the guard test looks for it there,
    // so the two strings have to agree.
    std::string GetHackName() const override { return "HookHack"; }

    Hook all, item, monster, dungeonState;
    std::function<void()> onTick;
    bool liftFloor = false;
    int calls = 0;
    std::vector<GameAddress> seenAddresses;
};

// Record indices, not addresses; game.Record turns them into addresses. Tests also use the
// neighbours kItem - 1, kItem + 1 and kItem + 2, so the two must stay far enough apart.
constexpr std::uint32_t kMonster = 300;
constexpr std::uint32_t kItem = 310;

class ObjectPass : public sim::AttachedGameTest {
protected:
    ObjectPass() : AttachedGameTest(sim::Start::kGame) {
        game.EnterDungeon(2, 5);
        SetTurns(10);
        Tick();  // the previous turn count is 10 from here on
    }

    void SetTurns(std::uint16_t turns) { game.SetWorkArea(GameWorkArea::kFloorTurns, turns); }

    // One tick in which only the pass runs; its writes alone are in the log.
    void Pass(hack::VeyraHack& hack) {
        // The log is cleared inside the tick's callback, so neither the writes that built the
        // objects nor anything Tick does before the callback counts as the pass's work.
        Tick([&] {
            game.ClearWriteLog();
            hack.UpdateObjects();
        });
    }

    // A placed monster that has not changed since it was made.
    sim::CharaBuilder PlainMonster(std::uint32_t index) {
        // Species 40 and level 3 are stored both as the current values and as the values at
        // creation. The pass therefore finds nothing to stamp; a test that makes the species 41
        // gets the stamp block at +492 written.
        return game.Monster(index, 40)
            .Level(3)
            .Hp(20)
            .At(5, 6)
            .Set(CharaRecord::kSpeciesAtCreation, 40)
            .Set(CharaRecord::kLevelAtCreation, 3);
    }

    // A stamped item lying at place state 0.
    sim::ItemBuilder StampedItem(std::uint32_t index, std::uint16_t kind) {
        // Kind and both stamps agree, so the pass has no stamp of its own to write and whatever
        // shows up in the log comes from the step under test.
        return game.Item(index)
            .Kind(kind)
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStampCopy, kind);
    }

    // The pass's writes inside [from, from + size), as offsets from `from`.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> RangesIn(GameAddress from, std::uint32_t size) {
        // Ranges stay in the order of the log, not sorted by offset, so an expectation also fixes
        // the order of the writes. A write belongs here by its first byte: one that begins before
        // `from` is left out even if it reaches inside.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
        for (const auto& [address, bytes] : Writes()) {
            if (address >= from.Value() && address < from.Value() + size) {
                ranges.emplace_back(address - from.Value(), static_cast<std::uint32_t>(bytes.size()));
            }
        }
        return ranges;
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> RecordWrites(std::uint32_t index) {
        return RangesIn(game.Record(index), ObjLayout::kSize);
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ExtWrites(std::uint32_t index) {
        return RangesIn(game.ExtRecord(index), ObjExtLayout::kSize);
    }

    // The pass, with every byte of the record and of its extension turned over
    // in the game (xor 0xFF) once the pass has read them: the write-back then
    // differs everywhere it writes. Answers the runs of bytes it wrote, as
    // {offset, size}, of the record and of the extension.
    struct WrittenRuns {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> record;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> ext;
    };
    // Shows the full extent of a mask's writes, which the log alone can't, as the pass leaves out
    // bytes the game already holds. The wrapper placed in hack.all refers to locals of this call
    // and stays there afterwards, so a hack is good for one call only.
    WrittenRuns PassOverTurnedRecord(HookHack& hack, std::uint32_t index) {
        const GameAddress record = game.Record(index);
        GameAddress ext{Mem().Get(record + ObjRecord::kExtAddress)};
        // An extension that isn't mapped is treated as none: it is neither turned over nor
        // compared, and its list of runs comes back empty.
        if (!Mem().IsMapped(ext, ObjExtLayout::kSize)) ext = GameAddress{};
        const std::vector<std::uint8_t> recordBefore = Mem().Bytes(record, ObjLayout::kSize);
        const std::vector<std::uint8_t> extBefore =
            ext.IsZero() ? std::vector<std::uint8_t>{} : Mem().Bytes(ext, ObjExtLayout::kSize);
        // The init-capture copies the previous hook before the assignment replaces it, so a test's
        // own `all` lambda still runs, after the bytes have been turned.
        hack.all = [&, turn = hack.all](ObjView obj, ObjExtView extView, GameAddress at) {
            if (at == record) {
                TurnOver(record, recordBefore);
                if (!ext.IsZero()) TurnOver(ext, extBefore);
            }
            return turn ? turn(obj, extView, at) : Mask{0};
        };
        Pass(hack);
        // Runs are found by comparing memory, not from the log, which keeps the turning itself out
        // of the result.
        return {RunsNotTurned(record, recordBefore), ext.IsZero() ? WrittenRuns{}.ext : RunsNotTurned(ext, extBefore)};
    }
    static void TurnOver(GameAddress at, std::vector<std::uint8_t> bytes) {
        for (std::uint8_t& byte : bytes) byte ^= 0xFF;
        WriteGameMemory(at, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> RunsNotTurned(GameAddress at,
                                                                        const std::vector<std::uint8_t>& before) {
        const std::vector<std::uint8_t> now = Mem().Bytes(at, before.size());
        std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
        for (std::uint32_t k = 0; k < now.size(); ++k) {
            // A byte that still holds its turned value was not written: 0x05 before becomes 0xFA,
            // and 0xFA afterwards means untouched. A write that happened to store exactly the
            // turned value would go unnoticed.
            if (now[k] == (before[k] ^ 0xFF)) continue;
            // Extends the last run when this byte follows it directly: after {4, 1}, offset 5
            // gives {4, 2}, while offset 12 opens a new run. Two adjoining writes therefore appear
            // as one.
            if (!runs.empty() && runs.back().first + runs.back().second == k) {
                ++runs.back().second;
            } else {
                runs.emplace_back(k, 1);
            }
        }
        return runs;
    }
};

using Ranges = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

TEST_F(ObjectPass, CharaBlockMaskWritesItsRangesAndWord208OnlyWhenSet) {
    // With 0 the word at +208 must be left out of the write; with 0x1234 its four bytes go back
    // along with the other ranges of the mask.
    for (const std::uint32_t word208 : {0u, 0x1234u}) {
        PlainMonster(kMonster).Set(CharaRecord::kDeathTable, word208).Set(CharaRecord::kByte497, 0);
        HookHack hack;
        hack.monster = [](ObjView obj, ObjExtView, GameAddress) {
            obj.Set(CharaRecord::kHp, 77);
            return Mask{0x1000};
        };
        Ranges expected{{100, 4}, {128, 8}, {342, 2}, {354, 2}, {358, 16}, {384, 2}, {400, 50}, {492, 8}};
        // Position 2 lies between {128, 8} and {342, 2}. RunsNotTurned answers runs in ascending
        // offset, so the expectation has to be in that order too.
        if (word208 != 0) expected.insert(expected.begin() + 2, {208, 4});
        EXPECT_EQ(PassOverTurnedRecord(hack, kMonster).record, expected) << "+208 = " << word208;
        EXPECT_EQ(Mem().U16(game.Record(kMonster) + 358), 77);
    }
}

TEST_F(ObjectPass, MainFieldsMaskAddsTheSpeedOfTheExtensionWhenItChanged) {
    struct Case {
        std::uint16_t extSpeed;
        Ranges ext;
    };
    // Mask 0x10 reaches the extension only when the speed there is out of step. In the second case
    // the game's bytes have been turned over by the time of the write-back, yet nothing is
    // written, so the decision rests on the values the pass had read.
    const Case cases[] = {
        {0, {{14, 1}, {16, 3}, {28, 2}, {67, 1}}},  // speed 3 -> 384 at +28
        {384, {}},                                  // already in step
    };
    for (const Case& c : cases) {
        PlainMonster(kMonster).WithExtRecord();
        Mem().SetU16(game.ExtRecord(kMonster) + 28, c.extSpeed);
        HookHack hack;
        hack.monster = [](ObjView obj, ObjExtView, GameAddress) {
            obj.Set(CharaRecord::kSpeeds[1], 3);
            return Mask{0x10};
        };
        EXPECT_EQ(PassOverTurnedRecord(hack, kMonster).ext, c.ext) << "ext speed " << c.extSpeed;
        if (!c.ext.empty()) {
            EXPECT_EQ(Mem().U16(game.ExtRecord(kMonster) + 28), 384);
        }
    }
}

TEST_F(ObjectPass, SealCombinationWritesTheWholeRecordAndLeavesTheStampAlone) {
    struct Case {
        Mask mask;
        std::uint16_t stamp;
    };
    // Both masks write the same bytes and differ in the stamp. With 0x1000000 set, the stamp keeps
    // 5 although the kind is now 7; with 0x1 alone it follows the kind.
    const Case cases[] = {
        {0x1000001, 5},
        {0x1, 7},  // the changed kind is stamped at once
    };
    for (const Case& c : cases) {
        StampedItem(kItem, 5);
        HookHack hack;
        hack.item = [&c](ObjView obj, ObjExtView, GameAddress) {
            obj.Set(ItemRecord::kKind, 7);
            return c.mask;
        };
        // A whole-record write runs from +12 to the end at +512, plus the four bytes at +4.
        // Offsets 0 to 3 and 8 to 11 are not part of it.
        EXPECT_EQ(PassOverTurnedRecord(hack, kItem).record, (Ranges{{4, 4}, {12, 500}})) << std::hex << c.mask;
        EXPECT_EQ(Mem().Get(game.Record(kItem) + ItemRecord::kKindStamp), c.stamp) << std::hex << c.mask;
        EXPECT_EQ(Mem().U16(game.Record(kItem) + 336), 7);
    }
}

// A record written whole carries its new kind stamp in the same write; an
// item the hooks leave alone gets the stamp written on its own.
TEST_F(ObjectPass, ANewKindStampGoesWithTheRecordsWrite) {
    struct Case {
        const char* name;
        Mask mask;
        Ranges writes;
    };
    // A whole-record write is trimmed to the stretch from the first differing byte to the last.
    // The stamps go from 0 to 7, changing the low bytes at +148 and +492, and 492 - 148 + 1 gives
    // 345. Without a mask the stamp and the block of its copy go out as two separate writes.
    const Case cases[] = {
        {"written whole", 0x1, {{148, 345}}},
        {"left alone", 0, {{148, 2}, {492, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Item(kItem).Kind(7).Set(ItemRecord::kKindStamp, 0).Set(ItemRecord::kKindStampCopy, 0);
        HookHack hack;
        hack.item = [&c](ObjView obj, ObjExtView, GameAddress) {
            if (c.mask != 0) obj.Set(ItemRecord::kPriceStep, 3);
            return c.mask;
        };
        Pass(hack);
        EXPECT_EQ(RecordWrites(kItem), c.writes);
        EXPECT_EQ(Mem().Get(game.Record(kItem) + ItemRecord::kKindStamp), 7);
        EXPECT_EQ(Mem().Get(game.Record(kItem) + ItemRecord::kKindStampCopy), 7);
    }
}

TEST_F(ObjectPass, DungeonType23LiftsFloor99To9999ForTheRestOfThePass) {
    game.EnterDungeon(23, 50, 99);
    const GameAddress state = game.Record(ObjTable::kDungeonStateRecord);
    // A marker value in both totals makes it visible that the pass has recomputed them.
    Mem().Set(state + DungeonStateRecord::kMonsterPopTotal, 0xBEEF);
    Mem().Set(state + DungeonStateRecord::kTrapPopTotal, 0xBEEF);
    StampedItem(kItem, 5);
    Tick();
    HookHack hack;
    hack.liftFloor = true;
    std::uint16_t seenByLaterRecord = 0;
    hack.item = [&](ObjView, ObjExtView, GameAddress) {
        // Reads the snapshot from within an item hook, which shows that the lifted floor index
        // holds for records visited after the dungeon state, not just in the game's memory.
        seenByLaterRecord = TheGameSnapshot().floorIndex;
        return Mask{0};
    };
    Pass(hack);

    EXPECT_EQ(Mem().U16(state + 336), 9999);
    EXPECT_EQ(Mem().U16(state + 340), 50);
    EXPECT_EQ(seenByLaterRecord, 9999);
    EXPECT_EQ(hack::TheHackContext().floorNumberAtStart, 9999);
    EXPECT_EQ(hack::TheHackContext().floor, 50);
    const Ranges stateWrites = RecordWrites(ObjTable::kDungeonStateRecord);
    // The order counts here: both totals are written before the floor index at +336.
    EXPECT_EQ(stateWrites, (Ranges{{438, 2}, {436, 2}, {336, 2}}));  // +340 holds 50 already
    // Both totals are those of floor 9999.
    const std::uint16_t monsters = Mem().U16(state + 436);
    const std::uint16_t traps = Mem().U16(state + 438);
    EXPECT_NE(monsters, 0xBEEF);
    EXPECT_NE(traps, 0xBEEF);
    // Recomputes the totals in a fresh tick, when the game itself holds 9999. Equal results prove
    // that the pass weighed floor 9999 and not the 99 it started from.
    Tick([&] {
        UpdateMonsterPopWeightTotal();
        UpdateTrapPopWeightTotal();
    });
    EXPECT_EQ(Mem().U16(state + 436), monsters);
    EXPECT_EQ(Mem().U16(state + 438), traps);

    // 9999 stays: the next pass changes nothing.
    Pass(hack);
    EXPECT_TRUE(RecordWrites(ObjTable::kDungeonStateRecord).empty());
}

TEST_F(ObjectPass, IdentificationFollowsTheItemAndTheTable) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::uint8_t place;
        bool identified;
        std::uint32_t tableByte;
        std::uint8_t tableBefore;
        std::uint8_t tableAfter;
        bool itemAfter;
    };
    // Knowledge flows both ways. An identified item sets its kind's table byte to 0xFF, and an
    // unidentified item gets its flag when that byte is 0xFF, except a staff, which stays
    // unidentified. Other values such as 4 don't count as known. Scroll kinds have one byte each,
    // counted from 191: kind 200 uses byte 9, kind 192 byte 1.
    const Case cases[] = {
        {"identified scroll lying", 200, 16, true, 0xCADB80 + 9, 3, 0xFF, true},
        {"identified scroll carried", 200, 0, true, 0xCADB80 + 9, 3, 0xFF, true},
        {"unidentified scroll of a known kind", 191 + 1, 0, false, 0xCADB80 + 1, 0xFF, 0xFF, true},
        {"unidentified scroll of an unknown kind", 200, 0, false, 0xCADB80 + 9, 4, 4, false},
        {"unidentified staff of a known kind", 360, 0, false, 0xCADB40 + 8, 0xFF, 0xFF, false},
        {"identified staff", 360, 0, true, 0xCADB40 + 8, 2, 0xFF, true},
        {"unidentified pot of a known kind", 390, 0, false, 0xCADB20 + 2, 0xFF, 0xFF, true},
        {"unidentified bracelet of a known kind", 81, 0, false, 0xD1F940, 0xFF, 0xFF, true},
        {"unidentified grass of a known kind", 157, 0, false, 0xCF27C0, 0xFF, 0xFF, true},
    };
    for (const Case& c : cases) {
        Mem().SetU8(c.tableByte, c.tableBefore);
        StampedItem(kItem, c.kind)
            .PlaceState(c.place)
            .Set(ItemRecord::kFlags, c.identified ? ItemRecord::kFlagIdentified : 0);
        HookHack hack;
        Pass(hack);
        EXPECT_EQ(Mem().U8(c.tableByte), c.tableAfter) << c.what;
        EXPECT_EQ((Mem().U8(game.Record(kItem) + 97) & 1) != 0, c.itemAfter) << c.what;
        // The record is written only when the pass itself turns the flag on, and then just the
        // byte at +97. An item that was identified beforehand changes the table alone.
        const bool itemWritten = !c.identified && c.itemAfter;
        EXPECT_EQ(RecordWrites(kItem), (itemWritten ? Ranges{{97, 1}} : Ranges{})) << c.what;
    }
}

TEST_F(ObjectPass, LyingItemWithoutSpritePositionGetsItAtTheNextNewTurn) {
    StampedItem(kItem, 5).PlaceState(16).At(3, 4).WithExtRecord();
    const GameAddress ext = game.ExtRecord(kItem);
    Mem().SetU8(ext + 0, 1);
    Mem().SetU8(ext + 58, 0xFF);
    HookHack hack;
    Pass(hack);  // same turn
    EXPECT_TRUE(ExtWrites(kItem).empty());

    // The previous count is 10, so 11 makes this a new turn, and the position that was missing a
    // pass ago is now filled in.
    SetTurns(11);
    Pass(hack);
    // Each map cell is 64 units of sprite position, so the item at 3, 4 lands at 192, 256. The two
    // 16-bit values at +68 and +70 go out in one four-byte write.
    EXPECT_EQ(Mem().U16(ext + 68), 3 * 64);
    EXPECT_EQ(Mem().U16(ext + 70), 4 * 64);
    EXPECT_EQ(Mem().U8(ext + 58), 2);
    const Ranges writes = ExtWrites(kItem);
    // The slice below needs three elements, so a shorter list must end the test here. Further
    // writes after the first three are allowed.
    ASSERT_GE(writes.size(), 3u);
    EXPECT_EQ((Ranges{writes.begin(), writes.begin() + 3}), (Ranges{{58, 1}, {68, 4}, {196, 16}}));
}

TEST_F(ObjectPass, ColourCodesDrawColourAndScale) {
    // Stands in both scale words beforehand, so a code that has no scale of its own can be told
    // from one that writes a value.
    constexpr std::uint32_t kUntouched = 0x12345678;
    struct Case {
        std::uint8_t code;
        std::uint8_t flags100;
        std::uint8_t extByte0;
        std::uint32_t colour;
        std::uint32_t scale;
        std::uint8_t extByte0After;
        std::uint8_t flags100After;
    };
    // Scales are the bits of a 32-bit float: 0x3F800000 is 1.0 and 0x3F333333 is 0.7. Codes 113
    // and 114 work on bit 0x10 of extension byte 0 instead. Code 113 sets it (1 to 0x11) while
    // flag 0x04 of +100 is clear and removes it when that flag is set; code 114 removes it and
    // also takes 0x20 out of +100, so 0x24 becomes 0x04.
    const Case cases[] = {
        {163, 0, 1, 0xFFFFFFFF, 0x00000000, 1, 0},     // white, invisible
        {170, 0, 1, 0xFFFFFFFF, 0x3F800000, 1, 0},     // white, scale 1
        {250, 0, 1, 0xFFFFFFFF, kUntouched, 1, 0},     // white, scale kept
        {189, 0, 1, 0xFF0000FF, 0x3F333333, 1, 0},     // blue at 0.7
        {113, 0, 1, 0xFFFFFFFF, kUntouched, 0x11, 0},  // dimmed
        {113, 0x04, 0x11, 0xFFFFFFFF, kUntouched, 1, 0x04},
        {114, 0x24, 0x11, 0xFFFFFFFF, kUntouched, 1, 0x04},  // shown, bit 0x20 cleared
    };
    for (const Case& c : cases) {
        PlainMonster(kMonster).WithExtRecord().Set(CharaRecord::kByte497, c.code).Set(CharaRecord::kFlagByte100,
                                                                                     c.flags100);
        const GameAddress ext = game.ExtRecord(kMonster);
        Mem().SetU8(ext + 0, c.extByte0);
        Mem().SetU32(ext + 160, kUntouched);
        Mem().SetU32(ext + 164, kUntouched);
        HookHack hack;
        Pass(hack);
        // A uint8_t would be streamed as a character, so the code is widened to print as a number
        // in a failure message.
        const int code = c.code;
        EXPECT_EQ(Mem().U32(ext + 176), c.colour) << code;
        EXPECT_EQ(Mem().U32(ext + 160), c.scale) << code;
        EXPECT_EQ(Mem().U32(ext + 164), c.scale) << code;
        EXPECT_EQ(Mem().U8(ext + 0), c.extByte0After) << code;
        EXPECT_EQ(Mem().U8(game.Record(kMonster) + 100), c.flags100After) << code;
    }
}

TEST_F(ObjectPass, AColourTheGameAlreadyShowsIsNotWrittenAgain) {
    PlainMonster(kMonster).WithExtRecord().Set(CharaRecord::kByte497, 189);  // blue at 0.7
    HookHack hack;
    Pass(hack);
    // The first pass has to write the colour, otherwise the empty list after the second pass would
    // prove nothing.
    EXPECT_FALSE(ExtWrites(kMonster).empty());
    Pass(hack);
    EXPECT_TRUE(ExtWrites(kMonster).empty());
    EXPECT_EQ(Mem().U32(game.ExtRecord(kMonster) + 176), 0xFF0000FFu);
    EXPECT_EQ(Mem().U32(game.ExtRecord(kMonster) + 160), 0x3F333333u);
}

TEST_F(ObjectPass, ObjectsThatChangedTheirKindDropTheirColourCode) {
    struct Case {
        const char* what;
        std::function<GameAddress()> build;
        std::uint16_t kindAfter;
    };
    // Each object is built with a stamp that disagrees with it: species 41 against 40 at creation,
    // trap kind 5 against a stamp copy of 4. That disagreement is what makes the pass drop the
    // colour code.
    const Case cases[] = {
        {"monster", [&] { return PlainMonster(kMonster).Species(41).WithExtRecord().Address(); }, 41},
        {"trap", [&] { return game.Trap(kMonster, 5).At(2, 2).Set(ItemRecord::kKindStampCopy, 4).WithExtRecord().Address(); },
         5},
    };
    for (const Case& c : cases) {
        // Both cases build at the same index, so the record is freed first and nothing of the
        // monster carries over into the trap.
        game.Free(kMonster);
        const GameAddress record = c.build();
        // The code at +497 lies inside the eight-byte stamp block at +492. It is set after
        // building, so the pass meets a changed object that still carries an old code.
        Mem().SetU8(record + 497, 130);
        Mem().SetU32(game.ExtRecord(kMonster) + 176, 0xFF0000FF);
        HookHack hack;
        Pass(hack);
        EXPECT_EQ(Mem().U8(record + 497), 0) << c.what;
        EXPECT_EQ(Mem().U16(record + 492), c.kindAfter) << c.what;
        const std::uint32_t colour = Mem().U32(game.ExtRecord(kMonster) + 176);
        // Kind 5 picks out the trap, whose colour goes back to white in the same pass.
        EXPECT_EQ(colour, c.kindAfter == 5 ? 0xFFFFFFFFu : 0xFF0000FFu) << c.what;  // a monster's stays until drawn
    }
}

// Every code stands in each table once; the scale table covers 163 to 200
// and the colour table 112 and 115 to 162 and 183 to 200.
TEST(ObjectColors, TablesCoverTheirCodesOnce) {
    const auto codesOf = [](const auto& rows) {
        // A multiset keeps duplicates, so a code listed in two rows makes the comparison fail
        // where a plain set would hide it.
        std::multiset<int> codes;
        for (const hack::ColorCodeRow& row : rows) {
            for (const std::uint8_t code : row.codes) {
                // Zero fills the unused places of a row and is no code.
                if (code != 0) codes.insert(code);
            }
        }
        return codes;
    };
    std::multiset<int> colours;
    colours.insert(112);
    for (int code = 115; code <= 162; ++code) colours.insert(code);
    for (int code = 183; code <= 200; ++code) colours.insert(code);
    std::multiset<int> scales;
    for (int code = 163; code <= 200; ++code) scales.insert(code);
    EXPECT_EQ(codesOf(hack::kObjColorRows), colours);
    EXPECT_EQ(codesOf(hack::kObjScaleRows), scales);
    // Code 0 stands in no row and gives opaque white, so every value has a colour to draw.
    EXPECT_EQ(hack::ObjColorOf(0), 0xFFFFFFFFu);
    EXPECT_EQ(hack::ObjColorOf(187), 0xFF222222u);
    EXPECT_EQ(hack::ObjScaleBitsOf(186), 0x40000000u);
    // The scale is optional because zero bits are a real scale, the one code 163 uses to make an
    // object invisible. A code without a scale therefore needs an answer of its own.
    EXPECT_FALSE(hack::ObjScaleBitsOf(162).has_value());
}

TEST_F(ObjectPass, SkipsTheFloorWhileTheNextOneIsGenerated) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t index;
        std::uint16_t turns;
        bool runs;
    };
    // The floor is skipped when its number and index differ while the turn count is 0. Either one
    // alone is not enough: 5/6 at turn 1 and 5/5 at turn 0 both run. Floor 0 and a floor beyond
    // the dungeon's last are skipped whatever the turn.
    const Case cases[] = {
        {5, 6, 0, false},  // the next floor is being generated
        {5, 6, 1, true},
        {5, 5, 0, true},
        {0, 0, 3, false},   // outside a dungeon
        {200, 200, 3, false},  // past the dungeon's last floor
    };
    for (const Case& c : cases) {
        PlainMonster(kMonster);
        game.EnterDungeon(2, c.floor, c.index);
        SetTurns(c.turns);
        HookHack hack;
        hack.all = [](ObjView obj, ObjExtView, GameAddress) {
            // Adding one makes the buffer differ from the game each time. Mask 0x1 on an unchanged
            // record would write nothing, and the check for writes would fail even though the pass
            // ran.
            obj.Set(CharaRecord::kHp, obj[CharaRecord::kHp] + 1);
            return Mask{0x1};
        };
        Pass(hack);
        EXPECT_EQ(hack.calls != 0, c.runs) << c.floor << "/" << c.index << " turns " << c.turns;
        EXPECT_EQ(!RecordWrites(kMonster).empty(), c.runs);
    }
}

TEST_F(ObjectPass, TheDriverStepAndThePassShareOneReadOfTheTable) {
    // The game is frozen in a tick; a byte changed behind the program's back
    // shows whether a record is read again.
    PlainMonster(kMonster);
    // Sets the byte directly in the simulated memory, past the program's own write functions, so
    // its copy of the table learns nothing of the change.
    const auto behindTheBack = [&](std::int64_t hp) { Mem().Set(game.Record(kMonster) + CharaRecord::kHp, hp); };
    HookHack hack;
    std::int64_t hpSeen = -1;
    hack.monster = [&](ObjView obj, ObjExtView, GameAddress) {
        hpSeen = obj[CharaRecord::kHp];
        return Mask{0};
    };

    // The change comes during the driver step, before the object hooks. The monster hook still
    // sees 20, so the records had been read by then and were not read again for the pass.
    hack.onTick = [&] { behindTheBack(21); };
    Tick([&] { hack.Update(); });
    EXPECT_EQ(hpSeen, 20);

    hack.all = [&](ObjView, ObjExtView, GameAddress at) {
        // Record 0 is visited before record 300, so 22 is in the game by the time the monster hook
        // runs. The hook sees 21, the value left from the tick before, which shows that the new
        // tick read the table once, ahead of the hooks.
        if (at == game.Record(0)) behindTheBack(22);
        return Mask{0};
    };
    int reads = 0;
    Tick([&] {
        const int before = game.Proc().readCalls;
        hack.UpdateObjects();
        reads = game.Proc().readCalls - before;
    });
    EXPECT_EQ(hpSeen, 21);
    // Fewer reads than records means that the table is fetched in larger pieces, not one record at
    // a time.
    EXPECT_LT(reads, static_cast<int>(ObjTable::kRecordCount));
}

TEST_F(ObjectPass, RecordThatCannotBeReadGetsNoHooksAndNoWrites) {
    PlainMonster(kMonster);
    StampedItem(kItem - 1, 5).WithExtRecord();  // the record before leaves its extension bytes behind
    // A recognisable fill: if the buffer of the record before were reused for kItem, its hook
    // would see 0xAB.
    Mem().Fill(game.ExtRecord(kItem - 1), ObjExtLayout::kSize, 0xAB);
    StampedItem(kItem, 5).Set(ObjRecord::kExtAddress, 0x7F000000);  // extension not readable
    // Record 300 becomes unreadable: the table's region is mapped around it.
    const GameAddress record = game.Record(kMonster);
    const std::uint32_t root = sim::kDefaultRoot.Value();
    // The copy has to be taken before Unmap, since both remapped pieces are filled from it.
    const std::vector<std::uint8_t> all = Mem().Bytes(root, sim::kRootRegionSize);
    const std::uint32_t hole = record.Value() - root;
    Mem().Unmap(root);
    Mem().Map(root, std::span(all).first(hole));
    // The second piece begins one record after the hole and keeps its old address, so only record
    // 300 disappears and no other record moves.
    Mem().Map(record.Value() + ObjLayout::kSize, std::span(all).subspan(hole + ObjLayout::kSize));

    HookHack hack;
    std::vector<std::uint8_t> extSeen;
    // Each record asks for its whole self and its extension to be written, so a missing write for
    // the unreadable ones can't be explained by a mask of 0.
    hack.all = [](ObjView, ObjExtView, GameAddress) { return Mask{0x1 | 0x400}; };
    hack.item = [&](ObjView, ObjExtView ext, GameAddress) {
        // Each item overwrites the result of the one before. kItem comes after kItem - 1, so its
        // view is the one left at the end.
        extSeen.assign(ext.data(), ext.data() + ObjExtLayout::kSize);
        return Mask{0};
    };
    Pass(hack);
    for (const GameAddress seen : hack.seenAddresses) EXPECT_NE(seen, record);
    // All records but the unreadable one reach the hook, free ones included.
    EXPECT_EQ(hack.calls, static_cast<int>(ObjTable::kRecordCount) - 1);
    EXPECT_TRUE(RecordWrites(kMonster).empty());
    // An extension that can't be read is handed to the hook as zeros, so hooks never see bytes of
    // another object.
    EXPECT_EQ(extSeen, std::vector<std::uint8_t>(ObjExtLayout::kSize, 0));
    for (const auto& [address, bytes] : Writes()) EXPECT_NE(address, 0x7F000000u);
}

TEST_F(ObjectPass, MaskWritesOnlyTheBytesTheGameDoesNotHold) {
    struct Case {
        const char* what;
        Mask mask;
        std::function<void(ObjView)> convert;
        Ranges writes;
    };
    // A write covers the differing stretch, so HP 20 to 77 costs one byte at +358. HP 0x1234 also
    // changes +359, and together with the other fields that gives one run from +340 to +359, 20
    // bytes with the unchanged ones between them included.
    const Case cases[] = {
        {"every bit, nothing changed", 0x1 | 0x10 | 0x1000 | 0x4000 | 0x10000 | 0x20000, [](ObjView) {}, {}},
        {"hp under the whole record", 0x1, [](ObjView obj) { obj.Set(CharaRecord::kHp, 77); }, {{358, 1}}},
        {"a converted monster",
         0x10 | 0x1000,
         [](ObjView obj) {
             obj.Set(ObjRecord::kSpecies, 41);
             obj.Set(CharaRecord::kLevel, 5);
             obj.Set(CharaRecord::kHp, 0x1234);
         },
         {{340, 20}, {492, 8}}},  // the fields in one run, then the stamp of the changed species
    };
    // Like Pass, but also counts the write calls, so the number of separate writes is checked as
    // well as their place.
    const auto passWrites = [&](HookHack& hack) {
        int writes = 0;
        Tick([&] {
            game.ClearWriteLog();
            const int before = game.Proc().writeCalls;
            hack.UpdateObjects();
            writes = game.Proc().writeCalls - before;
        });
        return writes;
    };
    PlainMonster(kMonster);
    HookHack noMask;
    // A pass without a mask gives the number of writes the rest of the floor needs. It is taken
    // away from each case's count, which leaves the writes of the monster alone.
    const int others = passWrites(noMask);  // the rest of the floor's
    for (const Case& c : cases) {
        PlainMonster(kMonster);
        HookHack hack;
        hack.monster = [&c](ObjView obj, ObjExtView, GameAddress) {
            c.convert(obj);
            return c.mask;
        };
        EXPECT_EQ(passWrites(hack) - others, static_cast<int>(c.writes.size())) << c.what;
        EXPECT_EQ(RecordWrites(kMonster), c.writes) << c.what;
    }
    EXPECT_EQ(Mem().Get(game.Record(kMonster) + CharaRecord::kHp), 0x1234);
    EXPECT_EQ(Mem().Get(game.Record(kMonster) + CharaRecord::kLevel), 5);
}

TEST_F(ObjectPass, OnlyALiveRecordWritesItsExtensionWhereExtensionsLie) {
    struct Case {
        const char* what;
        std::uint32_t index;
        std::uint16_t typeWord;
        std::uint32_t extAddress;
    };
    // Points at the extension of a different, live object, as a stale address may once its
    // extension has been handed on.
    const std::uint32_t otherExt = game.ExtRecord(kItem).Value();
    const Case cases[] = {
        {"a freed monster's stale address", kMonster, kFreeObjMarker, otherExt},
        {"a live monster's address inside the table", kMonster, 0x0002, game.Record(kItem).Value()},
    };
    for (const Case& c : cases) {
        StampedItem(kItem, 5).WithExtRecord();
        // Both copies are taken after the item is rebuilt and before the pass, as the second
        // case's address would put a wrong write into the item's record and not into its
        // extension.
        const std::vector<std::uint8_t> itemExt = Mem().Bytes(game.ExtRecord(kItem), ObjExtLayout::kSize);
        const std::vector<std::uint8_t> item = Mem().Bytes(game.Record(kItem), ObjLayout::kSize);
        // Colour code and HP left behind: the pass would draw the colour.
        PlainMonster(c.index)
            .Set(ObjRecord::kExtAddress, c.extAddress)
            .Set(ItemRecord::kColorCode, 114)
            .Set(ObjRecord::kTypeWord, c.typeWord);
        HookHack hack;
        hack.all = [&](ObjView, ObjExtView ext, GameAddress at) {
            // Only the record under test edits its extension and asks for 0x400, so any change to
            // the item must come from there.
            if (at != game.Record(c.index)) return Mask{0};
            ext.Set(ObjExtRecord::kByte0, 0x55);
            return Mask{0x400};
        };
        Pass(hack);
        EXPECT_EQ(Mem().Bytes(game.ExtRecord(kItem), ObjExtLayout::kSize), itemExt) << c.what;
        EXPECT_EQ(Mem().Bytes(game.Record(kItem), ObjLayout::kSize), item) << c.what;
    }
}

TEST_F(ObjectPass, NewTurnRepairsPlace48ItemsAndFreedHeldItems) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t writtenKind;
        bool lookSet;
    };
    // The look is set for kinds 214, 570 and 605, and for 215 and 225 when their written kind is
    // 214. The extension byte at +132 is put back to 0 in every case.
    const Case cases[] = {{214, 0, true}, {570, 0, true}, {605, 0, true}, {225, 214, true},
                          {215, 214, true}, {225, 0, false}, {10, 0, false}};
    std::uint16_t turns = 10;
    for (const Case& c : cases) {
        StampedItem(kItem, c.kind).PlaceState(48).Set(ItemRecord::kWrittenKind, c.writtenKind).WithExtRecord();
        Mem().SetU8(game.ExtRecord(kItem) + 132, 2);
        HookHack hack;
        // The repair belongs to a new turn, so each case needs a count of its own; the first one
        // runs at 11.
        SetTurns(++turns);
        Pass(hack);
        EXPECT_EQ(Mem().U8(game.ExtRecord(kItem) + 132), 0) << c.kind;
        EXPECT_EQ(ExtWrites(kItem), (Ranges{{132, 1}})) << c.kind;
        EXPECT_EQ(RecordWrites(kItem), (c.lookSet ? Ranges{{456, 2}, {474, 2}} : Ranges{})) << c.kind;
        if (c.lookSet) {
            EXPECT_EQ(Mem().U16(game.Record(kItem) + 456), 0x1E10);
            EXPECT_EQ(Mem().U16(game.Record(kItem) + 474), 6);
        }
    }

    // Held items: a freed record is let go; a live one, and an address that
    // is no record of the table, stay.
    const GameAddress freed = game.Record(320);
    game.Free(320);
    const GameAddress live = game.Item(321).Kind(5).Address();
    // Slots are four bytes apart from +224, so slots 0, 1 and 3 are checked at +224, +228 and
    // +236. The address in slot 3 is outside the table and must survive.
    PlainMonster(kMonster)
        .Set(CharaRecord::kHeldItems[0], freed.Value())
        .Set(CharaRecord::kHeldItems[1], live.Value())
        .Set(CharaRecord::kHeldItems[3], 0x7F000000);
    HookHack hack;
    SetTurns(++turns);
    Pass(hack);
    const GameAddress monster = game.Record(kMonster);
    EXPECT_EQ(Mem().U32(monster + 224), 0u);
    EXPECT_EQ(Mem().U32(monster + 228), live.Value());
    EXPECT_EQ(Mem().U32(monster + 236), 0x7F000000u);
    EXPECT_EQ(RecordWrites(kMonster), (Ranges{{224, 4}}));
}

TEST_F(ObjectPass, GrantIsRetriedEveryTickWhileTheInventoryIsFull) {
    game.Item(400).Set(ObjRecord::kTypeWord, ObjType::kInventoryPoint);
    game.SetWorkArea(GameWorkArea::kTotalTurns, 50);
    // Twenty items fill the inventory, so the request below finds no room.
    for (std::uint32_t row = 0; row < 20; ++row) StampedItem(330 + row, 5).InInventory(row);
    HookHack hack;
    hack.addItemSystem.Add(200, 0, 1);
    const GameAddress inventory = game.Record(ObjTable::kHeroInventoryRecord);
    for (int tick = 0; tick < 3; ++tick) {
        Pass(hack);
        // A grant that can't be placed stays queued instead of being lost.
        EXPECT_FALSE(hack.addItemSystem.Empty()) << tick;
    }
    // Clearing one row is all the waiting grant needs: the next pass puts the new item into row 7,
    // whose address lies at 192 + 4 * 7 = 220.
    Mem().Set(inventory + HeroInventoryRecord::kItems[7], 0);
    Pass(hack);
    EXPECT_TRUE(hack.addItemSystem.Empty());
    const GameAddress granted{Mem().U32(inventory + 192 + 4 * 7)};
    // The checks after this read through the address, so a zero must stop the test here.
    ASSERT_FALSE(granted.IsZero());
    EXPECT_EQ(Mem().U16(granted + 336), 200);
}

TEST_F(ObjectPass, InventoryItemsAreStampedAtFloorStartAndTheFifthEquippedOneLater) {
    struct Case {
        const char* what;
        std::uint16_t turns;
        bool fifthEquipped;
        Ranges itemWrites;
        std::uint16_t stampAfter;
    };
    // At turn 1 both stamps are written. Later only the sub-state at +38 is corrected, from 8 to
    // 4, unless the item is in the fifth equipment slot: then the block at +492 is written too,
    // while the stamp at +148 stays 0.
    const Case cases[] = {
        {"floor start", 1, false, {{148, 2}, {492, 8}, {38, 1}}, 21},
        {"later", 7, false, {{38, 1}}, 0},
        {"later, fifth equipped", 7, true, {{38, 1}, {492, 8}}, 0},
    };
    for (const Case& c : cases) {
        const GameAddress item = game.Item(kItem).Kind(21).SubState(8).Set(ItemRecord::kKindStamp, 0).InInventory(0).Address();
        // The content lies in the pot and not in an inventory row, so its stamp shows whether the
        // step also looks inside pots.
        const GameAddress content = game.Item(kItem + 1).Kind(22).Set(ItemRecord::kKindStamp, 0).Address();
        const GameAddress pot = StampedItem(kItem + 2, 390).Contents({content}).InInventory(1).Address();
        // Written in every case, with 0 where nothing is equipped, so that the slot never keeps an
        // address from the case before.
        game.Mem().Set(game.Record(ObjTable::kHeroInventoryRecord) + HeroInventoryRecord::kEquipment[4],
                       c.fifthEquipped ? item.Value() : 0);
        SetTurns(c.turns);
        Tick([&] {
            game.ClearWriteLog();
            HookHack().StampInventoryItems();
        });
        EXPECT_EQ(RecordWrites(kItem), c.itemWrites) << c.what;
        EXPECT_EQ(Mem().U8(item + 38), 4) << c.what;
        EXPECT_EQ(Mem().U16(item + 148), c.stampAfter) << c.what;
        EXPECT_EQ(Mem().U16(content + 148), c.turns <= 1 ? 22 : 0) << c.what;
        EXPECT_TRUE(RecordWrites(kItem + 2).empty()) << c.what;  // already stamped
        EXPECT_EQ(Mem().U16(pot + 148), 390);
    }
}

TEST_F(ObjectPass, ChangedFloorItemRaisesTheFloorStateCounter) {
    const GameAddress floorState = game.FloorState(320).Address();
    Mem().SetU8(floorState + 492, 4);
    hack::HackContext& context = hack::TheHackContext();
    // The pass needs the floor state's address and its last known counter; the value here matches
    // the 4 stored at +492, and the pass raises both together.
    context.floorStateAddress = floorState;
    context.floorStateCounter = 4;
    StampedItem(kItem, 5).PlaceState(16);
    StampedItem(kItem + 1, 6).PlaceState(0);
    HookHack hack;
    // The hook edits no field, so it is the mask and not a difference in bytes that marks an item
    // as changed.
    hack.item = [](ObjView, ObjExtView, GameAddress) { return Mask{0x1}; };
    Pass(hack);
    EXPECT_EQ(context.floorStateCounter, 5);  // the lying item alone
    EXPECT_EQ(Mem().U8(floorState + 492), 5);
}

TEST_F(ObjectPass, SealBonusIsWrittenOnANewTurnWhenTheHackAsks) {
    class BonusHack : public HookHack {
    public:
        bool UseSwitch(hack::HackSwitch n) const override {
            return n == hack::HackSwitch::kSealBonusOnNewTurn || HookHack::UseSwitch(n);
        }
    };
    const GameAddress inventory = game.Record(ObjTable::kHeroInventoryRecord);
    BonusHack hack;
    // Turn 11 is used up by the pass without equipment, which is why the equipped one below needs
    // turn 12.
    SetTurns(11);
    Pass(hack);  // nothing equipped: nothing written
    EXPECT_TRUE(RecordWrites(ObjTable::kHeroInventoryRecord).empty());

    const GameAddress weapon =
        StampedItem(kItem, 2).Set(ItemRecord::kBaseStrength, 5).Set(ItemRecord::kNumber, 3).Address();
    Mem().Set(inventory + HeroInventoryRecord::kEquipment[0], weapon.Value());
    SetTurns(12);
    Pass(hack);
    // The bonus goes out as one twelve-byte write. The weapon's base strength 5 lands at +348 and
    // its number 3 at +350, and the 3 also appears at +376 of record 0.
    EXPECT_EQ(RecordWrites(ObjTable::kHeroInventoryRecord), (Ranges{{348, 12}}));
    EXPECT_EQ(Mem().U16(inventory + 348), 5);
    EXPECT_EQ(Mem().U16(inventory + 350), 3);
    EXPECT_EQ(Mem().U16(game.Record(0) + 376), 3);

    Pass(hack);  // same turn
    EXPECT_TRUE(RecordWrites(ObjTable::kHeroInventoryRecord).empty());
}

// The failures raised while `run` runs, kept from failing the test.
std::vector<std::string> FailuresOf(const std::function<void()>& run) {
    ::testing::TestPartResultArray results;
    {
        // The reporter catches failures only while it exists and only on this thread. The inner
        // block ends it before the messages are read, so assertions made afterwards count for the
        // test again.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        run();
    }
    std::vector<std::string> messages;
    for (int k = 0; k < results.size(); ++k) messages.emplace_back(results.GetTestPartResult(k).message());
    return messages;
}

// A hook that sets a field of the record buffer and answers `mask`.
template <typename Field>
Hook Sets(Field field, std::int64_t value, Mask mask) {
    // Captures by copy because the lambda is kept in a table and runs long after this call has
    // returned.
    return [=](ObjView obj, ObjExtView, GameAddress) {
        obj.Set(field, value);
        return mask;
    };
}

// Every test runs the pass under the write-back guard (the tests' main).
TEST_F(ObjectPass, GuardReportsHookEditsTheMaskDoesNotWriteBack) {
    struct Case {
        const char* what;
        std::uint32_t word208;
        Hook hook;
        const char* lost;  // the report's line; null: no report
    };
    // A report names the lost bytes and the bits that would each have written them. Clearing
    // 0x1234 at +208 changes two bytes, hence +208..+209, and with the word now zero 0x1000 no
    // longer carries it, so only 0x1 is offered.
    const Case cases[] = {
        {"too narrow", 0, Sets(CharaRecord::kHp, 77, 0x200), "  record +358: needs bit 0x1 0x10 0x1000\n"},
        {"wide enough", 0, Sets(CharaRecord::kHp, 77, 0x1000), nullptr},
        {"+2 lies outside the whole record", 0, Sets(ObjField<std::uint8_t>{2}, 5, 0x1),
         "  record +2: needs bit 0x100 0x40000\n"},
        {"+3 is written by no bit", 0, Sets(ObjField<std::uint8_t>{3}, 5, 0x1), "  record +3: no bit writes it\n"},
        // +208 goes back with 0x1000 only while it is non-zero, as the
        // record stands after the hooks.
        {"+208 cleared under its condition", 0x1234, Sets(CharaRecord::kDeathTable, 0, 0x1000),
         "  record +208..+209: needs bit 0x1\n"},
        {"+208 set under its condition", 0, Sets(CharaRecord::kDeathTable, 0x55, 0x1000), nullptr},
        // The speed words besides +384 stay in the buffer under 0x1000 only.
        {"kept in the buffer by its bit", 0, Sets(CharaRecord::kSpeeds[0], 4, 0x1000), nullptr},
        {"kept in the buffer by another bit", 0, Sets(CharaRecord::kSpeeds[0], 4, 0x200),
         "  record +382: needs bit 0x1 0x10\n"},
        {"extension byte", 0,
         [](ObjView, ObjExtView ext, GameAddress) {
             ext.Set(ObjExtRecord::kByte0, 9);
             return Mask{0x10};
         },
         "  ext +0: needs bit 0x400 0x40000\n"},
        {"written straight into the game", 0,
         [](ObjView obj, ObjExtView, GameAddress at) {
             // The buffer and the game are given the same value, so mask 0 loses nothing and the
             // guard stays silent.
             obj.Set(CharaRecord::kHp, 77);
             WriteGameValue(at + CharaRecord::kHp, 77);
             return Mask{0};
         },
         nullptr},
    };
    for (const Case& c : cases) {
        PlainMonster(kMonster).WithExtRecord().Set(CharaRecord::kDeathTable, c.word208);
        HookHack hack;
        hack.monster = c.hook;
        // The guard reports by raising a test failure, so it has to be caught here to be examined
        // instead of failing this test.
        const std::vector<std::string> reports = FailuresOf([&] { Pass(hack); });
        if (c.lost == nullptr) {
            EXPECT_THAT(reports, ::testing::IsEmpty()) << c.what;
            // Without a report there is no first message to look at.
            continue;
        }
        // Exactly one report is expected, and stopping on any other count keeps reports[0] valid.
        ASSERT_EQ(reports.size(), 1u) << c.what;
        EXPECT_THAT(reports[0], ::testing::HasSubstr("hack \"HookHack\", record 300: mask ")) << c.what;
        EXPECT_THAT(reports[0], ::testing::EndsWith(c.lost)) << c.what;
    }
}

}  // namespace

// SkillFlashing through the real driver and per-object pass on a type-16
// floor: techniques learned from the monster the game records in the hero's
// record (table order, known techniques, prerequisites, chances, the key's
// family and level), the messages, the item rules of new items and of turn
// changes, and the floor-start bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/random.h"
#include "skill_flashing_fixture.h"
#include "support/section_rows.h"
#include "support/synthetic_trapdata.h"

namespace {

using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Ids = std::vector<std::uint16_t>;
using SkillFlashing = hacks::VeyraHackSkillFlashing;

// Fixture for the learning tests. Each Fight is one recorded monster followed by one driver tick,
// so what that tick taught shows in Known(), what it told the player in Messages(), and how many
// random draws it left unused in drawsLeft.
class SkillFlashingLearnTest : public sim::SkillFlashingTest {
protected:
    // The hack on floor 5 after its floor start; the hero knows nothing.
    SkillFlashing& PlayFloor5() {
        // The driver tick runs the floor start first. The techniques are cleared only after it, so
        // each test begins from an empty list whatever the floor start did.
        SkillFlashing& hack = Play(5);
        DriverTick();
        SetKnown({});
        return hack;
    }
    // The game records the monster, then the driver's tick with the draws.
    std::vector<Write> Fight(std::uint8_t family, std::uint8_t level, const std::vector<int>& draws) {
        // The monster has to be in the hero's record before the tick, because the tick reads it
        // there and clears it again. A second Fight therefore needs its own recording.
        RecordMonster(family, level);
        return DriverTick(draws);
    }
};

// A technique and the one the hero must already know before it can be learned.
struct PrerequisiteCase {
    std::uint16_t technique;
    std::uint16_t required;
};

TEST_F(SkillFlashingLearnTest, ATechniqueWithAPrerequisiteNeedsIt) {
    PlayFloor5();
    // The two pairs cover a required id above the technique (281 needs 329) and one below it (330
    // needs 328).
    for (const PrerequisiteCase c : {PrerequisiteCase{281, 329}, PrerequisiteCase{330, 328}}) {
        SCOPED_TRACE(c.technique);
        UseTable({{80, 1, c.technique}});
        SetKnown({});
        // Draw 0 holds at any chance, so an empty list can only come from the missing
        // prerequisite. The draw is used up all the same, which fixes the number of random draws a
        // refused technique costs.
        Fight(80, 1, {0});
        EXPECT_TRUE(Known().empty());
        EXPECT_EQ(drawsLeft, 0u);

        SetKnown({c.required});
        Fight(80, 1, {0});
        // Known() lists ids in ascending order, hence the min and max: 281, 329 for the first pair
        // and 328, 330 for the second.
        EXPECT_EQ(Known(), (Ids{std::min(c.technique, c.required), std::max(c.technique, c.required)}));
    }
}

TEST_F(SkillFlashingLearnTest, AKnownTechniqueIsSkippedWithoutADraw) {
    PlayFloor5();
    UseTable({{80, 1, 291}, {80, 1, 301}});
    SetKnown({291});
    // Draw 0 is 301's: had 291 drawn it, 301 would fail on 1.
    Fight(80, 1, {0, 1});
    EXPECT_EQ(Known(), (Ids{291, 301}));
    // The 1 is still unused: the known 291 took no draw, 301 took the 0, and the table ended
    // there.
    EXPECT_EQ(drawsLeft, 1u);
}

TEST_F(SkillFlashingLearnTest, OneTechniquePerMonsterInTableOrder) {
    PlayFloor5();
    UseTable({{80, 1, 291}, {80, 1, 301}});
    // The second 0 would teach 301 as well if the pass went on, so the draw left over shows that
    // it stops at the first technique learned.
    Fight(80, 1, {0, 0});
    EXPECT_EQ(Known(), Ids{291});
    EXPECT_EQ(drawsLeft, 1u);
    // A failed try goes on to the next entry.
    SetKnown({});
    // 291 takes the 1 and fails at one in 4, then 301 takes the 0 and is learned.
    Fight(80, 1, {1, 0});
    EXPECT_EQ(Known(), Ids{301});
}

TEST_F(SkillFlashingLearnTest, TheNormalTableIsBuiltAtTheFirstRecordedMonster) {
    SkillFlashing& hack = PlayFloor5();
    // A tick with no monster recorded must leave the table unbuilt and must not write the two-byte
    // monster field of the hero's record.
    const std::vector<Write> idle = DriverTick();
    EXPECT_EQ(hack.flashTableMode, 0);
    EXPECT_TRUE(hack.flashTable.Empty());
    EXPECT_FALSE(sim::WritesTouch(idle, HeroAt(kRecordedAt), 2));

    // 312 of family 73 at level 3 on the first try, a draw still taken.
    Fight(73, 3, {5});
    EXPECT_EQ(hack.flashTableMode, SkillFlashing::kNormalRowsMode);
    EXPECT_EQ(Known(), Ids{312});
    EXPECT_EQ(drawsLeft, 0u);
    // Then 313 (one in 2 there) and 333 (one in 6).
    Fight(73, 3, {2});
    EXPECT_EQ(Known(), (Ids{312, 313}));
    // With 312 and 313 both known only 333 draws: 1 fails at one in 6, and the 6 in the next fight
    // holds.
    Fight(73, 3, {1});
    EXPECT_EQ(Known(), (Ids{312, 313}));
    Fight(73, 3, {6});
    EXPECT_EQ(Known(), (Ids{312, 313, 333}));
    // Family 74 at level 1: 312 (one in 3), then 291.
    SetKnown({});
    Fight(74, 1, {3});
    EXPECT_EQ(Known(), Ids{312});
    Fight(74, 1, {4});
    // 291 was learned after 312 but comes first, as the list is in id order and not in the order
    // of learning.
    EXPECT_EQ(Known(), (Ids{291, 312}));
}

// A recorded family and level, with the level under which the table is expected to be searched.
struct KeyCase {
    std::uint8_t family;
    std::uint8_t level;
    std::uint8_t keyLevel;
};

TEST_F(SkillFlashingLearnTest, SomeFamiliesTeachAsLevel1AndLevelsStopAt4) {
    PlayFloor5();
    // Families 91, 94 and 95 are searched at level 1 whatever was recorded. For family 80 the
    // level is kept up to 4 and capped there, so 9 becomes 4 while 4, 3 and 1 stay.
    const KeyCase cases[] = {{91, 7, 1}, {94, 2, 1}, {95, 1, 1}, {80, 9, 4}, {80, 4, 4}, {80, 3, 3}, {80, 1, 1}};
    for (const KeyCase c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.family} << " level " << int{c.level});
        SetKnown({});
        // The row one level higher is a decoy. Family 94 at level 2, searched by its recorded
        // level, would teach 301 instead of 291 with the same draw.
        UseTable({{c.family, c.keyLevel, 291}, {c.family, static_cast<std::uint8_t>(c.keyLevel + 1), 301}});
        Fight(c.family, c.level, {0});
        EXPECT_EQ(Known(), Ids{291});
    }
}

// Inputs of one roll and the n of its expected one in n chance.
struct ChanceCase {
    std::int32_t technique;
    std::int32_t family;
    std::int32_t level;
    int oneIn;
};

TEST(SkillFlashChance, OneTryHoldsOnceInItsDraws) {
    // Only 312 and 313 are listed with chances that vary by family and level: 312 of family 73
    // goes from one in 3 to 2 to 1 over levels 1 to 3, then to 7 at level 4. Ids outside the
    // special groups, such as 255, 334 and 0, get one in 7.
    const ChanceCase cases[] = {
        {259, 80, 1, 16}, {265, 80, 1, 16}, {270, 80, 1, 16}, {278, 80, 1, 16}, {281, 80, 1, 16},
        {293, 80, 1, 16}, {295, 80, 1, 16}, {297, 80, 1, 16}, {306, 80, 1, 16}, {311, 80, 1, 16},
        {330, 80, 1, 16}, {332, 80, 1, 16}, {263, 80, 1, 32}, {324, 80, 1, 32}, {328, 80, 1, 32},
        {291, 80, 1, 4},  {301, 80, 1, 4},  {333, 80, 1, 6},
        {312, 73, 1, 3},  {312, 73, 2, 2},  {312, 73, 3, 1},  {312, 73, 4, 7},  {312, 74, 2, 3},
        {312, 75, 4, 2},  {312, 76, 1, 7},  {313, 73, 2, 3},  {313, 73, 3, 2},  {313, 73, 1, 7},
        {313, 74, 2, 7},  {256, 80, 1, 8},  {264, 80, 1, 8},  {329, 80, 1, 8},  {255, 80, 1, 7},
        {334, 80, 1, 7},  {0, 80, 1, 7},
    };
    for (const ChanceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.technique << " of " << c.family << " level " << c.level);
        // Draws 0 to n: only 0 and n hold, so any other n fails.
        std::vector<int> draws(c.oneIn + 1);
        std::iota(draws.begin(), draws.end(), 0);
        game::ScriptRandom(draws);
        for (const int draw : draws) {
            const bool holds = hacks::SkillFlashTable::RollFlashChance(c.technique, c.family, c.level);
            EXPECT_EQ(holds, draw == 0 || draw == c.oneIn) << "draw " << draw;
        }
        // Nothing left over means that each roll took exactly one draw, including the one in 1
        // case.
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
    }
    // The script belongs to the game's global random generator, so it is replaced by a seeded one
    // before other tests in the same process draw from it.
    game::SeedRandom(1);
}

// " " + the Shift-JIS name padded to 10 bytes + "を閃いた！".
Bytes LearnedBytes(const Bytes& name) {
    Bytes bytes{0x20};
    bytes.insert(bytes.end(), name.begin(), name.end());
    // The size check is needed because the subtraction is unsigned: for an 11-byte name it would
    // wrap to a huge count. A six-byte name gets four spaces, which makes the whole message 1 + 10
    // + 10 = 21 bytes.
    if (name.size() < 10) bytes.insert(bytes.end(), 10 - name.size(), 0x20);
    for (const std::uint8_t b : {0x82, 0xF0, 0x91, 0x4D, 0x82, 0xA2, 0x82, 0xBD, 0x81, 0x49}) bytes.push_back(b);
    return bytes;
}

// Compares as unsigned bytes, so Shift-JIS bytes above 0x7F match the hex literals even where char
// is signed.
Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST_F(SkillFlashingLearnTest, TheMessageShowsTheNamePaddedToTenBytes) {
    PlayFloor5();
    // ヒギ57 (six bytes) and ヒギ78の技 (ten bytes, no padding).
    const Bytes shortName{0x83, 0x71, 0x83, 0x4D, 0x35, 0x37};
    const Bytes tenBytes{0x83, 0x71, 0x83, 0x4D, 0x37, 0x38, 0x82, 0xCC, 0x8B, 0x5A};
    // Checks the synthetic data first; if its name were not exactly ten bytes, the no-padding half
    // of this test would prove nothing.
    ASSERT_EQ(BytesOf(sim::SyntheticHigiText(sim::kTenByteNameHigiRecord, 0)), tenBytes);
    // The game's block renames 312; the pristine name is shown.
    const std::uint32_t record = game::HigiTable::kStart.Value() + game::HigiTable::kRecordSize * (312 - 255);
    // The record begins with the offset of its name, two bytes low byte first and counted from the
    // record's own start: 0x34, 0x12 would mean 0x1234.
    const Bytes nameOffset = Pristine(record, 2);
    // Only the block in the game's memory is changed. A message built from it would read New
    // instead of the pristine name.
    Mem().SetBytes(Block() + record + (nameOffset[0] | nameOffset[1] << 8), Bytes{'N', 'e', 'w', 0});
    UseTable({{80, 1, 312}, {80, 1, 333}});
    Fight(80, 1, {0});
    // 312 is known by now and skipped, so this fight teaches 333.
    Fight(80, 1, {0});
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(BytesOf(Messages()[0]), LearnedBytes(shortName));
    EXPECT_EQ(BytesOf(Messages()[1]), LearnedBytes(tenBytes));
    EXPECT_EQ(sim::InfoWindowText(), Messages()[0] + "\n" + Messages()[1] + "\n");
}

TEST_F(SkillFlashingLearnTest, TheEleventhMessagePushesTheOldestOut) {
    PlayFloor5();
    // Eleven ids in ascending order. As Known() is sorted, the technique just learned is always
    // its last entry, which the loop below relies on.
    const std::uint16_t techniques[] = {256, 257, 258, 260, 262, 264, 271, 274, 277, 279, 282};
    std::vector<hacks::SkillFlashRow> rows;
    for (const std::uint16_t id : techniques) rows.push_back({80, 1, id});
    Hack().flashTable.Clear();
    Hack().flashTable.AddRows(rows);
    // The mode marks the table as already built. Left at 0, the first recorded monster would bring
    // in the normal rows.
    Hack().flashTableMode = SkillFlashing::kNormalRowsMode;
    std::vector<std::string> shown;
    for (const std::uint16_t id : techniques) {
        Fight(80, 1, {0});
        shown.push_back(Messages().back());
        EXPECT_EQ(Known().back(), id);
    }
    // Ten messages are kept, so of the eleven shown the one for 256 is gone and the one for 257 is
    // now the oldest.
    const std::vector<std::string> kept(shown.begin() + 1, shown.end());
    EXPECT_EQ(std::vector<std::string>(Messages().begin(), Messages().end()), kept);
    EXPECT_EQ(BytesOf(kept.front()), LearnedBytes(BytesOf(sim::SyntheticHigiText(257 - 255, 0))));
}

TEST_F(SkillFlashingLearnTest, TheRecordIsClearedAndTheGameGetsTheOneChangedByte) {
    PlayFloor5();
    UseTable({{80, 1, 291}});
    // 256 is known beforehand to show that an earlier technique survives the write.
    SetKnown({256});
    const std::vector<Write> writes = Fight(80, 1, {0});
    EXPECT_EQ(Recorded(), 0);
    const auto hero = RecordWrites(game::ObjTable::kHeroRecord);
    // The clearing must reach the game as one two-byte write at the recorded monster's offset, not
    // only change a local copy.
    EXPECT_NE(std::ranges::find(hero, std::pair<std::uint32_t, std::size_t>{kRecordedAt, 2}), hero.end());
    const game::HigiBit bit = *game::HigiBitOf(291);
    std::vector<Write> higi;
    // Keeps just the writes that touch the 12 bytes of technique flags, as the same tick also
    // clears the monster and may write elsewhere.
    for (const Write& write : writes) {
        if (sim::WritesTouch({write}, game::kHigiFlags.address, 12)) higi.push_back(write);
    }
    // One write of one byte. 291 lies 35 ids past 256 and so in another byte, which is why the
    // expected value is the bare mask with no older bit in it.
    EXPECT_EQ(higi, (std::vector<Write>{{game::kHigiFlags.address.Value() + bit.byteIndex, {bit.mask}}}));
    EXPECT_EQ(Known(), (Ids{256, 291}));

    // A failed try clears the record too, and writes no technique.
    UseTable({{80, 1, 301}});
    const std::vector<Write> failed = Fight(80, 1, {1});
    EXPECT_EQ(Recorded(), 0);
    EXPECT_FALSE(sim::WritesTouch(failed, game::kHigiFlags.address, 12));
}

TEST_F(SkillFlashingLearnTest, MessagesAreEmptiedAtTheStartOfAnAdventure) {
    PlayFloor5();
    UseTable({{80, 1, 291}});
    Fight(80, 1, {0});
    ASSERT_EQ(Messages().size(), 1u);
    // A new floor 2 keeps them; a later turn of floor 1 too once it was entered.
    StartFloor(2);
    EXPECT_EQ(Messages().size(), 1u);
    StartFloor(1);
    EXPECT_TRUE(Messages().empty());
    // With no messages the window falls back to this fixed text.
    EXPECT_EQ(sim::InfoWindowText(), "VeyraHack-SubWindow");
    NewTurn(5);
    // 291 must be forgotten again, otherwise it would be skipped and there would be no second
    // message to keep.
    SetKnown({});
    Fight(80, 1, {0});
    NewTurn(6);
    EXPECT_EQ(Messages().size(), 1u);
}

// A move from one floor to another with the turn count set before the tick, and whether the
// messages should be gone afterwards.
struct AdventureStartCase {
    const char* name;
    std::uint16_t fromFloor;
    std::uint16_t toFloor;
    std::uint16_t turns;
    bool cleared;
};

TEST_F(SkillFlashingLearnTest, MessagesAreEmptiedOnFloor1AtTurn1OrWhenItWasJustEntered) {
    // Neither condition is enough without floor 1: the new floor 2 also has turn count 0 and keeps
    // its message. On floor 1 at a later turn, the floor the hero came from decides.
    const AdventureStartCase cases[] = {
        {"a new adventure started on floor 1", 1, 1, 0, true},
        {"floor 1 entered from floor 2 at a later turn", 2, 1, 5, true},
        {"a later turn of floor 1", 1, 1, 11, false},
        {"a new floor 2", 1, 2, 0, false},
    };
    for (const AdventureStartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case plays afresh, so a message kept by the case before does not count in the size
        // check below.
        Play(c.fromFloor);
        DriverTick();
        UseTable({{80, 1, 291}});
        SetKnown({});
        Fight(80, 1, {0});
        ASSERT_EQ(Messages().size(), 1u);
        // Floor and turn count are both set before the ticks, so the hack sees them change
        // together, as on a real floor change.
        Dungeon().Enter(c.toFloor);
        SetTurns(c.turns);
        Tick();
        DriverTick();
        EXPECT_EQ(Messages().empty(), c.cleared);
    }
}

TEST_F(SkillFlashingLearnTest, AnAdventureStartsWithoutTechniques) {
    // Only a total of 1 clears the techniques; 2 and 3 already keep them.
    for (const std::uint32_t total : {1u, 2u, 3u}) {
        SCOPED_TRACE(total);
        Play(1);
        DriverTick();
        SetKnown({256, 300, 333});
        SetTotalTurns(total);
        // The floor's own turn is 11 in each case, which shows that the total turn count decides
        // and not this one.
        NewTurn(11);
        EXPECT_EQ(Known(), total == 1 ? Ids{} : (Ids{256, 300, 333}));
    }
}

// The item rules through the pass.
class SkillFlashingItemTest : public sim::SkillFlashingTest {
protected:
    static constexpr std::uint32_t kItem = kRecord;

    // Gets the floor start out of the way before a test places its item, so what changes in the
    // record afterwards comes from the item rules.
    void SetUp() override {
        Play(5);
        DriverTick();
    }
    // The record as the tick left it is `before` with `change` made and the
    // pass's kind stamps.
    void ExpectRecord(const game::ObjRecordBuffer& before, const std::function<void(game::ObjView)>& change) {
        // Compares the whole record byte for byte, so a stray write outside the expected change
        // fails too. The stamp offsets are copied from the result and thereby left out of the
        // comparison.
        const game::ObjRecordBuffer after = ReadRecord(kItem);
        game::ObjRecordBuffer expected = before;
        if (change) change(game::ObjView(expected));
        for (std::size_t k : {148u, 149u, 492u, 493u, 494u, 495u, 496u, 497u, 498u, 499u}) expected[k] = after[k];
        EXPECT_EQ(after, expected);
    }
    void Equip(std::uint32_t slot, std::uint32_t index) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        // The equipment slot holds the address of the item's record and not its index. Index 0
        // writes a null address, which unequips the slot.
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], index == 0 ? 0 : game.Record(index).Value());
    }
    // Raised before use, so the first NextTurn is turn 11 and every later one is a new turn
    // number.
    std::uint16_t turns_ = 10;
    void NextTurn() { NewTurn(++turns_); }
};

// Kind 10's prices and bracelet 103's counters as the rules leave them.
void Repriced(game::ObjView item) {
    item.Set(ItemRecord::kBuyPrice, 55000);
    item.Set(ItemRecord::kSellPrice, 20000);
}
void PakorepuCounters(game::ObjView item) {
    item.Set(ItemRecord::kDurability, 0);
    item.Set(ItemRecord::kAuxValue, 1);
}

// An item kind and the change a new item of it should get; a null change means that the record
// must stay as it was.
struct NewItemCase {
    std::uint16_t kind;
    std::function<void(game::ObjView)> change;
};

TEST_F(SkillFlashingItemTest, NewItemsTakeTheirSizes) {
    const auto capacity = [](int n) { return [n](game::ObjView item) { item.Set(ItemRecord::kSealCapacity, n); }; };
    const auto number = [](int n) { return [n](game::ObjView item) { item.Set(ItemRecord::kNumber, n); }; };
    const NewItemCase cases[] = {
        {4, capacity(2)}, {49, capacity(2)}, {7, capacity(3)}, {13, capacity(3)}, {14, capacity(3)},
        {24, capacity(3)}, {31, capacity(3)}, {59, capacity(4)}, {5, nullptr}, {60, nullptr},
        {10, Repriced},
        {103, PakorepuCounters},
        {371, [](game::ObjView item) {
             item.Set(ItemRecord::kNumber, 0);
             item.Set(ItemRecord::kAuxValue, 0);
         }},
        {390, number(2)}, {397, number(2)}, {401, number(2)}, {388, number(3)}, {412, number(3)},
        {146, nullptr},
    };
    for (const NewItemCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // The starting values differ from those the rules set, so a missing write shows as clearly
        // as one too many.
        PlaceItem(c.kind, 5).Set(ItemRecord::kSealCapacity, 12).Set(ItemRecord::kDurability, 30)
            .Set(ItemRecord::kAuxValue, 8).Set(ItemRecord::kBuyPrice, 100).Set(ItemRecord::kSellPrice, 50);
        const game::ObjRecordBuffer before = ReadRecord(kItem);
        DriverTick({0});
        // None of these kinds may use a random draw, or the later sequence would shift.
        EXPECT_EQ(drawsLeft, 1u);
        ExpectRecord(before, c.change);
    }
}

TEST_F(SkillFlashingItemTest, NewStaffsHoldTwoOrThreeCharges) {
    // The lowest bit of the draw picks the charges: 0 and 6 give 2, 1 and 7 give 3. The larger
    // draws show that the rest of the value has no effect.
    for (const int draw : {0, 1, 6, 7}) {
        SCOPED_TRACE(draw);
        PlaceItem(352, 9).Set(ItemRecord::kAuxValue, 4);
        const game::ObjRecordBuffer before = ReadRecord(kItem);
        DriverTick({draw});
        EXPECT_EQ(drawsLeft, 0u);
        ExpectRecord(before, [draw](game::ObjView item) {
            item.Set(ItemRecord::kNumber, 2 + (draw & 1));
            item.Set(ItemRecord::kAuxValue, 0);
        });
    }
}

TEST_F(SkillFlashingItemTest, TurnChangesKeepKind10sPricesAndBracelet103sCounters) {
    // Known items: no seal capacity at a turn change.
    PlaceKnownItem(4).Set(ItemRecord::kSealCapacity, 12);
    game::ObjRecordBuffer before = ReadRecord(kItem);
    NextTurn();
    ExpectRecord(before, nullptr);

    PlaceKnownItem(10).Set(ItemRecord::kBuyPrice, 100).Set(ItemRecord::kSellPrice, 50);
    before = ReadRecord(kItem);
    // A tick within the same turn must leave a known item alone; the prices change only with the
    // turn.
    DriverTick();
    ExpectRecord(before, nullptr);
    NextTurn();
    ExpectRecord(before, Repriced);
    NextTurn();
    // The prices already hold the wanted values, so a further turn change writes nothing at all.
    EXPECT_FALSE(RecordWritten(kItem));

    PlaceKnownItem(103).Set(ItemRecord::kDurability, 5).Set(ItemRecord::kAuxValue, 7);
    before = ReadRecord(kItem);
    DriverTick();
    ExpectRecord(before, nullptr);
    NextTurn();
    ExpectRecord(before, PakorepuCounters);
    // With +404 at 0 the second counter is left as the game has it.
    Mem().Set(Item(kItem) + ItemRecord::kAuxValue, std::uint16_t{7});
    before = ReadRecord(kItem);
    NextTurn();
    ExpectRecord(before, nullptr);
    EXPECT_FALSE(RecordWritten(kItem));
}

TEST_F(SkillFlashingItemTest, AnUnequippedWeaponLosesItsSealsAtTheNextTurnChange) {
    // Sixteen seals fill the capacity of 16, with seal 2 at both ends. Only 3 and 9 are expected
    // to stay, so removal has to cope with the first place, the last place and a repeated seal.
    const std::vector<std::uint8_t> seals{2, 3, 6, 7, 8, 19, 23, 22, 5, 76, 60, 80, 58, 61, 9, 2};
    // The flags start at 0, so the identified flag found later must have been set along with the
    // removal of the seals.
    PlaceKnownItem(4).Set(ItemRecord::kSealCapacity, 16).Set(ItemRecord::kFlags, 0);
    SetSeals(seals);
    Equip(0, kItem);
    const game::ObjRecordBuffer worn = ReadRecord(kItem);
    NextTurn();
    // Slot 0 holds the weapon. While it is worn, even a turn change leaves the record alone.
    ExpectRecord(worn, nullptr);
    // Unequipped: nothing until the turn changes.
    Equip(0, 0);
    DriverTick();
    ExpectRecord(worn, nullptr);
    NextTurn();
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{3, 9}));
    const game::ObjRecordBuffer after = ReadRecord(kItem);
    EXPECT_NE(after[ItemRecord::kFlags.Offset()] & ItemRecord::kFlagIdentified, 0);
    // Nothing left to remove: the record stays.
    NextTurn();
    EXPECT_FALSE(RecordWritten(kItem));

    // The equipped shield keeps them too.
    PlaceKnownItem(49).Set(ItemRecord::kSealCapacity, 16);
    SetSeals(seals);
    Equip(1, kItem);
    const game::ObjRecordBuffer shield = ReadRecord(kItem);
    NextTurn();
    ExpectRecord(shield, nullptr);
}

class SkillFlashingFloorTest : public sim::SkillFlashingTest {};

// The floor being played and the floor number written into the dungeon state, which can be set
// apart from each other.
struct FloorNumberCase {
    std::uint16_t floor;
    std::uint16_t floorNumber;
};

TEST_F(SkillFlashingFloorTest, FloorStartWritesTheStateBytesAndSection4Word2FromFloorNumber12) {
    const Bytes stateBytes{0x0A, 0x00, 0x0A, 0x00, 0x05, 0x00, 0x05, 0x00, 0x05, 0x00, 0x05, 0x00, 0x05, 0x00, 0x05,
                           0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    // The pairs 11 with 12 and 12 with 11 show that the floor number decides and not the floor
    // played: the first changes the rows, the second does not.
    for (const FloorNumberCase c : {FloorNumberCase{11, 11}, FloorNumberCase{12, 12}, FloorNumberCase{40, 40},
                                    FloorNumberCase{11, 12}, FloorNumberCase{12, 11}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " number " << c.floorNumber);
        Play(c.floor);
        // Written after Play so that the number given here, and not the one Play left, is what the
        // map step reads.
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), c.floorNumber);
        const auto rowsBefore = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        const std::vector<Write> writes = Run(&hack::VeyraHack::Cds1Map);
        auto rows = rowsBefore;
        if (c.floorNumber >= 12) {
            // Only word 2 of each row becomes 2; the other words must come through unchanged.
            for (auto& row : rows) row[2] = 2;
        }
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17), rows);
        if (c.floorNumber < 12) {
            EXPECT_TRUE(writes.empty());
        }

        const game::GameAddress state = DungeonStateAt(398);
        // Zeroed first, so the expected bytes can only come from the item step, which then has
        // something to write.
        Mem().Fill(state.Value(), static_cast<std::uint32_t>(stateBytes.size()), 0x00);
        EXPECT_FALSE(Run(&hack::VeyraHack::Cds1Item).empty());
        EXPECT_EQ(Mem().Bytes(state.Value(), static_cast<std::uint32_t>(stateBytes.size())), stateBytes);
        // The game holding them already: nothing written.
        EXPECT_TRUE(Run(&hack::VeyraHack::Cds1Item).empty());
    }
}

TEST_F(SkillFlashingFloorTest, TheProfileAnswers) {
    SkillFlashing& hack = Play(5);
    EXPECT_EQ(hack.GetHackName(), "SkillFlashing");
    EXPECT_EQ(hack.GetVersion(), "1.0.3");
    EXPECT_EQ(hack.GetSubWindowSize(), (hack::SubWindowSize{12, 10}));
    // Walks through all 13 switches, so one turned on by mistake fails as well as one missing.
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(hack.UseSwitch(static_cast<hack::HackSwitch>(n)), n == 5 || n == 7 || n == 8) << n;
    }
    // Only types 15 and 16 are accepted; the sweep also covers their neighbours 14 and 17.
    for (int type = 1; type <= 34; ++type) {
        EXPECT_EQ(hack.CanPlayDungeon(static_cast<std::uint8_t>(type)), type == 15 || type == 16) << type;
    }
}

}  // namespace

// FirstBoxesOnly against the simulated game of dungeon type 20, through the
// driver and the per-object pass: the box tables, the box's texts on new
// turns, the タベラレルー monster and its status, and the starting boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/memory/game_address.h"
#include "game/memory/game_memory.h"
#include "game/records/item_tables.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/item_pop_control.h"
#include "hacks/ereki/ereki_fixture.h"
#include "hacks/ereki/first_boxes_only.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Rec = game::MonsterStatusRecord;
using First = hacks::VeyraHackFirstBoxesOnly;

// The two limits are inclusive, and 467 itself lies between them, so a range check alone can't
// tell the wanted box from the ones it replaces.
constexpr std::uint16_t kTaberareru = 467;
constexpr std::uint16_t kFirstBox = 413;
constexpr std::uint16_t kLastBox = 564;

// The helpers read simulated game memory and not the hack's own tables, so their answers hold only
// after Play has set a game up.
class FirstBoxesOnlyTest : public ErekiHackTest<First> {
private:
    // Every item and shop list also offers two boxes, one of them 467.
    DungeonBlockSpec PlayBlock() const override {
        DungeonBlockSpec spec = DeepDungeonSpec(kErekiDungeonType);
        // The loop goes over pointers so that the rows land in `spec` itself; a list of values
        // would change copies. 445 lies in the box range and is not 467, so each list starts with
        // a box that has to be replaced next to one that may stay.
        for (PopTablesSpec* tables : {&spec.items, &spec.shops}) {
            for (std::vector<PopEntrySpec>& list : tables->lists) {
                list.push_back({5, 445});
                list.push_back({3, kTaberareru});
            }
        }
        return spec;
    }

protected:
    // The whole fixed-size field is copied, and the string then ends at the first NUL. What
    // remains of a longer old name behind that NUL doesn't show here, and the field must hold a
    // NUL somewhere.
    std::string MonsterName() {
        const std::vector<std::uint8_t> bytes =
            Mem().Bytes(game.Record(kRecord) + CharaRecord::kName.Offset(), CharaRecord::kName.kCount);
        return std::string(reinterpret_cast<const char*>(bytes.data()));
    }
    // The text at the record's own area `offset`, up to its NUL.
    std::string RecordText(std::uint32_t offset) {
        // 24 counts bytes, not characters, and the NUL has to fall within them.
        const std::vector<std::uint8_t> bytes = Mem().Bytes(Item() + offset, 24);
        return std::string(reinterpret_cast<const char*>(bytes.data()));
    }
    // Every kind of the item and shop lists of the current block.
    std::vector<std::uint16_t> GameListKinds() {
        // Section addresses and dungeon type both come from the global snapshot, so the result
        // follows whatever dungeon that snapshot describes at the time of the call.
        const game::GameSnapshot& snapshot = game::TheGameSnapshot();
        std::vector<std::uint16_t> kinds;
        std::vector<game::ItemTableSlot> slots;
        for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
            game::DungeonDataOf(snapshot.dungeonType).ItemTableSlots(popType, slots);
            // A slot's offset counts from the start of its own section, so shop pop types have to
            // be paired with the shop section or the reads land in unrelated data.
            const int section = popType < game::kFirstShopPopType ? game::kItemTableSection : game::kShopTableSection;
            for (const game::ItemTableSlot& slot : slots) {
                const game::GameAddress list =
                    snapshot.dungeonSections[static_cast<std::size_t>(section)] + slot.offset;
                for (std::int32_t row = 0; row < slot.rowCount; ++row) {
                    // A row takes four bytes, with the item kind in the second 16-bit word: row 2
                    // starts at byte 8 and its kind is at byte 10.
                    const std::uint32_t at = 4 * static_cast<std::uint32_t>(row);
                    // rowCount is only the upper bound. A first word of 0xFFFF ends the list
                    // early, and the break leaves this slot alone, so the next slot is still read.
                    if (Mem().U16((list + at).Value()) == 0xFFFF) break;
                    kinds.push_back(Mem().U16((list + at + 2).Value()));
                }
            }
        }
        return kinds;
    }
};

// ---- Item tables

TEST_F(FirstBoxesOnlyTest, EveryBoxRowOfTheItemTablesBecomesTheTaberareruBox) {
    Play(5);
    Run(&hack::VeyraHack::SetItemPopControlData);
    // The expectation is the default table of the same dungeon with nothing but the box ids
    // exchanged. Comparing row by row also shows a row that was moved, dropped or changed in
    // another field.
    hack::ItemPopControl defaults;
    defaults.LoadDefault(kErekiDungeonType);
    int boxes = 0;
    int others = 0;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* want = defaults.GetTable(popType);
        const hack::PopTable* got = Hack().itemPop.GetTable(popType);
        // Both sides must agree on which pop types have a table. The assertion ends the test on a
        // mismatch, so past the next line `got` can be dereferenced.
        ASSERT_EQ(want == nullptr, got == nullptr) << popType;
        if (want == nullptr) continue;
        // Equal sizes are asserted first because the loop indexes `got` by the size of `want`.
        ASSERT_EQ(got->size(), want->size()) << popType;
        for (std::size_t k = 0; k < want->size(); ++k) {
            hack::PopData expected = (*want)[k];
            // A default row that already holds 467 passes this check too; it counts as a box and
            // stays as it is.
            if (expected.id >= kFirstBox && expected.id <= kLastBox) {
                expected.id = kTaberareru;
                ++boxes;
            } else {
                ++others;
            }
            EXPECT_EQ((*got)[k], expected) << popType << " row " << k;
        }
    }
    // Without the two counters, tables lacking boxes or lacking other items would pass with half
    // of the rule untested.
    EXPECT_GT(boxes, 0);
    EXPECT_GT(others, 0);
}

TEST_F(FirstBoxesOnlyTest, TheGamesListsAfterAFloorStartOfferNoOtherBox) {
    Play(5);
    StartFloor(6);
    int taberareru = 0;
    for (const std::uint16_t kind : GameListKinds()) {
        // Kinds outside the range are skipped: 412 is ignored, 445 would fail the next check, and
        // 467 is counted.
        if (kind < kFirstBox || kind > kLastBox) continue;
        EXPECT_EQ(kind, kTaberareru);
        ++taberareru;
    }
    // Lists without a single box would satisfy the loop, so at least one 467 has to turn up.
    EXPECT_GT(taberareru, 0);
}

// ---- The box's texts

TEST_F(FirstBoxesOnlyTest, TheBoxIsRenamedOnANewTurnOnly) {
    Play(5);
    PlaceKnownItem(kTaberareru);
    // A tick within the same turn must leave the record alone; the texts are written by the first
    // tick of a new turn.
    DriverTick();
    EXPECT_FALSE(RecordWritten());
    NewTurn(11);
    EXPECT_EQ(RecordText(ItemRecord::kOwnNameText.Offset()), "タベラレルー");
    EXPECT_EQ(RecordText(ItemRecord::kOwnSecondText.Offset()), "たべられるーのはこ");
    EXPECT_EQ(RecordText(ItemRecord::kOwnThirdText.Offset()), "青くない");
    // Filling the text area is not enough: the record's name address must also point at that area
    // inside the same record.
    EXPECT_EQ(ItemValue(ItemRecord::kNameTextAddress), (Item() + ItemRecord::kOwnNameText.Offset()).Value());
    // Renamed once: the next new turn has nothing to write.
    NewTurn(12);
    EXPECT_FALSE(RecordWritten());
    // Another box keeps the game's texts.
    PlaceKnownItem(468);
    // 468 is the direct neighbour of 467 and still a box kind, so this shows that one exact kind
    // is matched and not the range.
    NewTurn(13);
    EXPECT_FALSE(RecordWritten());
}

// ---- The monster

TEST_F(FirstBoxesOnlyTest, TheMonsterOfTheBoxIsNamedOnceAndOthersNever) {
    struct Case {
        std::uint16_t species;
        std::uint16_t level;
        std::string name;
        std::string becomes;
    };
    const game::Monster boureimusha(68);
    // The second name is longer than the new one and leaves old bytes behind it. The third already
    // ends in + as the new name does, and must stay. The last is another species.
    const Case cases[] = {
        {boureimusha.kind, boureimusha.level, "ぼうれい武者", "タベラレルー+"},
        {boureimusha.kind, boureimusha.level, "ぼうれい武者のながいなまえ", "タベラレルー+"},
        {boureimusha.kind, boureimusha.level, "ぼうれい武者+", "ぼうれい武者+"},
        {46, 1, "マムル", "マムル"},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.level));
        PlaceMonster(c.species, c.level, 20, 20, c.name);
        const game::GameAddress name = game.Record(kRecord) + CharaRecord::kName.Offset();
        // The field is saved before the tick, since the expected bytes afterwards are the old ones
        // with only the new name and its NUL laid over them.
        std::vector<std::uint8_t> field = Mem().Bytes(name, CharaRecord::kName.kCount);
        DriverTick();
        EXPECT_EQ(MonsterName(), c.becomes);
        EXPECT_EQ(RecordWritten(), c.becomes != c.name);
        // The new name and its zero over the old one; the bytes after them stay.
        std::copy(c.becomes.begin(), c.becomes.end(), field.begin());
        field[c.becomes.size()] = 0;
        EXPECT_EQ(Mem().Bytes(name, CharaRecord::kName.kCount), field);
    }
}

TEST_F(FirstBoxesOnlyTest, FloorStartWritesTheMonsterStatusTheTableWordAndTheLevel) {
    Play(5);
    StartFloor(6);
    // The whole record is compared, so a change to a field not listed here fails as well. Five
    // routines are expected from monster 46 and two from monster 17.
    ExpectedStatus want = ExpectedStatus(68)
                                    .S(1, 0, 0, 2, 10)
                                    .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 46)
                                    .From({Rec::kRoutine14, Rec::kRoutine16}, 17)
                                    .W(Rec::kWord28, 64)
                                    .From({Rec::kRoutine4}, 46)
                                    .B(Rec::kErekiLevelLimit, 1);
    EXPECT_EQ(StatusRecordInGame(game, game::Monster(68)), want.record);
    // The look of コッパ in the family header.
    const std::vector<std::uint8_t> koppa = StatusHeaderInGame(game, game::Monster(2));
    const std::vector<std::uint8_t> header = StatusHeaderInGame(game, game::Monster(68));
    // The first two header bytes form one little-endian word: 0x34, 0x12 would give 0x1234. The
    // rest of the header is not compared.
    EXPECT_EQ(header[0] | (header[1] << 8), koppa[0] | (koppa[1] << 8));
    // Box 467 has no circuit places.
    using Rows = game::ErekiBoxRows;
    // Rows are numbered from kFirstKind, so the kind is turned into an index before it is scaled
    // by the row size.
    const std::uint32_t row = Rows::kRowSize * (kTaberareru - Rows::kFirstKind);
    EXPECT_EQ(Mem().U16(Block() + static_cast<std::uint32_t>(Rows::kStart.Value() + row) + Rows::kSealCapacity), 0);
}

TEST_F(FirstBoxesOnlyTest, FloorStartBlanksTheShopScript) {
    Play(5);
    StartFloor(6);
    // Sixteen bytes are read though only fifteen are blanked. The last one must still be pristine,
    // which catches a fill that runs one byte too far.
    EXPECT_EQ(Mem().Bytes(Block() + 0x90FE6, 16),
              (std::vector<std::uint8_t>{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
                                         Pristine(0x90FE6 + 15, 1)[0]}));
}

// ---- Starting boxes

class FirstBoxesOnlyStart : public FirstBoxesOnlyTest {
protected:
    // This gives the typed address of an entry, not its value, so the same helper serves reading
    // and writing. An entry holds the address of an item record, or zero when empty.
    game::GameValueAt<std::uint32_t> InventoryEntry(std::uint32_t row) {
        return game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[row];
    }
    // The kinds of the inventory's items, in entry order.
    std::vector<std::uint16_t> InventoryKinds() {
        std::vector<std::uint16_t> kinds;
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            const game::GameAddress item{Mem().Get(InventoryEntry(row))};
            // Empty entries are skipped, so a position in the result equals the entry number only
            // while the inventory has no gaps.
            if (!item.IsZero()) kinds.push_back(Mem().U16(item + ItemRecord::kKind.Offset()));
        }
        return kinds;
    }
    // AddHaveItem with `draws` answered first, the inventory holding one
    // item and room for `room`; its answer.
    int Start(std::uint8_t room, const std::vector<int>& draws) {
        // The order matters: Play sets up the memory changed below, and the entries are cleared
        // before the one item goes into entry 0, or it would be wiped again.
        Play(1);
        const auto capacity = game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3}));
        Mem().Set(capacity, room);
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            Mem().Set(InventoryEntry(row), std::uint32_t{0});
        }
        game.Item(kRecord).Kind(1).InInventory(0);
        int answer = 0;
        RunDrawing(draws, [&] {
            auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
            // Apart from the type in its first byte the template is zero, so other values found in
            // a new box have to come from AddHaveItem.
            itemTemplate.fill(0);
            itemTemplate[0] = game::ObjType::kItem;
            answer = Hack().AddHaveItem();
        });
        return answer;
    }
};

TEST_F(FirstBoxesOnlyStart, FiveDrawnFirstLevelBoxesWithRepeats) {
    // r mod 47: 0 the first, 46 the last, 47 the first again.
    EXPECT_EQ(Start(20, {0, 46, 47, 14, 46}), 0);
    // Five boxes use exactly five draws, so a repeated kind is kept and not drawn again.
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(InventoryKinds(), (std::vector<std::uint16_t>{1, 414, 559, 414, 450, 559}));
    // Entry 0 holds the item placed by Start, so the first drawn box is in entry 1.
    const game::GameAddress box{Mem().Get(InventoryEntry(1))};
    EXPECT_EQ(Mem().Get(box + ItemRecord::kNumber), 1);
}

TEST_F(FirstBoxesOnlyStart, AFullInventoryTakesWhatFits) {
    // `room` counts the item already held: with 3, two of the five boxes fit. Running out of room
    // is no error, and the answer stays 0.
    EXPECT_EQ(Start(3, {0, 1, 2, 3, 4}), 0);
    EXPECT_EQ(InventoryKinds(), (std::vector<std::uint16_t>{1, 414, 415}));
}

}  // namespace
}  // namespace sim

// BlankAndTranscription: written scrolls reset, blessings taken, new scrolls
// turned into blank or transcription scrolls, the bracelet and pot changes,
// the two families' variants and their floors, through the real selection,
// driver and per-object pass.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "hack/monster_pop_control.h"
#include "hacks/item/blank_and_transcription.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/synthetic_resource.h"

namespace sim {
namespace {

using Blank = hacks::VeyraHackBlankAndTranscription;
using game::CharaRecord;
using game::ItemRecord;

// Checks what the hack does to one scroll, pot or monster at a time by comparing whole object
// records. A test enters a dungeon type through PlayIn, places a record, and builds the expected
// record from a copy taken before the hack's pass sees it. It then runs a driver tick with a
// scripted list of draws and compares the game's record with the copy. Because the comparison
// covers the full record, an unexpected change to another field fails too. The last test leaves
// object records aside and compares the monster population table with the defaults.
class BlankAndTranscriptionTest : public HakujaHackTest<Blank> {
protected:
    static constexpr std::uint16_t kTurns = 10;
    static constexpr std::uint16_t kBlank = 215;
    static constexpr std::uint16_t kTranscription = 225;
    static constexpr std::uint8_t kSold = ItemRecord::kPlaceState80;
    static constexpr std::uint8_t kCarried = ItemRecord::kPlaceState16;

    // Selected on floor 30 of the type, its start ticked at turn 1; the
    // counter then at kTurns, seen by a plain tick, so that the next driver
    // tick is neither a floor start nor a new turn.
    Blank& PlayIn(std::uint8_t type) {
        Blank& hack = SelectIn<Blank>(DeepDungeonSpec(type), 30, 1);
        DriverTick();
        SetTurns(kTurns);
        Tick();
        return hack;
    }
    // A new item (never stamped) of its kind's category.
    ItemBuilder NewItem(std::uint16_t kind, std::uint8_t place) {
        return PlaceItem(kind).PlaceState(place).Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind));
    }
    // A known scroll of `kind` written as `written`.
    ItemBuilder WrittenScroll(std::uint16_t kind, std::uint16_t written) {
        return PlaceKnownItem(kind)
            .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind))
            .Set(ItemRecord::kWrittenKind, written);
    }
    // The record with its kind rebuilt as `kind` in a tick (when it changes,
    // or always) and the pass's stamp.
    enum class Rebuild { kWhenChanged, kAlways };
    // Works on a local copy of the placed record, so it must be called after the item is placed
    // and before the driver tick; called later, it would start from the hack's own result.
    game::ObjRecordBuffer Rebuilt(std::uint16_t kind, Rebuild when = Rebuild::kWhenChanged) {
        game::ObjRecordBuffer record = ReadRecord();
        const game::ObjView view(record);
        // Rebuilding a scroll as the kind it already has is not a no-op: it clears the written
        // kind. A written 215 that should be reset therefore needs kAlways, since kWhenChanged
        // would leave the copy written.
        if (view[ItemRecord::kKind] != kind || when == Rebuild::kAlways) {
            Run([&] { ASSERT_TRUE(game::ChangeItemKind(view, kind)); });
        }
        // Both stamps take the final kind even when the kind was kept, because the pass marks an
        // item it has looked at whether or not it changed it.
        view.Set(ItemRecord::kKindStamp, kind);
        view.Set(ItemRecord::kKindStampCopy, kind);
        return record;
    }
};

TEST_F(BlankAndTranscriptionTest, ForbiddenWrittenScrollsBecomePlainAgain) {
    struct Case {
        const char* what;
        std::uint8_t type;
        std::uint16_t kind;
        std::uint16_t written;
        // Result of a driver tick while the turn counter stands still at 10.
        bool resetAtOnce;
        // Result once the counter has moved to 11. A row that resets at once is true here too,
        // since the scroll stays reset.
        bool resetAtTurnChange;
    };
    // The same written kind can be allowed in one type and forbidden in another: a 215 written as
    // 200 is kept in type 15 and reset in types 16 and 30. A 225 written as 193 in type 15
    // survives the plain driver tick and is reset only when the turn changes.
    const Case cases[] = {
        {"blank as 193, type 15", 15, kBlank, 193, true, true},
        {"blank as 193, type 16", 16, kBlank, 193, true, true},
        {"blank as 200, type 15", 15, kBlank, 200, false, false},
        {"blank as 200, type 16", 16, kBlank, 200, true, true},
        {"blank as 200, type 30", 30, kBlank, 200, true, true},
        {"blank as 202, type 16", 16, kBlank, 202, false, false},
        {"transcription as 193, type 15", 15, kTranscription, 193, false, true},
        {"transcription as 200, type 16", 16, kTranscription, 200, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayIn(c.type);
        WrittenScroll(c.kind, c.written);
        // Taken before the tick, as the expected record for scrolls that must stay exactly as
        // written.
        const game::ObjRecordBuffer before = ReadRecord();
        const game::ObjRecordBuffer reset = Rebuilt(c.kind, Rebuild::kAlways);
        DriverTick();
        EXPECT_EQ(ReadRecord(), c.resetAtOnce ? reset : before);
        NewTurn(kTurns + 1);
        EXPECT_EQ(ReadRecord(), c.resetAtTurnChange ? reset : before);
        EXPECT_EQ(ItemValue(ItemRecord::kWrittenKind), c.resetAtTurnChange ? 0 : c.written);
    }
}

TEST_F(BlankAndTranscriptionTest, BlankAndTranscriptionScrollsLoseTheirBlessingNewOrNot) {
    constexpr std::uint8_t kBlessedIdentified = ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified;
    struct Case {
        std::uint16_t kind;
        bool known;
        std::uint8_t flagsAfter;
    };
    // 202 is the control that keeps its blessing. It appears only as a known item because a new
    // 202 would be drawn into 215 or 225, as the next test shows.
    const Case cases[] = {
        {kBlank, true, ItemRecord::kFlagIdentified},
        {kTranscription, true, ItemRecord::kFlagIdentified},
        {kTranscription, false, ItemRecord::kFlagIdentified},
        {202, true, kBlessedIdentified},
    };
    for (const auto& [kind, known, flagsAfter] : cases) {
        SCOPED_TRACE(std::to_string(kind) + (known ? " known" : " new"));
        PlayIn(15);
        // A known item already carries its stamps and so skips the new-item rules, while NewItem
        // leaves it unstamped and sends it through them. The blessing must go on both routes.
        ItemBuilder item = known ? PlaceKnownItem(kind) : NewItem(kind, kCarried);
        item.Set(ItemRecord::kFlags, kBlessedIdentified);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), flagsAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), kind);
    }
}

// Draw lists: what the rule draws, in order; the tick is a floor start when
// `floorStart` holds.
TEST_F(BlankAndTranscriptionTest, NewItemsByKindPlaceAndDraw) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::uint8_t place;
        bool floorStart;
        std::vector<int> draws;
        std::uint16_t wanted;
    };
    // For a sold 193 the first draw matters only at a floor start: 4 gives 225, while 3 leads to a
    // second draw, where 50 gives 215 and 51 gives 225. Later in the floor the same 3 gives 225
    // with no second draw. Kind 401 survives only when it is both sold and met at a floor start;
    // otherwise it becomes 402 without a draw.
    const Case cases[] = {
        {"blessing pot sold at a floor start", 401, kSold, true, {}, 401},
        {"blessing pot sold later", 401, kSold, false, {}, 402},
        {"blessing pot carried at a floor start", 401, kCarried, true, {}, 402},
        {"noroiyoke at 127", 86, kCarried, false, {127}, 90},
        {"noroiyoke at 128", 86, kCarried, false, {128}, 86},
        {"sword", 2, kCarried, false, {}, 2},
        {"scroll at 50", 202, kCarried, false, {50}, kBlank},
        {"scroll at 51", 202, kCarried, false, {51}, kTranscription},
        {"new blank kept", kBlank, kCarried, false, {}, kBlank},
        {"new transcription kept", kTranscription, kCarried, false, {}, kTranscription},
        {"193 carried", 193, kCarried, true, {}, kTranscription},
        {"193 sold later at 3", 193, kSold, false, {3}, kTranscription},
        {"193 sold at a floor start at 4", 193, kSold, true, {4}, kTranscription},
        {"193 sold at a floor start at 3, then 50", 193, kSold, true, {3, 50}, kBlank},
        {"193 sold at a floor start at 3, then 51", 193, kSold, true, {3, 51}, kTranscription},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayIn(15);
        NewItem(c.kind, c.place);
        const game::ObjRecordBuffer wanted = Rebuilt(c.wanted);
        // Winding the counter back from 10 to 1 makes the driver tick a floor start. The plain
        // tick in between lets the moved counter be seen first, as PlayIn does for turn 10.
        if (c.floorStart) {
            SetTurns(1);
            Tick();
        }
        DriverTick(c.draws);
        EXPECT_EQ(ReadRecord(), wanted);
        // Proves the rule took as many draws as the row lists; a skipped second draw could
        // otherwise go unnoticed when the kind happens to match.
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(BlankAndTranscriptionTest, NorojoAndInoshishiTakeARareOrCommonStatus) {
    struct Case {
        const char* what;
        std::uint16_t species;
        std::uint16_t level;
        int draw;
        game::CharaStatusValues status;
        std::uint8_t colour;
    };
    constexpr std::uint8_t kPlain = 5;
    // The variant draw is rare up to 31 and common from 32. Rare rows also turn the colour byte to
    // 141, while common rows must leave the placed value 5 alone.
    const Case cases[] = {
        {"norojo 1 rare at 31", 99, 1, 31, {60, 11, 12, 2, 120}, 141},
        {"norojo 1 common at 32", 99, 1, 32, {50, 21, 8, 2, 80}, kPlain},
        {"norojo 3 rare", 99, 3, 0, {170, 20, 21, 4, 750}, 141},
        {"inoshishi 2 common", 106, 2, 255, {85, 35, 5, 2, 135}, kPlain},
        {"inoshishi 3 rare", 106, 3, 31, {190, 60, 24, 3, 1200}, 141},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayIn(15);
        PlaceMonster(c.species, c.level).Set(CharaRecord::kByte497, kPlain);
        game::ObjRecordBuffer wanted = ReadRecord();
        const game::ObjView view(wanted);
        view.Set(CharaRecord::kByte497, c.colour);
        // Writes the status values and the mark together; the mark is the "+" at the end of the
        // name, which the name check below confirms.
        Run([&] { ASSERT_TRUE(game::SetCharaStatusMarked(view, c.status)); });
        DriverTick({c.draw});
        EXPECT_EQ(ReadRecord(), wanted);
        EXPECT_EQ(game::CharaName(game::ConstObjView(wanted)), "ケルナ+");
        // Marked: left alone from now on.
        DriverTick({0});
        // The offered draw of 0 would mean a rare variant if the monster were taken again, so an
        // untouched record shows that the mark is respected.
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(BlankAndTranscriptionTest, OtherMonstersAreOnlyMarked) {
    struct Case {
        const char* what;
        std::uint16_t species;
        std::uint16_t level;
    };
    for (const Case& c : {Case{"another family", 57, 1}, Case{"norojo level 4", 99, 4}}) {
        SCOPED_TRACE(c.what);
        PlayIn(15);
        PlaceMonster(c.species, c.level, 20, 20, "ケルナ");
        game::ObjRecordBuffer wanted = ReadRecord();
        game::SetCharaName(game::ObjView(wanted), "ケルナ+");
        DriverTick({0});
        EXPECT_EQ(ReadRecord(), wanted);
        // The single scripted draw must still be there: a monster outside the variant table gets
        // its "+" without consuming randomness.
        EXPECT_EQ(drawsLeft, 1u) << "no variant draw";
    }
}

TEST_F(BlankAndTranscriptionTest, BothFamiliesAppearOnlyOnTheirFixedFloors) {
    Blank& hack = PlayIn(15);
    // A second, untouched table for type 15, used as the baseline for the entries the hack should
    // not add or remove.
    hack::MonsterPopControl defaults;
    Run([&] {
        defaults.LoadDefault(15);
        hack.SetMonsterPopControlData();
    });
    // {family, level, first floor, last floor, pop number}.
    using Row = std::tuple<int, int, int, int, int>;
    std::vector<Row> rows;
    std::size_t others = 0;
    for (const hack::PopData& entry : hack.monsterPop.table) {
        if (entry.id == 99 || entry.id == 106) {
            rows.emplace_back(entry.id, entry.level, entry.firstFloor, entry.LastFloor(), entry.popNumber);
        } else {
            ++others;
        }
    }
    // The comparison is exact and in table order, so a default entry of either family left behind
    // would fail. The ranges join without gap or overlap: 99 passes from level 1 to 2 between
    // floors 25 and 26, and 106 between 21 and 22.
    EXPECT_EQ(rows, (std::vector<Row>{{99, 1, 10, 25, 10}, {99, 2, 26, 50, 10}, {99, 3, 51, 9999, 10},
                                      {106, 1, 9, 21, 10}, {106, 2, 22, 50, 10}, {106, 3, 51, 9999, 10}}));
    std::size_t otherDefaults = 0;
    for (const hack::PopData& entry : defaults.table) otherDefaults += entry.id != 99 && entry.id != 106;
    EXPECT_EQ(others, otherDefaults);
    // Keeps the count comparison from passing on two empty tables.
    EXPECT_GT(others, 0u);
}

}  // namespace
}  // namespace sim

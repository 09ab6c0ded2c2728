// The custom trap base byte for byte against the simulated game: the
// definition in the trap table, in trap records through the per-object pass,
// and the composite's choice of trap.

#include "hack/original_trap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/trap_data.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/hack_pass.h"
#include "support/synthetic_trapdata.h"

using namespace hack;
using game::ObjExtRecord;
using game::ObjRecord;
using game::TrapRecord;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian, as the game's memory holds it: 0x0A01 becomes the bytes 01, 0A.
Bytes Word(std::uint16_t value) { return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)}; }
// The terminating NUL belongs to the expected write, so an empty text is one zero byte and not an
// empty write.
Bytes Text(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// A trap whose definition is given by the test.
class GivenTrap : public OriginalTrap {
public:
    // The definition is only parked in private members here. The base's own fields stay at their
    // defaults until SetTrapInfo runs, so a trap that is never asked for its info writes nothing
    // of it.
    GivenTrap(std::map<std::int32_t, std::uint16_t> fields, std::string name, std::uint32_t colourOf = kNoColour,
              std::vector<std::string>* log = nullptr)
        : fields_(std::move(fields)), name_(std::move(name)), colour_(colourOf), log_(log) {}
    // The entry in the log shows when the trap's owner let go of it.
    ~GivenTrap() override {
        if (log_) log_->push_back("~" + name_);
    }
    // Replaces the record fields as a whole but adds just the name to the texts. No name form is
    // set, so such a trap has a name to report and nothing to put over the name in the trap table.
    void SetTrapInfo() override {
        if (log_) log_->push_back("info " + name_);
        recordFields = fields_;
        colour = colour_;
        texts[TrapTextId::kName] = name_;
    }

private:
    std::map<std::int32_t, std::uint16_t> fields_;
    std::string name_;
    std::uint32_t colour_;
    // Not owned, and null means no logging. The vector has to outlive the trap, whose destructor
    // still writes to it.
    std::vector<std::string>* log_;
};

class TrapTable : public sim::AttachedGameTest {
protected:
    // Address of the kind's record in the table. The value() call needs a kind that has a record,
    // so callers must not ask for one outside the table, such as 41.
    static std::uint32_t Record(std::uint16_t kind) { return game::TrapData::Pristine(kind).value().record.Value(); }
    static std::uint32_t Name(std::uint16_t kind) { return Record(kind) + game::TrapData::kNameOffset; }
};

// Field ids do not map to columns in order: 344 goes to column 10, while 346 goes to column 2.
// Field 400 has no column and must leave no write. Kind 11 is written to five records, but kind 12
// by itself only to its own.
TEST_F(TrapTable, FieldsGoToTheirColumnsAndKind11AlsoTo12To15) {
    const std::map<std::int32_t, std::uint16_t> fields = {
        {340, 0x0A01}, {344, 0x0A02}, {346, 0x0A03}, {348, 0x0A04}, {350, 0x0A05}, {352, 0x0A06}, {400, 0x0A07}};
    // Map order: 340, 344, 346 ... with their columns.
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> columns = {
        {0, 0x0A01}, {10, 0x0A02}, {2, 0x0A03}, {4, 0x0A04}, {6, 0x0A05}, {8, 0x0A06}};
    struct Case {
        std::uint16_t kind;
        std::vector<std::uint16_t> written;
    };
    const Case cases[] = {{20, {20}}, {11, {11, 12, 13, 14, 15}}, {12, {12}}, {41, {}}};
    for (const Case& c : cases) {
        OriginalTrap trap;
        trap.recordFields = fields;
        game.ClearWriteLog();
        trap.WriteTrapData(c.kind);
        // The order counts as well as the content. Fields are the outer loop and kinds the inner
        // one, so for kind 11 column 0 goes to records 11 to 15 before column 10 goes to any of
        // them, 30 writes in all. For kind 41 the inner loop is empty and Record is never called.
        std::vector<Write> expected;
        for (const auto& [column, value] : columns) {
            for (const std::uint16_t kind : c.written) expected.push_back({Record(kind) + column, Word(value)});
        }
        EXPECT_EQ(BlockWrites(), expected) << c.kind;
    }
}

// Synthetic names: "ワナ" and the kind, 6 bytes for kinds 10-39, 5 below.
TEST_F(TrapTable, ANameFormGoesOnlyOverANameOfItsLength) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::function<void(OriginalTrap&)> name;
        std::vector<Write> expected;
    };
    // The arguments after the name are the forms of 4, 6, 8 bytes and so on, and kind 20 with its
    // 6-byte name looks for the 6-byte form. At two bytes a character 落し穴 fits exactly, 穴穴 moves
    // up from the 4-byte form, and 落とし穴 set directly under key 6 loses its last character. Kind 5
    // has a 5-byte name, and forms exist only for even lengths.
    const Case cases[] = {
        {"its own form", 20, [](OriginalTrap& t) { t.SetNameTexts("落とし穴のワナ", "穴", "落し穴", "落とし穴"); },
         {{Name(20), Text("落し穴")}}},
        {"filled from a shorter form", 20, [](OriginalTrap& t) { t.SetNameTexts("落とし穴のワナ", "穴穴"); },
         {{Name(20), Text("穴穴")}}},
        {"an empty form empties the name", 20, [](OriginalTrap& t) { t.SetNameTexts("落とし穴ワナ"); },
         {{Name(20), Text("")}}},
        {"no form of an odd length", 5, [](OriginalTrap& t) { t.SetNameTexts("落とし穴のワナ", "穴"); }, {}},
        // A form longer than its key never runs past the name.
        {"cut to its key", 20, [](OriginalTrap& t) { t.texts[TrapTextId::NameForm(6)] = "落とし穴"; },
         {{Name(20), Text("落とし")}}},
    };
    for (const Case& c : cases) {
        OriginalTrap trap;
        c.name(trap);
        game.ClearWriteLog();
        trap.WriteTrapData(c.kind);
        EXPECT_EQ(BlockWrites(), c.expected) << c.what;
    }

    OriginalTrap trap;
    game.ClearWriteLog();
    // Asking for the name directly reports success without touching memory, while the other ids
    // are refused with -1. The log was cleared before these calls, so the empty log below covers
    // all of them.
    EXPECT_EQ(trap.WriteTrapDataText(20, TrapTextId::kName, "穴"), 0);
    for (const std::int32_t id : {8193, 8194, 8210, 100}) EXPECT_EQ(trap.WriteTrapDataText(20, id, "穴"), -1) << id;
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST(OriginalTrap, SetNameTextsPlacesTheNameAndFillsEmptyFormsFromTheOneBefore) {
    OriginalTrap trap;
    // The name alone is 12 bytes long, so it can only serve the forms of 12 bytes and up. The
    // shorter ones stay empty, having nothing before them to be filled from.
    trap.SetNameTexts("ABCDEFGHIJKL");
    for (const int bytes : {4, 6, 8, 10}) EXPECT_EQ(trap.Text(TrapTextId::NameForm(bytes)), "") << bytes;
    for (const int bytes : {12, 14, 16}) EXPECT_EQ(trap.Text(TrapTextId::NameForm(bytes)), "ABCDEFGHIJKL") << bytes;
    EXPECT_EQ(trap.Text(TrapTextId::kName), "ABCDEFGHIJKL");

    // A 4-byte form keeps the name out of the forms; later calls overwrite.
    trap.SetNameTexts("ABCDEF", "AB", "", "ABCDEFGH");
    // The forms of 4 to 16 bytes in steps of two. The empty 6-byte argument repeats AB from the
    // 4-byte form, and everything after the 8-byte form repeats that one, replacing the 12 to
    // 16-byte forms left by the first call.
    const std::vector<std::string> forms = {"AB", "AB", "ABCDEFGH", "ABCDEFGH", "ABCDEFGH", "ABCDEFGH", "ABCDEFGH"};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(trap.Text(TrapTextId::NameForm(4 + 2 * k)), forms[k]) << k;
    EXPECT_EQ(trap.Text(TrapTextId::kName), "ABCDEF");

    // A copy takes over fields, texts, colour and data value but keeps its own routine id: 4937
    // survives although the source has 4900.
    OriginalTrap copy;
    copy.routineId = 4937;
    trap.routineId = 4900;
    trap.trapDataValue = 3;
    trap.colour = 0xFF00FF00;
    trap.recordFields[344] = 9;
    copy.CopyDefinitionFrom(trap);
    EXPECT_EQ(copy.routineId, 4937);
    EXPECT_EQ(copy.trapDataValue, 3);
    EXPECT_EQ(copy.colour, 0xFF00FF00u);
    EXPECT_EQ(copy.recordFields, trap.recordFields);
    EXPECT_EQ(copy.texts, trap.texts);
}

TEST(OriginalTrap, RecordDefinitionStaysInsideTheRecord) {
    game::ObjRecordBuffer record{};
    game::ObjExtBuffer ext{};
    OriginalTrap trap;
    // An empty definition changes nothing and so returns no write-back flag.
    EXPECT_EQ(trap.WriteTrapObj(20, game::ObjView(record), game::ObjExtView(ext), {}), 0u);

    // Field -2 starts before the record and 511 would need a byte 512, so both are skipped. Field
    // 510 just fits, in bytes 510 and 511, and 70000 is above the 16-bit maximum, so it is held at
    // 0xFFFF.
    trap.recordFields = {{-2, 1}, {340, 0x1234}, {510, 70000}, {511, 5}};
    // With its NUL the text at 500 takes 12 bytes and ends exactly at 511. The one at 480 has 32
    // letters and its NUL would fall on 512, so it is left out whole rather than cut. Id 8192 lies
    // far past the end.
    trap.texts = {{500, "ABCDEFGHIJK"}, {480, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF"}, {8192, "罠"}};
    EXPECT_EQ(trap.WriteTrapObj(20, game::ObjView(record), game::ObjExtView(ext), {}), game::WriteBack::kTrapObject);
    game::ObjRecordBuffer expected{};
    expected[340] = 0x34;
    expected[341] = 0x12;
    expected[510] = 0xFF;  // saturated; the field at 511 would leave the record
    expected[511] = 0xFF;
    // The 11 letters cover bytes 500 to 510, so the last one replaces the low byte of field 510.
    // The result depends on fields being written before texts.
    const std::string fits = "ABCDEFGHIJK";
    std::copy(fits.begin(), fits.end(), expected.begin() + 500);
    expected[511] = 0;  // the text's NUL comes after the field
    EXPECT_EQ(record, expected);
    EXPECT_EQ(ext, game::ObjExtBuffer{});  // no extension address
}

constexpr std::uint16_t kKind = 20;
constexpr std::uint16_t kOtherKind = 21;
constexpr std::uint32_t kColour = 0xFF112233;

class TrapObjects : public sim::HackPassTest {
protected:
    hack::VeyraHack& hack = Select<hack::VeyraHack>();

    void Pass() { Run(&VeyraHack::UpdateObjects); }
    // The logged writes of the colour of extension records.
    std::vector<std::uint32_t> ColourWrites() {
        // Gives record indexes in the order of the writes, with repeats kept, so a colour written
        // twice would show up twice. Only the five indexes used by the traps below are looked at.
        std::vector<std::uint32_t> at;
        for (const auto& [address, bytes] : Writes()) {
            for (const std::uint32_t index : {300u, 301u, 302u, 303u, 304u}) {
                if (address == (game.ExtRecord(index) + ObjExtRecord::kColor).address.Value()) at.push_back(index);
            }
        }
        return at;
    }
};

TEST_F(TrapObjects, PlacedTrapsOfTheKindTakeTheDefinitionOnceAndTheColourOnNewTurns) {
    hack.AddOriginalTrap(std::make_unique<GivenTrap>(std::map<std::int32_t, std::uint16_t>{{340, 0x0155}, {346, 4937}},
                                                     "罠", kColour),
                         kKind, 1, kToLastFloor);
    hack.AddOriginalTrap(std::make_unique<GivenTrap>(std::map<std::int32_t, std::uint16_t>{{344, 9}}, "無色"),
                         kOtherKind, 1, kToLastFloor);
    // The other four each differ from this trap in one respect: no extension record, another kind,
    // a stamp that already equals the kind, or not being active.
    const auto fresh = game.Trap(300, kKind).At(3, 4).WithExtRecord().Address();
    const auto noExt = game.Trap(301, kKind).At(5, 4).Address();
    const auto other = game.Trap(302, kOtherKind).At(6, 4).WithExtRecord().Address();
    const auto stamped = game.Trap(303, kKind).At(7, 4).WithExtRecord().Set(game::ItemRecord::kKindStampCopy, kKind).Address();
    const auto inactive = game.Trap(304, kKind).At(8, 4).WithExtRecord().Inactive().Address();

    SetTurns(11);
    Pass();
    // 340 reaches the game through extension bytes 17 and 18 only.
    EXPECT_EQ(Mem().Get(fresh + TrapRecord::kValue0), 0);
    EXPECT_EQ(Mem().Get(fresh + TrapRecord::kValue1), 4937);
    // Only the low byte of 0x0155 arrives, and it arrives in both extension bytes. The 0x01 above
    // it is dropped.
    EXPECT_EQ(Mem().Get(game.ExtRecord(300) + TrapRecord::kExtValue0A), 0x55);
    EXPECT_EQ(Mem().Get(game.ExtRecord(300) + TrapRecord::kExtValue0B), 0x55);
    EXPECT_EQ(Mem().Get(noExt + TrapRecord::kValue1), 4937);
    EXPECT_EQ(Mem().Get(other + TrapRecord::kValue5), 9);
    EXPECT_EQ(Mem().Get(other + TrapRecord::kValue1), 0);  // not its field
    // A stamp equal to the kind marks the trap as already converted, so its values stay as they
    // were. The colour does not depend on the stamp, which is why 303 is still in the list below.
    EXPECT_EQ(Mem().Get(stamped + TrapRecord::kValue1), 0);
    EXPECT_EQ(Mem().Get(inactive + TrapRecord::kValue1), 0);
    // Colour: the active traps of the kind with an extension, converted or not.
    EXPECT_EQ(ColourWrites(), (std::vector<std::uint32_t>{300, 303}));
    EXPECT_EQ(Mem().Get(game.ExtRecord(300) + ObjExtRecord::kColor), kColour);

    // The same turn: nothing more.
    Pass();
    EXPECT_TRUE(ColourWrites().empty());
    // The first pass left the kind in the stamp, and this is what keeps later passes from applying
    // the definition again.
    EXPECT_EQ(Mem().Get(fresh + game::ItemRecord::kKindStampCopy), kKind);

    // A trap whose place byte has both 0x08 and 0x10 keeps its colour.
    Mem().Set(game.ExtRecord(300) + ObjExtRecord::kColor, 0);
    Mem().Set(fresh + ObjRecord::kPlaceState, 0x18);
    // A new turn would normally bring the colour again. Trap 303 still gets it, which shows that
    // the pass ran and that 300 was held back by its place byte.
    SetTurns(12);
    Pass();
    EXPECT_EQ(ColourWrites(), (std::vector<std::uint32_t>{303}));
}

class CompositeTraps : public TrapTable {};

TEST_F(CompositeTraps, TheSelectorsTrapWritesItsTableAndNamesTheComposite) {
    // Declared ahead of the composite and the hack because locals are destroyed in reverse order,
    // and the traps those two own write to the log as they go.
    std::vector<std::string> log;
    auto composite = std::make_unique<OriginalTrapComposite>();
    composite->AddTrap(1, std::make_unique<GivenTrap>(std::map<std::int32_t, std::uint16_t>{{346, 4937}}, "春", kColour, &log));
    composite->AddTrap(2, std::make_unique<GivenTrap>(std::map<std::int32_t, std::uint16_t>{{346, 4936}}, "夏", OriginalTrap::kNoColour, &log));
    composite->AddTrap(2, std::make_unique<GivenTrap>(std::map<std::int32_t, std::uint16_t>{{346, 4935}}, "秋", kColour, &log));
    // AddTrap asks for the definition at once. A second trap under key 2 takes the place of the
    // first, which is destroyed only after the newcomer has been set up.
    EXPECT_EQ(log, (std::vector<std::string>{"info 春", "info 夏", "info 秋", "~夏"}));
    std::int32_t season = 1;
    // Ownership moves to the hack below. This pointer is for use up to hack.Stop() and not after
    // it.
    OriginalTrapComposite* held = composite.get();

    VeyraHack hack;
    hack.AddOriginalTrap(std::move(composite), kKind, 1, kToLastFloor);
    EXPECT_EQ(hack.OriginalTrapName(kKind), "");

    // Without a selector, or with a key of no trap, nothing at all.
    game::ObjRecordBuffer record{};
    game::ObjExtBuffer ext{};
    // The first round has no selector at all, the second has one that returns 3, a key without a
    // trap. Both must leave table, record and name alone.
    for (const bool withSelector : {false, true}) {
        if (withSelector) held->selector = [&season] { return season; };
        season = 3;
        game.ClearWriteLog();
        held->WriteTrapData(kKind);
        held->OnTick(kKind);
        held->OnNewTurn(kKind);
        EXPECT_EQ(held->WriteTrapObj(kKind, game::ObjView(record), game::ObjExtView(ext), {}), 0u);
        EXPECT_EQ(held->ObjConvert(kKind, game::ObjView(record), game::ObjExtView(ext), {}), 0u);
        EXPECT_TRUE(game.WriteLog().empty());
        EXPECT_EQ(record, game::ObjRecordBuffer{});
        EXPECT_EQ(hack.OriginalTrapName(kKind), "");
    }

    // Going back to key 1 shows that the trap is chosen anew for each write and not fixed by the
    // first choice.
    const std::pair<std::int32_t, std::pair<std::uint16_t, const char*>> floors[] = {
        {1, {4937, "春"}}, {2, {4935, "秋"}}, {1, {4937, "春"}}};
    for (const auto& [key, expected] : floors) {
        season = key;
        game.ClearWriteLog();
        held->WriteTrapData(kKind);
        // Field 346 is column 2, hence the offset. There is no write for the name, since these
        // traps set no name form.
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{Record(kKind) + 2, Word(expected.first)}})) << key;
        EXPECT_EQ(hack.OriginalTrapName(kKind), expected.second);
        EXPECT_EQ(held->lastKey, key);
        EXPECT_EQ(held->WriteTrapObj(kKind, game::ObjView(record), game::ObjExtView(ext), {}),
                  game::WriteBack::kTrapObject);
        // The record is shared by the three rounds, so the value has to be overwritten each time:
        // 4937, 4935, then 4937 again.
        EXPECT_EQ(game::ObjView(record)[TrapRecord::kValue1], expected.first);
    }
    // Drops the earlier entries, so that only what Stop destroys is left. 夏 must not appear again,
    // as it went when it was replaced. Sorting leaves the order of destruction open.
    log.clear();
    hack.Stop();
    std::sort(log.begin(), log.end());
    std::vector<std::string> deleted = {"~春", "~秋"};
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(log, deleted);
}

}  // namespace

// The trap catalogue byte for byte against the simulated game: definitions,
// floor-start writes, the stairs' per-object work and the catalogue driven
// by the hack driver.

#include "items/original_traps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/util/random.h"
#include "game/data/game_data_resource.h"
#include "game/data/trap_data.h"
#include "game/floor/floor_map.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/script/chained_value_row.h"
#include "game/script/script_routines.h"
#include "game/script/trap_routines.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/hack_pass.h"
#include "support/synthetic_resource.h"

using namespace items;
using game::ObjExtRecord;
using game::ObjRecord;
using game::TrapRecord;
using hack::OriginalTrap;
using hack::TrapTextId;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Factory = std::function<std::unique_ptr<OriginalTrap>()>;

// Turns a type into a callable, so a table row can name the class to build. Each call
// default-constructs a new trap, and no state passes from one row to the next.
template <typename T>
Factory Make() {
    return [] { return std::make_unique<T>(); };
}

// Neither 4950 nor 77 occurs among the table's fixed numbers. A row marked kOwn therefore matches
// only if the class really passed its own routineId or trapDataValue on.
constexpr std::uint16_t kRoutineId = 4950;
constexpr std::uint16_t kDataValue = 77;

// A catalogue trap as a hack makes it: routine id and value set, definition filled.
std::unique_ptr<OriginalTrap> Made(const Factory& factory) {
    // The two inputs are set before SetTrapInfo because the definition is built from them: a kOwn
    // row expects to find 4950 under 346 and 77 under 344.
    std::unique_ptr<OriginalTrap> trap = factory();
    trap->routineId = kRoutineId;
    trap->trapDataValue = kDataValue;
    trap->ResetDefinition();
    trap->SetTrapInfo();
    return trap;
}

// The bytes a text takes in game memory, with its closing zero. The tests count on two bytes for
// each Japanese character in the literals: the five characters of 封印バサミ give 5 * 2 + 1 = 11 bytes,
// the length read back in the driven test. A build with another execution charset changes every
// expected text.
Bytes Text(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}
// Low byte first, as the game stores its 16-bit values: 4747 is 0x128B and becomes 8B 12.
Bytes Word(std::uint16_t value) { return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)}; }

using TrapCatalogue = sim::AttachedGameTest;

// The catalogue's table: colour, the kind 340 comes from (-1: not set), 346,
// 348-352, 344, name and forms.
TEST_F(TrapCatalogue, DefinitionsAreTheTable) {
    constexpr std::uint32_t kNone = OriginalTrap::kNoColour;
    // A negative marker cannot collide with a real 16-bit id or value, which is why routine and
    // value344 are int and not uint16_t.
    constexpr int kOwn = -1;  // routineId or trapDataValue
    // `first` stands for three fields: 348 holds it, and 350 and 352 the two numbers after it, so
    // 4904 also expects 4905 and 4906.
    struct Row {
        const char* what;
        Factory make;
        std::uint32_t colour;
        int appearanceKind;
        int routine;
        std::uint16_t first;
        int value344;
        std::string name;
        std::vector<std::string> forms;
    };
    const Row rows[] = {
        {"Daikanpa", Make<OriginalTrapDaikanpa>(), 0xFF0000FF, 21, kOwn, 4904, kOwn, "大寒波のワナ", {"大寒波ワナ", "大寒波", "寒波"}},
        {"Daikouzui", Make<OriginalTrapDaikouzui>(), 0xFF22FF22, 34, kOwn, 4904, kOwn, "大洪水のワナ", {"大洪水ワナ", "大洪水", "洪水"}},
        {"Dokukeshi", Make<OriginalTrapDokukeshi>(), 0xFF22FF22, 12, kOwn, 4904, kOwn, "毒消しのワナ", {"毒消のワナ", "毒消ワナ", "毒消"}},
        {"Ikaku", Make<OriginalTrapIkaku>(), 0xFF22FF22, 32, kOwn, 4904, kOwn, "胃拡のワナ", {"胃拡ワナ", "胃拡"}},
        {"Ishuku", Make<OriginalTrapIshuku>(), 0xFFFF2222, 32, kOwn, 4904, kOwn, "胃縮のワナ", {"胃縮ワナ", "胃縮"}},
        {"Kunekune", Make<OriginalTrapKunekune>(), 0xFFFF2222, 38, kOwn, 4904, kOwn, "くねくねのワナ",
         {"くねくねワナ", "くねくね罠", "くねくね", "不幸"}},
        {"Shiawase", Make<OriginalTrapShiawase>(), 0xFF22FF22, 38, kOwn, 4904, kOwn, "幸せのワナ", {"幸せワナ", "幸せ"}},
        {"Gamara", Make<OriginalTrapGamara>(), 0xFF22FF22, 37, kOwn, 4904, kOwn, "ガマラのワナ",
         {"ガマラの罠", "ガマラ罠", "ガマラ", "ガマ"}},
        {"Gamaguchi", Make<OriginalTrapGamaguchi>(), 0xFFEE82EE, 37, kOwn, 4904, kOwn, "ガマグッチのワナ",
         {"ガマグッチの罠", "ガマグッチ罠", "ガマグッチ", "ガマグチ", "ガマグ", "ガマ"}},
        {"Gamagon", Make<OriginalTrapGamagon>(), 0xFFFFD400, 37, kOwn, 4904, kOwn, "ガマゴンのワナ",
         {"ガマゴンの罠", "ガマゴン罠", "ガマゴン", "ガマゴ", "ガマ"}},
        {"DeroderoYaki", Make<OriginalTrapDeroderoYaki>(), kNone, 32, 4937, 4904, kOwn, "焼きおにの湯", {}},
        {"Fuuinbasami", Make<OriginalTrapFuuinbasami>(), 0xFF000000, 10, 4936, 4904, kOwn, "封印バサミ", {}},
        {"NormalTorabasami", Make<OriginalTrapNormalTorabasami>(), kNone, 10, 4936, 4904, kOwn, "トラバサミ", {}},
        {"Onigiri", Make<OriginalTrapOnigiri>(), 0xFFFF0000, 32, 4936, 4904, kOwn, "おにぎり罠", {}},
        {"Kaidan", Make<OriginalTrapKaidan>(), kNone, -1, 4907, 4908, 0, "階段", {}},
        {"NiseKaidan", Make<OriginalTrapNiseKaidan>(), 0xFFFFFFFF, -1, 4907, 4904, kOwn, "にせ階段", {}},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<OriginalTrap> trap = Made(row.make);
        std::map<std::int32_t, std::uint16_t> fields = {
            {346, row.routine == kOwn ? kRoutineId : row.routine},
            {348, row.first},
            {350, static_cast<std::uint16_t>(row.first + 1)},
            {352, static_cast<std::uint16_t>(row.first + 2)},
            {344, row.value344 == kOwn ? kDataValue : row.value344},
        };
        // The key is added only for rows with a kind. Since the maps are compared whole, the two
        // stairs rows also prove that 340 is absent, which a value of 0 would not satisfy.
        if (row.appearanceKind >= 0) fields[340] = game::TrapFirstValueOf(static_cast<std::uint16_t>(row.appearanceKind));
        EXPECT_EQ(trap->colour, row.colour) << row.what;
        EXPECT_EQ(trap->recordFields, fields) << row.what;
        EXPECT_EQ(trap->Text(TrapTextId::kName), row.name) << row.what;
        // Each form under its own length, the name under no form when forms are given.
        for (const std::string& form : row.forms) {
            // The key is the form's length in bytes, not characters: 大寒波 is looked up under 6. Two
            // forms of the same length in one row could not both be found.
            EXPECT_EQ(trap->Text(TrapTextId::NameForm(static_cast<int>(form.size()))), form) << row.what;
        }
        // The count depends on whether there are forms, not on how many: Ikaku with two and
        // Gamaguchi with six both hold 8 entries, while a trap without forms holds its name alone.
        EXPECT_EQ(trap->texts.size(), row.forms.empty() ? 1u : 8u) << row.what;
    }

    // Gold stairs have no definition; Default takes its game kind's.
    EXPECT_TRUE(Made(Make<OriginalTrapGoldKaidan>())->recordFields.empty());
    // Made hands this trap 4950 and 77 as well, but the expectations below want the game's value1
    // under 346 and value5 under 344. The game's data thus replaces both inputs, and trapDataValue
    // itself ends up as value5.
    const std::unique_ptr<OriginalTrap> fromGame = Made([] { return std::make_unique<OriginalTrapDefault>(20); });
    const game::TrapData data = game::TrapData::Pristine(20).value();
    EXPECT_EQ(fromGame->recordFields, (std::map<std::int32_t, std::uint16_t>{
                                          {340, data.value0}, {344, data.value5}, {346, data.value1},
                                          {348, 4904}, {350, 4905}, {352, 4906}}));
    EXPECT_EQ(fromGame->trapDataValue, data.value5);
    EXPECT_EQ(fromGame->colour, kNone);
    EXPECT_EQ(fromGame->Text(TrapTextId::NameForm(6)), data.name);  // its own length and every longer key
    EXPECT_EQ(fromGame->Text(TrapTextId::NameForm(16)), data.name);
    EXPECT_EQ(fromGame->Text(TrapTextId::NameForm(4)), "");
    // Kind 45 lies past the table's last kind, 40. The field must still be present with 0, since
    // at() throws for a missing key.
    EXPECT_TRUE(Made([] { return std::make_unique<OriginalTrapDefault>(45); })->recordFields.at(346) == 0);
}

// Shared by the floor-start tests: it splits a trap's writes into the base's part and the class's
// own, and computes the block offsets at which the latter are expected.
class TrapFloorStart : public sim::AttachedGameTest {
protected:
    // The floor start's writes that are not the base's table writes.
    std::vector<Write> OwnWrites(OriginalTrap& trap, std::uint16_t kind) {
        // The qualified call bypasses virtual dispatch, so the first pass logs only what the base
        // writes for this kind. The second pass runs the class's override, and whatever follows
        // the base's writes is its own. Both passes really write, so game memory keeps the result
        // afterwards.
        game.ClearWriteLog();
        trap.OriginalTrap::WriteTrapData(kind);
        const std::vector<Write> base = BlockWrites();
        game.ClearWriteLog();
        trap.WriteTrapData(kind);
        std::vector<Write> all = BlockWrites();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // stand in a function that returns the writes.
        EXPECT_TRUE(std::equal(base.begin(), base.end(), all.begin())) << "the base's writes come first";
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(base.size(), all.size())));
        return all;
    }
    // An offset within the block, not an address, to match what BlockWrites reports. value()
    // throws for a kind without an entry, which fails the test instead of yielding a wrong offset.
    static std::uint32_t ItemColumn(int kind, std::uint32_t column) {
        return game::ItemDataEntryOf(kind).value().Value() + column;
    }
    static std::uint32_t TrapRecordAt(std::uint16_t kind) { return game::TrapData::Pristine(kind).value().record.Value(); }
    // The bear trap's name, message and script bytes.
    static std::vector<Write> BearTrapSite(const std::string& name, const std::string& message, const Bytes& script) {
        // The vectors are compared element by element, so this list also fixes the order: name,
        // message, then the script bytes one write at a time. `script` must hold at least four
        // bytes.
        std::vector<Write> writes{{562229, Text(name)}, {579311, Text(message)}};
        const std::uint32_t sites[] = {579250, 579269, 579272, 579273};
        for (std::size_t k = 0; k < 4; ++k) writes.push_back({sites[k], {script[k]}});
        return writes;
    }
};

TEST_F(TrapFloorStart, BearTrapSitesOfTheThreeClasses) {
    auto seal = std::make_unique<OriginalTrapFuuinbasami>();
    // The parameter comes out as the last of the four script bytes: 255 as 0xFF here, and 10 for
    // the rice ball below. The normal trap is given none and expects 0x01 there.
    seal->parameter = 255;
    auto riceBall = std::make_unique<OriginalTrapOnigiri>();
    riceBall->parameter = 10;
    auto normal = std::make_unique<OriginalTrapNormalTorabasami>();
    EXPECT_EQ(OwnWrites(*seal, 10), BearTrapSite("封印バサミ", "封印状態になった", {0x25, 0x9A, 0x00, 0xFF}));
    EXPECT_EQ(OwnWrites(*riceBall, 10), BearTrapSite("おにぎり罠", "おにぎりになった", {0x4D, 0x4E, 0x00, 10}));
    EXPECT_EQ(OwnWrites(*normal, 10), BearTrapSite("トラバサミ", "足をはさまれた！", {0x25, 0xA7, 0xB0, 0x01}));

    game.ClearWriteLog();
    // Called without an object, so there are no base writes to strip and the log is compared as it
    // is. It writes the normal trap's texts and script, and then its argument as one byte at
    // 579182.
    OriginalTrapFuuinbasami::WriteTorabasamiTexts(7);
    std::vector<Write> expected = BearTrapSite("トラバサミ", "足をはさまれた！", {0x25, 0xA7, 0xB0, 0x01});
    expected.push_back({579182, {7}});
    EXPECT_EQ(BlockWrites(), expected);
}

TEST_F(TrapFloorStart, GrilledRiceBallsGoldStairsAndStairs) {
    OriginalTrapDeroderoYaki yaki;
    yaki.SetTrapInfo();
    std::vector<Write> expected{{562753, Text("焼きおにの湯")}, {579944, Text("焼きおにぎりに なった！　　")}};
    const Bytes seven = {0x05, 0x00, 0x9A, 0x00, 0x9A, 0x00, 0x9A};
    // Both groups of sites receive the same seven bytes in the same order: 579568 and 579847 get
    // 0x05, and the three pairs after each get 0x00 and 0x9A.
    for (const auto& sites : {std::vector<std::uint32_t>{579568, 579573, 579574, 579579, 579580, 579604, 579605},
                              std::vector<std::uint32_t>{579847, 579852, 579853, 579858, 579859, 579874, 579875}}) {
        for (std::size_t k = 0; k < sites.size(); ++k) expected.push_back({sites[k], {seven[k]}});
    }
    // Listed in the order of writing, not of address: the pair at 580202 comes before the one at
    // 580176.
    for (const auto& [site, byte] : std::vector<std::pair<std::uint32_t, std::uint8_t>>{
             {580202, 0x00}, {580203, 0x9A}, {580176, 0x00}, {580177, 0x9A}}) {
        expected.push_back({site, {byte}});
    }
    EXPECT_EQ(OwnWrites(yaki, 32), expected);
    // Thirteen two-byte characters, one single-byte space and the closing zero: 26 + 1 + 1 = 28.
    // The two wide spaces at the end count, so trimming them changes how many bytes are written.
    EXPECT_EQ(Text("焼きおにぎりに なった！　　").size(), 28u);

    OriginalTrapGoldKaidan gold;
    // Gold stairs need no SetTrapInfo here, as their definition is empty. Their only write beyond
    // the base's is this one byte.
    EXPECT_EQ(OwnWrites(gold, 22), (std::vector<Write>{{701041, {3}}}));

    // Stairs over kind 11: the name, the display value into kinds 11-15, item 588.
    OriginalTrapKaidan stairs;
    stairs.SetTrapInfo();
    // The value is expected as a word at the start of five trap records, while the name goes only
    // into the record of kind 11, at its offset 12.
    stairs.displayValue = 1;
    expected = {{TrapRecordAt(11) + 12, Text("階段")}};
    for (std::uint16_t kind = 11; kind <= 15; ++kind) expected.push_back({TrapRecordAt(kind), Word(1)});
    expected.push_back({ItemColumn(588, 24), Word(4747)});
    // The second text starts right behind the first one's closing zero: four characters take 4 * 2
    // + 1 = 9 bytes, and 32 + 9 = 41. The fake stairs' item has one more wide space, so 11 bytes,
    // and its second text starts at 43. Changing the padding moves the second column.
    expected.push_back({ItemColumn(588, 32), Text("階段　　")});
    expected.push_back({ItemColumn(588, 41), Text("かいだん　　")});
    EXPECT_EQ(OwnWrites(stairs, 11), expected);

    // Fake stairs over kind 20 with item 590; a kind above 40 gets no table write.
    OriginalTrapNiseKaidan fake;
    fake.SetTrapInfo();
    const std::vector<Write> fakeItem = {{ItemColumn(590, 24), Word(4747)},
                                         {ItemColumn(590, 32), Text("階段　　　")},
                                         {ItemColumn(590, 43), Text("かいだん　　")}};
    // The table gets the real stairs' name 階段, although the trap's own name is にせ階段. The display
    // value is 0 because no displayFunction is set.
    expected = {{TrapRecordAt(20) + 12, Text("階段")}, {TrapRecordAt(20), Word(0)}};
    expected.insert(expected.end(), fakeItem.begin(), fakeItem.end());
    EXPECT_EQ(OwnWrites(fake, 20), expected);
    EXPECT_EQ(OwnWrites(fake, 45), fakeItem);
}

// The routine of each class is what its generator writes with the class's inputs.
TEST_F(TrapFloorStart, RoutinesComeFromTheGeneratorsWithTheirInputs) {
    // `generator` writes the expected routine itself. The test therefore pins the inputs each
    // class passes, not the bytes the generator makes of them.
    struct Case {
        const char* what;
        Factory make;
        std::function<void()> generator;
    };
    // A table of a single row. Negative amounts are passed as 16-bit two's complement: Ishuku's
    // 65531 is 65536 - 5, so -5 against Ikaku's 5, and Kunekune's 65535 is -1 against Shiawase's
    // 1.
    const auto rows = [](std::uint16_t id, std::uint16_t value) {
        return Data::Array<game::ChainedValueRow>{game::ChainedValueRow(id, value)};
    };
    const Case cases[] = {
        {"Dokukeshi", Make<OriginalTrapDokukeshi>(),
         [&] { game::WriteTrapEffectRoutine(4937, 113, "ちからが回復した", rows(1994, 99), {0x1000006B, 0x20000042, 0x2000005F}); }},
        {"Ikaku", Make<OriginalTrapIkaku>(),
         [&] { game::WriteTrapEffectRoutine(4937, 114, "最大満腹度が増えた", rows(1993, 5), {0x1000006B}); }},
        {"Ishuku", Make<OriginalTrapIshuku>(),
         [&] { game::WriteTrapEffectRoutine(4937, 115, "最大満腹度が減った", rows(1993, 65531), {0x1000006B}); }},
        {"Kunekune", Make<OriginalTrapKunekune>(),
         [&] { game::WriteTrapEffectRoutine(4937, 37, "", rows(1693, 65535), {0x1000006B, 0x20000055}); }},
        {"Shiawase", Make<OriginalTrapShiawase>(),
         [&] { game::WriteTrapEffectRoutine(4937, 121, "", rows(1693, 1), {0x1000006B, 0x20000055}); }},
        {"Gamaguchi", [] {
             // Make cannot set a field, so this row builds its trap itself. The amount is 75536,
             // and 75536 - 65536 leaves the 10000 that the generator is given.
             auto trap = std::make_unique<OriginalTrapGamaguchi>();
             trap->gitanAmount = 0x12710;  // the low 16 bits: 10000
             return std::unique_ptr<OriginalTrap>(std::move(trap));
         }, [] { game::WriteGitanTrapRoutine(4937, 10000); }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<OriginalTrap> trap = c.make();
        // Must be the id the generators are called with, or the two routines would land at
        // different offsets. The kind 20 passed below affects only the base's table writes, which
        // OwnWrites removes.
        trap->routineId = 4937;
        trap->SetTrapInfo();
        const std::vector<Write> own = OwnWrites(*trap, 20);
        game.ClearWriteLog();
        c.generator();
        EXPECT_EQ(own, BlockWrites()) << c.what;
        // The routine goes out as one write. The count also keeps the comparison above from
        // passing with two empty lists.
        EXPECT_EQ(own.size(), 1u) << c.what;
    }
}

// The flood trap: the three searches, the change and the refresh at their
// block offsets, the two messages, result 1; the fallback with result 0.
TEST_F(TrapFloorStart, FloodRoutineCallsTheGamesRoutinesAndShowsItsMessages) {
    OriginalTrapDaikouzui flood;
    flood.routineId = 4937;
    flood.SetTrapInfo();
    const std::vector<Write> own = OwnWrites(flood, 34);
    // Fatal, because own[0] is read below.
    ASSERT_EQ(own.size(), 1u);
    const game::ScriptRoutine routine = game::FindScriptRoutine(8, 4937);
    EXPECT_EQ(own[0].first, routine.offset.Value());
    const Bytes& code = own[0].second;

    std::vector<std::uint32_t> calls;
    // Finds calls by their bytes: 0x1A, two bytes of any value, 0x35, then a signed 16-bit
    // displacement, low byte first. The bound keeps all six bytes inside the code.
    for (std::size_t at = 0; at + 6 < code.size(); ++at) {
        if (code[at] == 0x1A && code[at + 3] == 0x35) {
            const auto displacement = static_cast<std::int16_t>(code[at + 4] | code[at + 5] << 8);
            // The displacement counts from its own position, four bytes into the call. With a
            // routine at 579343 and a call at its start, reaching 566030 takes 566030 - 579347 =
            // -13317, stored as FB CB. Negative values work because the unsigned addition wraps.
            calls.push_back(routine.offset.Value() + static_cast<std::uint32_t>(at + 4) + displacement);
        }
    }
    EXPECT_EQ(calls, (std::vector<std::uint32_t>{566030, 566030, 566030, 576358, 566263}));
    // The closing zero is part of the search, so a message that merely begins with the text does
    // not count.
    const auto holds = [&](const std::string& text) {
        const Bytes bytes = Text(text);
        return std::search(code.begin(), code.end(), bytes.begin(), bytes.end()) != code.end();
    };
    EXPECT_TRUE(holds("おにぎりが"));
    EXPECT_TRUE(holds("デロデロに なってしまった！"));
    EXPECT_TRUE(holds("しかし なんともなかった。"));
    // The routine must end with the result 1 sequence. The same sequence with 0 only has to occur
    // somewhere, as the fallback sits in the middle of the code.
    EXPECT_EQ(Bytes(code.end() - 3, code.end()), (Bytes{0x1E, 0x00, 0x01}));
    const Bytes nothing = {0x1E, 0x00, 0x00};
    EXPECT_NE(std::search(code.begin(), code.end(), nothing.begin(), nothing.end()), code.end());

    // Each test of a search jumps to the change; the fallback ends before it.
    const Bytes change = {0x1A, 0x88, 0x00, 0x35};
    // If the call is missing, search returns the end and changeAt equals the code's size, which is
    // no valid jump target, so the checks below fail.
    const auto changeAt = static_cast<std::size_t>(std::search(code.begin(), code.end(), change.begin(), change.end()) - code.begin());
    int tests = 0;
    for (std::size_t at = 0; at + 9 < code.size(); ++at) {
        if (code[at] == 0x15 && code[at + 1] == 0x10 && code[at + 2] == 0xB0 && code[at + 6] == 0x41) {
            // The jump follows the same rule as the calls: it counts from the displacement's own
            // position, here at + 7. A test at 30 with a skip of 20 would land on 57.
            const auto skip = static_cast<std::int16_t>(code[at + 7] | code[at + 8] << 8);
            EXPECT_EQ(at + 7 + static_cast<std::size_t>(skip), changeAt);
            ++tests;
        }
    }
    // Without this count the loop would pass when it recognises no test at all.
    EXPECT_EQ(tests, 3);
}

// A resource whose kind 32 runs routine 4937, routine 4937 of no-ops around
// a call of the game's code, and the cold wave's routine 4921 of no-ops
// around its value command.
class PlantedRoutines : public TrapFloorStart {
protected:
    // SetGameDataResource gets a plain pointer, so resource_ keeps the object alive while the test
    // runs. The bytes behind the view sit in a static vector and stay in place across tests.
    PlantedRoutines() {
        resource_ = std::make_unique<game::GameDataResource>(std::move(*game::GameDataResource::View(Planted()).resource));
        game::SetGameDataResource(resource_.get());
    }
    // Taken from the planted bytes and not from game memory, so it still shows the original
    // routine after a trap has overwritten the game's copy.
    static Bytes PlantedRoutine() {
        return Bytes(Planted().begin() + kRoutine, Planted().begin() + kRoutine + kLength);
    }
    // 0x8D70F is 579343, and with 1032 bytes the routine ends before 580375. The grilled rice ball
    // sites of the earlier test, 579568 to 580203, all fall inside this range.
    static constexpr std::uint32_t kRoutine = 0x8D70F;
    static constexpr std::uint32_t kLength = 1032;
    static constexpr std::uint32_t kColdWave = 0x8BDDA;
    static constexpr std::uint32_t kColdWaveLength = 528;
    static const std::vector<std::uint8_t>& Planted() {
        static const std::vector<std::uint8_t> planted = Plant();
        return planted;
    }
    static std::vector<std::uint8_t> Plant() {
        std::vector<std::uint8_t> bytes = sim::SyntheticResource();
        const std::uint32_t record = game::TrapData::Read(32, bytes).value().record.Value();
        // Bytes 2 and 3 of the trap record hold the routine id, low byte first: 4937 is 0x1349, so
        // 49 and then 13.
        bytes[record + 2] = 4937 & 0xFF;
        bytes[record + 3] = 4937 >> 8;
        // The fill comes first, because it would wipe out the call copied in at offset 10.
        std::fill_n(bytes.begin() + kRoutine, kLength, 0x06);
        // The last two bytes of the call proper, 26 E5, are the displacement -6874. Being
        // relative, they lead to the intended target only while the routine stays at this offset.
        const Bytes call = {0x1A, 0xB0, 0x01, 0x35, 0x26, 0xE5, 0x00};
        std::copy(call.begin(), call.end(), bytes.begin() + kRoutine + 10);
        std::fill_n(bytes.begin() + kColdWave, kColdWaveLength, 0x06);
        // Copied to offset 286, so the command's last byte, the value 5, lies at 290. That is the
        // byte the cold wave test expects to be changed.
        const Bytes command = {0x1F, 0xB0, 0x03, 0x00, 0x05};
        std::copy(command.begin(), command.end(), bytes.begin() + kColdWave + 286);
        return bytes;
    }
    std::unique_ptr<game::GameDataResource> resource_;
};

TEST_F(PlantedRoutines, TheColdWaveCopiesTheGamesRoutineWithValue10) {
    OriginalTrapDaikanpa wave;
    wave.routineId = 4937;
    wave.SetTrapInfo();
    // The whole routine 4921 is expected at the offset of routine 4937, the trap's id, with a
    // single byte changed from 5 to 10. Its 528 bytes fit in the 1032 there.
    Bytes expected(Planted().begin() + kColdWave, Planted().begin() + kColdWave + kColdWaveLength);
    expected[290] = 10;
    EXPECT_EQ(OwnWrites(wave, 21), (std::vector<Write>{{kRoutine, expected}}));
}

TEST_F(PlantedRoutines, TheGamesRoutineComesBackUnderItsId) {
    OriginalTrapDokukeshi other;
    other.routineId = 4937;
    other.SetTrapInfo();
    other.WriteTrapData(32);
    // Proves that the other trap really overwrote the routine. Otherwise the final comparison
    // would hold even if nothing had been restored.
    ASSERT_NE(Mem().Bytes(Block() + kRoutine, kLength), PlantedRoutine());

    OriginalTrapDefault restore(32);
    restore.routineId = 4937;
    restore.SetTrapInfo();
    EXPECT_EQ(restore.recordFields.at(346), 4937);
    // Restoring writes all 1032 bytes at once, not just the part the other trap changed.
    EXPECT_EQ(OwnWrites(restore, 32), (std::vector<Write>{{kRoutine, PlantedRoutine()}}));
    EXPECT_EQ(Mem().Bytes(Block() + kRoutine, kLength), PlantedRoutine());
}

// Stairs per object: the display value from the dungeon state's +440.
class StairsObjects : public sim::AttachedGameTest {
protected:
    void SetWord440(std::uint16_t value) {
        Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kWord440, value);
    }
    // A placed trap record of kind 20 with an extension address.
    void Fresh() {
        // Clearing both buffers keeps one case's results, such as kind 1 or the 0x80 bit, from
        // satisfying the checks of the next.
        record = {};
        ext = {};
        game::ObjView view(record);
        view.Set(ObjRecord::kType, 8);
        view.Set(ObjRecord::kKind, 20);
        view.Set(ObjRecord::kExtAddress, 0x5000);
        view.Set(ObjRecord::kX, 3);
        view.Set(ObjRecord::kY, 4);
    }
    // These buffers lie outside the game's memory. WriteTrapObj edits them through the views, and
    // its return value tells the caller what to write back, so the write log must stay empty.
    game::ObjRecordBuffer record{};
    game::ObjExtBuffer ext{};
};

TEST_F(StairsObjects, StairsTakeTheirDisplayValueAndBecomeKind1) {
    OriginalTrapKaidan stairs;
    stairs.SetTrapInfo();
    // Of the three values tried, only 1 gives display value 0; both 0 and 2 give 1, so the word is
    // not simply inverted or copied.
    for (const auto& [word, display] : std::vector<std::pair<std::uint16_t, std::uint8_t>>{{1, 0}, {0, 1}, {2, 1}}) {
        SetWord440(word);
        Fresh();
        game.ClearWriteLog();
        EXPECT_EQ(stairs.WriteTrapObj(20, game::ObjView(record), game::ObjExtView(ext), {}), game::WriteBack::kTrapObject);
        EXPECT_TRUE(game.WriteLog().empty());
        EXPECT_EQ(stairs.displayValue, display) << word;
        const game::ObjView view(record);
        EXPECT_EQ(view[ObjRecord::kKind], 1);
        EXPECT_EQ(view[game::ObjField<std::uint16_t>{338}], 0);
        EXPECT_EQ(view[ObjRecord::kSubState], 7);
        EXPECT_EQ(view[ObjRecord::kState], 1);
        EXPECT_EQ(view[ObjRecord::kPlaceState] & 0x80, 0x80);
        EXPECT_EQ(view[TrapRecord::kValue1], 4907);
        const game::ObjExtView extView(ext);
        EXPECT_EQ(extView[TrapRecord::kExtShown], 1);
        EXPECT_EQ(extView[TrapRecord::kExtValue0A], display);
        EXPECT_EQ(extView[TrapRecord::kExtValue0B], display);
    }
}

TEST_F(StairsObjects, FakeStairsRunTheChosenKindsRoutine) {
    struct Case {
        const char* what;
        std::function<std::uint16_t()> chooser;
        std::uint16_t routine;
    };
    const Case cases[] = {
        {"no chooser", nullptr, 4907},
        {"kind 20", [] { return std::uint16_t{20}; }, static_cast<std::uint16_t>(game::TrapSecondValueOf(20))},
        {"kind 0", [] { return std::uint16_t{0}; }, 4907},
        {"kind 2 without routine", [] { return std::uint16_t{2}; }, 4907},
        {"kind 40", [] { return std::uint16_t{40}; }, 4907},
    };
    SetWord440(1);
    for (const Case& c : cases) {
        OriginalTrapNiseKaidan fake;
        fake.SetTrapInfo();
        fake.kindChooser = c.chooser;
        Fresh();
        fake.WriteTrapObj(20, game::ObjView(record), game::ObjExtView(ext), {});
        EXPECT_EQ(game::ObjView(record)[TrapRecord::kValue1], c.routine) << c.what;
        // Unlike the real stairs, which turn into kind 1, the fake ones keep the kind they were
        // placed with.
        EXPECT_EQ(game::ObjView(record)[ObjRecord::kKind], 20) << c.what;
        EXPECT_EQ(fake.lastDisplayValue, 0) << c.what;
    }
    OriginalTrapNiseKaidan shown;
    shown.SetTrapInfo();
    // Word 440 is still 1, which gives real stairs a display value of 0. The 1 expected here can
    // therefore come only from this function.
    shown.displayFunction = [] { return std::uint16_t{1}; };
    Fresh();
    shown.WriteTrapObj(20, game::ObjView(record), game::ObjExtView(ext), {});
    EXPECT_EQ(shown.lastDisplayValue, 1);
    EXPECT_EQ(game::ObjExtView(ext)[TrapRecord::kExtValue0A], 1);
}

}  // namespace

namespace {

constexpr std::uint16_t kGoldKind = 22;

// Catalogue traps on a hack, run through the driver tick by tick.
class DrivenTraps : public sim::HackPassTest {
protected:
    hack::VeyraHack& hack = Select<hack::VeyraHack>();

    void SetCell(std::uint32_t x, std::uint32_t y, std::uint16_t value) { Mem().Set(game::FloorMap::Cell(x, y), value); }
    void FillMap(std::uint16_t value) {
        for (std::uint32_t y = 0; y < game::FloorMap::kRows; ++y) {
            for (std::uint32_t x = 0; x < game::FloorMap::kColumns; ++x) SetCell(x, y, value);
        }
    }
    // The gold stairs at (10, 10) on the map's index, with an extension record.
    game::GameAddress GoldStairs() {
        // The record alone is not enough: the node chained at (10, 10) also enters the stairs in
        // the position index. Extension record 300 belongs to this object and is read back by the
        // tests.
        const game::GameAddress stairs = game.Trap(300, kGoldKind).At(10, 10).WithExtRecord().Address();
        game.ChainPositionNodes(10, 10, {{stairs, 0}});
        return stairs;
    }
    // The stage byte as the tests below see it: 1 is converted without a cell drawn, 2 is hidden
    // at (0, 0), 4 is shown at the cell, and 3 is revealed and stays so.
    std::uint8_t Stage(game::GameAddress stairs) { return Mem().U8(stairs.Value() + 498); }
    std::pair<int, int> Position(game::GameAddress stairs) {
        return {Mem().Get(stairs + ObjRecord::kX), Mem().Get(stairs + ObjRecord::kY)};
    }
};

TEST_F(DrivenTraps, FloorStartObjectsAndColourOnNewTurns) {
    auto seal = std::make_unique<OriginalTrapFuuinbasami>();
    seal->parameter = 255;
    hack.AddOriginalTrap(std::move(seal), 10, 1, hack::kToLastFloor);
    auto gamara = std::make_unique<OriginalTrapGamara>();
    gamara->routineId = 4944;
    gamara->gitanAmount = 5000;
    hack.AddOriginalTrap(std::move(gamara), 37, 6, hack::kToLastFloor);  // not on floor 5
    const game::GameAddress trap = game.Trap(301, 10).At(3, 3).WithExtRecord().Address();
    const game::GameAddress elsewhere = game.Trap(302, 37).At(4, 3).WithExtRecord().Address();
    // Taken before the first update, so that the trap registered from floor 6 on can be shown to
    // have left its routine alone.
    const Bytes routine4944 = Mem().Bytes(Block() + game::FindScriptRoutine(8, 4944).offset.Value(), 16);

    SetTurns(11);
    Run(&hack::VeyraHack::Update);
    EXPECT_EQ(Mem().Bytes(Block() + 579250, 1), (Bytes{0x25}));
    EXPECT_EQ(Mem().Bytes(Block() + 579269, 1), (Bytes{0x9A}));
    EXPECT_EQ(Mem().Bytes(Block() + 579272, 2), (Bytes{0x00, 0xFF}));
    EXPECT_EQ(Mem().Bytes(Block() + 562229, 11), Text("封印バサミ"));
    EXPECT_EQ(Mem().U16(Block().Value() + game::TrapData::Pristine(10)->record.Value() + 2), 4936);
    EXPECT_EQ(Mem().Get(trap + TrapRecord::kValue1), 4936);
    // 340 reaches the game through extension bytes 17 and 18 only.
    EXPECT_EQ(Mem().Get(trap + TrapRecord::kValue0), 0);
    // The extension field is one byte, so only the low byte of the kind's first value is compared.
    EXPECT_EQ(Mem().Get(game.ExtRecord(301) + TrapRecord::kExtValue0A), game::TrapFirstValueOf(10) & 0xFF);
    EXPECT_EQ(Mem().Get(game.ExtRecord(301) + ObjExtRecord::kColor), 0xFF000000u);
    // The registration out of its floors does nothing.
    EXPECT_EQ(Mem().Get(elsewhere + TrapRecord::kValue1), 0);
    EXPECT_EQ(Mem().Bytes(Block() + game::FindScriptRoutine(8, 4944).offset.Value(), 16), routine4944);

    // The same turn: no colour; a new turn colours again.
    Mem().Set(game.ExtRecord(301) + ObjExtRecord::kColor, 0);
    Run(&hack::VeyraHack::Update);
    EXPECT_EQ(Mem().Get(game.ExtRecord(301) + ObjExtRecord::kColor), 0u);
    SetTurns(12);
    Run(&hack::VeyraHack::Update);
    EXPECT_EQ(Mem().Get(game.ExtRecord(301) + ObjExtRecord::kColor), 0xFF000000u);
}

TEST_F(DrivenTraps, GoldStairsHideWaitForTheirCellAndShow) {
    hack.AddOriginalTrap(std::make_unique<OriginalTrapGoldKaidan>(), kGoldKind, 1, hack::kToLastFloor);
    const game::GameAddress stairs = GoldStairs();
    FillMap(0x0013);
    // Predicts the hack's draw by making the same two calls from the same seed, x before y, and
    // then seeding again. With 56 and 34 values the cell lies in 5-60 by 4-37. The prediction
    // holds because the whole map is plain, so the first draw is accepted; any further random call
    // in between would shift it.
    game::SeedRandom(77);
    const std::uint32_t x = game::GetRandomBelow(56) + 5;
    const std::uint32_t y = game::GetRandomBelow(34) + 4;
    game::SeedRandom(77);

    // Converted and placed hidden at (0, 0), the cell drawn at once.
    SetTurns(11);
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_EQ(Mem().Get(stairs + ObjRecord::kKind), kGoldKind);
    EXPECT_EQ(Mem().U8(stairs.Value() + 497), 0xB7);
    EXPECT_EQ(Stage(stairs), 2);
    EXPECT_EQ(Position(stairs), std::make_pair(0, 0));
    // The object stays at (0, 0) while the drawn cell is kept in the trap itself. The cast is
    // valid because the gold stairs are the only registration, and the hack owns the trap, so the
    // pointer is only borrowed.
    const auto* gold = static_cast<const OriginalTrapGoldKaidan*>(hack.OriginalTraps()[0].trap.get());
    EXPECT_EQ(std::make_pair(gold->x, gold->y), std::make_pair(static_cast<int>(x), static_cast<int>(y)));

    // Hidden while the cell is plain; shown there once it is not.
    SetTurns(12);
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_EQ(Stage(stairs), 2);
    SetCell(x, y, 0x0021);
    SetTurns(13);
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_EQ(Stage(stairs), 4);
    EXPECT_EQ(Position(stairs), std::make_pair(static_cast<int>(x), static_cast<int>(y)));

    // Shown: extension byte 0; revealed once stepped on.
    Mem().Set(game.ExtRecord(300) + TrapRecord::kExtShown, 0);
    SetTurns(14);
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_EQ(Mem().Get(game.ExtRecord(300) + TrapRecord::kExtShown), 1);
    EXPECT_EQ(Stage(stairs), 4);
    // Only the 0x80 bit is added, so the other place flags stay as the hack left them.
    Mem().Set(stairs + ObjRecord::kPlaceState, Mem().Get(stairs + ObjRecord::kPlaceState) | 0x80);
    SetTurns(15);
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_EQ(Stage(stairs), 3);
    SetTurns(16);
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_EQ(Stage(stairs), 3);
}

TEST_F(DrivenTraps, GoldStairsFindNoCellOrNoMap) {
    hack.AddOriginalTrap(std::make_unique<OriginalTrapGoldKaidan>(), kGoldKind, 1, hack::kToLastFloor);
    const game::GameAddress stairs = GoldStairs();
    const auto* gold = static_cast<const OriginalTrapGoldKaidan*>(hack.OriginalTraps()[0].trap.get());

    // The map cannot be read: nothing is drawn and stage 1 stays.
    const std::uint32_t map = game::FloorMap::kAddress.Value();
    const std::uint32_t mapEnd = map + game::FloorMap::kCellCount * 2;
    // The region is removed whole and mapped again in two pieces, before and after the floor map.
    // Only the map's cells, two bytes each, become unreadable, while the turn count and other
    // static data can still be reached.
    Mem().Unmap(sim::kStaticRegion);
    Mem().Map(sim::kStaticRegion, map - sim::kStaticRegion);
    Mem().Map(mapEnd, sim::kStaticRegion + sim::kStaticRegionSize - mapEnd);
    SetTurns(11);
    Run(&hack::VeyraHack::UpdateObjects);
    EXPECT_EQ(Stage(stairs), 1);
    EXPECT_EQ(std::make_pair(gold->x, gold->y), std::make_pair(0, 0));

    // No plain cell in 1,000 draws: x, y stay 0, 0.
    Mem().Map(map, game::FloorMap::kCellCount * 2);
    FillMap(0x0021);
    SetTurns(12);
    Run(&hack::VeyraHack::UpdateObjects);
    // Running out of draws still moves the stairs on to stage 2, unlike the unreadable map, which
    // leaves them at stage 1 to try again.
    EXPECT_EQ(Stage(stairs), 2);
    EXPECT_EQ(std::make_pair(gold->x, gold->y), std::make_pair(0, 0));
}

}  // namespace

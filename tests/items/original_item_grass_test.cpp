#include "items/original_item_grass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/records/data_array.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/script/chained_value_row.h"
#include "game/script/item_grass_routines.h"
#include "game/script/script_routines.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/hack_pass.h"

using namespace game;
using namespace items;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kGrassKind = 170;

std::string Repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

Bytes Text(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

template <typename Grass>
std::function<std::unique_ptr<OriginalItem>()> Make() {
    return [] { return std::unique_ptr<OriginalItem>(new Grass); };
}

// ---- Definitions.

// Each grass as its hack builds it: the common fields, its routine at +458
// (none for the cold grass), prices, three texts and the table name; the
// strength seed also fits its name to each length: the 6-byte form again
// for 8 bytes, the 10-byte form for the rest.
TEST(OriginalItemGrass, EachClassDefinesTheCommonFieldsItsRoutinePricesAndTexts) {
    struct Case {
        std::function<std::unique_ptr<OriginalItem>()> make;
        std::uint16_t routine;  // 0: no +458
        std::int32_t buy;
        std::int32_t sell;
        std::string name;
        std::string reading;
        std::string description;
        std::string tableName;  // empty: none
        std::map<int, std::string> nameForms = {};
    };
    const std::string kiesari = Repeat("　", 6) + "、\n" + Repeat("　", 11) + "。";
    const Case cases[] = {
        {Make<OriginalItemGrassChikara>(), 3911, 1500, 700, "ちからの種", "ちからのたね", "ちからがあがる", "",
         {{2, "力"}, {4, "力種"}, {6, "力の種"}, {8, "力の種"}, {10, "ちからの種"}, {12, "ちからの種"},
          {14, "ちからの種"}, {16, "ちからの種"}, {18, "ちからの種"}, {20, "ちからの種"}, {22, "ちからの種"}}},
        {Make<OriginalItemGrassFuuin>(), 4044, 700, 350, "封印草", "ふういんそう", "封印状態になる", ""},
        {Make<OriginalItemGrassIkari>(), 3978, 1000, 500, "イライラの種", "いらいらのたね", "イカリ状態になる", ""},
        {Make<OriginalItemGrassIyashi>(), 4064, 100, 50, "いやし草", "いやしそう",
         "HPが127回復する。\nHP最大時は最大HPが3増える。", ""},
        {Make<OriginalItemGrassIyashi2>(), 3878, 100, 50, "いやし草", "いやしそう",
         "HPが200回復する。\nHP最大時は最大HPが3増える。", ""},
        {Make<OriginalItemGrassKajikami>(), 4047, 500, 250, "かじかみ草", "かじかみそう",
         "手が凍えて装備を手放してしまう。", "かじ"},
        {Make<OriginalItemGrassKiesari>(), 4064, 2500, 1250, "消え去り草", "きえさりそう", kiesari, ""},
        {Make<OriginalItemGrassMetsubushi>(), 4063, 500, 250, "めつぶし草", "めつぶしそう", "目がつぶれる 痛い", ""},
        {Make<OriginalItemGrassSeicho>(), 4063, 1000, 500, "成長の種", "せいちょうのたね",
         "得られる職業経験値が3倍になる", ""},
        {Make<OriginalItemGrassTokkouyaku>(), 4064, 2000, 1000, "特効薬", "とっこうやく", "HPとちからが全回復する。", ""},
        {Make<OriginalItemGrassTsumetasou>(), 0, 100, 50, "つめた草", "つめたそう", "氷状態になる。", "冷草"},
        {Make<OriginalItemGrassYamabiko>(), 4063, 50, 25, "やまびこ草", "やまびこそう", "沈黙を治す。", ""},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<OriginalItem> grass = c.make();
        grass->routineId = c.routine != 0 ? c.routine : 4000;
        grass->Reset(kGrassKind);
        std::map<std::int32_t, std::uint16_t> fields = {{448, 2}, {450, 0}, {452, 3508}, {462, 4070}, {464, 0}};
        if (c.routine != 0) fields[458] = c.routine;
        EXPECT_EQ(grass->recordFields, fields) << c.name;
        EXPECT_EQ(grass->values, (std::map<std::int32_t, std::int32_t>{{128, c.buy}, {132, c.sell}})) << c.name;
        std::map<std::int32_t, std::string> texts = {
            {TextId::kName, c.name}, {TextId::kReading, c.reading}, {TextId::kDescription, c.description}};
        if (!c.tableName.empty()) texts[TextId::kTableName] = c.tableName;
        for (const auto& [bytes, form] : c.nameForms) texts[TextId::NameForm(bytes)] = form;
        EXPECT_EQ(grass->texts, texts) << c.name;
        EXPECT_TRUE(grass->recordBytes.empty() && grass->recordBits.empty()) << c.name;
    }
}

// The hacks' status rows: the second value fills the rest of the row, the
// first does when the second is 0.
TEST(OriginalItemGrass, TheStatusRowRepeatsTheSecondValueOrElseTheFirst) {
    struct Case {
        std::uint16_t id;
        std::uint8_t first;
        std::uint8_t second;
        std::vector<std::uint16_t> row;
    };
    const Case cases[] = {
        {1946, 5, 255, {1946, 5, 255, 255, 255}},
        {1878, 10, 20, {1878, 10, 20, 20, 20}},
        {1876, 10, 10, {1876, 10, 10, 10, 10}},
        {1862, 100, 0, {1862, 100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        OriginalItemGrassMetsubushi grass;
        grass.statusId = c.id;
        grass.firstValue = c.first;
        grass.secondValue = c.second;
        const ChainedValueRow row = grass.StatusRow();
        EXPECT_EQ((std::vector<std::uint16_t>{row.id, row.value1, row.value2, row.value3, row.value4}), c.row) << c.id;
    }
}

// ---- Floor start, byte for byte on the simulated game.

class GrassFloorStart : public sim::AttachedGameTest {
protected:
    // The writes of the grass's floor start.
    std::vector<Write> FloorStart(OriginalItem& grass) {
        game.ClearWriteLog();
        grass.WriteItemData(kGrassKind);
        return BlockWrites();
    }
    // The writes of the definition alone, then of `routine`.
    std::vector<Write> DefinitionThen(OriginalItem& grass, const std::function<void()>& routine) {
        game.ClearWriteLog();
        grass.OriginalItem::WriteItemData(kGrassKind);
        const std::size_t definition = BlockWrites().size();
        routine();
        std::vector<Write> writes = BlockWrites();
        EXPECT_GT(writes.size(), definition) << "the routine was written";
        return writes;
    }
};

// The generator and its inputs of each grass, the values its hacks give.
TEST_F(GrassFloorStart, EachGrassLinksItsRoutineAfterItsDefinition) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<OriginalItem>()> make;
        std::uint16_t routine;
        std::function<void()> expected;
    };
    const auto status = []<typename Grass>(std::uint16_t id, std::uint8_t first, std::uint8_t second) {
        return [=] {
            auto grass = std::make_unique<Grass>();
            grass->statusId = id;
            grass->firstValue = first;
            grass->secondValue = second;
            return std::unique_ptr<OriginalItem>(std::move(grass));
        };
    };
    const Data::Array<ChainedValueRow> chikaraRows{{1995, 1, 1, 1, 1}, {1994, 1, 1, 1, 1}};
    const Data::Array<std::uint32_t> chikaraReferences{0x1000006B, 0x20000042, 0x2000005F};
    const Case cases[] = {
        {"Chikara", Make<OriginalItemGrassChikara>(), 3911,
         [&] { WriteGrassChikaraRoutine(3911, "ちからが上がった", chikaraRows, chikaraReferences); }},
        {"Fuuin", status.operator()<OriginalItemGrassFuuin>(1946, 5, 255), 4044,
         [] { WriteGrassKiesariRoutine(4044, {1946, 5, 255, 255, 255}); }},
        {"Ikari", status.operator()<OriginalItemGrassIkari>(1878, 10, 20), 3978,
         [] { WriteGrassKiesariRoutine(3978, {1878, 10, 20, 20, 20}); }},
        {"Ikari 15", status.operator()<OriginalItemGrassIkari>(1878, 15, 15), 4063,
         [] { WriteGrassKiesariRoutine(4063, {1878, 15, 15, 15, 15}); }},
        {"Kiesari", status.operator()<OriginalItemGrassKiesari>(1876, 10, 10), 4064,
         [] { WriteGrassKiesariRoutine(4064, {1876, 10, 10, 10, 10}); }},
        {"Metsubushi, second value 0", status.operator()<OriginalItemGrassMetsubushi>(1862, 100, 0), 4064,
         [] { WriteGrassKiesariRoutine(4064, {1862, 100, 100, 100, 100}); }},
        {"Iyashi", Make<OriginalItemGrassIyashi>(), 4064, [] { WriteGrassIyashiRoutine(4064, 127, 3); }},
        {"Iyashi2", Make<OriginalItemGrassIyashi2>(), 3878, [] { WriteGrassIyashiRoutine(3878, 200, 3); }},
        {"Kajikami", Make<OriginalItemGrassKajikami>(), 4047, [] { WriteGrassKajikamiRoutine(4047); }},
        {"Tokkouyaku", Make<OriginalItemGrassTokkouyaku>(), 4064, [] { WriteGrassTokkouyakuRoutine(4064); }},
        {"Yamabiko", Make<OriginalItemGrassYamabiko>(), 4063, [] { WriteGrassYamabikoRoutine(4063, 1946); }},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<OriginalItem> grass = c.make();
        grass->routineId = c.routine;
        grass->Reset(kGrassKind);
        EXPECT_EQ(FloorStart(*grass), DefinitionThen(*grass, c.expected)) << c.name;
    }
}

// The cold grass names no routine and links none: its floor start is its
// definition alone.
TEST_F(GrassFloorStart, TheColdGrassWritesOnlyItsDefinition) {
    OriginalItemGrassTsumetasou grass;
    grass.routineId = 4063;
    grass.Reset(kGrassKind);
    const std::vector<Write> writes = FloorStart(grass);
    game.ClearWriteLog();
    grass.OriginalItem::WriteItemData(kGrassKind);
    EXPECT_EQ(writes, BlockWrites());
}

// The growth seed: the assignment of its trigger value to its variable,
// then that variable's MAIN site as five no-ops.
TEST_F(GrassFloorStart, TheGrowthSeedSetsItsVariableAndTurnsTheGamesSiteOfItIntoNoOps) {
    OriginalItemGrassSeicho grass;
    grass.routineId = 4063;
    grass.Reset(kGrassKind);
    grass.variableId = 0xF10B;
    grass.triggerValue = 21;
    std::vector<Write> expected = DefinitionThen(grass, [] { WriteGrassSeichoRoutine(4063, 0xF10B, 21); });
    expected.push_back({0x10370, Bytes(5, 0x06)});
    EXPECT_EQ(FloorStart(grass), expected);
}

// ---- Driven by the hack.

// Three grasses of a hack on floor 5: the growth seed and the seal grass
// registered for every floor, the strength seed for floors 6 to 9.
class GrassHack : public sim::HackPassTest {
protected:
    hack::VeyraHack& hack = Select<hack::VeyraHack>();

    static constexpr std::uint16_t kSeichoKind = 170;
    static constexpr std::uint16_t kFuuinKind = 171;
    static constexpr std::uint16_t kChikaraKind = 172;

    GrassHack() {
        auto seicho = std::make_unique<OriginalItemGrassSeicho>();
        seicho->routineId = 4063;
        seicho->variableId = 0xF10B;
        seicho->triggerValue = 21;
        seicho->flag = &seichoEaten;
        hack.AddOriginalItem(std::move(seicho), kSeichoKind, 1, hack::kToLastFloor);
        auto fuuin = std::make_unique<OriginalItemGrassFuuin>();
        fuuin->routineId = 4044;
        fuuin->statusId = 1946;
        fuuin->firstValue = 5;
        fuuin->secondValue = 255;
        hack.AddOriginalItem(std::move(fuuin), kFuuinKind, 1, hack::kToLastFloor);
        auto chikara = std::make_unique<OriginalItemGrassChikara>();
        chikara->routineId = 3911;
        hack.AddOriginalItem(std::move(chikara), kChikaraKind, 6, 9);
    }

    // `count` bytes of the routine from `at`.
    Bytes RoutineBytes(std::uint16_t id, std::uint32_t at, std::uint32_t count) {
        return Mem().Bytes(Block() + (FindScriptRoutine(kItemBank, id).offset.Value() + at), count);
    }
    GameAddress Word8() { return (game.ObjTable() + GameWorkArea::kEffectWords).address + 8; }

    std::uint8_t seichoEaten = 0;
};

TEST_F(GrassHack, TheFloorStartLinksTheRoutinesInRangeAndEatingTheSeedRaisesTheFlagOnce) {
    const ScriptRoutine chikara = FindScriptRoutine(kItemBank, 3911);
    const Bytes chikaraBefore = RoutineBytes(3911, 0, chikara.length);
    game.Item(300).Kind(kFuuinKind).At(3, 4);
    Run(&hack::VeyraHack::Update);

    // The growth seed's routine (70 bytes) ends in the assignment of 21 to
    // 0xF10B, and the game's own assignment of the variable is gone.
    EXPECT_EQ(RoutineBytes(4063, 62, 8), (Bytes{0x1F, 0xF1, 0x0B, 0x00, 0x15, 0x1E, 0x00, 0x01}));
    EXPECT_EQ(Mem().Bytes(Block() + 0x10370, 5), Bytes(5, 0x06));
    // The seal grass's routine (142 bytes) holds its row from byte 66: the
    // first value 5, the second 255, then the status 1946.
    EXPECT_EQ(RoutineBytes(4044, 66, 5), (Bytes{0x1F, 0xB0, 0x01, 0x00, 0x05}));
    EXPECT_EQ(RoutineBytes(4044, 87, 5), (Bytes{0x1F, 0xB0, 0x01, 0x00, 0xFF}));
    EXPECT_EQ(RoutineBytes(4044, 128, 14),
              (Bytes{0x1A, 0x88, 0x00, 0x34, 0xB8, 0x01, 0x9A, 0x07, 0x01, 0xB0, 0x01, 0x1E, 0x00, 0x01}));
    // Not the strength seed's, out of its floors.
    EXPECT_EQ(RoutineBytes(3911, 0, chikara.length), chikaraBefore);
    // The seal grass on the floor carries its name.
    EXPECT_EQ(Mem().Bytes(game.Record(300) + ItemRecord::kOwnNameText.Offset(), 7), Text("封印草"));

    // The hero eats the seed: the game sets the variable's word.
    Mem().SetU16(Word8(), 21);
    SetTurns(11);
    Run(&hack::VeyraHack::Update);
    EXPECT_EQ(seichoEaten, 1);
    EXPECT_EQ(Mem().U16(Word8()), 0);
    seichoEaten = 0;
    SetTurns(12);
    Run(&hack::VeyraHack::Update);
    EXPECT_EQ(seichoEaten, 0);
}

}  // namespace

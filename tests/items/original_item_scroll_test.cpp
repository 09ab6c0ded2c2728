#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/util/bytes.h"
#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "hack/veyra_hack.h"
#include "game/script/item_scroll_routines.h"
#include "game/script/script_routines.h"
#include "items/original_item.h"
#include "items/original_item_scroll.h"
#include "items/technique_item.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The text with its zero.
Bytes Text(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// A technique item of no family: only the technique fields and hook.
using PlainTechnique = items::OriginalItemTechnique<items::OriginalItem>;

class TechniqueGame : public sim::AttachedGameTest {
protected:
    TechniqueGame() : AttachedGameTest(sim::Start::kGame) {
        game.EnterDungeon(2, 3);
        game.SetWorkArea(GameWorkArea::kFloorTurns, 10);
        Drive();
    }

    // One tick of the program running the hack; the log holds its writes.
    void Drive() {
        Tick([&] {
            game.ClearWriteLog();
            hack.Update();
        });
    }

    // A technique item on `kind`, variable 0xF10B, raising `flag`.
    PlainTechnique& Register(std::uint16_t kind, std::uint16_t trigger, std::uint8_t* flag,
                             std::uint16_t variable = 0xF10B) {
        auto item = std::make_unique<PlainTechnique>();
        PlainTechnique& ref = *item;
        hack.AddOriginalItem(std::move(item), kind, 1, hack::kToLastFloor);
        ref.variableId = variable;
        ref.triggerValue = trigger;
        ref.flag = flag;
        return ref;
    }

    GameAddress Words() { return (game.ObjTable() + GameWorkArea::kEffectWords).address; }
    void SetWord(std::uint8_t index, std::uint16_t value) { Mem().SetU16(Words() + index, value); }
    std::vector<std::uint8_t> WordBytes() { return Mem().Bytes(Words(), GameWorkArea::kEffectWords.kCount); }
    // The tick's writes into the effect words.
    std::vector<Write> WordWrites() {
        std::vector<Write> writes;
        for (const Write& write : Writes()) {
            if (write.first >= Words().Value() && write.first < Words().Value() + 24) writes.push_back(write);
        }
        return writes;
    }

    hack::VeyraHack hack;
};

// Two scrolls of one hack driven by it, both on 0xF10B (effect word 8) with
// trigger values 3 and 5, and a plain scroll. The floor start writes their
// routines, the variable's no-ops and the plain scroll's message; the value written raises only its own scroll's flag,
// once, and the word is cleared, the only write into the words.
TEST_F(TechniqueGame, TheTriggerValueRaisesOnlyItsScrollsFlagOnce) {
    std::uint8_t third = 0;
    std::uint8_t fifth = 0;
    hack.AddOriginalItem(items::MakeTechniqueScroll<items::OriginalItemScrollFukeiki>(&third), 200, 1,
                         hack::kToLastFloor);
    hack.AddOriginalItem(items::MakeTechniqueScroll<items::OriginalItemScrollStable>(&fifth), 201, 1,
                         hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<items::OriginalItemScrollFuuin>(), 202, 1, hack::kToLastFloor);
    game.SetWorkArea(GameWorkArea::kFloorTurns, 0);
    Drive();
    const std::string sealed = "口が封じられてしまった";
    EXPECT_EQ(Mem().Bytes(Block() + 0x772AF, sealed.size() + 1), Text(sealed));
    EXPECT_EQ(Mem().Bytes(Block() + 0x10370, 5), std::vector<std::uint8_t>(5, 0x06));
    const game::ScriptRoutine stable = game::FindScriptRoutine(game::kItemBank, 3933);
    const std::vector<std::uint8_t> written = Mem().Bytes(Block() + stable.offset.Value(), 74);
    Tick([&] {
        game.ClearWriteLog();
        game::WriteScrollBubbleRoutine(3933, 0xF10B, 5);
    });
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{stable.offset.Value(), written}}));

    SetWord(6, 5);
    SetWord(8, 5);
    SetWord(10, 5);
    std::vector<std::uint8_t> words = WordBytes();
    Drive();
    EXPECT_EQ(third, 0);
    EXPECT_EQ(fifth, 1);
    words[8] = words[9] = 0;
    EXPECT_EQ(WordBytes(), words);
    // The floor's first step is staged: word 8 alone is written, where it differs.
    ASSERT_EQ(WordWrites().size(), 1u);
    EXPECT_EQ(WordWrites()[0].first, Words().Value() + 8);

    fifth = 0;
    Drive();
    EXPECT_EQ(fifth, 0) << "raised again without a new reading";
    EXPECT_TRUE(WordWrites().empty());

    SetWord(8, 3);
    Drive();
    EXPECT_EQ(third, 1);
    EXPECT_EQ(fifth, 0);
    EXPECT_EQ(WordBytes(), words);
}

// Values that match no item, a trigger value 0 (an item the hack never
// set), an item without a flag (the word is cleared, nothing raised) and a
// variable the game has no word for (it watches word 0).
TEST_F(TechniqueGame, OtherValuesAndItemsWithoutAFlagOrVariable) {
    std::uint8_t flag = 0;
    Register(200, 3, &flag);
    Register(201, 0, &flag);
    Register(202, 7, nullptr);
    std::uint8_t unknown = 0;
    Register(203, 9, &unknown, 0x1234);

    SetWord(8, 4);
    SetWord(0, 0);
    std::vector<std::uint8_t> words = WordBytes();
    Drive();
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(WordBytes(), words);
    EXPECT_TRUE(WordWrites().empty());

    SetWord(8, 7);
    Drive();
    EXPECT_EQ(flag, 0);
    words[8] = 0;
    EXPECT_EQ(WordBytes(), words);
    EXPECT_EQ(WordWrites(), (std::vector<Write>{{Words().Value() + 8, {0, 0}}}));

    SetWord(0, 9);
    Drive();
    EXPECT_EQ(unknown, 1);
    EXPECT_EQ(WordBytes(), words);
}

// Only the hero's record is looked at: the hook on another record changes
// nothing, though the word holds the trigger value.
TEST_F(TechniqueGame, OnlyTheHerosRecordRaisesTheFlag) {
    std::uint8_t flag = 0;
    PlainTechnique item;
    item.variableId = 0xF10B;
    item.triggerValue = 2;
    item.flag = &flag;
    SetWord(8, 2);
    Tick([&] {
        game.ClearWriteLog();
        ObjRecordBuffer record{};
        const ObjView view(record);
        view.Set(ObjRecord::kType, ObjType::kChara);
        EXPECT_EQ(items::TechniqueVariableHook(item, view), 0u);
        EXPECT_EQ(flag, 0);
        view.Set(CharaRecord::kSpecies, CharaRecord::kHeroSpecies);
        EXPECT_EQ(items::TechniqueVariableHook(item, view), 0u);
        EXPECT_EQ(flag, 1);
    });
    EXPECT_EQ(Writes(), (std::vector<Write>{{Words().Value() + 8, {0, 0}}}));
}


// ---- Definitions ----

using items::ScrollRow;
using items::TextId;

struct ExpectedScroll {
    ScrollRow row;
    std::function<std::unique_ptr<items::OriginalItem>()> make;
    std::uint16_t look;
    std::uint16_t routine;
    std::int32_t buy;
    std::int32_t sell;
    std::string name;
    std::string reading;
    std::string description;
    // Technique: the name forms of 2, 4, 6 ... bytes ("" where the one
    // before stands); plain: those of 4, 6, 8 and 10 bytes.
    std::vector<std::string> forms;
    std::string message;
    // Technique scrolls: the trigger value their hack gives them.
    std::uint16_t trigger;
};

template <class Scroll>
std::function<std::unique_ptr<items::OriginalItem>()> Technique() {
    return [] { return items::MakeTechniqueScroll<Scroll>(nullptr); };
}
template <class Scroll>
std::function<std::unique_ptr<items::OriginalItem>()> Plain() {
    return [] { return std::make_unique<Scroll>(); };
}

const std::vector<ExpectedScroll>& Expected() {
    using namespace items;
    static const std::vector<ExpectedScroll> rows = {
        {ScrollRow::kBubble, Technique<OriginalItemScrollBubble>(), 11, 3950, 25000, 400, "バブルの巻物",
         "ばぶるのまきもの", "全ての項目の景気がBubbleになる。", {"バ", "バブ", "バブル"}, "景気がかなり良くなった！", 1},
        {ScrollRow::kChouFukeiki, Technique<OriginalItemScrollChouFukeiki>(), 11, 3953, 400, 200, "超不景気の巻物",
         "ちょうふけいき", "全ての項目の景気がBurstになる。", {"不", "超不", "超不景", "超不景気"},
         "景気がかなり悪くなった！", 4},
        {ScrollRow::kFukeiki, Technique<OriginalItemScrollFukeiki>(), 11, 3911, 2000, 1000, "不景気の巻物",
         "ふけいきのまきもの", "全ての項目の景気が１段階悪くなる。", {"不", "不景", "不景気"}, "景気が悪くなった！", 3},
        {ScrollRow::kFuuin, Plain<OriginalItemScrollFuuin>(), 11, 3965, 1000, 500, "封印の巻物", "ふういんのまきもの",
         "フロアにいる者は\n敵味方関係なく封印状態になる。", {"封印", "封印　", "封印　　", "封印　　　"}, "", 0},
        {ScrollRow::kIkasushi, Plain<OriginalItemScrollIkasushi>(), 0, 3976, 10000, 5000, "いかすしの巻物",
         "いかすしのまきもの", "おいし～いイカのおすしだよっ！", {"いか", "いか　", "いかすし", "いかすし　"}, "", 0},
        {ScrollRow::kJobBudouka, Technique<OriginalItemScrollJobBudouka>(), 11, 4091, 3000, 1500, "武闘家の心得",
         "ぶとうかのこころえ", "読むと武闘家に転職できる", {"武", "武闘", "武闘家"}, "転職した！", 7},
        {ScrollRow::kJobKeiken2, Technique<OriginalItemScrollJobKeiken2>(), 11, 3951, 20000, 10000, "職業経験の聖書",
         "せいしょ", "職業レベルが1あがる", {"聖", "聖書", "", "職業聖書"}, "かなりの経験を積んだ！", 11},
        {ScrollRow::kJobKeiken, Technique<OriginalItemScrollJobKeiken>(), 11, 3965, 10000, 5000, "職業経験の書",
         "しょくぎょうけいけん", "職業経験がそこそこ増える", {"経", "経験", "", "職業経験"}, "経験を積んだ！", 10},
        {ScrollRow::kJobMahoutsukai, Technique<OriginalItemScrollJobMahoutsukai>(), 11, 3953, 3000, 1500,
         "魔法使いの心得", "まほうつかいのこころえ", "読むと魔法使いに転職できる", {"魔", "魔法", "魔法使", "魔法使い"},
         "転職した！", 4},
        {ScrollRow::kJobMamonotsukai, Technique<OriginalItemScrollJobMamonotsukai>(), 11, 4064, 3000, 1500,
         "モンスターハート", "もんすたーはーと", "読むと魔物使いに転職できる", {"マ", "魔物", "魔物使", "魔物使い"},
         "転職した！", 8},
        {ScrollRow::kJobOugonmamuru, Technique<OriginalItemScrollJobOugonmamuru>(), 11, 3977, 20000, 10000,
         "黄金マムルの悟り", "おうごんまむるのさとり", "このあたり一帯のマムルを統べる", {"金", "黄金", "", "", "黄金マムル"},
         "転職した！", 9},
        {ScrollRow::kJobSenshi, Technique<OriginalItemScrollJobSenshi>(), 11, 3911, 3000, 1500, "戦士の心得",
         "せんしのまきもの", "読むと戦士へ転職できる", {"戦", "戦士"}, "転職した！", 3},
        {ScrollRow::kJobShounin, Technique<OriginalItemScrollJobShounin>(), 11, 3950, 3000, 1500, "商人の心得",
         "しょうにんのこころえ", "読むと商人に転職できる", {"商", "商人"}, "転職した！", 6},
        {ScrollRow::kJobSouryo, Technique<OriginalItemScrollJobSouryo>(), 11, 4076, 3000, 1500, "僧侶の心得",
         "そうりょのこころえ", "読むと僧侶に転職できる", {"僧", "僧侶"}, "転職した！", 5},
        {ScrollRow::kJouiTenshoku, Technique<OriginalItemScrollJouiTenshoku>(), 11, 4049, 5000, 2500, "上位職の巻物",
         "じょういしょく", "読むと上位職へ転職できる", {"上", "上位", "上位職"}, "上位職へ転職した！", 2},
        {ScrollRow::kKeikiKaifuku, Technique<OriginalItemScrollKeikiKaifuku>(), 11, 4049, 5000, 2500,
         "景気回復の巻物", "けいきかいふく", "全ての項目の景気が１段階良くなる。", {"回", "景回", "景回復", "景気回復"},
         "景気が良くなった！", 2},
        {ScrollRow::kKuchinashi, Plain<OriginalItemScrollKuchinashi>(), 11, 3953, 1500, 750, "くちなしの巻物",
         "くちなしのまきもの", "口が使えなくなる。", {"口無", "口無　", "くちなし", "くちなし　"}, "", 0},
        {ScrollRow::kStable, Technique<OriginalItemScrollStable>(), 11, 3933, 1000, 500, "景気安定の巻物",
         "けいきあんてい", "全ての項目の景気がStableに１段階近づく。", {"安", "景安", "景安定", "景気安定"},
         "景気が安定した！", 5},
        {ScrollRow::kTekikasoku, Plain<OriginalItemScrollTekikasoku>(), 11, 3944, 1000, 500, "敵加速の巻物",
         "てきかそくのまきもの", "モンスターの動きが速くなる。", {"敵速", "敵加速", "敵加速　", "敵加速　　"}, "", 0},
        {ScrollRow::kTenshoku, Technique<OriginalItemScrollTenshoku>(), 11, 3978, 800, 400, "転職の巻物",
         "てんしょくのまきもの", "読むと下位職へ転職できる", {"転", "転職"}, "転職した！", 1},
        {ScrollRow::kZange, Technique<OriginalItemScrollZange>(), 11, 3950, 2000, 1000, "ざんげの巻物",
         "ざんげのまきもの", "反省文", {"ざ", "反省", "ざんげ"}, "ざんげした！", 1},
    };
    return rows;
}

// Every scroll: the five fields with its routine, prices, three texts and
// name forms; technique scrolls also their message, variable 0xF10B and
// trigger value, the plain ones nothing more.
TEST(OriginalItemScroll, EveryScrollDefinesItsFieldsPricesTextsAndValues) {
    ASSERT_EQ(Expected().size(), items::kScrollRowCount);
    for (const ExpectedScroll& row : Expected()) {
        const std::unique_ptr<items::OriginalItem> item = row.make();
        item->Reset(200);
        const std::string& what = row.name;
        EXPECT_EQ(item->recordFields, (std::map<std::int32_t, std::uint16_t>{
                                          {346, 0}, {448, row.look}, {450, 0}, {458, row.routine}, {462, 4070}}))
            << what;
        EXPECT_EQ(item->values, (std::map<std::int32_t, std::int32_t>{{128, row.buy}, {132, row.sell}})) << what;
        EXPECT_TRUE(item->recordBytes.empty() && item->recordBits.empty()) << what;
        std::map<std::int32_t, std::string> texts = {
            {TextId::kName, row.name}, {TextId::kReading, row.reading}, {TextId::kDescription, row.description}};
        const auto* technique = dynamic_cast<const items::TechniqueFields*>(item.get());
        ASSERT_EQ(technique != nullptr, row.trigger != 0) << what;
        if (technique == nullptr) {
            for (std::size_t i = 0; i < row.forms.size(); ++i) texts[TextId::NameForm(4 + 2 * int(i))] = row.forms[i];
            EXPECT_EQ(item->texts, texts) << what;
            continue;
        }
        std::string form;
        for (int bytes = 2; bytes <= 22; bytes += 2) {
            const std::size_t i = static_cast<std::size_t>(bytes / 2 - 1);
            if (i < row.forms.size() && !row.forms[i].empty()) form = row.forms[i];
            texts[TextId::NameForm(bytes)] = form;
        }
        EXPECT_EQ(item->texts, texts) << what;
        EXPECT_EQ(technique->message, row.message) << what;
        EXPECT_EQ(technique->variableId, 0xF10B) << what;
        EXPECT_EQ(technique->triggerValue, row.trigger) << what;
    }
}

// ---- Floor start ----


class ScrollFloorStart : public sim::AttachedGameTest {
protected:
    // The floor start's writes after the base's definition writes, which
    // come first.
    std::vector<Write> OwnWrites(items::OriginalItem& item, std::uint16_t kind) {
        item.Reset(kind);
        game.ClearWriteLog();
        item.OriginalItem::WriteItemData(kind);
        const std::vector<Write> base = BlockWrites();
        game.ClearWriteLog();
        EXPECT_EQ(item.WriteItemData(kind), 0);
        std::vector<Write> all = BlockWrites();
        EXPECT_TRUE(std::equal(base.begin(), base.end(), all.begin())) << "the base's writes come first";
        all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(base.size(), all.size())));
        return all;
    }
    // What a generator writes by itself.
    std::vector<Write> WritesOf(const std::function<void()>& write) {
        game.ClearWriteLog();
        write();
        return BlockWrites();
    }
};

// The plain scrolls rewrite the game's operands and messages in place, each
// message as long as the game's with its zero; the squid scroll writes
// nothing of its own.
TEST_F(ScrollFloorStart, PlainScrollsRewriteTheirOperandsAndMessages) {
    items::OriginalItemScrollFuuin fuuin;
    EXPECT_EQ(OwnWrites(fuuin, 200), (std::vector<Write>{{0x7722A, {0x9A}},
                                                          {0x7722E, {0xFF}},
                                                          {0x772AF, Text("口が封じられてしまった")}}));
    items::OriginalItemScrollKuchinashi kuchinashi;
    EXPECT_EQ(OwnWrites(kuchinashi, 201), (std::vector<Write>{{0x77DE0, {0x4F}},
                                                               {0x77DF3, {0x9A}},
                                                               {0x77DF7, {0xFF}},
                                                               {0x77E61, Text("口が 使えなくなってしまった！　")}}));
    items::OriginalItemScrollTekikasoku tekikasoku;
    EXPECT_EQ(OwnWrites(tekikasoku, 202), (std::vector<Write>{{0x76D7F, {0x3A}},
                                                               {0x76D88, {0x4B}},
                                                               {0x76DA3, {0xAC}},
                                                               {0x76DA7, {0xFF}},
                                                               {0x76DD7, Text("魔物の動き が速くなった！")}}));
    items::OriginalItemScrollIkasushi ikasushi;
    EXPECT_TRUE(OwnWrites(ikasushi, 203).empty());
}

// The technique scrolls: the routine of their group for their routine id,
// variable and trigger value, then the variable's MAIN site as five no-ops.
TEST_F(ScrollFloorStart, TechniqueScrollsWriteTheirRoutineAndTheVariablesNoOps) {
    const Write noOps{0x10370, {0x06, 0x06, 0x06, 0x06, 0x06}};
    auto bubble = items::MakeTechniqueScroll<items::OriginalItemScrollBubble>(nullptr);
    std::vector<Write> expected = WritesOf([] { game::WriteScrollBubbleRoutine(3950, 0xF10B, 1); });
    ASSERT_EQ(expected.size(), 1u);
    expected.push_back(noOps);
    EXPECT_EQ(OwnWrites(*bubble, 200), expected);

    auto tenshoku = items::MakeTechniqueScroll<items::OriginalItemScrollTenshoku>(nullptr);
    expected = WritesOf([] { game::WriteScrollTenshokuRoutine(3978, 0xF10B, 1); });
    ASSERT_EQ(expected.size(), 1u);
    expected.push_back(noOps);
    EXPECT_EQ(OwnWrites(*tenshoku, 201), expected);

    // No routine of that id in the game: the no-ops all the same.
    auto none = items::MakeTechniqueScroll<items::OriginalItemScrollStable>(nullptr);
    none->routineId = 3952;
    EXPECT_EQ(OwnWrites(*none, 202), std::vector<Write>{noOps});
    EXPECT_EQ(Mem().Bytes(Block() + 0x10370, 5), noOps.second);
}

}  // namespace

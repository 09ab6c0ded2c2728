/*
 * Checks the custom staff classes from their definitions up to whole passes of the hack. The first
 * tests build a staff, give it its routine ids and amounts, Reset it onto a kind and compare its
 * words, prices and texts. The floor-start tests then compare logged writes or block bytes,
 * usually against the routine writer called directly with the same inputs. The hook tests run
 * ObjConvert on record buffers with the turn counters set by hand. The last group registers staffs
 * with the hack and follows routines, records and the hero over several passes, where the order of
 * floor entry, callback and turn matters.
 */
#include "items/original_item_staff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/data_array.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/script/item_staff_routines.h"
#include "game/script/script_routines.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/hack_pass.h"
#include "support/item_buffer.h"

using namespace game;
using namespace items;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Fields = std::map<std::int32_t, std::uint16_t>;

// The tests up to the per-object hooks put their staffs on this kind, apart from the one that uses
// a pot kind. Staffs registered with the hack use the kinds after it.
constexpr std::uint16_t kStaffKind = 360;

// Appends the terminating zero, so a comparison also shows that the text ends where it should.
// "20ダメージの杖" is two digits and six two-byte characters, 14 bytes, and 15 with the zero.
Bytes Text(const std::string& text) {
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// The words every staff shares, with a row's own on top.
Fields Common(const Fields& own) {
    // Own values are laid over the shared ones, so a row could replace a shared word. The rows
    // below just add offsets, such as the routine at 458 and the charges at 346.
    Fields fields = {{476, 4}, {448, 6}, {450, 0}, {452, 3532}, {454, 0},
                     {456, 0}, {462, 4070}, {464, 4123}, {466, 0}, {468, 4072}};
    for (const auto& [offset, value] : own) fields[offset] = value;
    return fields;
}

// A staff as its hack builds it: routine 4076, amount 500, second routine
// 3911 where it has them, then registered on kStaffKind.
template <typename Staff>
std::function<std::unique_ptr<OriginalItem>()> Make() {
    // Inputs go in before Reset, because Reset builds the definition from them: the amount of 500
    // ends up in the texts and 4076 in the words. Classes with a fixed routine ignore the 4076, as
    // Dokukeshi shows with 3893.
    return [] {
        std::unique_ptr<Staff> staff;
        // This class takes its routine id through the constructor, so it cannot share the default
        // construction of the others.
        if constexpr (std::is_same_v<Staff, OriginalItemStaffOuen>) {
            staff = std::make_unique<Staff>(4076);
        } else {
            staff = std::make_unique<Staff>();
            staff->routineId = 4076;
        }
        // The requires checks are resolved per class, so one factory serves staffs with and
        // without these members. A class lacking one simply skips that assignment.
        if constexpr (requires { staff->damage; }) staff->damage = 500;
        if constexpr (requires { staff->amount; }) staff->amount = 500;
        if constexpr (requires { staff->secondRoutineId; }) staff->secondRoutineId = 3911;
        staff->Reset(kStaffKind);
        return std::unique_ptr<OriginalItem>(std::move(staff));
    };
}

// ---- Definitions.

// Each of the 35 classes: its definition words, prices and three texts.
TEST(OriginalItemStaff, EachClassDefinesItsWordsPricesAndTexts) {
    // What a class must hold after Reset. The texts contain the 500 set by Make wherever the class
    // writes its amount.
    struct Case {
        std::function<std::unique_ptr<OriginalItem>()> make;
        Fields fields;
        std::int32_t buy;  // -1: no prices
        std::int32_t sell;
        std::string name;
        std::string reading;
        std::string description;
    };
    // Shorthand for the usual row: the shared words with a routine and a charge count. Rows that
    // differ from this pattern spell out their fields.
    const auto own = [](std::uint16_t routine, std::uint16_t charges) {
        return Common({{458, routine}, {346, charges}});
    };
    const Case cases[] = {
        {Make<OriginalItemStaffDamage>(), own(4076, 5), 2000, 1000, "500ダメージの杖", "500だめーじのつえ",
         "500ダメージ。"},
        {Make<OriginalItemStaffDokukeshi>(), own(3893, 10), 800, 400, "毒消しの杖", "どくけしのつえ",
         "振るとちからが回復する。"},
        {Make<OriginalItemStaffDokusou>(), own(3895, 5), 1200, 600, "毒の杖", "どくのつえ",
         "力とHPが下がり、鈍足になる。"},
        {Make<OriginalItemStaffDragon>(), own(3887, 5), 2000, 1000, "ドラゴンロッド", "どらごんろっど",
         "炎のダメージを与える。"},
        {Make<OriginalItemStaffFaito>(), own(4076, 5), 2000, 1000, "ファイトの杖", "ファイトのつえ",
         "攻撃力と防御力が上昇。"},
        {Make<OriginalItemStaffFubuki>(), own(3897, 5), 1200, 600, "吹雪の杖", "ふぶきのつえ", "氷状態になる。"},
        {Make<OriginalItemStaffFukoutane>(), own(3883, 5), 4500, 2250, "凶の杖", "きょうのつえ", "レベルを3下げる。"},
        {Make<OriginalItemStaffFuuma>(), own(4043, 50), 100000, 5000, "風魔の杖", "ふうまのつえ", "1000ダメージ。"},
        {Make<OriginalItemStaffGitan1>(), own(4076, 5), 2000, 1000, "ガマラの杖", "がまらのつえ", "500ギタン減る。"},
        {Make<OriginalItemStaffGitan2>(), own(4076, 5), 2000, 1000, "ガマグッチの杖", "がまぐっちのつえ",
         "500ギタン減る。"},
        {Make<OriginalItemStaffGitan3>(), own(4076, 5), 2000, 1000, "ガマゴンの杖", "ガマゴンのつえ",
         "500ギタン減る。"},
        {Make<OriginalItemStaffHaritsuke>(), own(4076, 5), 800, 400, "カゲぬいの杖", "かげぬいのつえ",
         "移動できなくする。"},
        // The own rows keep the kind's other words.
        {Make<OriginalItemStaffIkazuchi>(), {{464, 4123}, {346, 5}}, 2000, 1000, "いかずちの杖", "いかずちのつえ",
         "いかずち弾を飛ばしてダメージ。"},
        {Make<OriginalItemStaffIkazuchiOrg>(), {{458, 4076}, {464, 3911}}, -1, -1, "いかずちの杖", "いかずちのつえ",
         "いかずち弾を飛ばしてダメージ。"},
        {Make<OriginalItemStaffJoubutsu>(), own(3890, 5), 3000, 1500, "成仏の杖", "成仏のつえ",
         "ゴースト系を成仏させる。"},
        {Make<OriginalItemStaffKaifuku2>(), own(4076, 10), 800, 400, "回復の杖", "かいふくのつえ",
         "振った相手のHPが\n全回復する。"},
        {Make<OriginalItemStaffKiguni>(), own(3901, 5), 2500, 1200, "キグニ族の杖", "きぐにぞくのつえ",
         "20Tキグニ状態になる。"},
        {Make<OriginalItemStaffKonran>(), own(3910, 5), 2000, 1000, "混乱の杖", "こんらんのつえ",
         "20T混乱状態になる。"},
        {Make<OriginalItemStaffMadou>(), Common({{346, 5}}), 800, 400, "魔道の杖", "まどうのつえ",
         "以下のいずれかの効果\n睡眠・混乱・鈍足・ワープ"},
        {Make<OriginalItemStaffMahou>(),
         {{448, 6}, {450, 0}, {452, 3532}, {462, 4070}, {464, 4118}, {458, 3900}, {346, 5}}, 1000, 500, "魔法の杖",
         "まほうのつえ", "色々なアイテムと合成できる。"},
        {Make<OriginalItemStaffMemawashi>(), own(3896, 5), 1200, 600, "目回しの杖", "めまわしのつえ",
         "10T混乱状態になる。"},
        {Make<OriginalItemStaffMetsubushi>(), own(4076, 5), 2000, 1000, "目潰しの杖", "めつぶしのつえ",
         "直進する事しか出来なくなる。"},
        {Make<OriginalItemStaffMizugame>(), Common({{458, 3984}, {346, 5}, {404, 37}, {504, 37}}), 2000, 1000,
         "消化の杖", "しょうかのつえ", "水(酸)を飛ばして武器を錆びさせる"},
        {Make<OriginalItemStaffMuteki>(), own(3889, 10), 3000, 1500, "守りの杖", "まもりのつえ", "無敵状態になる。"},
        {Make<OriginalItemStaffNedayashi>(), own(3925, 10), 5000, 250, "ねだやしの杖", "ねだやしのつえ",
         "ねだやす。"},
        {Make<OriginalItemStaffNormalIchishino>(), own(3998, 5), 1200, 600, "一時しのぎの杖", "いちじしのぎのつえ",
         "相手を階段の上に飛ばし、\n金縛り状態にする。"},
        {Make<OriginalItemStaffOtogiri>(), own(3879, 5), 1000, 500, "弟切草の杖", "おとぎりそうのつえ",
         "HPを回復する。"},
        {Make<OriginalItemStaffOuen>(), own(4076, 5), 3000, 1500, "応援の杖", "おうえんのつえ", "がんばれー。"},
        {Make<OriginalItemStaffShiawase>(), own(3880, 5), 3000, 1500, "しあわせ草の杖", "しあわせそうのつえ",
         "レベルを1上げる。"},
        {Make<OriginalItemStaffSuimin>(), own(3897, 5), 1200, 600, "睡眠の杖", "すいみんのつえ",
         "5T睡眠状態になる。"},
        {Make<OriginalItemStaffTakatobi>(), own(3898, 5), 1200, 600, "高とばしの杖", "たかとばしのつえ",
         "高とばす。"},
        {Make<OriginalItemStaffTobitsuki>(),
         {{448, 6}, {450, 0}, {452, 3532}, {462, 4070}, {464, 3911}, {458, 4076}, {346, 10}}, 800, 400,
         "とびつきの杖", "とびつきのつえ", "体当じゃないよ！"},
        {Make<OriginalItemStaffToumei>(), own(4076, 5), 2000, 1000, "とうめいの杖", "とうめいのつえ",
         "透明になっても特殊攻撃を使用するので注意。"},
        {Make<OriginalItemStaffYarisugo2>(), own(3982, 2), 4000, 2000, "とじこめの杖", "とじこめのつえ",
         "壺にとじこめる。"},
        {Make<OriginalItemStaffYarisugo>(), own(3982, 5), 800, 400, "やりすごしの杖", "やりすごしのつえ",
         "やりすごし状態になる。"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<OriginalItem> staff = c.make();
        // Whole maps are compared, so a row that lists two words, as both lightning staffs do,
        // also proves that the shared ones are absent.
        EXPECT_EQ(staff->recordFields, c.fields) << c.name;
        using Prices = std::map<std::int32_t, std::int32_t>;
        // A row with -1 expects an empty price map, not prices of -1. IkazuchiOrg is the one that
        // uses it.
        EXPECT_EQ(staff->values, (c.buy < 0 ? Prices{} : Prices{{128, c.buy}, {132, c.sell}})) << c.name;
        EXPECT_EQ(staff->GetName(), c.name);
        EXPECT_EQ(staff->texts.at(TextId::kReading), c.reading) << c.name;
        EXPECT_EQ(staff->texts.at(TextId::kDescription), c.description) << c.name;
        using Bits = std::map<std::int32_t, std::uint8_t>;
        // One staff in the table sets a record bit, and it is picked out by its name. The others
        // must leave the map empty.
        EXPECT_EQ(staff->recordBits, (c.name == "とじこめの杖" ? Bits{{97, 0x08}} : Bits{})) << c.name;
        EXPECT_TRUE(staff->recordBytes.empty()) << c.name;
        // Staffs set no seal capacity, and -1 is the value for that.
        EXPECT_EQ(staff->sealCapacity, -1) << c.name;
    }
}

// The name forms of 2 to 22 bytes: a width the table leaves empty takes the
// next smaller one's; the damage staff has none, only its table name.
TEST(OriginalItemStaff, NameFormsFillFromTheNextSmallerWidth) {
    using Forms = std::vector<std::string>;
    struct Case {
        std::function<std::unique_ptr<OriginalItem>()> make;
        Forms forms;  // widths 2, 4, ... 22
    };
    // Widths count bytes, two for a full-width character. Gitan1 repeats "銭" at width 4, has the
    // six-byte "ガマラ" at width 6, and from width 10 on keeps "ガマラの杖", which is exactly ten bytes.
    // Dragon holds its eight-byte form through width 12, since its next form needs 14.
    const Case cases[] = {
        {Make<OriginalItemStaffGitan1>(), {"銭", "銭", "ガマラ", "ガマラ杖", "ガマラの杖", "ガマラの杖", "ガマラの杖",
                                           "ガマラの杖", "ガマラの杖", "ガマラの杖", "ガマラの杖"}},
        {Make<OriginalItemStaffGitan2>(), {"銭", "銭", "銭", "ガマグチ", "ガマグッチ", "ガマグッチ杖", "ガマグッチの杖",
                                           "ガマグッチの杖", "ガマグッチの杖", "ガマグッチの杖", "ガマグッチの杖"}},
        {Make<OriginalItemStaffDragon>(), {"炎", "火炎", "火炎杖", "火炎の杖", "火炎の杖", "火炎の杖", "ドラゴンロッド",
                                           "ドラゴンロッド", "ドラゴンロッド", "ドラゴンロッド", "ドラゴンロッド"}},
        // Half-width katakana count one byte each.
        {Make<OriginalItemStaffFaito>(), {"フ", "ﾌｧｲﾄ", "ﾌｧｲﾄ杖", "ﾌｧｲﾄの杖", "ﾌｧｲﾄの杖", "ファイトの杖", "ファイトの杖",
                                          "ファイトの杖", "ファイトの杖", "ファイトの杖", "ファイトの杖"}},
        {Make<OriginalItemStaffTobitsuki>(), {"飛", "飛", "飛", "とびつき", "とびつき", "とびつきの杖", "とびつきの杖",
                                              "とびつきの杖", "とびつきの杖", "とびつきの杖", "とびつきの杖"}},
        {Make<OriginalItemStaffNormalIchishino>(),
         {"一", "一時", "しのぎ", "いちしの", "いちしの杖", "一時しのぎ杖", "一時しのぎの杖", "一時しのぎの杖",
          "一時しのぎの杖", "一時しのぎの杖", "一時しのぎの杖"}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<OriginalItem> staff = c.make();
        Forms forms;
        // Collects the eleven forms in ascending width, so position i of the list stands for width
        // 2 * (i + 1).
        for (int width = 2; width <= 22; width += 2) forms.push_back(staff->texts.at(TextId::NameForm(width)));
        EXPECT_EQ(forms, c.forms) << staff->GetName();
        // These staffs carry name forms instead of a table name. The damage staff is the reverse,
        // with a table name and no forms.
        EXPECT_FALSE(staff->texts.contains(TextId::kTableName)) << staff->GetName();
    }
    // Every row's 2-byte form is two bytes.
    for (const StaffDefinition& staff : StaffDefinitions()) {
        // Rows without name forms have an empty first entry and are passed over.
        if (!staff.nameForms[0].empty()) {
            EXPECT_EQ(staff.nameForms[0].size(), 2u) << staff.name;
        }
    }
}

// The amount in decimal before the damage staff's texts, its table name too.
TEST(OriginalItemStaff, TheDamageStaffWritesItsAmountBeforeItsTexts) {
    struct Case {
        std::uint16_t damage;
        std::string digits;
    };
    // Amounts of two and four digits show that the number is written without padding.
    for (const Case& c : {Case{20, "20"}, Case{1000, "1000"}}) {
        OriginalItemStaffDamage staff;
        staff.routineId = 4076;
        staff.damage = c.damage;
        staff.Reset(kStaffKind);
        // Comparing the whole map also proves that this staff has no name forms, since those would
        // be further entries.
        EXPECT_EQ(staff.texts, (std::map<std::int32_t, std::string>{
                                   {TextId::kName, c.digits + "ダメージの杖"},
                                   {TextId::kReading, c.digits + "だめーじのつえ"},
                                   {TextId::kDescription, c.digits + "ダメージ。"},
                                   {TextId::kTableName, c.digits + "の杖"},
                               }));
    }
}

// ---- Floor start, byte for byte on the simulated game.

class StaffFloorStart : public sim::AttachedGameTest {
protected:
    // The log is cleared first, so the result is what this one call wrote. The staff must already
    // have been Reset onto the same kind.
    std::vector<Write> FloorStart(OriginalItem& staff, std::uint16_t kind = kStaffKind) {
        game.ClearWriteLog();
        staff.WriteItemData(kind);
        return BlockWrites();
    }
    // The writes of the definition alone, then of `routine`.
    std::vector<Write> DefinitionThen(OriginalItem& staff, const std::function<void()>& routine) {
        // Builds the expected log in two parts within one clearing: the definition first, the
        // routine after it.
        game.ClearWriteLog();
        // The qualified call runs the base version and so skips the routine that a derived class
        // adds.
        staff.OriginalItem::WriteItemData(kStaffKind);
        const std::size_t definition = BlockWrites().size();
        routine();
        std::vector<Write> writes = BlockWrites();
        // Guards against an empty proof. If the expected routine wrote nothing, a staff that
        // linked nothing would match it.
        EXPECT_GT(writes.size(), definition) << "the routine was written";
        return writes;
    }
    // Looks the routine up at the time of the call, so after a floor start it reads whatever the
    // id points to then.
    Bytes RoutineBytes(std::uint16_t id, std::uint32_t count) {
        return Mem().Bytes(Block() + FindScriptRoutine(kItemBank, id).offset.Value(), count);
    }
    // Takes the kind as an argument because one of the tests works on a pot kind instead of
    // kStaffKind.
    std::uint32_t Column(std::uint16_t kind, std::uint16_t column) {
        return ItemDataEntryOf(kind).value().Value() + column;
    }
};

// Each staff with a routine of its own links it, with the inputs its hacks
// give, after its definition.
TEST_F(StaffFloorStart, EachStaffLinksItsRoutineAfterItsDefinition) {
    // Pairs a staff with the direct call of the routine writer that its floor start should be
    // equal to.
    struct Case {
        const char* name;
        std::function<std::unique_ptr<OriginalItem>()> make;
        std::function<void()> expected;
    };
    // For staffs whose input is a state value. Staff appears in no parameter and cannot be
    // deduced, hence the explicit operator() calls in the table.
    const auto stat = []<typename Staff>(std::uint16_t routine, std::uint8_t value) {
        return [=] {
            auto staff = std::make_unique<Staff>();
            staff->routineId = routine;
            staff->stateValue = value;
            staff->Reset(kStaffKind);
            return std::unique_ptr<OriginalItem>(std::move(staff));
        };
    };
    // For staffs whose input is called damage in some classes and amount in others. Whichever
    // member exists gets the value before Reset.
    const auto amount = []<typename Staff>(std::uint16_t routine, std::uint16_t value) {
        return [=] {
            auto staff = std::make_unique<Staff>();
            staff->routineId = routine;
            if constexpr (requires { staff->damage; }) staff->damage = value;
            if constexpr (requires { staff->amount; }) staff->amount = value;
            staff->Reset(kStaffKind);
            return std::unique_ptr<OriginalItem>(std::move(staff));
        };
    };
    // The lists expected of an Ouen staff that has only its routine id set. The later tick tests
    // see the same values as the bytes 86, 0, 50.
    const Data::Array<std::uint8_t> ouenStates{86, 86, 86};
    const Data::Array<std::uint16_t> ouenValues{50, 50, 50};
    // Haritsuke, Faito, Metsubushi and Toumei share one writer and differ in its second argument,
    // 76, 80, 70 and 84, which comes from the class and not from the case. Kaifuku2 is given 0 and
    // must still link 999, so its value does not depend on the input either.
    const Case cases[] = {
        {"Gitan1", amount.operator()<OriginalItemStaffGitan1>(4064, 3000), [] { WriteStaffGitanRoutine(4064, 3000); }},
        {"Gitan2", amount.operator()<OriginalItemStaffGitan2>(4063, 5000), [] { WriteStaffGitanRoutine(4063, 5000); }},
        {"Gitan3", amount.operator()<OriginalItemStaffGitan3>(4076, 10000),
         [] { WriteStaffGitanRoutine(4076, 10000); }},
        {"Haritsuke", stat.operator()<OriginalItemStaffHaritsuke>(4063, 50),
         [] { WriteStaffHaritsukeRoutine(4063, 76, 50); }},
        {"Faito", stat.operator()<OriginalItemStaffFaito>(4091, 100), [] { WriteStaffHaritsukeRoutine(4091, 80, 100); }},
        {"Metsubushi", stat.operator()<OriginalItemStaffMetsubushi>(4076, 20),
         [] { WriteStaffHaritsukeRoutine(4076, 70, 20); }},
        {"Toumei", stat.operator()<OriginalItemStaffToumei>(4076, 10), [] { WriteStaffHaritsukeRoutine(4076, 84, 10); }},
        {"Kaifuku2", amount.operator()<OriginalItemStaffKaifuku2>(4064, 0), [] { WriteStaffKaifukuRoutine(4064, 999); }},
        {"Ouen",
         [] {
             auto s = std::make_unique<OriginalItemStaffOuen>(4063);
             s->Reset(kStaffKind);
             return std::unique_ptr<OriginalItem>(std::move(s));
         },
         [&] { WriteStaffOuenRoutine(4063, ouenStates, ouenValues, ouenStates, ouenValues); }},
        {"Tobitsuki",
         [] {
             auto s = std::make_unique<OriginalItemStaffTobitsuki>();
             s->routineId = 3978;
             s->secondRoutineId = 3966;
             s->Reset(kStaffKind);
             return std::unique_ptr<OriginalItem>(std::move(s));
         },
         [] { WriteStaffTobitsukiRoutine(3978, 3966); }},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<OriginalItem> staff = c.make();
        // The two arguments may be evaluated in either order. Each helper clears the log at its
        // start, so neither sees the writes of the other.
        EXPECT_EQ(FloorStart(*staff), DefinitionThen(*staff, c.expected)) << c.name;
    }
}

// The damage routine is the damage fragment and the end with result 1.
TEST_F(StaffFloorStart, TheDamageStaffLinksTheFragmentAndTheEnd) {
    OriginalItemStaffDamage staff;
    staff.routineId = 4076;
    staff.damage = 1000;
    staff.Reset(kStaffKind);
    const std::vector<Write> writes = FloorStart(staff);
    // The fragment comes from the same builder that the code provides, and the three end bytes are
    // added by hand. 37 bytes and 3 make the 40 checked below.
    const ScriptTokens fragment = BuildStaffDamageFragment(1000);
    Bytes expected(fragment.begin(), fragment.end());
    expected.insert(expected.end(), {0x1E, 0x00, 0x01});
    ASSERT_EQ(expected.size(), 40u);
    EXPECT_EQ(RoutineBytes(4076, 40), expected);
    // The two bytes are checked as literals because the builder alone could be wrong on both
    // sides. 1000 is 0x03E8, so 0x03 comes first, unlike the low-first words of ITEMDATA.
    EXPECT_EQ(expected[27], 0x03);  // 1000, high byte first
    EXPECT_EQ(expected[28], 0xE8);
    // The definition first: the table name "1000の杖" over the kind's name.
    EXPECT_EQ(writes.back().first, FindScriptRoutine(kItemBank, 4076).offset.Value());
}

// The lightning staff with its own routines writes them and nothing of its
// definition: the kind's ITEMDATA entry stays the game's.
TEST_F(StaffFloorStart, IkazuchiOrgLeavesTheKindsDefinitionAlone) {
    // The class does hold fields for 458 and 464, as the definition test shows. This test is about
    // them not reaching the kind's entry at floor start.
    OriginalItemStaffIkazuchiOrg staff;
    staff.routineId = 4044;
    staff.secondRoutineId = 4047;
    staff.damage = 150;
    staff.Reset(kStaffKind);
    const std::vector<Write> writes = FloorStart(staff);
    // Needed so that the second log holds the direct call alone and can be compared with the first
    // in full.
    game.ClearWriteLog();
    WriteStaffIkazuchiRoutines(4044, 4047, 150);
    EXPECT_EQ(writes, BlockWrites());
    const std::uint32_t entry = ItemDataEntryOf(kStaffKind).value().Value();
    EXPECT_EQ(Mem().Bytes(Block() + entry, 60), Pristine(entry, 60));
}

// A buy price above 65535 reaches the records only; the sell price and the
// other words the kind's entry.
TEST_F(StaffFloorStart, FuumasBuyPriceStaysOutOfTheDefinitionRecord) {
    // The buy price is 100000 and the sell price 5000, one on each side of the u16 limit.
    OriginalItemStaffFuuma staff;
    staff.Reset(kStaffKind);
    FloorStart(staff);
    // Column 28 is compared with the untouched block rather than with 0, since the kind has a
    // price of its own that must survive.
    EXPECT_EQ(Mem().Bytes(Block() + Column(kStaffKind, 28), 2), Pristine(Column(kStaffKind, 28), 2));
    // 5000 is 0x1388, stored low byte first.
    EXPECT_EQ(Mem().Bytes(Block() + Column(kStaffKind, 30), 2), (Bytes{0x88, 0x13}));
    EXPECT_EQ(Mem().Bytes(Block() + Column(kStaffKind, 12), 2), (Bytes{0xCB, 0x0F}));  // 4043
    EXPECT_EQ(Mem().Bytes(Block() + Column(kStaffKind, 32), 2), (Bytes{50, 0}));

    // The record's price field is wide enough, so the same staff must deliver the full 100000
    // there.
    ObjRecordBuffer buffer = sim::ItemBuffer(kStaffKind);
    ObjExtBuffer ext{};
    EXPECT_EQ(staff.WriteItemObj(kStaffKind, ObjView(buffer), ext, game.Record(300)), WriteBack::kWholeRecord);
    EXPECT_EQ(ObjView(buffer)[ItemRecord::kBuyPrice], 100000u);
}

// A staff over a pot kind makes the kind a staff: type code 4 and the
// staff's charge base.
TEST_F(StaffFloorStart, AStaffOverAPotKindMakesItAStaff) {
    // A kind that does not start out as a staff, so the type code in column 0 has to be written
    // and cannot merely be left over. The 4 is the word that Common lists at 476.
    constexpr std::uint16_t kPotKind = 408;
    OriginalItemStaffSuimin staff;
    staff.Reset(kPotKind);
    FloorStart(staff, kPotKind);
    EXPECT_EQ(Mem().Bytes(Block() + Column(kPotKind, 0), 2), (Bytes{4, 0}));
    EXPECT_EQ(Mem().Bytes(Block() + Column(kPotKind, 12), 2), (Bytes{0x39, 0x0F}));  // 3897
    EXPECT_EQ(Mem().Bytes(Block() + Column(kPotKind, 32), 2), (Bytes{5, 0}));
}

// ---- Per-object hooks.

class StaffHooks : public sim::AttachedGameTest {
protected:
    // Both counters start equal, which means no new turn. A test that needs one has to ask for it.
    StaffHooks() {
        TheGameSnapshot().previousFloorTurns = 10;
        TheGameSnapshot().floorTurns = 10;
    }
    // Moves the current counter alone. The gap to the previous one is what the hooks take as a new
    // turn, and it stays open until SameTurn closes it. The cast is needed because the addition is
    // done in int.
    static void NewTurn() {
        TheGameSnapshot().floorTurns = static_cast<std::uint16_t>(TheGameSnapshot().floorTurns + 1);
    }
    static void SameTurn() { TheGameSnapshot().previousFloorTurns = TheGameSnapshot().floorTurns; }
    // The address of record 300 is passed for any buffer. The item state comes from the buffer,
    // and changes are made there in place.
    WriteBackMask Hook(OriginalItem& staff, ObjRecordBuffer& buffer) {
        ObjExtBuffer ext{};
        return staff.ObjConvert(kStaffKind, ObjView(buffer), ext, game.Record(300));
    }
};

// Madou draws the effect of every staff of its kind, carried or lying, once
// per new turn; other items and ticks without a new turn stay.
TEST_F(StaffHooks, MadouDrawsAnEffectForEachStaffOncePerTurn) {
    OriginalItemStaffMadou staff;
    staff.Reset(kStaffKind);
    ObjRecordBuffer lying = sim::ItemBuffer(kStaffKind, 5, ItemRecord::kPlaceState0);
    ObjRecordBuffer carried = sim::ItemBuffer(kStaffKind, 5, ItemRecord::kPlaceState16);
    ObjRecordBuffer other = sim::ItemBuffer(kStaffKind + 1, 5);
    ObjRecordBuffer tagged = sim::ItemBuffer(kStaffKind, 5);
    // Right kind and new turn, but tagged: the hook must skip it, which the mask of 0 below
    // confirms.
    ObjView(tagged).Set(ItemRecord::kSubState, ItemRecord::kSubStateTagged);

    // The counters are still equal here, so no effect may be drawn and the routine word stays 0.
    EXPECT_EQ(Hook(staff, lying), 0u);
    EXPECT_EQ(ObjView(lying)[ItemRecord::kScriptRoutine], 0);

    // Seeding, drawing the expected values and seeding again makes the hook repeat the same two
    // draws. This works only while it takes one draw below 4 for each staff and the buffers are
    // passed in the same order, lying before carried.
    SeedRandom(3);
    const std::uint16_t effects[] = {3897, 3910, 3898, 4001};
    const std::uint16_t first = effects[GetRandomBelow(4)];
    const std::uint16_t second = effects[GetRandomBelow(4)];
    SeedRandom(3);
    NewTurn();
    EXPECT_EQ(Hook(staff, lying), WriteBack::kWholeRecord);
    EXPECT_EQ(Hook(staff, carried), WriteBack::kWholeRecord);
    EXPECT_EQ(Hook(staff, other), 0u);
    EXPECT_EQ(Hook(staff, tagged), 0u);
    EXPECT_EQ(ObjView(lying)[ItemRecord::kScriptRoutine], first);
    EXPECT_EQ(ObjView(carried)[ItemRecord::kScriptRoutine], second);
    EXPECT_EQ(ObjView(other)[ItemRecord::kScriptRoutine], 0);

    // With the gap closed, the effect drawn before must stay, so a staff keeps its effect within
    // the turn.
    SameTurn();
    EXPECT_EQ(Hook(staff, lying), 0u);
    EXPECT_EQ(ObjView(lying)[ItemRecord::kScriptRoutine], first);
}

// Mizugame, once its +404 has run out: charges minus the loss at +504, not
// below 0, then a new count and loss of 1 to 25.
TEST_F(StaffHooks, MizugameLosesItsChargesSignedAndDrawsTheNextCount) {
    // The count goes to +404 and the loss to +504, and after is the charge count expected in the
    // record.
    struct Case {
        std::int32_t charges;
        std::uint16_t count;
        std::uint16_t loss;
        std::int32_t after;  // -1: untouched
    };
    // The last case has a count of 5 left, so nothing may be written. The others have run out: 10
    // - 3 leaves 7, 37 - 37 leaves exactly 0, and a staff with no charges stays at 0 but still
    // draws anew.
    const Case cases[] = {
        {10, 0, 3, 7},
        {37, 0, 37, 0},
        // Below the loss: 0, not a wrapped value held at 99.
        {2, 0, 37, 0},
        {0, 0, 25, 0},
        {10, 5, 3, -1},
    };
    for (const Case& c : cases) {
        OriginalItemStaffMizugame staff;
        staff.Reset(kStaffKind);
        ObjRecordBuffer buffer = sim::ItemBuffer(kStaffKind, c.charges);
        const ObjView item(buffer);
        item.Set(ItemRecord::kDurability, c.count);
        item.Set(ItemRecord::kWord504, c.loss);
        // No new turn is set up here, so the loss depends on the count having run out and not on
        // the turn counters.
        const WriteBackMask mask = Hook(staff, buffer);
        if (c.after < 0) {
            EXPECT_EQ(mask, 0u) << c.charges;
            EXPECT_EQ(item[ItemRecord::kNumber], c.charges);
            continue;
        }
        EXPECT_EQ(mask, WriteBack::kWholeRecord) << c.charges;
        EXPECT_EQ(item[ItemRecord::kNumber], c.after) << c.charges << " - " << c.loss;
        // The draw is not seeded, so its range is checked instead of a value. Loss and count must
        // be equal, which shows that one draw fills both words.
        EXPECT_GE(item[ItemRecord::kDurability], 1) << c.charges;
        EXPECT_LE(item[ItemRecord::kDurability], 25) << c.charges;
        EXPECT_EQ(item[ItemRecord::kWord504], item[ItemRecord::kDurability]) << c.charges;
    }
}

// ---- Driven by the hack.

class StaffHack : public sim::HackPassTest {
protected:
    hack::VeyraHack& hack = Select<hack::VeyraHack>();

    static constexpr std::uint16_t kDokukeshiKind = 361;
    static constexpr std::uint16_t kOuenKind = 362;
    static constexpr std::uint16_t kDamageKind = 363;
    static constexpr std::uint32_t kStaffRecord = 300;

    // Routine offsets of the Ouen routine's 18 state bytes: set B, then A.
    static constexpr std::uint32_t kOuenAt[] = {66, 69, 70, 77, 80, 81, 88, 91, 92,
                                                109, 112, 113, 120, 123, 124, 131, 134, 135};

    // Registers the three staffs that the tests below share. The hero starts with strength 3 of 8,
    // so a restore is visible.
    StaffHack() {
        auto dokukeshi = std::make_unique<OriginalItemStaffDokukeshi>();
        hack.AddOriginalItem(std::move(dokukeshi), kDokukeshiKind, 1, hack::kToLastFloor);
        auto ouen = std::make_unique<OriginalItemStaffOuen>(4063);
        // The pointer is taken before the move, because the hack owns the staff afterwards. It
        // lets tests change the lists and the callback, and is good for as long as the hack keeps
        // the item.
        ouen_ = ouen.get();
        hack.AddOriginalItem(std::move(ouen), kOuenKind, 1, hack::kToLastFloor);
        auto damage = std::make_unique<OriginalItemStaffDamage>();
        damage->routineId = 4076;
        damage->damage = 20;
        hack.AddOriginalItem(std::move(damage), kDamageKind, 1, hack::kToLastFloor);
        game.Hero().Set(CharaRecord::kStrength, 3).Set(CharaRecord::kMaxStrength, 8);
    }

    std::uint32_t Routine(std::uint16_t id) { return FindScriptRoutine(kItemBank, id).offset.Value(); }
    // The 18 state bytes of the Ouen routine in the game.
    Bytes OuenBytes() {
        // Finds the routine anew for each byte, so it follows the routine if a floor start has put
        // it elsewhere in the block.
        Bytes bytes;
        for (const std::uint32_t at : kOuenAt) bytes.push_back(Mem().U8(Block() + (Routine(4063) + at)));
        return bytes;
    }
    std::vector<Write> OuenWrites() {
        std::vector<Write> writes;
        for (const Write& write : BlockWrites()) {
            // Keeps writes that begin inside the 139 bytes from the routine's start, a range that
            // covers the last patched byte at 135. The tests that expect none after a second pass
            // rely on the log holding the latest pass alone.
            if (write.first >= Routine(4063) && write.first < Routine(4063) + 139) writes.push_back(write);
        }
        return writes;
    }
    // Counts up from 10 and hands the value to the game, so every call makes the next pass see a
    // new turn.
    void NextTurn() {
        turn_ = static_cast<std::uint16_t>(turn_ + 1);
        SetTurns(turn_);
    }

    OriginalItemStaffOuen* ouen_ = nullptr;
    std::uint16_t turn_ = 10;
};

// The floor start links the damage and Ouen routines, and the records of
// the staffs carry their names.
TEST_F(StaffHack, TheFloorStartLinksTheRoutinesAndTheRecordsTakeTheDefinitions) {
    game.Item(kStaffRecord).Kind(kDamageKind).At(3, 4).Number(5);
    Run(&hack::VeyraHack::Update);
    const ScriptTokens fragment = BuildStaffDamageFragment(20);
    Bytes damage(fragment.begin(), fragment.end());
    damage.insert(damage.end(), {0x1E, 0x00, 0x01});
    EXPECT_EQ(Mem().Bytes(Block() + Routine(4076), 40), damage);
    EXPECT_EQ(OuenBytes(), (Bytes{86, 0, 50, 86, 0, 50, 86, 0, 50, 86, 0, 50, 86, 0, 50, 86, 0, 50}));
    // 15 bytes are the 14 of the name and its terminating zero, so leftover characters of a longer
    // name would fail.
    EXPECT_EQ(Mem().Bytes(game.Record(kStaffRecord) + ItemRecord::kOwnNameText.Offset(), 15), Text("20ダメージの杖"));
    // Without a callback the routine is not touched on a later tick.
    NextTurn();
    Run(&hack::VeyraHack::Update);
    EXPECT_TRUE(OuenWrites().empty());
}

// The Ouen tick writes the lists its callback leaves into the routine's 18
// bytes: three entries each, or one repeated; an empty list writes nothing
// and an entry above 255 keeps its bytes.
TEST_F(StaffHack, TheOuenTickPatchesTheCallbacksListsIntoItsRoutine) {
    // The two number lists and two value lists the callback leaves, and the 18 bytes they should
    // produce in the order of kOuenAt.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> numbersA, numbersB;
        std::vector<std::uint16_t> valuesA, valuesB;
        Bytes bytes;  // B's entries, then A's: number, value high, value low
    };
    // What the floor start links from the default lists. A case that expects this again says that
    // the tick must not patch anything.
    const Bytes start = {86, 0, 50, 86, 0, 50, 86, 0, 50, 86, 0, 50, 86, 0, 50, 86, 0, 50};
    // Values go in as a high byte of 0 and a low byte, so 255 is the largest that fits. With 300
    // as A's second value, that whole entry keeps 86, 0, 50, its number included, while its
    // neighbours change. A list of one fills all three entries, and the empty B list stops A from
    // being written too.
    const Case cases[] = {
        {"three entries", {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12},
         {4, 0, 10, 5, 0, 11, 6, 0, 12, 1, 0, 7, 2, 0, 8, 3, 0, 9}},
        {"one entry", {20}, {21}, {22}, {255}, {21, 0, 255, 21, 0, 255, 21, 0, 255, 20, 0, 22, 20, 0, 22, 20, 0, 22}},
        {"an empty list", {1, 2, 3}, {}, {7, 8, 9}, {10, 11, 12}, start},
        {"value 300", {1, 2, 3}, {4, 5, 6}, {7, 300, 9}, {10, 11, 12},
         {4, 0, 10, 5, 0, 11, 6, 0, 12, 1, 0, 7, 86, 0, 50, 3, 0, 9}},
    };
    // Floors 3 and 4 by turns: each case starts a new floor.
    std::uint16_t floor = 3;
    for (const Case& c : cases) {
        // A new floor links the routine afresh with the definition's lists.
        ouen_->Reset(kOuenKind);
        // Must be cleared before the pass below, or the floor-start tick would already patch the
        // routine with the lists of the case before.
        ouen_->tickCallback = nullptr;
        game.EnterDungeon(2, floor);
        floor = floor == 3 ? 4 : 3;
        Run(&hack::VeyraHack::Update);
        // Later comparisons mean nothing without this starting state, so a mismatch ends the test.
        ASSERT_EQ(OuenBytes(), start) << c.name;

        // Holds a reference to the current case, so it must not run past this iteration. The next
        // one clears it before its first pass.
        ouen_->tickCallback = [&](Data::Array<std::uint8_t>& numbersA, Data::Array<std::uint8_t>& numbersB,
                                  Data::Array<std::uint16_t>& valuesA, Data::Array<std::uint16_t>& valuesB) {
            numbersA = Data::Array<std::uint8_t>(c.numbersA);
            numbersB = Data::Array<std::uint8_t>(c.numbersB);
            valuesA = Data::Array<std::uint16_t>(c.valuesA);
            valuesB = Data::Array<std::uint16_t>(c.valuesB);
        };
        NextTurn();
        Run(&hack::VeyraHack::Update);
        EXPECT_EQ(OuenBytes(), c.bytes) << c.name;
        // Writing the same bytes again would leave no trace in them, so the log has to show that
        // there was no write.
        if (c.bytes == start) {
            EXPECT_TRUE(OuenWrites().empty()) << c.name;
        }
    }
}

// An empty list at the floor start links nothing, and the tick then
// patches nothing either: its bytes never land in the game's own routine.
TEST_F(StaffHack, AnOuenStaffThatLinkedNothingPatchesNothing) {
    // Looked up before any pass, so it names the place of the game's own routine.
    const std::uint32_t routine = Routine(4063);
    for (const bool wide : {false, true}) {
        ouen_->tickCallback = nullptr;
        if (wide) {
            // 256 is one more than a byte can hold, the second way to keep the floor start from
            // linking. The first round uses an empty list instead.
            ouen_->valuesB = {50, 256};
        } else {
            ouen_->numbersA = Data::Array<std::uint8_t>();
        }
        // A different floor in each round, so that each gets its own floor start with the lists
        // set just above.
        game.EnterDungeon(2, wide ? 4 : 3);
        Run(&hack::VeyraHack::Update);
        // These lists are valid and would be patched into a linked routine. Nothing but the
        // missing link can hold the tick back.
        ouen_->tickCallback = [](Data::Array<std::uint8_t>& numbersA, Data::Array<std::uint8_t>& numbersB,
                                 Data::Array<std::uint16_t>& valuesA, Data::Array<std::uint16_t>& valuesB) {
            numbersA = {1};
            numbersB = {2};
            valuesA = {3};
            valuesB = {4};
        };
        NextTurn();
        Run(&hack::VeyraHack::Update);
        EXPECT_TRUE(OuenWrites().empty()) << wide;
        // Compares 162 bytes with the untouched block, more than the 139 that OuenWrites looks at.
        EXPECT_EQ(Mem().Bytes(Block() + routine, 162), Pristine(routine, 162)) << wide;
    }
}

// A charge lost while the staff lies or is carried (place 0 or 72) restores
// the hero's strength on the next pass over the hero; one lost in place 16
// or a charge gained only updates the record's count.
TEST_F(StaffHack, DokukeshiRestoresStrengthAfterAChargeIsUsed) {
    // seen is the count that the record remembers in its held mark, and charges is the count it
    // has now. A difference between them is what the hook reacts to.
    struct Case {
        std::uint8_t place;
        std::int32_t seen;
        std::int32_t charges;
        bool restores;
    };
    // From 5 to 4 is a used charge, tried in five places. From 4 to 5 is a gain, which must not
    // restore anything even in place 0.
    const Case cases[] = {
        {ItemRecord::kPlaceState0, 5, 4, true},   {ItemRecord::kPlaceState72, 5, 4, true},
        {ItemRecord::kPlaceState16, 5, 4, false}, {ItemRecord::kPlaceState32, 5, 4, false},
        {ItemRecord::kPlaceState80, 5, 4, false}, {ItemRecord::kPlaceState0, 4, 5, false},
    };
    for (const Case& c : cases) {
        // Puts the hero back to 3, since the case before may have raised the strength to 8.
        game.Hero().Set(CharaRecord::kStrength, 3);
        game.Item(kStaffRecord).Kind(kDokukeshiKind).PlaceState(c.place).Number(c.charges).Set(ItemRecord::kHeldMark,
                                                                                                c.seen);
        NextTurn();
        Run(&hack::VeyraHack::Update);
        // The remembered count catches up in each case, whether or not strength is restored. This
        // is what makes the effect happen once.
        EXPECT_EQ(Mem().U8(game.Record(kStaffRecord) + ItemRecord::kHeldMark.Offset()), c.charges) << int(c.place);
        // The hero came first in this pass.
        EXPECT_EQ(Mem().U16(game.Record(0) + CharaRecord::kStrength.Offset()), 3) << int(c.place);
        // The hero is record 0 and the staff record 300, so a charge found used in one pass can
        // reach the hero in the following pass at the earliest.
        NextTurn();
        Run(&hack::VeyraHack::Update);
        EXPECT_EQ(Mem().U16(game.Record(0) + CharaRecord::kStrength.Offset()), c.restores ? 8 : 3) << int(c.place);
        // Once only.
        game.Hero().Set(CharaRecord::kStrength, 3);
        // Strength has been lowered again and the remembered count equals the charges, so another
        // turn must leave it at 3.
        NextTurn();
        Run(&hack::VeyraHack::Update);
        EXPECT_EQ(Mem().U16(game.Record(0) + CharaRecord::kStrength.Offset()), 3) << int(c.place);
    }
}

}  // namespace

/*
 * Tests the original weapon items at two levels. The definition tests build weapon objects, run
 * their set-up methods and compare the resulting fields, prices and texts with expected rows. The
 * game tests register items with the hack under a kind number, place records of that kind in the
 * simulated game, run ticks and compare raw bytes. The tests of seals, curse and identification
 * follow one order: a first tick lets the definitions reach the records, then the test alters a
 * record, snapshots the bytes it expects, runs another tick and compares. The snapshot has to come
 * before that last tick, because the helpers read live memory.
 */
#include "items/original_item_weapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/util/bytes.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/seals.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/hack_pass.h"
#include "support/synthetic_itemdata.h"

using namespace game;
using items::TextId;

namespace {

using Bytes = std::vector<std::uint8_t>;
using MakeItem = std::function<std::unique_ptr<items::OriginalItem>()>;

// Wraps a weapon class in a factory, so that one table can hold different classes and each call
// yields a fresh object. Registering an item gives its ownership away, so a shared instance would
// not do.
template <typename Item>
MakeItem Make() {
    return [] { return std::unique_ptr<items::OriginalItem>(new Item); };
}

// The definition words the synthetic block gives weapon and shield kinds.
constexpr int W36(int kind) { return kind == sim::kClubKind ? sim::kClubWord36 : 1000 + kind; }
// The two words use different bases, so a class that swaps them fails: kind 14 should give 2014
// here and a word from W36 there.
constexpr int W40(int kind) { return 2000 + kind; }

// A row of the weapon table; -1: the key is not set; no reading: a text of
// the program's own.
struct Expected {
    MakeItem make;
    const char* name;
    // Expected twice: as field 350 and as the object's sealCapacity. At -1 the field must be
    // absent while sealCapacity must still equal -1.
    int capacity;
    int weaponClass;
    // The one column of the field map for which -1 does not mean an absent key.
    int word354;
    int word356;
    int word358;
    int ownSeal;
    int strength;
    int flags;
    // Kept as 32 bits because a row may exceed the 16-bit range; one weapon costs 2000000.
    std::int32_t buy;
    std::int32_t sell;
    // Null means that only the presence of a non-empty reading and description is checked, not
    // their wording.
    const char* reading;
    // Looked at only when reading is set, so the two must be given together or both be null.
    const char* description;
};

// Builds the table on the first call and returns the same one afterwards. Names are not unique
// here (two rows share 銀の剣, for instance), so a lookup or special case by name can match more than
// one row.
const std::vector<Expected>& ExpectedWeapons() {
    static const std::vector<Expected> weapons = {
        {Make<items::OriginalItemWeaponChain_head>(), "チェインヘッドの頭", 9, 13, W36(23), W40(23), 0, 27, 12, 36, 7000, 3500, "ちぇいんへっどのあたま", "他武器に合成不可\n3マスはなれた敵まで攻撃できる"},
        {Make<items::OriginalItemWeaponDokubari>(), "毒針", 1, 3, 4454, W40(36), 0, 34, 1, 32, 3600, 1, "どくばり", "他の武器に合成不可"},
        {Make<items::OriginalItemWeaponDorebasu3>(), "ドレインレイド", 11, 3, W36(14), W40(14), 0, 8, 25, 32, 30000, 15000, "どれいんれいど", "ドレイン系に急襲をかけて\nより大きなダメージを与える"},
        {Make<items::OriginalItemWeaponDorebasu>(), "ドレインバスター", 10, 3, W36(14), W40(14), 0, 8, 10, 0, 5000, 2500, "どれいんばすたー", "ドレインタイプの敵に効く。"},
        {Make<items::OriginalItemWeaponFire2>(), "火の刃", 4, 3, W36(6), W40(6), 0, 37, 9, 0, 10000, 3500, nullptr, nullptr},
        {Make<items::OriginalItemWeaponFire>(), "火の剣", 5, 3, W36(17), 111, 0, 37, 2, 0, 2000, 1000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponFriend>(), "武器", -1, 3, W36(5), W40(5), 0, -1, -1, -1, 20000, 1000, "ぶき", "仲間が装備している武器と\n同等の能力を持つ。"},
        {Make<items::OriginalItemWeaponGekkounoken>(), "月光の剣", 9, 3, W36(24), W40(24), 0, 23, 14, 0, 8000, 1800, "げっこうのけん", "無茶なこと言いやがって！\nくそ！　ドカーン！"},
        {Make<items::OriginalItemWeaponGiga_head>(), "ギガヘッドの頭", 11, 13, W36(23), W40(23), 0, 27, 15, 4, 8700, 4350, nullptr, nullptr},
        {Make<items::OriginalItemWeaponGin2>(), "銀の剣", 0, 3, W36(18), W40(18), 0, 52, 0, 0, 3000, 1500, nullptr, nullptr},
        {Make<items::OriginalItemWeaponGin>(), "銀の剣", 3, 3, W36(18), W40(18), 0, 52, 3, 0, 3000, 1500, nullptr, nullptr},
        {Make<items::OriginalItemWeaponGod_fire>(), "火神の剣", 16, 3, W36(33), W40(33), 0, 37, 0, 0, 7000, 3500, "かじんのつるぎ", "HPが満タンのとき中々な炎を飛ばせる"},
        {Make<items::OriginalItemWeaponHaguremetal>(), "はぐれメタルの剣", 8, 3, W36(6), W40(6), 0, 0, 18, 0, 15000, 7000, "はぐれめたるのけん", "この世で最も硬度の高い材質で作られた剣。"},
        {Make<items::OriginalItemWeaponHaja2>(), "破邪の剣", 5, 3, W36(13), W40(13), 0, 47, 9, 0, 8000, 3000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponHaja>(), "破邪の剣", 8, 3, W36(15), W40(15), 0, 0, 10, 0, 5800, 1600, "はじゃのつるぎ", "振りかざすと炎を巻き起こすことができる。"},
        {Make<items::OriginalItemWeaponHitotsume3>(), "一ツ目斬", 11, 3, W36(13), W40(13), 0, 5, 25, 32, 30000, 15000, "ひとつめざん", "一つ目の怪物だけを狙った\n辻斬りに使われたという剣だ"},
        {Make<items::OriginalItemWeaponHuumatou>(), "風魔刀", 4, 3, W36(15), W40(15), 0, 0, 18, 0, 20000, 10000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponIce2>(), "念願のアイスソード", 6, 3, W36(16), W40(16), 0, 46, 35, 0, 60000, 10000, "ねんがんのあいすそーど", "この盗人め！正義の刃覚悟しろ！"},
        {Make<items::OriginalItemWeaponIce>(), "アイスソード", 4, 3, W36(31), W40(28), 0, 46, 18, 0, 20000, 10000, "あいすそーど", "巨人の里産"},
        {Make<items::OriginalItemWeaponIronHammer>(), "アイアンハンマー", 5, 12, W36(20), W40(39), 0, 24, 20, 4, 6000, 3000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponJoubutsu3>(), "破邪のカマ", 11, 3, W36(7), W40(7), 0, 6, 25, 32, 30000, 15000, "はじゃのかま", "邪心を刈り取る最強のカマだ。"},
        {Make<items::OriginalItemWeaponKaenNyudo>(), "火炎入道の剣", 6, 3, W36(15), W40(15), 0, 0, 14, 0, 7600, 3800, "かえんにゅうどう", "氷属性の敵に効果的。"},
        {Make<items::OriginalItemWeaponKaensou>(), "カエンソウ", 8, 10, W36(22), 111, 3, 25, 10, 36, 2000000, 4000, "かえんそう", "他武器に合成不可\nHPが満タンのとき炎を飛ばせる"},
        {Make<items::OriginalItemWeaponKaifukueda>(), "回復の枝", 0, 3, W36(36), W40(16), 0, 10, 0, 0, 2000, 500, "かいふくのえだ", "使うとHPとちからが回復する。"},
        {Make<items::OriginalItemWeaponKenjanoishi>(), "賢者の石", 0, 3, W36(16), W40(16), 0, 10, 1, 0, 2000, 1000, "けんじゃのいし", "使うとHPが200回復する。"},
        {Make<items::OriginalItemWeaponKigniking_ono>(), "キグニキングの斧", 6, 12, W36(11), W40(11), 0, 32, 15, 0, 20000, 10000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponKiseki>(), "奇跡の剣", 5, 3, W36(30), W40(30), 0, 20, 15, 0, 14250, 7125, "きせきのつるぎ", "地獄の闘士が隠し持つとされる、至高の剣。"},
        {Make<items::OriginalItemWeaponMadoromi>(), "まどろみの剣", 6, 3, W36(13), W40(13), 0, 5, 6, 32, 4500, 2000, "まどろみのけん", "攻撃した相手を眠らせることができる、\nラセン状の剣。"},
        {Make<items::OriginalItemWeaponMajin_kanaduchi>(), "魔神のかなづち", 7, 12, W36(20), W40(20), 0, 29, 40, 36, 8000, 4000, "まじんのかなづち", "手にした者に破れかぶれの一撃を放たせる"},
        {Make<items::OriginalItemWeaponMamuru>(), "マムルの剣", 10, 3, W36(27), W40(27), 0, 0, 0, 0, 20000, 10000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponMarine3>(), "大海王剣", 11, 3, W36(31), W40(31), 0, 19, 25, 32, 30000, 15000, "だいかいおうけん", "この剣をもつことが\n海中の支配者の証とされているぞ。"},
        {Make<items::OriginalItemWeaponMasen_kamaitachi>(), "魔旋カマイタチ", 7, 3, W36(12), W40(12), 0, 26, 12, 0, 30000, 6000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponMegataurosu>(), "メガタウロスの斧", 10, 12, W36(11), W40(11), 0, 3, 20, 4, 7600, 3000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponMeitou_hitotsume>(), "名刀一ツ目", 9, 3, W36(13), W40(13), 0, 5, 11, 0, 4500, 2000, "めいとうひとつめ", "一ツ目系モンスターに\nよりダメージを与える"},
        {Make<items::OriginalItemWeaponMijinha>(), "宝剣ミジンハ", 10, 3, W36(33), W40(33), 0, 0, 50, 0, 60000, 40000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponMikaduki3>(), "ムーンブレイド", 11, 3, W36(24), W40(24), 0, 23, 25, 32, 30000, 15000, "むーんぶれいど", "月の力をたずさえた\nいにしえの太刀だ。"},
        {Make<items::OriginalItemWeaponMinminken>(), "眠眠剣", 3, 3, W36(2), 51, 0, 46, 3, 0, 1200, 600, nullptr, nullptr},
        {Make<items::OriginalItemWeaponMiyaburi>(), "見破りの剣", 4, 3, W36(13), 109, 0, 48, 6, 0, 3000, 1500, "みやぶりのけん", "攻撃した敵の正体がわかる"},
        {Make<items::OriginalItemWeaponNemuri>(), "眠りの剣", 3, 3, W36(10), 51, 0, 46, 3, 0, 5500, 2000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponNigiriminarai>(), "にぎりみならいの剣", 3, 3, W36(17), 48, 0, 51, 2, 0, 3000, 1500, nullptr, nullptr},
        {Make<items::OriginalItemWeaponNormalAmanokagura>(), "天神楽ノ剣", 10, 3, W36(33), W40(33), 0, 0, 30, 33, 2, 1, "あまのかぐらのつるぎ", "神秘の剣\n復活はしない"},
        {Make<items::OriginalItemWeaponNormalHoshinomikoshi>(), "星神輿ノ盾", 10, -1, W36(70), -1, -1, 0, 30, 0, 2, 1, "ほしのみこしのたて", "神秘の盾\n復活はしない"},
        {Make<items::OriginalItemWeaponOriharukonbou>(), "オリハルコン棒", 0, 3, W36(1), W40(1), 0, 0, 35, 0, 10000, 5000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponOtogiri>(), "オトギリガマ", 3, 3, W36(7), 43, 0, 39, 3, 0, 5000, 2000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponOtotospear2>(), "オトトスピア", 2, 10, W36(22), W40(22), 3, 25, 4, 36, 3000, 1500, "おととすぴあ", "他武器に合成不可\n水中の敵を攻撃できる。"},
        {Make<items::OriginalItemWeaponOtotospear>(), "オトトスピア", 1, 10, W36(22), W40(22), 3, 25, 10, 36, 2500, 700, "おととすぴあ", "他武器に合成不可\n水中の敵を攻撃できる。"},
        {Make<items::OriginalItemWeaponOugonNoTsume>(), "黄金の爪", 5, 3, 4454, W40(33), 0, 11, 50, 38, 52428, 10000, "おうごんのつめ", "両手武器 他の武器に合成不可 永久呪い"},
        {Make<items::OriginalItemWeaponSeidou>(), "青銅の太刀", 5, 3, W36(2), W40(2), 0, 0, 6, 0, 700, 300, nullptr, nullptr},
        {Make<items::OriginalItemWeaponSeinaru>(), "聖なる剣", 5, 3, W36(30), 53, 0, 47, 9, 2, 5000, 2500, nullptr, nullptr},
        {Make<items::OriginalItemWeaponSenjinou>(), "戦神王ウヌスズ", 10, 12, W36(11), W40(11), 0, 3, 25, 0, 12000, 4800, nullptr, nullptr},
        {Make<items::OriginalItemWeaponSenpu_kamaitachi>(), "旋風かまいたち", 9, 3, W36(12), W40(12), 0, 4, 9, 32, 30000, 15000, "せんぷうかまいたち", "あまりの切れ味のために\n雪山の宿で事件が起きたらしい"},
        {Make<items::OriginalItemWeaponShugouseki>(), "朱剛石の刃", 6, 3, W36(15), W40(15), 0, 0, 14, 0, 8400, 3000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponSoranoyaiba>(), "空の刃", 5, 3, W36(2), W40(7), 0, 29, 4, 0, 5000, 2000, "そらのやいば", "浮遊系モンスターに\nよりダメージを与える"},
        {Make<items::OriginalItemWeaponTakuminokiduchi>(), "匠の木づち", 6, 12, W36(39), W40(39), 0, 24, 18, 0, 6000, 3000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponTaurosu>(), "タウロスの斧", 1, 12, W36(11), W40(11), -1, 3, 10, 0, 5000, 2000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponTetsuNoTsume>(), "鉄の爪", 4, 3, 4454, W40(28), 0, 0, 22, 4, 2000, 1000, "てつのつめ", "両手武器"},
        {Make<items::OriginalItemWeaponUmihebinoken>(), "海蛇の剣", 10, 3, W36(31), W40(31), 0, 19, 10, 0, 5000, 2500, "うみへびのけん", "海蛇のごとく剣先がしなり 敵を斬り裂く。"},
        {Make<items::OriginalItemWeaponYakusou>(), "薬草の枝", 2, 3, W36(36), 27, 0, 38, 2, 0, 2000, 1000, nullptr, nullptr},
        {Make<items::OriginalItemWeaponYoukouyari>(), "妖光のヤリ", 4, 10, W36(22), W40(22), 3, 25, 6, 0, 15000, 7500, nullptr, nullptr},
        {Make<items::OriginalItemWeaponYuushaNoKen>(), "勇者の剣", 8, 3, W36(16), W40(16), 0, 0, 50, 0, 65535, 32767, nullptr, nullptr},
        {Make<items::OriginalItemWeaponZanku>(), "斬空剣", 10, 3, W36(30), W40(30), 0, 29, 6, 0, 7000, 3000, "ざんくうけん", "浮遊系モンスターに\nよりダメージを与える"},
    };
    return weapons;
}

// Adds nothing to its base. These tests call the item classes directly and register nothing with a
// hack.
class WeaponDefinitions : public sim::AttachedGameTest {};

// Each class fills its row: the common keys (capacity also as +350, look 1,
// +458 4051, +462 4070, +346 5) with the row's columns, the words of kinds
// resolved from the pristine block, prices and texts; and the differences
// of the few that have them.
TEST_F(WeaponDefinitions, EveryClassDefinesItsRow) {
    // Ties the table to the row count of the code under test, and stops the test at once if a row
    // was added on one side only.
    ASSERT_EQ(ExpectedWeapons().size(), items::kWeaponRowCount);
    for (const Expected& weapon : ExpectedWeapons()) {
        const std::string name = weapon.name;
        std::unique_ptr<items::OriginalItem> item = weapon.make();
        // The expectations below describe the state after this call. It gets the same argument for
        // each row, so no expected value may depend on it.
        item->Reset(9);
        // Values are stored as unsigned 16-bit, so a column of -1 enters the map as 65535 until
        // the filter below removes it.
        std::map<std::int32_t, std::uint16_t> fields = {
            {348, weapon.strength}, {350, weapon.capacity}, {352, weapon.weaponClass}, {354, weapon.word354},
            {356, weapon.word356},  {358, weapon.word358},  {444, weapon.ownSeal},     {448, 1},
            {450, weapon.flags},    {458, 4051},            {462, 4070},               {346, 5}};
        // The cast back to a signed value recognises the -1 marker: 65535 becomes -1 and the key
        // goes. For the partner's weapon this removes 348, 350, 444 and 450 but keeps 358, whose
        // value is 0. An ordinary value such as 4454 is unaffected by the cast.
        std::erase_if(fields, [&](const auto& field) {
            const auto& [offset, value] = field;
            return offset != 354 && static_cast<std::int16_t>(value) == -1;
        });
        std::map<std::int32_t, std::string> texts = {{TextId::kName, weapon.name}};
        std::uint8_t keep = 0;
        if (name == "武器") {  // the partner's weapon
            // This weapon must leave these three common keys unset. After the -1 columns are gone
            // too, its expected fields are just 346, 352, 354, 356 and 358.
            fields.erase(448);
            fields.erase(458);
            fields.erase(462);
            keep = 1;
        }
        // The one shield in the table has 10 here where the weapons have 5.
        if (name == "星神輿ノ盾") fields[346] = 10;
        // These two also carry a table name equal to their display name, which the floor start
        // test below sees written into the definition table.
        if (name == "天神楽ノ剣" || name == "星神輿ノ盾") texts[TextId::kTableName] = weapon.name;
        // Three weapons set two extra fields, with the same values in each. They are matched by
        // name, so renaming a row in the table means renaming it here as well.
        if (name == "アイスソード" || name == "念願のアイスソード" || name == "見破りの剣") {
            fields[452] = 3539;
            fields[464] = 4123;
        }
        // Besides the partner's weapon, this is the one row that expects the flag; its fields need
        // no change.
        if (name == "空の刃") keep = 1;

        // Comparing whole maps also catches a key the class should not have set, not just wrong
        // values.
        EXPECT_EQ(item->recordFields, fields) << name;
        // Prices live in a separate map of 32-bit values, so 2000000 must arrive here uncut.
        EXPECT_EQ(item->values, (std::map<std::int32_t, std::int32_t>{{128, weapon.buy}, {132, weapon.sell}})) << name;
        EXPECT_EQ(item->sealCapacity, weapon.capacity) << name;
        EXPECT_EQ(item->keepSealCapacity, keep) << name;
        EXPECT_TRUE(item->recordBytes.empty() && item->recordBits.empty()) << name;
        if (weapon.reading != nullptr) {
            texts[TextId::kReading] = weapon.reading;
            texts[TextId::kDescription] = weapon.description;
            // Compares the full set of texts, so a missing or surplus text fails as well as a
            // wrong one.
            EXPECT_EQ(item->texts, texts) << name;
        } else {
            // A reading and description of our own, in the record's areas.
            EXPECT_EQ(item->texts.size(), texts.size() + 2) << name;
            // The subscript inserts an empty string for a missing key, which is why the size is
            // checked first. A missing reading then shows up as an empty one in the next checks.
            EXPECT_EQ(item->texts[TextId::kName], name);
            EXPECT_FALSE(item->texts[TextId::kReading].empty()) << name;
            EXPECT_FALSE(item->texts[TextId::kDescription].empty()) << name;
        }
    }
}

// The attribute weapons' common part: a base kind's class code and words
// and a seal, with the fixed capacity, strength, flags and prices.
TEST_F(WeaponDefinitions, Zokusei3CommonPartTakesTheBaseKindAndSeal) {
    items::OriginalItemWeapon_Zokusei3 common;
    // Base kind 14 and seal 8 are the pair behind the ドレインレイド row, so the fields and prices
    // expected here match that row of the table.
    common.SetCommonInfo(14, 8);
    const std::map<std::int32_t, std::uint16_t> fields = {
        {346, 5},  {348, 25}, {350, 11}, {352, 3},  {354, W36(14)}, {356, W40(14)},
        {358, 0},  {444, 8},  {448, 1},  {450, 32}, {458, 4051},    {462, 4070}};
    EXPECT_EQ(common.recordFields, fields);
    EXPECT_EQ(common.sealCapacity, 11);
    EXPECT_EQ(common.values, (std::map<std::int32_t, std::int32_t>{{128, 30000}, {132, 15000}}));
    // The common part must not set texts; name, reading and description come from the concrete
    // classes.
    EXPECT_TRUE(common.texts.empty());
}


// ---- Driven by the hack ----

class WeaponGame : public sim::HackPassTest {
protected:
    // Register adds items here and Drive runs the update, so registration has to come before the
    // tick that should apply it.
    hack::VeyraHack& hack = Select<hack::VeyraHack>();

    // One tick of the program running the hack; the log holds its writes.
    void Drive() { Run(&hack::VeyraHack::Update); }
    // A tick on which the floor starts.
    void DriveFloorStart() {
        // Zero turns is what makes the tick a floor start. The count is raised again afterwards so
        // that later ticks of the same test run as ordinary ones.
        SetTurns(0);
        Drive();
        SetTurns(10);
    }

    // Builds a new item for each call and hands it over to the hack, valid from floor 1 to the
    // last. The kind number is what links the item to records placed in the game.
    void Register(const MakeItem& make, std::uint16_t kind) {
        hack.AddOriginalItem(make(), kind, 1, hack::kToLastFloor);
    }

    // Replaces what the hero wears; an empty list takes everything off.
    void Wear(const std::vector<std::uint16_t>& kinds) { sim::WearKinds(game, kinds); }

    // Returns a copy of the whole record, so a snapshot stays as it was when later ticks change
    // the game.
    Bytes RecordBytes(std::uint32_t index) { return Mem().Bytes(game.Record(index), ObjLayout::kSize); }
    Bytes HeroBytes() { return RecordBytes(ObjTable::kHeroRecord); }
    // The slots and count of a record, as the game or the player leaves them.
    void SetSeals(std::uint32_t index, const std::vector<std::uint8_t>& seals) {
        // Starts from zeros, so slots beyond the given seals end up empty. The copy below has no
        // bounds check: the list must not be longer than kSealSlotCount.
        std::array<std::uint8_t, kSealSlotCount> slots{};
        std::ranges::copy(seals, slots.begin());
        Mem().SetBytes(game.Record(index) + ItemRecord::kSealIds.Offset(), slots);
        // Sets slots and count but leaves the bits derived from the seals alone. The expected
        // bytes have those bits rebuilt, so a tick that corrects the slots must refresh the bits
        // too.
        game.Item(index).Set(ItemRecord::kSealCount, static_cast<std::int64_t>(seals.size()));
    }
};

// Bytes of a record with these seals in its slots, normalised as the game
// keeps them.
Bytes WithSeals(Bytes record, const std::vector<std::uint8_t>& seals) {
    // Works on a private buffer, so computing an expectation never touches the game's memory.
    ObjRecordBuffer buffer{};
    std::ranges::copy(record, buffer.begin());
    const ObjView view(buffer);
    // Clears every slot first; otherwise a shorter list would leave old seals behind it. From {7,
    // 8, 9} to {19}, slots two and three must become 0.
    std::fill_n(buffer.begin() + ItemRecord::kSealIds.Offset(), kSealSlotCount, 0);
    std::ranges::copy(seals, buffer.begin() + ItemRecord::kSealIds.Offset());
    view.Set(ItemRecord::kSealCount, seals.size());
    // Has to come after the slots and the count are in place, since the bits are derived from the
    // seals.
    RebuildSealBits(view);
    return Bytes(buffer.begin(), buffer.end());
}

// The seal rules of the table on items of their kinds, one tick after the
// game or the player changed their seals: the record byte for byte, and a
// record whose slots already match is not written.
TEST_F(WeaponGame, SealHooksKeepTheirSealsInTheirSlots) {
    struct Case {
        const char* what;
        MakeItem make;
        std::vector<std::uint8_t> before;
        std::vector<std::uint8_t> after;
    };
    // The parentheses matter: they make sixteen copies of 37, while braces would make a list of
    // the two numbers 16 and 37.
    const std::vector<std::uint8_t> sixteenFires(16, 37);
    // Two ways of forcing seals appear here. With {2, 3, 4, 9}, the three forced 5s take the first
    // three slots, 9 stays in the fourth, and 2, 3, 4 move behind it because a capacity of 11
    // leaves room. With eleven seals already present there is no room, so 1, 2, 3 are lost. The
    // listed-slot weapons instead overwrite: {7, 8, 9} becomes {20, 3, 9}, with 7 and 8 dropped
    // although the capacity is 6.
    const Case cases[] = {
        {"God_fire fills all 16 slots", Make<items::OriginalItemWeaponGod_fire>(), {}, sixteenFires},
        {"Kaensou fills its capacity of 8", Make<items::OriginalItemWeaponKaensou>(), {5},
         {37, 37, 37, 37, 37, 37, 37, 37}},
        {"a Zokusei3 weapon moves the displaced seals behind", Make<items::OriginalItemWeaponHitotsume3>(),
         {2, 3, 4, 9}, {5, 5, 5, 9, 2, 3, 4}},
        {"a full weapon drops the displaced seals", Make<items::OriginalItemWeaponMarine3>(),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {19, 19, 19, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"capacity 1 keeps only the forced seal", Make<items::OriginalItemWeaponOtotospear>(), {5}, {19}},
        {"listed slots replace what they held", Make<items::OriginalItemWeaponIce2>(), {7, 8, 9}, {20, 3, 9}},
        {"listed slots on an empty weapon", Make<items::OriginalItemWeaponKiseki>(), {}, {32, 2, 3}},
        {"a weapon that holds its seals", Make<items::OriginalItemWeaponGekkounoken>(), {23, 23, 23, 1},
         {23, 23, 23, 1}},
    };
    // Case k gets kind 1 + k, record 300 + k and inventory place k. The later loops rely on this
    // numbering, so all three must stay in step.
    std::uint16_t kind = 1;
    for (const Case& c : cases) Register(c.make, kind++);
    for (std::uint32_t k = 0; k < std::size(cases); ++k) {
        game.Item(300 + k).Kind(static_cast<std::uint16_t>(1 + k)).InInventory(k);
    }
    // Not live, or not of a registered kind: never touched.
    game.Item(320).Kind(1).At(3, 4).PlaceState(48);
    // The eight cases use kinds 1 to 8, so kind 30 belongs to no registered item.
    game.Item(321).Kind(30).At(4, 4);
    Drive();  // the definitions reach the records

    std::vector<Bytes> expected;
    for (std::uint32_t k = 0; k < std::size(cases); ++k) {
        SetSeals(300 + k, cases[k].before);
        // A record that already holds its seals is expected exactly as it stands, without rebuilt
        // bits, because the hook must not write to it at all.
        const bool kept = cases[k].before == cases[k].after;
        expected.push_back(kept ? RecordBytes(300 + k) : WithSeals(RecordBytes(300 + k), cases[k].after));
    }
    const Bytes notLive = RecordBytes(320);
    const Bytes otherKind = RecordBytes(321);
    Drive();
    for (std::uint32_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(RecordBytes(300 + k), expected[k]) << cases[k].what;
        // Bytes alone cannot show a needless rewrite of equal values, so the write log is checked
        // as well.
        EXPECT_EQ(RecordWritten(300 + k), cases[k].before != cases[k].after) << cases[k].what;
    }
    EXPECT_EQ(RecordBytes(320), notLive);
    EXPECT_EQ(RecordBytes(321), otherKind);
    EXPECT_FALSE(RecordWritten(320) || RecordWritten(321));
}

// The water spear forces 19 and 50 into its first two slots (what they
// held is dropped) and holds bit 0x01 of the hero's +343 while worn.
TEST_F(WeaponGame, OtotospearHoldsItsSealsAndTheHerosWaterBit) {
    constexpr std::uint16_t kKind = 20;
    // The snapshot is indexed with this offset, so it must be relative to the start of the record.
    constexpr std::uint32_t kWaterByte = CharaRecord::kMove2.Offset();
    Register(Make<items::OriginalItemWeaponOtotospear2>(), kKind);
    game.Item(300).Kind(kKind).At(3, 4);
    Drive();
    // Both seals are replaced and neither moves behind, so {7, 8} must become {19, 50}.
    SetSeals(300, {7, 8});
    const Bytes spear = WithSeals(RecordBytes(300), {19, 50});
    Bytes hero = HeroBytes();
    Drive();
    // The spear is lying on the floor at this point: its seals are corrected anyway, while the
    // hero's record must stay untouched.
    EXPECT_EQ(RecordBytes(300), spear);
    EXPECT_EQ(HeroBytes(), hero);

    Wear({kKind});
    // Taken again after equipping and before the tick, so that a change made by equipping is not
    // counted as one made by the hack.
    hero = HeroBytes();
    Drive();
    hero[kWaterByte] |= 0x01;
    EXPECT_EQ(HeroBytes(), hero);
    Wear({});
    Drive();
    // The complement is computed as an int, hence the cast to one byte, 0xFE. The snapshot is not
    // renewed, so apart from this bit the hero must look as before.
    hero[kWaterByte] &= static_cast<std::uint8_t>(~0x01);
    EXPECT_EQ(HeroBytes(), hero);
}

// The golden claw: any item of its kind is cursed on the next tick (a
// blessing turned into the curse), a cursed one is not written; every tick
// the two MAIN operands hold 20 and 5 while it is worn, 40 and 10 otherwise.
TEST_F(WeaponGame, TheGoldenClawIsAlwaysCursedAndChangesTwoOperandsWhileWorn) {
    constexpr std::uint16_t kKind = 21;
    Register(Make<items::OriginalItemWeaponOugonNoTsume>(), kKind);
    game.Item(300).Kind(kKind).At(3, 4);
    game.Item(301).Kind(kKind).At(4, 4);
    game.Item(302).Kind(kKind).At(5, 4);
    Drive();
    const std::uint8_t kept = 0x02;  // another flag bit stays
    // One record each for blessed, neither and cursed. All must end as 0x02 plus the curse, and
    // since the third starts that way it is the one that must not be written.
    const std::uint8_t flags[] = {
        static_cast<std::uint8_t>(kept | ItemRecord::kFlagBlessed), kept,
        static_cast<std::uint8_t>(kept | ItemRecord::kFlagCursed)};
    std::vector<Bytes> expected;
    for (std::uint32_t k = 0; k < 3; ++k) {
        game.Item(300 + k).Set(ItemRecord::kFlags, flags[k]);
        Bytes bytes = RecordBytes(300 + k);
        // Assigns the whole byte instead of adding a bit, because the blessing has to disappear
        // when the curse is set.
        bytes[ItemRecord::kFlags.Offset()] = kept | ItemRecord::kFlagCursed;
        expected.push_back(bytes);
    }
    Drive();
    for (std::uint32_t k = 0; k < 3; ++k) EXPECT_EQ(RecordBytes(300 + k), expected[k]) << k;
    EXPECT_TRUE(RecordWritten(300) && RecordWritten(301));
    EXPECT_FALSE(RecordWritten(302));

    // A window of 23 bytes, 0x10009 to 0x1001F, around both operands. They sit at indexes 5 and 15
    // of it, and comparing the whole window proves that the bytes between and around them keep
    // their original values.
    constexpr std::uint32_t kSites = 0x10009;
    constexpr std::uint32_t kLength = 0x10020 - kSites;
    const auto operands = [&](std::uint8_t a, std::uint8_t b) {
        Bytes bytes = Pristine(kSites, kLength);
        bytes[0x1000E - kSites] = a;
        bytes[0x10018 - kSites] = b;
        return bytes;
    };
    Wear({kKind});
    Drive();
    EXPECT_EQ(Mem().Bytes(Block() + kSites, kLength), operands(20, 5));
    // Taking the claw off must write 40 and 10 back on the next tick; merely ceasing to write
    // would leave 20 and 5 in place.
    Wear({});
    Drive();
    EXPECT_EQ(Mem().Bytes(Block() + kSites, kLength), operands(40, 10));
}

// The healing branch is always identified and never above +6.
TEST_F(WeaponGame, TheHealingBranchIsIdentifiedAndAtMostPlusSix) {
    constexpr std::uint16_t kKind = 22;
    Register(Make<items::OriginalItemWeaponKaifukueda>(), kKind);
    struct Case {
        std::int32_t number;
        std::uint8_t flags;
        std::int32_t expectedNumber;
        // Whether the tick may write the record at all; false for an item that already meets both
        // rules.
        bool written;
    };
    // 8 is cut to 6 and identified; an identified 6 needs nothing; an identified 7 is only cut. -3
    // shows that there is no lower limit: the number stays and the write comes from the flag
    // alone.
    const Case cases[] = {
        {8, 0, 6, true},
        {6, ItemRecord::kFlagIdentified, 6, false},
        {7, ItemRecord::kFlagIdentified, 6, true},
        {-3, 0, -3, true},
    };
    for (std::uint32_t k = 0; k < std::size(cases); ++k) game.Item(300 + k).Kind(kKind).InInventory(k);
    Drive();
    std::vector<Bytes> expected;
    for (std::uint32_t k = 0; k < std::size(cases); ++k) {
        game.Item(300 + k).Number(cases[k].number).Set(ItemRecord::kFlags, cases[k].flags);
        Bytes bytes = RecordBytes(300 + k);
        // Only the number and one flag bit are changed in the snapshot, so any other byte the tick
        // alters makes the comparison fail.
        StoreSaturatedU32(bytes.data(), ItemRecord::kNumber.Offset(), cases[k].expectedNumber);
        bytes[ItemRecord::kFlags.Offset()] |= ItemRecord::kFlagIdentified;
        expected.push_back(bytes);
    }
    Drive();
    for (std::uint32_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(RecordBytes(300 + k), expected[k]) << cases[k].number;
        EXPECT_EQ(RecordWritten(300 + k), cases[k].written) << cases[k].number;
    }
}

// At floor start the branch and the stone turn the game's bite command into
// a use command running their own 57-byte routine, byte for byte.
TEST_F(WeaponGame, TheUsableWeaponsPatchTheBiteCommandAtFloorStart) {
    const Bytes tsukae = {0x82, 0xC2, 0x82, 0xA9, 0x82, 0xA6};
    // Pads a routine to 57 bytes with 0x06, so that the full length is written whatever the code
    // needs. The branch's 21 bytes get 36 of padding, the stone's 9 bytes get 48.
    const auto routine = [](Bytes code) {
        code.resize(57, 0x06);
        return code;
    };
    const Bytes branch = routine({0x34, 0xB8, 0x00, 0xC5, 0x07, 0x01, 0x01, 0x03, 0xE7, 0x1A, 0x88,
                                  0x00, 0x34, 0xB8, 0x00, 0xCA, 0x07, 0x01, 0x01, 0x00, 0x63});
    const Bytes stone = routine({0x34, 0xB8, 0x00, 0xC5, 0x07, 0x01, 0x01, 0x00, 0xC8});
    struct Case {
        MakeItem make;
        Bytes routine;
    };
    const Case cases[] = {{Make<items::OriginalItemWeaponKaifukueda>(), branch},
                          {Make<items::OriginalItemWeaponKenjanoishi>(), stone}};
    for (const Case& c : cases) {
        // Both cases use kind 23, so each gets a hack of its own. Drive runs the fixture's hack
        // and cannot be used here; the tick below clears the write log and calls the update
        // itself.
        hack::VeyraHack usable;
        usable.AddOriginalItem(c.make(), 23, 1, hack::kToLastFloor);
        SetTurns(0);
        Tick([&] {
            game.ClearWriteLog();
            usable.Update();
        });
        // Offsets are relative to the program block, and the bytes are those expected after the
        // patch. Just the routine at 0x81A6E differs between the two weapons.
        const std::vector<std::pair<std::uint32_t, Bytes>> sites = {
            {0x819D4, tsukae}, {0x819FD, tsukae}, {0x81A30, {0x82, 0xC2, 0x82, 0xA9}},
            {0x81A48, {0x6C}}, {0x81A6E, c.routine}, {0xACEBD, {0x82, 0xC2, 0x82, 0xA9, 0x82, 0xA4}}};
        for (const auto& [at, bytes] : sites) {
            // The byte after each site is the game's own.
            EXPECT_EQ(Mem().Bytes(Block() + at, bytes.size() + 1), [&] {
                Bytes site = bytes;
                // Reading one byte more than was patched catches a write that runs over its end.
                // For the routine, 58 bytes are compared and the last one, at 0x81AA7, must be the
                // original.
                site.push_back(Pristine(at + static_cast<std::uint32_t>(bytes.size()), 1)[0]);
                return site;
            }()) << std::hex << at;
        }
    }
}

// The definition record at floor start: a buy price above 65535 stays out
// of the 16-bit price column (the items carry it as their 32-bit price),
// 65535 goes in; the divine sword's table name replaces the kind's name.
TEST_F(WeaponGame, FloorStartWritesOnlyPricesTheTableHolds) {
    constexpr std::uint16_t kKaensou = 24;
    constexpr std::uint16_t kYuusha = 25;
    constexpr std::uint16_t kAmanokagura = sim::kSharedNameKinds[0];  // a 10-byte name
    Register(Make<items::OriginalItemWeaponKaensou>(), kKaensou);
    Register(Make<items::OriginalItemWeaponYuushaNoKen>(), kYuusha);
    Register(Make<items::OriginalItemWeaponNormalAmanokagura>(), kAmanokagura);
    // A live item is needed for this kind alone, because its full price is checked on the record
    // as well as in the table.
    game.Item(300).Kind(kKaensou).InInventory(0);
    DriveFloorStart();
    // Reads bytes from the definition entry of a kind. The entry is dereferenced unchecked, so use
    // it just with kinds the synthetic table contains.
    const auto column = [&](std::uint16_t kind, std::uint32_t offset, std::uint32_t size) {
        return Mem().Bytes(Block() + ItemDataEntryOf(kind)->Value() + offset, size);
    };
    const std::uint32_t kaensouPrice = ItemDataEntryOf(kKaensou)->Value() + ItemDataTable::kBuyPrice;
    // 2000000 does not fit into 16 bits, so the column must keep its original bytes rather than a
    // truncated price. The sell price is judged separately and is still written.
    EXPECT_EQ(column(kKaensou, ItemDataTable::kBuyPrice, 2), Pristine(kaensouPrice, 2));
    EXPECT_EQ(column(kKaensou, ItemDataTable::kSellPrice, 2), (Bytes{0xA0, 0x0F}));  // 4000
    EXPECT_EQ(Mem().Get(game.Record(300) + ItemRecord::kBuyPrice), 2000000u);
    // Four bytes cover both prices, low byte first: 65535 gives FF FF and the sell price 32767
    // gives FF 7F. This is the largest buy price the column can hold.
    EXPECT_EQ(column(kYuusha, ItemDataTable::kBuyPrice, 4), (Bytes{0xFF, 0xFF, 0xFF, 0x7F}));

    const std::string divine = "天神楽ノ剣";
    Bytes name(divine.begin(), divine.end());
    // The terminating zero is part of the comparison; without it, leftovers of the previous name
    // behind the new one would go unnoticed.
    name.push_back(0);
    EXPECT_EQ(column(kAmanokagura, 44, name.size()), name);
}

}  // namespace

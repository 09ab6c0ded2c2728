/*
 * Holds the values and texts of the weapons in one compile-time table and hands out read-only
 * references to it. Rows are either spelled out column by column or built by Zokusei3Row from a
 * shared base definition, and the two forms can stand side by side because both yield a
 * WeaponDefinition. A row's position equals its WeaponRow value, so a lookup is plain indexing
 * with no search. Three static_asserts check row order, text lengths and seal slots, so a row that
 * breaks one of these rules stops the build. Nothing here changes at run time, so there is no
 * order of calls to keep.
 */
#include <array>
#include <cstddef>

#include "game/records/item_record.h"
#include "items/original_item_weapon.h"

namespace items {

namespace {

// Fills the +346 column of the spelled-out rows, except the one that takes kShieldStep. The rows
// made by Zokusei3Row get this field from Zokusei3Definition instead.
constexpr std::uint16_t kStep = kWeaponPriceStep;
// Used by kNormalHoshinomikoshi alone, the one entry whose texts call it a shield. That row also
// leaves +352, +356 and +358 at kUnset.
constexpr std::uint16_t kShieldStep = 10;
// A value-initialised rule for rows that prescribe no seals. It has to pass RulesStayInTheSlots
// like any other rule, so a change to the defaults of SealRule can stop this table from compiling.
constexpr SealRule kNoRule{};

// K and L both take a bare 16-bit number, so only the wrapper tells whether a word in +354 or +356
// means an item kind or a literal value. kFire uses both: K(17) in +354 and L(111) in +356.
// Exchanging the wrappers would still compile and pass the checks below.
constexpr DefinitionWord K(std::uint16_t kind) { return WordOfKind(kind); }
// Has to stay constexpr, like K, because the table is a constant expression that the
// static_asserts read.
constexpr DefinitionWord L(std::uint16_t value) { return LiteralWord(value); }

// A Zokusei3 weapon: the common part of its base kind and seal, its texts,
// and its seal in the first three slots.
constexpr WeaponDefinition Zokusei3Row(WeaponRow row, std::uint16_t baseKind, std::uint8_t seal,
                                       std::string_view name, std::string_view reading,
                                       std::string_view description) {
    // Whatever is not assigned below, such as the capacity, strength and prices, keeps the value
    // that Zokusei3Definition derives from the base kind and seal. To give one of these weapons a
    // different strength, set it after this line or spell the row out in full.
    WeaponDefinition definition = Zokusei3Definition(baseKind, seal);
    // Must name the position the entry has in the table, since RowsInOrder compares the two.
    definition.row = row;
    // Replaces whatever rule the shared definition carried. For kDorebasu3 the seal is 8, so the
    // rule asks for seal 8 in slots 0, 1 and 2.
    definition.sealRule = FirstSlots(3, seal);
    // The three texts are views and copy nothing, so callers must pass string literals or other
    // storage that lives as long as the table.
    definition.name = name;
    definition.reading = reading;
    definition.description = description;
    return definition;
}

using R = WeaponRow;
using X = WeaponExtra;
// Row, capacity, +352, +354, +356, +358, own seal +444, strength +348,
// flags +450, buy, sell, +346, extras, seal rule; name, reading, description.
constexpr std::array<WeaponDefinition, kWeaponRowCount> kWeaponDefinitions = {{
    {R::kChain_head, 9, 13, K(23), K(23), 0, 27, 12, 36, 7000, 3500, kStep, X::kNone, kNoRule,
     "チェインヘッドの頭", "ちぇいんへっどのあたま", "他武器に合成不可\n3マスはなれた敵まで攻撃できる"},
    {R::kDokubari, 1, 3, L(4454), K(36), 0, 34, 1, 32, 3600, 1, kStep, X::kNone, kNoRule,
     "毒針", "どくばり", "他の武器に合成不可"},
    Zokusei3Row(R::kDorebasu3, 14, 8, "ドレインレイド", "どれいんれいど",
                "ドレイン系に急襲をかけて\nより大きなダメージを与える"),
    {R::kDorebasu, 10, 3, K(14), K(14), 0, 8, 10, 0, 5000, 2500, kStep, X::kNone, FirstSlots(3, 8),
     "ドレインバスター", "どれいんばすたー", "ドレインタイプの敵に効く。"},
    {R::kFire2, 4, 3, K(6), K(6), 0, 37, 9, 0, 10000, 3500, kStep, X::kNone, kNoRule,
     "火の刃", "ひのやいば", "炎の力を宿した刃。"},
    {R::kFire, 5, 3, K(17), L(111), 0, 37, 2, 0, 2000, 1000, kStep, X::kNone, kNoRule,
     "火の剣", "ひのけん", "炎をまとった剣。\n炎の印が入っている。"},
    {R::kFriend, kUnset, 3, K(5), K(5), 0, kUnset, kUnset, kUnset, 20000, 1000, kStep, X::kKeepSealCapacity | X::kNoLookWords, kNoRule,
     "武器", "ぶき", "仲間が装備している武器と\n同等の能力を持つ。"},
    {R::kGekkounoken, 9, 3, K(24), K(24), 0, 23, 14, 0, 8000, 1800, kStep, X::kNone, FirstSlots(3, 23),
     "月光の剣", "げっこうのけん", "無茶なこと言いやがって！\nくそ！　ドカーン！"},
    {R::kGiga_head, 11, 13, K(23), K(23), 0, 27, 15, 4, 8700, 4350, kStep, X::kNone, kNoRule,
     "ギガヘッドの頭", "ぎがへっどのあたま", "ギガヘッドのかたい頭。\n3マスはなれた敵まで攻撃できる"},
    {R::kGin2, 0, 3, K(18), K(18), 0, 52, 0, 0, 3000, 1500, kStep, X::kNone, kNoRule,
     "銀の剣", "ぎんのけん", "銀で鍛えられた剣。\n印を入れる余地がない。"},
    {R::kGin, 3, 3, K(18), K(18), 0, 52, 3, 0, 3000, 1500, kStep, X::kNone, kNoRule,
     "銀の剣", "ぎんのけん", "銀で鍛えられた剣。"},
    {R::kGod_fire, 16, 3, K(33), K(33), 0, 37, 0, 0, 7000, 3500, kStep, X::kNone, CapacitySlots(37),
     "火神の剣", "かじんのつるぎ", "HPが満タンのとき中々な炎を飛ばせる"},
    {R::kHaguremetal, 8, 3, K(6), K(6), 0, 0, 18, 0, 15000, 7000, kStep, X::kNone, FirstSlots(4, 35),
     "はぐれメタルの剣", "はぐれめたるのけん", "この世で最も硬度の高い材質で作られた剣。"},
    {R::kHaja2, 5, 3, K(13), K(13), 0, 47, 9, 0, 8000, 3000, kStep, X::kNone, kNoRule,
     "破邪の剣", "はじゃのつるぎ", "邪悪な者を祓う力を持つ剣。"},
    {R::kHaja, 8, 3, K(15), K(15), 0, 0, 10, 0, 5800, 1600, kStep, X::kNone, FirstSlots(4, 37),
     "破邪の剣", "はじゃのつるぎ", "振りかざすと炎を巻き起こすことができる。"},
    Zokusei3Row(R::kHitotsume3, 13, 5, "一ツ目斬", "ひとつめざん",
                "一つ目の怪物だけを狙った\n辻斬りに使われたという剣だ"),
    {R::kHuumatou, 4, 3, K(15), K(15), 0, 0, 18, 0, 20000, 10000, kStep, X::kNone, kNoRule,
     "風魔刀", "ふうまとう", "風の魔力を秘めた刀。"},
    {R::kIce2, 6, 3, K(16), K(16), 0, 46, 35, 0, 60000, 10000, kStep, X::kIceWords, Slots({{0, 20}, {1, 3}}),
     "念願のアイスソード", "ねんがんのあいすそーど", "この盗人め！正義の刃覚悟しろ！"},
    {R::kIce, 4, 3, K(31), K(28), 0, 46, 18, 0, 20000, 10000, kStep, X::kIceWords, kNoRule,
     "アイスソード", "あいすそーど", "巨人の里産"},
    {R::kIronHammer, 5, 12, K(20), K(39), 0, 24, 20, 4, 6000, 3000, kStep, X::kNone, kNoRule,
     "アイアンハンマー", "あいあんはんまー", "鉄でできた重いハンマー。"},
    Zokusei3Row(R::kJoubutsu3, 7, 6, "破邪のカマ", "はじゃのかま",
                "邪心を刈り取る最強のカマだ。"),
    {R::kKaenNyudo, 6, 3, K(15), K(15), 0, 0, 14, 0, 7600, 3800, kStep, X::kNone, FirstSlots(3, 37),
     "火炎入道の剣", "かえんにゅうどう", "氷属性の敵に効果的。"},
    {R::kKaensou, 8, 10, K(22), L(111), 3, 25, 10, 36, 2000000, 4000, kStep, X::kNone, CapacitySlots(37),
     "カエンソウ", "かえんそう", "他武器に合成不可\nHPが満タンのとき炎を飛ばせる"},
    {R::kKaifukueda, 0, 3, K(36), K(16), 0, 10, 0, 0, 2000, 500, kStep, X::kNone, kNoRule,
     "回復の枝", "かいふくのえだ", "使うとHPとちからが回復する。"},
    {R::kKenjanoishi, 0, 3, K(16), K(16), 0, 10, 1, 0, 2000, 1000, kStep, X::kNone, kNoRule,
     "賢者の石", "けんじゃのいし", "使うとHPが200回復する。"},
    {R::kKigniking_ono, 6, 12, K(11), K(11), 0, 32, 15, 0, 20000, 10000, kStep, X::kNone, kNoRule,
     "キグニキングの斧", "きぐにきんぐのおの", "キグニ族の王が振るっていた斧。"},
    {R::kKiseki, 5, 3, K(30), K(30), 0, 20, 15, 0, 14250, 7125, kStep, X::kNone, Slots({{0, 32}, {1, 2}, {2, 3}}),
     "奇跡の剣", "きせきのつるぎ", "地獄の闘士が隠し持つとされる、至高の剣。"},
    {R::kMadoromi, 6, 3, K(13), K(13), 0, 5, 6, 32, 4500, 2000, kStep, X::kNone, Slots({{0, 46}, {1, 26}}),
     "まどろみの剣", "まどろみのけん", "攻撃した相手を眠らせることができる、\nラセン状の剣。"},
    {R::kMajin_kanaduchi, 7, 12, K(20), K(20), 0, 29, 40, 36, 8000, 4000, kStep, X::kNone, Slots({{0, 3}, {1, 25}}),
     "魔神のかなづち", "まじんのかなづち", "手にした者に破れかぶれの一撃を放たせる"},
    {R::kMamuru, 10, 3, K(27), K(27), 0, 0, 0, 0, 20000, 10000, kStep, X::kNone, kNoRule,
     "マムルの剣", "まむるのけん", "マムルたちの間で\n伝説となっている剣。"},
    Zokusei3Row(R::kMarine3, 31, 19, "大海王剣", "だいかいおうけん",
                "この剣をもつことが\n海中の支配者の証とされているぞ。"),
    {R::kMasen_kamaitachi, 7, 3, K(12), K(12), 0, 26, 12, 0, 30000, 6000, kStep, X::kNone, kNoRule,
     "魔旋カマイタチ", "ませんかまいたち", "魔力の渦をまとったカマ。"},
    {R::kMegataurosu, 10, 12, K(11), K(11), 0, 3, 20, 4, 7600, 3000, kStep, X::kNone, kNoRule,
     "メガタウロスの斧", "めがたうろすのおの", "メガタウロスが愛用していた\n大きな斧。"},
    {R::kMeitou_hitotsume, 9, 3, K(13), K(13), 0, 5, 11, 0, 4500, 2000, kStep, X::kNone, FirstSlots(3, 5),
     "名刀一ツ目", "めいとうひとつめ", "一ツ目系モンスターに\nよりダメージを与える"},
    {R::kMijinha, 10, 3, K(33), K(33), 0, 0, 50, 0, 60000, 40000, kStep, X::kNone, kNoRule,
     "宝剣ミジンハ", "ほうけんみじんは", "すべてを微塵に斬り裂くという\n伝説の宝剣。"},
    Zokusei3Row(R::kMikaduki3, 24, 23, "ムーンブレイド", "むーんぶれいど",
                "月の力をたずさえた\nいにしえの太刀だ。"),
    {R::kMinminken, 3, 3, K(2), L(51), 0, 46, 3, 0, 1200, 600, kStep, X::kNone, kNoRule,
     "眠眠剣", "みんみんけん", "攻撃した相手を\n眠らせることがある。"},
    {R::kMiyaburi, 4, 3, K(13), L(109), 0, 48, 6, 0, 3000, 1500, kStep, X::kIceWords, kNoRule,
     "見破りの剣", "みやぶりのけん", "攻撃した敵の正体がわかる"},
    {R::kNemuri, 3, 3, K(10), L(51), 0, 46, 3, 0, 5500, 2000, kStep, X::kNone, kNoRule,
     "眠りの剣", "ねむりのけん", "敵を眠らせることがある"},
    {R::kNigiriminarai, 3, 3, K(17), L(48), 0, 51, 2, 0, 3000, 1500, kStep, X::kNone, kNoRule,
     "にぎりみならいの剣", "にぎりみならいのけん", "おにぎりの修行中に\n使われていた剣。"},
    {R::kNormalAmanokagura, 10, 3, K(33), K(33), 0, 0, 30, 33, 2, 1, kStep, X::kTableName, kNoRule,
     "天神楽ノ剣", "あまのかぐらのつるぎ", "神秘の剣\n復活はしない"},
    {R::kNormalHoshinomikoshi, 10, kUnset, K(70), kUnset, kUnset, 0, 30, 0, 2, 1, kShieldStep, X::kTableName, kNoRule,
     "星神輿ノ盾", "ほしのみこしのたて", "神秘の盾\n復活はしない"},
    {R::kOriharukonbou, 0, 3, K(1), K(1), 0, 0, 35, 0, 10000, 5000, kStep, X::kNone, kNoRule,
     "オリハルコン棒", "おりはるこんぼう", "伝説の金属で作られた棒。\nとてもかたい。"},
    {R::kOtogiri, 3, 3, K(7), L(43), 0, 39, 3, 0, 5000, 2000, kStep, X::kNone, kNoRule,
     "オトギリガマ", "おとぎりがま", "攻撃するとすこしHP回復"},
    {R::kOtotospear2, 2, 10, K(22), K(22), 3, 25, 4, 36, 3000, 1500, kStep, X::kNone, kNoRule,
     "オトトスピア", "おととすぴあ", "他武器に合成不可\n水中の敵を攻撃できる。"},
    {R::kOtotospear, 1, 10, K(22), K(22), 3, 25, 10, 36, 2500, 700, kStep, X::kNone, FirstSlots(1, 19),
     "オトトスピア", "おととすぴあ", "他武器に合成不可\n水中の敵を攻撃できる。"},
    {R::kOugonNoTsume, 5, 3, L(4454), K(33), 0, 11, 50, 38, 52428, 10000, kStep, X::kNone, kNoRule,
     "黄金の爪", "おうごんのつめ", "両手武器 他の武器に合成不可 永久呪い"},
    {R::kSeidou, 5, 3, K(2), K(2), 0, 0, 6, 0, 700, 300, kStep, X::kNone, kNoRule,
     "青銅の太刀", "せいどうのたち", "青銅で作られた太刀。"},
    {R::kSeinaru, 5, 3, K(30), L(53), 0, 47, 9, 2, 5000, 2500, kStep, X::kNone, kNoRule,
     "聖なる剣", "せいなるけん", "聖なる力が宿る剣。\nサビない"},
    {R::kSenjinou, 10, 12, K(11), K(11), 0, 3, 25, 0, 12000, 4800, kStep, X::kNone, kNoRule,
     "戦神王ウヌスズ", "せんじんおううぬすず", "戦の神の王が振るったという\n巨大な斧。"},
    {R::kSenpu_kamaitachi, 9, 3, K(12), K(12), 0, 4, 9, 32, 30000, 15000, kStep, X::kNone, FirstSlots(1, 25),
     "旋風かまいたち", "せんぷうかまいたち", "あまりの切れ味のために\n雪山の宿で事件が起きたらしい"},
    {R::kShugouseki, 6, 3, K(15), K(15), 0, 0, 14, 0, 8400, 3000, kStep, X::kNone, kNoRule,
     "朱剛石の刃", "しゅごうせきのやいば", "朱剛石と呼ばれる赤くて\nかたい石から作られた刃。"},
    {R::kSoranoyaiba, 5, 3, K(2), K(7), 0, 29, 4, 0, 5000, 2000, kStep, X::kKeepSealCapacity, kNoRule,
     "空の刃", "そらのやいば", "浮遊系モンスターに\nよりダメージを与える"},
    {R::kTakuminokiduchi, 6, 12, K(39), K(39), 0, 24, 18, 0, 6000, 3000, kStep, X::kNone, kNoRule,
     "匠の木づち", "たくみのきづち", "名工が愛用していた木づち。"},
    {R::kTaurosu, 1, 12, K(11), K(11), kUnset, 3, 10, 0, 5000, 2000, kStep, X::kNone, kNoRule,
     "タウロスの斧", "たうろすのおの", "タウロスが振るう重い斧。"},
    {R::kTetsuNoTsume, 4, 3, L(4454), K(28), 0, 0, 22, 4, 2000, 1000, kStep, X::kNone, kNoRule,
     "鉄の爪", "てつのつめ", "両手武器"},
    {R::kUmihebinoken, 10, 3, K(31), K(31), 0, 19, 10, 0, 5000, 2500, kStep, X::kNone, FirstSlots(3, 19),
     "海蛇の剣", "うみへびのけん", "海蛇のごとく剣先がしなり 敵を斬り裂く。"},
    {R::kYakusou, 2, 3, K(36), L(27), 0, 38, 2, 0, 2000, 1000, kStep, X::kNone, kNoRule,
     "薬草の枝", "やくそうのえだ", "攻撃するとちょっぴりHP回復"},
    {R::kYoukouyari, 4, 10, K(22), K(22), 3, 25, 6, 0, 15000, 7500, kStep, X::kNone, kNoRule,
     "妖光のヤリ", "ようこうのやり", "妖しい光を放つヤリ。"},
    {R::kYuushaNoKen, 8, 3, K(16), K(16), 0, 0, 50, 0, 65535, 32767, kStep, X::kNone, kNoRule,
     "勇者の剣", "ゆうしゃのけん", "伝説の勇者が使っていた剣。"},
    {R::kZanku, 10, 3, K(30), K(30), 0, 29, 6, 0, 7000, 3000, kStep, X::kNone, FirstSlots(3, 29),
     "斬空剣", "ざんくうけん", "浮遊系モンスターに\nよりダメージを与える"},
}};

// Compares each entry's row with its index. If kFire2 and kFire changed places, index 4 would hold
// kFire, whose value is 5, and the result would be false.
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kWeaponDefinitions.size(); ++i) {
        // The cast is needed because the comparison is between an enum value and an array index.
        if (static_cast<std::size_t>(kWeaponDefinitions[i].row) != i) return false;
    }
    return true;
}
// Also catches a row left out in the middle: the entries after it move up by one and no longer
// match their index. When adding a weapon, put its enumerator and its entry at the same position.
static_assert(RowsInOrder(), "the weapon table is indexed by WeaponRow");

// Every text fits the record area it goes to with its zero (the name its
// own, reading and description the second one, which runs up to the
// kind), so none is cut.
constexpr std::size_t kNameRoom = game::ItemRecord::kOwnNameText.kCount - 1;
// Takes one byte off for the closing zero. This relies on kKind lying behind kOwnSecondText in the
// record: were it in front, the unsigned result would wrap to a huge number and the length check
// would let any text through.
constexpr std::size_t kSecondRoom = game::ItemRecord::kKind.Offset() - game::ItemRecord::kOwnSecondText.Offset() - 1;
// Lengths are counted in bytes, not characters, so a Japanese character takes more than one and a
// line break takes one.
constexpr bool TextsFitTheirAreas() {
    for (const WeaponDefinition& weapon : kWeaponDefinitions) {
        // An empty text is refused too, which catches an entry whose texts were forgotten and
        // would otherwise pass the length test.
        if (weapon.name.empty() || weapon.reading.empty() || weapon.description.empty()) return false;
        // Reading and description are each measured alone against the same room and not added
        // together. A text of exactly the allowed size passes, because the zero has already been
        // taken off.
        if (weapon.name.size() > kNameRoom || weapon.reading.size() > kSecondRoom ||
            weapon.description.size() > kSecondRoom) {
            return false;
        }
    }
    return true;
}
static_assert(TextsFitTheirAreas(), "weapon texts fit the record's text areas");

// A first-slots rule forces at most the sixteen slots; listed slots lie in them.
constexpr bool RulesStayInTheSlots() {
    // The number of slots is written out as 16 in two of the tests below, so both have to change
    // together if it ever differs.
    for (const WeaponDefinition& weapon : kWeaponDefinitions) {
        const SealRule& rule = weapon.sealRule;
        // A count of 0 is refused because such a rule would prescribe nothing; kNoRule is the way
        // to say that. The largest count used in the table is 4, in kHaguremetal and kHaja.
        if (rule.kind == SealRule::Kind::kFirstSlots && (rule.count < 1 || rule.count > 16)) return false;
        // This kind of rule carries no count of its own and depends on the row's capacity, so the
        // capacity has to be set. kGod_fire uses it with 16 and kKaensou with 8.
        if (rule.kind == SealRule::Kind::kCapacitySlots && !weapon.sealCapacity) return false;
        // The kind is tested in the loop condition because rule.count gives the number of entries
        // in rule.slots only for listed slots. For a first-slots rule it is a number of slots, and
        // reading the list by it would be meaningless.
        for (std::size_t i = 0; rule.kind == SealRule::Kind::kSlots && i < rule.count; ++i) {
            // Slots are numbered from 0, so 15 is the last one allowed. kKiseki lists slots 0, 1
            // and 2 with seals 32, 2 and 3 and passes.
            if (rule.slots[i].slot >= 16) return false;
        }
    }
    return true;
}
static_assert(RulesStayInTheSlots(), "seal rules name slots 0 to 15");

}  // namespace

// The table has static storage, so the reference and the text views in it stay valid for the whole
// run. Prices need more than 16 bits: the buy price of kKaensou is 2000000.
const std::array<WeaponDefinition, kWeaponRowCount>& WeaponDefinitions() { return kWeaponDefinitions; }

// The index is not checked, so row must be a real enumerator below kWeaponRowCount. A number read
// from outside has to be tested before it is cast to WeaponRow.
const WeaponDefinition& WeaponDefinitionOf(WeaponRow row) { return kWeaponDefinitions[static_cast<std::size_t>(row)]; }

}  // namespace items

/*
 * Supplies fixed monster and state names from constant tables. Monster names are picked by
 * position, while age words and state names are found by a linear search for an exact level or
 * code. The lookups return new strings; only MonsterNameList hands out the table itself.
 */
#include "game/records/monster_names.h"

#include <cstdint>

#include "game/records/chara_state.h"

namespace game {

namespace {

// Position is the key for MonsterNameAt, so inserting or moving a name changes what later numbers
// mean.
constexpr auto kMonsterNames = std::to_array<std::string_view>({
    "ガマラ", "ガマグッチ", "ガマゴン", "くねくねハニー", "ゲイズ", "スーパーゲイズ",
    "ハイパーゲイズ", "シューベル", "メンベルス", "ベルトーベン", "タウロス", "ミノタウロス",
    "メガタウロス", "デブータ", "デブーチョ", "デブートン", "ドラゴン", "スカイドラゴン",
    "アークドラゴン", "ぬすっトド", "みどりトド", "アイアントド", "パコレプキン", "パコレプキーナ",
    "パコレプキング", "ボウヤー", "コドモ戦車", "オヤジ戦車", "イッテツ戦車", "マムル",
    "あなぐらマムル", "洞窟マムル", "しろがねマムル", "おうごんマムル", "にぎりみならい", "にぎりへんげ",
    "にぎり親方", "にぎりもとじめ", "ンドゥバ", "エーテルデビル", "ファントムデビル", "ミラージュデビル",
    "アストラルデビル", "おばけ大根", "めまわし大根", "ねむり大根", "火炎入道", "キグニ族",
    "鬼面武者", "はんにゃ武者", "将軍", "ぼうれい武者", "とおせんりゅう", "ドラゴンヘッド",
    "スルードラゴン", "ノロージョ", "ノロージョの姉", "ノロージョの母", "兵隊アリ", "隊長アリ",
    "将軍アリ", "わらうポリゴン", "まわるポリゴン", "おどるポリゴン", "うたうポリゴン", "ミドロ",
    "ゲドロ", "オドロ", "ドドロ", "チンタラ", "ちゅうチンタラ", "おおチンタラ",
    "カラス天狗", "ハヤブサ天狗", "イヌワシ天狗", "ダイキライ", "エレーキライ", "チョーキライ",
    "ロケットイノシシ", "ジェットイノシシ", "ソニックイノシシ", "ひまガッパ", "いやすぎガッパ", "たまらんガッパ",
    "馬武者", "荒馬ザムライ", "あばれ馬将軍", "乱れ馬王", "パ王", "パオパ王",
    "パオパ王ーン", "バットカンガルー", "エビルカンガルー", "デビルカンガルー", "タイガーウッホ", "タイガーウホホ",
    "タイガーウホーン", "しおいやん", "まじしおいやん", "しおやだん", "しおかんべん", "ケンゴウ",
    "イアイ", "シハン", "シャーガ", "ナシャーガ", "ラシャーガ", "オトト兵",
    "オトト軍曹", "オトト大将", "オトト元帥", "プチフェニックス", "ボーンドラゴン", "スカルドラゴン",
    "ガルムドラゴン", "アイアンヘッド", "チェインヘッド", "ギガヘッド", "ムーロン", "イェンロン",
    "シンロン", "ジャガン仮面", "ジャガー王子", "ジャガール王", "プルン", "プルリン",
    "プルンプリン", "うしわか丸", "クロウ丸", "ヨシツネ丸", "怪盗ペリカン", "怪盗ペリカン２世",
    "怪盗ペリカン３世", "怪盗ペリカン４世", "かけだし忍者", "いっぱし忍者", "はがくれ忍者", "よせガエル",
    "すぐカエル", "いまカエル", "影ぼうし", "黒ぼうし", "闇ぼうし", "とげドラゴン",
    "アースニードル", "サンダーランス",
});
// The array takes its size from the list, so adding or dropping a name stops the build until
// kMonsterNameCount agrees.
static_assert(kMonsterNames.size() == kMonsterNameCount);

constexpr std::string_view kNdobaBaseName = "ンドゥバ";
constexpr std::string_view kAgeUnit = "才";

struct AgeWord {
    int level;
    std::string_view word;
};
// Levels that replace the number with a word; they must match exactly, with no rounding to the
// nearest.
constexpr AgeWord kAgeWords[] = {
    {20, "はたち"}, {30, "みそじ"}, {60, "かんれき"}, {70, "こき"},
    {77, "きじゅ"}, {88, "べいじゅ"}, {90, "そつじゅ"}, {99, "はくじゅ"},
};

struct StateName {
    std::uint16_t code;
    std::string_view name;
};
// Code 418 and every code not listed have no name.
constexpr StateName kStateNames[] = {
    {400, "封印"},     {402, "かなしばり"}, {404, "衰弱"},     {406, "睡眠"},     {408, "混乱"},
    {410, "身代わり"}, {412, "やりすごし"}, {414, "トラバサミ"}, {416, "無敵"},     {420, "よくきき"},
    {422, "キグニ"},   {424, "目潰し"},     {426, "ゾワゾワ"},   {428, "飛ばず"},   {430, "はりつけ"},
    {432, "おにぎり"}, {434, "ファイト"},   {436, "からぶり"},   {438, "とうめい"}, {440, "千鳥足"},
    {442, "イカリ"},   {444, "呪い"},       {8193, "倍速"},      {8194, "鈍足"},    {8195, "3倍速"},
};

}  // namespace

const std::array<std::string_view, kMonsterNameCount>& MonsterNameList() { return kMonsterNames; }

// The modulo makes every number valid: 146 gives the first name again, 147 the second.
std::string MonsterNameAt(unsigned n) { return std::string(kMonsterNames[n % kMonsterNameCount]); }

// Level 1 gives "ンドゥバ", level 20 "ンドゥバはたち" and level 21, which has no age word, "ンドゥバ21才". The
// level is not checked, so 0 is also written out, as "ンドゥバ0才".
std::string NdobaNameOfLevel(int level) {
    std::string name(kNdobaBaseName);
    if (level == 1) return name;
    for (const AgeWord& age : kAgeWords) {
        if (age.level == level) return name.append(age.word);
    }
    return name.append(std::to_string(level)).append(kAgeUnit);
}

// Compares the whole code with each row; a code without a row gives an empty string, which callers
// must expect.
std::string CharaState::Name() const {
    for (const StateName& state : kStateNames) {
        if (state.code == code) return std::string(state.name);
    }
    return {};
}

}  // namespace game

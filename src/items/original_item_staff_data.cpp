// The staff table.

#include "items/original_item_staff.h"

namespace items {

namespace {

using R = StaffRow;
using C = StaffCommon;
using E = StaffEffect;
using A = StaffAmountText;

// Fills the routine column of the rows whose effect is kRoutineId or kNone. Rows marked kGame
// carry a real number there instead, such as 3893 for kDokukeshi, so changing a row's effect to or
// from kGame means changing this column with it.
constexpr std::uint16_t kNoRoutine = 0;

// The words of the rows that set their own: the common ones they keep and
// the second routine they name.
constexpr StaffField kOwnMahou[5] = {{448, 6}, {450, 0}, {452, 3532}, {462, 4070}, {464, 4118}};
// Matches kOwnMahou in its first four words and differs in 464. There the 0 is no routine number:
// the third member, kSecondRoutine, says that the value comes from the second routine, where
// kOwnMahou gives the fixed number 4118.
constexpr StaffField kOwnTobitsuki[5] = {
    {448, 6}, {450, 0}, {452, 3532}, {462, 4070}, {464, 0, StaffFieldSource::kSecondRoutine}};

// A built-in array cannot initialise a std::array member, so the five entries are copied one by
// one, at compile time. The parameter is a reference to an array of exactly five, so a list of
// another length does not compile; a sixth word would need this function and both lists changed
// together.
constexpr std::array<StaffField, 5> Fields(const StaffField (&fields)[5]) {
    return {fields[0], fields[1], fields[2], fields[3], fields[4]};
}

// Position matters twice here: entries stand in StaffRow order, and each entry's values follow the
// member order of StaffDefinition. The four kOwn rows (kIkazuchi, kIkazuchiOrg, kMahou,
// kTobitsuki) each list the record words they set, while kMizugame is kCommon and still adds two
// words of its own. Where fewer than five words are listed, the remaining entries are empty ones.
// Both prices are literals, so changing the buying price does not move the selling price.
// kIkazuchiOrg gives the kNo... constants in place of a charge base and prices.
constexpr std::array<StaffDefinition, kStaffRowCount> kStaffDefinitions = {{
    {R::kDamage, C::kCommon, E::kRoutineId, kNoRoutine, 5, 2000, 1000, 0, 0, {}, A::kAllTexts, "ダメージの杖",
     "だめーじのつえ", "ダメージ。", "の杖", {}},
    {R::kDokukeshi, C::kCommon, E::kGame, 3893, 10, 800, 400, 0, 0, {}, A::kNone, "毒消しの杖", "どくけしのつえ",
     "振るとちからが回復する。", "", {"消", "毒消", "", "毒消の杖", "毒消しの杖"}},
    {R::kDokusou, C::kCommon, E::kGame, 3895, 5, 1200, 600, 0, 0, {}, A::kNone, "毒の杖", "どくのつえ",
     "力とHPが下がり、鈍足になる。", "", {"毒", "毒杖", "毒の杖"}},
    {R::kDragon, C::kCommon, E::kGame, 3887, 5, 2000, 1000, 0, 0, {}, A::kNone, "ドラゴンロッド", "どらごんろっど",
     "炎のダメージを与える。", "", {"炎", "火炎", "火炎杖", "火炎の杖", "", "", "ドラゴンロッド"}},
    {R::kFaito, C::kCommon, E::kRoutineId, kNoRoutine, 5, 2000, 1000, 80, 0, {}, A::kNone, "ファイトの杖",
     "ファイトのつえ", "攻撃力と防御力が上昇。", "", {"フ", "ﾌｧｲﾄ", "ﾌｧｲﾄ杖", "ﾌｧｲﾄの杖", "", "ファイトの杖"}},
    {R::kFubuki, C::kCommon, E::kGame, 3897, 5, 1200, 600, 0, 0, {}, A::kNone, "吹雪の杖", "ふぶきのつえ",
     "氷状態になる。", "", {"氷", "吹雪", "吹雪杖", "吹雪の杖"}},
    {R::kFukoutane, C::kCommon, E::kGame, 3883, 5, 4500, 2250, 0, 0, {}, A::kNone, "凶の杖", "きょうのつえ",
     "レベルを3下げる。", "", {"凶", "凶杖", "凶の杖"}},
    {R::kFuuma, C::kCommon, E::kGame, 4043, 50, 100000, 5000, 0, 0, {}, A::kNone, "風魔の杖", "ふうまのつえ",
     "1000ダメージ。", "", {"風", "風魔", "風魔杖", "風魔の杖"}},
    {R::kGitan1, C::kCommon, E::kRoutineId, kNoRoutine, 5, 2000, 1000, 0, 0, {}, A::kDescription, "ガマラの杖",
     "がまらのつえ", "ギタン減る。", "", {"銭", "", "ガマラ", "ガマラ杖", "ガマラの杖"}},
    {R::kGitan2, C::kCommon, E::kRoutineId, kNoRoutine, 5, 2000, 1000, 0, 0, {}, A::kDescription, "ガマグッチの杖",
     "がまぐっちのつえ", "ギタン減る。", "", {"銭", "", "", "ガマグチ", "ガマグッチ", "ガマグッチ杖", "ガマグッチの杖"}},
    {R::kGitan3, C::kCommon, E::kRoutineId, kNoRoutine, 5, 2000, 1000, 0, 0, {}, A::kDescription, "ガマゴンの杖",
     "ガマゴンのつえ", "ギタン減る。", "", {"銭", "", "", "ガマゴン", "ガマゴン杖", "ガマゴンの杖"}},
    {R::kHaritsuke, C::kCommon, E::kRoutineId, kNoRoutine, 5, 800, 400, 76, 0, {}, A::kNone, "カゲぬいの杖",
     "かげぬいのつえ", "移動できなくする。", "", {"縫", "影縫", "影縫杖", "影縫の杖", "影ぬいの杖", "カゲぬいの杖"}},
    {R::kIkazuchi, C::kOwn, E::kNone, kNoRoutine, 5, 2000, 1000, 0, 0, {{{464, 4123}}}, A::kNone, "いかずちの杖",
     "いかずちのつえ", "いかずち弾を飛ばしてダメージ。", "", {"雷", "雷杖", "雷の杖", "", "", "いかずちの杖"}},
    {R::kIkazuchiOrg, C::kOwn, E::kRoutineId, kNoRoutine, kNoChargeBase, kNoStaffPrice, kNoStaffPrice, 0, 0,
     {{{464, 0, StaffFieldSource::kSecondRoutine}}}, A::kNone, "いかずちの杖", "いかずちのつえ",
     "いかずち弾を飛ばしてダメージ。", "", {"雷", "雷杖", "雷の杖", "", "", "いかずちの杖"}},
    {R::kJoubutsu, C::kCommon, E::kGame, 3890, 5, 3000, 1500, 0, 0, {}, A::kNone, "成仏の杖", "成仏のつえ",
     "ゴースト系を成仏させる。", "", {"仏", "成仏", "成仏杖", "成仏の杖"}},
    {R::kKaifuku2, C::kCommon, E::kRoutineId, kNoRoutine, 10, 800, 400, 0, 0, {}, A::kNone, "回復の杖",
     "かいふくのつえ", "振った相手のHPが\n全回復する。", "", {"回", "回復", "回復杖", "回復の杖"}},
    {R::kKiguni, C::kCommon, E::kGame, 3901, 5, 2500, 1200, 0, 0, {}, A::kNone, "キグニ族の杖", "きぐにぞくのつえ",
     "20Tキグニ状態になる。", "", {"狂", "狂杖", "狂の杖", "", "キグニ族杖", "キグニ族の杖"}},
    {R::kKonran, C::kCommon, E::kGame, 3910, 5, 2000, 1000, 0, 0, {}, A::kNone, "混乱の杖", "こんらんのつえ",
     "20T混乱状態になる。", "", {"混", "混乱", "混乱杖", "混乱の杖"}},
    {R::kMadou, C::kCommon, E::kNone, kNoRoutine, 5, 800, 400, 0, 0, {}, A::kNone, "魔道の杖", "まどうのつえ",
     "以下のいずれかの効果\n睡眠・混乱・鈍足・ワープ", "", {"道", "魔道", "魔道杖", "魔道の杖"}},
    {R::kMahou, C::kOwn, E::kGame, 3900, 5, 1000, 500, 0, 0, Fields(kOwnMahou), A::kNone, "魔法の杖", "まほうのつえ",
     "色々なアイテムと合成できる。", "", {"魔", "魔法", "魔法杖", "魔法の杖"}},
    {R::kMemawashi, C::kCommon, E::kGame, 3896, 5, 1200, 600, 0, 0, {}, A::kNone, "目回しの杖", "めまわしのつえ",
     "10T混乱状態になる。", "", {"混", "目回", "目回杖", "目回の杖", "目回しの杖"}},
    {R::kMetsubushi, C::kCommon, E::kRoutineId, kNoRoutine, 5, 2000, 1000, 70, 0, {}, A::kNone, "目潰しの杖",
     "めつぶしのつえ", "直進する事しか出来なくなる。", "", {"潰", "目潰", "目潰杖", "目潰の杖", "目潰しの杖"}},
    // +404 counts down to the next loss of charges, +504 is that loss.
    {R::kMizugame, C::kCommon, E::kGame, 3984, 5, 2000, 1000, 0, 0, {{{404, 37}, {504, 37}}}, A::kNone, "消化の杖",
     "しょうかのつえ", "水(酸)を飛ばして武器を錆びさせる", "", {"消", "消化", "消化杖", "消化の杖"}},
    {R::kMuteki, C::kCommon, E::kGame, 3889, 10, 3000, 1500, 0, 0, {}, A::kNone, "守りの杖", "まもりのつえ",
     "無敵状態になる。", "", {"守", "守り", "守り杖", "守りの杖"}},
    {R::kNedayashi, C::kCommon, E::kGame, 3925, 10, 5000, 250, 0, 0, {}, A::kNone, "ねだやしの杖", "ねだやしのつえ",
     "ねだやす。", "", {"絶", "根絶", "根絶杖", "根絶の杖"}},
    {R::kNormalIchishino, C::kCommon, E::kGame, 3998, 5, 1200, 600, 0, 0, {}, A::kNone, "一時しのぎの杖",
     "いちじしのぎのつえ", "相手を階段の上に飛ばし、\n金縛り状態にする。", "",
     {"一", "一時", "しのぎ", "いちしの", "いちしの杖", "一時しのぎ杖", "一時しのぎの杖"}},
    {R::kOtogiri, C::kCommon, E::kGame, 3879, 5, 1000, 500, 0, 0, {}, A::kNone, "弟切草の杖", "おとぎりそうのつえ",
     "HPを回復する。", "", {"弟", "弟杖", "弟の杖", "弟切の杖", "弟切草の杖"}},
    {R::kOuen, C::kCommon, E::kRoutineId, kNoRoutine, 5, 3000, 1500, 0, 0, {}, A::kNone, "応援の杖", "おうえんのつえ",
     "がんばれー。", "", {"援", "応援", "応援杖", "応援の杖"}},
    {R::kShiawase, C::kCommon, E::kGame, 3880, 5, 3000, 1500, 0, 0, {}, A::kNone, "しあわせ草の杖",
     "しあわせそうのつえ", "レベルを1上げる。", "", {"幸", "幸草", "幸草杖", "幸草の杖"}},
    {R::kSuimin, C::kCommon, E::kGame, 3897, 5, 1200, 600, 0, 0, {}, A::kNone, "睡眠の杖", "すいみんのつえ",
     "5T睡眠状態になる。", "", {"眠", "睡眠", "睡眠杖", "睡眠の杖"}},
    {R::kTakatobi, C::kCommon, E::kGame, 3898, 5, 1200, 600, 0, 0, {}, A::kNone, "高とばしの杖", "たかとばしのつえ",
     "高とばす。", "", {"高", "高飛", "高飛杖", "高とばし", "", "高とばしの杖"}},
    {R::kTobitsuki, C::kOwn, E::kRoutineId, kNoRoutine, 10, 800, 400, 0, 0, Fields(kOwnTobitsuki), A::kNone,
     "とびつきの杖", "とびつきのつえ", "体当じゃないよ！", "", {"飛", "", "", "とびつき", "", "とびつきの杖"}},
    {R::kToumei, C::kCommon, E::kRoutineId, kNoRoutine, 5, 2000, 1000, 84, 0, {}, A::kNone, "とうめいの杖",
     "とうめいのつえ", "透明になっても特殊攻撃を使用するので注意。", "",
     {"透", "透明", "透明杖", "透明の杖", "", "とうめいの杖"}},
    {R::kYarisugo2, C::kCommon, E::kGame, 3982, 2, 4000, 2000, 0, game::ItemRecord::kFlagCorrosionProof, {},
     A::kNone, "とじこめの杖", "とじこめのつえ", "壺にとじこめる。", "",
     {"閉", "壺閉", "壺閉杖", "壺閉の杖", "", "とじこめの杖"}},
    {R::kYarisugo, C::kCommon, E::kGame, 3982, 5, 800, 400, 0, 0, {}, A::kNone, "やりすごしの杖", "やりすごしのつえ",
     "やりすごし状態になる。", "", {"隠", "壺入", "壺入杖", "壺入の杖", "", "", "やりすごしの杖"}},
}};

// Runs during compilation and compares each entry's own row with its position. With kDamage at
// index 0, kDokukeshi must have the value 1; swapping those two entries makes the first comparison
// fail.
constexpr bool RowsInOrder() {
    // Goes by the array's full size, not by the number of entries written out. A row added to
    // StaffRow but forgotten at the end of the table leaves an empty last entry, whose row does
    // not match its index.
    for (std::size_t i = 0; i < kStaffDefinitions.size(); ++i) {
        if (static_cast<std::size_t>(kStaffDefinitions[i].row) != i) return false;
    }
    return true;
}
// StaffDefinitionOf finds an entry by position alone, so a misplaced row would give one staff the
// names, prices and routine of another. Stopping the build here keeps that from showing up only in
// play.
static_assert(RowsInOrder(), "the staff table is indexed by StaffRow");

// The gitan staffs share everything but their names (SetCommonInfo).
constexpr bool GitanRowsShareTheirParts() {
    // The first gitan row is the reference. If both others equal it, they also equal each other,
    // so two comparisons cover all three.
    const StaffDefinition& first = kStaffDefinitions[static_cast<std::size_t>(R::kGitan1)];
    // The rows are named by hand, so a further gitan staff is checked only once it is added to
    // this list.
    for (const R row : {R::kGitan2, R::kGitan3}) {
        const StaffDefinition& other = kStaffDefinitions[static_cast<std::size_t>(row)];
        // Descriptions are compared along with the numbers. If kGitan2 were given a buying price
        // of 2500 while kGitan1 stayed at 2000, this condition would hold and the build would
        // stop.
        if (other.common != first.common || other.effect != first.effect || other.chargeBase != first.chargeBase ||
            other.buyPrice != first.buyPrice || other.sellPrice != first.sellPrice ||
            other.description != first.description || other.amountText != first.amountText) {
            return false;
        }
    }
    return true;
}
// A new charge base, price or description for one gitan staff therefore has to be entered in all
// three rows in the same edit.
static_assert(GitanRowsShareTheirParts(), "the gitan rows differ only in their names");

}  // namespace

// Hands out the table itself, not a copy. It is constant and lives as long as the program, so
// callers may keep references into it.
const std::array<StaffDefinition, kStaffRowCount>& StaffDefinitions() { return kStaffDefinitions; }

// Indexes directly, with no range check: the row must be one of the table's rows, below
// kStaffRowCount. RowsInOrder guarantees that the entry found carries the same row as the one
// asked for.
const StaffDefinition& StaffDefinitionOf(StaffRow row) { return kStaffDefinitions[static_cast<std::size_t>(row)]; }

}  // namespace items

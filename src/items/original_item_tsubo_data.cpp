/*
 * Keeps two constant tables, the pot definitions and a price list of item kinds, and hands out
 * references into them. Lookups trust the order of the rows: a pot is found by using its enum
 * value as an index, and a price range by scanning for the first entry past a bound. The static
 * assertions prove that order while compiling, so a misplaced row stops the build instead of
 * giving wrong results at run time. An amount goes through KaimonoRangeOf, which answers with two
 * positions in the price list, and the caller reads the entries through KaimonoPriceTable.
 */
#include <algorithm>

#include "items/original_item_tsubo.h"

namespace items {

namespace {

// The fields every pot shares, as the game's storage pot carries them.
constexpr std::uint16_t kPotLook = 14;
// Taken by the kHanjuuryokuBig and kTojikome rows in place of kPotLook.
constexpr std::uint16_t kHeavyLook = 16;
constexpr std::uint16_t kPotRoutine = 4052;
constexpr std::uint16_t kPotWord460 = 4084;
// Not shared by the whole table: kAttack, kOmikuji, kSend, kSend2 and kShiji hold 0 in this
// column.
constexpr std::uint16_t kPotPriceStep = 5;
// The closing pot's, as the game's kind 389 carries them.
constexpr std::uint16_t kClosingRoutine = 3982;
// An explicit 0 for the kTojikome row, in the column where the other rows hold kPotWord460.
constexpr std::uint16_t kClosingWord460 = 0;
// Set on the pots the hero should not see into.
constexpr std::uint8_t kHidden = 0x08;
constexpr std::uint8_t kNoBits = 0;

using R = TsuboRow;
// The first column is the row itself and must match its position; the second is the base row. A
// root names itself as base, while kKairo points at kGaibara, and kOmikuji and kReizouko point at
// kTakara, which is why those three can leave the description empty. A new pot needs its enum
// value, the row count and its place here changed together.
constexpr std::array<TsuboDefinition, kTsuboRowCount> kTsuboDefinitions = {{
    {R::kAhokusai, R::kAhokusai, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 1000, 500, kNoBits,
     "アホくさい壺", "あほくさいつぼ", "ガイバラが作った\nアホくさいふんいきの壺だぞ"},
    {R::kAttack, R::kAttack, kPotLook, kPotRoutine, kPotWord460, 0, 10, 5, kHidden, "攻撃の壺", "こうげきのつぼ",
     "入れたアイテムで相手を攻撃できる。"},
    {R::kBunretsu, R::kBunretsu, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 5000, 2000, kNoBits, "分裂の壺",
     "ぶんれつのつぼ", "アイテムは1つづつ入れる事"},
    {R::kFuusen, R::kFuusen, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 4000, 2000, kNoBits, "風船つきの壺",
     "ふうせんつきのつぼ", "壺の中のアイテムは重量0"},
    {R::kGaibara, R::kGaibara, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 1000, 500, kNoBits, "ガイバラの壺",
     "がいばらのつぼ", "中にアイテムが詰まってる。"},
    {R::kKairo, R::kGaibara, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 1000, 500, kNoBits, "回路の壺",
     "かいろのつぼ", ""},
    {R::kHanjuuryokuBig, R::kHanjuuryokuBig, kHeavyLook, kPotRoutine, kPotWord460, kPotPriceStep, 10000, 5000,
     kNoBits, "反重力物質", "はんじゅうりょく", "持っていると重量-50"},
    {R::kKaimono, R::kKaimono, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 1200, 600, kNoBits, "買い物袋",
     "かいものぶくろ", "ギタンを入れると\nその値段以下のアイテムに変化する。"},
    {R::kKajiya, R::kKajiya, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 4000, 2000, kNoBits, "鍛冶屋の壺",
     "かじやのつぼ", "かじや→おじや→おやじ"},
    {R::kKayaku, R::kKayaku, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 1000, 500, kNoBits, "火薬の壺",
     "かやくのつぼ", "中に大砲の弾が入っているぞ"},
    {R::kKyouka, R::kKyouka, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 15000, 7500, kNoBits, "強化の壺",
     "きょうかのつぼ", "初代仕様。\n1F進むごとに強化。"},
    {R::kNormal, R::kNormal, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 1000, 500, kNoBits, "普通の壺",
     "ふつうのつぼ", "アイテムを入れれるだけの壺。"},
    {R::kOharai, R::kOharai, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 1000, 500, kNoBits, "おはらいの壺",
     "おはらいのつぼ", "入れたアイテムの呪いを解く"},
    {R::kOnigiri, R::kOnigiri, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 1000, 500, kNoBits, "おにぎりの壺",
     "おにぎりのつぼ", "太る壺"},
    {R::kTakara, R::kTakara, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 4000, 2000, kNoBits, "宝の壺",
     "たからのつぼ", "入れたアイテムが\n特定アイテムに変化する。"},
    {R::kOmikuji, R::kTakara, kPotLook, kPotRoutine, kPotWord460, 0, 3000, 1000, kNoBits, "おみくじの壺",
     "おみくじのつぼ", ""},
    {R::kReizouko, R::kTakara, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 5000, 2000, kNoBits, "冷蔵庫の壺",
     "れいぞうこのつぼ", ""},
    {R::kSend, R::kSend, kPotLook, kPotRoutine, kPotWord460, 0, 10, 5, kHidden, "送信の壺", "そうしんのつぼ",
     "入れたアイテムを相手に送れる。"},
    {R::kSend2, R::kSend2, kPotLook, kPotRoutine, kPotWord460, 0, 10, 5, kHidden, "送信の壺", "そうしんのつぼ",
     "入れたアイテムをその階に埋める。"},
    {R::kShiji, R::kShiji, kPotLook, kPotRoutine, kPotWord460, 0, 10, 5, kNoBits, "指示の壺", "しじのつぼ",
     "メモに書いた言葉で\nエレキに指示が出せる"},
    {R::kTojikome, R::kTojikome, kHeavyLook, kClosingRoutine, kClosingWord460, kPotPriceStep, 2000, 1000, kHidden,
     "とじこめの壺", "とじこめのつぼ", "敵に投げると閉じ込めるぞ。"},
    {R::kUppun, R::kUppun, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 2000, 1000, kNoBits,
     "うっぷんばらしの壺", "うっぷんばらしのつぼ", "中に地雷が詰まってる。"},
    {R::kWarenai, R::kWarenai, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 2000, 1000, kHidden, "割れない壺",
     "われないつぼ", "アイテムを入れても何もおこらない。"},
    {R::kYataba, R::kYataba, kPotLook, kPotRoutine, kPotWord460, kPotPriceStep, 3000, 1500, kNoBits, "矢束の壺",
     "やたばのつぼ", "ギタンを入れると木の矢になる\n1本20G"},
}};

// Compares each row's own enum value with its index. TsuboDefinitionOf and BasesAreRoots index the
// table by that value without searching, so two swapped rows would otherwise hand out each other's
// definition.
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kTsuboDefinitions.size(); ++i) {
        if (static_cast<std::size_t>(kTsuboDefinitions[i].row) != i) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "the pot table is indexed by TsuboRow");

// A base row is a row of its own (one level only) and gives the description
// its derived rows leave empty.
constexpr bool BasesAreRoots() {
    for (const TsuboDefinition& pot : kTsuboDefinitions) {
        // Indexing by enum value is valid here because RowsInOrder has been asserted above.
        const TsuboDefinition& base = kTsuboDefinitions[static_cast<std::size_t>(pot.base)];
        // The base must name itself, which rules out chains: if kTakara were given another base,
        // kOmikuji and kReizouko would fail here. It must also have a text, since a derived row
        // with an empty description relies on it.
        if (base.base != base.row || base.description.empty()) return false;
        if (pot.base == pot.row && pot.description.empty()) return false;
    }
    return true;
}
static_assert(BasesAreRoots(), "derived pot rows name a root row");

// Columns are price, kind and a third value that is 0 throughout. Entries rise by price, and equal
// prices rise by kind, as in {100, 145} before {100, 147}. Insert a new entry at its sorted place
// and raise kKaimonoPriceCount with it.
constexpr std::array<KaimonoPrice, kKaimonoPriceCount> kKaimonoPrices = {{
    {20, 129, 0},    {40, 150, 0},    {50, 178, 0},    {60, 130, 0},    {80, 131, 0},    {100, 145, 0},
    {100, 147, 0},   {100, 157, 0},   {100, 174, 0},   {100, 175, 0},   {120, 132, 0},   {150, 142, 0},
    {200, 133, 0},   {200, 148, 0},   {200, 151, 0},   {200, 206, 0},   {300, 149, 0},   {300, 168, 0},
    {300, 176, 0},   {300, 177, 0},   {300, 179, 0},   {300, 182, 0},   {400, 1, 0},     {400, 46, 0},
    {400, 163, 0},   {400, 164, 0},   {400, 165, 0},   {400, 170, 0},   {400, 171, 0},   {500, 158, 0},
    {500, 159, 0},   {500, 160, 0},   {500, 191, 0},   {500, 192, 0},   {500, 217, 0},   {500, 224, 0},
    {500, 352, 0},   {700, 2, 0},     {700, 181, 0},   {800, 356, 0},   {800, 359, 0},   {800, 364, 0},
    {800, 367, 0},   {800, 370, 0},   {800, 372, 0},   {800, 373, 0},   {800, 376, 0},   {1000, 180, 0},
    {1000, 202, 0},  {1000, 209, 0},  {1000, 212, 0},  {1000, 213, 0},  {1000, 218, 0},  {1000, 221, 0},
    {1000, 222, 0},  {1000, 371, 0},  {1000, 392, 0},  {1000, 393, 0},  {1000, 399, 0},  {1200, 3, 0},
    {1200, 48, 0},   {1200, 196, 0},  {1200, 203, 0},  {1200, 204, 0},  {1200, 208, 0},  {1200, 357, 0},
    {1200, 358, 0},  {1200, 361, 0},  {1200, 388, 0},  {1200, 400, 0},  {1500, 172, 0},  {1500, 173, 0},
    {1500, 195, 0},  {1500, 198, 0},  {1500, 199, 0},  {1500, 219, 0},  {1500, 220, 0},  {1500, 223, 0},
    {1500, 391, 0},  {1500, 396, 0},  {1600, 57, 0},   {1800, 37, 0},   {2000, 40, 0},   {2000, 45, 0},
    {2000, 68, 0},   {2000, 83, 0},   {2000, 86, 0},   {2000, 90, 0},   {2000, 101, 0},  {2000, 104, 0},
    {2000, 161, 0},  {2000, 166, 0},  {2000, 169, 0},  {2000, 193, 0},  {2000, 197, 0},  {2000, 210, 0},
    {2000, 211, 0},  {2000, 225, 0},  {2000, 355, 0},  {2000, 360, 0},  {2000, 362, 0},  {2000, 363, 0},
    {2000, 366, 0},  {2000, 368, 0},  {2000, 389, 0},  {2000, 394, 0},  {2000, 398, 0},  {2400, 52, 0},
    {2500, 365, 0},  {2500, 369, 0},  {2500, 377, 0},  {3000, 19, 0},   {3000, 29, 0},   {3000, 39, 0},
    {3000, 96, 0},   {3000, 99, 0},   {3000, 105, 0},  {3000, 109, 0},  {3000, 167, 0},  {3000, 201, 0},
    {3000, 353, 0},  {3000, 354, 0},  {3500, 8, 0},    {3500, 22, 0},   {3500, 47, 0},   {4000, 51, 0},
    {4000, 64, 0},   {4000, 71, 0},   {4000, 87, 0},   {4000, 94, 0},   {4000, 95, 0},   {4000, 205, 0},
    {4000, 397, 0},  {4500, 13, 0},   {5000, 7, 0},    {5000, 14, 0},   {5000, 25, 0},   {5000, 31, 0},
    {5000, 58, 0},   {5000, 98, 0},   {5000, 106, 0},  {5000, 107, 0},  {5000, 401, 0},  {5500, 75, 0},
    {5800, 5, 0},    {6000, 28, 0},   {6000, 49, 0},   {6000, 59, 0},   {6000, 66, 0},   {6000, 84, 0},
    {6000, 85, 0},   {7500, 100, 0},  {7500, 108, 0},  {7500, 214, 0},  {8000, 20, 0},   {8000, 24, 0},
    {8000, 34, 0},   {8000, 73, 0},   {10000, 4, 0},   {10000, 10, 0},  {10000, 17, 0},  {10000, 54, 0},
    {10000, 55, 0},  {10000, 56, 0},  {10000, 67, 0},  {10000, 81, 0},  {10000, 103, 0}, {12000, 53, 0},
    {12000, 82, 0},  {13000, 61, 0},  {15000, 6, 0},   {15000, 12, 0},  {15000, 50, 0},  {15000, 65, 0},
    {15000, 88, 0},  {15000, 92, 0},  {15000, 97, 0},  {15000, 390, 0}, {16000, 27, 0},  {20000, 26, 0},
    {20000, 32, 0},  {20000, 69, 0},
}};

// Checks neighbouring pairs, which is enough to prove the order of the whole list. KaimonoRangeOf
// depends on it: in a sorted list the first price past a bound separates all lower prices from all
// higher ones.
constexpr bool PricesInOrder() {
    for (std::size_t i = 1; i < kKaimonoPrices.size(); ++i) {
        const KaimonoPrice& a = kKaimonoPrices[i - 1];
        const KaimonoPrice& b = kKaimonoPrices[i];
        // The >= on the kind also rejects an exact duplicate of price and kind. The same kind
        // listed under two different prices would pass.
        if (a.price > b.price || (a.price == b.price && a.kind >= b.kind)) return false;
    }
    return true;
}
static_assert(PricesInOrder(), "the price list is ordered by price, then kind");

}  // namespace

const std::array<TsuboDefinition, kTsuboRowCount>& TsuboDefinitions() { return kTsuboDefinitions; }

// There is no range check, so the row must be a real enum value below kTsuboRowCount. The
// definition comes back as stored: for kOmikuji the description is empty, and the text has to be
// fetched through its base, kTakara.
const TsuboDefinition& TsuboDefinitionOf(TsuboRow row) { return kTsuboDefinitions[static_cast<std::size_t>(row)]; }

// The positions answered by KaimonoRangeOf are indexes into this array.
const std::array<KaimonoPrice, kKaimonoPriceCount>& KaimonoPriceTable() { return kKaimonoPrices; }

// Selects prices from half the amount up to 1.3 times the amount. The first position is the
// earliest entry in that span and the second is one past its last entry. For 1000 the bounds are
// 500 and 1300, giving {29, 70}: entry 29 is {500, 158} and entry 70, the first beyond the span,
// is {1500, 172}. Amounts below 16 give {0, 0}, an empty range, because even 15 * 1.3 = 19.5 stays
// under the lowest price, 20.
KaimonoRange KaimonoRangeOf(std::uint32_t amount) {
    const auto begin = kKaimonoPrices.begin();
    const auto end = kKaimonoPrices.end();
    // Integer division rounds down, so 41 still admits the price 20, while 42 starts at 21 and
    // skips it.
    const std::int64_t half = amount / 2;
    // Computed in double, so a large 32-bit amount cannot wrap around when multiplied.
    const double most = static_cast<double>(amount) * 1.3;
    const auto first = std::find_if(begin, end, [half](const KaimonoPrice& p) { return p.price >= half; });
    // The strict comparison keeps a price equal to the upper bound inside the range: for 10000 the
    // bound is 13000, and {13000, 61} is included.
    const auto last = std::find_if(begin, end, [most](const KaimonoPrice& p) { return p.price > most; });
    // From 40002 on, half the amount exceeds the highest price, 20000. The start then falls back
    // to 0 while the second position is the list's size, so the range covers the whole table.
    return {first == end ? 0 : static_cast<std::size_t>(first - begin), static_cast<std::size_t>(last - begin)};
}

}  // namespace items

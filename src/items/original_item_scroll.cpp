/*
 * Defines the custom scrolls and writes them into the game, using one table for prices and texts
 * and smaller ones for what differs. Technique scrolls take their routine, variable and trigger
 * value from kTechniqueValues and write a generated routine through WriteTechniqueItemData. Plain
 * scrolls name a routine in the main table, and some also overwrite operands and a message in the
 * game's ITEM code. In both cases the info step fills the item object first and WriteItemData then
 * carries it to the game. Compile-time checks tie the tables together, so a row added to one
 * without its partner stops the build.
 */
#include "items/original_item_scroll.h"

#include <string>

#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_module_patches.h"
#include "game/records/item_record.h"
#include "game/script/item_scroll_routines.h"

namespace items {

namespace {

using game::ItemRecord;

constexpr std::uint16_t kScrollLook = 11;
constexpr std::uint16_t kScrollWord462 = 4070;
constexpr game::ObjField<std::uint16_t> kWord462 = ItemRecord::kDefinitionWords[7];
// A routine of 0 marks a technique scroll, whose real routine is in kTechniqueValues. It is a
// marker for the checks below and is not the value that SetScrollInfo stores.
constexpr std::uint16_t kTechnique = 0;

using R = ScrollRow;
// Rows must stand in ScrollRow order, because lookups use the enumerator as the index. Name forms
// are matched by position, so a skipped form needs its empty entry: kJobOugonmamuru fills forms 0,
// 1 and 4.
constexpr std::array<ScrollDefinition, kScrollRowCount> kScrollDefinitions = {{
    {R::kBubble, kScrollLook, kTechnique, 25000, 400, "バブルの巻物", "ばぶるのまきもの",
     "全ての項目の景気がBubbleになる。", {"バ", "バブ", "バブル"}, "景気がかなり良くなった！"},
    {R::kChouFukeiki, kScrollLook, kTechnique, 400, 200, "超不景気の巻物", "ちょうふけいき",
     "全ての項目の景気がBurstになる。", {"不", "超不", "超不景", "超不景気"}, "景気がかなり悪くなった！"},
    {R::kFukeiki, kScrollLook, kTechnique, 2000, 1000, "不景気の巻物", "ふけいきのまきもの",
     "全ての項目の景気が１段階悪くなる。", {"不", "不景", "不景気"}, "景気が悪くなった！"},
    {R::kFuuin, kScrollLook, 3965, 1000, 500, "封印の巻物", "ふういんのまきもの",
     "フロアにいる者は\n敵味方関係なく封印状態になる。", {"封印", "封印　", "封印　　", "封印　　　"}, {}},
    {R::kIkasushi, 0, 3976, 10000, 5000, "いかすしの巻物", "いかすしのまきもの", "おいし～いイカのおすしだよっ！",
     {"いか", "いか　", "いかすし", "いかすし　"}, {}},
    {R::kJobBudouka, kScrollLook, kTechnique, 3000, 1500, "武闘家の心得", "ぶとうかのこころえ",
     "読むと武闘家に転職できる", {"武", "武闘", "武闘家"}, "転職した！"},
    {R::kJobKeiken2, kScrollLook, kTechnique, 20000, 10000, "職業経験の聖書", "せいしょ", "職業レベルが1あがる",
     {"聖", "聖書", "", "職業聖書"}, "かなりの経験を積んだ！"},
    {R::kJobKeiken, kScrollLook, kTechnique, 10000, 5000, "職業経験の書", "しょくぎょうけいけん",
     "職業経験がそこそこ増える", {"経", "経験", "", "職業経験"}, "経験を積んだ！"},
    {R::kJobMahoutsukai, kScrollLook, kTechnique, 3000, 1500, "魔法使いの心得", "まほうつかいのこころえ",
     "読むと魔法使いに転職できる", {"魔", "魔法", "魔法使", "魔法使い"}, "転職した！"},
    {R::kJobMamonotsukai, kScrollLook, kTechnique, 3000, 1500, "モンスターハート", "もんすたーはーと",
     "読むと魔物使いに転職できる", {"マ", "魔物", "魔物使", "魔物使い"}, "転職した！"},
    {R::kJobOugonmamuru, kScrollLook, kTechnique, 20000, 10000, "黄金マムルの悟り", "おうごんまむるのさとり",
     "このあたり一帯のマムルを統べる", {"金", "黄金", "", "", "黄金マムル"}, "転職した！"},
    {R::kJobSenshi, kScrollLook, kTechnique, 3000, 1500, "戦士の心得", "せんしのまきもの", "読むと戦士へ転職できる",
     {"戦", "戦士"}, "転職した！"},
    {R::kJobShounin, kScrollLook, kTechnique, 3000, 1500, "商人の心得", "しょうにんのこころえ",
     "読むと商人に転職できる", {"商", "商人"}, "転職した！"},
    {R::kJobSouryo, kScrollLook, kTechnique, 3000, 1500, "僧侶の心得", "そうりょのこころえ",
     "読むと僧侶に転職できる", {"僧", "僧侶"}, "転職した！"},
    {R::kJouiTenshoku, kScrollLook, kTechnique, 5000, 2500, "上位職の巻物", "じょういしょく",
     "読むと上位職へ転職できる", {"上", "上位", "上位職"}, "上位職へ転職した！"},
    {R::kKeikiKaifuku, kScrollLook, kTechnique, 5000, 2500, "景気回復の巻物", "けいきかいふく",
     "全ての項目の景気が１段階良くなる。", {"回", "景回", "景回復", "景気回復"}, "景気が良くなった！"},
    {R::kKuchinashi, kScrollLook, 3953, 1500, 750, "くちなしの巻物", "くちなしのまきもの", "口が使えなくなる。",
     {"口無", "口無　", "くちなし", "くちなし　"}, {}},
    {R::kStable, kScrollLook, kTechnique, 1000, 500, "景気安定の巻物", "けいきあんてい",
     "全ての項目の景気がStableに１段階近づく。", {"安", "景安", "景安定", "景気安定"}, "景気が安定した！"},
    {R::kTekikasoku, kScrollLook, 3944, 1000, 500, "敵加速の巻物", "てきかそくのまきもの",
     "モンスターの動きが速くなる。", {"敵速", "敵加速", "敵加速　", "敵加速　　"}, {}},
    {R::kTenshoku, kScrollLook, kTechnique, 800, 400, "転職の巻物", "てんしょくのまきもの",
     "読むと下位職へ転職できる", {"転", "転職"}, "転職した！"},
    {R::kZange, kScrollLook, kTechnique, 2000, 1000, "ざんげの巻物", "ざんげのまきもの", "反省文",
     {"ざ", "反省", "ざんげ"}, "ざんげした！"},
}};

// Evaluated at compile time: inserting a row out of order fails the build instead of giving a
// scroll its neighbour's prices and texts.
constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < kScrollDefinitions.size(); ++i) {
        if (static_cast<std::size_t>(kScrollDefinitions[i].row) != i) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "the scroll table is indexed by ScrollRow");

// The columns are the row, the routine id and the trigger value. Neither number identifies a
// scroll by itself: 3950 and trigger value 1 both occur for kBubble and kZange, so lookups have to
// go by row.
constexpr TechniqueScrollValues kTechniqueValues[] = {
    {R::kBubble, 3950, 1},          {R::kKeikiKaifuku, 4049, 2},    {R::kFukeiki, 3911, 3},
    {R::kChouFukeiki, 3953, 4},     {R::kStable, 3933, 5},          {R::kTenshoku, 3978, 1},
    {R::kJouiTenshoku, 4049, 2},    {R::kJobSenshi, 3911, 3},       {R::kJobMahoutsukai, 3953, 4},
    {R::kJobSouryo, 4076, 5},       {R::kJobShounin, 3950, 6},      {R::kJobBudouka, 4091, 7},
    {R::kJobMamonotsukai, 4064, 8}, {R::kJobOugonmamuru, 3977, 9},  {R::kJobKeiken, 3965, 10},
    {R::kJobKeiken2, 3951, 11},     {R::kZange, 3950, 1},
};

// Exactly the technique rows (routine 0) have values.
constexpr bool ValuesCoverTheTechniqueRows() {
    std::size_t techniqueRows = 0;
    for (const ScrollDefinition& scroll : kScrollDefinitions) {
        if (scroll.routine != kTechnique) continue;
        ++techniqueRows;
        std::size_t found = 0;
        for (const TechniqueScrollValues& values : kTechniqueValues) found += values.row == scroll.row ? 1 : 0;
        // No match means a technique scroll without values; two would leave the second
        // unreachable, as the lookup returns the first.
        if (found != 1) return false;
    }
    // Each technique row has one match by now, so equal totals (17 and 17) also rule out a value
    // row that belongs to a plain scroll.
    return techniqueRows == std::size(kTechniqueValues);
}
static_assert(ValuesCoverTheTechniqueRows(), "one value row per technique scroll");

// The operand bytes a plain scroll rewrites in the game's ITEM code.
void WriteFuuinOperands() { game::WriteGameByteList(game::DataOffsets{0x7722A, 0x7722E}, {0x9A, 0xFF}); }
void WriteKuchinashiOperands() { game::PatchItem77DE0(0x4F, 0x9A, 0xFF); }
void WriteTekikasokuOperands() {
    game::WriteGameByteList(game::DataOffsets{0x76D7F, 0x76D88, 0x76DA3, 0x76DA7}, {0x3A, 0x4B, 0xAC, 0xFF});
}

// A plain scroll's rewrite of the game's ITEM code: operands, and a message
// of exactly the length of the game's own at that offset.
struct ScrollCode {
    // Matched against the scroll's row when it is written. A plain scroll without an entry, such
    // as kIkasushi, keeps the game's code as it is.
    ScrollRow row;
    void (*writeOperands)();
    std::uint32_t messageOffset;
    std::string_view message;
    // Counted in bytes without the terminating NUL, since it is compared with the size of a
    // string_view.
    std::size_t gameMessageLength;
};
// The lengths hold only when the literals are compiled in a two-byte Japanese encoding: the 11
// characters for kFuuin give 22 bytes, while UTF-8 would give 33 and fail the check below. An
// ASCII space counts one byte, so kTekikasoku has 12 * 2 + 1 = 25.
constexpr ScrollCode kScrollCode[] = {
    {R::kFuuin, WriteFuuinOperands, 0x772AF, "口が封じられてしまった", 22},
    {R::kKuchinashi, WriteKuchinashiOperands, 0x77E61, "口が 使えなくなってしまった！　", 31},
    {R::kTekikasoku, WriteTekikasokuOperands, 0x76DD7, "魔物の動き が速くなった！", 25},
};

constexpr bool MessagesFitTheGames() {
    for (const ScrollCode& code : kScrollCode) {
        // A longer message would run over the bytes behind the game's own, so a reworded text has
        // to be padded or cut to the exact size.
        if (code.message.size() != code.gameMessageLength) return false;
    }
    return true;
}
static_assert(MessagesFitTheGames(), "a message replaces the game's of the same length");

// The fields every scroll defines, its routine, prices and three texts.
void SetScrollDefinition(OriginalItem& item, const ScrollDefinition& scroll, std::uint16_t routine) {
    // Only the item object is filled here; nothing reaches the game until WriteItemData runs.
    item.recordFields[RecordKey(ItemRecord::kLook)] = scroll.look;
    item.recordFields[RecordKey(ItemRecord::kFlags2)] = 0;
    // The routine comes in as a parameter because the table holds just the 0 marker for technique
    // scrolls.
    item.recordFields[RecordKey(ItemRecord::kScriptRoutine)] = routine;
    item.recordFields[RecordKey(kWord462)] = kScrollWord462;
    item.recordFields[RecordKey(ItemRecord::kPriceStep)] = 0;
    item.values[ItemValue::kBuyPrice] = scroll.buyPrice;
    item.values[ItemValue::kSellPrice] = scroll.sellPrice;
    item.texts[TextId::kName] = std::string(scroll.name);
    item.texts[TextId::kReading] = std::string(scroll.reading);
    item.texts[TextId::kDescription] = std::string(scroll.description);
}

}  // namespace

const std::array<ScrollDefinition, kScrollRowCount>& ScrollDefinitions() { return kScrollDefinitions; }

// Indexes directly with no bounds check, so the row must be a real table row and not the count.
const ScrollDefinition& ScrollDefinitionOf(ScrollRow row) { return kScrollDefinitions[static_cast<std::size_t>(row)]; }

// The pointer leads into a constant table and stays valid for the whole run. Plain scrolls get
// null, which callers have to test.
const TechniqueScrollValues* TechniqueScrollValuesOf(ScrollRow row) {
    for (const TechniqueScrollValues& values : kTechniqueValues) {
        if (values.row == row) return &values;
    }
    return nullptr;
}

// Call this before SetScrollInfo, which copies routineId into the record fields. For a plain row
// nothing is changed, the flag included. Only the pointer to the flag is stored, so the byte must
// live as long as the scroll uses it.
void SetTechniqueScrollValues(OriginalItemScrollHigiBase& scroll, ScrollRow row, std::uint8_t* flag) {
    const TechniqueScrollValues* values = TechniqueScrollValuesOf(row);
    if (values == nullptr) return;
    scroll.routineId = values->routineId;
    scroll.variableId = kTechniqueScrollVariable;
    scroll.triggerValue = values->triggerValue;
    scroll.flag = flag;
}

// Reads the routineId the scroll holds at this moment: for kBubble it should already be 3950, and
// a value set afterwards would not reach the record field.
void OriginalItemScrollHigiBase::SetScrollInfo(ScrollRow row) {
    const ScrollDefinition& scroll = ScrollDefinitionOf(row);
    SetScrollDefinition(*this, scroll, routineId);
    const auto& forms = scroll.nameForms;
    SetTexts(std::string(forms[0]), std::string(forms[1]), std::string(forms[2]), std::string(forms[3]),
             std::string(forms[4]));
    message = std::string(scroll.message);
}

int OriginalItemScrollHigiBase::WriteItemData(std::uint16_t kind) {
    return WriteTechniqueItemData(kind, game::WriteScrollBubbleRoutine);
}

// Differs from the base class only in the routine writer handed on, so a job scroll must derive
// from this class to get the job-change routine.
int OriginalItemScrollHigiBaseJob::WriteItemData(std::uint16_t kind) {
    return WriteTechniqueItemData(kind, game::WriteScrollTenshokuRoutine);
}

void OriginalItemScrollPlain::SetItemInfo() {
    const ScrollDefinition& scroll = ScrollDefinitionOf(row_);
    SetScrollDefinition(*this, scroll, scroll.routine);
    for (std::size_t i = 0; i < 4; ++i) {
        // The text ids go up in steps of two: forms 0 to 3 land at name forms 4, 6, 8 and 10. A
        // fifth form in the table would not be used for a plain scroll.
        texts[TextId::NameForm(4 + 2 * static_cast<int>(i))] = std::string(scroll.nameForms[i]);
    }
}

// The item's own data is written first and its result is what the caller gets; the code rewrite
// that follows does not affect it.
int OriginalItemScrollPlain::WriteItemData(std::uint16_t kind) {
    const int result = OriginalItem::WriteItemData(kind);
    for (const ScrollCode& code : kScrollCode) {
        if (code.row != row_) continue;
        code.writeOperands();
        // As the lengths are equal, the NUL lands directly behind the message: for kFuuin at
        // 0x772AF + 22 = 0x772C5.
        game::WriteGameStrings(game::DataOffsets{code.messageOffset}, {std::string(code.message)},
                               game::NulByte::kWrite);
    }
    return result;
}

}  // namespace items

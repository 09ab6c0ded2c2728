/*
 * Finds the name an unidentified item kind is shown under and lets a caller give it another. A
 * kind leads through its identification table to an appearance index, which selects both a fixed
 * name from the lists here and, where there is one, a slot for a given name. A given name wins
 * over the fixed one. Lookups read the snapshot's copies; SetItemGivenName changes those copies
 * along with the game's memory, so later lookups see the new name.
 */
#include "game/records/appearance_names.h"

#include <algorithm>
#include <array>
#include <span>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/sjis_text.h"
#include "game/records/item_kind.h"

namespace game {

namespace {

// The position in a list is the appearance index, so entries must not be reordered or removed.
// Here index 0 is ダイヤの腕輪 and index 45 is the last one.
constexpr auto kBraceletNames = std::to_array<std::string_view>({
    "ダイヤの腕輪", "パールの腕輪", "ルビーの腕輪", "サファイアの腕輪", "サンゴの腕輪", "トルコ石の腕輪",
    "エメラルドの腕輪", "アメジストの腕輪", "オパールの腕輪", "ヒスイの腕輪", "コハクの腕輪", "トパーズの腕輪",
    "メノウの腕輪", "ジルコニアの腕輪", "ガーネットの腕輪", "アイボリーの腕輪", "ラピスラズリの腕輪",
    "アクアマリンの腕輪", "フローライトの腕輪", "タイガーアイの腕輪", "サンストーンの腕輪", "クジャク石の腕輪",
    "キャッツアイの腕輪", "クリスタルの腕輪", "ギヤマンの腕輪", "プラチナの腕輪", "トルマリンの腕輪",
    "ベッコウの腕輪", "シルバーの腕輪", "アマゾナイトの腕輪", "シトリンの腕輪", "オニキスの腕輪",
    "サードニクスの腕輪", "ヘリオドールの腕輪", "ペリドットの腕輪", "ミスリルの腕輪", "ゾイサイトの腕輪",
    "ジャスパーの腕輪", "モルガナイトの腕輪", "オリハルコンの腕輪", "ブルナイトの腕輪", "アパタイトの腕輪",
    "ヘマタイトの腕輪", "スカラベの腕輪", "アンモナイトの腕輪", "ムーンストンの腕輪",
});

constexpr auto kGrassNames = std::to_array<std::string_view>({
    "赤い草", "青い草", "黄色い草", "緑の草", "白い草", "黒い草", "紫の草", "茶色の草", "灰色の草",
    "水色の草", "黄緑の草", "褐色の草", "白黒の草", "紅白の草", "肌色の草", "紅色の草", "虹色の草",
    "空色の草", "朱色の草", "紺色の草", "土色の草", "秋色の草", "青緑の草", "青紫の草", "赤紫の草",
    "玉虫色の草", "焦茶色の草", "真紅の草", "赤茶色の草", "山吹色の草", "黄土色の草", "うす緑の草",
    "あい色の草", "うす紫の草", "あま色の草", "うす茶色の草", "すみれ色の草", "だいだい色の草",
    "ばら色の草", "うす紅色の草", "うす桃色の草", "うす赤色の草", "ぐんじょう色の草", "こがね色の草",
    "あかね色の草", "えんじ色の草",
});

// Thirty-five entries, so the valid indices are 0 to 34; AppearanceName gives an empty string
// beyond that.
constexpr auto kStaffNames = std::to_array<std::string_view>({
    "桜の杖", "梅の杖", "松の杖", "竹の杖", "杉の杖", "柳の杖", "栗の杖", "椿の杖", "石の杖",
    "骨の杖", "牙の杖", "桐の杖", "鉛の杖", "鉄の杖", "銅の杖", "金の杖", "銀の杖", "青銅の杖",
    "ひのきの杖", "しいの杖", "かえでの杖", "かしの杖", "もみじの杖", "柿の杖", "桃の杖",
    "くちなしの杖", "銀杏の杖", "柏の杖", "藤の杖", "橘の杖", "つつじの杖", "柊の杖", "ゆずの杖",
    "ぶなの杖", "ざくろの杖",
});

constexpr auto kScrollNames = std::to_array<std::string_view>({
    "ネズミの絵の巻物", "ウシの絵の巻物", "トラの絵の巻物", "ウサギの絵の巻物", "リュウの絵の巻物",
    "ヘビの絵の巻物", "ウマの絵の巻物", "ヒツジの絵の巻物", "サルの絵の巻物", "ニワトリの絵の巻物",
    "イヌの絵の巻物", "イノシシの絵の巻物", "ネコの絵の巻物", "シカの絵の巻物", "カエルの絵の巻物",
    "トカゲの絵の巻物", "ゾウの絵の巻物", "キリンの絵の巻物", "カメの絵の巻物", "ツルの絵の巻物",
    "ウグイスの絵の巻物", "クマの絵の巻物", "スズメの絵の巻物", "カバの絵の巻物", "ライオンの絵の巻物",
    "サイの絵の巻物", "コンドルの絵の巻物", "タカの絵の巻物", "ハトの絵の巻物", "カラスの絵の巻物",
    "ワシの絵の巻物", "メジロの絵の巻物", "コアラの絵の巻物", "ダチョウの絵の巻物", "キツネの絵の巻物",
    "タヌキの絵の巻物", "イタチの絵の巻物", "ワニの絵の巻物", "アザラシの絵の巻物", "コイの絵の巻物",
    "アゲハの絵の巻物", "キジの絵の巻物", "カモの絵の巻物", "サギの絵の巻物", "アユの絵の巻物",
    "トキの絵の巻物", "キンギョの絵の巻物", "カッパの絵の巻物", "セミの絵の巻物", "トンボの絵の巻物",
    "イナゴの絵の巻物", "ヤギの絵の巻物", "カニの絵の巻物", "サザエの絵の巻物", "モグラの絵の巻物",
    "カタツムリの絵の巻物", "ヒバリの絵の巻物", "クラゲの絵の巻物", "リスの絵の巻物", "オオカミの絵の巻物",
    "フクロウの絵の巻物", "クジラの絵の巻物", "コウモリの絵の巻物", "カワウソの絵の巻物",
});

constexpr auto kPotNames = std::to_array<std::string_view>({
    "細い壺", "丸い壺", "四角い壺", "三角の壺", "太い壺", "星形の壺", "卵形の壺", "浅い壺", "深い壺",
    "半月形の壺", "三日月型の壺", "傾いた壺", "ゆがんだ壺", "くびれた壺", "つるつるな壺", "でこぼこの壺",
    "ひし形の壺", "だるま形の壺", "花びら形の壺", "口の広い壺", "口の狭い壺", "ひょろ長い壺",
    "ずんぐりな壺", "平べったい壺", "重厚な壺",
});

// A span lets lists of different lengths share one type. It points at the constant arrays above
// and copies nothing.
struct AppearanceList {
    IdCategory category;
    std::span<const std::string_view> names;
};

// AppearanceName searches by category, so the order of these rows does not matter.
constexpr std::array<AppearanceList, 5> kAppearanceLists = {{
    {IdCategory::kBracelets, kBraceletNames},
    {IdCategory::kGrass, kGrassNames},
    {IdCategory::kStaffs, kStaffNames},
    {IdCategory::kScrolls, kScrollNames},
    {IdCategory::kPots, kPotNames},
}};

// Catches a dropped entry, and also a missing comma, which would silently join two neighbouring
// literals into one name and shift the indices after it.
static_assert(kBraceletNames.size() == 46 && kGrassNames.size() == 46 && kStaffNames.size() == 35 &&
              kScrollNames.size() == 64 && kPotNames.size() == 25);

// Where a given name may be written: its slot holds 8 bytes, then zeros.
constexpr std::size_t kGivenNameBytes = 8;

// Returns a writable view into the snapshot's copy, not a copy of the slot. Callers check
// HasNameSlot first. The slot of index 3 starts at byte 3 * kNameSlotSize.
std::span<std::uint8_t> NameSlotOf(const Appearance& appearance) {
    return appearance.table->nameSlotsCopy(TheGameSnapshot()).subspan(appearance.index * kNameSlotSize, kNameSlotSize);
}

// The slot's text up to its first zero byte; empty without a slot.
std::string GivenNameOf(const Appearance& appearance) {
    if (!appearance.HasNameSlot()) return {};
    const std::span<std::uint8_t> slot = NameSlotOf(appearance);
    // A slot without a zero byte is taken whole, since std::find then returns its end.
    return std::string(slot.begin(), std::find(slot.begin(), slot.end(), 0));
}

}  // namespace

std::string AppearanceName(IdCategory category, int index) {
    for (const AppearanceList& list : kAppearanceLists) {
        if (list.category != category) continue;
        if (index < 0 || static_cast<std::size_t>(index) >= list.names.size()) return {};
        return std::string(list.names[static_cast<std::size_t>(index)]);
    }
    return {};
}

std::optional<Appearance> AppearanceOfKind(std::uint16_t kind) {
    const IdentificationTable* table = IdentificationTableOfKind(kind);
    if (table == nullptr) return std::nullopt;
    // A table starts at its first kind, so the entry is found by the distance from firstKind.
    const std::uint8_t index = table->copy(TheGameSnapshot())[kind - table->firstKind];
    // kIdentified is a marker and must not be used as an index into names or slots.
    if (index == kIdentified) return std::nullopt;
    return Appearance{table, index};
}

std::string GetItemGivenName(std::uint16_t kind) {
    const std::optional<Appearance> appearance = AppearanceOfKind(kind);
    // An empty result covers several cases: the kind has no table, is identified, has no slot, or
    // has not been named.
    return appearance ? GivenNameOf(*appearance) : std::string();
}

void SetItemGivenName(std::uint16_t kind, std::string_view name) {
    const std::optional<Appearance> appearance = AppearanceOfKind(kind);
    if (!appearance || !appearance->HasNameSlot()) return;
    const IdentificationTable& table = *appearance->table;

    // Starts as zeros so that a short name wipes out the rest of a longer one: a four-byte name is
    // followed by four zeros. An empty name clears all eight bytes, after which GivenNameOf finds
    // nothing and the fixed name is shown again.
    std::array<std::uint8_t, kGivenNameBytes> bytes{};
    // Eight bytes hold four double-byte Shift-JIS characters.
    const std::string cut = CutSjisBytes(name, kGivenNameBytes);
    std::copy(cut.begin(), cut.end(), bytes.begin());
    const std::span<std::uint8_t> slot = NameSlotOf(*appearance).first<kGivenNameBytes>();
    // Comparing with the snapshot's copy first saves a write to the game when the name is
    // unchanged.
    if (!std::equal(bytes.begin(), bytes.end(), slot.begin())) {
        std::copy(bytes.begin(), bytes.end(), slot.begin());
        WriteGameMemory(table.nameSlots + static_cast<std::uint32_t>(appearance->index * kNameSlotSize), bytes.data(),
                        kGivenNameBytes);
    }
    // A reference into the snapshot's copy: assigning to it updates the copy, and its address then
    // supplies the byte for the game. The entry is compared separately from the text, because the
    // index may need writing even when the slot already holds the same name.
    std::uint8_t& named = table.namedTableCopy(TheGameSnapshot())[kind - table.firstKind];
    if (named != appearance->index) {
        named = appearance->index;
        WriteGameMemory(table.namedTable + static_cast<std::uint32_t>(kind - table.firstKind), &named, 1);
    }
}

// The result can still be empty, when no name was given and the index lies outside the list.
std::string AppearanceShownName(const Appearance& appearance) {
    std::string given = GivenNameOf(appearance);
    return given.empty() ? AppearanceName(appearance.table->category, appearance.index) : given;
}

std::string BraceletNameAsSeen(std::uint16_t kind, const std::string& itemName) {
    if (!IsRingKind(kind)) return itemName;
    const std::optional<Appearance> appearance = AppearanceOfKind(kind);
    // An identified bracelet has no appearance and keeps itemName, as does one that belongs to no
    // identification table.
    return appearance ? AppearanceShownName(*appearance) : itemName;
}

}  // namespace game

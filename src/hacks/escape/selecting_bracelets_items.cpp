/*
 * Fills in the definitions of the custom items from constant rows and patches the game's scripts,
 * messages and operands that carry their effects. SetItemInfo copies a row into the item's maps,
 * WriteItemData writes the bytes and texts that stay fixed, and OnTick renews the ones that depend
 * on the turn or on what is worn. The explosion bracelet also edits the hero's record in
 * ObjConvert; that method and OnTick share `countdown` and `equipState`. Patches in the OnTick
 * methods wait for a change of the turn counter.
 */
#include "hacks/escape/selecting_bracelets_items.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/memory/patch_writers.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/chara_record.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"

namespace hacks {

namespace selecting_bracelets_items {

using game::DataOffset;
using game::ItemRecord;
using items::TextId;

// A definition: record fields, prices and texts, put into the item's maps.
struct FieldRow {
    std::int32_t offset;
    std::uint16_t value;
};
struct TextRow {
    std::int32_t id;
    std::string_view text;
};
// Owns nothing: the spans and string views point into arrays that must outlive the row, here
// constants at namespace level.
struct ItemRow {
    std::span<const FieldRow> fields;
    std::int32_t buyPrice;
    std::int32_t sellPrice;
    std::span<const TextRow> texts;
};

// Overwrites the entries it names and leaves other keys in the maps alone. A row with no fields,
// such as kBakufuuRow, therefore keeps the record fields set earlier. Texts are copied into
// strings of the item's own.
void ApplyItemRow(items::OriginalItem& item, const ItemRow& row) {
    for (const FieldRow& field : row.fields) item.recordFields[field.offset] = field.value;
    item.values[items::ItemValue::kBuyPrice] = row.buyPrice;
    item.values[items::ItemValue::kSellPrice] = row.sellPrice;
    for (const TextRow& text : row.texts) item.texts[text.id] = std::string(text.text);
}

constexpr TextRow kBakufuuTexts[] = {
    {TextId::kName, "爆風高飛びの腕輪"},
    {TextId::kReading, "ばくふうたかとび"},
    {TextId::kDescription, "たまに爆発してワープする"},
};
constexpr ItemRow kBakufuuRow{{}, 3000, 1500, kBakufuuTexts};

constexpr TextRow kKamihitoeTexts[] = {
    {TextId::kName, "紙一重の腕輪"},
    {TextId::kReading, "かみひとえのうでわ"},
    {TextId::kDescription, "攻撃をかわしやすくなる\n炎系ダメージを受けると燃える"},
};
constexpr ItemRow kKamihitoeRow{{}, 15000, 7500, kKamihitoeTexts};

constexpr FieldRow kScrollFields[] = {
    {items::RecordKey(ItemRecord::kLook), 11},
    {items::RecordKey(ItemRecord::kFlags2), 0},
    {items::RecordKey(ItemRecord::kScriptRoutine), 3944},
    {items::RecordKey(ItemRecord::kDefinitionWords[7]), 4070},
    {items::RecordKey(ItemRecord::kPriceStep), 0},
};
// The NameForm texts match their numbers in Shift-JIS bytes: two characters make 4, a full-width
// space brings that to 6, and five characters make 10.
constexpr TextRow kScrollTexts[] = {
    {TextId::kName, "やりすごしの巻物"},
    {TextId::kReading, "やりすごしのまきもの"},
    {TextId::kDescription, "部屋内のモンスターが\nやりすごし状態になる。"},
    {TextId::NameForm(4), "壺過"},
    {TextId::NameForm(6), "壺過　"},
    {TextId::NameForm(8), "やりすご"},
    {TextId::NameForm(10), "やりすごし"},
};
constexpr ItemRow kScrollRow{kScrollFields, 1000, 500, kScrollTexts};

// The explosion: the hero's warp statuses.
constexpr auto kWarpFlags = game::CharaRecord::kFlagByte102;
constexpr std::uint8_t kWarpFlagBit = 0x08;
constexpr auto kWarpByte404 = game::LowByte(game::CharaRecord::StatusCounterAt(404));
constexpr auto kWarpByte405 = game::LowByte(game::CharaRecord::kWord405);
constexpr auto kWarpCounter = game::CharaRecord::kPinnedCounter;
constexpr std::uint8_t kWarpOn = 1;
constexpr std::uint16_t kWarpHeld = 0xFFFF;
// MAIN 0x789D/0x78A3 while not exploding.
constexpr int kMain789DQuiet = 0x04;

// The burning bracelet's sites.
constexpr DataOffset kBurnReaction{0xCE976};
constexpr std::uint8_t kBurnReactionPlain = 0x02;
constexpr std::uint8_t kBurnReactionBlastGuarded = 0x0E;
constexpr std::uint16_t kBlastGuardKind = 112;
constexpr std::array<DataOffset, 2> kBurnKindTests{DataOffset{0xCE984}, DataOffset{0xCE98F}};
// The game's test for a worn kind; the kind's low byte follows.
constexpr std::array<std::uint8_t, 6> kBurnKindTestHead{0x15, 0x11, 0xB0, 0x02, 0x01, 0x00};
constexpr DataOffset kBurntKindSite{0xCE9A5};
constexpr DataOffset kBurnMessageSite{0xCE9CC};
// The three full-width spaces at the end are padding: 14 + 1 + 14 + 1 + 6 = 36 bytes, and the NUL
// makes 37. A new wording has to be padded to the same length or the assertion stops the build.
constexpr std::string_view kBurnMessage = "紙一重の腕輪が やけてしまった!　　　";
static_assert(kBurnMessage.size() + 1 == 37, "the message and its NUL fill the game's");
constexpr items::RingScriptRun kBurnRuns[] = {
    {DataOffset{0x2B4E3},
     {0x1F, 0x80, 0x01, 0x00, 0x01, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06},
     {0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x2F, 0x10, 0x01, 0x00, 0x36}},
};

// The scroll's ITEM-module sites.
constexpr DataOffset kPassByChance{0x76DA7};
constexpr std::uint32_t kPassByChances = 100;
// Written at floor start, the pass-by chance last.
constexpr game::FixedBytesSite kScrollSites[] = {
    {DataOffset{0x76D7F}, {0x3A}}, {DataOffset{0x76D88}, {0x4B}}, {DataOffset{0x76DA3}, {0x3B}}, {kPassByChance, {0x32}}};
constexpr DataOffset kScrollMessageSite{0x76DD7};
constexpr std::string_view kScrollMessage = "魔物 を壺に閉じ込めた！　";
static_assert(kScrollMessage.size() + 1 == 26, "the message and its NUL fill the game's");

}  // namespace selecting_bracelets_items

namespace sbi = selecting_bracelets_items;
using game::DataOffset;

// ---- The explosion bracelet.

void VeyraHackSelectingBracelets::OriginalItemRingBakufuu_takatobi_l::SetItemInfo() {
    // The common ring data goes in first, so the row's prices and texts win where both set the
    // same key.
    SetCommonInfo();
    sbi::ApplyItemRow(*this, sbi::kBakufuuRow);
    // Leaves the count undrawn; the number of turns comes later from RearmCountdown.
    countdown = kToRearm;
}

game::WriteBackMask VeyraHackSelectingBracelets::OriginalItemRingBakufuu_takatobi_l::ObjConvert(
    std::uint16_t kind, game::ObjView record, game::ObjExtView, game::GameAddress) {
    if (!game::IsHeroRecord(record)) return 0;
    // Tracking comes ahead of the turn check, so it also runs on calls within a turn.
    items::TrackWornStep(*this, kind);
    if (!hack::TurnCounterChanged()) return 0;
    game::WriteBackMask mask = 0;
    // A counter still at 0xFFFF shows that the warp was started below; byte 405 no longer being 1
    // shows that it has ended. Setting `countdown` to kToRearm here also keeps the next block from
    // starting the warp again in the same call.
    if (countdown == kExploding && record[sbi::kWarpByte405] != sbi::kWarpOn &&
        record[sbi::kWarpCounter] == sbi::kWarpHeld) {
        countdown = kToRearm;
        record.Set(sbi::kWarpCounter, 0);
        mask = game::WriteBack::kCharaBlock;
    }
    if (equipState == items::EquipState::kWorn && countdown == kExploding) {
        const std::uint8_t flags = record[sbi::kWarpFlags];
        const std::uint8_t byte405 = record[sbi::kWarpByte405];
        // Has to be worked out before the writes below, which would make the record match. On
        // later turns of the same warp nothing differs, so no write-back is asked for.
        const bool changed = (flags & sbi::kWarpFlagBit) == 0 || record[sbi::kWarpByte404] != sbi::kWarpOn ||
                             byte405 == 0 || record[sbi::kWarpCounter] != sbi::kWarpHeld;
        record.Set(sbi::kWarpFlags, static_cast<std::uint8_t>(flags | sbi::kWarpFlagBit));
        record.Set(sbi::kWarpByte404, sbi::kWarpOn);
        // A value other than 0 is left alone, so a state already running there is not overwritten.
        if (byte405 == 0) record.Set(sbi::kWarpByte405, sbi::kWarpOn);
        record.Set(sbi::kWarpCounter, sbi::kWarpHeld);
        if (changed) mask = game::WriteBack::kCharaBlock;
    }
    return mask;
}

void VeyraHackSelectingBracelets::OriginalItemRingBakufuu_takatobi_l::OnTick(std::uint16_t kind) {
    // The countdown is updated before the test below, so a count that reaches 0 in this call
    // already brings back the game's own values at MAIN 0x789D and 0x78A3.
    UpdateCountdown(kind);
    if (!hack::TurnCounterChanged()) return;
    if (equipState == items::EquipState::kWorn && countdown == kExploding) {
        game::PatchMain789D(game::RestoreValue, game::RestoreValue);
    } else {
        game::PatchMain789D(sbi::kMain789DQuiet, sbi::kMain789DQuiet);
    }
}

void VeyraHackSelectingBracelets::OriginalItemRingBakufuu_takatobi_l::RearmCountdown() {
    countdown = items::DrawExplosionCountdown();
}

void VeyraHackSelectingBracelets::OriginalItemRingBakufuu_takatobi_l::UpdateCountdown(std::uint16_t) {
    // Stores the new count in the member and returns it as well, so the shared helper can re-arm
    // without knowing this class, and an override of RearmCountdown takes effect.
    const auto rearm = [this] {
        RearmCountdown();
        return countdown;
    };
    items::ChangeExplosionPatch(countdown, equipState, rearm, items::kExplosionScriptRuns);
}

// ---- The burning bracelet.

void VeyraHackSelectingBracelets::OriginalItemRingKamihitoe2_l::SetItemInfo() {
    SetCommonInfo();
    sbi::ApplyItemRow(*this, sbi::kKamihitoeRow);
}

int VeyraHackSelectingBracelets::OriginalItemRingKamihitoe2_l::WriteItemData(std::uint16_t kind) {
    // The base class writes first and its result is what the caller gets; the patches below do not
    // alter it.
    const int result = OriginalItemRing::WriteItemData(kind);
    game::WriteGameByteList(game::DataOffsets{sbi::kBurnReaction}, {sbi::kBurnReactionPlain});
    Data::Array<std::uint8_t> kindTest(static_cast<std::uint32_t>(sbi::kBurnKindTestHead.size() + 1));
    std::ranges::copy(sbi::kBurnKindTestHead, kindTest.begin());
    // Just the low byte fits, so the test works for kinds up to 255. Kind 119 ends the seven bytes
    // with 0x77.
    kindTest[sbi::kBurnKindTestHead.size()] = static_cast<std::uint8_t>(kind & 0xFF);
    for (const game::DataOffset site : sbi::kBurnKindTests) game::WriteGameByteList(game::DataOffsets{site}, kindTest);
    // `burntKind` is 0 unless it has been set, so it must hold its value before this call.
    game::WriteGameByteList(game::DataOffsets{sbi::kBurntKindSite}, {burntKind});
    game::WriteGameStrings(game::DataOffsets{sbi::kBurnMessageSite}, {std::string(sbi::kBurnMessage)},
                           game::NulByte::kWrite);
    return result;
}

void VeyraHackSelectingBracelets::OriginalItemRingKamihitoe2_l::OnTick(std::uint16_t kind) {
    if (!hack::TurnCounterChanged()) return;
    // Bracelet use is looked up again after each turn change, so the script runs go in while it is
    // worn and come out once it is off. The reaction byte depends on kind 112 instead, not on this
    // bracelet.
    items::WriteRingScriptRuns(sbi::kBurnRuns, game::SwitchOf(game::IsKindEquipped(kind)));
    const bool guarded = game::IsKindEquipped(sbi::kBlastGuardKind);
    game::WriteGameByteList(game::DataOffsets{sbi::kBurnReaction},
                            {guarded ? sbi::kBurnReactionBlastGuarded : sbi::kBurnReactionPlain});
}

// ---- The pass-by scroll.

void VeyraHackSelectingBracelets::OriginalItemScrollYarisugoshi_l::SetItemInfo() {
    sbi::ApplyItemRow(*this, sbi::kScrollRow);
}

int VeyraHackSelectingBracelets::OriginalItemScrollYarisugoshi_l::WriteItemData(std::uint16_t kind) {
    const int result = OriginalItem::WriteItemData(kind);
    game::ApplySwitch(sbi::kScrollSites, game::Switch::kOn);
    game::WriteGameStrings(game::DataOffsets{sbi::kScrollMessageSite}, {std::string(sbi::kScrollMessage)},
                           game::NulByte::kWrite);
    return result;
}

void VeyraHackSelectingBracelets::OriginalItemScrollYarisugoshi_l::OnTick(std::uint16_t) {
    if (!hack::TurnCounterChanged()) return;
    // 0-99 plus 1 gives 1-100. One value stands at the site until the next turn change, so uses
    // within a turn share it.
    const auto chance = static_cast<std::uint8_t>(game::GetRandomBelow(sbi::kPassByChances) + 1);
    game::WriteGameByteList(game::DataOffsets{sbi::kPassByChance}, {chance});
}

// ---- The bracelet guard.

bool VeyraHackSelectingBracelets::OriginalItemRingRing_l::IsIgnoredRing(std::uint16_t kind) {
    // The base class's own answer is not consulted, so kinds other than these two are not ignored
    // here.
    constexpr std::uint16_t kGuardKind = 122;
    constexpr std::uint16_t kAlchemistKind = 123;
    return kind == kGuardKind || kind == kAlchemistKind;
}

}  // namespace hacks

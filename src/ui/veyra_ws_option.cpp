/*
 * Reads the hero's equipped items out of the game and turns them into the texts of the equipment
 * window. ReadEquipment stores the slot texts and strengths in members, and MakeDisplayText and
 * MakeClipboardText later join them without reading the game again. MakeItemText builds the text
 * of a single item and passes its name through ItemNameReplacer when replacing is on. Choosing
 * which parts to show therefore takes effect at the next join, while changes to replacing, blank
 * seals or brackets show only after the next ReadEquipment.
 */
#include "ui/veyra_ws_option.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/text.h"
#include "game/data/higi.h"
#include "game/records/appearance_names.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "platform/file_replace.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

using game::ItemRecord;

constexpr char kReplaceSection[] = "Replace";
constexpr char kCaption[] = "VeyraWS";
constexpr char kCreatedMessage[] = " を作成しました。\n置換するアイテム名を記述してください。";
constexpr char kMalformedMessage[] = " が正しい書式ではありません。\n名称置換機能はOFFになります。";

constexpr char kFullWidthSpace[] = "　";
constexpr char kEmptySeal[] = "○";
constexpr char kPowerLabel[] = "ちから";

// Bracket styles of the seals.
constexpr int kBracketEach = 1;
constexpr int kBracketAll = 2;

// The equipment slots the window shows, in the snapshot's order.
enum EquipSlot : std::size_t { kWeaponSlot, kShieldSlot, kRing1Slot, kRing2Slot, kThrowSlot, kShownSlots };

// The strength bracelet, and the strength each one worn adds (a byte of the
// master data block).
constexpr std::uint16_t kStrengthBraceletKind = 96;
constexpr game::DataOffset kStrengthBraceletBonus{0x877C};

// The game's work record (the address at root + 0x0C), as far as read here.
struct WorkRecordLayout {
    static constexpr std::uint32_t kSize = 0x100;
};
// Game address of the Ereki box attached to the weapon; 0 = none.
constexpr game::Field<WorkRecordLayout, std::uint32_t> kAttachedErekiBox{0xF4};

// The item record at an address the game holds, and its name; nothing when
// the address is no record of the table or cannot be read.
struct EquippedItem {
    game::ObjRecordBuffer record{};
    std::string name;
};
std::optional<EquippedItem> ReadEquippedItem(game::GameAddress address) {
    EquippedItem item;
    if (address.IsZero() || !game::ReadTableRecord(address, game::ObjView(item.record))) return std::nullopt;
    // A record with name address 0 still counts as an item. Its name stays empty, which
    // MakeItemText turns into an empty text.
    if (game::ConstObjView(item.record)[ItemRecord::kNameTextAddress] != 0) {
        item.name = game::ItemNameFromRecord(item.record);
    }
    return item;
}

// `end` is added even when `part` is empty, so an empty shield text still leaves its space in the
// display line. The clipboard text avoids this by testing for emptiness in `shown`.
void AppendPart(std::string& text, bool shown, const std::string& part, std::string_view end) {
    if (!shown) return;
    text += part;
    text += end;
}

}  // namespace

// Parses the file again only when its stamp differs from the one held, then looks the name up in
// the parsed file. Every other outcome hands the name back unreplaced, so the caller can use the
// result's name without checking the outcome.
ItemNameReplacer::Result ItemNameReplacer::Replace(const std::string& name) {
    const std::filesystem::path path = settings::IniFile::Folder() / kReplaceFileName;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // last_write_time can set `error` after file_size has succeeded. The stamp then exists but is
    // not valid, which is why both are tested below.
    const std::optional<Stamp> stamp =
        error ? std::nullopt
              : std::optional<Stamp>(Stamp{size, std::filesystem::last_write_time(path, error)});
    if (!stamp || error || stamp != stamp_) {
        // Dropped before reading, so that a failure below cannot leave the old stamp vouching for
        // the file and the next lookup tries again.
        stamp_.reset();
        std::ifstream in(path, std::ios::in | std::ios::binary);
        if (!in) {
            // Created only where nothing is: a file that exists is never truncated.
            const platform::NewFileResult made =
                platform::WriteNewFile(path, game::WithTextModeLineEnds(kReplaceFileTemplate));
            // No stamp is held after creating the file, so the next lookup reads the new file.
            return {name, made.done ? Outcome::kCreated : Outcome::kUnreadable};
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return {name, Outcome::kUnreadable};
        try {
            file_.LoadText(std::move(bytes));
        } catch (const std::exception&) {
            return {name, Outcome::kMalformed};
        }
        // The stamp was taken before the content was read. An edit made in between gives a
        // different stamp at the next lookup, and the file is parsed again.
        if (stamp && !error) stamp_ = stamp;
    }
    // The name is also the fallback value, so a name that is not listed comes back unchanged.
    return {file_.GetString(settings::IniKey(kReplaceSection, name), name), Outcome::kLookedUp};
}

// ReadEquipment runs this first, so a slot without a readable item falls back to its default text
// instead of keeping that of the item worn before.
void VeyraWSOption::ResetTexts() {
    weaponText = settings.noWeaponText;
    shieldText = settings.noShieldText;
    ring1Text = settings.noRing1Text;
    ring2Text = settings.noRing2Text;
    throwText.clear();
    erekiText.clear();
    strength = 0;
    maxStrength = 0;
}

void VeyraWSOption::ReadEquipment() {
    ResetTexts();
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    int strengthBracelets = 0;
    for (std::size_t slot = 0; slot < kShownSlots; ++slot) {
        std::optional<EquippedItem> item = ReadEquippedItem(snapshot.equippedItems[slot]);
        if (!item) continue;
        const game::ConstObjView record(item->record);
        const std::uint16_t kind = record[ItemRecord::kKind];
        switch (slot) {
        case kWeaponSlot:
            weaponText = MakeItemText(record, item->name);
            break;
        case kShieldSlot:
            shieldText = MakeItemText(record, item->name);
            break;
        case kRing1Slot:
        case kRing2Slot:
            (slot == kRing1Slot ? ring1Text : ring2Text) =
                MakeItemText(record, game::BraceletNameAsSeen(kind, item->name));
            break;
        // Only the throw slot is left here, since the loop ends before kShownSlots. Its number
        // always follows in brackets: an item number of 12 gives the name and "[12]".
        default:
            throwText = MakeItemText(record, item->name) + "[" + std::to_string(game::GetItemNumber(record)) + "]";
            break;
        }
        if (kind == kStrengthBraceletKind) ++strengthBracelets;
    }
    // The bonus counts each bracelet worn and goes on both values. With two bracelets and a bonus
    // byte of 3 it is 6, so a strength of 5 out of 8 is shown as 11/14.
    const int bonus = strengthBracelets * game::ReadGameValue<std::uint8_t>(kStrengthBraceletBonus);
    strength = snapshot.hero.strength + bonus;
    maxStrength = snapshot.hero.maxStrength + bonus;
    higiText = game::HigiNameOf(snapshot.record2Word432, game::DataSource::kGame);

    const game::GameAddress workRecord = game::TheGameProcessState().rootWord0C;
    // The Ereki text stays empty from the reset, and the weapon is shown in its place.
    if (workRecord.IsZero()) return;
    if (std::optional<EquippedItem> box = ReadEquippedItem(game::ReadGameAddress(workRecord + kAttachedErekiBox))) {
        erekiText = MakeItemText(box->record, box->name);
    }
}

// Tells the user about a created or malformed file. An unreadable file passes without a message,
// and the item shows its own name.
std::string VeyraWSOption::ReplacedName(const std::string& name) {
    ItemNameReplacer::Result replaced = replacer_.Replace(name);
    switch (replaced.outcome) {
    case ItemNameReplacer::Outcome::kCreated:
        ShowInfoMessage(std::string(kReplaceFileName) + kCreatedMessage, kCaption);
        break;
    case ItemNameReplacer::Outcome::kMalformed:
        // A malformed file leaves no stamp, so each further lookup would parse it and show the
        // message again. With the option off, the remaining items skip the file.
        settings.useReplace = false;
        ShowInfoMessage(std::string(kReplaceFileName) + kMalformedMessage, kCaption);
        break;
    default:
        break;
    }
    // A member of a local object is not moved on return by itself, so without std::move the string
    // would be copied.
    return std::move(replaced.name);
}

// For a weapon with item number 3 this gives the name, "+3", a space and the seals. Number 0 adds
// nothing, and -1 adds "-1", as std::to_string brings its own minus sign. Ereki boxes skip the
// number but keep the seals, and kinds other than these three return the bare name.
std::string VeyraWSOption::MakeItemText(game::ConstObjView record, const std::string& name) {
    if (name.empty()) return {};
    std::string text = settings.useReplace ? ReplacedName(name) : name;
    const std::uint16_t kind = record[ItemRecord::kKind];
    const bool box = game::IsErekiBoxKind(kind);
    if (!box && !game::IsWeaponKind(kind) && !game::IsShieldKind(kind)) return text;
    const std::int32_t plus = game::GetItemNumber(record);
    if (plus != 0 && !box) {
        if (plus > 0) text += "+";
        text += std::to_string(plus);
    }
    text += " ";
    return text + SealsText(record);
}

// Walks the seal slots and prints a label for each id, or a circle for id 0 when blanks are on.
// With three slots, one of them sealed, and blanks on, style 1 gives "[label][○][○]", style 2
// gives "[label○○]", and other styles give no brackets.
std::string VeyraWSOption::SealsText(game::ConstObjView record) const {
    const bool sealed = record[ItemRecord::kSealCount] != 0;
    if (!sealed && !settings.printBlank) return {};
    const bool box = game::IsErekiBoxKind(record[ItemRecord::kKind]);
    const auto ids = record[ItemRecord::kSealIds];
    // The game's slot byte may say more than the record holds.
    const std::uint8_t slots = std::min(game::GetSealCapacity(record), game::kSealSlotCount);
    const bool each = settings.printBracket == kBracketEach;
    std::string text = settings.printBracket == kBracketAll ? "[" : "";
    for (std::uint8_t slot = 0; slot < slots; ++slot) {
        // With a seal count of 0 the stored ids are ignored and each slot counts as blank.
        const std::uint8_t id = sealed ? ids[slot] : 0;
        if (id == 0 && !settings.printBlank) continue;
        if (each) text += "[";
        text += id == 0 ? std::string(kEmptySeal) : box ? game::ErekiSealLabel(id) : game::SealLabel(id);
        if (each) text += "]";
    }
    if (settings.printBracket == kBracketAll) text += "]";
    return text;
}

// Mode 1 adds no line breaks, mode 2 breaks before the bracelets and throw item, and mode 3 also
// breaks after the weapon. Breaks are added only to a text that has begun, so the window never
// starts with an empty line. An attached Ereki box takes the weapon's place.
std::string VeyraWSOption::MakeDisplayText() const {
    const settings::VeyraWSSettings& o = settings;
    std::string text;
    if (o.printEreki && !erekiText.empty()) {
        text = erekiText + kFullWidthSpace;
    } else if (o.printWeapon && !weaponText.empty()) {
        text = weaponText + kFullWidthSpace;
    }
    if (!text.empty() && o.printMode == 3) text += "\n";
    AppendPart(text, o.printShield, shieldText, kFullWidthSpace);
    AppendPart(text, o.printHigi, higiText, kFullWidthSpace);
    // The strength is not part of this condition. With bracelets and throw item both switched off,
    // it stays on the current line.
    if (!text.empty() && o.printMode >= 2 && (o.printRing || o.printThrow)) text += "\n";
    AppendPart(text, o.printRing, ring1Text + kFullWidthSpace + ring2Text, kFullWidthSpace);
    AppendPart(text, o.printThrow, throwText, kFullWidthSpace);
    AppendPart(text, o.printPower, "[" + std::to_string(strength) + "/" + std::to_string(maxStrength) + "]", "");
    return text.empty() ? o.section : text;
}

// Follows the same switches and the same Ereki-before-weapon choice as the display text but
// ignores the line mode. Empty parts are left out, so they cause no blank lines.
std::string VeyraWSOption::MakeClipboardText() const {
    const settings::VeyraWSSettings& o = settings;
    std::string text;
    if (o.printEreki && !erekiText.empty()) {
        text = erekiText + "\n";
    } else if (o.printWeapon && !weaponText.empty()) {
        text = weaponText + "\n";
    }
    AppendPart(text, o.printShield && !shieldText.empty(), shieldText, "\n");
    AppendPart(text, o.printHigi && !higiText.empty(), higiText, "\n");
    AppendPart(text, o.printRing && (!ring1Text.empty() || !ring2Text.empty()), ring1Text + " " + ring2Text, "\n");
    AppendPart(text, o.printThrow && !throwText.empty(), throwText, "\n");
    // The parentheses make the right side a std::string first; adding the label directly to "["
    // would be adding two character arrays, which does not compile.
    AppendPart(text, o.printPower,
               kPowerLabel + ("[" + std::to_string(strength) + "/" + std::to_string(maxStrength) + "]"), "\n");
    return text.empty() ? o.section : text;
}

}  // namespace ui

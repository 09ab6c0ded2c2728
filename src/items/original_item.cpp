/*
 * Lays a custom item's definition over live item records and follows whether the hero wears the
 * item. DispatchObj is the way in: a record of another kind goes straight to the ObjConvert hook,
 * one of the item's kind through DispatchOriginalItemObj, which calls WriteItemObj before the
 * hook. The hold methods share equipState and savedValue1, which belong to the item and not to a
 * record, so they act on the hero's record alone.
 */
#include "items/original_item.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "game/util/bytes.h"
#include "game/util/sjis_text.h"
#include "game/records/item_definition.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "hack/floor_queries.h"
#include "hack/veyra_hack.h"
#include "items/original_item_dispatch.h"

namespace items {

namespace {

using game::ItemRecord;

constexpr std::uint32_t kRecordSize = game::ObjLayout::kSize;
// The record's own text areas: the name's, and the second one that runs on
// over the third text's up to the kind.
constexpr std::uint32_t kNameAreaSize = ItemRecord::kOwnNameText.kCount;
constexpr std::uint32_t kSecondAreaSize = ItemRecord::kKind.Offset() - ItemRecord::kOwnSecondText.Offset();
// The definition word +354, which a worn item of the kind keeps.
constexpr game::ObjField<std::uint16_t> kWord354 = ItemRecord::kDefinitionValues[1];

// Where a text of the definition goes in a record, and the address field
// that is pointed at an area for it.
struct RecordText {
    std::int32_t id;
    std::uint32_t areaOffset;
    std::uint32_t areaSize;
    game::ObjField<std::uint32_t> addressField;
    std::uint32_t pointedArea;
};
// Reading and description share one area. The texts are walked in rising id, so a description
// copied into the record comes after the reading and replaces it there.
constexpr std::array<RecordText, 3> kRecordTexts = {{
    {TextId::kName, ItemRecord::kOwnNameText.Offset(), kNameAreaSize, ItemRecord::kNameTextAddress,
     ItemRecord::kOwnNameText.Offset()},
    // The reading's address shows the name.
    {TextId::kReading, ItemRecord::kOwnSecondText.Offset(), kSecondAreaSize, ItemRecord::kSecondTextAddress,
     ItemRecord::kOwnNameText.Offset()},
    {TextId::kDescription, ItemRecord::kOwnSecondText.Offset(), kSecondAreaSize, ItemRecord::kThirdTextAddress,
     ItemRecord::kOwnSecondText.Offset()},
}};

// A store of `width` bytes at the offset lies wholly inside the record.
bool FitsInRecord(std::int32_t offset, std::uint32_t width) {
    // The sign is tested first because the cast would turn a negative offset into a huge one. In a
    // 512-byte record a 4-byte store at 508 ends at 512 and passes; one at 510 ends at 514 and is
    // refused.
    return offset >= 0 && static_cast<std::uint32_t>(offset) + width <= kRecordSize;
}

std::string_view TextAt(game::ConstObjView record, std::uint32_t offset, std::uint32_t size) {
    const auto* begin = reinterpret_cast<const char*>(record.data() + offset);
    return std::string_view(begin, std::find(begin, begin + size, '\0'));
}

// The text as an area of `areaSize` bytes holds it: cut on a character
// boundary so that its terminating zero fits too.
std::string_view FittedText(std::string_view text, std::uint32_t areaSize) {
    // Twelve two-byte characters fill 24 bytes, but a 24-byte area leaves 23 for text, so the
    // twelfth is dropped whole and 22 bytes remain.
    return text.substr(0, game::SjisCutLength(text, areaSize - 1));
}

void CopyText(game::ObjView record, const RecordText& area, std::string_view text) {
    const std::string_view fitted = FittedText(text, area.areaSize);
    std::uint8_t* at = record.data() + area.areaOffset;
    std::copy(fitted.begin(), fitted.end(), at);
    at[fitted.size()] = 0;
}

}  // namespace

game::WriteBackMask OriginalItem::ObjConvert(std::uint16_t, game::ObjView, game::ObjExtView, game::GameAddress) {
    // Reached only when the class has no hook of its own (no override calls it).
    NoteNoObjHook();
    return 0;
}

game::WriteBackMask OriginalItem::DispatchObj(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                              game::GameAddress address) {
    // Most records are not of the item's kind: only the hook applies.
    if (record[game::ObjRecord::kKind] != kind) return ObjConvert(kind, record, ext, address);
    return DispatchOriginalItemObj(kind, *this, record, ext, address);
}

game::WriteBackMask OriginalItem::WriteItemObj(std::uint16_t kind, game::ObjView record, game::ObjExtView,
                                               game::GameAddress recordAddress) {
    const bool weaponOrShield = game::IsWeaponOrShieldKind(kind);
    const std::uint32_t ownName = (recordAddress + ItemRecord::kOwnNameText.Offset()).Value();
    // The text loop below leaves this address behind, so it marks a record already written. It is
    // compared with the record's present address: a record copied elsewhere no longer matches and
    // is written again.
    if (record[ItemRecord::kNameTextAddress] == ownName) {
        const auto name = texts.find(TextId::kName);
        const std::string_view stored = TextAt(record, ItemRecord::kOwnNameText.Offset(), kNameAreaSize);
        // A name too long for its area is stored cut, hence the comparison with the fitted form. A
        // definition without a name counts as the same.
        const bool sameName = name == texts.end() || name->second.empty() || stored == name->second ||
                              stored == FittedText(name->second, kNameAreaSize);
        if (sameName && !(weaponOrShield && sealCapacity == -1)) {
            const auto word354 = recordFields.find(static_cast<std::int32_t>(kWord354.Offset()));
            const std::uint16_t wanted = word354 == recordFields.end() ? 0 : word354->second;
            if (record[kWord354] == wanted) return 0;
            // The word differs here, and only a weapon or shield goes on to be rewritten. The
            // equip test is by kind, so a spare one is left alone too while another is worn.
            if (!weaponOrShield || game::IsKindEquipped(kind)) return 0;
        }
    }

    // Taken before the first store, because the answer at the end compares the whole record with
    // this copy; a store placed above it would go unreported.
    const game::ObjRecordBuffer before = [&] {
        game::ObjRecordBuffer copy;
        std::ranges::copy(record.Bytes(), copy.begin());
        return copy;
    }();
    std::uint8_t* bytes = record.data();
    for (const auto& [offset, value] : recordBytes) {
        if (FitsInRecord(offset, 1)) bytes[offset] = value;
    }
    // Bits are ORed onto the byte that the loop above may just have stored: 0x01 there and 0x80
    // here give 0x81. In the other order the byte would wipe the bits.
    for (const auto& [offset, bits] : recordBits) {
        if (FitsInRecord(offset, 1)) bytes[offset] |= bits;
    }
    const std::int32_t word354 = static_cast<std::int32_t>(kWord354.Offset());
    const bool skip354 = recordFields.contains(word354) && game::IsKindEquipped(kind);
    for (const auto& [offset, value] : recordFields) {
        if (offset == word354 && skip354) continue;
        if (FitsInRecord(offset, 2)) game::StoreSaturatedU16(bytes, offset, value);
    }
    for (const auto& [offset, value] : values) {
        if (FitsInRecord(offset, 4)) game::StoreSaturatedU32(bytes, offset, value);
    }
    for (const auto& [id, text] : texts) {
        // The map is sorted, so the first id past the description ends the walk; the table name
        // (8192) and the name forms (NameForm(4) is 8196) all lie beyond it.
        if (id > TextId::kDescription) break;
        const auto area = std::ranges::find(kRecordTexts, id, &RecordText::id);
        // A description that fits the game's own text is written by WriteItemDataText under this
        // same test, so the record's text and address stay as they are.
        if (area == kRecordTexts.end() || FitsInGameText(id, text)) continue;
        CopyText(record, *area, text);
        record.Set(area->addressField, (recordAddress + area->pointedArea).Value());
    }
    // A record that already held the definition is not written back.
    return std::ranges::equal(record.Bytes(), before) ? 0 : game::WriteBack::kWholeRecord;
}

void OriginalItem::OnTick(std::uint16_t) {}

void OriginalItem::OnNewTurn(std::uint16_t) {}

std::string OriginalItem::GetName() const {
    const auto name = texts.find(TextId::kName);
    return name == texts.end() ? std::string() : name->second;
}

void OriginalItem::SetTexts(const std::string& name2, std::string name4, std::string name6, std::string name8,
                            std::string name10, std::string name12, std::string name14, std::string name16,
                            std::string name18, std::string name20, std::string name22) {
    const std::array<std::string*, 10> wider = {&name4,  &name6,  &name8,  &name10, &name12,
                                                &name14, &name16, &name18, &name20, &name22};
    std::string last = name2;
    texts[TextId::NameForm(2)] = last;
    for (std::size_t k = 0; k < wider.size(); ++k) {
        // An empty form leaves the last one standing: with only forms 2 and 4 given, forms 6 to 22
        // all repeat form 4. The index k runs from 0 to 9, which makes the keys 4 to 22.
        if (!wider[k]->empty()) last = std::move(*wider[k]);
        texts[TextId::NameForm(4 + 2 * static_cast<int>(k))] = last;
    }
}

void OriginalItem::SetTexts(const std::array<std::string_view, 11>& forms) {
    if (forms[0].empty()) return;
    SetTexts(std::string(forms[0]), std::string(forms[1]), std::string(forms[2]), std::string(forms[3]),
             std::string(forms[4]), std::string(forms[5]), std::string(forms[6]), std::string(forms[7]),
             std::string(forms[8]), std::string(forms[9]), std::string(forms[10]));
}

bool OriginalItem::FitsInGameText(std::int32_t id, std::string_view text) const {
    if (id != TextId::kDescription) return false;
    if (!ownDescription_.known || ownDescription_.kind != itemKind) {
        // Measured on the pristine copy, since WriteItemDataText may already have put a shorter
        // description over the live one. With an own text of 40 bytes, 40 fit and 41 go into the
        // record.
        ownDescription_ = {true, itemKind, game::PristineItemDescriptionSize(itemKind)};
    }
    return ownDescription_.size != 0 && text.size() <= ownDescription_.size;
}

// kPutOn and kTakenOff do not end by themselves: until the caller acknowledges them or a new floor
// starts, no branch here matches, whatever the count. A new floor sets kWorn directly, without
// passing through kPutOn, so an effect applied only on kPutOn is not applied again there.
void OriginalItem::UpdateEquipState(int equippedCount) {
    if (hack::IsNewFloor()) {
        equipState = equippedCount >= 1 ? EquipState::kWorn : EquipState::kNotWorn;
        savedValue1 = 0;
        savedValue2 = 0;
    } else if (equipState == EquipState::kNotWorn && equippedCount >= 1) {
        equipState = EquipState::kPutOn;
    } else if (equipState == EquipState::kWorn && equippedCount == 0) {
        equipState = EquipState::kTakenOff;
    }
}

std::optional<game::StatusSwitch> OriginalItem::TrackHeldStatus(std::uint16_t kind, game::ConstObjView record) {
    // Without this test the equip state would advance on whichever record came first, and the
    // hero's record could miss the single kOff.
    if (!game::IsHeroRecord(record)) return std::nullopt;
    UpdateEquipState(game::CountEquippedKind(kind, game::EquipSlots::kAll));
    switch (equipState) {
    case EquipState::kPutOn:
        equipState = EquipState::kWorn;
        return game::StatusSwitch::kOn;
    case EquipState::kWorn:
        return game::StatusSwitch::kOn;
    case EquipState::kTakenOff:
        equipState = EquipState::kNotWorn;
        return game::StatusSwitch::kOff;
    case EquipState::kNotWorn:
        break;
    }
    return std::nullopt;
}

game::WriteBackMask OriginalItem::HoldHeroField(std::uint16_t kind, game::ObjView record,
                                                game::StatusDesignator field) {
    // One call uses up the take-off: the state is then kNotWorn, and a second hold in the same
    // pass would get nothing and leave its field held. With savedValue1 as the only store, an item
    // can hold one status this way.
    const std::optional<game::StatusSwitch> held = TrackHeldStatus(kind, record);
    return held ? game::SwitchStatusField(record, *held, &savedValue1, field) : 0;
}

game::WriteBackMask OriginalItem::HoldWorkEffectWord(std::uint16_t kind, game::ObjView record,
                                                     std::uint8_t wordIndex) {
    if (const std::optional<game::StatusSwitch> held = TrackHeldStatus(kind, record)) {
        game::SwitchWorkEffectWord(*held, &savedValue1, wordIndex);
    }
    return 0;
}

// heldFlag, routineId and the cached description size keep their values. The cache stays right
// because it is checked against itemKind at each use.
void OriginalItem::ClearState() {
    sealCapacity = -1;
    keepSealCapacity = 0;
    equipState = EquipState::kNotWorn;
    savedValue1 = 0;
    savedValue2 = 0;
    recordBytes.clear();
    recordBits.clear();
    recordFields.clear();
    values.clear();
    texts.clear();
}

const OriginalItem* ItemOf(const hack::OriginalItemEntry& entry) {
    return dynamic_cast<const OriginalItem*>(entry.item.get());
}

}  // namespace items

#pragma once

// The base of the custom items: an item kind that a hack defines and lays
// over one of the game's kinds for a range of floors. The definition is
// data keyed by offsets of the game's 512-byte item record; text ids from
// 8192 up belong to the game's item tables and never reach a record.
//
//   class Club : public OriginalItem {
//       void SetItemInfo() override {
//           recordFields[354] = 7;
//           values[ItemValue::kBuyPrice] = 500;
//           texts[TextId::kName] = "かたいこんぼう";
//           SetTexts("棒", "こん棒");
//       }
//   };
//   hack.AddOriginalItem(std::make_unique<Club>(), 1, 1, hack::kToLastFloor);
//
// At each floor start the definition goes into the game's item tables
// (WriteItemData); every tick each live record of the kind is brought in
// line with it (WriteItemObj, through DispatchOriginalItemObj).

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/memory/game_address.h"
#include "game/records/hero_status.h"
#include "game/records/item_record.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/original_item_base.h"

namespace hack {
struct OriginalItemEntry;
}

namespace items {

// Keys of `texts`.
struct TextId {
    // The record's name area; reading and description share its second area.
    static constexpr std::int32_t kName = game::ItemRecord::kOwnNameText.Offset();
    static constexpr std::int32_t kReading = game::ItemRecord::kOwnSecondText.Offset();
    static constexpr std::int32_t kDescription = game::ItemRecord::kOwnThirdText.Offset();
    // The kind's name in the game's item table.
    static constexpr std::int32_t kTableName = 8192;
    // The name fitted to n bytes (n = 1-10, 12, 14, ... 22).
    static constexpr std::int32_t NameForm(int bytes) { return kTableName + bytes; }
};

// Keys of `values` that the item table takes.
struct ItemValue {
    static constexpr std::int32_t kBuyPrice = game::ItemRecord::kBuyPrice.Offset();
    static constexpr std::int32_t kSellPrice = game::ItemRecord::kSellPrice.Offset();
};

// The key of a record field in the definition maps.
constexpr std::int32_t RecordKey(auto field) { return static_cast<std::int32_t>(field.Offset()); }

// Kept by UpdateEquipState; a subclass acknowledges kPutOn by applying its
// effect and setting kWorn, kTakenOff by undoing it and setting kNotWorn.
enum class EquipState : std::int32_t { kNotWorn = 0, kPutOn = 1, kWorn = 2, kTakenOff = 3 };

class OriginalItem : public hack::OriginalItemBase {
public:
    // Called for every record of the per-object pass; answers the write-back
    // bits of what it changed. The base changes nothing.
    virtual game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                           game::GameAddress recordAddress);
    // DispatchOriginalItemObj for this item.
    game::WriteBackMask DispatchObj(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                    game::GameAddress address) final;
    // Brings a live item record of the registered kind in line with the
    // definition: bytes, bits, fields and values whose whole width lies in
    // the record, then the texts that do not go into the game's table (the
    // name into its 24-byte area, reading or description into the 76-byte
    // second area, each cut on a character boundary and terminated) with
    // their address fields. A record already written with this name is left
    // alone unless its +354 differs from the definition's, and for a worn
    // weapon or shield even then. Answers kWholeRecord when the record
    // changed, else 0.
    game::WriteBackMask WriteItemObj(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                     game::GameAddress recordAddress);

    // At floor start: the definition into the game's item tables (category
    // word, bracelet tests turned away from the kind, columns, prices,
    // texts; original_item_data.cpp). Answers 0.
    int WriteItemData(std::uint16_t kind) override;
    // One record field of the definition into the kind's ITEMDATA column;
    // -1 for an offset that maps to no column, else 0 (also when the kind
    // has no such column).
    int WriteItemDataField(std::uint16_t kind, std::int32_t recordOffset, std::uint16_t value);
    // One text of the definition into the game's tables: a description that
    // FitsInGameText over the game's own, the table name over the kind's
    // name, a name form over a name or scroll short name of exactly its
    // length. Never longer than the text it replaces.
    void WriteItemDataText(std::uint16_t kind, std::int32_t id, std::string_view text);

    // Every tick and on a new turn; the base does nothing.
    void OnTick(std::uint16_t kind) override;
    void OnNewTurn(std::uint16_t kind) override;

    // The name (text kName); empty when the definition has none.
    std::string GetName() const;
    // The eleven name forms under NameForm(2), NameForm(4) ... NameForm(22);
    // an empty form takes the one before it.
    void SetTexts(const std::string& name2, std::string name4 = {}, std::string name6 = {}, std::string name8 = {},
                  std::string name10 = {}, std::string name12 = {}, std::string name14 = {},
                  std::string name16 = {}, std::string name18 = {}, std::string name20 = {},
                  std::string name22 = {});
    // The same from a table row of the eleven forms; nothing when the first
    // is empty.
    void SetTexts(const std::array<std::string_view, 11>& forms);
    // True only for a description no longer than the game's own description
    // of `itemKind` (pristine copy): it goes into the game's table in place,
    // every other text into the records.
    bool FitsInGameText(std::int32_t id, std::string_view text) const;
    // Subclasses call it from ObjConvert on the hero's record with the count
    // of equipped items of their kind. At a new floor: kWorn or kNotWorn by
    // the count, saved values cleared; else kNotWorn becomes kPutOn when one
    // is worn and kWorn becomes kTakenOff when none is.
    void UpdateEquipState(int equippedCount);

    // Hold a status of the hero while an item of `kind` is worn; they act on
    // the hero's record only and track the equip state there. A status
    // counter is kept at 0xFFFF (the value it had saved in savedValue1 and
    // written back, saturated, at take-off unless it ran out to 0); a bit is
    // kept set and cleared at take-off only when the item set it. Answers
    // the record's write-back bits.
    game::WriteBackMask HoldHeroField(std::uint16_t kind, game::ObjView record, game::StatusDesignator field);
    // The same for a work effect word (even byte index 0-22), written
    // straight into the game; answers 0.
    game::WriteBackMask HoldWorkEffectWord(std::uint16_t kind, game::ObjView record, std::uint8_t wordIndex);

    // The seal capacity a custom weapon or shield gets on a turn change
    // (-1: none, else 0 to 16), unless keepSealCapacity keeps the record's own.
    std::int32_t sealCapacity = -1;
    std::uint8_t keepSealCapacity = 0;
    // Record offset -> byte stored, bits ORed, u16 field, u32 value.
    std::map<std::int32_t, std::uint8_t> recordBytes;
    std::map<std::int32_t, std::uint8_t> recordBits;
    std::map<std::int32_t, std::uint16_t> recordFields;
    std::map<std::int32_t, std::int32_t> values;
    // TextId -> Shift-JIS text.
    std::map<std::int32_t, std::string> texts;
    EquipState equipState = EquipState::kNotWorn;
    // Work values of the subclasses, cleared with the equip state.
    std::int32_t savedValue1 = 0;
    std::int32_t savedValue2 = 0;
    // A free byte of the subclasses.
    std::uint8_t heldFlag = 0;
    // The item's routine in the game's ITEM script bank; set by the hack
    // that creates it, kept by Reset.
    std::uint16_t routineId = 0;

protected:
    // For a hold on the hero's record: UpdateEquipState with the worn count
    // of `kind`, then kOn while put on or worn (a put-on becomes worn), kOff
    // once when taken off (the state becomes not worn); nothing for another
    // record or while not worn.
    std::optional<game::StatusSwitch> TrackHeldStatus(std::uint16_t kind, game::ConstObjView record);

    // Equip state, saved values and seal settings back to their start, the
    // five maps emptied.
    void ClearState() override;

private:
    // The byte length of the game's own description of a kind (pristine copy,
    // 0: none), read once per kind: FitsInGameText runs for every record.
    struct OwnDescription {
        bool known = false;
        std::uint16_t kind = 0;
        std::size_t size = 0;
    };
    mutable OwnDescription ownDescription_;
};

// The custom item of a registration; null when it is none of ours.
const OriginalItem* ItemOf(const hack::OriginalItemEntry& entry);

}  // namespace items

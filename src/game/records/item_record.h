/*
 * Describes the item record as typed byte offsets on top of the common object record, with the bit
 * masks and values that belong to some of them. Code passes a field constant to an object view to
 * read or set it, so the type given here decides how many bytes are touched. Several fields share
 * bytes, and a write through one of them changes what the others read. The two functions at the
 * end pair each kind stamp with its copy.
 */
#pragma once

#include <cstdint>

#include "game/records/obj_record.h"

namespace game {

// Fields of item records (type 6).
struct ItemRecord : ObjRecord {
    // Place states (+96) of live items; bit 0x10 marks items whose map
    // position is followed.
    static constexpr std::uint8_t kPlaceState0 = 0;
    static constexpr std::uint8_t kPlaceState16 = 16;
    static constexpr std::uint8_t kPlaceState32 = 32;
    static constexpr std::uint8_t kPlaceState48 = 48;
    static constexpr std::uint8_t kPlaceState72 = 72;
    static constexpr std::uint8_t kPlaceState80 = 80;
    // Set in states 16, 48 and 80, and clear in 0, 32 and 72, so test it as a bit and not by
    // comparing the whole state.
    static constexpr std::uint8_t kPlaceFollowed = 0x10;

    // +97 flag bits.
    static constexpr std::uint8_t kFlagIdentified = 0x01;
    static constexpr std::uint8_t kFlagCursed = 0x04;
    static constexpr std::uint8_t kFlagCorrosionProof = 0x08;
    static constexpr std::uint8_t kFlagSealEffects = 0x10;
    static constexpr std::uint8_t kFlagBlessed = 0x40;

    static constexpr ObjBytes<16> kSealBits{98};
    static constexpr ObjField<std::uint32_t> kBuyPrice{128};
    static constexpr ObjField<std::uint32_t> kSellPrice{132};
    // Signed, because equipment may go down to -99.
    static constexpr ObjField<std::int32_t> kNumber{140};
    static constexpr ObjField<std::uint32_t> kExperience{144};
    static constexpr ObjField<std::uint16_t> kKindStamp{148};
    static constexpr ObjField<std::uint16_t> kKindStamp2{150};
    // The three addresses lie in the order third, name, second, which is also the order of text
    // base columns 1 to 3 in the item kind table.
    static constexpr ObjField<std::uint32_t> kThirdTextAddress{152};
    static constexpr ObjField<std::uint32_t> kNameTextAddress{156};
    static constexpr ObjField<std::uint32_t> kSecondTextAddress{160};
    static constexpr ObjField<std::uint32_t> kWord164{164};
    // Ten words, +192 to +231, matching the limit of 10 that SetItemNumber keeps for contents plus
    // free room.
    static constexpr ObjFieldArray<std::uint32_t, 10> kPotContents{192};
    // The three own texts lie back to back, +236 to +335, so a text longer than its field would
    // run into the next one.
    static constexpr ObjBytes<24> kOwnNameText{236};
    static constexpr ObjBytes<24> kOwnSecondText{260};
    static constexpr ObjBytes<52> kOwnThirdText{284};
    static constexpr ObjField<std::uint16_t> kCategory{338};
    static constexpr ObjField<std::uint16_t> kWrittenKind{340};  // kinds 215 and 225
    static constexpr ObjField<std::uint16_t> kPriceStep{346};
    static constexpr ObjField<std::uint16_t> kBaseStrength{348};
    static constexpr ObjField<std::uint16_t> kSealCapacity{350};  // at most 16
    // Starts after base strength and seal capacity: it covers the last four of the template's
    // definitionValues, then its value38 and value39.
    static constexpr ObjFieldArray<std::uint16_t, 6> kDefinitionValues{352};
    static constexpr ObjBytes<8> kItemDataBytes{364};
    // An Ereki box has its monster's values at +384 to +400, so both gauge fields share bytes with
    // them.
    static constexpr ObjField<std::uint16_t> kGauge{384};
    static constexpr ObjField<std::uint16_t> kGaugeMax{388};
    // Water amount of the water jar.
    static constexpr ObjField<std::uint16_t> kDurability{404};
    static constexpr ObjField<std::uint16_t> kAuxValue{406};
    static constexpr ObjField<std::uint16_t> kWord408{408};
    static constexpr ObjField<std::uint16_t> kWord410{410};
    static constexpr ObjBytes<16> kSealIds{412};
    static constexpr ObjField<std::uint8_t> kOwnSealId{444};
    static constexpr ObjField<std::uint8_t> kSealCount{446};
    // Covers +448 to +469, so writing all eleven words also replaces kLook, kFlags2 (index 1) and
    // kScriptRoutine (index 5).
    static constexpr ObjFieldArray<std::uint16_t, 11> kDefinitionWords{448};
    static constexpr ObjField<std::uint8_t> kLook{448};
    static constexpr ObjField<std::uint16_t> kFlags2{450};
    static constexpr ObjField<std::uint16_t> kScriptRoutine{458};
    static constexpr ObjField<std::uint16_t> kPotCount{470};
    static constexpr ObjField<std::uint16_t> kSpriteClass{474};
    static constexpr ObjField<std::uint16_t> kDefinitionValue482{482};
    static constexpr ObjField<std::uint16_t> kKindStampCopy{492};
    static constexpr ObjField<std::uint16_t> kKindStamp2Copy{494};
    static constexpr ObjField<std::uint8_t> kColorCode{497};
    static constexpr ObjField<std::uint16_t> kRememberedPosition{498};  // x | y << 8
    // This is also the second byte of kRememberedPosition, so writing either field affects the
    // other.
    static constexpr ObjField<std::uint8_t> kHeldMark{499};
    static constexpr ObjField<std::uint8_t> kByte504{504};
    static constexpr ObjField<std::uint16_t> kWord504{504};

    // +450 bits.
    static constexpr std::uint16_t kFlags2Bit04 = 0x04;
    static constexpr std::uint16_t kFlags2Bit20 = 0x20;
    // With look kLookMarked: left alone by random cursing.
    static constexpr std::uint16_t kFlags2Marked = 0x40;
    static constexpr std::uint8_t kLookMarked = 19;
    static constexpr std::uint8_t kLookWaterJarEmpty = 8;
    static constexpr std::uint8_t kLookWaterJarFilled = 9;
};

// The program's two kind stamps of an item record: the stamp (+148 or +150)
// and its copy (+492 or +494).
enum class KindStamp { kFirst, kSecond };

constexpr ObjField<std::uint16_t> KindStampField(KindStamp stamp) {
    return stamp == KindStamp::kSecond ? ItemRecord::kKindStamp2 : ItemRecord::kKindStamp;
}
// Pass the same stamp as to KindStampField to get the matching pair: +148 with +492, or +150 with
// +494.
constexpr ObjField<std::uint16_t> KindStampCopyOffset(KindStamp stamp) {
    return stamp == KindStamp::kSecond ? ItemRecord::kKindStamp2Copy : ItemRecord::kKindStampCopy;
}

}  // namespace game

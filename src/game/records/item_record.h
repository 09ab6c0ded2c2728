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
    static constexpr std::uint8_t kPlaceFollowed = 0x10;

    // +97 flag bits.
    static constexpr std::uint8_t kFlagIdentified = 0x01;
    static constexpr std::uint8_t kFlagCursed = 0x04;
    static constexpr std::uint8_t kFlagCorrosionProof = 0x08;
    static constexpr std::uint8_t kFlagSealEffects = 0x10;
    static constexpr std::uint8_t kFlagBlessed = 0x40;

    static constexpr int kSealBits = 98;  // 16 bytes
    static constexpr int kBuyPrice = 128;  // u32
    static constexpr int kSellPrice = 132;  // u32
    static constexpr int kNumber = 140;  // i32
    static constexpr int kExperience = 144;  // u32
    static constexpr int kKindStamp = 148;  // u16
    static constexpr int kKindStamp2 = 150;  // u16
    static constexpr int kThirdTextAddress = 152;  // u32
    static constexpr int kNameTextAddress = 156;  // u32
    static constexpr int kSecondTextAddress = 160;  // u32
    static constexpr int kWord164 = 164;  // u32
    static constexpr int kPotContents = 192;  // 10 x u32
    static constexpr int kPotContentSlots = 10;
    static constexpr int kOwnNameText = 236;  // 24 bytes
    static constexpr int kOwnSecondText = 260;  // 24 bytes
    static constexpr int kOwnThirdText = 284;  // 52 bytes
    static constexpr int kCategory = 338;  // u16
    static constexpr int kWrittenKind = 340;  // u16, kinds 215 and 225
    static constexpr int kPriceStep = 346;  // u16
    static constexpr int kBaseStrength = 348;  // u16
    static constexpr int kSealCapacity = 350;  // u16, at most 16
    static constexpr int kDefinitionValues = 352;  // 6 x u16
    static constexpr int kItemDataBytes = 364;  // 8 bytes
    static constexpr int kGauge = 384;  // u16
    static constexpr int kGaugeMax = 388;  // u16
    static constexpr int kDurability = 404;  // u16; water amount of the water jar
    static constexpr int kAuxValue = 406;  // u16
    static constexpr int kWord408 = 408;  // u16
    static constexpr int kWord410 = 410;  // u16
    static constexpr int kSealIds = 412;  // 16 bytes
    static constexpr int kOwnSealId = 444;
    static constexpr int kSealCount = 446;
    static constexpr int kDefinitionWords = 448;  // 11 x u16
    static constexpr int kLook = 448;
    static constexpr int kFlags2 = 450;  // u16
    static constexpr int kScriptRoutine = 458;  // u16
    static constexpr int kPotCount = 470;  // u16
    static constexpr int kSpriteClass = 474;  // u16
    static constexpr int kDefinitionValue482 = 482;  // u16
    static constexpr int kKindStampCopy = 492;  // u16
    static constexpr int kKindStamp2Copy = 494;  // u16
    static constexpr int kColorCode = 497;
    static constexpr int kRememberedPosition = 498;  // u16, x | y << 8
    static constexpr int kHeldMark = 499;
    static constexpr int kByte504 = 504;
};

}  // namespace game

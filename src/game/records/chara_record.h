#pragma once

#include <cstdint>

#include "game/records/obj_record.h"

namespace game {

// Fields of character records (type 2): the hero (record 0) and monsters.
struct CharaRecord : ObjRecord {
    static constexpr int kFlagBytes = 99;  // 5 bytes
    static constexpr int kExperience = 128;  // u32, hero
    static constexpr int kGitan = 132;  // u32, hero
    static constexpr int kName = 156;  // 30 bytes
    static constexpr int kNameSize = 30;
    static constexpr int kWord200 = 200;  // u32, hero
    static constexpr int kDeathTable = 208;  // u32, hero
    static constexpr int kHeldItems = 224;  // 5 x u32
    static constexpr int kHeldItemSlots = 5;
    static constexpr int kMove1 = 342;
    static constexpr int kMove2 = 343;
    static constexpr int kLevel = 354;  // u16
    static constexpr int kHp = 358;  // u16
    static constexpr int kMaxHp = 362;  // u16
    static constexpr int kStrength = 364;  // u16
    static constexpr int kMaxStrength = 366;  // u16
    static constexpr int kFullness = 368;  // u16, hero
    static constexpr int kFullnessThousandths = 370;  // u16, hero
    static constexpr int kMaxFullness = 372;  // u16, hero
    static constexpr int kAttack2 = 376;  // u16
    static constexpr int kDefence = 378;  // u16
    static constexpr int kExperienceGiven = 380;  // u16
    static constexpr int kSpeed0 = 382;  // four u16
    static constexpr int kSpeed1 = 384;
    static constexpr int kSpeed2 = 386;
    static constexpr int kSpeed3 = 388;
    static constexpr int kWord398 = 398;  // u16
    static constexpr int kStatusCounters = 400;  // 25 x u16
    static constexpr int kStatusCounterCount = 25;
    static constexpr int kDeadMark = 444;  // u16, hero
    static constexpr int kMimicKind = 450;  // u16
    static constexpr int kMimicLevel = 452;  // u16
    static constexpr int kWord454 = 454;  // u16
    static constexpr int kLook = 456;  // u16
    static constexpr int kFurtherWords = 458;  // 34 bytes
    static constexpr int kRoutineWord466 = 466;  // u16
    static constexpr int kRoutineWord478 = 478;  // u16
    static constexpr int kSpeciesAtCreation = 492;  // u16
    static constexpr int kLevelAtCreation = 496;

    static constexpr std::uint16_t kHeroSpecies = 1;
};

}  // namespace game

#pragma once

#include <cstdint>

#include "game/records/obj_record.h"

namespace game {

// A status counter that holds its state without counting down.
inline constexpr std::uint16_t kCounterHeld = 0xFFFF;

// Fields of character records (type 2): the hero (record 0) and monsters.
struct CharaRecord : ObjRecord {
    // +96..+103: the place state, the flags and the flag bytes, as the snapshot keeps them.
    // Byte 1 leaves a companion out of one count of companions.
    static constexpr ObjField<std::uint8_t> kByte61{61};
    static constexpr ObjBytes<8> kBytes96{96};
    static constexpr ObjBytes<5> kFlagBytes{99};
    static constexpr ObjField<std::uint8_t> kFlagByte99{99};
    static constexpr ObjField<std::uint8_t> kFlagByte98{98};
    static constexpr ObjField<std::uint8_t> kFlagByte100{100};
    static constexpr ObjField<std::uint8_t> kFlagByte102{102};
    static constexpr ObjField<std::uint8_t> kFlagByte103{103};
    // Switched together.
    static constexpr ObjField<std::uint8_t> kPairByte148{148};
    static constexpr ObjField<std::uint8_t> kPairByte504{504};
    static constexpr ObjField<std::uint8_t> kFlagByte101{101};  // hero
    static constexpr ObjField<std::uint32_t> kExperience{128};  // hero
    static constexpr ObjField<std::uint32_t> kGitan{132};  // hero
    static constexpr ObjBytes<30> kName{156};
    static constexpr ObjField<std::uint32_t> kWord200{200};  // hero
    static constexpr ObjField<std::uint32_t> kDeathTable{208};  // hero
    static constexpr ObjFieldArray<std::uint32_t, 5> kHeldItems{224};
    // The game address of an object the character is bound to (an Ereki box it holds, a character it copies).
    static constexpr ObjField<std::uint32_t> kBoundObject{244};
    static constexpr ObjField<std::uint8_t> kMove1{342};
    static constexpr ObjField<std::uint8_t> kMove2{343};
    static constexpr ObjField<std::uint16_t> kLevel{354};
    static constexpr ObjField<std::uint8_t> kByte357{357};
    static constexpr ObjField<std::uint16_t> kHp{358};
    static constexpr ObjField<std::uint16_t> kWord360{360};  // hero: cleared with HP cut to its maximum
    static constexpr ObjField<std::uint16_t> kMaxHp{362};
    static constexpr ObjField<std::uint16_t> kStrength{364};
    static constexpr ObjField<std::uint16_t> kMaxStrength{366};
    static constexpr ObjField<std::uint16_t> kFullness{368};  // hero
    static constexpr ObjField<std::uint16_t> kFullnessThousandths{370};  // hero
    static constexpr ObjField<std::uint16_t> kMaxFullness{372};  // hero
    static constexpr ObjField<std::uint16_t> kAttack2{376};
    static constexpr ObjField<std::uint16_t> kDefence{378};
    static constexpr ObjField<std::uint16_t> kExperienceGiven{380};
    static constexpr ObjFieldArray<std::uint16_t, 4> kSpeeds{382};
    static constexpr ObjField<std::uint16_t> kWord398{398};
    static constexpr ObjFieldArray<std::uint16_t, 25> kStatusCounters{400};
    // The status counter at a record offset (+400, +402 ... +448).
    static constexpr ObjField<std::uint16_t> StatusCounterAt(std::uint32_t offset) {
        return kStatusCounters[(offset - kStatusCounters.Offset()) / 2];
    }
    // Status counters by the state they count.
    static constexpr ObjField<std::uint16_t> kSealedCounter{400};
    static constexpr ObjField<std::uint16_t> kParalysisCounter{402};
    static constexpr ObjField<std::uint16_t> kSleepCounter{406};
    static constexpr ObjField<std::uint16_t> kConfusionCounter{408};
    static constexpr ObjField<std::uint16_t> kLetPassCounter{412};
    static constexpr ObjField<std::uint16_t> kTrappedCounter{414};
    static constexpr ObjField<std::uint16_t> kInvincibleCounter{416};
    static constexpr ObjField<std::uint16_t> kEffectiveCounter{420};
    static constexpr ObjField<std::uint16_t> kKiguniCounter{422};
    static constexpr ObjField<std::uint16_t> kNoFlyCounter{428};
    static constexpr ObjField<std::uint16_t> kPinnedCounter{430};
    static constexpr ObjField<std::uint16_t> kFightCounter{434};
    static constexpr ObjField<std::uint16_t> kMissCounter{436};
    static constexpr ObjField<std::uint16_t> kInvisibleCounter{438};
    static constexpr ObjField<std::uint16_t> kStaggerCounter{440};
    static constexpr ObjField<std::uint16_t> kAngerCounter{442};
    // Across two counters; the hero regenerates no HP while it is non-zero.
    static constexpr ObjField<std::uint16_t> kWord405{405};  // hero
    static constexpr ObjField<std::uint16_t> kDeadMark{444};  // hero
    static constexpr ObjField<std::uint16_t> kMimicKind{450};
    // Hero: 34 while the level is held, else 32.
    static constexpr ObjField<std::uint8_t> kByte482{482};
    static constexpr ObjField<std::uint16_t> kMimicLevel{452};
    static constexpr ObjField<std::uint16_t> kWord454{454};
    // The cell a monster heads for (the same bytes as kWord454).
    static constexpr ObjField<std::uint8_t> kTargetX{454};
    static constexpr ObjField<std::uint8_t> kTargetY{455};
    static constexpr ObjField<std::uint16_t> kLook{456};
    static constexpr ObjBytes<34> kFurtherWords{458};
    static constexpr ObjField<std::uint16_t> kHeaderByte460{460};
    static constexpr ObjField<std::uint16_t> kHeaderWord462{462};
    static constexpr ObjFieldArray<std::uint16_t, 14> kRoutineWords{464};
    static constexpr ObjField<std::uint16_t> kRoutineWord466{466};
    static constexpr ObjField<std::uint16_t> kRoutineWord478{478};
    static constexpr ObjField<std::uint16_t> kSpeciesAtCreation{492};
    static constexpr ObjField<std::uint16_t> kSavedSpecies{494};
    static constexpr ObjField<std::uint8_t> kLevelAtCreation{496};
    static constexpr ObjField<std::uint8_t> kByte497{497};
    // A strengthening tier (11-49: tier = value / 10), 99 once treated.
    static constexpr ObjField<std::uint8_t> kTierByte498{498};

    static constexpr std::uint16_t kHeroSpecies = 1;
};

}  // namespace game

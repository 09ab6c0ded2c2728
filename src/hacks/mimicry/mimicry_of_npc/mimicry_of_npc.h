/*
 * Defines the twelve companion hacks of the menu: four characters, each on the plain, the Easy and
 * the Hard base. A class holds nothing but its constant profile. Its behaviour comes from the
 * three template arguments of MimicryCompanionHack: the class itself, through which its kProfile
 * is found, the base, which fixes the difficulty, and the character, which the shared hooks
 * receive. A new hack therefore has to name itself as the first argument, or it would run under
 * another hack's profile.
 */
#pragma once

#include "hacks/mimicry/mimicry_of_npc/mimicry_companions.h"

namespace hacks {

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfMinamo".
class VeyraHackMimicryOfMinamo
    : public MimicryCompanionHack<VeyraHackMimicryOfMinamo, VeyraHackMimicryOfNpc, MimicryCharacter::kMinamo> {
public:
    // The four plain hacks carry the same version, 1.0.18, and differ only in name and character;
    // the difficulty is nowhere in the profile, as it is derived from the base.
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfMinamo", .version = "1.0.18", .dungeons = {game::kDungeonUraHakuja}
    };
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfZinpachi".
class VeyraHackMimicryOfZinpachi
    : public MimicryCompanionHack<VeyraHackMimicryOfZinpachi, VeyraHackMimicryOfNpc, MimicryCharacter::kZinpachi> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfZinpachi", .version = "1.0.18", .dungeons = {game::kDungeonUraHakuja}
    };
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfKihachi".
class VeyraHackMimicryOfKihachi
    : public MimicryCompanionHack<VeyraHackMimicryOfKihachi, VeyraHackMimicryOfNpc, MimicryCharacter::kKihachi> {
public:
    // The character kKihachi also gives this class a CompanionState, so a heal requested in the
    // item hook can wait in the object for the next hero pass.
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfKihachi", .version = "1.0.18", .dungeons = {game::kDungeonUraHakuja}
    };
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfHeizi".
class VeyraHackMimicryOfHeizi
    : public MimicryCompanionHack<VeyraHackMimicryOfHeizi, VeyraHackMimicryOfNpc, MimicryCharacter::kHeizi> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfHeizi", .version = "1.0.18", .dungeons = {game::kDungeonUraHakuja}
    };
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfMinamoEasy".
class VeyraHackMimicryOfMinamoEasy
    : public MimicryCompanionHack<VeyraHackMimicryOfMinamoEasy, VeyraHackMimicryOfNpcEasy, MimicryCharacter::kMinamo> {
public:
    // Deriving from the Easy base makes kDifficulty kEasy, which the item hook and the starting
    // items receive. The four Easy profiles share version 1.0.16.
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfMinamoEasy", .version = "1.0.16", .dungeons = {game::kDungeonUraHakuja}
    };
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfZinpachiEasy".
class VeyraHackMimicryOfZinpachiEasy
    : public MimicryCompanionHack<VeyraHackMimicryOfZinpachiEasy, VeyraHackMimicryOfNpcEasy,
                                  MimicryCharacter::kZinpachi> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfZinpachiEasy", .version = "1.0.16", .dungeons = {game::kDungeonUraHakuja}
    };
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfKihachiEasy".
class VeyraHackMimicryOfKihachiEasy
    : public MimicryCompanionHack<VeyraHackMimicryOfKihachiEasy, VeyraHackMimicryOfNpcEasy,
                                  MimicryCharacter::kKihachi> {
public:
    // Heal requests depend on the character and not on the difficulty, so this class keeps a
    // CompanionState just as the plain and Hard ones do.
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfKihachiEasy", .version = "1.0.16", .dungeons = {game::kDungeonUraHakuja}
    };
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfHeiziEasy".
class VeyraHackMimicryOfHeiziEasy
    : public MimicryCompanionHack<VeyraHackMimicryOfHeiziEasy, VeyraHackMimicryOfNpcEasy, MimicryCharacter::kHeizi> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfHeiziEasy", .version = "1.0.16", .dungeons = {game::kDungeonUraHakuja}
    };
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfMinamoHard".
class VeyraHackMimicryOfMinamoHard
    : public MimicryCompanionHack<VeyraHackMimicryOfMinamoHard, VeyraHackMimicryOfNpcHard, MimicryCharacter::kMinamo> {
public:
    // The Hard base makes kDifficulty kHard. The four Hard profiles share version 1.0.19.
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfMinamoHard", .version = "1.0.19", .dungeons = {game::kDungeonUraHakuja}
    };
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfZinpachiHard".
class VeyraHackMimicryOfZinpachiHard
    : public MimicryCompanionHack<VeyraHackMimicryOfZinpachiHard, VeyraHackMimicryOfNpcHard,
                                  MimicryCharacter::kZinpachi> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfZinpachiHard", .version = "1.0.19", .dungeons = {game::kDungeonUraHakuja}
    };
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfKihachiHard".
class VeyraHackMimicryOfKihachiHard
    : public MimicryCompanionHack<VeyraHackMimicryOfKihachiHard, VeyraHackMimicryOfNpcHard,
                                  MimicryCharacter::kKihachi> {
public:
    // Holds its own CompanionState: a pending heal belongs to one hack object and is not shared
    // with the plain or Easy hack of this character.
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfKihachiHard", .version = "1.0.19", .dungeons = {game::kDungeonUraHakuja}
    };
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfHeiziHard".
class VeyraHackMimicryOfHeiziHard
    : public MimicryCompanionHack<VeyraHackMimicryOfHeiziHard, VeyraHackMimicryOfNpcHard, MimicryCharacter::kHeizi> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfHeiziHard", .version = "1.0.19", .dungeons = {game::kDungeonUraHakuja}
    };
};

}  // namespace hacks

#pragma once

#include <cstdint>
#include <string>

#include "hack/core/shared/shared_answers.h"
#include "hack/core/veyra_hack.h"

namespace hacks {

// The common base of its family; no menu entry of its own.
class VeyraHackMimicryOfNpc : public hack::VeyraHackNormalHackBase {
};

// The common base of the family's Easy hacks; no menu entry of its own.
class VeyraHackMimicryOfNpcEasy : public VeyraHackMimicryOfNpc {
};

// The common base of the family's Hard hacks; no menu entry of its own.
class VeyraHackMimicryOfNpcHard : public VeyraHackMimicryOfNpc {
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfMinamo". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfMinamo : public VeyraHackMimicryOfNpc {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_18; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfZinpachi". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfZinpachi : public VeyraHackMimicryOfNpc {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_18; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfKihachi". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfKihachi : public VeyraHackMimicryOfNpc {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_18; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfHeizi". Its rules are not built yet: selected, it changes
// nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfHeizi : public VeyraHackMimicryOfNpc {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_18; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfMinamoEasy". Its rules are not built yet: selected, it
// changes nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfMinamoEasy : public VeyraHackMimicryOfNpcEasy {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_16; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfZinpachiEasy". Its rules are not built yet: selected, it
// changes nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfZinpachiEasy : public VeyraHackMimicryOfNpcEasy {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_16; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfKihachiEasy". Its rules are not built yet: selected, it
// changes nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfKihachiEasy : public VeyraHackMimicryOfNpcEasy {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_16; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfHeiziEasy". Its rules are not built yet: selected, it
// changes nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfHeiziEasy : public VeyraHackMimicryOfNpcEasy {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_16; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfMinamoHard". Its rules are not built yet: selected, it
// changes nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfMinamoHard : public VeyraHackMimicryOfNpcHard {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfZinpachiHard". Its rules are not built yet: selected, it
// changes nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfZinpachiHard : public VeyraHackMimicryOfNpcHard {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfKihachiHard". Its rules are not built yet: selected, it
// changes nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfKihachiHard : public VeyraHackMimicryOfNpcHard {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfHeiziHard". Its rules are not built yet: selected, it
// changes nothing beyond what the driver does for every hack.
class VeyraHackMimicryOfHeiziHard : public VeyraHackMimicryOfNpcHard {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
};

}  // namespace hacks

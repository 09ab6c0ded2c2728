#pragma once

// The companion hacks: the hero plays one of the four companions. Every
// companion hack shares one body per hook, which reads its character's row
// (mimicry_companions.cpp) and calls the operations of its base.

#include <cstdint>
#include <type_traits>

#include "hack/veyra_hack.h"
#include "hacks/mimicry/mimicry_of_npc/mimicry_of_npc_base.h"

namespace hacks {

enum class MimicryCharacter : std::uint8_t { kMinamo, kZinpachi, kKihachi, kHeizi };
// By the base a hack derives from.
enum class MimicryDifficulty : std::uint8_t { kPlain, kEasy, kHard };

template <class Base>
inline constexpr MimicryDifficulty kMimicryDifficultyOf =
    std::is_base_of_v<VeyraHackMimicryOfNpcEasy, Base>   ? MimicryDifficulty::kEasy
    : std::is_base_of_v<VeyraHackMimicryOfNpcHard, Base> ? MimicryDifficulty::kHard
                                                         : MimicryDifficulty::kPlain;

// What a companion hack keeps between passes.
struct CompanionState {
    // Set by the item hook when the sealed weapon's +N went down; the next
    // hero pass takes it.
    bool healRequested = false;
};

namespace companions {

using Mask = hack::VeyraHack::Mask;

Mask CompanionHeroHook(MimicryCharacter who, CompanionState& state, VeyraHackMimicryOfNpc& hack, game::ObjView hero,
                       game::ObjExtView ext, game::GameAddress heroAddress);
Mask CompanionItemHook(MimicryCharacter who, MimicryDifficulty difficulty, CompanionState& state,
                       VeyraHackMimicryOfNpc& hack, game::ObjView item, game::ObjExtView ext,
                       game::GameAddress itemAddress);
Mask CompanionMonsterHook(MimicryCharacter who, VeyraHackMimicryOfNpc& hack, game::ObjView monster,
                          game::ObjExtView ext, game::GameAddress monsterAddress);
// Always 1.
int AddCompanionStartingItems(MimicryCharacter who, MimicryDifficulty difficulty);
void SetCompanionDropRules(MimicryCharacter who, hack::MonsterStatusControl& statuses);

}  // namespace companions

// A companion hack of the menu: its profile and its character
// (`Self::kProfile`, `Self::kCharacter`); the difficulty is its base's.
template <class Self, class Base>
class MimicryCompanionHack : public hack::ProfiledHack<Self, Base> {
public:
    using Mask = hack::VeyraHack::Mask;
    using ObjView = game::ObjView;
    using ObjExtView = game::ObjExtView;
    using GameAddress = game::GameAddress;
    static constexpr MimicryDifficulty kDifficulty = kMimicryDifficultyOf<Base>;

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return companions::CompanionHeroHook(Self::kCharacter, state_, *this, obj, ext, objAddress);
    }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return companions::CompanionItemHook(Self::kCharacter, kDifficulty, state_, *this, obj, ext, objAddress);
    }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return companions::CompanionMonsterHook(Self::kCharacter, *this, obj, ext, objAddress);
    }
    void Cds1MonsterStatus() override { companions::SetCompanionDropRules(Self::kCharacter, this->monsterStatus); }
    int AddHaveItem() override { return companions::AddCompanionStartingItems(Self::kCharacter, kDifficulty); }

    const CompanionState& State() const { return state_; }

private:
    CompanionState state_;
};

}  // namespace hacks

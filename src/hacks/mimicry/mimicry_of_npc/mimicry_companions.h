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

// What a companion hack whose sealed weapon asks for heals keeps between
// passes.
struct CompanionState {
    // Set by the item hook when the sealed weapon's +N went down; the next
    // hero pass takes it.
    bool healRequested = false;
};
struct NoCompanionState {};

namespace companions {

using Mask = hack::VeyraHack::Mask;

// The characters whose sealed weapon asks for heals.
constexpr bool AsksForHeals(MimicryCharacter who) { return who == MimicryCharacter::kKihachi; }

// `state`: null for a character that asks for no heals.
Mask CompanionHeroHook(MimicryCharacter who, CompanionState* state, VeyraHackMimicryOfNpc& hack, game::ObjView hero,
                       game::ObjExtView ext, game::GameAddress heroAddress);
Mask CompanionItemHook(MimicryCharacter who, MimicryDifficulty difficulty, CompanionState* state,
                       VeyraHackMimicryOfNpc& hack, game::ObjView item, game::ObjExtView ext,
                       game::GameAddress itemAddress);
Mask CompanionMonsterHook(MimicryCharacter who, VeyraHackMimicryOfNpc& hack, game::ObjView monster,
                          game::ObjExtView ext, game::GameAddress monsterAddress);
// Always 1.
int AddCompanionStartingItems(MimicryCharacter who, MimicryDifficulty difficulty);
void SetCompanionDropRules(MimicryCharacter who, hack::MonsterStatusControl& statuses);

}  // namespace companions

// A companion hack of the menu: its profile (`Self::kProfile`) and its
// character; the difficulty is its base's.
template <class Self, class Base, MimicryCharacter Who>
class MimicryCompanionHack : public hack::ProfiledHack<Self, Base> {
public:
    using Mask = hack::VeyraHack::Mask;
    using ObjView = game::ObjView;
    using ObjExtView = game::ObjExtView;
    using GameAddress = game::GameAddress;
    static constexpr MimicryCharacter kCharacter = Who;
    static constexpr MimicryDifficulty kDifficulty = kMimicryDifficultyOf<Base>;
    static constexpr bool kAsksForHeals = companions::AsksForHeals(Who);

    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return companions::CompanionHeroHook(Who, HealState(), *this, obj, ext, objAddress);
    }
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return companions::CompanionItemHook(Who, kDifficulty, HealState(), *this, obj, ext, objAddress);
    }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override {
        return companions::CompanionMonsterHook(Who, *this, obj, ext, objAddress);
    }
    void Cds1MonsterStatus() override { companions::SetCompanionDropRules(Who, this->monsterStatus); }
    int AddHaveItem() override { return companions::AddCompanionStartingItems(Who, kDifficulty); }

    const CompanionState& State() const
        requires kAsksForHeals
    {
        return state_;
    }

private:
    CompanionState* HealState() {
        if constexpr (kAsksForHeals) {
            return &state_;
        } else {
            return nullptr;
        }
    }

    [[no_unique_address]] std::conditional_t<kAsksForHeals, CompanionState, NoCompanionState> state_;
};

}  // namespace hacks

#pragma once

// Special synthesis of the OverKill family through the per-object pass: a
// base and a material in a synthesis pot, or held by a synthesis monster.
//
//   const bool used = SynthesizeIn(SynthesisContainer::kPot, {base, material});

#include <array>
#include <cstdint>

#include "game/memory/game_address.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "limit_fixture.h"
#include "support/synthesis_monster.h"

namespace sim {

enum class SynthesisContainer : std::uint8_t { kPot, kMonster };

class OverKillSynthesisTestBase : public SynthesisMonsterTest<LimitHackTest> {
protected:
    static constexpr std::uint32_t kPotRecord = 320;

    // The two items put in the container, then one pass; true when the
    // material was used up.
    bool SynthesizeIn(SynthesisContainer container, const std::array<game::GameAddress, 2>& items) {
        using game::ItemRecord;
        if (container == SynthesisContainer::kMonster) {
            PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(items);
        } else {
            ClearRecord(kPotRecord);
            game.Item(kPotRecord).Kind(game::ItemKind::kSynthesisPot).Number(3).At(5, 6)
                    .Contents({items[0], items[1]}).Set(ItemRecord::kKindStamp, game::ItemKind::kSynthesisPot);
        }
        Pass();
        return container == SynthesisContainer::kMonster
                       ? Freed(items[1])
                       : Mem().U16(game.Record(kPotRecord) + ItemRecord::kPotCount.Offset()) == 1;
    }
};

}  // namespace sim

#pragma once

// The BubbleBurst economies with their states set on a floor the driver has
// already seen (no floor start, no roll), for the item and monster hooks.
//
//   class ItemsTest : public BubbleObjectsTest<hacks::VeyraHackBubbleBurst> {};
//   Economy({0, 3, 3, 3, 3});
//   PlaceKnownItem(2);
//   NextTurn();

#include <cstdint>
#include <string>
#include <vector>

#include "bubble_burst_fixture.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "hack/hack_context.h"

namespace sim {

template <typename HackClass>
class BubbleObjectsTest : public BubbleEconomyTest<HackClass> {
protected:
    using Fixture = BubbleEconomyTest<HackClass>;
    using typename Fixture::States;

    // The hack on `floor` (floor number and current floor) at the states.
    HackClass& Economy(const States& states, std::uint16_t floor = 30) {
        HackClass& hack = this->Play(floor);
        this->SetStates(hack, states);
        hack.lastRolledFloor = floor;
        hack::TheHackContext().floor = floor;
        return hack;
    }
    // A new turn through the driver.
    void NextTurn(const std::vector<int>& draws = {}) { this->NewTurn(++turn_, draws); }
    // The per-object pass on the floor's start (turn 1), the driver's item
    // counter at `counter`.
    void FloorStartPass(std::uint8_t counter, const std::vector<int>& draws = {}) {
        this->SetTurns(1);
        hack::TheHackContext().floorStateCounter = counter;
        this->Pass(draws);
    }

    static game::ItemDefinition Pristine(std::uint16_t kind) {
        return game::ItemDefinition(kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
    }
    // The text in the record's own name area, up to its NUL.
    std::string OwnName(std::uint32_t index = HackPassTest::kRecord) {
        const auto& area = game::ItemRecord::kOwnNameText;
        const std::vector<std::uint8_t> bytes = this->Mem().Bytes(this->Item(index) + area.Offset(), area.kCount);
        std::string text;
        for (const std::uint8_t b : bytes) {
            if (b == 0) break;
            text.push_back(static_cast<char>(b));
        }
        return text;
    }

    std::uint16_t turn_ = 10;
};

}  // namespace sim

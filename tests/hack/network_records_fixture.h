#pragma once

// A record set against the simulated game, inside a tick: the snapshot's
// floor and turns as a test sets them, and the per-object pass on buffers.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/item_data.h"
#include "game/records/item_records_fixture.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack_network_data.h"

namespace sim {

// A whole record: the u16 type, the u32 length, the body.
inline std::vector<std::uint8_t> Wire(std::uint16_t type, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(type >> 8)};
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(body.size() >> (8 * k)));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

// An item's wire form.
inline std::vector<std::uint8_t> Body(const game::ItemData& item) {
    std::vector<std::uint8_t> body(game::ItemData::kWireSize);
    item.Encode(body.data());
    return body;
}

// The keys whose send queues hold anything, in key order, and their sizes.
template <typename Record>
std::map<std::int32_t, std::size_t> Queued(const Record& record) {
    std::map<std::int32_t, std::size_t> sizes;
    for (const auto& [key, queue] : record.sendQueues) {
        if (!queue.empty()) sizes[key] = queue.size();
    }
    return sizes;
}

class NetworkRecordsGame : public ItemRecordsTest {
protected:
    // The snapshot as the tick sees it: the floor, its turns now and at the
    // previous tick.
    static void AtTurn(std::uint16_t floor, std::uint16_t turns, std::uint16_t previous) {
        game::GameSnapshot& s = game::TheGameSnapshot();
        s.currentFloor = floor;
        s.floorTurns = turns;
        s.previousFloorTurns = previous;
        s.totalTurns = 100;
        hack::TheHackContext().floor = floor;
    }
    game::WriteBackMask Pass(game::ObjRecordBuffer& record, game::GameAddress address = {}) {
        return data.ObjConvert(game::ObjView(record), address);
    }
    game::WriteBackMask PassHero() {
        game::ObjRecordBuffer hero = Record(game.Hero().Address());
        return Pass(hero);
    }
    std::string LastMessage() {
        const std::deque<std::string> messages = data.Messages();
        return messages.empty() ? "" : messages.back();
    }

    hack::VeyraHackNetwork::NetworkData data;
};

}  // namespace sim

#pragma once

// The monster status table as the simulated game holds it, at the places
// the pristine table gives a key: the status record of its level, the
// header of its family, and a level row of the families kept per level;
// and the record a test expects there.
//
//   EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(334)),
//             sim::ExpectedStatus(200).S(50, 50, 200, 4, 5000).From({Rec::kRoutine2}, 171).record);

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "support/sim_game_builder.h"

namespace sim {

// Experience, max HP, attack, second attack, defence.
using StatusLevelRow = std::array<std::uint16_t, 5>;

inline game::MonsterStatusAll PristineStatus(const game::Monster& key) {
    return game::MonsterStatusAll(key, game::DataSource::kPristine);
}

inline game::GameAddress StatusTableAt(Game& game, std::int32_t offset) {
    return game.DataBlock() + game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(offset);
}

inline game::MonsterStatusBuffer StatusRecordInGame(Game& game, const game::Monster& key) {
    const game::MonsterStatusAll pristine(key, game::DataSource::kPristine);
    const std::vector<std::uint8_t> bytes =
        game.Mem().Bytes(StatusTableAt(game, pristine.levelRecordOffset), game::MonsterStatusLayout::kSize);
    game::MonsterStatusBuffer record{};
    std::copy(bytes.begin(), bytes.end(), record.begin());
    return record;
}

inline std::vector<std::uint8_t> StatusHeaderInGame(Game& game, const game::Monster& key) {
    const game::MonsterStatusAll pristine(key, game::DataSource::kPristine);
    return game.Mem().Bytes(StatusTableAt(game, pristine.entryOffset), game::MonsterHeaderLayout::kSize);
}

inline StatusLevelRow LevelRowInGame(Game& game, game::DataOffset rows, std::uint16_t level) {
    StatusLevelRow row{};
    for (std::uint32_t v = 0; v < row.size(); ++v) {
        row[v] = game.Mem().U16(game.DataBlock() + rows.Value() + game::MonsterLevelRowLayout::kSize * level + 2 * v);
    }
    return row;
}

// A record as a test expects it: a pristine record and the changes a case
// names, written field by field.
struct ExpectedStatus {
    using Rec = game::MonsterStatusRecord;

    game::MonsterStatusBuffer record;
    explicit ExpectedStatus(int source) : ExpectedStatus(game::Monster(source)) {}
    ExpectedStatus(std::uint16_t family, std::uint16_t level) : ExpectedStatus(game::Monster(family, level)) {}
    explicit ExpectedStatus(const game::Monster& key)
        : record(game::MonsterStatusAll(key, game::DataSource::kPristine).statusRecord) {}
    game::MonsterStatusView View() { return game::MonsterStatusView(record); }
    ExpectedStatus& S(std::uint16_t hp, std::uint16_t attack, std::uint16_t defence, std::uint16_t speed,
                      std::uint16_t exp) {
        View().Set(Rec::kMaxHp, hp);
        View().Set(Rec::kAttack, attack);
        View().Set(Rec::kDefence, defence);
        View().Set(Rec::kExp, exp);
        View().Set(Rec::kSpeedClass, std::max(1, std::min<int>(speed, 8) / 2));
        return *this;
    }
    ExpectedStatus& W(game::StatusWord word, std::uint16_t value) {
        View().Set(word, value);
        return *this;
    }
    ExpectedStatus& B(game::StatusField<std::uint8_t> byte, std::uint8_t value) {
        View().Set(byte, value);
        return *this;
    }
    // A value raised by `step`, at most 0x7FFF.
    ExpectedStatus& Add(game::StatusWord word, std::uint16_t step) {
        return W(word, static_cast<std::uint16_t>(std::min(0x7FFF, View()[word] + step)));
    }
    // The words of another monster's pristine record.
    ExpectedStatus& From(std::initializer_list<game::StatusWord> words, int source) {
        const game::MonsterStatusAll from(game::Monster(source), game::DataSource::kPristine);
        for (const game::StatusWord word : words) View().Set(word, from.Status()[word]);
        return *this;
    }
    ExpectedStatus& Drop(std::uint16_t item, std::uint8_t rate) {
        return W(Rec::kDropItem, item).B(Rec::kDropRate, rate);
    }
};

}  // namespace sim

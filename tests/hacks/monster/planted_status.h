#pragma once

// Monster status records of the synthetic resource as the status tests of
// the monster hacks read and plant them:
//
//   const sim::PlantedStatus planted(250, 5, 0x4000);   // the program's resource, changed
//   const sim::PlantedStatus named(game::Monster(31, 1), "ロケットイノシシ");  // its raw name
//   const sim::PlantedStatus row(game::kNdobaLevelRows, 3, {915, 8, 9, 9, 15});  // a level row
//   EXPECT_EQ(GameBytes(sim::StatusRecordOffset(250), 52), ...);

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/game_data_resource.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "support/synthetic_chrdata.h"

namespace sim {

// A status record's block offset in the synthetic master block.
inline std::uint32_t StatusRecordOffset(int type) {
    const game::Monster key(type);
    return SyntheticStatusEntryOf(key.kind).records.at(key.level - 1u);
}

// The program's resource with words of one type's pristine status replaced:
// its max HP and attack, or the given words.
class PlantedStatus {
public:
    struct Word {
        game::StatusWord field;
        std::uint16_t value;
    };
    PlantedStatus(int type, std::uint16_t maxHp, std::uint16_t attack)
        : PlantedStatus(type,
                        {{game::MonsterStatusRecord::kMaxHp, maxHp}, {game::MonsterStatusRecord::kAttack, attack}}) {}
    PlantedStatus(int type, std::initializer_list<Word> words)
        : previous_(game::TheGameDataResource()), bytes_(previous_->Bytes().begin(), previous_->Bytes().end()) {
        const game::MonsterStatusView record(bytes_.data() + StatusRecordOffset(type));
        for (const Word& word : words) record.Set(word.field, word.value);
        Use();
    }
    // Level `level` of a family kept per level (the rows at `rows`): its
    // experience, max HP, attack, second attack and defence.
    using LevelRow = std::array<std::uint16_t, 5>;
    PlantedStatus(game::DataOffset rows, std::uint16_t level, const LevelRow& row)
        : previous_(game::TheGameDataResource()), bytes_(previous_->Bytes().begin(), previous_->Bytes().end()) {
        using game::MonsterLevelRow;
        const game::RecordView<game::MonsterLevelRowLayout, std::uint8_t> view(
            bytes_.data() + rows.Value() + game::MonsterLevelRowLayout::kSize * level);
        const game::Field<game::MonsterLevelRowLayout, std::uint16_t> fields[] = {
            MonsterLevelRow::kExp, MonsterLevelRow::kMaxHp, MonsterLevelRow::kAttack, MonsterLevelRow::kAttack2,
            MonsterLevelRow::kDefence};
        for (std::size_t k = 0; k < row.size(); ++k) view.Set(fields[k], row[k]);
        Use();
    }
    // The raw name after a key's record (at most its 20 bytes, zero-padded).
    PlantedStatus(const game::Monster& key, std::string_view rawName)
        : previous_(game::TheGameDataResource()), bytes_(previous_->Bytes().begin(), previous_->Bytes().end()) {
        const auto at = bytes_.begin() + SyntheticStatusEntryOf(key.kind).records.at(key.level - 1u) +
                        game::MonsterStatusLayout::kSize;
        std::fill_n(at, game::MonsterStatusAll::kRawNameSize, 0);
        std::copy_n(rawName.begin(), std::min(rawName.size(), game::MonsterStatusAll::kRawNameSize), at);
        Use();
    }
    ~PlantedStatus() { game::SetGameDataResource(previous_); }
    PlantedStatus(const PlantedStatus&) = delete;
    PlantedStatus& operator=(const PlantedStatus&) = delete;

private:
    void Use() {
        resource_ = std::move(game::GameDataResource::View(bytes_).resource);
        game::SetGameDataResource(&*resource_);
    }

    const game::GameDataResource* previous_;
    std::vector<std::uint8_t> bytes_;
    std::optional<game::GameDataResource> resource_;
};

}  // namespace sim

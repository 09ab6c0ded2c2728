#pragma once

// SkillFlashing (or a class derived from it) selected as the menu selects it
// on a deep block of type 16, with the monster the game records in the
// hero's record, the techniques the game holds and the hack's messages at
// hand.
//
//   Play(5);
//   UseTable({{80, 1, 291}});
//   RecordMonster(80, 1);
//   DriverTick({0});
//   EXPECT_EQ(Known(), (std::vector<std::uint16_t>{291}));

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/skill/skill_flashing.h"
#include "support/game_higi.h"

namespace sim {

template <typename HackClass>
class SkillFlashingTestOf : public UraHakujaHackTest<HackClass> {
protected:
    static constexpr std::uint16_t kRecordedAt = game::CharaRecord::kWord398.Offset();

    // The game has recorded a monster of the family and level in the hero's record.
    void RecordMonster(std::uint8_t family, std::uint8_t level) {
        this->SetHeroU16(kRecordedAt, static_cast<std::uint16_t>(family << 8 | level));
    }
    std::uint16_t Recorded() { return this->HeroU16(kRecordedAt); }

    // The normal table holds these rows alone, as if already built.
    void UseTable(std::initializer_list<hacks::SkillFlashRow> rows) {
        hacks::VeyraHackSkillFlashing& hack = this->Hack();
        hack.flashTable.Clear();
        hack.flashTable.AddRows(std::span<const hacks::SkillFlashRow>(rows.begin(), rows.size()));
        hack.flashTableMode = hacks::VeyraHackSkillFlashing::kNormalRowsMode;
    }

    std::vector<std::uint16_t> Known() { return GameTechniques(this->Mem()); }
    void SetKnown(const std::vector<std::uint16_t>& ids) { SetGameTechniques(this->Mem(), ids); }
    const std::deque<std::string>& Messages() { return this->Hack().messages.messages; }
};

using SkillFlashingTest = SkillFlashingTestOf<hacks::VeyraHackSkillFlashing>;

}  // namespace sim

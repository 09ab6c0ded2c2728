// Season: the cycle of seasons over the floors, the saved state bytes, the
// message log with the information window and the felt temperature.

#include "hacks/floor/season.h"

#include <string>
#include <utility>

#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"

namespace hacks {

void VeyraHackSeason::AdvanceSeason() {}

void VeyraHackSeason::ChangeSeason(int) {}

void VeyraHackSeason::SaveSeasonState() {}

void VeyraHackSeason::AddMessage(const std::string& text) {
    std::string line = " ";
    line += std::to_string(game::TheGameSnapshot().floorIndex);
    line += "F:";
    line += text;
    messages.push_back(std::move(line));
    while (messages.size() > static_cast<std::size_t>(maximumMessageCount)) messages.pop_front();
}

std::string VeyraHackSeason::GetSeasonName() const {
    switch (season) {
    case kSpring: return "春";
    case kSummer: return "夏";
    case kAutumn: return "秋";
    case kWinter: return "冬";
    default: return "謎";
    }
}

void VeyraHackSeason::UpdateSubWindowText() {
    std::string text = "今の季節は ";
    text += GetSeasonName();
    text += " 、体感温度 ";
    text += std::to_string(feltTemperature);
    text += " ℃です。\n";
    text += std::string(44, '-');
    text += '\n';
    for (const std::string& message : messages) {
        text += message;
        text += '\n';
    }
    hack::TheHackContext().SetInfoText(std::move(text));
}

void VeyraHackSeason::UpdateTemperature() {}

int VeyraHackSeason::GetEquipTemperature(GameAddress) const { return 0; }

void VeyraHackSeason::ApplyPendingStatus() {}

void VeyraHackSeason::OnFloorStart() { hack::VeyraHackNormalHackBase::OnFloorStart(); }

void VeyraHackSeason::OnTick() { hack::VeyraHackNormalHackBase::OnTick(); }

void VeyraHackSeason::Cds3Text() { hack::VeyraHackNormalHackBase::Cds3Text(); }

VeyraHackSeason::Mask VeyraHackSeason::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return hack::VeyraHackNormalHackBase::ObjConvertVeyra(obj, ext, objAddress);
}

VeyraHackSeason::Mask VeyraHackSeason::ObjConvertType79(ObjView obj, GameAddress objAddress) {
    return hack::VeyraHackNormalHackBase::ObjConvertType79(obj, objAddress);
}

}  // namespace hacks

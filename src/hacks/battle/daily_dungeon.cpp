#include "hacks/battle/daily_dungeon.h"

namespace hacks {

std::string VeyraHackDailyDungeon::GetHackName() const { return "DailyDungeon"; }

}  // namespace hacks

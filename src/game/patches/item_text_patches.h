#pragma once

// Messages of the ITEM and CAMP scripts replaced by texts of the same length,
// with the script tests in front of them turned into no-ops. Off puts the
// pristine bytes back.

namespace game {

// Non-zero: equipping a cursed item is refused with "装着できない！".
void PatchItemEquipRefusal(int on);
// Non-zero: transforming while cursed is refused with "不思議な力で変身できない！".
void PatchItemTransformRefusal(int on);
// 1: the camp asks "腕輪をつけかえますか？" before swapping a bracelet; any
// other value is off.
void PatchCampBraceletSwapPrompt(int mode);

}  // namespace game

#pragma once

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Item" > "BlankAndTranscription": every new scroll becomes a blank or
// a transcription scroll, neither can be written as 壺増大の巻物 nor stays
// blessed, and the ノロージョ and イノシシ families get fixed statuses, a
// rare coloured variant and fixed floor ranges.
class VeyraHackBlankAndTranscription
    : public hack::ProfiledHack<VeyraHackBlankAndTranscription, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "BlankAndTranscription", .version = "1.0.6", .dungeons = game::kDungeonGroupB
    };

    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;
};

}  // namespace hacks

// The monster category's own classes in the census of shared slots.

#include "hack/monster_status_control.h"
#include "hacks/common/floor_start_bodies.h"
#include "support/shared_slots.h"

namespace {

// Family 111's three levels drop the technique book.
void TigerUhornDrops(hack::MonsterStatusControl& statuses) {
    // Types 265 to 267 are consecutive, one for each level, and all get the same two values, 279
    // and 20.
    for (const int type : {265, 266, 267}) statuses.ChangeDropItem(type, 279, 20);
}

// A row pairs a function that edits the statuses, or nullptr, with the class names it covers.
// Variants of one hack, such as the three Ooikari classes, stand together in one row.
const sim::SharedStatusRows kStatusRows{
    {hacks::ClearDropTypes286To288, {"VeyraHackTanren"}},
    {nullptr, {"VeyraHackMonsterChaos"}},
    {nullptr, {"VeyraHackOoikari", "VeyraHackOoikariBasic", "VeyraHackOoikariEasy"}},
    {TigerUhornDrops, {"VeyraHackTigerUhorn"}},
    {nullptr, {"VeyraHackCrossingMonsters2"}},
    {nullptr, {"VeyraHackChintara"}},
    {nullptr, {"VeyraHackChouhiHard2"}},
    {nullptr, {"VeyraHackFish"}},
    {nullptr, {"VeyraHackIttidannketuHard", "VeyraHackIttidannketuVeryHard"}},
    {nullptr, {"VeyraHackMadMonster", "VeyraHackMadMonster2"}},
    {nullptr, {"VeyraHackYarukaYarareruka"}},
    {nullptr, {"VeyraHackOnigiri"}},
    {nullptr, {"VeyraHackReflect"}},
    {nullptr, {"VeyraHackOoikariNightmareMPX", "VeyraHackOoikariNightmareMPXEasy"}},
};

// The three classes named here have status rows above as well, so a class can stand in both
// tables.
const sim::SharedSynthesisRows kSynthesisRows{
    {sim::SynthesisRules::kOwn, {"VeyraHackIttidannketuVeryHard", "VeyraHackChintara", "VeyraHackOnigiri"}},
};

}  // namespace

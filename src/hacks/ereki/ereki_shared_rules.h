#pragma once

// Rules that ErekiCooperation, KotsushinPlus and KotsushinPlus2 share: each
// hack's slot calls the function unchanged.
//
//   void VeyraHackErekiCooperation::Cds1House() { hacks::ErekiWriteHousesByParity(housePop); }
//   entry.AddCondition(hacks::IsErekiGitan, {});
//   entry.SetAction(hacks::AddGitanAsErekiExperience, {});

#include <array>
#include <cstdint>

#include "game/records/tokushu_gousei.h"
#include "hack/house_pop_support.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace ereki_rules {

inline constexpr HouseListEntry kGhostHouse[] = {
    {193}, {194}, {195}, {210}, {211}, {212}, {213}, {214}, {215}, {216},
    {219}, {220}, {221}, {222}, {283}, {284}, {285}, {292}, {293}, {294},
};
inline constexpr HouseListEntry kPowerHouse[] = {
    {181}, {182}, {183}, {265}, {266}, {267}, {272}, {273}, {274}, {275}, {276}, {277}, {286}, {287}, {288},
};
inline constexpr HouseListEntry kUnderwaterHouse[] = {
    {278}, {279}, {280}, {281}, {314}, {315}, {316}, {252}, {253}, {254}, {190}, {191}, {192},
};
inline constexpr HouseListEntry kThiefHouse[] = {
    {301}, {302}, {303}, {304}, {171}, {172}, {173}, {190}, {191}, {192},
};

inline constexpr int kGhostHouseKind = 9;
inline constexpr int kPowerHouseKind = 10;
inline constexpr int kUnderwaterHouseKind = 11;
inline constexpr int kThiefHouseKind = 12;

inline constexpr HouseList kHouseLists[] = {
    {kGhostHouseKind, "ゴーストハウスだ！", kGhostHouse},
    {kPowerHouseKind, "パワーハウスだ！", kPowerHouse},
    {kUnderwaterHouseKind, "水中ハウスだ！", kUnderwaterHouse},
    {kThiefHouseKind, "泥棒ハウスだ！", kThiefHouse},
};
static_assert(HouseListsHaveCounts(kHouseLists, std::array<std::size_t, 4>{20, 15, 13, 10}));

// The dungeon's house kinds the support tables are written over.
inline constexpr int kFirstDungeonHouse = 1;
inline constexpr int kSecondDungeonHouse = 2;
inline constexpr HouseAssignment kEvenFloorHouses[] = {
    {kFirstDungeonHouse, kGhostHouseKind},
    {kSecondDungeonHouse, kPowerHouseKind},
};
inline constexpr HouseAssignment kOddFloorHouses[] = {
    {kFirstDungeonHouse, kUnderwaterHouseKind},
    {kSecondDungeonHouse, kThiefHouseKind},
};

// Every section-7 row before the houses are written.
inline constexpr std::array<std::uint16_t, 9> kHouseRow = {32, 2, 2, 1, 1, 0, 0, 1, 1};

// What KotsushinPlus2's circuit pot is filled with, each kind equally often.
inline constexpr std::array<std::uint16_t, 20> kKotsushinPlus2Circuits = {
    607, 608, 609, 610, 611, 612, 613, 615, 616, 617, 618, 619, 620, 621, 622, 623, 624, 625, 628, 629,
};

}  // namespace ereki_rules

// MAIN operands of PatchMain1000E: 3 and 2 on floor number 90, the game's
// 40 and 10 elsewhere, so leaving floor 90 puts the defaults back.
void ErekiPatchFloor90Main();
// Section-7 rows, then the ghost and power houses on an even floor number
// (0 included), the underwater and thief houses on an odd one.
void ErekiWriteHousesByParity(hack::HousePopSupport& houses);
// On floor numbers 80-85 and 90: floor byte +448 drawn in 1-99.
void ErekiDrawDeepFloorByte();
// The support set for the current dungeon type, enabled, and the four house
// lists appended (what the tables held stays).
void ErekiSetHousePopData(hack::HousePopSupport& houses);

// A gitan pile: keeps its amount and flags in the context's synthesis
// scratch for the action; nothing kept for another kind.
bool IsErekiGitan(game::ConstObjView item, const game::SynthesisArgs& unused);
// The kept amount, ten times for blessed gitan, added to the Ereki box's
// experience (wrapping at 2^32).
void AddGitanAsErekiExperience(game::ObjView item, const game::SynthesisArgs& unused);

// KotsushinPlus2's circuit pot content: one of kKotsushinPlus2Circuits.
int DrawKotsushinPlus2Circuit(unsigned char* unused);

}  // namespace hacks

/*
 * Rewrites a weapon or shield when its seals match a recipe, using action lists that can change
 * its seals, number, slots, flags and kind together. The item hook has no step of its own before
 * the recipes: it hands the record and its address to the shared recipe code with the two tables
 * below and reports whether the record must be written back.
 */
#include "hacks/synthesis/special_synthesis_plus2.h"

#include <cstdint>

#include "game/records/item_record.h"
#include "hacks/synthesis/synthesis_recipes.h"

namespace hacks {

namespace special_synthesis_plus2_rows {

namespace sr = synthesis_recipes;
using sr::AddNumber;
using sr::AddSeal;
using sr::Capacity;
using sr::ChangeKind;
using sr::Durability;
using sr::Each;
using sr::Lead;
using sr::RemoveSeal;
using sr::Seal;
using sr::SetNumber;
using sr::WithSeals;

// Bit 0x08 of +97 set and the identified bit cleared.
constexpr sr::Action kProofUnidentified = sr::Flags(game::ItemRecord::kFlagCorrosionProof,
                                                    game::ItemRecord::kFlagIdentified);
// The first argument holds the bits to set, none here, and the second the bits to clear.
constexpr sr::Action kUnidentified = sr::Flags(0, game::ItemRecord::kFlagIdentified);

// A bare number as the result is the new kind, so five of seal 37 make kind 4. A braced list
// trades instead: three of seal 4 are removed and a seal 26 is added.
constexpr sr::Recipe kWeapons[] = {
    {Seal(40, 2), {RemoveSeal(40), AddNumber(3)}},
    {Seal(4, 3), {RemoveSeal(4), AddSeal(26)}},
    {Seal(14, 3), {RemoveSeal(14), AddSeal(28)}},
    {Seal(2, 3), {RemoveSeal(2), AddSeal(29)}},
    {Seal(30, 3), {RemoveSeal(30), AddSeal(25)}},
    {Seal(42, 3), {RemoveSeal(42), AddSeal(27)}},
    {Seal(37, 5), 4},
    {Seal(16, 6), 15},
    {Lead({{10}, {14}, {51}}), {ChangeKind(91), Durability(100)}},
    {Lead({{21}, {15}, {51}}), {ChangeKind(91), kProofUnidentified}},
    {Lead({{41}, {46}}), {ChangeKind(101), kProofUnidentified}},
    {Each({23, 19, 8, 5, 6, 7}), WithSeals({ChangeKind(5), Capacity(10), SetNumber(10)}, {23, 19, 8, 5, 6, 22})},
    {Lead({{23}, {37}, {19}, {17}, {12, 11}}), WithSeals({ChangeKind(6), Capacity(8)}, {2, 11, 47})},
};

// Capacity goes with the larger seal gifts to make room for them: the last row sets 15 slots and
// adds five of seal 58 and five of seal 61.
constexpr sr::Recipe kShields[] = {
    {Seal(84, 2), {RemoveSeal(84), AddNumber(3)}},
    {Seal(57, 3), WithSeals({ChangeKind(73)}, {83, 82, 80, 69, 88})},
    {Seal(56, 3), {RemoveSeal(56), AddSeal(77)}},
    {Lead({{56}, {77}}), {ChangeKind(60), SetNumber(-99)}},
    {Each({53, 64}), {RemoveSeal(53), RemoveSeal(64), AddSeal(65)}},
    {Lead({{85, 74}, {89}}), {ChangeKind(101), kProofUnidentified}},
    {Lead({{71}, {60}, {66}}), {ChangeKind(55), Capacity(16), AddSeal(89, 10)}},
    {Lead({{71}, {56}}).Kind(56), {ChangeKind(371), SetNumber(sr::Uniform({10, 20, 30})), kUnidentified}},
    {Lead({{76}, {60}, {66}}), {ChangeKind(55), Capacity(16), AddSeal(88, 10)}},
    {Lead({{69}, {65}, {63, 62}}), {ChangeKind(50), Capacity(16), AddSeal(69, 16)}},
    {Lead({{81}, {53}, {58}}), {ChangeKind(53), Capacity(15), AddSeal(58, 5), AddSeal(61, 5)}},
};
static_assert(std::size(kWeapons) == 13 && std::size(kShields) == 11);

// Several recipes clear the identified bit, and a finish that identifies the item would undo that.
constexpr sr::RecipeTable kRecipes{kWeapons, kShields, sr::RecipeFinish::kSeals};

}  // namespace special_synthesis_plus2_rows

VeyraHackSpecialSynthesisPlus2::Mask VeyraHackSpecialSynthesisPlus2::ObjConvertItem(ObjView obj, ObjExtView,
                                                                                    GameAddress objAddress) {
    // No match returns 0, so an untouched item causes no write.
    return synthesis_recipes::ApplyRecipes(obj, objAddress, special_synthesis_plus2_rows::kRecipes)
               ? game::WriteBack::kWholeRecord
               : 0;
}

}  // namespace hacks

// Zokusei: an attribute for each monster by family and level, each with an
// effect on the monster's record.

#include "hacks/reproduce/zokusei.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/obj_record.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"

namespace hacks {

namespace {

using game::CharaRecord;
using game::ObjExtRecord;
using game::WriteBack;

// Attributes of levels 1-4 for up to four families; 0: none.
struct ZokuseiLevelRow {
    // Unused slots stay 0, and the lookup skips them, so family 0 never matches a row.
    std::array<std::uint16_t, 4> families{};
    // Indexed by level - 1: family 118 at level 3 reads byLevel[2], which is 2.
    std::array<std::uint8_t, 4> byLevel{};
};
// Each family stands in one row only. The lookup takes the first match, so a second entry for a
// family would have no effect.
constexpr std::array<ZokuseiLevelRow, 38> kZokuseiLevelRows{{
    {{73}, {2, 4, 6, 0}},
    {{76, 119}, {4, 5, 3, 0}},
    {{78}, {1, 4, 2, 0}},
    {{79}, {5, 2, 4, 0}},
    {{80}, {7, 6, 2, 0}},
    {{81, 99, 107, 118}, {4, 1, 2, 0}},
    {{82}, {4, 2, 1, 0}},
    {{83}, {5, 4, 7, 0}},
    {{84}, {2, 4, 1, 0}},
    {{87}, {4, 2, 0, 0}},
    {{88}, {1, 4, 5, 0}},
    {{89}, {7, 3, 0, 0}},
    {{90}, {4, 2, 1, 5}},
    {{92}, {7, 3, 4, 2}},
    {{93, 96}, {4, 5, 6, 0}},
    {{98}, {4, 5, 1, 0}},
    {{100}, {7, 1, 2, 0}},
    {{101}, {4, 3, 1, 2}},
    {{102}, {1, 4, 5, 6}},
    {{103}, {2, 4, 5, 0}},
    {{104}, {3, 1, 5, 0}},
    {{105}, {1, 4, 2, 0}},
    {{106}, {2, 2, 3, 0}},
    {{108}, {4, 1, 5, 6}},
    {{109}, {1, 4, 5, 0}},
    {{110, 121}, {1, 5, 2, 0}},
    {{111}, {3, 6, 7, 0}},
    {{112}, {3, 1, 2, 4}},
    {{113}, {3, 2, 6, 0}},
    {{114}, {2, 4, 3, 0}},
    {{115}, {1, 4, 2, 3}},
    {{117}, {4, 1, 5, 0}},
    {{120}, {5, 4, 3, 0}},
    {{122}, {4, 1, 3, 0}},
    {{123}, {3, 4, 1, 2}},
    {{128}, {4, 7, 4, 0}},
    {{129, 130}, {1, 6, 6, 0}},
    {{131, 132}, {6, 1, 2, 0}},
}};

// One attribute at every level.
struct ZokuseiFamilyAttribute {
    std::uint16_t family;
    std::uint8_t attribute;
};
// These families are looked up before the level rows, and their level is not checked.
constexpr std::array<ZokuseiFamilyAttribute, 9> kZokuseiFixedFamilies{{
    {74, 1}, {75, 1}, {77, 3}, {85, 4}, {86, 1}, {94, 2}, {95, 4}, {97, 4}, {116, 3},
}};

// Family 91 by level bands: from firstLevel to the next band's start.
struct ZokuseiLevelBand {
    std::uint16_t firstLevel;
    std::uint8_t attribute;
};
constexpr std::uint16_t kZokuseiBandFamily = 91;
// Keep firstLevel ascending, because the lookup takes the last band the level reaches. The first
// band starts at 0, so every level falls in one.
constexpr std::array<ZokuseiLevelBand, 9> kZokuseiBandLevels{{
    {0, 4}, {20, 2}, {30, 1}, {60, 2}, {70, 1}, {77, 3}, {88, 6}, {90, 4}, {99, 7},
}};

// Tries the band family, then the fixed families, then the level rows. Only the last step limits
// the level to 1-4, so family 85 gives 4 even at level 0, while family 73 gives 0 there.
constexpr std::uint8_t ZokuseiAttributeOf(std::uint16_t family, std::uint16_t level) {
    if (family == kZokuseiBandFamily) {
        std::uint8_t attribute = 0;
        for (const ZokuseiLevelBand& band : kZokuseiBandLevels) {
            // No early exit: level 89 passes the starts 0, 20, 30, 60, 70, 77 and 88, and so ends
            // with attribute 6.
            if (level >= band.firstLevel) attribute = band.attribute;
        }
        return attribute;
    }
    for (const ZokuseiFamilyAttribute& row : kZokuseiFixedFamilies) {
        if (row.family == family) return row.attribute;
    }
    // Also keeps level - 1 inside the four entries of byLevel.
    if (level < 1 || level > 4) return 0;
    for (const ZokuseiLevelRow& row : kZokuseiLevelRows) {
        for (const std::uint16_t rowFamily : row.families) {
            if (rowFamily != 0 && rowFamily == family) return row.byLevel[level - 1];
        }
    }
    return 0;
}
// Checked at compile time: the last level before a band starts, and a level far beyond the last
// start.
static_assert(ZokuseiAttributeOf(91, 19) == 4 && ZokuseiAttributeOf(91, 89) == 6 && ZokuseiAttributeOf(91, 200) == 7);
// A family in the last slot of its row, an empty level entry, and a fixed family at level 0.
static_assert(ZokuseiAttributeOf(118, 3) == 2 && ZokuseiAttributeOf(73, 4) == 0 && ZokuseiAttributeOf(85, 0) == 4);

// The values are the numbers written in the tables above, so renumbering here would silently
// change which effect a family gets.
enum ZokuseiAttribute : std::uint8_t {
    kZokuseiFlag102 = 1,
    kZokuseiAngry = 2,
    kZokuseiFast = 3,
    kZokuseiMove08 = 4,
    kZokuseiMove04 = 5,
    kZokuseiFlickering = 6,
    kZokuseiState20 = 7,
};

constexpr std::uint16_t kZokuseiGhostSpecies = 92;
constexpr std::uint8_t kZokuseiGhostShownByte = 1;
constexpr std::uint16_t kZokuseiShapeSpecies = 104;
constexpr std::uint16_t kZokuseiFirstSpecies = 73;
constexpr std::uint16_t kZokuseiLastSpecies = 132;

constexpr std::uint8_t kZokuseiBit102 = 0x20;
// Both movement bits together, so that the undo clears either one without knowing which was set.
constexpr std::uint8_t kZokuseiMoveBits = 0x08 | 0x04;
constexpr std::uint8_t kZokuseiMoveBit4 = 0x08;
constexpr std::uint8_t kZokuseiMoveBit5 = 0x04;
constexpr std::uint8_t kZokuseiStateBit = 0x20;
constexpr std::uint8_t kZokuseiPlainState = 1;
constexpr std::uint8_t kZokuseiSubState = 9;
constexpr std::uint8_t kZokuseiBit100 = 0x20;
constexpr std::uint8_t kZokuseiPlainBit100 = 0x04;
constexpr std::uint8_t kZokuseiExtBit = 0x10;
// Doubles as a marker: only a counter holding exactly this value is reset when a new attribute is
// given.
constexpr std::uint16_t kZokuseiFullCounter = 0xFFFF;
constexpr std::int16_t kZokuseiPlainSpeed = 2;
constexpr int kZokuseiSpeedStep = 2;
constexpr int kZokuseiSpeedLimit = 100;
constexpr std::uint32_t kZokuseiCoin = 256;
constexpr std::uint32_t kZokuseiHeads = 128;

constexpr game::WriteBackMask kZokuseiRecordMask = WriteBack::kMainFields | WriteBack::kStateByte;
// A superset of the record mask, for passes that also changed the extension record.
constexpr game::WriteBackMask kZokuseiExtMask = kZokuseiRecordMask | WriteBack::kExtBytes | WriteBack::kExtByte0;

// The byte with `set` set and `clear` cleared.
template <typename View, typename ByteField>
void ZokuseiSetBits(View view, ByteField field, std::uint8_t set, std::uint8_t clear) {
    // Clearing comes last, so a bit named in both arguments ends up cleared.
    view.Set(field, (view[field] | set) & ~clear);
}

// The key the attribute goes by: the shown kind of species 104 when it
// shows one, else the monster's own.
std::uint8_t ZokuseiAttributeOfChara(game::ConstObjView obj) {
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    // With mimic kind 0 the species falls through to its own row, so level 1 gives attribute 3.
    if (species == kZokuseiShapeSpecies && obj[CharaRecord::kMimicKind] != 0) {
        return ZokuseiAttributeOf(obj[CharaRecord::kMimicKind], obj[CharaRecord::kMimicLevel]);
    }
    return ZokuseiAttributeOf(species, obj[CharaRecord::kLevel]);
}

// An address of 0 means there is no extension record; the undo and apply steps ask this before
// they touch the extension's bits.
bool ZokuseiHasExt(game::ConstObjView obj) { return obj[CharaRecord::kExtAddress] != 0; }

// The effects of every attribute taken off.
game::WriteBackMask ZokuseiUndo(game::ObjView obj, game::ObjExtView ext) {
    ZokuseiSetBits(obj, CharaRecord::kFlagByte102, 0, kZokuseiBit102);
    // Back to a fixed speed, not a step down, so the fast attribute cannot build up over several
    // changes.
    game::SetCharaSpeed(obj, kZokuseiPlainSpeed);
    ZokuseiSetBits(obj, CharaRecord::kMove2, 0, kZokuseiMoveBits);
    obj.Set(CharaRecord::kInvisibleCounter, 0);
    // Replaces the whole state byte, unlike the neighbouring fields, where only single bits
    // change.
    obj.Set(CharaRecord::kState, kZokuseiPlainState);
    // The reverse of the bit swap made for attribute 7.
    ZokuseiSetBits(obj, CharaRecord::kFlagByte100, kZokuseiPlainBit100, kZokuseiBit100);
    // The extension goes into the mask only when its bit was really set and is now cleared.
    if (ZokuseiHasExt(obj) && (ext[ObjExtRecord::kByte0] & kZokuseiExtBit) != 0) {
        ZokuseiSetBits(ext, ObjExtRecord::kByte0, 0, kZokuseiExtBit);
        return kZokuseiExtMask;
    }
    return kZokuseiRecordMask;
}

// Returns only what must be written back beyond the main fields, which the caller adds itself.
// That is why most cases end in 0 although they changed the record.
game::WriteBackMask ZokuseiApply(game::ObjView obj, game::ObjExtView ext, std::uint8_t attribute) {
    switch (attribute) {
    case kZokuseiFlag102:
        ZokuseiSetBits(obj, CharaRecord::kFlagByte102, kZokuseiBit102, 0);
        break;
    case kZokuseiAngry:
        obj.Set(CharaRecord::kAngerCounter, kZokuseiFullCounter);
        break;
    case kZokuseiFast:
        game::AddCharaSpeed(obj, kZokuseiSpeedStep, kZokuseiSpeedLimit);
        break;
    case kZokuseiMove08:
        ZokuseiSetBits(obj, CharaRecord::kMove2, kZokuseiMoveBit4, 0);
        break;
    case kZokuseiMove04:
        ZokuseiSetBits(obj, CharaRecord::kMove2, kZokuseiMoveBit5, 0);
        break;
    case kZokuseiState20:
        ZokuseiSetBits(obj, CharaRecord::kState, kZokuseiStateBit, 0);
        obj.Set(CharaRecord::kSubState, kZokuseiSubState);
        ZokuseiSetBits(obj, CharaRecord::kFlagByte100, kZokuseiBit100, kZokuseiPlainBit100);
        // Without an extension record the state change still stands; just the extension's bit and
        // its mask are left out.
        if (!ZokuseiHasExt(obj)) return kZokuseiRecordMask;
        ZokuseiSetBits(ext, ObjExtRecord::kByte0, kZokuseiExtBit, 0);
        return kZokuseiExtMask;
    // Attribute 0 has no effect, and attribute 6 gets its effect from the turn roll in
    // ObjConvertMonster.
    default:
        break;
    }
    return 0;
}

}  // namespace

std::uint8_t VeyraHackZokusei::AttributeOf(std::uint16_t family, std::uint16_t level) {
    return ZokuseiAttributeOf(family, level);
}

VeyraHackZokusei::Mask VeyraHackZokusei::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    Mask mask = 0;
    // Species 104 is checked each pass because its attribute follows the kind it shows, which is
    // compared with the stored one below.
    if (game::IsCharaChanged(obj) || species == kZokuseiShapeSpecies) {
        // Leaves before anything is stored, so a ghost whose byte differs gets no attribute and no
        // turn roll in this pass.
        if (species == kZokuseiGhostSpecies && ext[ObjExtRecord::kByte0] != kZokuseiGhostShownByte) {
            return WriteBack::kSkipKindSync;
        }
        const std::uint8_t attribute = ZokuseiAttributeOfChara(obj);
        const std::uint8_t stored = obj[CharaRecord::kTierByte498];
        // Skips species 104 while its attribute stays the same; otherwise the fast attribute would
        // add 2 to its speed on every pass. A stored 0 never counts as kept.
        const bool kept = species == kZokuseiShapeSpecies && stored != 0 && attribute == stored;
        if (!kept) {
            // Must run before the new effect is applied, since it resets speed, state and movement
            // bits that the new attribute may set.
            if (species == kZokuseiShapeSpecies && stored != 0) mask |= ZokuseiUndo(obj, ext);
            // Clears only counters at the full value, leaving other running counts alone. It has
            // to come before ZokuseiApply, which sets the anger counter to full for attribute 2.
            for (const auto counter : {CharaRecord::kAngerCounter, CharaRecord::kInvincibleCounter}) {
                if (obj[counter] == kZokuseiFullCounter) obj.Set(counter, 0);
            }
            // Remembered in the record for two readers: the kept test on later passes and the turn
            // roll below.
            obj.Set(CharaRecord::kTierByte498, attribute);
            mask |= ZokuseiApply(obj, ext, attribute) | WriteBack::kMainFields;
        }
    }
    // The random draw stands last, so a number is drawn only for a monster with attribute 6 on a
    // new turn. A monster given 6 just above can already roll in this pass.
    if (species >= kZokuseiFirstSpecies && species <= kZokuseiLastSpecies && hack::TurnCounterChanged() &&
        obj[CharaRecord::kTierByte498] == kZokuseiFlickering && game::GetRandomBelow(kZokuseiCoin) < kZokuseiHeads) {
        // A second draw picks the direction. With even draws, a turn leaves the counter alone in
        // 1/2 of cases, fills it in 1/4 and clears it in 1/4.
        const bool full = game::GetRandomBelow(kZokuseiCoin) < kZokuseiHeads;
        obj.Set(CharaRecord::kInvincibleCounter, full ? kZokuseiFullCounter : 0);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

}  // namespace hacks

#pragma once

// The base of the custom traps: what the hack framework registers, resets
// and calls. The custom trap classes derive from it and fill its maps in
// SetTrapInfo.

#include <cstdint>
#include <map>
#include <string>

#include "app/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"

namespace hack {

class OriginalTrap {
public:
    // The key of the trap's name in the text map.
    static constexpr std::uint32_t kNameText = 8192;
    // The stored value when none is set.
    static constexpr std::uint32_t kNoValue = 0xFEFFFFFF;

    virtual ~OriginalTrap() = default;

    // Fills the definition maps. The base fills nothing.
    virtual void SetTrapInfo();
    // Copies the definition into a placed trap record of the kind; answers
    // the write-back bits of what it wrote. The base writes nothing.
    virtual game::WriteBackMask WriteTrapObj(std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext,
                                             game::GameAddress recordAddress);
    // Called for every record while the trap is active. The base does nothing.
    virtual game::WriteBackMask ObjConvert(std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext,
                                           game::GameAddress recordAddress);
    // At floor start: writes the definition into the game's trap table.
    // The base writes nothing.
    virtual void WriteTrapData(std::uint16_t trapKind);
    // Every tick and on a new turn; the base does nothing.
    virtual void OnTick(std::uint16_t trapKind);
    virtual void OnNewTurn(std::uint16_t trapKind);

    // Back to no value and empty maps, as registration starts it.
    void ResetDefinition();

    // The text under the key; empty when there is none.
    std::string Text(std::uint32_t key) const;
    void SetText(std::uint32_t key, std::string text);

    std::uint32_t value = kNoValue;
    // Trap record offset -> value of the definition.
    std::map<std::uint16_t, std::uint16_t> fields;
    std::map<std::uint32_t, std::string> texts;
};

}  // namespace hack

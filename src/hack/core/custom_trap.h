#pragma once

// What the hack framework knows of a custom trap: its text table. The custom
// trap classes derive from it.

#include <cstdint>
#include <map>
#include <string>

namespace hack {

class CustomTrap {
public:
    // The key of the trap's name.
    static constexpr std::uint32_t kNameText = 8192;

    virtual ~CustomTrap() = default;

    // The text under the key; empty when there is none.
    std::string Text(std::uint32_t key) const;
    void SetText(std::uint32_t key, std::string text);

private:
    std::map<std::uint32_t, std::string> texts_;
};

}  // namespace hack

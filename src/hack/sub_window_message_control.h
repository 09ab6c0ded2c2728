#pragma once

// A list of messages shown in a hack's window: a header, then the messages,
// oldest first.

#include <cstdint>
#include <deque>
#include <string>

namespace hack {

class VeyraHackSubWindowMessageControl {
public:
    virtual ~VeyraHackSubWindowMessageControl() = default;

    // Appends the message, drops the oldest ones while more than `maximum`
    // are held, then UpdateText.
    void AddMessage(const std::string& message);
    // Drops every message, then UpdateText.
    void Clear();
    // Rebuilds the window text: the header and each message, every non-empty
    // one followed by "\n"; "VeyraHack-SubWindow" when that leaves nothing.
    void UpdateText();

    std::deque<std::string> messages;
    std::string header;
    // The most messages kept.
    std::int32_t maximum = 10;

protected:
    // Stores the rebuilt text where its window reads it; the base stores the
    // hack information text.
    virtual void StoreText(std::string text);
};

}  // namespace hack

/*
 * Keeps a bounded message list and joins it into one block of text. AddMessage and Clear rebuild
 * that text in full and pass it to the virtual StoreText; code that sets the header or messages
 * directly must call UpdateText itself.
 */
#include "hack/sub_window_message_control.h"

#include <utility>

namespace hack {

void VeyraHackSubWindowMessageControl::AddMessage(const std::string& message) {
    messages.push_back(message);
    while (!messages.empty() && static_cast<std::int64_t>(messages.size()) > maximum) messages.pop_front();
    UpdateText();
}

void VeyraHackSubWindowMessageControl::Clear() {
    messages.clear();
    UpdateText();
}

void VeyraHackSubWindowMessageControl::UpdateText() {
    std::string text;
    if (!header.empty()) text = header + "\n";
    for (const std::string& message : messages) {
        if (!message.empty()) text += message + "\n";
    }
    if (text.empty()) text = "VeyraHack-SubWindow";
    StoreText(std::move(text));
}

}  // namespace hack

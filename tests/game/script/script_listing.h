/*
 * Turns a routine's listing into bytes in two stages. Parse splits the text into items, each a
 * byte or a reference that has no position yet. Bytes adds up the length of the items, then writes
 * them out and works out the displacement of each reference from the routine's offset. Hex, Word
 * and WordLoHi produce pieces of listing text from numbers, for listings with parts that vary.
 */
#pragma once

// Routine listings as the tests write them, turned into the bytes the game
// must hold: hex bytes; "text" (its bytes as compiled); the message framings
// P1, P2, P2', Q and S; references [abs X], [end-k] and [start+k], three
// bytes after a 7D and two otherwise, counted from their own first byte.

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace listing {

struct Item {
    // The kind decides what value means: the byte itself, an offset in the data block for kAbs, or
    // a distance back from the routine's end or on from its start.
    enum Kind { kByte, kAbs, kEnd, kStart } kind = kByte;
    std::uint32_t value = 0;
};

// Words end at a space, line break or comma, so a reference needs one of these in front of it:
// 7D[abs would be read as one word and throw. An unknown reference, or a word that is neither a
// framing name nor two characters long, throws std::invalid_argument.
inline std::vector<Item> Parse(std::string_view text) {
    // Names are compared as whole words, so P2 does not catch P2'. Their bytes go through Parse
    // again, one level deep, as they contain no names.
    static const std::pair<std::string_view, std::string_view> kFramings[] = {
        {"P1", "1A 88 00 33 00 01 F1 04 01 00 01"}, {"P2'", "1A 88 00 33 00 01 3A 06 01 00 01"},
        {"P2", "1A 88 00 33 00 01 3A 06 01 00 00"}, {"Q", "1A 88 01 34 90 01 BA 06 01 D0 02"},
        {"S", "1A 88 00 33 00 01 F8 04 01 00 00"},
    };
    std::vector<Item> items;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\n' || c == ',') {
            ++i;
        } else if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            for (const char byte : text.substr(i + 1, end - i - 1)) {
                items.push_back({Item::kByte, static_cast<std::uint8_t>(byte)});
            }
            i = end + 1;
        } else if (c == '[') {
            const std::size_t end = text.find(']', i);
            const std::string inner(text.substr(i + 1, end - i - 1));
            if (inner.rfind("abs ", 0) == 0) {
                // Hexadecimal, while the numbers after end- and start+ are decimal.
                items.push_back({Item::kAbs, static_cast<std::uint32_t>(std::stoul(inner.substr(4), nullptr, 16))});
            } else if (inner.rfind("end-", 0) == 0) {
                items.push_back({Item::kEnd, static_cast<std::uint32_t>(std::stoul(inner.substr(4)))});
            } else if (inner.rfind("start+", 0) == 0) {
                items.push_back({Item::kStart, static_cast<std::uint32_t>(std::stoul(inner.substr(6)))});
            } else {
                throw std::invalid_argument("listing reference: " + inner);
            }
            i = end + 1;
        } else {
            const std::size_t end = std::min(text.find_first_of(" \n,", i), text.size());
            const std::string_view word = text.substr(i, end - i);
            bool framing = false;
            for (const auto& [name, bytes] : kFramings) {
                if (word == name) {
                    const std::vector<Item> inner = Parse(bytes);
                    items.insert(items.end(), inner.begin(), inner.end());
                    framing = true;
                }
            }
            if (!framing) {
                if (word.size() != 2) throw std::invalid_argument("listing byte: " + std::string(word));
                items.push_back({Item::kByte, static_cast<std::uint32_t>(std::stoul(std::string(word), nullptr, 16))});
            }
            i = end;
        }
    }
    return items;
}

// A byte of a listing (the value's low byte); v(hi,lo) and v(lo,hi).
inline std::string Hex(std::uint32_t value) {
    // Room for two digits and the closing zero; the mask below keeps a larger value from needing
    // more.
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}
// The value 0x1234 becomes 12 34 here and 34 12 in WordLoHi.
inline std::string Word(std::uint16_t value) { return Hex(value >> 8) + " " + Hex(value); }
inline std::string WordLoHi(std::uint16_t value) { return Hex(value) + " " + Hex(value >> 8); }

// The listing's bytes for a routine at data-block offset `routine`.
inline std::vector<std::uint8_t> Bytes(std::string_view text, std::uint32_t routine) {
    const std::vector<Item> items = Parse(text);
    const auto width = [&items](std::size_t k) {
        return k > 0 && items[k - 1].kind == Item::kByte && items[k - 1].value == 0x7D ? 3u : 2u;
    };
    // The whole length has to be known before the first byte is written, because an [end-k] early
    // in the listing points beyond what is written so far.
    std::uint32_t count = 0;
    for (std::size_t k = 0; k < items.size(); ++k) count += items[k].kind == Item::kByte ? 1 : width(k);
    std::vector<std::uint8_t> out;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Item& item = items[k];
        if (item.kind == Item::kByte) {
            out.push_back(static_cast<std::uint8_t>(item.value));
            continue;
        }
        const std::uint32_t target = item.kind == Item::kAbs   ? item.value
                                     : item.kind == Item::kEnd ? routine + count - item.value
                                                               : routine + item.value;
        // At this moment out.size() is the position of the reference's own first byte. In a
        // 58-byte routine an [end-3] at 21 gives 55 - 21 = 34. The routine's offset cancels out
        // for end and start references and matters for [abs X] alone. A target further back wraps
        // around, which leaves the two's complement in the low bytes: -2 gives FE FF.
        const std::uint32_t displacement = target - (routine + static_cast<std::uint32_t>(out.size()));
        for (std::uint32_t b = 0; b < width(k); ++b) out.push_back(static_cast<std::uint8_t>(displacement >> (8 * b)));
    }
    return out;
}

}  // namespace listing

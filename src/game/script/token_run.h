#pragma once

// Builds a token list from emitter results, literal runs and 16-bit values.
//
//   TokenRun run{0x1A};
//   run.HiLo(result).Add({0x34}).Add(EmitU8(1));
//   LinkScriptRoutine(run.Done(), 8, 4937);

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "game/script/script_tokens.h"

namespace game {

class TokenRun {
public:
    TokenRun() = default;
    TokenRun(std::initializer_list<std::uint32_t> tokens) : tokens_(tokens) {}

    TokenRun& Add(std::initializer_list<std::uint32_t> tokens) { return Append(tokens.begin(), tokens.end()); }
    TokenRun& Add(std::span<const std::uint8_t> bytes) { return Append(bytes.begin(), bytes.end()); }
    TokenRun& Add(std::span<const std::uint32_t> tokens) { return Append(tokens.begin(), tokens.end()); }
    TokenRun& Add(const ScriptTokens& tokens) { return Append(tokens.begin(), tokens.end()); }
    // v(hi,lo) and v(lo,hi).
    TokenRun& HiLo(std::uint32_t value) { return Add({value >> 8 & 0xFF, value & 0xFF}); }
    TokenRun& LoHi(std::uint32_t value) { return Add({value & 0xFF, value >> 8 & 0xFF}); }

    // A skip operand: a reference (from kScriptRefFromEnd up) in both of its
    // slots, or a displacement v(lo,hi).
    TokenRun& Skip(std::uint32_t target) {
        if (target >= kScriptRefFromEnd) return Add({target, target});
        return LoHi(target);
    }

    std::uint32_t size() const { return static_cast<std::uint32_t>(tokens_.size()); }
    ScriptTokens Done() const { return ScriptTokens(tokens_); }

private:
    // Element by element: a range insert here trips a false bounds warning
    // of the 32-bit cross compiler.
    template <typename It>
    TokenRun& Append(It first, It last) {
        for (; first != last; ++first) tokens_.push_back(*first);
        return *this;
    }

    std::vector<std::uint32_t> tokens_;
};

}  // namespace game

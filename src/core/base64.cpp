/*
 * Converts between bytes and base64 text with one bit regrouper, run from 8 to 6 bits for encoding
 * and from 6 to 8 for decoding. Decoding is strict, so each byte string has exactly one accepted
 * text.
 */
#include "core/base64.h"

#include <algorithm>
#include <cstdint>

namespace base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::size_t kGroupLength = 4;

/// Cuts a stream of `from`-bit values into `to`-bit values.
class Regrouper {
public:
    Regrouper(int from, int to) : from_(from), to_(to) {}

    void push(std::uint32_t value, std::string& out) {
        // Bits already given out stay above the held ones until they are shifted away; the masks
        // keep them out of later values.
        bits_ = (bits_ << from_) | value;
        for (held_ += from_; held_ >= to_;) {
            held_ -= to_;
            out += static_cast<char>((bits_ >> held_) & mask());
        }
    }

    /// Fills the last value up with zero bits.
    void flush(std::string& out) const {
        // The byte "M" (01001101) gives 010011 and leaves 01, which becomes 010000 here: "TQ",
        // then padded to "TQ==".
        if (held_ > 0) out += static_cast<char>((bits_ << (to_ - held_)) & mask());
    }

    std::uint32_t leftOver() const { return bits_ & ((1U << held_) - 1); }

private:
    std::uint32_t mask() const { return (1U << to_) - 1; }

    int from_;
    int to_;
    std::uint32_t bits_ = 0;
    int held_ = 0;
};

}  // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    Regrouper regrouper(8, 6);
    for (const char byte : bytes) regrouper.push(static_cast<unsigned char>(byte), text);
    regrouper.flush(text);
    // The regrouper wrote values from 0 to 63, which become letters before any padding is added.
    std::ranges::transform(text, text.begin(), [](char digit) { return kAlphabet[digit]; });
    while (text.size() % kGroupLength != 0) text += kPadding;
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    if (text.size() % kGroupLength != 0) return std::nullopt;
    for (int stripped = 0; stripped < 2 && text.ends_with(kPadding); ++stripped) text.remove_suffix(1);

    std::string bytes;
    Regrouper regrouper(6, 8);
    for (const char letter : text) {
        const std::size_t digit = kAlphabet.find(letter);
        if (digit == std::string_view::npos) return std::nullopt;
        regrouper.push(static_cast<std::uint32_t>(digit), bytes);
    }
    // "TQ==" leaves four zero bits and passes; "TR==" leaves 0001 and is refused.
    if (regrouper.leftOver() != 0) return std::nullopt;
    return bytes;
}

}  // namespace base64

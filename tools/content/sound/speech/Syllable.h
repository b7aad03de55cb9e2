#pragma once

#include <string>
#include <string_view>

namespace Content {

/// A Mandarin syllable, such as "tong" in the second tone.
struct Syllable {
    static constexpr int kNeutral = 5;

    /// Pinyin without a tone; ü is written v.
    std::string sound;
    int tone = kNeutral;

    /// From "tong2" or "tóng".
    [[nodiscard]] static Syllable Parse(std::string_view pinyin);

    /// The consonant that it begins with; empty when it begins with a vowel, y or w.
    [[nodiscard]] std::string_view Initial() const;
    /// The sound in zhuyin, without a tone. Throws when it is not pinyin.
    [[nodiscard]] std::string Zhuyin() const;

    bool operator==(const Syllable&) const = default;
};

} // namespace Content

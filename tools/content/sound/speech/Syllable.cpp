/*
 * Reads pinyin into a plain sound and a tone, and spells the sound in zhuyin. Parse brings tone
 * digits, tone marks and ü to one form, which Initial and Zhuyin rely on when they look the sound
 * up in the tables. Zhuyin splits off the initial, undoes the shorthands of pinyin in what
 * remains, and joins the letters of both halves.
 */
#include "tools/content/sound/speech/Syllable.h"

#include "base/Error.h"

#include <algorithm>

namespace Content {
namespace {

using Spelling = std::pair<std::string_view, std::string_view>;

// clang-format off
/// Those of two letters come first.
constexpr Spelling kInitials[] = {
    {"zh", "ㄓ"}, {"ch", "ㄔ"}, {"sh", "ㄕ"}, {"b", "ㄅ"}, {"p", "ㄆ"}, {"m", "ㄇ"}, {"f", "ㄈ"}, {"d", "ㄉ"},
    {"t", "ㄊ"}, {"n", "ㄋ"}, {"l", "ㄌ"}, {"g", "ㄍ"}, {"k", "ㄎ"}, {"h", "ㄏ"}, {"j", "ㄐ"}, {"q", "ㄑ"},
    {"x", "ㄒ"}, {"r", "ㄖ"}, {"z", "ㄗ"}, {"c", "ㄘ"}, {"s", "ㄙ"}, {"", ""}};

// The spellings with y and w stand for syllables without an initial, so they repeat the zhuyin of
// other entries: "wei" and "ui" are both ㄨㄟ.
constexpr Spelling kFinals[] = {
    {"", ""}, {"a", "ㄚ"}, {"o", "ㄛ"}, {"e", "ㄜ"}, {"ai", "ㄞ"}, {"ei", "ㄟ"}, {"ao", "ㄠ"}, {"ou", "ㄡ"},
    {"an", "ㄢ"}, {"en", "ㄣ"}, {"ang", "ㄤ"}, {"eng", "ㄥ"}, {"er", "ㄦ"}, {"ong", "ㄨㄥ"},
    {"i", "ㄧ"}, {"ia", "ㄧㄚ"}, {"ie", "ㄧㄝ"}, {"iao", "ㄧㄠ"}, {"iu", "ㄧㄡ"}, {"ian", "ㄧㄢ"}, {"in", "ㄧㄣ"},
    {"iang", "ㄧㄤ"}, {"ing", "ㄧㄥ"}, {"iong", "ㄩㄥ"},
    {"u", "ㄨ"}, {"ua", "ㄨㄚ"}, {"uo", "ㄨㄛ"}, {"uai", "ㄨㄞ"}, {"ui", "ㄨㄟ"}, {"uan", "ㄨㄢ"}, {"un", "ㄨㄣ"},
    {"uang", "ㄨㄤ"}, {"v", "ㄩ"}, {"ve", "ㄩㄝ"}, {"ue", "ㄩㄝ"}, {"van", "ㄩㄢ"}, {"vn", "ㄩㄣ"},
    {"yi", "ㄧ"}, {"ya", "ㄧㄚ"}, {"yo", "ㄧㄛ"}, {"ye", "ㄧㄝ"}, {"yao", "ㄧㄠ"}, {"you", "ㄧㄡ"}, {"yan", "ㄧㄢ"},
    {"yin", "ㄧㄣ"}, {"yang", "ㄧㄤ"}, {"ying", "ㄧㄥ"}, {"yong", "ㄩㄥ"},
    {"wu", "ㄨ"}, {"wa", "ㄨㄚ"}, {"wo", "ㄨㄛ"}, {"wai", "ㄨㄞ"}, {"wei", "ㄨㄟ"}, {"wan", "ㄨㄢ"}, {"wen", "ㄨㄣ"},
    {"wang", "ㄨㄤ"}, {"weng", "ㄨㄥ"}, {"yu", "ㄩ"}, {"yue", "ㄩㄝ"}, {"yuan", "ㄩㄢ"}, {"yun", "ㄩㄣ"}};

/// Each vowel in the four tones; every letter is two bytes long.
constexpr Spelling kMarkedVowels[] = {
    {"a", "āáǎà"}, {"e", "ēéěè"}, {"i", "īíǐì"}, {"o", "ōóǒò"}, {"u", "ūúǔù"}, {"v", "ǖǘǚǜü"}};
// clang-format on

const Spelling& InitialOf(std::string_view sound) {
    // The last entry is empty and begins every sound, so the search always finds something to
    // dereference.
    return *std::ranges::find_if(kInitials, [&](const Spelling& initial) { return sound.starts_with(initial.first); });
}

} // namespace

Syllable Syllable::Parse(std::string_view pinyin) {
    Syllable syllable{std::string(pinyin)};
    if (!pinyin.empty() && pinyin.back() >= '1' && pinyin.back() <= '5') {
        syllable.tone = pinyin.back() - '0';
        syllable.sound.pop_back();
    }
    for (const auto& [plain, marked] : kMarkedVowels) {
        for (std::size_t i = 0; i < marked.size() / 2; ++i) {
            if (const auto at = syllable.sound.find(marked.substr(2 * i, 2)); at != std::string::npos) {
                syllable.sound.replace(at, 2, plain);
                // The fifth letter, a bare ü, has no tone of its own and leaves the tone alone:
                // "nü3" becomes "nv" in tone 3, while "nǚ" gets the same tone from its mark.
                syllable.tone = i < 4 ? static_cast<int>(i) + 1 : syllable.tone;
            }
        }
    }
    // "lue" and "lüe" are the same syllable; writing both as "lve" makes them compare equal.
    if (syllable.sound == "lue" || syllable.sound == "nue") {
        syllable.sound[1] = 'v';
    }
    return syllable;
}

// The view points into kInitials, not into `sound`, so it outlives the syllable.
std::string_view Syllable::Initial() const {
    return InitialOf(sound).first;
}

std::string Syllable::Zhuyin() const {
    const auto& [initial, letter] = InitialOf(sound);
    std::string rest = sound.substr(initial.size());
    // After j, q and x a written u is really ü: "quan" leaves "uan", which is looked up as "van"
    // and gives ㄑㄩㄢ.
    if (rest.starts_with('u') && initial.find_first_of("jqx") == 0) {
        rest[0] = 'v';
    } else if (rest == "i" && initial.find_first_of("zcsr") == 0) {
        // Zhuyin writes no vowel here: "shi" is just ㄕ, by way of the empty final.
        rest.clear();
    }
    const auto* final = std::ranges::find(kFinals, std::string_view(rest), &Spelling::first);
    if (final == std::end(kFinals)) {
        throw Base::Error("'" + sound + "' is not a Mandarin syllable");
    }
    return std::string(letter) + std::string(final->second);
}

} // namespace Content

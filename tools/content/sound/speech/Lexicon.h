#pragma once

#include "tools/content/sound/speech/Syllable.h"

#include <unordered_map>
#include <vector>

namespace Content {

class Job;

struct Word {
    std::u32string text;
    /// One for each character.
    std::vector<Syllable> syllables;
};

/// Finds the words in Chinese text and knows how they are read. An input method's word list gives the words, how
/// common they are and their sounds; Unicode's Han database gives the tones; content/Speech/Readings.txt overrules
/// both.
class Lexicon {
public:
    /// Read once and then shared by all jobs, for as long as our own list stays the same.
    [[nodiscard]] static std::shared_ptr<const Lexicon> Load(Job& job);

    /// The likeliest division of a run of Chinese characters. Throws for a character with no known reading.
    [[nodiscard]] std::vector<Word> Divide(std::u32string_view characters) const;

private:
    struct Entry {
        /// Pinyin for each character, with spaces between; a tone only where our own list gives one.
        std::string reading;
        double count = 0;
    };

    void AddCharacters(std::string_view database);
    void AddWords(std::string_view list);
    void AddOwnWords(std::string_view list);
    [[nodiscard]] Word Pronounce(std::u32string_view text) const;

    /// The usual reading first.
    std::unordered_map<char32_t, std::vector<Syllable>> m_Characters;
    std::unordered_map<std::u32string, Entry> m_Words;
};

} // namespace Content

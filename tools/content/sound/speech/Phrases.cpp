/*
 * Splits on-screen text into phrases at its punctuation and settles the tones. ReadPhrases strips
 * tags, spells numbers and collects characters up to a break mark; the lexicon divides each run
 * into words for AddPhrase. That cuts a long run where FindBreath says, and changes tones only
 * once a piece is final, so no tone depends on a syllable beyond a break.
 */
#include "tools/content/sound/speech/Phrases.h"

#include "base/Error.h"
#include "base/Text.h"
#include "tools/content/sound/speech/Numbers.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Content {
namespace {

using View = std::u32string_view;

// Dropped without ending the run, so a quoted word stays in one phrase with its neighbours.
constexpr View kSilentMarks = U"“”‘’「」『』《》〈〉\"'\r";
constexpr std::pair<View, Break> kBreakMarks[] = {{U" 　·/", Break::Breath},
                                                  {U"、（）()", Break::Item},
                                                  {U"，,：:；;—…-", Break::Comma},
                                                  {U"？?", Break::Question},
                                                  {U"。.！!\n", Break::Stop}};
constexpr View kNumerals = U"零〇一二三四五六七八九十";
/// A longer run of syllables is said in two breaths.
constexpr std::size_t kLongestBreath = 14;

bool IsOneOf(char32_t character, View set) {
    return set.find(character) != View::npos;
}

std::u32string WithoutTags(View text) {
    std::u32string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'<' && text.find(U'>', i) != View::npos) {
            i = text.find(U'>', i);
        } else if (!IsOneOf(text[i], kSilentMarks)) {
            plain += text[i];
        }
    }
    return plain;
}

std::optional<Break> BreakOf(char32_t character) {
    for (const auto& [marks, kind] : kBreakMarks) {
        if (IsOneOf(character, marks)) {
            return kind;
        }
    }
    return std::nullopt;
}

/// The tone of 一 or 不 at `at`, which depends on the syllable after it. In a number, a date or an ordinal 一 keeps its
/// own.
int ChangedTone(View text, std::size_t at, int own, int next, bool endsWord) {
    const char32_t before = at > 0 ? text[at - 1] : U' ';
    if (text[at] == U'不') {
        return next == 4 ? 2 : own;
    }
    // The index at + 1 is in range because ChangeTones stops one short of the last syllable, and a
    // word has one syllable for each character.
    const bool counted = IsOneOf(before, kNumerals) || IsOneOf(before, U"第红初月之") ||
                         IsOneOf(text[at + 1], kNumerals) || IsOneOf(text[at + 1], U"月日号") ||
                         text.substr(at + 1).starts_with(U"军团");
    if (text[at] != U'一' || counted || endsWord) {
        return own;
    }
    // So 一定 begins with yi2 and 一天 with yi4.
    return next >= 4 ? 2 : 4;
}

void ChangeTones(std::vector<Word>& words) {
    std::u32string text;
    std::vector<int*> tones;
    std::vector<bool> endsLongWord;
    for (Word& word : words) {
        text += word.text;
        for (std::size_t i = 0; i < word.syllables.size(); ++i) {
            const bool last = i + 1 == word.syllables.size();
            tones.push_back(&word.syllables[i].tone);
            // A final 一, as in 统一, keeps its tone, but after 这 and its like it still belongs to
            // what follows: in 这一次 it changes even if 这一 is one word.
            endsLongWord.push_back(last && i > 0 && !IsOneOf(word.text[i - 1], U"这那每另同"));
            // A third tone before another rises: first inside words, and below between them.
            if (!last && word.syllables[i].tone == 3 && word.syllables[i + 1].tone == 3) {
                word.syllables[i].tone = 2;
            }
        }
    }
    // Divided as 买 and 水果, 买水果 shows why words go first: 水果 is already 2-3 here, so 买 keeps its
    // third tone. Going forwards, each syllable sees the next one before this loop changes it.
    for (std::size_t i = 0; i + 1 < tones.size(); ++i) {
        const int next = *tones[i + 1];
        *tones[i] = *tones[i] == 3 && next == 3 ? 2 : ChangedTone(text, i, *tones[i], next, endsLongWord[i]);
    }
}

/// Where a long phrase is best divided: near its middle, after a particle or before a preposition if there is one.
std::optional<std::size_t> FindBreath(const std::vector<Word>& words) {
    std::size_t total = 0;
    for (const Word& word : words) {
        total += word.text.size();
    }
    std::optional<std::size_t> best;
    double bestScore = -100;
    std::size_t said = 0;
    for (std::size_t i = 1; total > kLongestBreath && i < words.size(); ++i) {
        const View before = words[i - 1].text;
        const View after = words[i].text;
        said += before.size();
        // With 16 syllables, a cut after 8 between two longer words scores 0; a cut after 10,
        // behind 的 and before a longer word, scores -2 + 3 = 1 and wins.
        double score = -std::abs(double(said) - double(total) / 2);
        score += IsOneOf(before.back(), U"的了着日后时") ? 3 : before.size() == 1 ? -4 : 0;
        score += after.size() > 1 ? 0 : IsOneOf(after[0], U"在和与向从把被是为以由并而将对于") ? 4 : -6;
        // Keeps a number in one piece, and together with what it counts.
        score -= IsOneOf(before.back(), kNumerals) || IsOneOf(before.back(), U"第百千万") ? 10 : 0;
        score -= after.size() > 1 && IsOneOf(after[0], U"以之") ? 10 : 0;
        // At least four syllables stay on either side, so the recursion in AddPhrase works on ever
        // shorter pieces and ends.
        if (said >= 4 && total - said >= 4 && score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

void AddPhrase(std::vector<Phrase>& phrases, std::vector<Word> words, Break end) {
    if (const auto breath = FindBreath(words)) {
        const auto middle = words.begin() + static_cast<std::ptrdiff_t>(*breath);
        AddPhrase(phrases, {words.begin(), middle}, Break::Breath);
        AddPhrase(phrases, {middle, words.end()}, end);
    } else if (!words.empty()) {
        ChangeTones(words);
        phrases.push_back({std::move(words), end});
    } else if (!phrases.empty() && phrases.back().end != Break::Question) {
        // Marks in a row have no words between them, and the strongest counts: ，。 ends in a Stop.
        // A Question is left alone, or the newline that ReadPhrases appends would turn it into a
        // Stop.
        phrases.back().end = std::max(phrases.back().end, end);
    }
}

} // namespace

std::vector<Phrase> ReadPhrases(std::string_view text, const Lexicon& lexicon) {
    std::vector<Phrase> phrases;
    std::u32string run;
    // Numbers are spelt before breaks are looked for, because the point in 7.5 and the comma in
    // 1,000 are break marks too. The added newline sends off the last run.
    for (const char32_t character : SpellNumbers(WithoutTags(Base::Text::ToUtf32(text))) + U'\n') {
        if (const auto end = BreakOf(character)) {
            AddPhrase(phrases, lexicon.Divide(std::exchange(run, {})), *end);
        } else {
            run += character;
        }
    }
    return phrases;
}

std::string Describe(const std::vector<Phrase>& phrases) {
    std::string text;
    for (const Phrase& phrase : phrases) {
        for (const Word& word : phrase.words) {
            text += Base::Text::ToUtf8(word.text) + "[";
            for (const Syllable& syllable : word.syllables) {
                text += syllable.sound + std::to_string(syllable.tone) + " ";
            }
            // Overwrites the space after the last syllable.
            text.back() = ']';
            text += ' ';
        }
        text += &phrase == &phrases.back() ? "|" : "| ";
    }
    return text;
}

} // namespace Content

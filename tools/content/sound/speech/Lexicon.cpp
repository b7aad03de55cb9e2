/*
 * Divides Chinese text into words and finds the syllable for each character. Load fills one
 * lexicon from a character database, a word list with counts and the project's own list, and
 * shares it between jobs. Divide picks the likeliest split by the counts and hands each word to
 * Pronounce, which combines the word's listed reading with the known readings of its characters.
 */
#include "tools/content/sound/speech/Lexicon.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Text.h"
#include "tools/content/frame/Job.h"

#include <bzlib.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace Content {
namespace {

constexpr const char* kHanDatabase = "/usr/share/unicode/Unihan_Readings.txt.bz2";
constexpr const char* kWordList = "/usr/share/rime-data/pinyin_simp.dict.yaml";
constexpr const char* kOwnList = "Speech/Readings.txt";

// Divide tries no longer words, so AddOwnWords refuses them.
constexpr std::size_t kLongestWord = 8;
/// About the sum of all counts in the word list.
constexpr double kAllWords = 1e8;
/// What a word of our own list counts as: enough to win over any but the commonest neighbours.
constexpr double kOwnWordCount = 2e5;

std::string Unpack(Base::Bytes packed) {
    // Room for sixteen times the packed size; a database that unpacks to more ends in the error
    // below. The call replaces `size` with the true length.
    std::string text(packed.size() * 16, '\0');
    auto size = static_cast<unsigned>(text.size());
    if (BZ2_bzBuffToBuffDecompress(text.data(), &size, reinterpret_cast<char*>(packed.data()),
                                   static_cast<unsigned>(packed.size()), 0, 0) != BZ_OK) {
        throw Base::Error(std::string(kHanDatabase) + " cannot be unpacked");
    }
    text.resize(size);
    return text;
}

} // namespace

std::shared_ptr<const Lexicon> Lexicon::Load(Job& job) {
    static std::mutex mutex;
    static std::shared_ptr<Lexicon> shared;
    static std::string sharedOwnList;

    // All three files are requested from the job on each call, even when the shared lexicon is
    // then reused.
    const std::string ownList = job.ReadText(kOwnList);
    const std::string database = job.Use(kHanDatabase);
    const std::string words = job.Use(kWordList);
    const std::scoped_lock lock(mutex);
    // Only a change in the own list causes a rebuild. Callers that hold the earlier lexicon keep
    // it alive, and if building throws, the shared one stays as it was.
    if (!shared || ownList != sharedOwnList) {
        auto lexicon = std::make_shared<Lexicon>();
        lexicon->AddCharacters(Unpack(Base::File::ReadAll(database)));
        lexicon->AddWords(Base::File::ReadText(words));
        // Comes last because it overrides the others: its readings replace those of the word list,
        // and its single characters go ahead of the database's.
        lexicon->AddOwnWords(ownList);
        shared = std::move(lexicon);
        sharedOwnList = ownList;
    }
    return shared;
}

void Lexicon::AddCharacters(std::string_view database) {
    // "U+957F  kMandarin  zhǎng" comes before "U+957F  kTGHZ2013  038.110:cháng 466.110:zhǎng".
    for (const auto& line : Base::Text::Split(database, '\n')) {
        const auto columns = Base::Text::Split(line, '\t');
        if (columns.size() == 3 && line.starts_with("U+") && (columns[1] == "kMandarin" || columns[1] == "kTGHZ2013")) {
            const auto character = static_cast<char32_t>(std::stoul(std::string(columns[0].substr(2)), nullptr, 16));
            for (const auto& reading : Base::Text::Split(columns[2], ' ')) {
                // Without a colon, find gives npos and npos + 1 is 0, so the whole reading is
                // taken. The order matters, as Pronounce falls back on a character's first
                // reading.
                m_Characters[character].push_back(Syllable::Parse(reading.substr(reading.find(':') + 1)));
            }
        }
    }
}

void Lexicon::AddWords(std::string_view list) {
    for (const auto& line : Base::Text::Split(list, '\n')) {
        if (const auto columns = Base::Text::Split(line, '\t'); columns.size() == 3) {
            // Adding one turns a listed count of 0 into 1, so the logarithm in Divide stays
            // finite. Of several readings for one word, the one with the highest count is kept,
            // and the first on a tie.
            const double count = std::stod(std::string(columns[2])) + 1;
            if (Entry& entry = m_Words[Base::Text::ToUtf32(columns[0])]; count > entry.count) {
                entry = {std::string(columns[1]), count};
            }
        }
    }
}

void Lexicon::AddOwnWords(std::string_view list) {
    for (const auto& line : Base::Text::Split(list, '\n')) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // Without a space this is the last index, which keeps the substr calls in range and leaves
        // the reading empty.
        const std::size_t space = std::min(line.find(' '), line.size() - 1);
        const std::u32string text = Base::Text::ToUtf32(line.substr(0, space));
        const auto readings = Base::Text::Split(line.substr(space + 1), ' ');
        if (readings.size() != text.size() || text.size() > kLongestWord) {
            throw Base::Error(std::string(kOwnList) + ": '" + std::string(line) +
                              "' is not a word followed by a syllable for each character");
        }
        Entry& entry = m_Words[text];
        entry.reading = line.substr(space + 1);
        if (text.size() > 1) {
            // Raises rare words but never lowers the count of a commoner one.
            entry.count = std::max(entry.count, kOwnWordCount);
        } else {
            auto& known = m_Characters[text[0]];
            // Placed in front, so it becomes the character's default reading. The count is left
            // alone, so the entry does not affect how text is divided.
            known.insert(known.begin(), Syllable::Parse(readings[0]));
        }
    }
}

std::vector<Word> Lexicon::Divide(std::u32string_view characters) const {
    // From the end backwards: the cheapest way through the rest of the text, a word costing more the rarer it is.
    std::vector<double> costs(characters.size() + 1);
    std::vector<std::size_t> lengths(characters.size());
    for (std::size_t at = characters.size(); at-- > 0;) {
        for (std::size_t length = 1; length <= std::min(kLongestWord, characters.size() - at); ++length) {
            const auto entry = m_Words.find(std::u32string(characters.substr(at, length)));
            const double count = entry != m_Words.end() ? std::max(entry->second.count, 1.0) : 1;
            // An own word costs ln(1e8 / 2e5), about 6.2, and so beats two single characters with
            // counts of 1e6, which cost about 4.6 each.
            const double cost = std::log(kAllWords / count) + costs[at + length];
            // A single character is always accepted, listed or not. That gives each position a
            // first cost to compare with and a length of at least 1, so the walk below moves on.
            // Ties keep the shorter word.
            if (length == 1 || (entry != m_Words.end() && cost < costs[at])) {
                costs[at] = cost;
                lengths[at] = length;
            }
        }
    }
    std::vector<Word> words;
    for (std::size_t at = 0; at < characters.size(); at += lengths[at]) {
        words.push_back(Pronounce(characters.substr(at, lengths[at])));
    }
    return words;
}

Word Lexicon::Pronounce(std::u32string_view text) const {
    Word word{std::u32string(text), {}};
    const auto entry = m_Words.find(word.text);
    const auto listed = Base::Text::Split(entry != m_Words.end() ? std::string_view(entry->second.reading) : "", ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto known = m_Characters.find(text[i]);
        // Applies even when the word's own reading has tones: each character needs at least one
        // known reading.
        if (known == m_Characters.end()) {
            throw Base::Error("no reading is known for '" + Base::Text::ToUtf8(text.substr(i, 1)) + "'; add it to " +
                              kOwnList);
        }
        const std::string_view pinyin = i < listed.size() ? listed[i] : std::string_view();
        const Syllable wanted = Syllable::Parse(pinyin);
        const auto match = std::ranges::find(known->second, wanted.sound, &Syllable::sound);
        // A reading with a tone digit is used as it stands. One without takes the first known
        // reading of the same sound: for a character with zhǎng and cháng, "chang" gives cháng. If
        // none matches, or the word lists no reading, the first known one is used.
        if (pinyin.find_first_of("12345") != std::string_view::npos) {
            word.syllables.push_back(wanted);
        } else {
            word.syllables.push_back(match != known->second.end() ? *match : known->second.front());
        }
    }
    return word;
}

} // namespace Content

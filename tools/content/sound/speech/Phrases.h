#pragma once

#include "tools/content/sound/speech/Lexicon.h"

namespace Content {

/// What follows a phrase, from the weakest break to the strongest.
enum class Break { Breath, Item, Comma, Question, Stop };

/// Words said in one breath.
struct Phrase {
    std::vector<Word> words;
    Break end = Break::Stop;
};

/// Turns text as it stands on screen into what is said: tags dropped, numbers spelt, phrases found, and tones changed
/// as their neighbours require. Throws for anything that cannot be read out.
[[nodiscard]] std::vector<Phrase> ReadPhrases(std::string_view text, const Lexicon& lexicon);

/// For proof-reading: "铜鼓[tong2 gu3] 很[hen2] 响[xiang3] |".
[[nodiscard]] std::string Describe(const std::vector<Phrase>& phrases);

} // namespace Content

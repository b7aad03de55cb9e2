#pragma once

#include "tools/content/sound/Sound.h"

#include <string>

namespace Content {

class Job;
struct Script;

/// A line that would run into the next is hurried a little; if that is not enough, it throws.
[[nodiscard]] Sound Narrate(Job& job, const Script& script);

/// How the script is read, word by word, for a person to check.
[[nodiscard]] std::string ListReadings(Job& job, const Script& script);

} // namespace Content

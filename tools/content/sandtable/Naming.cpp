/*
 * Finds which forces, places and works a line of narration names. Add builds up the signs of each
 * word, and Read then scans the line, asking the caller through `standing` which forces and works
 * count. Read changes nothing in the glossary, so one glossary can serve many lines with different
 * flags standing.
 */
#include "tools/content/sandtable/Naming.h"

#include "base/Error.h"

#include <algorithm>

namespace Content::SandTable {
namespace {

void AddOnce(Names& names, const std::string& name) {
    if (std::ranges::find(names, name) == names.end()) {
        names.push_back(name);
    }
}

} // namespace

void Glossary::Add(const std::string& word, Kind kind, const std::string& sign) {
    auto& signs = m_Words[word];
    if (std::ranges::find(signs, std::pair(kind, sign)) == signs.end()) {
        signs.emplace_back(kind, sign);
    }
}

Named Glossary::Read(std::string_view say, const Standing& standing) const {
    Named named;
    // A word is found only where a character begins, as no character of UTF-8 begins inside another.
    for (std::size_t at = 0; at < say.size();) {
        const auto* longest = static_cast<const decltype(m_Words)::value_type*>(nullptr);
        for (const auto& entry : m_Words) {
            if (say.substr(at).starts_with(entry.first) &&
                (longest == nullptr || entry.first.size() > longest->first.size())) {
                longest = &entry;
            }
        }
        if (longest == nullptr) {
            // No word begins at this byte, so the scan moves on by one; after a match it skips the
            // whole word.
            ++at;
            continue;
        }
        const auto& [word, signs] = *longest;
        Names flags;
        for (const auto& [kind, sign] : signs) {
            if (kind == Kind::Place) {
                AddOnce(named.places, sign);
            } else if (kind == Kind::Work && standing(kind, sign)) {
                AddOnce(named.works, sign);
            } else if (kind == Kind::Force && standing(kind, sign)) {
                flags.push_back(sign);
            }
        }
        const bool force = std::ranges::any_of(signs, [](const auto& sign) { return sign.first == Kind::Force; });
        // A word that also names a place throws here all the same, if it names a force and none of
        // its flags stands.
        if (force && flags.empty()) {
            throw Base::Error("it names '" + word + "', but no flag of it stands on the table");
        }
        // Two words with the same flags in the same order count as one force; lists that merely
        // overlap stay apart.
        if (!flags.empty() && std::ranges::find(named.forces, flags) == named.forces.end()) {
            named.forces.push_back(flags);
        }
        at += word.size();
    }
    return named;
}

} // namespace Content::SandTable

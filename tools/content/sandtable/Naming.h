#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Content::SandTable {

using Names = std::vector<std::string>;

/// What a line of narration names among the signs that the table shows.
struct Named {
    /// For each force that it names, the flags that may stand for it, of which one will do: "桂军" is read as the
    /// army's own flag or as the flag of a part of it, whichever is on the table.
    std::vector<Names> forces;
    Names places;
    Names works; ///< Lines of defence, and the bridge.

    bool operator==(const Named&) const = default;
};

/// The words that the narration may name a sign by.
class Glossary {
public:
    enum class Kind { Force, Place, Work };

    /// `word` names `sign`, of that kind. A word may name several signs, of one kind or more.
    void Add(const std::string& word, Kind kind, const std::string& sign);

    /// Whether a force or a work stands on the table while a line is said; a place always does.
    using Standing = std::function<bool(Kind kind, const std::string& sign)>;

    /// Reads `say` from its start, taking at each point the longest word that begins there, so that "桂军一部" is not
    /// read as "桂军", and a division called "红五军团第34师" is not read as its corps. A work that does not stand
    /// while the line is said is not counted, as the word is then a place's name. Throws for a force that has no flag
    /// standing.
    [[nodiscard]] Named Read(std::string_view say, const Standing& standing) const;

private:
    std::map<std::string, std::vector<std::pair<Kind, std::string>>, std::less<>> m_Words;
};

} // namespace Content::SandTable

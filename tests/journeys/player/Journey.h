#pragma once

#include "tests/journeys/player/AppUnderTest.h"

namespace Testing {

/// A text file that plays the app, one command a line. docs/testing.md lists the commands.
class Journey {
public:
    /// `file` names it in errors, and its folder is where "include" looks.
    Journey(std::string file, std::string text) : m_File(std::move(file)), m_Text(std::move(text)) {}

    /// By its name in tests/journeys, such as "drum.drive", or by path.
    [[nodiscard]] static Journey Load(const std::string& file);

    /// The app flags of its "# flags: ..." line.
    [[nodiscard]] std::vector<std::string> Flags() const;

    /// Throws an Error with the file, the line and the reason; it also holds a dump, and names a picture of the screen.
    void Play(AppUnderTest& app) const;

private:
    void PlayLines(AppUnderTest& app) const;
    void Run(std::string_view command, std::string_view argument, AppUnderTest& app) const;

    std::string m_File;
    std::string m_Text;
};

} // namespace Testing

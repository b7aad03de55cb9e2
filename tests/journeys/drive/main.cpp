// lanternvale-drive [app flags] FILE: plays a journey, or standard input for "-", against a fresh data folder and a
// local service of its own.

#include "tests/journeys/player/Journey.h"

#include <iostream>
#include <iterator>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.back().starts_with("--")) {
        std::cerr << "usage: scripts/drive [app flags] FILE\n";
        return 2;
    }
    try {
        const std::string file = arguments.back();
        arguments.pop_back();
        const auto journey = file == "-" ? Testing::Journey("stdin", {std::istreambuf_iterator<char>(std::cin), {}})
                                         : Testing::Journey::Load(file);
        std::vector<std::string> flags = journey.Flags();
        flags.insert(flags.end(), arguments.begin(), arguments.end());

        Testing::AppUnderTest app(flags);
        app.Launch();
        journey.Play(app);
        app.Quit();
    } catch (const std::exception& error) {
        std::cerr << "FAILED " << error.what() << '\n';
        return 1;
    }
    return 0;
}

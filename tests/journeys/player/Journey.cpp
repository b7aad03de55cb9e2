/*
 * Plays a script of commands, one to a line, against a running app. Play hands the work to
 * PlayLines, which splits each line into a command and its argument for Run. Run either plays an
 * included file through PlayLines again or finds the command in kCommands, whose functions take
 * their operands from an Arguments. Failures travel up as Base::Error, each line's command running
 * inside Base::Within with its file, number and text, and the outermost Play adds a dump and a
 * picture.
 */
#include "tests/journeys/player/Journey.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/input/KeyNames.h"
#include "tests/journeys/player/Sight.h"

#include <cstdio>

namespace Testing {
namespace {

using Engine::Vec2;

/// What follows a command's name. Numbers are taken from its end, so that a path may hold spaces.
class Arguments {
public:
    // Keeps a view, so the journey's text must outlive it. Commands receive it by value and may
    // use it up freely.
    explicit Arguments(std::string_view text) : m_Text(text) {}

    float TakeNumber() {
        // Without a space rfind gives npos, and adding 1 wraps it to 0, so the whole text is the
        // number. In "Volume slider 0.5" the start is 14, which leaves "Volume slider" for Rest.
        const std::size_t start = m_Text.rfind(' ') + 1;
        const auto number = Base::Text::Parse<float>(m_Text.substr(start));
        // The comparison is negated so that NaN is refused as well. The bound keeps the callers'
        // casts to int within range.
        if (!number || !(std::abs(*number) < 1e6F)) {
            throw Base::Error(Base::Format("expected a number but got \"{0}\"", m_Text.substr(start)));
        }
        m_Text = Base::Text::Trim(m_Text.substr(0, start));
        return *number;
    }

    Vec2 TakePlace() {
        // The last number comes off first: "0.2 0.7" gives y = 0.7, then x = 0.2. Taking both in
        // one expression with x first would swap them.
        const float y = TakeNumber();
        return {TakeNumber(), y};
    }

    [[nodiscard]] std::string_view Rest() const {
        // Also reached when the numbers have used up the text, as in "slide 0.5", which names
        // nothing to slide.
        if (m_Text.empty()) {
            throw Base::Error("the command lacks an argument");
        }
        return m_Text;
    }

private:
    std::string_view m_Text;
};

void PressKey(AppUnderTest& app, Arguments in) {
    const auto key = Engine::FindKey(in.Rest() == "back" ? "escape" : in.Rest());
    if (!key) {
        throw Base::Error("there is no such key");
    }
    app.visitor.Press(*key);
}

void FailService(AppUnderTest& app, Arguments in) {
    const auto words = Base::Text::Split(in.Rest(), ' ');
    // The count is optional: "/ empty 3" fails three times, while "/ empty" fails with kAlways.
    // The words are views of the journey's text, so they stay valid when TakeNumber shortens its
    // own view.
    const int times = words.size() > 2 ? static_cast<int>(in.TakeNumber()) : Service::Server::kAlways;
    app.server.Fail(std::string(words[0]), Service::FaultNamed(words.size() > 1 ? words[1] : ""), times);
}

using Command = void (*)(AppUnderTest& app, Arguments in);

// clang-format off
const std::pair<std::string_view, Command> kCommands[] = {
    {"click",        [](auto& app, auto in) { app.visitor.Click(in.Rest()); }},
    {"slide",        [](auto& app, auto in) { const float to = in.TakeNumber(); app.visitor.Slide(in.Rest(), to); }},
    {"drag-by",      [](auto& app, auto in) { const Vec2 by = in.TakePlace(); app.visitor.DragBy(in.Rest(), by); }},
    {"move-to",      [](auto& app, auto in) { app.visitor.MoveTo(in.TakePlace()); }},
    {"click-at",     [](auto& app, auto in) { app.visitor.ClickAt(in.TakePlace()); }},
    {"drag",         [](auto& app, auto in) { const Vec2 to = in.TakePlace(); app.visitor.Drag(in.TakePlace(), to); }},
    {"wheel",        [](auto& app, auto in) { app.visitor.Wheel(static_cast<int>(in.TakeNumber())); }},
    {"click-object", [](auto& app, auto in) { app.visitor.ClickObject(in.Rest()); }},
    {"click-web",    [](auto& app, auto in) { app.visitor.ClickWeb(in.Rest()); }},
    {"double-click-web", [](auto& app, auto in) { app.visitor.DoubleClickWeb(in.Rest()); }},
    {"type",         [](auto& app, auto in) { app.visitor.Type(in.Rest()); }},
    {"key",          PressKey},
    {"wait",         [](auto& app, auto in) { app.visitor.Wait(in.Rest()); }},
    {"wait-gone",    [](auto& app, auto in) { app.visitor.WaitGone(in.Rest()); }},
    {"wait-text",    [](auto& app, auto in) { app.visitor.WaitText(in.Rest()); }},
    {"wait-web",     [](auto& app, auto in) { app.visitor.WaitWeb(in.Rest()); }},
    {"wait-log",     [](auto& app, auto in) { app.visitor.WaitLog(in.Rest()); }},
    {"wait-exit",    [](auto& app, auto)    { app.visitor.WaitExit(); }},
    {"step",         [](auto& app, auto in) { app.visitor.Step(in.TakeNumber()); }},
    {"allow-error",  [](auto& app, auto in) { app.visitor.AllowError(std::string(in.Rest())); }},
    {"service-fail", FailService},
    {"service-ok",   [](auto& app, auto)    { app.server.ClearFaults(); }},
    {"relaunch",     [](auto& app, auto)    { app.Launch(); }},
    {"shot",         [](auto& app, auto in) { app.visitor.Shot(BuildFolder() / "shots" / in.Rest()); }},
    {"dump",         [](auto&, auto)        { std::fputs(Sight::Dump().c_str(), stdout); }},
};
// clang-format on

} // namespace

Journey Journey::Load(const std::string& file) {
    // A path that exists as given, relative to the working directory or absolute, wins over one
    // under tests/journeys.
    const std::string path = Base::File::Exists(file) ? file : (SourceFolder() / "tests/journeys" / file).string();
    return {path, Base::File::ReadText(path)};
}

// Read by the caller before the app is built, since Play cannot apply flags to a running one. The
// first line that starts with the mark counts, and those of included files are not looked at. For
// PlayLines the line is a comment.
std::vector<std::string> Journey::Flags() const {
    constexpr std::string_view kMark = "# flags:";
    for (const std::string_view line : Base::Text::Split(m_Text, '\n')) {
        if (line.starts_with(kMark)) {
            const auto words = Base::Text::Split(Base::Text::Trim(line.substr(kMark.size())), ' ');
            return {words.begin(), words.end()};
        }
    }
    return {};
}

void Journey::Play(AppUnderTest& app) const {
    try {
        PlayLines(app);
    } catch (const Base::Error& error) {
        // Named after the outermost script, even if an included one failed: "steps/home.drive"
        // gives "home-failed.png". The dump is taken before the picture, so it shows the scene as
        // the failure left it.
        const auto picture = BuildFolder() / "shots" / (std::filesystem::path(m_File).stem().string() + "-failed.png");
        const std::string dump = Sight::Dump();
        app.visitor.AllowError("");
        app.visitor.Shot(picture);
        throw Base::Error(Base::Format("{0}\n{1}picture: {2}", error, dump, picture.string()));
    }
}

void Journey::PlayLines(AppUnderTest& app) const {
    int number = 0;
    for (std::string_view line : Base::Text::Split(m_Text, '\n')) {
        // Counted before blank lines and comments are skipped, so that the number in an error is
        // the line in the file.
        ++number;
        line = Base::Text::Trim(line);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // A command without an argument, such as "relaunch", has no space; find then gives npos,
        // the whole line is the command, and the argument is empty.
        const std::string_view command = line.substr(0, line.find(' '));
        Base::Within(Base::Format("{0}:{1}: {2}", m_File, number, line),
                     [&] { Run(command, Base::Text::Trim(line.substr(command.size())), app); });
    }
}

void Journey::Run(std::string_view command, std::string_view argument, AppUnderTest& app) const {
    if (command == "include") {
        // A file beside the including script is preferred; otherwise Load applies its own search.
        // A script in a temporary folder can thus include "steps/home.drive" from tests/journeys.
        const auto beside = std::filesystem::path(m_File).parent_path() / argument;
        // PlayLines and not Play, so that a failure is dumped and pictured once, by the outermost
        // journey. The loaded journey lives until the call returns, which keeps the views of its
        // text valid.
        Load(Base::File::Exists(beside) ? beside.string() : std::string(argument)).PlayLines(app);
        return;
    }
    // Names must match in full, so "click" never selects "click-at". "include" is handled above
    // because it needs this journey's own path, which the table's functions do not receive.
    const auto* known = std::ranges::find(kCommands, command, &std::pair<std::string_view, Command>::first);
    if (known == std::end(kCommands)) {
        throw Base::Error("there is no such command");
    }
    known->second(app, Arguments(argument));
}

} // namespace Testing

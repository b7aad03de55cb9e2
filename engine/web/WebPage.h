#pragma once

#include "base/Bytes.h"
#include "engine/input/InputEvent.h"

#include <chrono>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// What a page sent by going to `lanternvale://path?query`.
struct WebMessage {
    std::string path;
    std::string query;
};

/// Where the answer to a script arrives, some frames later.
struct ScriptResult {
    bool done = false;
    /// The value of the last statement as text; use JSON.stringify for anything structured.
    std::string value;
    /// Empty unless the script threw.
    std::string error;
};

/// One page in the browser engine, painted into memory. This is all that the rest of the engine knows of the browser;
/// apps use WebView. The page runs in other processes and in real time, whatever the game's clock does, and cannot
/// leave the origin of the address it was given. Main thread only.
class WebPage {
public:
    struct Progress {
        float fraction;
    };
    struct Finished {
        /// 200 for a local file.
        int status;
        std::string address;
    };
    /// Comes in place of Finished. For a reply of 400 or above the code is that status.
    struct Failed {
        int code;
        std::string message;
    };
    using Event = std::variant<Progress, Finished, Failed, WebMessage>;

    /// RGBA, the top row first; empty until the first paint.
    struct Picture {
        glm::ivec2 size{};
        Base::Bytes pixels;
        /// Counts the paints.
        unsigned version = 0;
    };

    /// Throws Base::Error when the browser engine cannot start.
    explicit WebPage(glm::ivec2 size);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    /// Lets the browser work without waiting for it, and returns what has happened since the last call.
    [[nodiscard]] std::vector<Event> Poll();
    /// Sleeps until `deadline`, answering every page's processes as soon as they ask meanwhile; what happens waits
    /// for the next Poll all the same. A load takes several such questions, which would otherwise each wait for a
    /// frame. Any number of pages, none included.
    static void AnswerUntil(std::chrono::steady_clock::time_point deadline);
    [[nodiscard]] const Picture& Painted() const;

    /// An http, https or file address; an empty one gives a blank page.
    void Load(const std::string& address);
    void Reload();
    [[nodiscard]] bool CanGoBack() const;
    void GoBack();

    [[nodiscard]] std::string UserAgent() const;
    void SetUserAgent(const std::string& userAgent);

    void Resize(glm::ivec2 size);
    /// A page that nobody can see stops animating and painting.
    void SetSeen(bool seen);

    // Positions are pixels from the page's top left.
    void MovePointer(glm::ivec2 position);
    void Click(glm::ivec2 position);
    /// Positive y scrolls towards the top.
    void Scroll(glm::ivec2 position, glm::vec2 pixels);
    /// Keys that edit or move; the others arrive as text.
    void PressKey(Key key, bool down);
    void Type(const std::string& text);

    [[nodiscard]] std::shared_ptr<const ScriptResult> Evaluate(const std::string& script);

private:
    struct State;
    std::unique_ptr<State> m_State;
};

} // namespace Engine

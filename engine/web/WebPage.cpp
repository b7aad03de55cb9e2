/*
 * Drives one WebKit view and turns its signals into events for the engine. The view's callbacks
 * run inside main context iterations, in Poll or AnswerUntil, and append to State::events, which
 * Poll hands out. Load sets the origin that AllowNavigation then holds the page to. State::failed
 * sees to it that a load reports one Failed at most, and no Finished after it. Input and painting
 * go through the WebSurface, which belongs to the view and not to the page.
 */
#include "engine/web/WebPage.h"

#include "engine/web/WebAddress.h"
#include "engine/web/WebSurface.h"

#include <wpe/webkit.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {
namespace {

constexpr const char* kBlank = "about:blank";
constexpr int kStatusOk = 200;
constexpr int kFirstErrorStatus = 400;
/// The code of failures that have none of their own.
constexpr int kNoCode = -1;

/// Shared by all pages for the life of the program. It writes nothing to disk: no cookies, cache or history.
WebKitWebContext* Context() {
    static WebKitWebContext* const context = webkit_web_context_new_ephemeral();
    return context;
}

// The address must begin with the message prefix. What follows it is split at the first question
// mark, and one slash at the end of the path is dropped: `privacy/?from=menu` gives the path
// `privacy` and the query `from=menu`.
WebMessage ParseMessage(std::string_view address) {
    address.remove_prefix(WebAddress::kMessagePrefix.size());
    const std::size_t mark = std::min(address.find('?'), address.size());
    std::string_view path = address.substr(0, mark);
    if (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    // Without a question mark, mark is the size, and the inner min keeps substr from throwing; the
    // query is then empty.
    return {std::string(path), std::string(address.substr(std::min(mark + 1, address.size())))};
}

// Takes over the heap copy of the shared pointer that Evaluate made, so the result exists here
// even if the caller has dropped its own.
void OnScriptDone(GObject* view, GAsyncResult* outcome, gpointer data) {
    const std::unique_ptr<std::shared_ptr<ScriptResult>> slot(static_cast<std::shared_ptr<ScriptResult>*>(data));
    ScriptResult& result = **slot;
    g_autoptr(GError) error = nullptr;
    if (WebKitJavascriptResult* value = webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(view), outcome, &error)) {
        g_autofree char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(value));
        result.value = text;
        webkit_javascript_result_unref(value);
    } else {
        result.error = error->message;
    }
    result.done = true;
}

} // namespace

/// The browser's callbacks only note what happened; Poll hands it on once they have returned.
struct WebPage::State {
    WebKitWebView* view = nullptr;
    /// The view's own: it lives on while a script is still running.
    WebSurface* surface = nullptr;
    // What the page may load from; empty for a blank page.
    std::string origin;
    std::vector<Event> events;
    // The page's HTTP status, reset at the start of a load.
    int status = kStatusOk;
    // Set once the current load has failed or been replaced; it silences Finished and further
    // failures.
    bool failed = false;

    // Reports only the first failure of a load. Refusing a response can make the browser signal a
    // failed load too, and that second report is dropped here.
    void Fail(int code, std::string message) {
        if (!std::exchange(failed, true)) {
            events.emplace_back(Failed{code, std::move(message)});
        }
    }

    // Decides by address. A message is noted and goes nowhere, so the page stays as it is. Other
    // addresses need the page's origin or must be the blank page.
    bool AllowNavigation(WebKitNavigationAction* action) {
        const std::string address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (address.starts_with(WebAddress::kMessagePrefix)) {
            events.emplace_back(ParseMessage(address));
            return false;
        }
        // Origin answers with an empty string for addresses it does not know, which would match
        // the empty origin of a blank page; hence the test.
        if (address == kBlank || (!origin.empty() && WebAddress::Origin(address) == origin)) {
            return true;
        }
        // A refused link leaves the current page in place and is no failure, but a refused
        // redirect means that the page asked for will not come.
        if (webkit_navigation_action_is_redirect(action) != FALSE) {
            Fail(kNoCode, "The page was redirected to another site: " + address);
        }
        return false;
    }

    bool AllowResponse(WebKitResponsePolicyDecision* decision) {
        WebKitURIResponse* response = webkit_response_policy_decision_get_response(decision);
        const bool showable = webkit_response_policy_decision_is_mime_type_supported(decision) != FALSE;
        // Frames inside the page come through here too.
        if (g_strcmp0(webkit_uri_response_get_uri(response), webkit_web_view_get_uri(view)) != 0) {
            return showable;
        }
        const auto code = static_cast<int>(webkit_uri_response_get_status_code(response));
        // Local files have no HTTP status and give 0, which counts as 200.
        status = code == 0 ? kStatusOk : code;
        if (status >= kFirstErrorStatus) {
            Fail(status, "HTTP " + std::to_string(status) + " from " + webkit_uri_response_get_uri(response));
        } else if (!showable) {
            Fail(kNoCode, std::string("Not a page: ") + webkit_uri_response_get_uri(response));
        }
        return !failed;
    }

    // The signals are connected swapped, so State comes first. Requests for a new window match
    // neither branch and are refused. TRUE tells WebKit that the decision has been made here.
    static gboolean OnPolicy(State* self, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
        bool allowed = false;
        if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
            allowed = self->AllowNavigation(
                webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
        } else if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
            allowed = self->AllowResponse(WEBKIT_RESPONSE_POLICY_DECISION(decision));
        }
        (allowed ? webkit_policy_decision_use : webkit_policy_decision_ignore)(decision);
        return TRUE;
    }

    static void OnLoadChanged(State* self, WebKitLoadEvent event) {
        if (event == WEBKIT_LOAD_STARTED) {
            self->failed = false;
            // WebKit signals the finish after a failure as well, so the branch below has to look
            // at `failed`.
            self->status = kStatusOk;
        } else if (event == WEBKIT_LOAD_FINISHED && !self->failed) {
            // An address on a port that browsers shun ends at the blank page, with no word of failure.
            const std::string address = webkit_web_view_get_uri(self->view);
            // This also holds for a blank page that was asked for: both origins are empty then.
            if (WebAddress::Origin(address) == self->origin) {
                self->events.emplace_back(Finished{self->status, address});
            } else if (address == kBlank) {
                self->Fail(kNoCode, "The browser refuses to load from " + self->origin);
            }
        }
    }

    static gboolean OnLoadFailed(State* self, WebKitLoadEvent /*event*/, const char* /*address*/, GError* error) {
        // A load that another one replaced has not finished, but is no error either.
        if (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) != FALSE) {
            // Set without an event, which makes the Fail below do nothing.
            self->failed = true;
        }
        self->Fail(error->code, error->message);
        // TRUE keeps WebKit from showing its own error page.
        return TRUE;
    }

    static void OnProgress(State* self) {
        self->events.emplace_back(
            Progress{static_cast<float>(webkit_web_view_get_estimated_load_progress(self->view))});
    }

    static void OnCrash(State* self) {
        // Cleared so that a crash is reported even when the load had already failed.
        self->failed = false;
        self->Fail(kNoCode, "The page's process ended unexpectedly");
    }
};

WebPage::WebPage(glm::ivec2 size) : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    // Released to the backend, whose callback deletes the surface when the view is done with it.
    // State keeps a plain pointer.
    state.surface = std::make_unique<WebSurface>(size).release();
    WebKitWebViewBackend* backend = webkit_web_view_backend_new(
        state.surface->Backend(), [](gpointer surface) { delete static_cast<WebSurface*>(surface); }, state.surface);
    state.view = webkit_web_view_new_with_context(backend, Context());
    state.surface->SetSeen(true);

    // The handlers hold the address of State, which stays put because m_State is on the heap.
    g_signal_connect_swapped(state.view, "decide-policy", G_CALLBACK(&State::OnPolicy), &state);
    g_signal_connect_swapped(state.view, "load-changed", G_CALLBACK(&State::OnLoadChanged), &state);
    g_signal_connect_swapped(state.view, "load-failed", G_CALLBACK(&State::OnLoadFailed), &state);
    g_signal_connect_swapped(state.view, "notify::estimated-load-progress", G_CALLBACK(&State::OnProgress), &state);
    g_signal_connect_swapped(state.view, "web-process-terminated", G_CALLBACK(&State::OnCrash), &state);
}

WebPage::~WebPage() {
    // A running script can keep the view alive after the page, and its signals would then reach a
    // State that is gone.
    g_signal_handlers_disconnect_by_data(m_State->view, m_State.get());
    g_object_unref(m_State->view);
}

std::vector<WebPage::Event> WebPage::Poll() {
    // The limit keeps a busy browser from holding up the frame; what is left waits for the next
    // call. The default context serves all pages, so callbacks of other pages may run here too,
    // each noting its events in its own State.
    constexpr int kMostSteps = 64;
    for (int i = 0; i < kMostSteps && g_main_context_iteration(nullptr, FALSE) != FALSE; ++i) {
    }
    // After the iterations, so a paint that arrived in them is acknowledged in the same call.
    m_State->surface->AcknowledgePaint();
    return std::exchange(m_State->events, {});
}

void WebPage::AnswerUntil(std::chrono::steady_clock::time_point deadline) {
    using Milliseconds = std::chrono::milliseconds;
    // The browser's timers count whole milliseconds and may wake one late: the last of the wait is slept.
    const auto awake = deadline - Milliseconds(1);
    // Each round blocks until a message comes or the time is up, then measures again. With 16 ms
    // to go the timer is set to 15; a message after 4 ms leads to a new timer of 11. A deadline
    // that has passed skips the loop, and the sleep returns at once.
    for (auto now = std::chrono::steady_clock::now(); now < awake; now = std::chrono::steady_clock::now()) {
        GSource* timer = g_timeout_source_new(std::chrono::duration_cast<Milliseconds>(awake - now).count());
        // The callback has nothing to do: the timer is there to end the blocking iteration.
        g_source_set_callback(timer, [](gpointer) { return G_SOURCE_REMOVE; }, nullptr, nullptr);
        g_source_attach(timer, nullptr);
        g_main_context_iteration(nullptr, TRUE); // Until the timer or a message from a page.
        // A message can end the iteration before the timer fires, and the timer would otherwise
        // stay attached.
        g_source_destroy(timer);
        g_source_unref(timer);
    }
    std::this_thread::sleep_until(deadline);
}

const WebPage::Picture& WebPage::Painted() const {
    return m_State->surface->Painted();
}

void WebPage::Load(const std::string& address) {
    const std::string origin = WebAddress::Origin(address);
    if (origin.empty() && !address.empty()) {
        // Added directly and not through Fail, because the current page and its load go on
        // untouched and `failed` belongs to them.
        m_State->events.emplace_back(Failed{kNoCode, "Not the address of a page: " + address});
        return;
    }
    // Set before the load starts, since AllowNavigation compares the new address with it.
    m_State->origin = origin;
    webkit_web_view_load_uri(m_State->view, address.empty() ? kBlank : address.c_str());
}

void WebPage::Reload() {
    webkit_web_view_reload(m_State->view);
}

bool WebPage::CanGoBack() const {
    // History from before the last Load may belong to another origin, where the page must not go.
    WebKitBackForwardListItem* item =
        webkit_back_forward_list_get_back_item(webkit_web_view_get_back_forward_list(m_State->view));
    return item != nullptr && WebAddress::Origin(webkit_back_forward_list_item_get_uri(item)) == m_State->origin;
}

void WebPage::GoBack() {
    webkit_web_view_go_back(m_State->view);
}

std::string WebPage::UserAgent() const {
    return webkit_settings_get_user_agent(webkit_web_view_get_settings(m_State->view));
}

void WebPage::SetUserAgent(const std::string& userAgent) {
    webkit_settings_set_user_agent(webkit_web_view_get_settings(m_State->view), userAgent.c_str());
}

void WebPage::Resize(glm::ivec2 size) {
    // Painted keeps the old size until the browser has painted in the new one.
    wpe_view_backend_dispatch_set_size(m_State->surface->Backend(), size.x, size.y);
}

void WebPage::SetSeen(bool seen) {
    m_State->surface->SetSeen(seen);
}

void WebPage::MovePointer(glm::ivec2 position) {
    m_State->surface->MovePointer(position);
}

void WebPage::Click(glm::ivec2 position) {
    m_State->surface->Click(position);
}

void WebPage::Scroll(glm::ivec2 position, glm::vec2 pixels) {
    m_State->surface->Scroll(position, pixels);
}

void WebPage::PressKey(Key key, bool down) {
    m_State->surface->PressKey(key, down);
}

void WebPage::Type(const std::string& text) {
    m_State->surface->Type(text);
}

// The result is shared by the caller and the callback. It is filled in during a later Poll or
// AnswerUntil, so waiting for `done` without calling either would not end.
std::shared_ptr<const ScriptResult> WebPage::Evaluate(const std::string& script) {
    auto result = std::make_shared<ScriptResult>();
    webkit_web_view_run_javascript(m_State->view, script.c_str(), nullptr, &OnScriptDone,
                                   std::make_unique<std::shared_ptr<ScriptResult>>(result).release());
    return result;
}

} // namespace Engine

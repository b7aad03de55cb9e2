/*
 * Connects a WPE view backend to memory: paints come out as RGBA pixels and input goes in as WPE
 * events. The browser exports a shared buffer, TakePaint copies it into m_Picture and gives it
 * back, and AcknowledgePaint later lets the browser go on to its next frame. Until that call no
 * further frame is asked for, so the caller sets the pace of painting.
 */
#include "engine/web/WebSurface.h"

#include "base/Error.h"

#include <glib.h>
#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/wpe.h>

#include <utility>

namespace Engine {
namespace {

// Keys that are not listed here are ignored by PressKey.
constexpr std::pair<Key, std::uint32_t> kKeyCodes[] = {
    {Key::Enter, WPE_KEY_Return},   {Key::Tab, WPE_KEY_Tab},        {Key::Backspace, WPE_KEY_BackSpace},
    {Key::Delete, WPE_KEY_Delete},  {Key::Home, WPE_KEY_Home},      {Key::End, WPE_KEY_End},
    {Key::PageUp, WPE_KEY_Page_Up}, {Key::UpArrow, WPE_KEY_Up},     {Key::PageDown, WPE_KEY_Page_Down},
    {Key::DownArrow, WPE_KEY_Down}, {Key::LeftArrow, WPE_KEY_Left}, {Key::RightArrow, WPE_KEY_Right},
};

// Event times have 32 bits, so this wraps round after about 49 days.
std::uint32_t Milliseconds() {
    return static_cast<std::uint32_t>(g_get_monotonic_time() / 1000);
}

} // namespace

WebSurface::WebSurface(glm::ivec2 size) {
    // Tried once per program: after a failure each later surface throws without another attempt.
    static const bool loaded = wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
    if (!loaded) {
        throw Base::Error("The web view's backend (libWPEBackend-fdo) cannot be loaded");
    }
    // One set of callbacks serves all surfaces; the `this` given on creation comes back as `self`
    // and tells them apart.
    static const auto client = [] {
        wpe_view_backend_exportable_fdo_client callbacks{};
        callbacks.export_shm_buffer = [](void* self, wpe_fdo_shm_exported_buffer* exported) {
            static_cast<WebSurface*>(self)->TakePaint(exported);
        };
        return callbacks;
    }();
    m_Exportable = wpe_view_backend_exportable_fdo_create(&client, this, size.x, size.y);
}

WebSurface::~WebSurface() {
    wpe_view_backend_exportable_fdo_destroy(m_Exportable);
}

wpe_view_backend* WebSurface::Backend() const {
    return wpe_view_backend_exportable_fdo_get_view_backend(m_Exportable);
}

// Copies the pixels, because the buffer goes back to the browser at the end. The size comes from
// the buffer and can change from one paint to the next, so the pixels are resized each time.
void WebSurface::TakePaint(wpe_fdo_shm_exported_buffer* exported) {
    wl_shm_buffer* buffer = wpe_fdo_shm_exported_buffer_get_shm_buffer(exported);
    const glm::ivec2 size{wl_shm_buffer_get_width(buffer), wl_shm_buffer_get_height(buffer)};
    m_Picture.size = size;
    m_Picture.pixels.resize(std::size_t{4} * size.x * size.y);
    ++m_Picture.version;

    // The buffer is memory shared with another process; its data is read between the begin and end
    // calls.
    wl_shm_buffer_begin_access(buffer);
    const auto* row = static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(buffer));
    std::uint8_t* out = m_Picture.pixels.data();
    // Rows advance by the stride, which may be larger than the four bytes per pixel that the inner
    // loop reads.
    for (int y = 0; y < size.y; ++y, row += wl_shm_buffer_get_stride(buffer)) {
        // Swaps blue and red and makes each pixel opaque: the bytes 10, 20, 30, 0 become 30, 20,
        // 10, 255.
        for (const std::uint8_t* bgra = row; bgra != row + std::ptrdiff_t{4} * size.x; bgra += 4) {
            *out++ = bgra[2];
            *out++ = bgra[1];
            *out++ = bgra[0];
            *out++ = 255;
        }
    }
    wl_shm_buffer_end_access(buffer);
    // Returns the buffer only; the frame itself is completed in AcknowledgePaint.
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(m_Exportable, exported);
    m_PaintPending = true;
}

void WebSurface::AcknowledgePaint() {
    // Completes a frame only if one was painted since the last call, and clears the mark.
    if (std::exchange(m_PaintPending, false)) {
        wpe_view_backend_exportable_fdo_dispatch_frame_complete(m_Exportable);
    }
}

void WebSurface::SetSeen(bool seen) {
    constexpr std::uint32_t kSeen = wpe_view_activity_state_visible | wpe_view_activity_state_focused;
    if (seen) {
        wpe_view_backend_add_activity_state(Backend(), kSeen | wpe_view_activity_state_in_window);
    } else {
        // The page stays in its window while hidden; only visible and focused are taken away.
        wpe_view_backend_remove_activity_state(Backend(), kSeen);
    }
}

void WebSurface::MovePointer(glm::ivec2 position) {
    wpe_input_pointer_event event{wpe_input_pointer_event_type_motion, Milliseconds(), position.x, position.y, 0, 0, 0};
    wpe_view_backend_dispatch_pointer_event(Backend(), &event);
}

void WebSurface::Click(glm::ivec2 position) {
    // Moves there first, so the page has the pointer over the target when the press comes.
    MovePointer(position);
    wpe_input_pointer_event event{wpe_input_pointer_event_type_button, Milliseconds(), position.x, position.y, 1, 1,
                                  wpe_input_pointer_modifier_button1};
    wpe_view_backend_dispatch_pointer_event(Backend(), &event);
    // The same event again as the release: button 1 is now up and no longer counts among the
    // modifiers.
    event.state = 0;
    event.modifiers = 0;
    wpe_view_backend_dispatch_pointer_event(Backend(), &event);
}

void WebSurface::Scroll(glm::ivec2 position, glm::vec2 pixels) {
    wpe_input_axis_2d_event event{};
    // The 2D flag tells the receiver that the base event is part of a larger struct with both
    // axes.
    event.base.type = static_cast<wpe_input_axis_event_type>(wpe_input_axis_event_type_mask_2d |
                                                             wpe_input_axis_event_type_motion_smooth);
    event.base.time = Milliseconds();
    event.base.x = position.x;
    event.base.y = position.y;
    event.x_axis = pixels.x;
    event.y_axis = pixels.y;
    wpe_view_backend_dispatch_axis_event(Backend(), &event.base);
}

void WebSurface::PressKey(Key key, bool down) {
    for (const auto& [known, code] : kKeyCodes) {
        if (known == key) {
            SendKey(code, down);
        }
    }
}

void WebSurface::Type(const std::string& text) {
    // One element per character, whatever its length in UTF-8. Text that is not valid UTF-8 gives
    // null, and nothing is typed.
    g_autofree gunichar* characters = g_utf8_to_ucs4(text.c_str(), -1, nullptr, nullptr, nullptr);
    for (const gunichar* character = characters; character != nullptr && *character != 0; ++character) {
        // Each character is a full press and release, so no key stays down.
        SendKey(wpe_unicode_to_key_code(*character), true);
        SendKey(wpe_unicode_to_key_code(*character), false);
    }
}

void WebSurface::SendKey(std::uint32_t code, bool down) {
    wpe_input_keyboard_event event{Milliseconds(), code, 0, down, 0};
    wpe_view_backend_dispatch_keyboard_event(Backend(), &event);
}

} // namespace Engine

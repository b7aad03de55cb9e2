#pragma once

#include "engine/web/WebPage.h"

struct wpe_fdo_shm_exported_buffer;
struct wpe_view_backend;
struct wpe_view_backend_exportable_fdo;

namespace Engine {

/// What the browser engine has in place of a window: it takes the paints and hands over the input.
class WebSurface {
public:
    /// Throws Base::Error when the browser engine's offscreen backend cannot be loaded.
    explicit WebSurface(glm::ivec2 size);
    ~WebSurface();
    WebSurface(const WebSurface&) = delete;
    WebSurface& operator=(const WebSurface&) = delete;

    [[nodiscard]] wpe_view_backend* Backend() const;
    [[nodiscard]] const WebPage::Picture& Painted() const { return m_Picture; }

    /// The page paints no further picture until this is called.
    void AcknowledgePaint();

    void SetSeen(bool seen);
    void MovePointer(glm::ivec2 position);
    void Click(glm::ivec2 position);
    void Scroll(glm::ivec2 position, glm::vec2 pixels);
    void PressKey(Key key, bool down);
    void Type(const std::string& text);

private:
    void TakePaint(wpe_fdo_shm_exported_buffer* exported);
    void SendKey(std::uint32_t code, bool down);

    wpe_view_backend_exportable_fdo* m_Exportable;
    WebPage::Picture m_Picture;
    bool m_PaintPending = false;
};

} // namespace Engine

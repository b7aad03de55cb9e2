#pragma once

namespace Engine {

/// Owns one object of the graphics context, made when first asked for.
///
/// It may be destroyed on any thread, and may outlive the context: deletion waits for the next drawing, and after the
/// context has gone the handle reads as empty. A copy starts empty.
class GpuHandle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GpuHandle(Kind kind) : m_Kind(kind) {}
    GpuHandle(const GpuHandle& other) : m_Kind(other.m_Kind) {}
    GpuHandle& operator=(const GpuHandle&) {
        Reset();
        return *this;
    }
    ~GpuHandle() { Reset(); }

    [[nodiscard]] bool Exists() const;

    /// The object's name. The context must be current.
    unsigned Name();
    void Reset();

    /// Deletes the objects that have been dropped. The context must be current.
    static void DeleteDropped();

    /// Empties every handle: the context is going and takes its objects with it.
    static void ForgetAll();

private:
    Kind m_Kind;
    unsigned m_Name = 0;
    unsigned m_Context = 0;
};

/// Vertices and indices as last uploaded.
struct GpuGeometry {
    GpuHandle layout{GpuHandle::Kind::VertexArray};
    GpuHandle vertices{GpuHandle::Kind::Buffer};
    GpuHandle indices{GpuHandle::Kind::Buffer};
    bool stale = true;
};

} // namespace Engine

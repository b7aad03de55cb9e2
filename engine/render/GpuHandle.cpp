#include "engine/render/GpuHandle.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace Engine {

namespace {

struct Dropped {
    GpuHandle::Kind kind;
    GLuint name;
};

/// Counts contexts. While one is open and handles can be of it, the two below are in use; afterwards they are not
/// touched, so a handle may even be a static.
constinit std::atomic<unsigned> s_Context = 1;
constinit std::mutex s_Mutex;
constinit std::vector<Dropped> s_Dropped;

} // namespace

bool GpuHandle::Exists() const {
    return m_Context == s_Context.load(std::memory_order_relaxed);
}

unsigned GpuHandle::Name() {
    if (Exists()) {
        return m_Name;
    }
    // clang-format off
    switch (m_Kind) {
    case Kind::Buffer:       glGenBuffers(1, &m_Name); break;
    case Kind::VertexArray:  glGenVertexArrays(1, &m_Name); break;
    case Kind::Texture:      glGenTextures(1, &m_Name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Name); break;
    case Kind::Framebuffer:  glGenFramebuffers(1, &m_Name); break;
    case Kind::Program:      m_Name = glCreateProgram(); break;
    }
    // clang-format on
    m_Context = s_Context;
    return m_Name;
}

void GpuHandle::Reset() {
    if (Exists()) {
        const std::scoped_lock lock(s_Mutex);
        if (Exists()) {
            s_Dropped.push_back({m_Kind, m_Name});
        }
    }
    m_Context = 0;
}

void GpuHandle::DeleteDropped() {
    const std::scoped_lock lock(s_Mutex);
    for (const auto& [kind, name] : s_Dropped) {
        // clang-format off
        switch (kind) {
        case Kind::Buffer:       glDeleteBuffers(1, &name); break;
        case Kind::VertexArray:  glDeleteVertexArrays(1, &name); break;
        case Kind::Texture:      glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer:  glDeleteFramebuffers(1, &name); break;
        case Kind::Program:      glDeleteProgram(name); break;
        }
        // clang-format on
    }
    s_Dropped.clear();
}

void GpuHandle::ForgetAll() {
    const std::scoped_lock lock(s_Mutex);
    s_Dropped.clear();
    ++s_Context;
}

} // namespace Engine

#pragma once

#include "engine/render/GpuHandle.h"

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string_view>

namespace Engine {

/// The texture unit that each of the engine's own samplers reads. A material's textures follow them.
enum TextureUnit : int { kPictureUnit, kShadowUnit, kReflectionUnit, kNoiseUnit, kFirstMaterialUnit };

/// The places of the vertex attributes, as the shaders declare them.
enum Attribute : GLuint { kPositionAttribute, kNormalAttribute, kTangentAttribute, kUvAttribute, kColorAttribute };

/// The text of a file of engine/render/shaders.
[[nodiscard]] std::string_view ShaderFile(std::string_view name);

/// A linked pair of shaders. Lives no longer than the graphics context.
class Program {
public:
    /// `defines` ("#define X\n" lines) and Frame.glsl go before both texts. Throws with the compiler's words.
    /// Leaves the program in use.
    Program(std::string_view defines, std::string_view vertex, std::string_view fragment);

    void Use() const { glUseProgram(m_Name); }

    /// -1 if the shaders do not use it; setting that does nothing.
    [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(m_Name, name); }

private:
    GpuHandle m_Handle{GpuHandle::Kind::Program};
    GLuint m_Name;
};

/// Sets filtering and wrapping of the bound texture.
void SetSampling(GLenum target, GLint minFilter, GLint magFilter, GLint wrap);

/// Copies between two framebuffers of one size, resolving samples, and leaves `to` bound.
void CopyFramebuffer(GLuint from, GLuint to, glm::ivec2 size, GLbitfield buffers);

/// Fills the bound framebuffer; `color` is multiplied by its alpha.
inline void ClearColor(glm::vec4 color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Draws the triangle of Screen.vert with the current program, unblended.
void CoverTarget();

inline void SetCapability(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// An offset into a bound buffer, in the form that the interface takes it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace Engine

/*
 * Compiles and links shader pairs from texts built into the executable, and holds a few GL helpers
 * for copying, covering and sampling. Program attaches both stages, links them and then ties the
 * engine's samplers to their fixed texture units. Apart from ShaderFile, everything here needs a
 * current graphics context, and the helpers leave the GL state they set behind them.
 */
#include "engine/render/gl/Program.h"

#include "base/Error.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

constexpr std::pair<std::string_view, std::string_view> kShaderFiles[] = {
#include "ShaderFiles.inc"
};

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // GLSL ES wants the version line before anything else, so the defines can only follow it.
    std::string text = "#version 300 es\nprecision highp float;\n";
    text.append(defines).append(ShaderFile("Frame.glsl")).append(body);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lasts as long as the program.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        // A longer log is cut to 1023 characters; the zeroed array keeps it terminated.
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw Base::Error(std::string("the shader does not compile: ") + log.data());
    }
}

} // namespace

std::string_view ShaderFile(std::string_view name) {
    for (const auto& [fileName, text] : kShaderFiles) {
        if (fileName == name) {
            return text;
        }
    }
    throw Base::Error("There is no built-in shader file " + std::string(name));
}

Program::Program(std::string_view defines, std::string_view vertex, std::string_view fragment)
    : m_Name(m_Handle.Name()) {
    Attach(m_Name, GL_VERTEX_SHADER, defines, vertex);
    Attach(m_Name, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(m_Name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(m_Name, log.size(), nullptr, log.data());
        throw Base::Error(std::string("the shader does not link: ") + log.data());
    }

    // The one uniform block stays on its default binding, 0.
    Use();
    // glUniform1i writes to the program in use, hence Use() first.
    glUniform1i(Uniform("uShadowMap"), kShadowUnit);
    glUniform1i(Uniform("uReflections"), kReflectionUnit);
    glUniform1i(Uniform("uNoise"), kNoiseUnit);
}

void CopyFramebuffer(GLuint from, GLuint to, glm::ivec2 size, GLbitfield buffers) {
    glBindFramebuffer(GL_FRAMEBUFFER, to);
    // Binding GL_FRAMEBUFFER sets the read side as well, so the source must be bound second; the
    // other way round, the target would be copied onto itself.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}

void CoverTarget() {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // No vertex arrays are supplied, so the vertex shader has to make the three corners itself.
    // The depth test stays as the caller left it.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void SetSampling(GLenum target, GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magFilter);
    // The R axis has no effect on a 2D texture, so one loop serves 3D ones too.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(target, axis, wrap);
    }
}

} // namespace Engine

/*
 * Times a fixed frame drawn with plain OpenGL, as a yardstick from the same machine for other
 * frames. ReferenceFrameSeconds opens a window for its context, then the Make functions leave the
 * framebuffer, program, textures and grid bound, and the timed draw relies on that state. The
 * context has to come first, and the program before the textures, whose samplers are set on it.
 * One pixel is read at the end to check the result.
 */
#include "bench/frames/ReferenceFrame.h"

#include "base/Error.h"
#include "bench/support/Row.h"
#include "engine/os/Window.h"

#include <GLES3/gl3.h>

#include <random>

namespace Bench {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Columns and rows count cells, not corners: 250 * 200 cells make 100,000 triangles.
constexpr int kColumns = 250;
constexpr int kRows = 200;
constexpr int kRuns = 40;

/// A ball, stretched with the screen so that it covers half of it.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aUv;
out vec3 vPosition, vNormal, vTangent;
out vec2 vUv;
void main() {
    vec2 angles = (aUv - 0.5) * vec2(6.2832, 3.1416);
    vNormal = vec3(sin(angles.x) * cos(angles.y), sin(angles.y), -cos(angles.x) * cos(angles.y));
    vTangent = vec3(cos(angles.x), 0.0, sin(angles.x));
    vPosition = vNormal * 0.8;
    vUv = aUv;
    gl_Position = vec4(vPosition, 1.0) * (2.0 + vPosition.z);
})";

// Lights the ball with three lamps, at x = -2, 0 and 2, and a reflection of the environment. The
// finish texture's green is the roughness and its blue the metalness; roughness also picks the
// reflection's mip level, at most 5, which a cube of side 128 has.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uColor, uNormal, uFinish;
uniform samplerCube uEnvironment;
in vec3 vPosition, vNormal, vTangent;
in vec2 vUv;
out vec4 oColor;
void main() {
    vec3 albedo = pow(texture(uColor, vUv).rgb, vec3(2.2));
    vec2 finish = texture(uFinish, vUv).gb;
    vec3 n = normalize(vNormal), t = normalize(vTangent);
    n = normalize(mat3(t, cross(n, t), n) * (texture(uNormal, vUv).xyz * 2.0 - 1.0));
    vec3 v = normalize(vec3(0, 0, -2) - vPosition);
    vec3 f0 = mix(vec3(0.04), albedo, finish.y);
    float a2 = pow(finish.x, 4.0), nv = max(dot(n, v), 1e-3), k = (finish.x + 1.0) * (finish.x + 1.0) / 8.0;
    vec3 color = f0 * textureLod(uEnvironment, reflect(-v, n), finish.x * 5.0).rgb;
    for (int i = 0; i < 3; ++i) {
        vec3 l = normalize(vec3(float(i - 1) * 2.0, 1.5, -2.0) - vPosition), h = normalize(l + v);
        float nl = max(dot(n, l), 0.0), nh = max(dot(n, h), 0.0), d = nh * nh * (a2 - 1.0) + 1.0;
        vec3 f = f0 + (1.0 - f0) * pow(1.0 - max(dot(h, v), 0.0), 5.0);
        float g = 0.25 / ((nv * (1.0 - k) + k) * (nl * (1.0 - k) + k));
        color += ((1.0 - f) * (1.0 - finish.y) * albedo + f * g * a2 / (d * d)) * nl;
    }
    oColor = vec4(pow(color / (color + 1.0), vec3(1.0 / 2.2)), 1.0);
})";

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

// Draws into buffers of its own, so the size is fixed whatever the window's.
void MakeTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, Generate(glGenFramebuffers));
    for (const auto& [attachment, format] :
         {std::pair(GL_COLOR_ATTACHMENT0, GL_RGBA8), std::pair(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24)}) {
        const GLuint buffer = Generate(glGenRenderbuffers);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, kWidth, kHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

GLuint MakeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, text] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    // Build errors are not read here, but using a program that failed to link raises an OpenGL
    // error, which the final check catches.
    glUseProgram(program);
    return program;
}

void MakeTexture(GLuint program, const char* sampler, int unit, GLenum target, int side) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
    // The unit seeds the generator, so every run gets the same noise. On a little-endian machine
    // the lowest byte is red: red and green fall in 0x60 to 0x7F, blue in 0xE0 to 0xFF and alpha
    // is 0xFF, so read as a normal the pattern points mostly outwards.
    std::ranges::generate(pixels,
                          [random = std::mt19937(unit)]() mutable { return (random() & 0x1F1F1FU) ^ 0xFFE07070U; });
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, Generate(glGenTextures));
    const bool cube = target == GL_TEXTURE_CUBE_MAP;
    for (int face = 0; face < (cube ? 6 : 1); ++face) {
        // The six face targets are consecutive values, and each face gets the same pixels.
        glTexImage2D(cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : target, 0, GL_RGBA8, side, side, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data());
    }
    glGenerateMipmap(target);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, cube ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    // Sets the uniform on the program in use, which must therefore be the one passed in.
    glUniform1i(glGetUniformLocation(program, sampler), unit);
}

void MakeGrid() {
    std::vector<glm::vec2> corners;
    std::vector<GLuint> indices;
    for (GLuint row = 0; row <= kRows; ++row) {
        for (GLuint column = 0; column <= kColumns; ++column) {
            // A row has one corner more than it has cells, so row 1 starts at corner 251, and the
            // first cell is made of 0, 1, 251 and 251, 1, 252.
            const GLuint here = row * (kColumns + 1) + column;
            const GLuint above = here + kColumns + 1;
            corners.push_back(glm::vec2(column, row) / glm::vec2(kColumns, kRows));
            if (row < kRows && column < kColumns) {
                indices.insert(indices.end(), {here, here + 1, above, above, here + 1, above + 1});
            }
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, Generate(glGenBuffers));
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(corners))), corners.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Generate(glGenBuffers));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(indices))), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // With a buffer bound, the null pointer is an offset of 0 into it.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

} // namespace

double ReferenceFrameSeconds() {
    Engine::Runtime runtime;
    runtime.Install<Engine::Window>().RequireContext();
    MakeTarget();
    const GLuint program = MakeProgram();
    MakeTexture(program, "uColor", 0, GL_TEXTURE_2D, 1024);
    MakeTexture(program, "uNormal", 1, GL_TEXTURE_2D, 1024);
    MakeTexture(program, "uFinish", 2, GL_TEXTURE_2D, 1024);
    MakeTexture(program, "uEnvironment", 3, GL_TEXTURE_CUBE_MAP, 128);
    MakeGrid();

    const double seconds = BestSeconds(kRuns, [] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, kColumns * kRows * 6, GL_UNSIGNED_INT, nullptr);
        // Waits until the drawing is done; without it the clock could stop with commands still
        // queued.
        glFinish();
    });
    std::array<GLubyte, 4> centre{};
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre.data());
    // The clear leaves alpha at 0 and the shader writes 1, so a zero at the centre, which the ball
    // covers, means that nothing was drawn there.
    if (glGetError() != GL_NO_ERROR || centre[3] == 0) {
        throw Base::Error("The reference frame was not drawn");
    }
    return seconds;
}

} // namespace Bench

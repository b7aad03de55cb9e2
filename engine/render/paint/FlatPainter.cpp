/*
 * Draws the batches of a list in order, from one vertex buffer and one index buffer that belong to
 * the list itself. The buffers are filled again when the list is stale or has no vertex array yet;
 * otherwise a draw only binds what is there. Each batch picks the textured or the plain program,
 * and either is built the first time a batch needs it.
 */
#include "engine/render/paint/FlatPainter.h"

#include "engine/render/Texture.h"

namespace Engine {

void FlatPainter::Draw(const DrawList& list, const glm::mat4& toClip) {
    if (list.Empty()) {
        return;
    }
    // Must be asked before Name() below, which gives a new handle its name; afterwards a first
    // draw would look as if it had been uploaded.
    const bool upload = list.m_Gpu.stale || !list.m_Gpu.layout.Exists();
    glBindVertexArray(list.m_Gpu.layout.Name());
    if (upload) {
        Upload(list);
    }
    glDisable(GL_CULL_FACE);
    // Stays off after the return, and glClear obeys it too, so whoever clears depth next has to
    // turn it on.
    glDepthMask(GL_FALSE);

    // In bytes, not indices: after a batch of 6 indices the next starts at 24.
    std::size_t offset = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        std::optional<Program>& program = batch.texture ? m_Textured : m_Plain;
        if (!program) {
            program.emplace(batch.texture ? "#define TEXTURED\n" : "", ShaderFile("Flat.vert"),
                            ShaderFile("Flat.frag"));
        }
        program->Use();
        glUniformMatrix4fv(program->Uniform("uToClip"), 1, GL_FALSE, &toClip[0][0]);
        if (batch.texture) {
            batch.texture->Bind(kPictureUnit, TextureWrap::Clamp);
        }
        SetCapability(GL_BLEND, !batch.opaque || (batch.texture && !batch.texture->IsOpaque()));
        const auto count = static_cast<GLsizei>(batch.indices.size());
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(offset));
        offset += std::span(batch.indices).size_bytes();
        ++m_Counts.drawCalls;
        m_Counts.triangles += count / 3;
    }
}

void FlatPainter::Upload(const DrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, list.m_Gpu.vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Vertices())), list.Vertices().data(), GL_DYNAMIC_DRAW);
    const auto declare = [](Attribute attribute, GLint components, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Whatever is not float is normalised, so a colour byte of 255 reaches the shader as 1.
        glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(DrawVertex), BufferOffset(offset));
    };
    declare(kPositionAttribute, 3, GL_FLOAT, offsetof(DrawVertex, position));
    declare(kUvAttribute, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    declare(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));

    const auto bytesOf = [](const DrawList::Batch& batch) {
        return std::ssize(std::as_bytes(std::span(batch.indices)));
    };
    GLsizeiptr total = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        total += bytesOf(batch);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, list.m_Gpu.indices.Name());
    // Only reserves the room. The batches then go in back to back, in the order in which Draw
    // steps through them.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, total, nullptr, GL_DYNAMIC_DRAW);
    GLintptr offset = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, bytesOf(batch), batch.indices.data());
        offset += bytesOf(batch);
    }
    list.m_Gpu.stale = false;
}

} // namespace Engine

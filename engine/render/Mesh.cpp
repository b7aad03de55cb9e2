/*
 * Keeps triangles in main memory together with their bounds and a revision, and copies them to the
 * GPU only when they are drawn. The constructor and Edit both end in Changed, which marks the GPU
 * copy stale; the next Draw then uploads everything again.
 */
#include "engine/render/Mesh.h"

#include "engine/render/gl/Program.h"

namespace Engine {

Mesh::Mesh(MeshData data) : m_Data(std::move(data)) {
    // Validation comes first because the computations below index the lists unchecked. Normals
    // come before tangents, which are built from them.
    m_Data.Validate();
    if (m_Data.subMeshes.empty()) {
        m_Data.subMeshes.push_back({0, static_cast<std::uint32_t>(m_Data.indices.size())});
    }
    if (m_Data.normals.empty()) {
        m_Data.ComputeNormals();
    }
    if (m_Data.tangents.empty() && !m_Data.uvs.empty()) {
        m_Data.ComputeTangents();
    }
    Changed();
}

std::shared_ptr<Mesh> Mesh::Of(Shape shape) {
    // Weak pointers let a shape go with its last user; the next request builds it anew.
    static std::map<Shape, std::weak_ptr<Mesh>> s_Shared;
    std::shared_ptr<Mesh> mesh = s_Shared[shape].lock();
    if (!mesh && shape != Shape::None) {
        s_Shared[shape] = mesh = std::make_shared<Mesh>(MeshData::Of(shape));
    }
    return mesh;
}

void Mesh::Changed() {
    // One counter serves all meshes, so revisions are not shared between them. It hands out 1
    // first, leaving 0 to a mesh made by the default constructor.
    static std::atomic<std::uint64_t> s_LastRevision = 0;
    m_Revision = ++s_LastRevision;
    m_Gpu.stale = true;
    m_Bounds = {};
    for (const Vec3& position : m_Data.positions) {
        m_Bounds.Include(position);
    }
}

void Mesh::Draw(std::size_t subMesh) const {
    // Asked before Name(), which would create the vertex array and hide that it was missing. The
    // array is bound before Upload because it records the attribute pointers and the index buffer.
    const bool upload = m_Gpu.stale || !m_Gpu.layout.Exists();
    glBindVertexArray(m_Gpu.layout.Name());
    if (upload) {
        Upload();
    }
    const SubMesh& part = m_Data.subMeshes[subMesh];
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(part.firstIndex * sizeof(std::uint32_t)));
}

void Mesh::Upload() const {
    struct Stream {
        Attribute attribute;
        GLint components;
        GLenum type;
        std::span<const std::byte> bytes;
    };
    const auto bytesOf = [](const auto& list) { return std::as_bytes(std::span(list)); };
    const Stream streams[] = {
        {kPositionAttribute, 3, GL_FLOAT, bytesOf(m_Data.positions)},
        {kNormalAttribute, 3, GL_FLOAT, bytesOf(m_Data.normals)},
        {kTangentAttribute, 4, GL_FLOAT, bytesOf(m_Data.tangents)},
        {kUvAttribute, 2, GL_FLOAT, bytesOf(m_Data.uvs)},
        {kColorAttribute, 4, GL_UNSIGNED_BYTE, bytesOf(m_Data.colors)},
    };
    GLsizeiptr total = 0;
    for (const Stream& stream : streams) {
        total += std::ssize(stream.bytes);
    }
    // The streams lie end to end in one buffer. Four vertices without colours have positions at 0,
    // normals at 48, tangents at 96 and uvs at 160, 192 bytes in all.
    glBindBuffer(GL_ARRAY_BUFFER, m_Gpu.vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STATIC_DRAW);
    GLintptr offset = 0;
    for (const auto& [attribute, components, type, bytes] : streams) {
        if (bytes.empty()) {
            // An earlier upload may have enabled this attribute in the same vertex array.
            glDisableVertexAttribArray(attribute);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, std::ssize(bytes), bytes.data());
        glEnableVertexAttribArray(attribute);
        // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0; floats pass
        // unchanged.
        glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, 0, BufferOffset(offset));
        offset += std::ssize(bytes);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Gpu.indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(bytesOf(m_Data.indices)), m_Data.indices.data(), GL_STATIC_DRAW);
    m_Gpu.stale = false;
}

} // namespace Engine

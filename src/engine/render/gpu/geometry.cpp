/*
 * Keeps vertex and index buffers under one vertex array, draws ranges of them and counts the work.
 * An upload fills both buffers, and the first one also records the vertex layout, which later
 * draws pick up by binding the array.
 */
#include "engine/render/gpu/geometry.h"

#include <GLES3/gl3.h>

namespace engine::gpu {

Statistics& FrameStatistics() {
    static Statistics statistics;
    return statistics;
}

Geometry::Geometry(size_t vertexBytes, std::vector<Attribute> attributes)
    : vertexBytes_(vertexBytes), attributes_(std::move(attributes)) {}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    // Must be read before `array_.Id()`, which makes the array and so turns `IsUploaded` true. A
    // second upload marks the shape as a changing one, hence the other usage hint.
    const bool isFirst = !IsUploaded();
    const GLenum usage = isFirst ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // The array is bound first because it records the index buffer bound after it.
    glBindVertexArray(array_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
    indexCount_ = indices.size();
    // The layout refers to the vertex buffer by its id, which new data does not change, so
    // describing it once lasts until the handles are released.
    if (isFirst) DescribeVertices();
}

void Geometry::DescribeVertices() const {
    for (GLuint location = 0; location < attributes_.size(); ++location) {
        const Attribute& attribute = attributes_[location];
        glEnableVertexAttribArray(location);
        // `UnitByte` is normalised, so 255 reaches the shader as 1; `Byte` arrives as 255.
        glVertexAttribPointer(location, attribute.components,
                              attribute.type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == Attribute::Type::UnitByte, static_cast<GLsizei>(vertexBytes_),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) {
    if (indexCount == 0) return;
    glBindVertexArray(array_.Id());
    // The offset is in bytes: starting at index 6 means 6 * 4 = 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    FrameStatistics().drawCalls += 1;
    FrameStatistics().triangles += static_cast<int>(indexCount / 3);
}

}  // namespace engine::gpu

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu/handle.h"

namespace engine::gpu {

struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// What has been drawn since the renderer began the frame.
Statistics& FrameStatistics();

/// One vertex input; its shader location is its place in the list.
struct Attribute {
    enum class Type { Float, Byte, UnitByte };

    int components;
    size_t offset;
    Type type = Type::Float;
};

/// Indexed triangles in graphics memory.
class Geometry {
public:
    Geometry(size_t vertexBytes, std::vector<Attribute> attributes);

    bool IsUploaded() const { return array_.IsLive(); }
    template <class VertexType>
    void Upload(const std::vector<VertexType>& vertices, std::span<const uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    void Draw() { Draw(0, indexCount_); }
    void Draw(size_t firstIndex, size_t indexCount);

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
    void DescribeVertices() const;

    size_t vertexBytes_;
    std::vector<Attribute> attributes_;
    size_t indexCount_ = 0;
    Handle array_{Handle::Kind::VertexArray};
    Handle vertices_{Handle::Kind::Buffer};
    Handle indices_{Handle::Kind::Buffer};
};

}  // namespace engine::gpu

#pragma once

namespace engine::gpu {

/// Owns one object of the graphics library. The object is made on first use, so a handle can exist with no
/// context, and it is gone again after `ReleaseAll`, so whoever finds it dead uploads afresh.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Program, Framebuffer, Renderbuffer };

    explicit Handle(Kind kind) : kind_(kind) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Release(); }

    bool IsLive() const { return id_ != 0; }
    unsigned Id();
    void Release();

    /// Call while the context is still current.
    static void ReleaseAll();

private:
    Kind kind_;
    unsigned id_ = 0;
};

}  // namespace engine::gpu

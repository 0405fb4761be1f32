/*
 * Makes graphics objects on demand and tracks the handles that hold one, so that all can be
 * released together. `Id` enters a handle in the set and `Release` takes it out again, after which
 * the next `Id` makes a new object.
 */
#include "engine/render/gpu/handle.h"

#include <GLES3/gl3.h>

#include <unordered_set>

namespace engine::gpu {
namespace {

std::unordered_set<Handle*>& LiveHandles() {
    // Never destroyed, because cached textures and meshes are statics too.
    static auto& handles = *new std::unordered_set<Handle*>;
    return handles;
}

}  // namespace

unsigned Handle::Id() {
    if (id_) return id_;
    switch (kind_) {
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
    }
    // The set keeps the handle's address, which holds because handles cannot be copied or moved.
    if (id_) LiveHandles().insert(this);
    return id_;
}

void Handle::Release() {
    if (!id_) return;
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &id_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case Kind::Texture: glDeleteTextures(1, &id_); break;
        case Kind::Program: glDeleteProgram(id_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
    }
    id_ = 0;
    LiveHandles().erase(this);
}

// `Release` erases the handle from the set, so the loop starts from the beginning each time
// instead of holding an iterator, and it ends when the set is empty.
void Handle::ReleaseAll() {
    while (!LiveHandles().empty()) (*LiveHandles().begin())->Release();
}

}  // namespace engine::gpu

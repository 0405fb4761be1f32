/*
 * Draws a frame into multisampled buffers and resolves it onto the window. Begin comes before the
 * drawing, and Resolve after it if Begin returned true; on false the drawing goes straight to the
 * window.
 */
#include "engine/render/passes/multisampling.h"

#include <GLES3/gl3.h>

#include <initializer_list>

namespace engine {
namespace {

constexpr int kSamples = 4;

void Attach(gpu::Handle& buffer, GLenum format, GLenum attachment, PixelSize size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

/// A resolve is only allowed between equal formats.
GLenum WindowFormat() {
    // This leaves the window bound, so Begin has to ask for the format before it binds its own
    // frame.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

bool Multisampling::Begin(PixelSize size) {
    if (size != size_) {
        size_ = size;
        const GLenum format = WindowFormat();
        glBindFramebuffer(GL_FRAMEBUFFER, frame_.Id());
        Attach(color_, format, GL_COLOR_ATTACHMENT0, size);
        Attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, size);
        complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, complete_ ? frame_.Id() : 0);
    return complete_;
}

void Multisampling::Resolve() {
    // Only the draw side moves to the window; the read side is still the frame that Begin bound.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Multisampling::Release() {
    // The zero size makes the next Begin with a real size set up the storage again.
    size_ = {0, 0};
    for (gpu::Handle* handle : {&frame_, &color_, &depth_}) handle->Release();
}

}  // namespace engine

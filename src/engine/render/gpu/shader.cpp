/*
 * Compiles a program on first use and sets its uniforms by name. `Use` links when the handle is
 * dead, which includes the time after a release of all handles, and then makes the program
 * current. The setters write to whichever program is current, so `Use` has to come before them.
 */
#include "engine/render/gpu/shader.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine::gpu {
namespace {

constexpr int kLogBytes = 2048;

/// Returns the compiler's remarks.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
    // The version line must open the source, so it goes in as a first piece ahead of the caller's
    // text.
    const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 2, pieces, nullptr);
    glCompileShader(stage);
    char log[kLogBytes] = "";
    glGetShaderInfoLog(stage, kLogBytes, nullptr, log);
    glAttachShader(program, stage);
    // An attached stage is only marked for deletion here and goes when the program does.
    glDeleteShader(stage);
    return log;
}

}  // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

void Shader::Use() {
    if (!program_.IsLive()) Link();
    glUseProgram(program_.Id());
}

void Shader::Link() {
    // A new link may place uniforms elsewhere, so old locations cannot be kept.
    locations_.clear();
    const GLuint program = program_.Id();
    std::string remarks = AttachStage(program, GL_VERTEX_SHADER, vertexSource_);
    remarks += AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource_);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes the link fail too, so this one check covers all three
    // steps.
    if (linked) return;
    char log[kLogBytes] = "";
    glGetProgramInfoLog(program, kLogBytes, nullptr, log);
    // Leaves the handle dead, so the next `Use` tries again instead of running a program that
    // never linked.
    program_.Release();
    throw std::runtime_error("A shader does not compile: " + remarks + log);
}

int Shader::Location(const char* uniform) {
    for (const auto& [name, location] : locations_) {
        if (name == uniform) return location;
    }
    // A missing uniform yields -1, which is remembered as well and which the glUniform calls
    // ignore.
    return locations_.emplace_back(uniform, glGetUniformLocation(program_.Id(), uniform)).second;
}

void Shader::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, Vec3 value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Shader::Set(const char* uniform, Vec4 value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(const char* uniform, Color value) {
    Set(uniform, std::span(&value, 1));
}

void Shader::Set(const char* uniform, const Mat4& value) {
    Set(uniform, std::span(&value, 1));
}

void Shader::Set(const char* uniform, std::span<const Color> values) {
    // The colours are passed as one run of floats, four to each. The check comes first because an
    // empty span has no `values[0]`.
    if (!values.empty()) glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values[0].r);
}

void Shader::Set(const char* uniform, std::span<const Mat4> values) {
    if (values.empty()) return;
    glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values[0][0].x);
}

}  // namespace engine::gpu

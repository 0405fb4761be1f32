#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/gpu/handle.h"

namespace engine::gpu {

/// A GLSL ES 3.00 program. The sources start after the version and precision lines.
class Shader {
public:
    Shader(std::string vertexSource, std::string fragmentSource);

    /// Compiles when need be, and throws with the compiler's message. Call it before `Set`.
    void Use();

    /// A uniform that the program lacks is ignored.
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, Color value);
    void Set(const char* uniform, const Mat4& value);
    void Set(const char* uniform, std::span<const Color> values);
    void Set(const char* uniform, std::span<const Mat4> values);

private:
    void Link();
    int Location(const char* uniform);

    std::string vertexSource_;
    std::string fragmentSource_;
    Handle program_{Handle::Kind::Program};
    std::vector<std::pair<std::string, int>> locations_;
};

}  // namespace engine::gpu

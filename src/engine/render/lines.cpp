/*
 * Keeps a trail as timed positions: each late update adds one when the object has moved more than
 * 0.1 from the newest and drops those that are `time` old, and `Path` puts the present position in
 * front.
 */
#include "engine/render/lines.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kSampleSpacing = 0.1f;

}  // namespace

TrailRenderer::TrailRenderer() {
    endWidth = 0;
    endColor = kWhite.WithAlpha(0);
}

void TrailRenderer::OnLateUpdate() {
    const Vec3 position = Self().Position();
    if (samples_.empty() || glm::distance(position, samples_.front().position) > kSampleSpacing)
        samples_.push_front({position, Time::Now()});
    while (!samples_.empty() && Time::Now() - samples_.back().at >= time) samples_.pop_back();
}

std::vector<Vec3> TrailRenderer::Path() const {
    std::vector<Vec3> path{Self().Position()};
    for (const Sample& sample : samples_) {
        // Skips a sample equal to the point before it, such as the newest while the object rests
        // there.
        if (sample.position != path.back()) path.push_back(sample.position);
    }
    return path;
}

}  // namespace engine

#pragma once

#include <deque>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// A band through points of the world that always faces the camera. Width and colour run from start to end.
class Ribbon : public Component {
public:
    Material material = Material::Overlay(kWhite);
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    /// Far away it is widened so that its start spans at least this share of the view's height.
    float smallestShare = 0;

    virtual std::vector<Vec3> Path() const = 0;
};

class LineRenderer : public Ribbon {
public:
    /// In the world, whatever the object's pose.
    std::vector<Vec3> points{Vec3{0}, Vec3{0}};

    std::vector<Vec3> Path() const override { return points; }
};

/// Starts at its object and ends where that was `time` ago. Disabling it clears it.
class TrailRenderer : public Ribbon {
public:
    /// Scaled seconds; 0 leaves no trail.
    float time = 0.5f;

    TrailRenderer();

    void Clear() { samples_.clear(); }
    std::vector<Vec3> Path() const override;

    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Sample {
        Vec3 position;
        double at;
    };

    std::deque<Sample> samples_;  ///< newest first
};

}  // namespace engine

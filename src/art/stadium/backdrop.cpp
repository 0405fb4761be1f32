/*
 * Puts a stadium, stumps and sight screens under one object and adds a camera that circles them.
 * The camera's pose is worked out afresh from the running clock and nothing is stored, so a camera
 * made in a new scene takes up the path where the last one had got to.
 */
#include "art/stadium/backdrop.h"

#include <cmath>

#include "art/ground_plan.h"
#include "art/stadium/props.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"

namespace art {

using namespace engine;

namespace {

class Drift : public Component {
public:
    void OnEnable() override { OnUpdate(); }

    void OnUpdate() override {
        // Wrapped in double before narrowing, so a long session doesn't coarsen the angle. At 1.1
        // degrees a second a circuit takes about 327 seconds.
        const auto yaw =
            static_cast<float>(std::fmod(kFirstYaw + Time::RealSinceStart() * kDegreesPerSecond, 360));
        Self().SetPosition(Heading(yaw) * kDistance + kUp * kHeight);
        Self().LookAt(kUp * kLookHeight);
    }

private:
    static constexpr double kFirstYaw = -10;
    static constexpr double kDegreesPerSecond = 1.1;
    static constexpr float kDistance = plan::kRopeRadius * 0.62f;
    static constexpr float kHeight = 7;
    static constexpr float kLookHeight = 6;
};

}  // namespace

Object& StadiumBackdrop(Scene& scene, Venue venue) {
    Object& backdrop = scene.Add("backdrop");
    AddStadium(backdrop, venue);
    for (const int end : {-1, 1}) {
        AddSightScreen(backdrop, end);
        // The stump mesh is centred on its object, so half its height stands it on the ground.
        for (const int stump : {-1, 0, 1})
            DressAsStump(backdrop.AddChild(
                "stump", {stump * plan::kStumpSpacing, plan::kStumpHeight / 2, end * plan::kStumpsZ}));
    }
    Object& camera = backdrop.AddChild("camera");
    camera.Add<Camera>().fieldOfView = 56;
    camera.Add<Drift>();
    return camera;
}

}  // namespace art

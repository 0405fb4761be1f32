#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

/// A link in an action chain: triggers `script` later in the frame, never inside the caller.
class TriggerScript : public engine::Component {
public:
    engine::Ref<engine::Component> script;

    /// Triggers each of the object's links, in order.
    static void FireAll(const engine::Object& object);

    void Trigger() override;
};

/// Shows or hides `target` when triggered.
class EnableGameObject : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    bool value = true;
    bool onLoad = false;

    void Trigger() override { target->SetActive(value); }
    void OnCreate() override;
};

/// Starts an animation when triggered, and once by itself after `wait` seconds.
class TriggerAnimation : public engine::Component {
public:
    /// A `wait` of this or less never fires by itself.
    static constexpr float kNever = -5;
    static constexpr float kKeepSpeed = -1;

    engine::Ref<engine::Animator> animator;
    std::string animationName;  ///< the animator's trigger
    engine::Ref<engine::ClipPlayer> animation;
    std::string animationonName;  ///< the clip
    float wait = -4.5f;
    bool onAwake = false;
    float animSpeed = kKeepSpeed;

    void Trigger() override;
    void OnCreate() override;
    void OnUpdate() override;
};

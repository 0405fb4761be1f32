#pragma once

#include "engine/scene/object.h"

/// Starts its object away from where it belongs and, after a wait, eases it back.
class EaseFrom : public engine::Component {
public:
    engine::Vec3 deltaFrom{0, 0, -50};
    /// The share of the way left that is covered in a second.
    float speed = 5;
    float waitTime = 0;

protected:
    /// `current`, one frame nearer to `home_` once the wait is over.
    engine::Vec3 Eased(engine::Vec3 current);

    engine::Vec3 home_{0};
};

/// `deltaFrom` multiplies the scale.
class ScaleFrom : public EaseFrom {
public:
    void OnStart() override;
    void OnUpdate() override { Self().SetLocalScale(Eased(Self().LocalScale())); }
};

/// `deltaFrom` is added to the position.
class MoveFrom : public EaseFrom {
public:
    void OnCreate() override;
    void OnUpdate() override { Self().SetPosition(Eased(Self().Position())); }
};

/// Drops its object into place from far above.
class A_ObjectSlideIntoPosition : public engine::Component {
public:
    void Set(engine::Vec3 position, float lerpSpeed);

    void OnUpdate() override;

private:
    engine::Vec3 target_{0};
    float lerpSpeed_ = 5;
};

class KeepRotating : public engine::Component {
public:
    /// Times `speed`, in degrees a second about its own axes.
    engine::Vec3 amount{0, 1, 0};
    float speed = 1;

    void OnUpdate() override;
};

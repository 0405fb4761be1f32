#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Object;

/// A piece of behaviour on an object. Add one with `Object::Add`, then set its public fields: it is created
/// only after the scene builder (or the callback that added it) has returned.
///
/// Components run in the order they were added. One that can be copy-constructed can stand in a template.
class Component : public Entity {
public:
    Component() = default;
    Component(const Component& original)
        : Entity(original), enabled_(original.enabled_), isWidgetPart_(original.isWidgetPart_) {}

    /// Once, when the object is first active, whether or not this component is enabled.
    virtual void OnCreate() {}
    /// Whenever it begins or stops running: enabled, on an active object.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first per-frame call.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After every per-frame call, routine and tween of the frame.
    virtual void OnLateUpdate() {}
    virtual void OnDestroy() {}
    /// The window lost (true) or regained (false) the focus.
    virtual void OnApplicationPause(bool /*paused*/) {}

    /// Contacts of a collider on the same object. Both sides are told.
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// The component's main action, for buttons and action chains that need not know its type.
    virtual void Trigger() {}

    /// The object this component is on.
    Object& Self() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    /// One of the parts a widget is made of, which the layout looks for in every frame.
    bool IsWidgetPart() const { return isWidgetPart_; }
    void SetEnabled(bool enabled);
    /// Created, enabled and on an active object.
    bool IsRunning() const { return running_; }

    /// Runs `routine` up to its first wait and goes on with it on later frames. It ends early when this
    /// component is destroyed or its object deactivated.
    void Run(Routine routine);
    void StopRoutines();

    /// Calls `call` after a delay, never inside the caller and not at all once this component is gone.
    void After(float seconds, std::function<void()> call);
    void AfterReal(float seconds, std::function<void()> call);
    /// `Trigger`, as a delayed call.
    void TriggerLater(float seconds = 0);

protected:
    void MarkAsWidgetPart() { isWidgetPart_ = true; }

private:
    friend class Object;
    friend class World;

    /// What `Object::Add` learns from the component's static type.
    struct Traits {
        std::unique_ptr<Component> (*copy)(const Component&);
        bool steps, updates, lateUpdates;
    };

    void Refresh();
    void Retire();

    Object* object_ = nullptr;
    const Traits* traits_ = nullptr;
    unsigned routineEpoch_ = 0;
    bool enabled_ = true;
    bool isWidgetPart_ = false;
    bool wired_ = false;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool retired_ = false;
};

}  // namespace engine

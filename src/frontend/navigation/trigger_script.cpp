/*
 * Passes a trigger on from one component to others, on request, on creation or after a delay.
 */
#include "frontend/navigation/trigger_script.h"

#include "engine/scene/clock.h"

void TriggerScript::FireAll(const engine::Object& object) {
    for (TriggerScript* link : object.GetAll<TriggerScript>()) link->Trigger();
}

void TriggerScript::Trigger() {
    if (script) script->TriggerLater();
}

void EnableGameObject::OnCreate() {
    if (onLoad) Trigger();
}

void TriggerAnimation::Trigger() {
    if (animator) animator->SetTrigger(animationName);
    if (!animation) return;
    animation->Play(animationonName);
    if (animSpeed != kKeepSpeed) animation->SetSpeed(animationonName, animSpeed);
}

void TriggerAnimation::OnCreate() {
    if (onAwake) Trigger();
}

void TriggerAnimation::OnUpdate() {
    // Any wait above -5 fires once: 2 counts down first, while the default -4.5 fires on the first
    // update. Setting kNever then stops a repeat.
    if (wait > 0) {
        wait -= engine::Time::Delta();
    } else if (wait > kNever) {
        wait = kNever;
        Trigger();
    }
}

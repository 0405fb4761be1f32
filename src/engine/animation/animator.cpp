/*
 * Chooses the clip to show from named flags and a list of transitions, where the earliest that
 * applies wins. Triggers and bools share one set, in which being present means true.
 */
#include "engine/animation/animator.h"

namespace engine {

void Animator::SetBool(std::string_view name, bool value) {
    if (value)
        raised_.emplace(name);
    else
        raised_.erase(std::string(name));
}

bool Animator::Applies(const Transition& transition) const {
    if (!transition.from.empty() && !player->IsPlaying(transition.from)) return false;
    // Decided before the test below, so a trigger for the clip already playing is still used up.
    if (transition.when == When::Triggered) return raised_.contains(transition.parameter);
    // Without this a lasting condition would apply every frame and block the transitions after it.
    if (player->IsPlaying(transition.to)) return false;
    if (transition.when == When::Finished) return player->IsFinished();
    return raised_.contains(transition.parameter) == (transition.when == When::IsSet);
}

void Animator::OnUpdate() {
    for (const Transition& transition : transitions) {
        if (!Applies(transition)) continue;
        if (transition.when == When::Triggered) raised_.erase(transition.parameter);
        return player->CrossFade(transition.to, transition.fadeSeconds);
    }
}

}  // namespace engine

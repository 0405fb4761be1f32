#pragma once

#include <set>

#include "engine/animation/clip_player.h"

namespace engine {

/// A state machine over a clip player: the state is the clip that is playing. Once a frame it takes the first
/// transition that applies.
class Animator : public Component {
public:
    enum class When { Triggered, IsSet, IsClear, Finished };

    struct Transition {
        std::string from;  ///< empty for any clip
        std::string to;
        When when = When::Triggered;
        std::string parameter;
        float fadeSeconds = 0.2f;
    };

    Ref<ClipPlayer> player;
    std::vector<Transition> transitions;

    /// A trigger waits until a transition uses it up.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void SetBool(std::string_view name, bool value);

    void OnUpdate() override;

private:
    bool Applies(const Transition& transition) const;

    std::set<std::string, std::less<>> raised_;
};

}  // namespace engine

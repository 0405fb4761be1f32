#pragma once

#include <optional>

#include "art/figures/body/body.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/object.h"

namespace engine {
class SkinnedMeshRenderer;
class Text3D;
}  // namespace engine

namespace art {

/// On a figure's model, bends the pose that its clips give to suit where the game has put it.
class PoseAdjuster : public engine::Component {
public:
    engine::Ref<engine::ClipPlayer> clips;

    /// `pose` has each joint relative to its parent.
    virtual void Adjust(engine::Pose& pose) const = 0;
};

/// Shows one person: dresses and poses him just before he is drawn, so that unseen he costs nothing.
class Figure : public engine::Component {
public:
    Kit kit;
    /// Picks skin, hair and beard: give it the cricketer's id, and he looks the same in every match.
    int playerId = 0;

    Outfit outfit = Outfit::Fielder;
    engine::Ref<engine::ClipPlayer> clips;
    engine::Ref<PoseAdjuster> adjuster;
    engine::Ref<engine::SkinnedMeshRenderer> body;
    /// Follows the chest and carries the lettering.
    engine::Ref<engine::Object> shirt;
    engine::Ref<engine::Text3D> kitName;
    engine::Ref<engine::Text3D> kitNumber;

    /// As he would be drawn now, in the model's space.
    engine::Pose CurrentPose() const;

    void OnCreate() override;

private:
    void Show();
    void AddJoints();
    void Dress();
    Detail DetailSeen() const;

    std::optional<std::pair<Kit, int>> worn_;
};

}  // namespace art

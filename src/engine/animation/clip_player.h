#pragma once

#include <memory>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time on scaled time, fading out what played before. Each frame only moves its clocks;
/// the joints are worked out when `Sample` asks. A clip name that the set lacks throws.
class ClipPlayer : public Component {
public:
    static constexpr float kDefaultFadeSeconds = 0.3f;

    /// Starts on the set's first clip.
    explicit ClipPlayer(std::shared_ptr<const ClipSet> clips);

    /// From its start, at once.
    void Play(std::string_view clip);
    /// Starts the clip and fades it in. One that is already playing goes on undisturbed.
    void CrossFade(std::string_view clip, float fadeSeconds = kDefaultFadeSeconds);
    /// Holds for that clip until it is set again.
    void SetSpeed(std::string_view clip, float speed);
    /// Jumps to a moment of the current clip.
    void Seek(float seconds);

    const Clip& Current() const { return clips_->clips[layers_.back().clip]; }
    bool IsPlaying(std::string_view clip) const { return Current().name == clip; }
    /// The moment of the current clip that is shown.
    float Moment() const { return layers_.back().moment; }
    /// A clip that does not loop has reached its end.
    bool IsFinished() const { return !Current().loopFrom && Moment() >= Current().seconds; }
    const ClipSet& Clips() const { return *clips_; }

    /// The blended pose, each joint relative to its parent.
    Pose Sample() const;

    void OnUpdate() override;

private:
    struct Layer {
        int clip = 0;
        float moment = 0;
        float weight = 1;  ///< against everything below it
        float weightPerSecond = 0;
    };

    std::shared_ptr<const ClipSet> clips_;
    std::vector<float> speeds_;
    std::vector<Layer> layers_{1};  ///< the current clip last
};

}  // namespace engine

/*
 * Keeps a stack of layers, oldest at the bottom, each with its own clock and weight. `CrossFade`
 * adds one on top, `OnUpdate` advances them and drops those that are fully covered, and `Sample`
 * blends from the bottom up. The stack is never empty, which `Current` and `Sample` rely on.
 */
#include "engine/animation/clip_player.h"

#include <stdexcept>

#include "engine/scene/clock.h"

namespace engine {

namespace {
constexpr size_t kMostLayers = 4;
}

ClipPlayer::ClipPlayer(std::shared_ptr<const ClipSet> clips)
    : clips_(std::move(clips)), speeds_(clips_->clips.size(), 1.f) {
    // The initial layer points at clip 0, so that clip has to exist.
    if (speeds_.empty()) throw std::invalid_argument("A clip player needs at least one clip");
}

void ClipPlayer::Play(std::string_view clip) {
    layers_.assign(1, {clips_->IndexOf(clip)});
}

void ClipPlayer::CrossFade(std::string_view clip, float fadeSeconds) {
    if (IsPlaying(clip)) return;
    if (fadeSeconds <= 0) return Play(clip);
    layers_.push_back({.clip = clips_->IndexOf(clip), .weight = 0, .weightPerSecond = 1 / fadeSeconds});
    // The layer that becomes the bottom one counts in full from now on, whatever its weight.
    if (layers_.size() > kMostLayers) layers_.erase(layers_.begin());
}

void ClipPlayer::SetSpeed(std::string_view clip, float speed) {
    speeds_[clips_->IndexOf(clip)] = speed;
}

void ClipPlayer::Seek(float seconds) {
    layers_.back().moment = Current().MomentAfter(seconds);
}

Pose ClipPlayer::Sample() const {
    const auto sample = [this](const Layer& layer) {
        Pose pose = clips_->skeleton.Rest();
        clips_->clips[layer.clip].Sample(layer.moment, pose);
        return pose;
    };
    Pose pose = sample(layers_.front());
    for (size_t i = 1; i < layers_.size(); ++i) {
        const Pose over = sample(layers_[i]);
        // Weights of 0.5 and then 0.25 above the bottom layer leave shares of 0.375, 0.375 and
        // 0.25.
        for (size_t joint = 0; joint < pose.size(); ++joint)
            pose[joint] = Between(pose[joint], over[joint], layers_[i].weight);
    }
    return pose;
}

void ClipPlayer::OnUpdate() {
    const float delta = Time::Delta();
    size_t firstSeen = 0;
    for (size_t i = 0; i < layers_.size(); ++i) {
        Layer& layer = layers_[i];
        layer.moment = clips_->clips[layer.clip].MomentAfter(layer.moment + delta * speeds_[layer.clip]);
        layer.weight = Clamp01(layer.weight + delta * layer.weightPerSecond);
        // Clamping yields exactly 1, so the comparison holds. The topmost full layer wins, as it
        // hides all below it.
        if (layer.weight == 1) firstSeen = i;
    }
    layers_.erase(layers_.begin(), layers_.begin() + firstSeen);
}

}  // namespace engine

/*
 * Supplies the career's decorative motion: turning rays, confetti and a bursting pack. The
 * animated pieces are posed by functions of a progress t from 0 to 1, run by linear tweens because
 * the curves are already in those functions. PackBurst drives a Celebration, starting it at the
 * moment the pack breaks. Both can be triggered again, and each clears what its last run left
 * behind.
 */
#include "scenes/career/effects.h"

#include <array>
#include <cmath>

#include "art/sounds.h"
#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/tween.h"

namespace scenes::career {
namespace {

using engine::Vec3;

class SlowTurn : public engine::Component {
public:
    void OnUpdate() override {
        constexpr float kDegreesPerSecond = 9;
        // Scaling by the frame time keeps the speed the same at any frame rate; 9 degrees a second
        // makes a full turn in 40 seconds.
        Self().Rotate(engine::AngleAxis(kDegreesPerSecond * engine::Time::Delta(), engine::kForward));
    }
};

/// Flies out along `flight`, slowing, while it spins, sinks and at last fades.
void Throw(art::Node<engine::Image> piece, Vec3 flight, float spin, float seconds) {
    // Captured by value, because the tween goes on calling this after Throw has returned.
    const auto fly = [piece, flight, spin](float t) {
        constexpr float kFall = 260;
        // Most of the flight comes early: at t = 0.5 a piece has covered 97% of it but has sunk
        // only 65 of the 260 units.
        piece.Self().SetLocalPosition(flight * (1 - std::pow(1 - t, 5.f)) - engine::kUp * kFall * t * t);
        piece.Self().SetLocalRotation(engine::AngleAxis(spin * t, engine::kForward));
        // Stays opaque up to t = 0.75, then fades to nothing at the end.
        piece.Opacity(engine::Clamp01(4 * (1 - t)));
    };
    engine::Tween(*piece, seconds, fly, {.ease = engine::Ease::Linear});
}

}  // namespace

art::Node<engine::Image> Sunburst(engine::Object& parent, float size, engine::Color color) {
    auto rays =
        art::Picture(parent, "pictures/career/rays.svg", size).Named("rays").Floating(engine::kMiddle);
    rays.With<SlowTurn>();
    return rays.Tint(color);
}

void Celebration::Trigger() {
    static constexpr std::array kColors = {art::kAccent, art::kGold, art::kSky, art::kInk, art::kBad};
    art::PlayEffect(art::Sound::Chime);
    if (hero) {
        hero->SetLocalScale(Vec3{0.2f});
        engine::TweenLocalScale(*hero, Vec3{1}, 0.6f, {.ease = engine::Ease::OutBack});
    }

    if (shower_) shower_->Destroy();
    shower_ = art::Box(Self(), "confetti").Floating(engine::kMiddle).Size(0, 0);
    // Taking the hero's index pushes the hero one place up, so the confetti flies behind it. An
    // index means something only among siblings, hence the check of the parent.
    if (hero && hero->Parent() == &Self()) shower_->SetSiblingIndex(hero->SiblingIndex());
    engine::RandomSource dice(engine::Time::FrameCount());
    for (int i = 0; i < pieces; ++i) {
        auto piece = picture.empty() ? art::Shape(*shower_, kColors[i % kColors.size()]).Size(16, 8)
                                     : art::Picture(*shower_, picture, 36);
        const float angle = dice.Range(0.f, 2 * engine::kPi);
        // The flattened, lifted ellipse sends more pieces up than down: with a reach of 420, up to
        // 420 sideways, 315 up and 189 down, before the fall is added.
        const Vec3 flight =
            Vec3{std::cos(angle), 0.6f * std::sin(angle) + 0.15f, 0} * reach * dice.Range(0.3f, 1.f);
        const float spin = dice.Range(-700.f, 700.f);
        Throw(piece.Floating(engine::kMiddle), flight, spin, seconds * dice.Range(0.7f, 1.f));
    }
}

void PackBurst::Trigger() {
    constexpr float kSeconds = 1.25f;
    constexpr float kBurstAt = 0.82f;
    const auto pose = [this](float t) {
        const float arrived = engine::Eased(engine::Ease::OutBack, t / 0.3f);
        const float strain = engine::Clamp01(t / kBurstAt);
        const float burst = engine::Clamp01((t - kBurstAt) / (1 - kBurstAt));
        // Strain adds 0.12 to the scale by t = 0.82, and the burst then adds another 0.9 as the
        // pack fades out.
        pack->SetLocalScale(Vec3{0.4f + 0.6f * arrived + 0.12f * strain + 0.9f * burst});
        // Squaring the strain lets the shake build late: at half strain it swings at most 1.75
        // degrees, at full strain 7.
        pack->SetLocalRotation(engine::AngleAxis(7 * strain * strain * std::sin(55 * t), engine::kForward));
        pack->Require<engine::Widget>().opacity = 1 - burst;
        light->opacity = 0.25f * strain + 0.75f * burst;
    };
    engine::CancelTweens(*this);
    // Poses the pack at once, since an earlier run leaves it swollen and invisible.
    pose(0);
    engine::Tween(*this, kSeconds, pose, {.ease = engine::Ease::Linear});
    // 1.25 * 0.82 is 1.025 seconds, just when `burst` starts to rise in the pose.
    After(kSeconds * kBurstAt, [this] { confetti->Trigger(); });
}

}  // namespace scenes::career

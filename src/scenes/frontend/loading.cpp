#include "art/ui/kit.h"
#include "art/wordmark.h"
#include "frontend/navigation/loading_screen.h"
#include "scenes/frontend/frontend_scenes.h"

namespace scenes {

void BuildLoading(engine::Scene& scene) {
    // Scenes build in a blink; this is the time it takes to read a tip.
    constexpr float kSeconds = 1.4f;

    auto screen = art::Layer(scene.Root(), "loading");
    art::AddBackdrop(screen);
    auto middle = art::Column(screen, 36).Width(820).At(engine::kMiddle);
    art::Wordmark(middle, 96).At(engine::kMiddle);

    auto card = art::Panel(middle).Pad({36, 24});
    art::Caption(card, "TIP").Ink(art::kAccent).Centered();
    auto& tips = card.Self().Add<LoadingScreenTips>();
    tips.text = art::Paragraph(card, "", 26).Ink(art::kInk).Centered();
    tips.tips = LoadingScreenTips::BuiltInTips();

    art::Spinner(middle, 40).At(engine::kMiddle);
    scene.Add("hand-over").Add<GoSceneAfterDelay>().length = kSeconds;
}

}  // namespace scenes

/*
 * Builds popups, questions and toasts on layers of their own, or a popup within an existing
 * screen. Both ways of making a Popup share Build, but only the constructor adds the component
 * that animates it on each activation. Confirm wires its buttons to destroy the layer and then
 * call back, while a toast destroys itself when its tween ends.
 */
#include "art/ui/popups.h"

#include "art/ui/basics.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"

namespace art {
namespace {

using engine::Object;

/// Fades its layer in and lets the panel swell into place whenever it is shown.
class PopIn : public engine::Component {
public:
    engine::Ref<Object> panel;

    // Cancels first, since a popup shown again within the 0.18 seconds would otherwise have two
    // tweens setting its pose. The pose is set at once so that the old one does not show.
    void OnEnable() override {
        engine::CancelTweens(*this);
        Pose(kFirstProgress);
        engine::Tween(*this, kSeconds, [this](float t) { Pose(engine::Lerp(kFirstProgress, 1.f, t)); },
                      {.ease = engine::Ease::OutCubic, .realTime = true});
    }

private:
    static constexpr float kSeconds = 0.18f;
    /// Above 0, since something invisible would let the first frame's press through.
    static constexpr float kFirstProgress = 0.2f;

    // Progress 0.2 gives an opacity of 0.2 and a scale of 0.936; progress 1 gives 1 for both.
    void Pose(float progress) {
        Self().Require<engine::Widget>().opacity = progress;
        panel->SetLocalScale(engine::Vec3(engine::Lerp(0.92f, 1.f, progress)));
    }
};

class ToastLife : public engine::Component {
public:
    void OnStart() override {
        const auto show = [this](float progress) {
            // Linear easing makes progress a measure of time. At 0.02 the toast is 0.07 seconds
            // from its start, so its opacity is 0.35; it is full from 0.2 to 3.3 seconds.
            const float secondsFromAnEnd = std::min(progress, 1 - progress) * kSeconds;
            Self().Require<engine::Widget>().opacity = engine::Clamp01(secondsFromAnEnd / kFadeSeconds);
        };
        engine::Tween(
            *this, kSeconds, show,
            {.ease = engine::Ease::Linear, .realTime = true, .onComplete = [this] { Self().Destroy(); }});
    }

private:
    static constexpr float kSeconds = 3.5f;
    static constexpr float kFadeSeconds = 0.2f;
};

// Remembers the latest toast so that the next one can replace it.
auto& shownToast = engine::PerRun<engine::Ref<Object>>();

}  // namespace

// The layer starts hidden so that PopIn has its panel before activation runs OnEnable, which uses
// it.
Popup::Popup(Object& parent, std::string titleText, float width, int sortOrder)
    : root(Layer(parent, "popup", sortOrder).Hidden()) {
    Build(std::move(titleText), width);
    root.With<PopIn>()->panel = panel;
}

// Adds no PopIn and leaves the screen's active state alone.
Popup Popup::Within(Object& screen, std::string titleText, float width) {
    Popup popup;
    popup.root = Ensure<engine::Widget>(screen);
    popup.Build(std::move(titleText), width);
    return popup;
}

void Popup::Build(std::string titleText, float width) {
    // The root blocks too, for the moments when a screen slides its scrim away.
    root.Blocking();
    scrim = Shape(root, kNight.WithAlpha(0.78f)).Named("scrim").Blocking();
    panel = Panel(root).At(engine::kMiddle).Width(width).Margin(24).Pad({32, 26, 32, 30}).Gap(18).Blocking();
    panel.Gradient(engine::Mix(kPanel, kRaised, 0.8f), kPanel).Shadow(engine::kBlack.WithAlpha(0.6f), 36);
    // Floating keeps the strip out of the panel's column, and the margin of -3 lifts half of its
    // height of 6 over the top edge.
    Shape(panel, kAccent).Floating(engine::kTopLeft).Size(120, 6).Margin({32, -3}).Slant(0.8f);
    header = Row(panel).Named("header");
    title = Heading(header, std::move(titleText), 44).Named("title").Fill();
    body = Column(panel, 12).Named("body");
    footer = Row(panel, 12).Named("footer").Justify(engine::Align::End).Pad({6, 0});
}

void Confirm(const Question& question, std::function<void()> onYes, std::function<void()> onNo) {
    const Popup popup(engine::Scenes::Root(), question.title, Popup::kUsualWidth, kDialogOrder);
    // Holds a Ref to the layer, since the Popup is a local that is gone when a button is clicked.
    // An empty callback just closes the question.
    const auto answer = [root = engine::Ref(popup.root.Self())](std::function<void()> then) {
        return [root, then = std::move(then)] {
            root->Destroy();
            if (then) then();
        };
    };
    Paragraph(popup.body, question.message, 23).Margin({0, 0, 0, 8});
    // In a notice the cross counts as yes, and onNo is not used. onYes is copied here because the
    // main button below still needs it.
    if (question.no.empty())
        popup.AddBack().OnClick(answer(onYes));
    else
        SecondaryButton(popup.footer, question.no, "back").OnClick(answer(std::move(onNo)));
    const Emphasis emphasis = question.isDangerous ? Emphasis::Danger : Emphasis::Primary;
    ButtonFace(popup.footer, question.yes, "continue", "", emphasis).OnClick(answer(std::move(onYes)));
    // Shown last, once text and buttons are in place.
    popup.root.Self().SetActive(true);
}

void Toast(std::string text, std::string icon) {
    if (shownToast) shownToast->Destroy();
    // Starts almost invisible, so that the toast does not flash before its tween begins to fade it
    // in.
    auto layer = Layer(engine::Scenes::Root(), "toast", kToastOrder).Opacity(0.01f).With<ToastLife>();
    layer.Self().KeepAcrossScenes();
    shownToast = layer;

    auto pill = Shape(layer, kPaper).At(engine::kTop).Margin(26).MaxWidth(900).AsRow().Gap(14).Pad({24, 14});
    pill.Round(kRadius + 4).Shadow(engine::kBlack.WithAlpha(0.5f), 20);
    Icon(pill, std::move(icon), 26, kControl);
    Paragraph(pill, std::move(text)).Ink(kNight);
}

}  // namespace art

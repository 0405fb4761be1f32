/*
 * Changes scenes by way of a loading scene, and holds the tips and the cover that go with it. Open
 * stores the destination in levelName, and a GoSceneAfterDelay with no sceneName loads it when its
 * countdown ends.
 */
#include "frontend/navigation/loading_screen.h"

#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene.h"
#include "platform/deployment.h"

void LoadingScreen::Open(std::string sceneName) {
    levelName = std::move(sceneName);
    engine::Scenes::Load("loading");
}

void GoSceneAfterDelay::OnUpdate() {
    length -= engine::Time::Delta();
    if (length > 0) return;
    if (sceneName.empty()) {
        engine::Scenes::Load(LoadingScreen::levelName);
    } else if (setLoadingLevelToo) {
        LoadingScreen::Open(sceneName);
    } else {
        engine::Scenes::Load(sceneName);
    }
}

std::vector<std::string> LoadingScreenTips::BuiltInTips() {
    const std::string lines = engine::ReplaceAll(engine::ReadAsset("data/loading_tips.txt"), "{supportMail}",
                                                 platform::Deployment().Text("supportMail"));
    return engine::Split(engine::Trim(lines), '\n');
}

void LoadingScreenTips::OnCreate() {
    constexpr double kFirstTipSeconds = 5;
    // Early on, or with no tips, the text keeps lastString; a tip picked later is stored there and
    // so outlasts this component.
    if (engine::Time::RealSinceStart() > kFirstTipSeconds && !tips.empty()) {
        lastString = tips[engine::Random().Range(0, static_cast<int>(tips.size()))];
    }
    text->text = lastString;
}

void LoadSceneOverlay::FinishedLoad() {
    Self().SetActive(false);
}

void LoadSceneOverlay::OnStart() {
    Self().Child(0).SetActive(true);
}

void LoadSceneOverlay::OnUpdate() {
    // With waitFrames at 12, the twelfth update hides the object.
    if (--waitFrames <= 0) FinishedLoad();
}

#pragma once

#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/ui/text.h"

struct LoadingScreen {
    /// The scene that the loading scene opens next.
    static inline std::string& levelName = engine::PerRun<std::string>("menu");

    /// Opens `sceneName` by way of the loading scene.
    static void Open(std::string sceneName);
};

/// Opens a scene after a while: `sceneName`, or with none `LoadingScreen::levelName`.
class GoSceneAfterDelay : public engine::Component {
public:
    std::string sceneName;
    float length = 5;
    bool setLoadingLevelToo = false;

    void OnUpdate() override;
};

/// Shows a tip. The game's first moments always show the first one.
class LoadingScreenTips : public engine::Component {
public:
    static inline std::string& lastString =
        engine::PerRun<std::string>("Tap and hold down longer for more power in your shot");

    engine::Ref<engine::Text> text;
    std::vector<std::string> tips;

    static std::vector<std::string> BuiltInTips();

    void OnCreate() override;
};

/// Covers a scene's first frames with its first child.
class LoadSceneOverlay : public engine::Component {
public:
    int waitFrames = 12;

    void FinishedLoad();

    void OnStart() override;
    void OnUpdate() override;
};

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

/// Lets its object show only on the enablings numbered `showBefore` to `maxShown` in one run of the game.
class UIPopup : public engine::Component {
public:
    /// Enablings so far, by object name.
    static inline auto& hashCounts = engine::PerRun<std::map<std::string, int>>();

    int maxShown = 1;
    int showBefore = 2;

    void OnEnable() override;
};

/// Hides the objects at first and shows them after a while, or the other way round.
class ShowAfterSeconds : public engine::Component {
public:
    float waitTime = 0;
    std::vector<engine::Ref<engine::Object>> objects;
    bool hideInstead = false;

    void OnStart() override;
    void OnUpdate() override;
};

/// Keeps its object's mesh or 3D text hidden at first.
class HideRendererForSeconds : public engine::Component {
public:
    float waitTime = 0;

    void OnStart() override { Show(false); }
    void OnUpdate() override;

private:
    void Show(bool shown);

    float waitedSeconds_ = 0;
};

/// Hides its object from someone who has no career save.
class HideIfAllstarsNotPlayed : public engine::Component {
public:
    void OnStart() override;
};

/// Swaps two sets of objects once the tournament being played is over.
class ShowHideWorldChampionsFinished : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> hide, show;

    void OnStart() override;
};

#pragma once

#include "engine/scene/object.h"

/// Marks an object that players never see.
class ShowInDebug : public engine::Component {
public:
    void OnStart() override { Self().SetActive(false); }
};

/// F9 saves the screen, three times as large, to a new file in the working folder.
class TakeScreenshot : public engine::Component {
public:
    void OnUpdate() override;

private:
    int screenshotCount_ = 0;
};

/// A "Click Here" box near the top of the screen.
class DemoScript : public engine::Component {
public:
    void OnStart() override;
};

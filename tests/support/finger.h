#pragma once

#include <algorithm>
#include <stdexcept>

#include "engine/input/input_feed.h"
#include "engine/ui/widget_queries.h"
#include "support/stage.h"

namespace test {

/// Presses the widgets on a stage through the real input path.
class Finger {
public:
    explicit Finger(Stage& stage) : stage_(stage) {}

    /// Down or up at a window pixel, for one frame.
    void Set(engine::Vec2 point, bool pressed) {
        engine::InputFeed::SetPointer(point, pressed);
        stage_.RunFrames();
    }

    void TapAt(engine::Vec2 point) {
        Set(point, true);
        Set(point, false);
    }

    /// Throws when no such button is within reach.
    engine::ReachableButton Find(const std::string& name) {
        stage_.RunFrames();
        const auto buttons = engine::ReachableButtons();
        const auto found = std::ranges::find(buttons, name, &engine::ReachableButton::name);
        if (found == buttons.end()) throw std::runtime_error("No button named " + name + " is within reach");
        return *found;
    }

    void Tap(const std::string& name) { TapAt(Find(name).point); }

    void Press(engine::Key key) {
        for (const bool pressed : {true, false}) {
            engine::InputFeed::SetKey(key, pressed);
            stage_.RunFrames();
        }
    }

    std::vector<std::string> WithinReach() {
        stage_.RunFrames();
        std::vector<std::string> names;
        for (const auto& button : engine::ReachableButtons()) names.push_back(button.name);
        return names;
    }

private:
    Stage& stage_;
};

}  // namespace test

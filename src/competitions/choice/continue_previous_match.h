#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"

/// Offers to go on with the current fixture when it was left unfinished, and otherwise to start the next.
/// Every control and image is optional.
class ContinuePreviousMatch : public engine::Component {
public:
    engine::Ref<engine::Object> continuePrevMatch;
    engine::Ref<engine::Object> startNextMatch;
    engine::Ref<engine::Image> teamChaseImage;
    engine::Ref<engine::Image> teamDefendImage;
    bool disable = false;

    void GoToContinueMatch();

    void OnCreate() override;
};

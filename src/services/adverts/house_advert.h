#pragma once

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/house_adverts.h"

/// A house advert on screen. The game stands still beneath it, as it would under a phone's advert.
class HouseAdvert : public engine::Component {
public:
    explicit HouseAdvert(platform::HouseAdverts& network) : network_(network) {}

    /// For a rewarded advert: the seconds to go, the share watched, and what shows before and after the end.
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Object> whileWatching, whenWatched;

    void Click() { network_.Click(); }
    void Close();

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    platform::HouseAdverts& network_;
    float timeScaleToRestore_ = 0;
};

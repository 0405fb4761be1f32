#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// One row of the trophy cabinet, which the cabinet's list fills.
class UITrophyObject : public engine::Component {
public:
    engine::Ref<engine::Text> tournamentName;
    engine::Ref<engine::Text> teamName;
    engine::Ref<engine::Image> teamLogo;
};

#pragma once

#include "art/figures/kit.h"
#include "engine/scene/component.h"

namespace art {

/// The look of one person on the field. Changes cost nothing until he is next drawn.
class Figure : public engine::Component {
public:
    Kit kit;
    /// Picks skin, hair and beard: give it the cricketer's id, and he looks the same in every match.
    int playerId = 0;
};

}  // namespace art

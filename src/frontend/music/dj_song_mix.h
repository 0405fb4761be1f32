#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Keeps a tune running unheard on its object's audio source, for the referee to turn up at a big moment.
class DJSongMix : public engine::Component {
public:
    std::vector<std::string> clips;

    void NewSong();

    void OnStart() override { NewSong(); }
};

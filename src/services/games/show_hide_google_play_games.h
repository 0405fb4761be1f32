#pragma once

#include "engine/scene/component.h"

/// Hides its object, on its first frame, when it is meant for the other sign-in state.
class ShowHideGooglePlayGames : public engine::Component {
public:
    bool showIfNotSignedIn = false;
    /// Cleared, it never hides anything.
    bool hideIfNotAndroid = true;

    void OnStart() override;
};

#pragma once

#include "engine/scene/routine.h"
#include "platform/http.h"

/// Waits for a download and leaves it in `answer`, which should be a local of the awaiting routine.
engine::Routine Download(platform::HttpRequest request, platform::HttpResponse& answer);

/// Spaces downloads out by the time of day of the last one, which it keeps in a preference.
struct RefreshThrottle {
    const char* preference;
    int minutes;

    bool IsDue() const;
    void MarkRefreshed() const;
};

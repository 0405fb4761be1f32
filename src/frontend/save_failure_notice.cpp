#include "frontend/save_failure_notice.h"

#include "engine/scene/clock.h"
#include "platform/files.h"

void SaveFailureNotice::OnCreate() {
    platform::onWriteFailed.Subscribe(*this, &SaveFailureNotice::Tell);
}

void SaveFailureNotice::Tell() {
    const double now = engine::Time::RealSinceStart();
    if (lastTold_ && now - *lastTold_ < kQuietSeconds) return;
    lastTold_ = now;
    // A save may fail while a scene is being taken down, which is no moment to build a widget.
    AfterReal(0, [this] { show("Saving failed. Check that the disk has room and can be written to."); });
}

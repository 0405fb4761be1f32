#include "frontend/navigation/leave_start.h"

#include "data/master_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget_queries.h"

engine::Routine LeaveStart::WaitAndLeave() {
    co_await engine::Frames(kLeastFrames);
    // The scene has no buttons of its own, so any that shows belongs to a dialog.
    while (!MasterList::masterList || !engine::ReachableButtons().empty()) co_await engine::NextFrame();
    engine::Scenes::Load("Menu");
}

/*
 * Joins a list of clips to the human rig as one shared, read-only set.
 */
#include "art/figures/clips/clip_sets.h"

#include "art/figures/rig.h"

namespace art::clips {

Set MakeSet(std::vector<engine::Clip> clips) {
    return std::make_shared<engine::ClipSet>(engine::ClipSet{rig::Human(), std::move(clips)});
}

}  // namespace art::clips

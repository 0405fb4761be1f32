/*
 * Keeps an ordered list of scene builders and stores scene requests in the current `World`, where
 * a newer request overwrites the one before it.
 */
#include "engine/scene/scene.h"

#include "engine/base/strings.h"
#include "engine/scene/world.h"

namespace engine {

void SceneCatalog::Add(std::string name, Builder build) {
    // Ahead of the families, so that one member of a family can have a builder of its own.
    entries_.insert(entries_.begin(), {std::move(name), std::move(build), false});
}

void SceneCatalog::AddFamily(std::string prefix, Builder build) {
    entries_.push_back({std::move(prefix), std::move(build), true});
}

const SceneCatalog::Entry* SceneCatalog::Find(std::string_view name) const {
    const std::string wanted = ToLower(name);
    // The first match wins, so of two exact entries with the same name the later one is found, but
    // of two families the earlier: "level" added before "level1" also catches "level12".
    for (const Entry& entry : entries_) {
        const std::string known = ToLower(entry.name);
        if (entry.isFamily ? wanted.starts_with(known) : wanted == known) return &entry;
    }
    return nullptr;
}

void Scenes::Load(std::string name) {
    World::Current().request = {std::move(name), false};
}

void Scenes::LoadAdditive(std::string name) {
    World::Current().request = {std::move(name), true};
}

void Scenes::Reload() {
    // Scenes added on top hang under the current root, so a reload drops them.
    Load(CurrentName());
}

void Scenes::Quit() {
    World::Current().quitRequested = true;
}

bool Scenes::Exists(std::string_view name) {
    return World::Current().catalog.Find(name) != nullptr;
}

const std::string& Scenes::CurrentName() {
    return World::Current().sceneName;
}

Object& Scenes::Root() {
    return *World::Current().sceneRoot;
}

Object& Scenes::Top() {
    return *World::Current().top;
}

}  // namespace engine

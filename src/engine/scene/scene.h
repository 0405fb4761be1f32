#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace engine {

/// What a scene builder fills.
class Scene {
public:
    Scene(std::string name, Object& root) : name_(std::move(name)), root_(root) {}

    /// As registered; for a family of scenes, as requested.
    const std::string& Name() const { return name_; }
    Object& Root() const { return root_; }
    Object& Add(std::string objectName, Vec3 position = Vec3{0}) const {
        return root_.AddChild(std::move(objectName), position);
    }

private:
    std::string name_;
    Object& root_;
};

/// The scenes that can be opened. Names are matched without regard to case.
class SceneCatalog {
public:
    using Builder = std::function<void(Scene&)>;

    struct Entry {
        std::string name;
        Builder build;
        bool isFamily;
    };

    void Add(std::string name, Builder build);
    /// One builder for every name that starts with `prefix`.
    void AddFamily(std::string prefix, Builder build);
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

/// Scene requests. They take effect when the frame ends, and of several the last one wins. An unknown name,
/// or a builder that throws, is logged and the current scene goes on.
class Scenes {
public:
    static void Load(std::string name);
    /// On top of the current scene, whose name stays.
    static void LoadAdditive(std::string name);
    static void Reload();
    static void Quit();

    static bool Exists(std::string_view name);
    static const std::string& CurrentName();
    /// The parent of the current scene's top-level objects.
    static Object& Root();
    /// The parent of both the scene's root and, after it, the objects kept across scenes.
    static Object& Top();
};

}  // namespace engine

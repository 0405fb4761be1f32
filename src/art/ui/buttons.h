#pragma once

#include <string>

#include "art/ui/icons.h"
#include "art/ui/node.h"
#include "art/ui/theme.h"
#include "engine/ui/text_field.h"

namespace art {

enum class Emphasis { Primary, Secondary, Danger };

struct TileContent {
    std::string title;
    std::string subtitle;
    std::string picture;  ///< an asset; without one the icon shows
    std::string icon;
    engine::Color color = kControl;
};

// The looks alone, with no behaviour.

/// Parts: "label", and "icon" when it has one.
Node<engine::Image> ButtonFace(engine::Object& parent, std::string label, std::string name, std::string icon,
                               Emphasis emphasis);
Node<engine::Image> IconButtonFace(engine::Object& parent, std::string icon, std::string name);
/// Parts: "picture", "title" and "subtitle".
Node<engine::Image> TileFace(engine::Object& parent, std::string name, const TileContent& content);

/// The bright one. A screen has only one.
template <class T = engine::Button>
Node<T> PrimaryButton(engine::Object& parent, std::string label, std::string name = "continue",
                      std::string icon = "") {
    return ButtonFace(parent, label, name, icon, Emphasis::Primary).template With<T>();
}

template <class T = engine::Button>
Node<T> SecondaryButton(engine::Object& parent, std::string label, std::string name, std::string icon = "") {
    return ButtonFace(parent, label, name, icon, Emphasis::Secondary).template With<T>();
}

/// For what cannot be undone.
template <class T = engine::Button>
Node<T> DangerButton(engine::Object& parent, std::string label, std::string name, std::string icon = "") {
    return ButtonFace(parent, label, name, icon, Emphasis::Danger).template With<T>();
}

template <class T = engine::Button>
Node<T> IconButton(engine::Object& parent, std::string icon, std::string name) {
    return IconButtonFace(parent, icon, name).template With<T>();
}

/// A large button: a picture or an icon above a title and a subtitle. Give it a height, or let it `Fill`.
template <class T = engine::Button>
Node<T> Tile(engine::Object& parent, std::string name, const TileContent& content) {
    return TileFace(parent, name, content).template With<T>();
}

Node<engine::TextField> TextInput(engine::Object& parent, std::string placeholder, std::string name);

}  // namespace art

#pragma once

#include <string>

#include "art/ui/node.h"
#include "art/ui/theme.h"

namespace art {

/// A small tag, such as "NEW".
Node<engine::Text> Chip(engine::Object& parent, std::string text, engine::Color color = kAccent);
/// A balance in a dark pill behind its symbol, which is an icon or a picture asset.
Node<engine::Text> Counter(engine::Object& parent, std::string symbol, std::string text,
                           engine::Color color = kGold);
/// A large figure over its caption. Part: "caption".
Node<engine::Text> Stat(engine::Object& parent, std::string caption, std::string value, float size = 48);
/// A figure on a plate. Give the text a rating's colour, and it is the plate that shows it.
Node<engine::Text> Rating(engine::Object& parent, std::string value = "", float size = 28);
/// Its `fillAmount` is the progress.
Node<engine::Image> ProgressBar(engine::Object& parent, float amount = 0, engine::Color color = kAccent);
/// The unlit ones are faint. `All<engine::Image>()` gives the stars.
Node<> Stars(engine::Object& parent, int lit, int count = 3, float size = 28);
/// Turns for as long as it is shown.
Node<engine::Image> Spinner(engine::Object& parent, float size = 48);

}  // namespace art

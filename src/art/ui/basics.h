#pragma once

#include <string>

#include "art/ui/node.h"
#include "art/ui/theme.h"

namespace art {

// Containers.

/// A canvas over the whole window, for a screen that is not a `Page`.
Node<> Layer(engine::Object& parent, std::string name, int sortOrder = kPageOrder);
/// Stacks its children on top of each other.
Node<> Box(engine::Object& parent, std::string name = "box");
Node<> Row(engine::Object& parent, float gap = kGap);
Node<> Column(engine::Object& parent, float gap = kGap);
/// Equal columns. Each line is as high as its highest cell; lines of `Fill` cells share the spare height.
Node<> Grid(engine::Object& parent, int columns, float gap = kGap);
/// Pushes its neighbours apart.
Node<> Spacer(engine::Object& parent);
/// A padded navy column.
Node<engine::Image> Panel(engine::Object& parent);
/// A panel under a heading. Parts: "title", and "header", the row it stands in.
Node<engine::Image> Section(engine::Object& parent, std::string title);
/// A hairline across a row or column.
Node<engine::Image> Divider(engine::Object& parent);

// Words.

/// Condensed capitals, for headings and figures.
Node<engine::Text> Heading(engine::Object& parent, std::string text, float size = kHeadingSize);
Node<engine::Text> Label(engine::Object& parent, std::string text, float size = kBodySize);
/// Muted and wrapping.
Node<engine::Text> Paragraph(engine::Object& parent, std::string text, float size = kBodySize);
/// Small, spaced and muted; write it in capitals.
Node<engine::Text> Caption(engine::Object& parent, std::string text);

// Pictures.

Node<engine::Image> Shape(engine::Object& parent, engine::Color color);
/// Shows nothing while `asset` is empty.
Node<engine::Image> Picture(engine::Object& parent, std::string asset, engine::Length size = engine::kFill);
Node<engine::Image> Icon(engine::Object& parent, std::string icon, float size = 28,
                         engine::Color color = kInk);

}  // namespace art

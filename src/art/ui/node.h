#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace art {

/// The object's component of that type, which is added if need be.
template <class T>
T& Ensure(engine::Object& object) {
    T* found = object.Get<T>();
    return found ? *found : object.Add<T>();
}

/// Throws, naming it, when there is no such descendant.
engine::Object& Descendant(const engine::Object& object, std::string_view name);

/// What the builders return: a widget while it is being set up, with `T` its main component. It converts to
/// its object (so it can be a parent) and to a `Ref` of either (so it can be wired to a field).
/// Keep a `Ref`, not a `Node`, in anything that outlives the builder.
template <class T = engine::Widget>
class Node {
public:
    using Color = engine::Color;
    using Length = engine::Length;

    Node() = default;
    Node(T& component) : component_(&component) {}

    T* operator->() const { return component_; }
    T& operator*() const { return *component_; }
    engine::Object& Self() const { return component_->Self(); }
    operator engine::Object&() const { return Self(); }
    operator engine::Ref<engine::Object>() const { return Self(); }
    template <class Base>
    requires std::derived_from<T, Base>
    operator engine::Ref<Base>() const { return engine::Ref<Base>(static_cast<Base*>(component_)); }

    /// Adds a component, which becomes the main one.
    template <class C>
    Node<C> With() const {
        return Self().template Add<C>();
    }
    /// A named piece of a ready-made widget, such as a tile's "title".
    template <class C = engine::Text>
    Node<C> Part(std::string_view name) const {
        return Descendant(Self(), name).template Require<C>();
    }
    /// Every such component within it, in order.
    template <class C>
    std::vector<engine::Ref<C>> All() const {
        const auto found = Self().template GetAllInChildren<C>();
        return {found.begin(), found.end()};
    }

    engine::Widget& Frame() const { return Ensure<engine::Widget>(Self()); }
    engine::Image& Plate() const { return Ensure<engine::Image>(Self()); }
    /// Its own text, or else the first within it: a button's label.
    engine::Text& Words() const { return *engine::Ref(Self().template GetInChildren<engine::Text>()); }

    Node Named(std::string name) const { return Set(Self().name, std::move(name)); }
    Node Hidden() const {
        Self().SetActive(false);
        return *this;
    }

    // Size and place.

    Node Width(Length width) const { return Set(Frame().width, width); }
    Node Height(Length height) const { return Set(Frame().height, height); }
    Node Size(Length width, Length height) const { return Width(width).Height(height); }
    /// Takes the spare room of its row or column.
    Node Fill(float weight = 1) const { return Size(engine::Flex(weight), engine::Flex(weight)); }
    Node Fit() const { return Size(engine::kFit, engine::kFit); }
    Node MinSize(float width, float height) const {
        return Set(Frame().minSize, engine::Vec2(width, height));
    }
    Node MaxWidth(float width) const { return Set(Frame().maxWidth, width); }
    Node MaxHeight(float height) const { return Set(Frame().maxHeight, height); }
    Node Aspect(float widthOverHeight) const { return Set(Frame().aspect, widthOverHeight); }
    Node At(engine::Anchor anchor) const { return Set(Frame().anchor, anchor); }
    /// Over its parent, outside the parent's flow.
    Node Floating(engine::Anchor anchor) const { return At(anchor).Set(Frame().floating, true); }
    Node Margin(engine::Insets margin) const { return Set(Frame().margin, margin); }

    // Its children.

    Node Pad(engine::Insets padding) const { return Set(Frame().padding, padding); }
    Node Gap(float gap) const { return Set(Frame().gap, gap); }
    Node Justify(engine::Align justify) const { return Set(Frame().justify, justify); }
    Node AsRow() const { return Set(Frame().flow, engine::Flow::Row); }
    Node AsColumn() const { return Set(Frame().flow, engine::Flow::Column); }
    Node AsStack() const { return Set(Frame().flow, engine::Flow::Stack); }
    Node AsGrid(int columns) const {
        return Set(Frame().flow, engine::Flow::Grid).Set(Frame().columns, columns);
    }
    Node Clipped() const { return Set(Frame().clipsChildren, true); }
    Node Blocking() const { return Set(Frame().blocksPointer, true); }
    Node Opacity(float opacity) const { return Set(Frame().opacity, opacity); }

    // Its plate, picture or icon. A widget that has none gains a plate.

    Node Tint(Color color) const { return Set(Plate().color, color).Set(Plate().fadeTo, std::nullopt); }
    Node Gradient(Color from, Color to,
                  engine::Image::Direction direction = engine::Image::Direction::Down) const {
        return Tint(from).Set(Plate().fadeTo, to).Set(Plate().fadeDirection, direction);
    }
    Node Round(float radius) const { return Set(Plate().cornerRadius, radius); }
    Node Slant(float slant) const { return Set(Plate().slant, slant); }
    Node Outline(Color color, float width = 2) const {
        return Set(Plate().outlineColor, color).Set(Plate().outlineWidth, width);
    }
    Node Shadow(Color color, float reach) const {
        return Set(Plate().shadowColor, color).Set(Plate().shadowReach, reach);
    }

    // Its words.

    Node Ink(Color color) const { return Set(Words().color, color); }
    Node FontSize(float size) const { return Set(Words().format.size, size); }
    Node Bold() const { return Set(Words().format.font, engine::Font::Bold); }
    Node Aligned(engine::Align align) const { return Set(Words().format.align, align); }
    Node Centered() const { return Aligned(engine::Align::Center); }
    Node RightAligned() const { return Aligned(engine::Align::End); }
    /// For words that stand over the field.
    Node Shadowed() const { return Set(Words().shadow, engine::kBlack.WithAlpha(0.6f)); }

    // Clicks. Each call adds an action, and makes the widget a button if it is none yet.

    Node OnClick(std::function<void()> action) const {
        auto& button = Ensure<engine::Button>(Self());
        button.onClick.Subscribe(button, std::move(action));
        return *this;
    }
    /// Inside a template, the copy calls the copy's component.
    template <class Owner, class Base>
    Node OnClick(Owner& owner, void (Base::*method)()) const {
        Ensure<engine::Button>(Self()).onClick.Subscribe(owner, method);
        return *this;
    }
    Node Triggers(engine::Component& component) const {
        return OnClick(component, &engine::Component::Trigger);
    }
    Node Shows(engine::Object& object, bool shown = true) const {
        return OnClick([target = engine::Ref(object), shown] { target->SetActive(shown); });
    }
    Node Hides(engine::Object& object) const { return Shows(object, false); }

private:
    template <class Field, class Value>
    Node Set(Field& field, Value&& value) const {
        field = std::forward<Value>(value);
        return *this;
    }

    T* component_ = nullptr;
};

}  // namespace art

#pragma once

#include <string>

#include "art/ui/buttons.h"
#include "engine/scene/scene.h"

namespace art {

enum class Backdrop {
    Stadium,   ///< the live stadium, veiled; one to a scene, and only where there is no other camera
    Showcase,  ///< the same in full colour, for a screen whose words all have plates
    Drawn,     ///< a still picture of a floodlit ground
    Veil,      ///< darkens what the cameras show, so that words stay legible
    None,
};

/// Covers its parent.
Node<> AddBackdrop(engine::Object& parent, Backdrop backdrop = Backdrop::Drawn);

struct PageOptions {
    /// The scene that the back button opens. Without one there is no such button until `AddBack`.
    std::string back;
    Backdrop backdrop = Backdrop::Stadium;
};

/// The frame of a screen: back button, title and top bar, then the body, then the footer.
class Page {
public:
    /// A whole scene's screen, on a canvas of its own.
    Page(engine::Scene& scene, std::string titleText, const PageOptions& options = {});
    /// One of several screens on a canvas: `screen` gets the header, the body and the foot as its children.
    Page(engine::Object& screen, std::string titleText);

    /// The button named "back", for the caller to wire.
    template <class T = engine::Button>
    Node<T> AddBack() const {
        Node<T> button = IconButton<T>(header, icon::kBack, "back");
        button.Self().SetSiblingIndex(0);
        return button;
    }

    /// The button named "continue", at the right end of the foot.
    template <class T = engine::Button>
    Node<T> Main(std::string label) const {
        return PrimaryButton<T>(foot_, std::move(label), "continue", icon::kNext).Height(kMainHeight);
    }

    /// A titled panel in the body.
    Node<engine::Image> Section(std::string sectionTitle) const;

    Node<> root;
    Node<> header;
    Node<engine::Text> title;
    /// A row at the right of the header.
    Node<> topBar;
    /// A column that takes all the height left.
    Node<> body;
    /// A row at the left of the main button. It takes no room while both are missing.
    Node<> footer;

private:
    static constexpr float kMainHeight = 72;

    Node<> foot_;
};

}  // namespace art

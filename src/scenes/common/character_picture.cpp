/*
 * Stacks the cricketer's pictures in one box and hands the layers that take a colour to the design
 * component.
 */
#include "scenes/common/character_picture.h"

#include "art/ui/basics.h"

namespace scenes {

art::Node<UI_CharacterDesign> AddCharacterPicture(engine::Object& parent) {
    auto figure = art::Box(parent, "cricketer").Fill().With<UI_CharacterDesign>();
    const auto layer = [&](const std::string& name) {
        return art::Picture(figure, "pictures/cricketer/" + name + ".svg");
    };
    figure->skin = layer("skin");
    figure->hair = layer("hair");
    figure->pantsAndArms = layer("trousers_and_sleeves");
    figure->shirtBottom = layer("shirt_bottom");
    figure->shirtTop = layer("shirt_top");
    // The gear keeps its own colours, so no reference to it is stored.
    layer("gear");
    // Starting colours, set once the layers are in place.
    figure->Set(art::kControl, art::kRaised, engine::Color::Hex(0xC68A5E), engine::Color::Hex(0x2B1C14));
    return figure;
}

}  // namespace scenes

#pragma once

#include "art/ui/node.h"
#include "frontend/widgets/ui_character_design.h"

namespace scenes {

/// A standing batter, 3 wide to 5 high, who fills the room he is given.
art::Node<UI_CharacterDesign> AddCharacterPicture(engine::Object& parent);

}  // namespace scenes

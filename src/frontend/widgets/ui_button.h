#pragma once

#include "engine/ui/button.h"

/// The base of the game's own kinds of button.
class UI_Button : public engine::Button {};

#pragma once

#include "art/ui/page.h"
#include "frontend/widgets/kestbar.h"

namespace scenes {

/// The dialog box alone, for a scene with no top bar. Its buttons are "continue" (the affirmative one),
/// "back" and "get_credits", which closes the box; add what else it should do to `getCRButton->onClick`.
Kestbar& AddDialogBox(engine::Object& parent);

/// The player's name and credits in the page's top bar, with the dialog box.
Kestbar& AddTopBar(const art::Page& page);

}  // namespace scenes

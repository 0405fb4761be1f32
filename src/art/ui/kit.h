#pragma once

/// The game's ready-made widgets. A screen is built from the top down:
///
///     art::Page page(scene, "SQUAD", {.back = "Menu"});
///     auto columns = art::Row(page.body).Fill();
///     auto list = art::ScrollList(art::Section(columns, "Batters").Fill(2), "Nobody here yet");
///     auto row = art::ListButton(list, "player");
///     art::Label(row, "A. Player").Fill();
///     art::Chip(row, "CAPTAIN");
///     auto side = art::Section(columns, "Team").Width(360);
///     info.overall = art::Stat(side, "OVERALL", "0");         // a Node converts to a Ref
///     page.Main("PLAY").OnClick(info, &TeamInfoCard::Play);   // named "continue"
///
/// - Every builder takes its parent first and returns a `Node`, whose setters chain (see node.h).
/// - Along a row or column a child is as large as its content; across, it stretches. `Fill` takes the spare
///   room. In a stack (`Box`) a child covers the parent unless it is placed with `At`.
/// - The canvas is 1280 to 1680 wide and 720 to 960 high, so let something `Fill` in both directions.
/// - Inactive children take no room. Text shrinks to fit; only a `Paragraph` wraps.
/// - Change widgets through their fields at any time: `label->text = ...`, `bar->fillAmount = ...`,
///   `logo->picture = ...`, `button->interactable = ...`. To animate one, tween its object's position or
///   scale.
/// - For a list, build one `Hidden` row and `Copy` it, or simply build rows as they are needed.
/// - A class derived from `engine::Button` gets its look with `art::PrimaryButton<MyButton>(...)` and the
///   like, or with `.With<MyButton>()` on any widget.

#include "art/ui/basics.h"
#include "art/ui/buttons.h"
#include "art/ui/choices.h"
#include "art/ui/icons.h"
#include "art/ui/indicators.h"
#include "art/ui/lists.h"
#include "art/ui/page.h"
#include "art/ui/popups.h"
#include "art/ui/theme.h"

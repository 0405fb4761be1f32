/*
 * Shows the club's eleven, team and season progress, and leads on to the career's other screens.
 * `Focus` wires the buttons, subscribes to squad changes and refreshes every part from the current
 * campaign; `Close` ends the subscription. The developer keys pass through `OnUpdate` to
 * `SkipMatch`, which plays and reports a match without the match scene, and `TryDraws`, which
 * makes a series of packs.
 */
#include "career/menus/menu_home.h"

#include <fmt/core.h>

#include "career/cc.h"
#include "career/menus/menu_system_controller.h"
#include "data/debug.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "platform/files.h"

namespace QN {

void Menu_Home::Focus() {
    // After a reset the scene is already on its way out.
    if (!CC::CareerExists()) return;
    WireButtons();

    // Focus can return many times without a `Close` between, so the old subscription is dropped
    // before a new one is made. Otherwise one change could be handled twice.
    Squad::OnSquadChanged.Unsubscribe(*this);
    Squad::OnSquadChanged.Subscribe(*this, &Menu_Home::SquadChanged);
    // `uiSquad` is filled nowhere but in `SquadChanged`, so the subscription has to stand before
    // this refresh.
    CC::Campaign().squad.Refresh();
    teamInfo->Setup(CC::Campaign().GetTeam());
    backgroundTeamLogo->Setup(CC::Campaign().GetTeam());
    ShowSeason();

    CC::Current().CurrencyCheck();
    MenuGroup::Focus();
}

void Menu_Home::Close() {
    Squad::OnSquadChanged.Unsubscribe(*this);
    MenuGroup::Close();
}

void Menu_Home::OnUpdate() {
    // W also aims and F is a key like any other: a player must never meet these by accident.
    if (!engine::Input::HasDeveloperKeys()) return;
    // The keys count only while this is the current screen and not on its way out, so a press
    // meant for a popup or another screen does nothing here.
    if (!IsCurrent() || IsLeaving() || !CC::CareerExists()) return;
    if (engine::Input::Get(engine::Key::W).down) SkipMatch();
    if (engine::Input::Get(engine::Key::F).down) TryDraws();
}

void Menu_Home::WireButtons() {
    const auto toCampaign = [] { Flow().GoToCampaign(false); };
    const auto toSquad = [] { Flow().GoToSquad(); };
    const Campaign& campaign = CC::Campaign();
    nodeCampaign->Set("CAMPAIGN", fmt::format("Season {}", campaign.season + 1), toCampaign,
                      campaign.GetCurrentSeasonProgress());
    nodeSquad->Set("MY SQUAD", "", toSquad);
    nodeFreeAgents->Set("FREE AGENTS", "", [] { Flow().GoToFreeAgents(); });
    nodeDailyChallenge->Set("DAILY CHALLENGE", "", [] { Flow().GoToDailyChallenge(); });

    btnCampaign->SetAction(toCampaign);
    btnSquad->SetAction(toSquad);
    btnResetData->SetAction([this] { ResetData(); });
    // Back leaves the career's scene altogether. `ResetData` takes this same exit through
    // `PressBackButton`.
    SetBackButtonFunction([] {
        Campaign::setTeams = false;
        engine::Scenes::Load("Menu");
    });
}

void Menu_Home::ShowSeason() {
    constexpr float kFillSeconds = 2;
    const Campaign& campaign = CC::Campaign();
    txtSeasonName->text = fmt::format("Season {}", campaign.season + 1);
    txtSeasonMatch->text = fmt::format("Match {}", campaign.seasonMatch + 1);

    const auto fill = [this, progress = campaign.GetCurrentSeasonProgress()](float t) {
        progressBar->fillAmount = progress * t;
    };
    // Empties the bar at once, because the tween waits for `travelBaseTime` before its first step.
    // With a progress of 0.4, `t` at 0.5 fills it to 0.2.
    fill(0);
    // A fill left from an earlier focus would write to the same bar alongside the new one.
    engine::CancelTweens(*progressBar);
    engine::Tween(*progressBar, kFillSeconds, fill,
                  {.ease = engine::Ease::InOutSine, .delay = travelBaseTime});
}

void Menu_Home::SquadChanged() {
    uiSquad->Setup(CC::Campaign().squad.GetDCricketers());
}

void Menu_Home::ResetData() {
    try {
        // A failed deletion throws, and the player stays here with a dialog. Leaving the scene is
        // reserved for a reset that worked.
        CC::ResetCareer();
    } catch (const platform::IoError& error) {
        Debug::LogError(error.what());
        return Flow().ShowDialog("CAREER NOT RESET", "The career's file could not be deleted.");
    }
    PressBackButton();
}

void Menu_Home::SkipMatch() {
    // A new match would take the place of the one that waits to be reported.
    if (Flow().HasUnsettledMatch()) return Flow().AM_Continue();
    const CampaignMatch next = CC::Campaign().GetNextMatch();
    // As on the match screen: it is paid for and reported like any other match.
    if (!CC::Current().HasEnoughTicketsToPlayMatch(next)) return Flow().PopupBuyTickets();
    // The order matters: choosing forgets the old fixture, preparing starts the new one, and
    // autoplay gives it an outcome. `AM_Continue` reports a match only if it finds a completed
    // fixture together with a chosen match.
    MenuSystemController::ChooseMatch(next);
    Flow().PrepareMatch(MatchRequest::For(next));
    Campaign::OwnFixture()->AutoplayMatch();
    Flow().AM_Continue();
    Flow().GoToHome();
}

void Menu_Home::TryDraws() {
    constexpr int kLowestCap = 55, kHighestCap = 92;
    // Both ends are included, so this makes 38 packs, one for each cap from 55 to 92.
    for (int maxOverall = kLowestCap; maxOverall <= kHighestCap; ++maxOverall) {
        CC::Campaign().CreatePack({.maxPlayers = 11,
                                   .maxOverall = maxOverall,
                                   .guaranteeGood = 10,
                                   .goodRange = 5,
                                   .batters = 4,
                                   .adjustToMatchTeamOverall = true});
    }
    Flow().PopupSeasonComplete();
}

}  // namespace QN

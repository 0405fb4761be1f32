#include <fmt/core.h>

#include <cmath>

#include "art/celebration.h"
#include "art/figures/figure.h"
#include "art/sounds.h"
#include "art/stadium/stadium.h"
#include "art/ui/kit.h"
#include "competitions/champions_celebrate.h"
#include "competitions/go_to_tournament_overview.h"
#include "data/master_list.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "match/field/ground/set_fielder_kits_from_winner.h"
#include "scenes/links.h"
#include "scenes/match/pieces.h"
#include "scenes/tournaments/pieces.h"
#include "scenes/tournaments/tournament_scenes.h"

namespace scenes {
namespace {

using namespace engine;

/// On the outfield, clear of the pitch.
const Vec3 kPodium{14, 0, -30};

/// Swings slowly to and fro in front of the podium.
class Crane : public Component {
public:
    float distance = 0;
    /// Turns the camera left, which moves the podium to the right of the picture.
    float pan = 0;

    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        seconds_ += Time::Delta();
        Self().SetPosition(kPodium + Heading(180 + kSwingDegrees * std::sin(seconds_ / 4)) * distance +
                           kUp * kHeight);
        Self().LookAt(kPodium + kUp * kLookHeight);
        Self().SetRotation(AngleAxis(-pan, kUp) * Self().Rotation());
    }

private:
    static constexpr float kSwingDegrees = 14;
    static constexpr float kHeight = 1.7f;
    static constexpr float kLookHeight = 1.75f;

    float seconds_ = 0;
};

/// In a horseshoe round the trophy, each jumping in his own time. The last of them, the keeper, is at the
/// back.
void GatherRoundTrophy(Object& side, const TeamInfo& squad) {
    constexpr float kDegreesApart = 23;
    for (int i = 0; i < side.ChildCount(); ++i) {
        const int fromBack = side.ChildCount() - 1 - i;
        const Vec3 way = Heading((fromBack + 1) / 2 * kDegreesApart * (fromBack % 2 ? -1 : 1));
        Object& player = side.Child(i);
        player.SetPosition(kPodium + way * Vec3{3.7f, 0, 2.6f});
        player.LookAt(kPodium - kForward * 0.8f);

        art::Figure& figure = *player.GetInChildren<art::Figure>();
        figure.playerId = squad.cricketers.at(i)->id;
        figure.clips->Play("Celebrate");
        figure.clips->Seek(0.29f * (i % 4));
        figure.clips->SetSpeed("Celebrate", 0.85f + 0.03f * i);
    }
}

/// The winners and their trophy under the lights. Returns their kit.
art::Kit AddCelebration(Scene& scene, float cameraDistance, float cameraPan) {
    const TournamentPool* pool = CurrentTournament();
    if (!pool || !pool->tournamentWinner) throw std::logic_error("no tournament has been decided");
    const TeamInfo& winners = *pool->tournamentWinner->team;
    const auto authored = MasterList::GetTeam(winners.ID);
    const art::Kit kit = authored ? art::KitOf(*authored) : art::Kit{};

    scene.Add("booking").Add<ChampionsCelebrate>();
    // Turned so that stands lie behind the headline, and not the big screen with its own lettering.
    Object& ground = scene.Add("ground");
    ground.SetLocalRotation(AngleAxis(-62, kUp));
    art::AddStadium(ground, art::Venue::Arena);
    for (const int end : {-1, 1}) art::AddSightScreen(ground, end);
    art::AddTrophy(scene.Add("podium", kPodium), kit.shirt);
    PickClosestFielder& captain = AddFieldingSide(scene.Root(), kit);
    captain.Self().Add<SetFielderKitsFromWinner>().captain = captain;
    GatherRoundTrophy(captain.Self(), winners);

    Object& camera = scene.Add("camera");
    camera.Add<Camera>().fieldOfView = 40;
    auto& crane = camera.Add<Crane>();
    crane.distance = cameraDistance;
    crane.pan = cameraPan;
    return kit;
}

/// The winners' crest and name over a line about them, as a broadcast's lower third.
void AddWinnersCaption(Object& parent, const std::string& line) {
    auto caption =
        art::Panel(parent).AsRow().Gap(16).Pad({16, 8, 32, 8}).Size(kFit, 96).Outline(art::kGold, 2);
    Bind(art::Picture(caption, "", 78), "winners_teamlogo").tournamentSaveDataName = "CURRENTTOURNAMENT";
    auto words = art::Column(caption, 0).Justify(Align::Center);
    Bind(art::Heading(words, "", 48), "winners_teamname").tournamentSaveDataName = "CURRENTTOURNAMENT";
    art::Label(words, line, 18).Ink(art::kMuted);
}

std::string ResultOfFinal(const TournamentPool& pool) {
    const Match& final = *pool.groups.back()->matches.at(0);
    return "Champions, after beating " + final.GetLoser()->ToString() + final.ToStringPost();
}

/// The way back shows the final standings; the way on is the menu.
art::Page AddEndingPage(Scene& scene) {
    const art::Page page(scene, CurrentLeague().displayName, {.backdrop = art::Backdrop::None});
    AddTitleLogo(page, CurrentLeague().logo);
    page.AddBack().Triggers(scene.Add("return").Add<GoToTournamentOverview>());
    AddWinnersCaption(page.footer, ResultOfFinal(*CurrentTournament()));
    Link(page.Main("CONTINUE").At(kBottom), "Menu");
    return page;
}

/// How far the player's side got: a heading and a sentence.
std::pair<std::string, std::string> Farewell(TournamentPool& pool) {
    const TournamentTeam& mine = *pool.GetMyTeam();
    const Group& lastStage = *pool.groups.at(LatestStageReached(pool));
    if (lastStage.name == "Final") return {"RUNNERS-UP", mine.ToString() + " fell at the very last step."};
    const std::string where = lastStage.IsKnockoutRound() ? ToLower(lastStage.name) : "group stage";
    return {"KNOCKED OUT", fmt::format("{} went out in the {}.", mine.ToString(), where)};
}

}  // namespace

void BuildChampions(Scene& scene) {
    const art::Kit kit = AddCelebration(scene, 8.6f, 0);
    const art::Page page = AddEndingPage(scene);
    art::Heading(page.body, "CHAMPIONS", 150).Centered().Ink(art::kGold).Shadowed().Margin({0, -24, 0, 0});
    auto air = art::Layer(scene.Root(), "air", art::kPageOrder - 1);
    art::Box(air)
        .At(kTop)
        .Size(kFill, Share(0.5f))
        .Gradient(art::kNight.WithAlpha(0.92f), art::kNight.WithAlpha(0));
    art::AddConfetti(air, {art::kGold, kWhite, kit.shirt, kit.trim});
    art::PlayEffect(art::Sound::CrowdCheer);
}

void BuildDefeat(Scene& scene) {
    AddCelebration(scene, 13, 11);
    art::Shape(art::Layer(scene.Root(), "shade", art::kPageOrder - 1), art::kNight)
        .Gradient(art::kNight.WithAlpha(0.92f), art::kNight.WithAlpha(0.1f), Image::Direction::Right);
    const art::Page page = AddEndingPage(scene);

    TournamentPool& pool = *CurrentTournament();
    const TournamentTeam& mine = *pool.GetMyTeam();
    const auto [heading, sentence] = Farewell(pool);
    auto words = art::Column(page.body, 8).Size(440, kFill).At(kMiddleLeft).Justify(Align::Center);
    art::Picture(words, LogoOf(mine), 130).At(kMiddleLeft);
    art::Heading(words, heading, 96);
    art::Paragraph(words, sentence + " There is always next season.", 23);
}

}  // namespace scenes

/*
 * Builds the stadiums on a test stage and inspects the resulting scene objects: which one is
 * active, what material the scoreboard carries, and whether building them logs anything or
 * consumes random numbers.
 */
#include "art/stadium/stadium.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "art/stadium/backdrop.h"
#include "art/stadium/signs.h"
#include "data/master_list.h"
#include "engine/base/random.h"
#include "match/rules/match.h"
#include "support/stage.h"

namespace {

using engine::MeshRenderer;

TEST(Stadium, ExactlyOneIsShownAndEachHasItsTurn) {
    test::Stage stage;
    std::map<std::string, int> turns;
    for (int start = 0; start < 90; ++start) {
        engine::Object& stadiums = art::AddStadiums(stage.Add());
        stage.RunFrames();
        EXPECT_EQ(std::ranges::count_if(stadiums.Children(), &engine::Object::IsActive), 1);
        for (const engine::Object* stadium : stadiums.Children()) turns[stadium->name] += stadium->IsActive();
        stadiums.Destroy();
    }
    ASSERT_EQ(turns.size(), 3u);
    // An even spread of 90 starts over three stadiums gives 30 each, so more than 15 leaves room
    // for chance.
    for (const auto& [name, count] : turns) EXPECT_GT(count, 15) << name;
}

TEST(Stadium, TheScoreboardShowsTheTournamentBeingPlayed) {
    test::Stage stage;
    LoadGameData();
    const auto shown = [&] {
        const engine::Object& stadium = art::AddStadium(stage.Add(), art::Venue::Bowl);
        stage.RunFrames();
        return stadium.Find("scoreboard")->Require<MeshRenderer>().material;
    };
    const engine::Material fallback = shown();
    const League& league = *MasterList::masterList->GetLeagueFromName("AsiaCup");
    MatchData::match = std::make_shared<Match>();
    MatchData::match->tournamentName = "AsiaCup";
    EXPECT_EQ(shown(), art::ScoreboardArtwork(league.displayName, league.logo));
    MatchData::match->tournamentName = "asiacup";
    // The league is looked up by its exact spelling, so the lower-case name gives the same
    // material as having no match at all.
    EXPECT_EQ(shown(), fallback);
}

TEST(Stadium, EveryPartBuildsAndPaintsWithoutTouchingTheGamesLuck) {
    test::Stage stage;
    // This is a copy of the generator, not a reference. If building the scene drew even one
    // number, the two would differ at the final comparison.
    engine::RandomSource untouched = engine::Random();
    engine::Scene scene("menu", engine::Scenes::Root());
    for (const auto venue : {art::Venue::Bowl, art::Venue::Pavilion, art::Venue::Arena})
        art::StadiumBackdrop(scene, venue);
    stage.RunSeconds(1);
    for (const MeshRenderer* part : scene.Root().GetAllInChildren<MeshRenderer>()) {
        // The results are dropped on purpose: what counts is the log and the generator's state
        // after asking for them.
        part->mesh->Shape();
        if (part->material.texture) part->material.texture->Pixels();
    }
    art::SightScreenMaterials()[1].texture->Pixels();
    EXPECT_EQ(stage.log, std::vector<std::string>{});
    EXPECT_EQ(engine::Random().Bits(), untouched.Bits());
}

}  // namespace

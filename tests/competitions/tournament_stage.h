#pragma once

#include <gmock/gmock.h>

#include "competitions/current_tournament.h"
#include "competitions/tournament_stub.h"
#include "data/master_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "platform/local_games_service.h"
#include "profile/player_data.h"
#include "support/stage.h"

namespace test {

/// The game's leagues and a new profile, on a stage where every scene is empty.
class TournamentStage : public testing::Test {
protected:
    using Outcome = Match::MatchOutcome;

    TournamentStage() { LoadGameData(); }

    static engine::SceneCatalog EmptyScenes() {
        engine::SceneCatalog scenes;
        scenes.AddFamily("", [](engine::Scene&) {});
        return scenes;
    }

    /// Starts and keeps that league's tournament.
    static TournamentPool& Begin(const std::string& league, int teamId) {
        const auto pool = MasterList::masterList->GetLeagueFromName(league)->pool->NewPool();
        pool->Load();
        const auto save = std::make_shared<TournamentSaveData>();
        save->chosenTeam = MasterList::GetTeam(teamId)->info;
        save->SetData(pool);
        PlayerData::AddTournamentToSave(save);
        EnterTournament(save);
        return *pool;
    }

    void SignIn() {
        platform::Install<platform::GamesService, platform::LocalGamesService>().Authenticate({});
        stage.RunFrames();
        PlayerData::signedInToGoogle = true;
    }

    template <class T>
    T& New() {
        return stage.Add().Add<T>();
    }

    /// Runs a component as the scene it stands in would, and returns the scene that follows.
    template <class T>
    std::string Open() {
        New<T>();
        stage.RunFrames(3);
        return engine::Scenes::CurrentName();
    }

    Stage stage{EmptyScenes()};
};

}  // namespace test

/*
 * Checks the ways from one scene to another: a verb triggered by code, by a click on an object in
 * the world, by a redirect for new players or by a menu driven with keys. The scenes are empty, so
 * a test just triggers something, lets frames pass and compares the name of the current scene.
 * Scene changes take effect when frames run, not inside the call that asks for them.
 */
#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "engine/physics/collider.h"
#include "frontend/navigation/loading_screen.h"
#include "frontend/navigation/menu_select.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "frontend/navigation/trigger_script.h"
#include "platform/preferences.h"
#include "support/stage.h"

namespace {

using engine::InputFeed;
using engine::Key;
using engine::Scenes;

class Navigation : public testing::Test {
protected:
    // "Loading" is the one scene with something in it: an object that moves on after 1 second.
    // Where it goes is not set here but by the verb that led to it.
    static engine::SceneCatalog EmptyScenes() {
        engine::SceneCatalog scenes;
        for (const char* name : {"Menu", "Tutorial"}) scenes.Add(name, [](engine::Scene&) {});
        scenes.Add("Loading",
                   [](engine::Scene& scene) { scene.Add("wait").Add<GoSceneAfterDelay>().length = 1; });
        return scenes;
    }

    OnClickGoScene& Verb(const char* sceneName) {
        auto& verb = stage.Add().Add<OnClickGoScene>();
        verb.sceneName = sceneName;
        return verb;
    }

    test::Stage stage{EmptyScenes()};
};

// An address and "!exit" act at once, without a frame. With setLoadingLevelToo the way leads
// through "Loading", which is still up after 0.9 seconds and gone after 1.1. The parameter belongs
// to the class and not to one verb, so the new scene can still read it.
TEST_F(Navigation, AVerbOpensAnAddressQuitsOrGoesByTheLoadingScene) {
    Verb("https://runchase.example").Trigger();
    EXPECT_THAT(stage.openedAddresses, testing::ElementsAre("https://runchase.example"));
    Verb("!exit").Trigger();
    EXPECT_TRUE(stage.engine.TakeQuitRequest());

    OnClickGoScene& slow = Verb("Tutorial");
    slow.setLoadingLevelToo = true;
    slow.TriggerWithParam("AsiaCup");
    stage.RunSeconds(0.9f);
    EXPECT_EQ(Scenes::CurrentName(), "Loading");
    stage.RunSeconds(0.2f);
    EXPECT_EQ(Scenes::CurrentName(), "Tutorial");
    EXPECT_EQ(OnClickGoScene::parameter, "AsiaCup");
}

// The chained script waits for the next frame: its target is still active right after Trigger
// returns, so the caller can finish its own work first.
TEST_F(Navigation, AnEmptyVerbFiresItsChainAfterTheCaller) {
    OnClickGoScene& verb = Verb("");
    auto& hide = stage.Add().Add<EnableGameObject>();
    hide.target = stage.Add();
    hide.value = false;
    verb.Self().Add<TriggerScript>().script = hide;
    verb.Trigger();
    EXPECT_TRUE(hide.target->IsActive());
    stage.RunFrames();
    EXPECT_FALSE(hide.target->IsActive());
}

TEST_F(Navigation, AButtonInTheSceneAnswersOnlyAReleaseOnIt) {
    OnClickGoScene& verb = Verb("Menu");
    // Five units in front of the camera puts the collider at the centre of the screen, (640, 360).
    // A click at x = 10 misses it and leaves the scene unchanged.
    verb.Self().SetPosition({0, 0, 5});
    verb.Self().Add<engine::Collider>();
    verb.mainCamera = stage.Add().Add<engine::Camera>();
    for (const auto& [x, scene] : {std::pair{10, ""}, std::pair{640, "Menu"}}) {
        // Press and release both arrive before a frame runs, so a click this short must not get
        // lost.
        InputFeed::SetPointer({x, 360}, true);
        InputFeed::SetPointer({x, 360}, false);
        stage.RunFrames(2);
        EXPECT_EQ(Scenes::CurrentName(), scene);
    }
}

TEST_F(Navigation, OnlyANewPlayerIsSentToTheTutorial) {
    for (const auto& [played, scene] : {std::pair{0, "Tutorial"}, std::pair{1, "Menu"}}) {
        platform::Prefs().SetInt("playedTutorial", played);
        auto& redirect = stage.Add().Add<GoTutorialInstead>();
        redirect.tutorialScene = "Tutorial";
        redirect.otherwiseScene = "Menu";
        // This verb names no scene of its own, so the destination has to come from the redirect.
        redirect.goSceneScript = Verb("");
        redirect.Trigger();
        stage.RunFrames();
        EXPECT_EQ(Scenes::CurrentName(), scene);
    }
}

// Stepping up lands on item 2 because item 3 is hidden. The held key has not stepped again after
// 0.6 seconds but has after 0.8, which gives item 1. That is the one item leading to "Tutorial",
// so the scene shows which was pressed.
TEST_F(Navigation, MenuSelectWrapsSkipsAHiddenItemRepeatsAndPresses) {
    auto& menu = stage.Add().Add<MenuSelect>();
    for (const char* scene : {"Menu", "Tutorial", "Menu", "Menu"})
        menu.items.emplace_back(Verb(scene).Self());
    menu.items[3]->SetActive(false);

    InputFeed::SetKey(Key::Up, true);
    stage.RunSeconds(0.6f);
    EXPECT_EQ(menu.indexValue, 2);
    stage.RunSeconds(0.2f);
    EXPECT_EQ(menu.indexValue, 1);
    InputFeed::SetKey(Key::Enter, true);
    InputFeed::SetKey(Key::Enter, false);
    stage.RunFrames(2);
    EXPECT_EQ(Scenes::CurrentName(), "Tutorial");
}

}  // namespace

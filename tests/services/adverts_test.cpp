/*
 * Runs the advert service, and the offers and screens that ask it for adverts, against
 * HouseAdverts, which shows its adverts as objects on the stage. Launch sets up the network and
 * the service, Start also waits for the first adverts to load, and Watch plays the person who
 * looks at an advert and closes it. Credits, events and the results of Watch then tell what was
 * shown and what was paid.
 */
#include "engine/scene/clock.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/adverts/ad_after_first_inning.h"
#include "services/adverts/house_advert.h"
#include "services/adverts/watch_ad_earn_credit.h"
#include "services/kx_advertisement.h"
#include "services/online.h"

namespace {

using platform::AdEvent;
using platform::AdFormat;
using platform::HouseAdverts;
using test::SetServerSetting;
using testing::ElementsAre;

engine::SceneCatalog OneEmptyScene() {
    engine::SceneCatalog scenes;
    scenes.Add("Next", [](engine::Scene&) {});
    return scenes;
}

class Adverts : public testing::Test, public test::Stage {
protected:
    // The settings are shared by the whole program, so they go back to the standard ones here;
    // otherwise a value set by one test would carry over to the next.
    Adverts() : Stage(OneEmptyScene()) { ServerSettings::settings = ServerSettings::standardSettings; }

    /// The service as the start-up leaves it: its first adverts load a moment later.
    void Launch(bool noFill = false) {
        const auto present = [this](HouseAdverts& client, AdFormat) {
            advert = Add().Add<HouseAdvert>(client);
            // An advert has to outlive the scene it was opened over, or it could not be closed
            // after a scene change.
            advert->Self().KeepAcrossScenes();
        };
        network = &platform::Install<platform::AdvertClient, HouseAdverts>(present, noFill);
        Add().Add<KXAdvertisement>().Initialize();
    }

    void Start(bool noFill = false) {
        Launch(noFill);
        RunSeconds(0.5f);
    }

    /// Watches the advert on screen for that long and closes it. False when there is none.
    bool Watch(float seconds) {
        // Noted before time passes, so an advert that appears during the wait is neither closed
        // nor counted; a second call finds it.
        const bool showing = static_cast<bool>(advert);
        RunSeconds(seconds);
        if (showing) advert->Close();
        RunFrames(3);
        return showing;
    }

    WatchAdEarnCredit& AddOffer() {
        auto& offer = Add().Add<WatchAdEarnCredit>();
        offer.crValueText = Add().Add<engine::Text>();
        return offer;
    }

    HouseAdverts* network = nullptr;
    engine::Ref<HouseAdvert> advert;
};

TEST_F(Adverts, RaiseTheirEventsInOrderAndLoadTheNext) {
    Start();
    std::vector<AdEvent> events;
    // Subscribing after Start keeps the first loads out of the list, so the Loaded at its end
    // belongs to the next video.
    network->onAdvert.Subscribe(Add(),
                                [&](const platform::AdUnit&, AdEvent event) { events.push_back(event); });
    KXAdvertisement::Instance->ShowRewardVideo({});
    advert->Click();
    Watch(5.1f);
    using enum AdEvent;
    EXPECT_THAT(events, ElementsAre(Displayed, Clicked, RevenuePaid, RewardReceived, Hidden, Loaded));
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Adverts, PayOnlyWhenWatchedToTheEndAndOnlyOnce) {
    Start();
    auto& offer = AddOffer();
    offer.Trigger25();
    // The reward falls due between 4.9 and 5.1 seconds, so this video is closed just too early.
    Watch(4.9f);
    EXPECT_EQ(PlayerData::credits, 0);

    offer.Trigger25();
    Watch(5.1f);
    // A reward reported again after the video has closed must not pay a second time, which would
    // make 50. Loading first also proves that the 25 were saved.
    network->onAdvert.Raise({AdFormat::Rewarded}, AdEvent::RewardReceived);
    SaveLoad::Load();
    EXPECT_EQ(PlayerData::credits, 25);
}

TEST_F(Adverts, NeverCallIntoASceneThatHasGone) {
    Start();
    // Six seconds are enough to earn the reward, so the callback would run if it were still tied
    // to the scene that has been replaced.
    KXAdvertisement::Instance->ShowRewardVideo([](bool) { FAIL(); });
    engine::Scenes::Load("Next");
    EXPECT_TRUE(Watch(6));
}

TEST_F(Adverts, HoldTheGameStillUntilClosed) {
    Start();
    KXAdvertisement::Instance->ShowInterstitial();
    RunFrames(2);
    // A scale set while the advert is up must not set the game going, but must not be lost either:
    // time stands still until the advert closes, then runs at 0.5.
    engine::Time::SetScale(0.5f);
    RunFrames(2);
    EXPECT_EQ(engine::Time::Delta(), 0);
    Watch(0);
    EXPECT_EQ(engine::Time::Scale(), 0.5f);
}

TEST_F(Adverts, WithNoFillOffersAreWithdrawnAndAVideoReportsFailure) {
    Start(/*noFill=*/true);
    auto& hidden = AddOffer();
    auto& disabled = AddOffer();
    // An offer with disableButton stays visible with a dead button, while one without it is hidden
    // altogether.
    disabled.disableButton = true;
    auto& button = disabled.Self().Add<engine::Button>();
    std::vector<bool> outcomes;
    KXAdvertisement::Instance->ShowInterstitial();
    KXAdvertisement::Instance->ShowRewardVideo([&](bool success) { outcomes.push_back(success); });

    EXPECT_FALSE(Watch(1));
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_FALSE(hidden.Self().IsActive());
    EXPECT_TRUE(disabled.Self().IsActive());
    EXPECT_FALSE(button.interactable);
}

TEST_F(Adverts, ADisabledOfferIsLiveJustWhileAVideoIsReady) {
    std::vector<engine::Button*> buttons;
    const auto place = [&] {
        auto& offer = AddOffer();
        offer.disableButton = true;
        buttons.push_back(&offer.Self().Add<engine::Button>());
        RunFrames();
        return &offer;
    };
    // Counts the offers that can be pressed at this moment. One was placed before the service
    // existed and one after it, so 2 means that both follow its state.
    const auto live = [&] { return std::ranges::count(buttons, true, &engine::Button::interactable); };
    place();
    Launch();
    WatchAdEarnCredit* early = place();
    EXPECT_EQ(live(), 0) << "made before the service, and before its first video";
    RunSeconds(0.5f);
    EXPECT_EQ(live(), 2);
    early->Trigger25();
    RunFrames();
    EXPECT_EQ(live(), 0) << "while the video plays";
    Watch(5.1f);
    EXPECT_EQ(live(), 2) << "once the next one has loaded";
}

TEST_F(Adverts, DoublingPaysTheMultiplierLessOneAndNeverTakesCredits) {
    Start();
    PlayerData::xpa->AddToXP({std::make_shared<XPAccumulate>(10, "Win", 1, 40)});
    // The reward is 40 times the multiplier less one: "2" gives 40 and "3" gives 80. "0" would
    // give -40 and is held at 0, and a setting that is no number also pays nothing.
    for (const auto& [multiplier, reward] : {std::pair{"2", 40}, {"3", 80}, {"0", 0}, {"double", 0}}) {
        SetServerSetting("cdl", multiplier);
        PlayerData::credits = 100;
        auto& offer = AddOffer();
        RunFrames();
        EXPECT_EQ(offer.crValueText->text, fmt::format("+{} CR", reward));
        offer.TriggerDoubleCR();
        Watch(5.1f);
        EXPECT_EQ(PlayerData::credits, 100 + reward);
    }
}

TEST_F(Adverts, AfterAMatchEverySecondTimeUnlessAVideoWasStarted) {
    Start();
    std::vector<bool> shown;
    // The first match shows an advert and the second does not. The third would be due, but a video
    // was started there, so the turn passes to the fourth.
    for (const bool video : {false, false, true, false}) {
        auto& offer = AddOffer();
        RunFrames();
        if (video) offer.Trigger25();
        // Closes the video if there is one, so that the next Watch reports on the advert after the
        // match alone.
        Watch(0);
        offer.TriggerPostGameAd();
        shown.push_back(Watch(0));
    }
    EXPECT_THAT(shown, ElementsAre(true, false, false, true));
}

TEST_F(Adverts, BeforeAMatchFollowTheServersPacingAndAlwaysLeadOn) {
    Start();
    SetServerSetting("admodulo", "3");
    SetServerSetting("ibfa", "4");
    std::vector<int> shownAt;
    for (int opportunity = 1; opportunity <= 12; ++opportunity) {
        // With a spacing of 3, the opportunities 3, 6, 9 and 12 come up. 3 is below the 4 set for
        // "ibfa", and at 12 adverts are turned off, which leaves 6 and 9.
        PlayerData::hasDisabledAds = opportunity == 12;
        engine::Object& screen = Add();
        screen.Add<OnClickGoScene>().sceneName = "Next";
        auto& step = screen.Add<AdAfterFirstInning>();
        step.useWait = true;
        step.waitTime = 0.1f;
        // The step waits 0.1 seconds first, so an advert appears during the first Watch, which
        // then returns false, and the second Watch finds and closes it.
        if (Watch(0.3f) || Watch(0)) shownAt.push_back(opportunity);
        // One scene change for each opportunity, with or without an advert, so nobody is stuck on
        // the screen.
        EXPECT_EQ(engine.SceneChanges(), opportunity);
    }
    EXPECT_THAT(shownAt, ElementsAre(6, 9));
}

}  // namespace

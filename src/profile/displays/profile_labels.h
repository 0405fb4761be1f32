#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text.h"

// Each fills one label from the profile: `text` where it has one, otherwise its own object's.

/// The balance, about twice a second. Until the first time the label keeps the scene's text.
class GetCreditDisplay : public engine::Component {
public:
    static constexpr int kFramesBetweenLooks = 33;

    int tick = kFramesBetweenLooks;

    void OnUpdate() override;
};

class GetLevelDisplay : public engine::Component {
public:
    bool useNextLevelInstead = false;

    void OnUpdate() override;
};

class GetStatistics : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void OnUpdate() override;
};

/// The games service's name for the player. The scene's text stays for one who has none.
class GetPlayerName : public engine::Component {
public:
    void OnStart() override;
};

/// The achievement table, a line to each row.
class GetAchievements : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void OnUpdate() override;
};

/// The nations with which the player has won the World Championship, or played in it.
class GetCWCWinners : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    bool getUsedTeamsInstead = false;

    const std::vector<int>& Teams() const;

    void OnUpdate() override;
};

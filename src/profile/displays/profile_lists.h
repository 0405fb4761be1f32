#pragma once

#include "competitions/overview/ui_trophy_object.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

struct AchievementInfo;
struct Trophy;

/// A row for each achievement, least complete first. The profile's table keeps that order.
class CreateAchievementBoxList : public engine::Component {
public:
    /// The row to copy under this object; its texts are the name, the description and the percentage.
    engine::Ref<engine::Button> templateText;
    /// For whatever else the scene's rows show.
    engine::Event<engine::Object&, const AchievementInfo&> onRowAdded;

    void OnCreate() override;
};

/// Clears its list and sorts the achievement table, but adds no rows.
class UIBigHittingMatchList : public engine::Component {
public:
    engine::Ref<engine::Button> templateText;

    void OnCreate() override;
};

/// The trophy cabinet, newest first. A league or team that the game does not know shows as its number.
class CreateTrophyList : public engine::Component {
public:
    /// The row to copy under this object.
    engine::Ref<UITrophyObject> templateText;
    engine::Event<engine::Object&, const Trophy&> onRowAdded;

    void OnCreate() override;
};

#pragma once

#include "engine/render/text_3d.h"
#include "engine/ui/text.h"

struct Cricketer;

/// Shows one cricketer's name and ratings. Any of the texts may be left unwired.
class SetPlayerStatsCard : public engine::Component {
public:
    engine::Ref<engine::Text> overall, name, powr, timing, aggro, compo, shirtno;
    engine::Ref<engine::Text> bowlSkill, bowlAccuracy, bowlSpeed, bowlType, bowlOverall;

    /// Fills the 3D texts in place of those above.
    bool useTextMeshInstead = false;
    /// `overall` is the batting rating rather than the bowling one.
    bool needBattingOverall = true;

    engine::Ref<engine::Text3D> t_overall, t_firstname, t_lastname, t_powr, t_timing, t_aggro, t_compo,
        t_shirtno;
    engine::Ref<engine::Text3D> t_bowlSkill, t_bowlAccuracy, t_bowlSpeed, t_bowlHand, t_bowlType,
        t_bowlOverall;

    void SetCardData(const Cricketer& c);
};

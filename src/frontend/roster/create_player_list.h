#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/button.h"

/// Fills its object with a row for each cricketer of one country, or of all.
class CreatePlayerList : public engine::Component {
public:
    /// The row to copy. Its first three texts take the name, the batting rating and the kit number.
    engine::Ref<engine::Button> templateText;
    std::string typeOfList = "Players_All";
    /// A row was tapped: the cricketer's id.
    engine::Event<int> onChosen;

    /// A country as the roster spells it, or "All".
    void SetListFilter(const std::string& filter);

    void OnStart() override { Fill(); }

private:
    void Fill();
};

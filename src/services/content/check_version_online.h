#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "services/server_settings.h"

/// Tells the player whether a newer build exists. The notice reads "build number|details".
class CheckVersionOnline : public engine::Component {
public:
    std::string url = ServerSettings::ContentURL("/temp/latestupdate.txt");
    engine::Ref<engine::Text> versionText;
    /// Shown, with the details in it, when there is a newer build.
    engine::Ref<engine::Object> updateNotifier;
    engine::Ref<engine::Text> versionTextDetails;

    void OnStart() override { Run(GetTextFromWWW()); }

private:
    engine::Routine GetTextFromWWW();
    void ShowStatus(std::string_view color, std::string_view status);
};

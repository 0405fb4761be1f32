/*
 * Builds the settings page, the sound switches that other screens can reuse and the objects that
 * apply stored settings and play music in the first scene. A row is a widget with a
 * ButtonToggleSetting bound to a named setting; some rows carry a further component that acts on
 * the same tap. The sound settings record muting, so their switches show the opposite of what is
 * stored.
 */
#include "scenes/settings/settings.h"

#include "art/sounds.h"
#include "art/ui/kit.h"
#include "frontend/music/boombox.h"
#include "frontend/settings/button_toggle_setting.h"
#include "frontend/settings/settings_options.h"
#include "frontend/settings/sound_settings.h"
#include "frontend/settings/toggle_graphics.h"
#include "scenes/common/top_bar.h"
#include "scenes/links.h"
#include "scenes/settings/saved_competitions.h"

namespace scenes {

namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kValueSize = 30;

// Ties a row to a setting, so that a tap toggles it and `value` shows its text. The toggle is
// returned so a caller can give it option names, as the camera row does.
template <class Row>
ButtonToggleSetting& Bind(art::Node<Row> row, std::string setting, art::Node<engine::Text> value) {
    auto& toggle = row.Self().template Add<ButtonToggleSetting>();
    toggle.settingName = std::move(setting);
    toggle.valueText = value;
    row.OnClick(toggle, &ButtonToggleSetting::Toggle);
    return toggle;
}

art::Node<art::Switch> SoundSwitch(engine::Object& column, std::string label, std::string name,
                                   std::string icon, const std::string& muteSetting) {
    // The switch is on when the mute setting is off, hence the negation: an active "MuteMusic"
    // shows Music as off.
    auto row = art::Toggle(column, label, name, !SettingsOptions::IsSettingActive(muteSetting), icon);
    auto value = art::Caption(row, "");
    // The caption was appended last, so this moves it one place forward, ahead of the child that
    // was last before. With four children it goes from index 3 to 2.
    value.Self().SetSiblingIndex(row.Self().ChildCount() - 2);
    Bind(row, muteSetting, value);
    return row;
}

/// A row that steps to its next value on each tap. Parts: "value".
art::Node<engine::Button> SteppingRow(engine::Object& column, std::string label, std::string name,
                                      std::string icon) {
    auto row = art::ListButton(column, name);
    art::Icon(row, icon, 24, art::kMuted);
    art::Label(row, label).Fill();
    art::Heading(row, "", kValueSize).Ink(art::kAccent).Named("value");
    art::Icon(row, art::icon::kNext, 18, art::kMuted);
    return row;
}

void AddPictureRows(engine::Object& column) {
    auto graphics = SteppingRow(column, "Graphics", "graphics", art::icon::kScreen);
    // Graphics does not go through Bind: ToggleGraphics has its own handling of the tap and writes
    // its own text.
    auto& quality = graphics.Self().Add<ToggleGraphics>();
    quality.text = graphics.Part("value");
    graphics.Triggers(quality);

    auto camera = SteppingRow(column, "Camera angle", "camera", art::icon::kVideo);
    Bind(camera, "cameraAngle", camera.Part("value")).toggleOptionStrings = {"TV STYLE", "BEHIND BATTER"};
}

/// While all sound is off the switches under it change nothing that can be heard, and look it.
class QuietenedByMuteAll : public engine::Component {
public:
    // The setting is read afresh each frame, so the rows follow it however it was changed. Only
    // the opacity alters, and the row's own setting is left alone.
    void OnLateUpdate() override {
        Self().Require<engine::Widget>().opacity = SettingsOptions::IsSettingActive("muteAll") ? kDimmed : 1;
    }

private:
    static constexpr float kDimmed = 0.45f;
};

}  // namespace

void AddSoundSwitches(engine::Object& column, engine::AudioSource* crowdLoop) {
    auto all = SoundSwitch(column, "All sound", "all_sound", art::icon::kSound, "muteAll");
    // SoundSwitch has already bound the toggle to the tap, and SetMute is attached to the same tap
    // after it.
    all.Triggers(all.Self().Add<SetMute>());
    auto music = SoundSwitch(column, "Music", "music", art::icon::kMusic, "MuteMusic");
    music.Triggers(music.Self().Add<UpdateBoomboxMusic>());
    auto effects = SoundSwitch(column, "Effects and crowd", "effects", art::icon::kTeam, "MuteSFX");
    // Without a crowd loop, as on the settings page, the row still stores its setting but has no
    // source to act on.
    if (crowdLoop) effects.Self().Add<ToggleSoundSetting>().source = crowdLoop;
    auto dj = SoundSwitch(column, "Stadium DJ", "dj", art::icon::kBolt, "MuteDJ");
    // "All sound" is left out, since it is the switch that brings the others back and should not
    // look dimmed.
    for (const auto& row : {music, effects, dj}) row.Self().Add<QuietenedByMuteAll>();
}

void AddMusicAndSettings(engine::Scene& scene) {
    engine::Object& settings = scene.Add("stored settings");
    settings.Add<SetMute>();
    settings.Add<ToggleGraphics>();

    engine::Object& music = scene.Add("music");
    auto& source = music.Add<engine::AudioSource>();
    source.SetVolume(kMusicVolume);
    auto& boombox = music.Add<Boombox>();
    boombox.audioSource = source;
    boombox.tracks = art::MusicTracks();
}

void BuildSettings(engine::Scene& scene) {
    art::Page page(scene, "SETTINGS", {.back = "Menu"});
    AddTopBar(page);
    auto columns = art::Row(page.body).Fill();
    auto options = art::Section(columns, "Sound and picture").Fill();
    AddSoundSwitches(options);
    art::Divider(options);
    AddPictureRows(options);

    auto saved = art::Section(columns, "Saved competitions").Fill();
    AddSavedCompetitions(saved);
    // The button appears only if its scene exists, so it cannot lead nowhere.
    if (engine::Scenes::Exists("SaveFiles"))
        Link(art::SecondaryButton(saved, "SAVE FILES AND BACKUPS", "save_files", art::icon::kFolder),
             "SaveFiles");
}

}  // namespace scenes

/*
 * Plays shuffled music through one audio source, easing its volume towards a target and picking
 * another clip whenever the source is not playing. Once CheckMusicAllowed finds music muted,
 * OnUpdate returns at once, so only another call to CheckMusicAllowed can set it going again.
 */
#include "frontend/music/boombox.h"

#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "frontend/music/shuffle.h"
#include "frontend/settings/settings_options.h"

void Boombox::OnCreate() {
    if (instance_) return Self().Destroy();
    instance_ = this;
    volumeMax_ = setVolume_ = audioSource->Volume();
    Self().KeepAcrossScenes();
    CheckMusicAllowed();
}

void Boombox::SetVolume(float newVol) {
    setVolume_ = newVol == kFullVolume ? volumeMax_ : newVol;
}

void Boombox::CheckMusicAllowed() {
    musicEnabled_ = !SettingsOptions::IsSettingActive("MuteMusic");
    if (musicEnabled_) return;
    currentVolume_ = 0;
    audioSource->Pause();
}

void Boombox::OnUpdate() {
    if (!musicEnabled_) return;
    if (audioSource->IsPlaying()) {
        currentVolume_ = engine::Lerp(currentVolume_, setVolume_, engine::Time::Delta());
        // Comes before the volume is applied, because muting resets currentVolume_ to 0.
        CheckMusicAllowed();
        audioSource->SetVolume(currentVolume_);
    } else {
        currentVolume_ = 0;
        audioSource->SetVolume(0);
        PlayShuffle();
    }
}

void Boombox::PlayShuffle() {
    if (tracks.empty()) return;
    audioSource->clip = PickClip(tracks);
    audioSource->Play();
}

void UpdateBoomboxMusic::Trigger() {
    if (Boombox* boombox = Boombox::Instance()) boombox->CheckMusicAllowed();
}

#include "frontend/pause/puse.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"

using engine::AudioListener;

namespace {

void SetActive(const Puse::Objects& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void Puse::OnCreate() {
    // A resume button is first created by the pause itself, which must stay silent.
    if (!time || time->isRunning) AudioListener::SetPaused(false);
}

void Puse::OnEnable() {
    shownOnFrame_ = engine::Time::FrameCount();
}

void Puse::OnUpdate() {
    // The key that brought this button up must not press it too.
    if (activatedByButton.empty() || shownOnFrame_ == engine::Time::FrameCount()) return;
    if (engine::Input::Button(activatedByButton).down) ButtonPressed();
}

void Puse::ButtonPressed() {
    if (isResumeButton != time->isRunning)
        isResumeButton ? ResumeGame() : PauseGame();
    else
        time->playerPaused = !isResumeButton;
    SetActive(showThese, true);
    SetActive(hideThese, false);
}

void Puse::PauseGame() {
    time->Pause();
    AudioListener::SetPaused(true);
    SetActive(menuButton, true);
    Self().SetActive(false);
}

void Puse::ResumeGame() {
    SetActive(menuButton, true);
    for (const auto& button : menuButton) {
        if (const Puse* pause = button ? button->Get<Puse>() : nullptr) SetActive(pause->menuButton, false);
    }
    AudioListener::SetPaused(false);
    time->Unpause();
}

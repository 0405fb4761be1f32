/*
 * Runs an advert over a paused game, updating whichever widgets it was given and putting the time
 * scale back when it closes.
 */
#include "services/adverts/house_advert.h"

#include <cmath>

#include "engine/scene/clock.h"

using engine::Time;

void HouseAdvert::OnUpdate() {
    // Counts real time, since scaled time stands still during the pause.
    network_.Watch(Time::RealDelta());
    const float left = network_.SecondsLeft();
    // Rounds up, so 0.2 seconds left still reads 1.
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(left)));
    if (progress) progress->fillAmount = 1 - left / platform::HouseAdverts::kRewardSeconds;
    if (whileWatching) whileWatching->SetActive(left > 0);
    if (whenWatched) whenWatched->SetActive(left == 0);
}

void HouseAdvert::OnLateUpdate() {
    // Asked every frame, because a scene that opens beneath the advert may set time going again.
    if (Time::Scale() == 0) return;
    timeScaleToRestore_ = Time::Scale();
    Time::SetScale(0);
}

void HouseAdvert::Close() {
    // If time is already running again, the scale it was given is kept.
    if (timeScaleToRestore_ > 0 && Time::Scale() == 0) Time::SetScale(timeScaleToRestore_);
    network_.Close();
    Self().Destroy();
}

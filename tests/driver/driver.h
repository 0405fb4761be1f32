#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/flags.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "support/sandbox.h"

namespace app {
class Game;
}

namespace test {

/// The driver could not do what it was told. The message says what was on the screen instead.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class BattingStyle {
    Expert,  ///< aims at gaps and lets go within about 20 ms of the ideal moment
    Casual,  ///< aims wherever there is a stroke, within about 90 ms
    Leave,   ///< never swings
};

/// From "expert", "casual" or "leave"; throws for anything else.
BattingStyle BattingStyleNamed(const std::string& name);

/// Plays the real game from its Start scene on a virtual clock. It only sends input and watches.
class Driver {
public:
    static constexpr float kPatienceSeconds = 15;

    /// Without a data folder in `flags` it makes an empty one; without a seed it uses 1.
    /// The first frame runs with the first command, so files put into `Folder()` before that are found.
    explicit Driver(app::Flags flags = {}, int64_t wallClock = 1'780'000'000);
    ~Driver();

    // Playing.

    void RunFrame();
    void Wait(float seconds);
    /// Waits for a button of that name or label that a finger could reach, scrolls to it and presses it.
    void Tap(const std::string& name);
    /// The same for each in turn.
    void Tap(std::initializer_list<const char*> names);
    /// One attempt, without waiting.
    bool TryTap(const std::string& name);
    /// In window pixels.
    void Touch(engine::Vec2 point, float seconds);
    void PressKey(engine::Key key);
    void Type(const std::string& text);
    /// Bats by touch, tapping through banners, cards and adverts, for that many deliveries or until the scene
    /// changes. Each result is one of . 1 2 3 4 6 wd bowled caught.
    std::vector<std::string> Bat(BattingStyle style, int balls);
    /// Random taps, drags and keys.
    void Monkey(float seconds);
    void SetFocus(bool focused);

    /// Each throws when it has not happened within `seconds`.
    void WaitForScene(const std::string& name, float seconds = kPatienceSeconds);
    void WaitForButton(const std::string& name, float seconds = kPatienceSeconds);
    void WaitForText(const std::string& part, float seconds = kPatienceSeconds);

    /// Closes the game and opens it again on the same data folder.
    void Restart();
    /// Moves the wall clock on without running a frame.
    void SkipTime(int64_t seconds) { clockStart_ += seconds; }

    // Watching.

    const std::string& Scene() const;
    /// Counts reloads too.
    int SceneChanges() const;
    std::vector<std::string> Buttons() const;
    std::vector<std::string> Texts() const;
    bool CanTap(const std::string& name) const;
    /// Whether any visible text holds `part`, in any case.
    bool Shows(const std::string& part) const;
    /// Draws the frame to a PNG.
    void Shot(const std::string& file);
    const platform::Path& Folder() const { return folder_; }
    /// Game seconds since the driver was made.
    double Seconds() const;
    /// The logged lines that report a caught exception.
    std::vector<std::string> Exceptions() const;

    /// Called before and after every frame, for whoever wants to see them all.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;
    std::vector<std::string> log;
    std::vector<std::string> openedAddresses;
    int quitRequests = 0;
    /// For the scripted players' own choices.
    engine::RandomSource random;

private:
    struct Screen;

    void Start();
    template <class Condition>
    void WaitUntil(const std::string& what, float seconds, Condition condition);

    std::optional<TemporaryFolder> ownFolder_;
    platform::Path folder_;
    app::Flags flags_;
    int64_t clockStart_;
    long frames_ = 0;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<app::Game> game_;
};

}  // namespace test

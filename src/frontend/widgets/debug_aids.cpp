/*
 * Small helpers for development: one writes enlarged screenshots on a key press, the other puts a
 * fixed label on the screen.
 */
#include "frontend/widgets/debug_aids.h"

#include "art/ui/basics.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "platform/files.h"

void TakeScreenshot::OnUpdate() {
    constexpr int kEnlargement = 3;
    if (!engine::Input::Get(engine::Key::F9).down) return;
    std::string file;
    // Skips names already taken, for instance by an earlier run: if screenshot1.png and
    // screenshot2.png exist, the first picture becomes screenshot3.png.
    do {
        file = "screenshot" + std::to_string(++screenshotCount_) + ".png";
    } while (platform::FileExists(file));
    engine::Renderer::RequestPhotograph(file, engine::Input::ScreenSize() * kEnlargement);
}

void DemoScript::OnStart() {
    auto box =
        art::Label(art::Layer(Self(), "demo", art::kToastOrder), "Click Here").Centered().Tint(art::kPanel);
    box.At(engine::kTop).Size(200, 30).Margin({0, 50});
}

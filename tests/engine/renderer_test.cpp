/*
 * Draws small scenes into an offscreen window and judges them by the captured pixels. Draw runs a
 * frame so that the scene is up to date, renders it and keeps the picture; SeenAt then finds the
 * pixel for a point in the world through the same camera. The screen size given to the input must
 * match the size drawn, or those points would land on the wrong pixels.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/text_3d.h"
#include "engine/window.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr PixelSize kSize{320, 180};
constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class Drawing : public testing::Test {
protected:
    Drawing() {
        InputFeed::SetScreenSize(kSize);
        camera.background = kBlack;
    }

    void Draw() {
        stage.RunFrames();
        renderer->Draw(kSize);
        frame = renderer->Capture();
    }

    // Reads the last picture but projects with the camera as it stands now, so Draw must come
    // after any change to the scene.
    Color SeenAt(Vec3 point) const {
        const PixelSize pixel = camera.WorldToScreen(point).value();
        return frame.At(pixel.x, pixel.y);
    }

    bool IsSameAs(const Bitmap& other) const { return frame.ToPng() == other.ToPng(); }

    // Members are built in this order and destroyed in reverse, so the window is there before the
    // renderer and outlasts it. The renderer is optional so that a test can replace it.
    test::Stage stage;
    Window window{{.size = kSize, .offscreen = true}};
    std::optional<Renderer> renderer{std::in_place};
    Camera& camera = stage.Add("camera", {0, 0, -10}).Add<Camera>();
    Bitmap frame;
};

TEST_F(Drawing, AMirroredMeshIsLitLikeItsOriginal) {
    auto& cube = stage.Add("cube", {3, -2, 0});
    cube.Add<MeshRenderer>(Mesh::Cube(), Material{.color = kRed.Shaded(0.7f)});
    Draw();
    const Color front = SeenAt({3, -2, -0.5f});
    EXPECT_GT(front.r, 0.3f);
    // One negative axis reverses the triangles' winding, but two cancel out, so the third scale
    // catches a renderer that reacts to any negative axis.
    for (const Vec3 scale : {Vec3(-1, 1, 1), Vec3(1, 1, -1), Vec3(-1, 1, -1)}) {
        cube.SetLocalScale(scale);
        Draw();
        EXPECT_EQ(SeenAt({3, -2, -0.5f}), front);
    }
}

TEST_F(Drawing, SkinFollowsItsJointsInThePalettesColours) {
    auto& figure = stage.Add("figure", {-4, 0, 0});
    auto& hand = figure.AddChild("hand", {2, 0, 0});
    auto& skin = figure.Add<SkinnedMeshRenderer>(Mesh::Make([](MeshBuilder& b) {
        b.Box(Vec3{0}, Vec3{1});
        // Joint and palette slot apply to the shapes added from here on, so the first box stays
        // with joint 0 and red.
        b.skin.joint = b.paletteSlot = 1;
        b.Box({2, 0, 0}, Vec3{1});
    }));
    skin.material.lit = false;
    skin.palette = {kRed, kBlue};
    // Binding takes the joints' present pose as the one the mesh was modelled in, so it has to
    // come before the hand moves. The second box then leaves (-2, 0, 0) and follows the hand.
    skin.Bind({&figure, &hand});
    hand.SetPosition({1, 3, 0});
    Draw();
    EXPECT_EQ(SeenAt({-4, 0, 0}), kRed);
    EXPECT_EQ(SeenAt({1, 3, 0}), kBlue);
    EXPECT_EQ(SeenAt({-2, 0, 0}), kBlack);
    EXPECT_EQ(renderer->Statistics().drawCalls, 1);
}

TEST_F(Drawing, LetteringReadsTheSameUnderAMirror) {
    auto& text = stage.Add().Add<Text3D>();
    text.text = "F7";
    text.height = 4;
    Draw();
    const Bitmap plain = frame;
    text.Self().SetLocalScale({-1, 1, 1});
    Draw();
    EXPECT_TRUE(IsSameAs(plain));
    text.neverMirrored = false;
    Draw();
    EXPECT_FALSE(IsSameAs(plain));
}

TEST_F(Drawing, OverlappingCastersDarkenTheGroundOnce) {
    camera.Self().SetPosition({0, 10, -3});
    camera.Self().LookAt(Vec3{0});
    auto& light = stage.Add().Add<Lighting>();
    light.towardsSun = {1, 1, 0};
    light.shadow = kBlack.WithAlpha(0.5f);
    auto& ground = stage.Add();
    ground.SetLocalScale(Vec3{30});
    ground.Add<MeshRenderer>(Mesh::Square(), Material{.lit = false, .fogged = false});
    // Both cubes lie on the line from the origin towards the sun, so their shadows meet there.
    // Darkened once, white becomes 0.5; darkened twice, it would be 0.25.
    for (const float along : {2.f, 3.f})
        stage.Add("caster", {along, along, 0}).Add<MeshRenderer>(Mesh::Cube()).castsShadow = true;
    for (const int level : {Quality::kLow, Quality::kMedium, Quality::kHigh}) {
        Quality::SetLevel(level);
        Draw();
        EXPECT_NEAR(SeenAt(Vec3{0}).r, 0.5f, 0.02f) << level;
        EXPECT_EQ(SeenAt({-2, 0, 0}), kWhite) << level;
    }
}

TEST_F(Drawing, ASideViewCoversOnlyItsViewport) {
    auto& inset = stage.Add().Add<Camera>();
    inset.viewport = {{0.5f, 0}, {0.5f, 0.5f}};
    inset.background = kBlue;
    // The full view is put first, so that its background does not cover the inset. On 320x180 the
    // inset takes x from 160 and y down to 90.
    camera.order = -1;
    for (const int level : {Quality::kLow, Quality::kHigh}) {
        Quality::SetLevel(level);
        Draw();
        EXPECT_EQ(frame.At(300, 10), kBlue);
        EXPECT_EQ(frame.At(300, 170), kBlack);
        EXPECT_EQ(frame.At(10, 10), kBlack);
    }
}

TEST_F(Drawing, MeshesAndTexturesOutliveTheRenderer) {
    stage.Add().Add<MeshRenderer>(
        Mesh::Cube(), Material{.texture = Texture::FromBitmap(Bitmap({2, 2}, kBlue)), .lit = false});
    Draw();
    // This destroys the old renderer before it builds the new one, which must then set up the same
    // mesh and texture again.
    renderer.emplace();
    Draw();
    EXPECT_EQ(SeenAt(Vec3{0}), kBlue);
}

}  // namespace
}  // namespace engine

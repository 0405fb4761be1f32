/*
 * Checks the parts that decide what reaches the screen: solid meshes, the mapping between world
 * and window, trails, and pictures that may be missing or malformed. The mesh test works on bare
 * vertices and indices, while the camera and trail tests need a stage, whose frames bring
 * components up to date. Failures are told apart by the text of the exception or by the number of
 * log entries.
 */
#include <gmock/gmock.h>

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/texture.h"
#include "support/stage.h"

namespace engine {
namespace {

TEST(MeshBuilder, ClosedShapesFaceOutwardsEvenWhenMirrored) {
    const struct {
        const char* name;
        void (*add)(MeshBuilder&);
        float volume;
    } shapes[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({5, 0, 0}, {1, 2, 3});
         },
         6},
        {"sphere",
         [](MeshBuilder& b) {
             b.Sphere({0, 4, 0}, 1, 48);
         },
         4.19f},
        {"cylinder",
         [](MeshBuilder& b) {
             b.Cylinder({0, 0, 1}, {0, 0, -1}, 1, 48);
         },
         6.28f},
        {"cone",
         [](MeshBuilder& b) {
             b.Cone({0, 3, 0}, {0, 0, 0}, 1, 0, 48);
         },
         3.14f},
        {"loft",
         [](MeshBuilder& b) {
             // Two cones base to base: the ellipse in the middle has half-widths 1 and 2, so an
             // area of 2π, and each half is 1 high. Together they hold 4π/3, or 4.19.
             b.Loft({{-kUp}, {Vec3{0}, {1, 2}}, {kUp}}, 48);
         },
         4.19f},
    };
    for (const auto& shape : shapes) {
        for (const bool mirroredAndFaceted : {false, true}) {
            MeshBuilder builder;
            builder.smooth = !mirroredAndFaceted;
            // Negating one axis turns each triangle's winding round, so the builder has to reverse
            // the order of the corners to keep the fronts outside.
            builder.transform[0].x = mirroredAndFaceted ? -1 : 1;
            shape.add(builder);
            const auto [vertices, indices] = builder.Take();
            // Each triangle spans a tetrahedron with the origin, and its signed volume counts as
            // positive when the front faces away from there. For a closed shape the sum is the
            // enclosed volume wherever the shape stands: the near side of the box at x = 5
            // subtracts what the far side counts too much.
            float volume = 0;
            for (size_t i = 0; i < indices.size(); i += 3) {
                const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                             &c = vertices[indices[i + 2]];
                const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
                ASSERT_GT(glm::dot(front, a.normal), 0) << shape.name;
                volume += glm::dot(a.position, front) / 6;
            }
            EXPECT_NEAR(volume, shape.volume, 0.05f) << shape.name;
        }
    }
}

TEST(Camera, KeepsTheFramedViewOnScreenAndRaysGoBackThroughIt) {
    // Seen from behind the batter, so the world's -x is on the right. At 90 degrees on 16:9 the top right
    // corner of the frame lies 16 across and 9 up at a distance of 9.
    const Vec3 corner{-16, 9, -9};
    // The 16:9 frame is fitted into the window and centred. In 1024x768 it is 576 high, which
    // leaves 96 above it; in 2400x1080 it is 1920 wide, so its right edge lies at 240 + 1920 =
    // 2160.
    const struct {
        PixelSize window;
        Vec2 expected;
    } cases[] = {{{1280, 720}, {1280, 0}}, {{1024, 768}, {1024, 96}}, {{2400, 1080}, {2160, 0}}};
    test::Stage stage;
    auto& camera = stage.Add().Add<Camera>();
    camera.fieldOfView = 90;
    camera.Self().LookAt(-kForward);
    for (const auto& c : cases) {
        InputFeed::SetScreenSize(c.window);
        stage.RunFrames();
        EXPECT_LT(glm::distance(camera.WorldToScreen(corner).value(), c.expected), 0.1f) << c.window.x;
        // The camera stands at the origin, so going the corner's own length along the ray must end
        // at the corner.
        EXPECT_LT(glm::distance(camera.ScreenPointToRay(c.expected).At(glm::length(corner)), corner), 0.01f);
    }
    // This point is behind the camera, where a plain perspective division would still give a
    // position, though a mirrored one.
    EXPECT_FALSE(camera.WorldToScreen(kForward));
}

TEST(Camera, MainPassesOverSideViewsAndCamerasThatAreOff) {
    test::Stage stage;
    stage.Add().Add<Camera>().isMain = false;
    auto& first = stage.Add().Add<Camera>();
    auto& second = stage.Add().Add<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    // The choice has to change at once, since no frame runs between these steps.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.Self().Destroy();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(TrailRenderer, ReachesBackOnlyAsFarAsItsTime) {
    test::Stage stage;
    auto& trail = stage.Add().Add<TrailRenderer>();
    trail.time = 0.5f;
    for (int frame = 1; frame <= 100; ++frame) {
        trail.Self().SetPosition(kForward * static_cast<float>(frame));
        stage.RunFrames();
    }
    // Half a second is 30 frames at one unit each, so after frame 100 the oldest point is near 70.
    // The tolerance allows for one point more or less.
    EXPECT_NEAR(trail.Path().back().z, 70, 1.1f);
    trail.time = 0;
    stage.RunFrames();
    EXPECT_EQ(trail.Path().size(), 1u);
}

TEST(Bitmap, AcceptsOnlyDownloadsThatArePicturesOfASaneSize) {
    const std::string png = Bitmap({3, 2}, Color::Hex(0x336699)).ToPng();
    EXPECT_EQ(Bitmap::FromDownload(png).At(2, 1), Color::Hex(0x336699));

    using namespace std::string_literals;
    // The last case holds zero bytes, so it needs the string suffix; built from a plain literal,
    // the string would end at the first of them. The PNG cut to 40 bytes keeps its signature and
    // header, so it is recognised and fails only in decoding.
    const struct {
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"", "neither"},
        {R"(<svg width="9" height="9"/>)", "neither"},
        {png.substr(0, 40), "cannot be decoded"},
        {Bitmap({Bitmap::kMaxDownloadSide + 1, 1}).ToPng(), "too large"},
        {"\xff\xd8\xff\xe0\x00\x04..\xff\xc0\x00\x11\x08\x00\x10\x7f\xff\x03"s, "too large"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Bitmap::FromDownload(c.bytes); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.problem)));
    }
}

TEST(Texture, NamesAMissingAssetAndLogsAFailedPaintingOnce) {
    test::Sandbox sandbox;
    EXPECT_THAT([] { Texture::FromAsset("pictures/nothing.svg"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("pictures/nothing.svg")));
    // Painting waits until the pixels are wanted, so the log is still empty here. The failure then
    // leaves one clear pixel as the result, and asking for the size afterwards must not paint and
    // log again.
    const auto broken = Texture::FromSvg("not a picture");
    EXPECT_TRUE(sandbox.log.empty());
    EXPECT_EQ(broken->Pixels().At(0, 0), kClear);
    EXPECT_EQ(broken->Size(), PixelSize(1, 1));
    EXPECT_EQ(sandbox.log.size(), 1u);
}

}  // namespace
}  // namespace engine

/*
 * Builds the match camera and its views, each a pair of objects: where the camera stands and what
 * it looks at. The batter must have been added first, because the finished camera is handed to him
 * as well as to the referee.
 */
#include "match/field/batting/bat_hit.h"
#include "match/field/camera/camera_cricket.h"
#include "scenes/match/pieces.h"

namespace scenes {

using namespace engine;

void AddCameras(Object& root, MatchReferee& referee) {
    Object& views = root.AddChild("camera views");
    const auto view = [&](const char* name, Vec3 from, Vec3 at) {
        return CameraCricket::View{views.AddChild(name, from), views.AddChild("target", at)};
    };

    Object& object = root.AddChild("camera");
    auto& camera = object.Add<CameraCricket>();
    camera.cam = object.Add<Camera>();
    // It glides down into its first view from above and behind that view, rather than across the field.
    camera.LoadCameraAngle();
    // The angle is read only after LoadCameraAngle has run. For television the camera starts at
    // height 22 and z -56, beyond the first view at 9 and -36; otherwise it starts at the batter's
    // end.
    const bool isTelevision = camera.angle == CameraCricket::CameraAngle::TVStyle;
    object.SetPosition(isTelevision ? Vec3{0, 22, -56} : Vec3{0, 14, 34});
    camera.lookLerp = 2.6f;
    camera.beforeBowling = view("before bowling", {0, 9, -36}, {0, 0.5f, 6});
    camera.bowling = view("bowling", {0, 7.2f, -27}, {0, 0, 5});
    camera.afterBowl = view("after the shot", {0, 32, -50}, {0, 0, 0});
    camera.behindBatter = view("behind the batter", {0, 4.9f, 18}, {0, 0, 4});
    camera.outWalk = view("walking off", {-10, 1.9f, 4}, {-3, 1, 11});
    camera.celebrate = view("celebrating", {-10, 1.6f, 6}, {-3, 1, 11});
    referee.camera = referee.batter->camera = camera;
}

}  // namespace scenes

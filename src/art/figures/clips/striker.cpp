/*
 * Builds the striker's clips, with the bat in both hands throughout. Ready loops on the stance,
 * Backlift goes from there to the raised bat, and each stroke starts from that same raised
 * posture, so the clips follow on without a jump. A stroke is three postures, mostly made by
 * copying the one before and changing what moves. BakeStroke adds the downswing and the held
 * finish and sets the timing.
 */
#include "art/figures/clips/clip_sets.h"
#include "art/figures/clips/movement.h"

// The striker is side-on: the bowler is towards -x, the off side towards +z, the stumps towards +x.
namespace art::clips {

namespace {

// The length the player sees, the same for every stroke; `playedAt` stretches only the clip.
constexpr float kStrokeSeconds = 1;

// The body faces the off side, and the head, which ignores the body's turn, looks round at the
// bowler. The bat's four values are grip, aim, tilt and swing; an aim of -90 faces the bowler.
const Posture kStance{.hips = {0.02f, 0.93f, 0.02f},
                      .pelvis = {20, -6, 0},
                      .chest = {19, -8, 3},
                      .head = {8, -78, 0},
                      .leftFoot = {{-0.24f, 0, 0.1f}, -22},
                      .rightFoot = {{0.24f, 0, 0.1f}, 4},
                      .bat = {{-0.06f, 0.81f, 0.4f}, -90, 6, -21},
                      .leadElbow = {-1, 0, -0.3f}};

// Backlift ends here and every stroke begins here, so a change shows in all of them. The front
// foot has already started its stride and the bat is up behind him.
const Posture kBacklift{.hips = {-0.02f, 0.91f, 0.06f},
                        .pelvis = {16, 0, 2},
                        .chest = {14, 8, 8},
                        .head = {8, -80, 0},
                        .leftFoot = {{-0.36f, 0, 0.16f}, -30, 10},
                        .rightFoot = {{0.24f, 0, 0.1f}, 4},
                        .bat = {{0.24f, 1.1f, 0.42f}, -90, -14, -132},
                        .leadElbow = {-1, -0.4f, 0.4f}};

/// The three postures that tell one stroke from another.
struct Stroke {
    // Contact is met at `kContactShare`, the extension 0.09 seconds later and the finish 0.36
    // seconds after contact.
    Posture contact, extension, finish;
};

// The front foot strides towards the bowler and the bat's heading stays at -90 from contact to
// finish, while its swing goes from -6 through 58 to 118.
Stroke StraightDrive() {
    const Posture contact{.hips = {-0.3f, 0.8f, 0.16f},
                          .pelvis = {14, -28, 10},
                          .chest = {16, -6, 14},
                          .head = {28, -72, 0},
                          .leftFoot = {{-0.72f, 0, 0.3f}, -58},
                          .rightFoot = {{0.24f, 0, 0.1f}, -8, 22},
                          .bat = {{-0.72f, 0.95f, 0.62f}, -90, 4, -6},
                          .leadElbow = {-0.8f, 1, 0.1f}};
    // Starting from a copy keeps the front foot the same in all three postures. Equal keys have no
    // slope in Through, so the foot doesn't slide after contact.
    Posture extension = contact;
    extension.hips = {-0.37f, 0.8f, 0.18f};
    extension.chest = {8, -18, 6};
    extension.head = {12, -84, 0};
    extension.rightFoot.heel = 40;
    extension.bat = {{-1.05f, 1.2f, 0.56f}, -90, 4, 58};
    Posture finish = extension;
    finish.pelvis = {10, -40, 6};
    finish.chest = {-2, -18, -2};
    finish.head = {2, -88, 0};
    finish.rightFoot = {{0.22f, 0, 0.1f}, -28, 55};
    finish.bat = {{-0.92f, 1.62f, 0.5f}, -90, 0, 118};
    return {contact, extension, finish};
}

// Much like the straight drive, but the front foot goes further to the off side and the bat faces
// -48, about halfway between the bowler and the off side.
Stroke CoverDrive() {
    const Posture contact{.hips = {-0.22f, 0.73f, 0.26f},
                          .pelvis = {20, -16, 10},
                          .chest = {16, 2, 14},
                          .head = {30, -48, 0},
                          .leftFoot = {{-0.62f, 0, 0.5f}, -38},
                          .rightFoot = {{0.27f, 0, 0.06f}, -12, 38},
                          .bat = {{-0.55f, 0.88f, 0.76f}, -48, 20, -8},
                          .leadElbow = {-0.8f, 1, 0.1f}};
    Posture extension = contact;
    extension.hips = {-0.28f, 0.69f, 0.3f};
    extension.chest = {6, -14, 4};
    extension.head = {12, -42, 0};
    extension.rightFoot = {{0.27f, 0, 0.04f}, -35, 55};
    extension.bat = {{-0.82f, 1.1f, 0.92f}, -48, 20, 66};
    // The feet come from the extension, so both are still between these two postures.
    Posture finish = extension;
    finish.pelvis = {10, -34, 4};
    finish.chest = {-2, -16, -4};
    finish.head = {2, -38, 0};
    finish.bat = {{-0.74f, 1.52f, 0.62f}, -55, 12, 150};
    return {contact, extension, finish};
}

// He goes down low, with the hips at 0.56 and the back heel high. A tilt of 66 makes the swing
// nearly level, and the grip crosses from the off side, at z = 0.56, to the other side at -0.36.
Stroke Sweep() {
    const Posture contact{.hips = {-0.24f, 0.56f, 0.14f},
                          .pelvis = {22, -48, 4},
                          .chest = {20, 4, 4},
                          .head = {24, -70, 0},
                          .leftFoot = {{-0.72f, 0, 0.24f}, -68},
                          .rightFoot = {{0.36f, 0, 0.12f}, -72, 68},
                          .bat = {{-0.68f, 0.6f, 0.56f}, -90, 66, 32},
                          .leadElbow = {-1, 0, -0.3f}};
    Posture extension = contact;
    extension.pelvis = {18, -70, 0};
    extension.chest = {16, -28, 0};
    extension.head = {14, -110, 0};
    extension.bat = {{-0.98f, 0.74f, 0.02f}, -90, 78, 112};
    Posture finish = extension;
    finish.pelvis = {10, -84, 0};
    finish.chest = {6, -50, 0};
    finish.head = {4, -158, 0};
    finish.bat = {{-0.5f, 1.02f, -0.36f}, -90, 62, 205};
    return {contact, extension, finish};
}

/// The same footwork, but the hips come round and the bat goes all the way over the front shoulder.
Stroke Lofted(Stroke stroke) {
    // Read before the finish is changed, so that the head looks where the plain stroke ended: -88
    // for the straight drive and -38 for the cover drive.
    const float heading = stroke.finish.head.y;
    stroke.contact.chest = {10, -10, 4};
    stroke.contact.bat.swing += 14;
    stroke.contact.leadElbow = {-1, 0.4f, 0};
    stroke.extension.hips.y += 0.06f;
    // Turns on from the stroke's own angle instead of setting a new one, so each drive keeps its
    // direction: the straight drive goes from -28 to -50.
    stroke.extension.pelvis = {4, stroke.extension.pelvis.y - 22, 0};
    stroke.extension.chest = {-4, -20, -10};
    stroke.extension.head = {-8, heading, 0};
    stroke.extension.leadElbow = {-1, -0.2f, 0};
    stroke.extension.bat.grip.y += 0.32f;
    // Added to the drive's own swing, giving 108 for the straight drive and 116 for the cover
    // drive, well on the way to the 292 of the finish.
    stroke.extension.bat.swing += 50;

    // `stroke` is a copy, so these changes leave the plain drive as it was.
    Posture& finish = stroke.finish;
    finish.hips.y += 0.1f;
    finish.pelvis = {-2, finish.pelvis.y - 30, 0};
    finish.chest = {-10, -30, -8};
    finish.head = {-22, heading, 0};
    finish.rightFoot = {{0.14f, 0, 0.1f}, -62, 66};
    finish.leadElbow = {-0.6f, -0.8f, 0.4f};
    // Needs the pelvis and chest as just changed above. The straight drive gives -70 - 30 = -100
    // and the cover drive -64 - 30 = -94.
    const float facing = finish.pelvis.y + finish.chest.y;
    // The hands' place is given relative to the hips and turned with the body, so they end beside
    // the head whichever way he has come round.
    const engine::Vec3 byTheEar = engine::AngleAxis(facing, engine::kUp) * engine::Vec3{-0.3f, 0.78f, 0.06f};
    // Uses the hips after they were raised; set any earlier, the bat would be left 0.1 too low.
    finish.bat = {finish.hips + byTheEar, facing, 14, 292};
    return stroke;
}

// Keeps the feet of the sweep and sets its own trunk and bat. Lofted would not do, as it moves the
// back foot for a standing finish.
Stroke SlogSweep() {
    Stroke stroke = Sweep();
    stroke.contact.chest = {10, 0, -4};
    stroke.contact.bat = {{-0.66f, 0.68f, 0.56f}, -90, 54, 30};
    stroke.extension.pelvis = {6, -76, 0};
    stroke.extension.chest = {0, -32, -8};
    stroke.extension.head = {-6, -130, 0};
    stroke.extension.bat = {{-0.84f, 1.1f, -0.08f}, -90, 58, 130};
    // Only the height changes, so the hips rise from 0.56 while staying over the same spot.
    stroke.finish.hips.y = 0.6f;
    stroke.finish.pelvis = {-2, -92, 0};
    stroke.finish.chest = {-10, -52, -8};
    stroke.finish.head = {-24, -160, 0};
    stroke.finish.leadElbow = {-0.6f, -0.8f, 0.2f};
    stroke.finish.bat = {{-0.12f, 1.36f, -0.28f}, -110, 40, 270};
    return stroke;
}

// Lays one stroke out over a second. `playedAt` changes the length of the clip but not the share
// at which the bat meets the ball.
engine::Clip BakeStroke(std::string name, float playedAt, const Stroke& stroke) {
    const float contact = kStrokeSeconds * kContactShare;
    // A little past halfway between backlift and contact, before the foot and bat are corrected.
    Posture downswing = Mix(kBacklift, stroke.contact, 0.55f);
    // Both ends of the stride are on the ground, so a plain mix would drag the foot along it.
    downswing.leftFoot.at.y = 0.07f;
    // Holds the bat back behind the body: for the straight drive the mix alone would already have
    // brought it to about -63.
    downswing.bat.swing = -88;
    // He holds the pose for the cameras, then lets the bat sink a little.
    const Posture held = Mix(stroke.finish, stroke.extension, 0.14f);
    // The keys fall at 0, 0.0425, 0.085, 0.175, 0.445 and 1. They must stay in this order, so
    // contact has to come before 0.64.
    return Bake(std::move(name), kStrokeSeconds,
                Through({{0, kBacklift},
                         {contact / 2, downswing},
                         {contact, stroke.contact},
                         {contact + 0.09f, stroke.extension},
                         {contact + 0.36f, stroke.finish},
                         {kStrokeSeconds, held}}),
                {.playedAt = playedAt, .grip = Grip::BothHands});
}

engine::Clip Ready() {
    Posture lifted = kStance;
    lifted.hips.y += 0.012f;
    // The grip and the swing change together, so the bat rises and tips back while the feet stay
    // planted.
    lifted.bat.grip += engine::Vec3{0.03f, 0.07f, 0};
    lifted.bat.swing -= 12;
    // Two taps, then a rest: the last two keys are equal, so he stands still from 0.9 to 1.5 and
    // the loop closes on the stance.
    const Movement tapping = Through(
        {{0, kStance}, {0.3f, lifted}, {0.45f, kStance}, {0.75f, lifted}, {0.9f, kStance}, {1.5f, kStance}});
    return Bake("Ready", 1.5f, tapping, {.loopFrom = 0, .grip = Grip::BothHands});
}

// Plays from the stance to the raised bat and isn't marked to loop, as a stroke takes over from
// its last posture.
engine::Clip Backlift() {
    return Bake("Backlift", 0.4f, Through({{0, kStance}, {0.4f, kBacklift}}), {.grip = Grip::BothHands});
}

}  // namespace

const Set& Striker() {
    // The number beside each stroke is the speed it must be played at to last one second. The
    // lofted drives reuse the plain ones, so a change to a drive changes its slog too.
    static const Set set = MakeSet({
        Ready(),
        Backlift(),
        BakeStroke("Cover_Drive", 2.8f, CoverDrive()),
        BakeStroke("Cover_Slog", 3, Lofted(CoverDrive())),
        BakeStroke("Straight_Drive", 2.8f, StraightDrive()),
        BakeStroke("Straight_Slog", 4, Lofted(StraightDrive())),
        BakeStroke("Sweep_Drive", 1.6f, Sweep()),
        BakeStroke("Sweep_Slog", 2, SlogSweep()),
    });
    return set;
}

}  // namespace art::clips

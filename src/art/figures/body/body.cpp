/*
 * Models a figure's body as Shells, tubes of rings listed from the bottom up, each tied to one or
 * two joints of the rig. Tailor holds the outfit and the level of detail, and its methods append
 * torso, limbs, shoes and bat to one MeshBuilder. Colours are only named by Paint slot, so one
 * mesh serves any kit or player. BodyMesh joins this body to the head and keeps each finished mesh
 * for reuse.
 */
#include "art/figures/body/body.h"

#include <map>

#include "art/figures/body/head.h"
#include "art/figures/body/shell.h"
#include "art/figures/rig.h"

namespace art {

using namespace engine;
using namespace rig;
using enum Paint;

namespace {

/// Builds one outfit at one level of detail.
class Tailor {
public:
    Tailor(MeshBuilder& mesh, Outfit outfit, Detail detail)
        : mesh_(mesh), outfit_(outfit), near_(detail == Detail::Near) {}

    void AddBody() {
        AddTorso();
        for (const Side& side : {kLeftSide, kRightSide}) {
            AddArm(side);
            AddHand(side);
            AddLeg(side);
            AddShoe(side);
        }
        if (outfit_ == Outfit::Batter) AddBat();
    }

private:
    bool IsPadded() const { return outfit_ == Outfit::Batter || outfit_ == Outfit::Keeper; }

    /// The far form has four sides, which need to be squarer to keep the same bulk.
    Shell Limb(std::vector<Shell::Ring> rings, Joint joint, Joint other, float x) const {
        return {std::move(rings), near_ ? 7 : 4, joint, other, x, near_ ? 1.f : 0.45f};
    }

    void AddTorso() {
        // A ring gives height, half width, half depth, forward offset and then the share of the
        // second joint. The 1 ties seat and hem wholly to the hips, while 0.45 at the near form's
        // waist lets the torso bend between hips and chest.
        const Shell::Ring seat{0.87f, 0.13f, 0.1f, -0.01f, 1}, hem{1.02f, 0.186f, 0.126f, -0.004f, 1};
        const Shell::Ring chest{1.42f, 0.212f, 0.138f, 0.012f}, shoulders{1.555f, 0.212f, 0.098f, -0.008f};
        if (!near_) {
            Shell{{seat, hem, chest, shoulders, {1.61f, 0, 0}}, 4, Chest, Hips, 0, 0.3f}.AddBandsTo(
                mesh_, {Trousers, Shirt, Shirt, Trim});
            return;
        }
        const Shell torso{.rings = {{0.83f, 0, 0, 0, 1},
                                    seat,
                                    hem,
                                    {1.17f, 0.168f, 0.116f, 0.004f, 0.45f},
                                    {1.355f, 0.202f, 0.135f, 0.012f},
                                    chest,
                                    shoulders,
                                    {1.612f, 0.092f, 0.08f, -0.008f},
                                    {1.645f, 0.076f, 0.074f, -0.012f}},
                          .joint = Chest,
                          .other = Hips,
                          .roundness = 0.7f};
        torso.AddTo(mesh_, [](int band, int face) {
            // Band 0 lies between the first two rings. Faces count from 0 at the front round both
            // sides to the back, so face 2 in bands 2 and 3 is a matching panel on the left and
            // right.
            if (band <= 1) return Trousers;
            const bool isPanel = band < 4 && face == 2, isChestBand = band == 4 && face <= 2;
            const bool isYoke = band == 6 && face == 2, isCollar = band == 7;
            return isPanel || isChestBand || isYoke || isCollar ? Trim : Shirt;
        });
    }

    void AddArm(const Side& side) {
        const Shell::Ring wrist{0.9f, 0.033f, 0.036f, 0, 1}, elbow{kElbowY, 0.048f, 0.052f, 0, 0.5f};
        const Shell::Ring cuff{1.3f, 0.063f, 0.068f}, deltoid{1.48f, 0.07f, 0.078f};
        // The two top rings shift towards the body, by 0.018 and then 0.05, so the arm slopes in
        // to meet the torso.
        const Shell::Ring shoulder{1.54f, 0.066f, 0.066f, 0, 0, -side.sign * 0.018f},
            top{1.572f, 0, 0, 0, 0, -side.sign * 0.05f};
        const float x = side.sign * kShoulderX;
        if (!near_)
            return Limb({wrist, elbow, deltoid, top}, side.arm, side.forearm, x)
                .AddBandsTo(mesh_, {Sleeve, Shirt, Shirt});
        Limb({wrist,
              {1.12f, 0.052f, 0.055f, 0, 1},
              elbow,
              cuff,
              {1.335f, 0.067f, 0.072f},
              deltoid,
              shoulder,
              top},
             side.arm, side.forearm, x)
            .AddBandsTo(mesh_, {Sleeve, Sleeve, Sleeve, Trim, Shirt, Shirt, Shirt});
    }

    void AddHand(const Side& side) {
        const float x = side.sign * kShoulderX;
        if (!IsPadded()) {
            Shell{{{0.765f, 0, 0}, {0.82f, 0.036f, 0.062f, 0.004f}, {0.91f, 0.036f, 0.04f}},
                  4,
                  side.forearm,
                  0,
                  x,
                  0.7f}
                .AddTo(mesh_, Skin);
            return;
        }
        // Bulk scales the fingers and palm but not the size of the ring at the wrist, which has to
        // keep fitting the forearm.
        const float bulk = outfit_ == Outfit::Keeper ? 1.3f : 1;
        const Shell glove = Limb({{kHandY - 0.075f * bulk, 0, 0},
                                  {kHandY - 0.04f * bulk, 0.056f * bulk, 0.066f * bulk},
                                  {kHandY + 0.05f, 0.058f * bulk, 0.066f * bulk},
                                  {kHandY + 0.14f, 0.045f, 0.048f}},
                                 side.forearm, Hips, x);
        if (outfit_ == Outfit::Keeper)
            glove.AddBandsTo(mesh_, {Trim, Trim, White});
        else
            glove.AddBandsTo(mesh_, {White, White, Trim});
    }

    void AddLeg(const Side& side) {
        const float x = side.sign * kThighX;
        const Shell::Ring ankle{0.085f, 0.055f, 0.06f, 0, 1}, knee{kKneeY, 0.07f, 0.078f, 0.005f, 0.5f};
        const Shell::Ring calf{0.39f, 0.071f, 0.082f, -0.01f, 1}, thigh{0.82f, 0.098f, 0.11f};
        const Shell::Ring hip{1.02f, 0.078f, 0.1f};
        std::vector<Shell::Ring> rings =
            near_ ? std::vector{ankle, calf, knee, thigh, hip} : std::vector{ankle, knee, {1, 0.095f, 0.11f}};
        if (IsPadded()) {
            // The pad takes the place of the lower leg, so the ankle and calf rings go. The test
            // is strict to keep the knee ring, from which the thigh then starts inside the pad.
            std::erase_if(rings, [](const Shell::Ring& ring) { return ring.y < kKneeY; });
            AddPad(side);
        }
        Limb(rings, side.thigh, side.shin, x).AddTo(mesh_, Trousers);
    }

    void AddPad(const Side& side) {
        const float top = outfit_ == Outfit::Batter ? 0.76f : 0.66f;
        // The shin is the first joint here, the reverse of the leg. The lower three rings move
        // with the shin alone, and the upper two lean 0.4 and 0.85 towards the thigh, so the flap
        // above the knee follows it when the leg bends.
        Shell pad = Limb({{0.09f, 0.078f, 0.082f, 0.014f},
                          {0.44f, 0.094f, 0.102f, 0.012f},
                          {0.48f, 0.09f, 0.1f, 0.016f},
                          {0.57f, 0.098f, 0.108f, 0.028f, 0.4f},
                          {top, 0.094f, 0.1f, 0.034f, 0.85f}},
                         side.shin, side.thigh, side.sign * kThighX);
        pad.AddTo(mesh_, [&](int band, int face) {
            if (band == 1) return Trim;
            // The back stays in the trousers' colour: with seven sides that is faces 3 and 4,
            // which both fold to 3, and with four sides it is face 2.
            return face == pad.sides / 2 ? Trousers : Pads;
        });
    }

    void AddShoe(const Side& side) {
        const Shell::Ring sole{0, 0.056f, 0.148f, 0.062f}, welt{0.024f, 0.06f, 0.152f, 0.062f};
        const Shell::Ring toes{0.062f, 0.054f, 0.136f, 0.05f}, ankle{0.125f, 0.044f, 0.056f};
        const float x = side.sign * kThighX;
        if (!near_) return Shell{{sole, ankle}, 4, side.foot, 0, x, 0.3f}.AddTo(mesh_, Shoes);
        Shell{{{0, 0, 0, 0.06f}, sole, welt, toes, ankle}, 6, side.foot, 0, x, 0.6f}.AddBandsTo(
            mesh_, {Dark, Trim, Shoes, Shoes});
    }

    /// Its face is towards +z and its spine behind.
    void AddBat() {
        const auto ring = [](float below, float halfWidth, float halfDepth) {
            // Heights are measured down from the hand. The ring's middle moves back by half of its
            // half depth, so a thicker ring swells mostly behind: at 0.042 the front reaches 0.037
            // and the back -0.047.
            return Shell::Ring{kHandY - below, halfWidth, halfDepth, 0.016f - halfDepth * 0.5f};
        };
        // The handle's lowest ring is 0.19 below the hand and the blade's top 0.17, so they
        // overlap by 0.02 and leave no gap.
        Shell{{ring(0.19f, 0.021f, 0.021f), ring(-0.11f, 0.021f, 0.021f), ring(-0.115f, 0, 0)},
              5,
              Prop,
              0,
              kShoulderX}
            .AddTo(mesh_, Dark);
        const Shell blade{.rings = {ring(kBatToe, 0, 0), ring(kBatToe - 0.01f, 0.068f, 0.022f),
                                    ring(kBatSweetSpot, 0.072f, 0.042f), ring(0.42f, 0.072f, 0.03f),
                                    ring(0.23f, 0.07f, 0.02f), ring(0.17f, 0.02f, 0.02f)},
                          .sides = 5,
                          .joint = Prop,
                          .x = kShoulderX,
                          .roundness = 0.3f};
        // Face 1 is the bat's edge on either side, so the trim shows only on the front and the
        // back.
        blade.AddTo(mesh_, [](int band, int face) { return band == 3 && face != 1 ? Trim : Willow; });
    }

    MeshBuilder& mesh_;
    Outfit outfit_;
    bool near_;
};

}  // namespace

const MeshPtr& BodyMesh(Outfit outfit, Detail detail, bool hasPonytail) {
    static std::map<std::tuple<Outfit, Detail, bool>, MeshPtr> meshes;
    // A new combination gets an empty entry, which is filled once and shared from then on. A
    // std::map never moves its entries, so references returned earlier stay valid.
    MeshPtr& mesh = meshes[{outfit, detail, hasPonytail}];
    if (!mesh) {
        mesh = Mesh::Make([=](MeshBuilder& builder) {
            Tailor(builder, outfit, detail).AddBody();
            AddHead(builder, outfit, detail);
            if (hasPonytail) AddPonytail(builder);
        });
    }
    return mesh;
}

}  // namespace art

/*
 * Turns a `VenueDesign` into scene objects. `AddStadium` fetches the shared `Model` of the design,
 * lets the design fill in the lighting, then hangs up one child per mesh layer with the material
 * that layer needs. The meshes are filled late: the first one needed runs the design's `build`
 * over a single `Site`, and each mesh then moves its own layer out of it. Stadiums of the same
 * venue share one set of meshes.
 */
#include "art/stadium/stadium.h"

#include <map>

#include "art/ground_plan.h"
#include "art/stadium/crowd.h"
#include "art/stadium/field.h"
#include "art/stadium/scenery.h"
#include "art/stadium/signs.h"
#include "data/master_list.h"
#include "engine/render/quality.h"
#include "match/field/ground/stadium_dressing.h"

namespace art {

using namespace engine;

namespace {

const VenueDesign& DesignOf(Venue venue) {
    return venue == Venue::Bowl ? kBowl : venue == Venue::Pavilion ? kPavilion : kArena;
}

/// A venue's meshes. The first one to be drawn builds the whole site, and each then takes its own layer.
class Model {
public:
    explicit Model(const VenueDesign& design) : design_(design) {}

    static Model& Of(const VenueDesign& design) {
        static std::map<const VenueDesign*, Model> models;
        // The mesh callbacks hold `this`, so a model must not move; `try_emplace` builds it inside
        // its map node, whose address is stable.
        return models.try_emplace(&design, design).first->second;
    }

    // These are initialised before `design_`, `site_` and `built_`, which their callbacks use, so
    // no callback may run until the constructor is done.
    const MeshPtr grass = Layer(&Site::grass), solid = Layer(&Site::solid), detail = Layer(&Site::detail),
                  lamps = Layer(&Site::lamps), crowd = Layer(&Site::crowd), sponsors = Layer(&Site::sponsors),
                  scoreboard = Layer(&Site::scoreboard), clouds = Layer(&Site::clouds),
                  glow = Layer(&Site::glow);

private:
    MeshPtr Layer(MeshBuilder Site::*layer) {
        return Mesh::Make([this, layer](MeshBuilder& builder) {
            if (!std::exchange(built_, true)) design_.build(site_);
            builder = std::move(site_.*layer);
        });
    }

    const VenueDesign& design_;
    Site site_;
    bool built_ = false;
};

void AddScoreboard(Object& stadium, MeshPtr screens) {
    const Material ownBadge = ScoreboardArtwork("Welcome to the cricket", "");
    Object& scoreboard = stadium.AddChild("scoreboard");
    scoreboard.Add<MeshRenderer>(std::move(screens), ownBadge);
    auto& artwork = scoreboard.Add<SetScoreboardImage>().scoreboardMaterials;
    // The badge goes in first, so there is an entry even without a master list.
    artwork.push_back({ownBadge, ""});
    if (!MasterList::masterList) return;
    for (const League& league : MasterList::masterList->leagues)
        artwork.push_back({ScoreboardArtwork(league.displayName, league.logo), league.name});
}

}  // namespace

Object& AddStadium(Object& parent, Venue venue) {
    const VenueDesign& design = DesignOf(venue);
    const Model& model = Model::Of(design);
    Object& stadium = parent.AddChild(design.name);
    design.light(stadium.Add<Lighting>());

    const auto add = [&](const char* name, const MeshPtr& mesh, const Material& material) -> MeshRenderer& {
        return stadium.AddChild(name).Add<MeshRenderer>(mesh, material);
    };
    add("grass", model.grass, {.texture = GrassTexture()});
    add("structure", model.solid, {});
    // Poles and flags are single sheets that can be seen from either side.
    add("trimmings", model.detail, {.doubleSided = true}).lowestQuality = Quality::kMedium;
    add("lamps", model.lamps, {.lit = false});
    add("sponsors", model.sponsors, {.texture = SponsorBoards(), .lit = false});
    add("clouds", model.clouds, Material::Overlay(kWhite, CloudTexture())).material.order = -5;
    add("glow", model.glow,
        {.texture = HaloTexture(), .blend = Blend::Additive, .lit = false, .fogged = false});
    stadium.AddChild("crowd").Add<Crowd>(model.crowd);
    AddPitch(stadium);
    AddScoreboard(stadium, model.scoreboard);
    return stadium;
}

Object& AddStadiums(Object& parent) {
    Object& stadiums = parent.AddChild("stadiums");
    auto& lottery = stadiums.Add<SwitchStadiums>();
    for (const Venue venue : {Venue::Bowl, Venue::Pavilion, Venue::Arena}) {
        Object& stadium = AddStadium(stadiums, venue);
        // The bowl is the one showing until `SwitchStadiums` makes its choice; all three are
        // registered with it, active or not.
        stadium.SetActive(venue == Venue::Bowl);
        lottery.stadiums.emplace_back(stadium);
    }
    return stadiums;
}

Object& AddSightScreen(Object& parent, int end) {
    static const auto mesh = Mesh::Make([](MeshBuilder& b) {
        const Vec2 size{plan::kScreenWidth, plan::kScreenHeight};
        Panel(b, Vec3{0}, size);
        // The frame takes its colour from the picture's border.
        b.uv = {Vec2{0}, Vec2{0}};
        b.color = kWhite.Shaded(0.7f);
        // Centred 0.3 back and 0.5 deep, so its front lies 0.05 behind the picture and the two do
        // not flicker.
        b.Box(kForward * 0.3f, {size, 0.5f});
    });
    Object& screen = parent.AddChild("sight screen", {0, plan::kScreenHeight / 2, end * plan::kScreenZ});
    // `Panel` faces -z, which is towards the middle at end 1 but away from it at end -1, hence the
    // half turn.
    screen.SetLocalRotation(AngleAxis(end > 0 ? 0 : 180, kUp));
    screen.Add<MeshRenderer>(mesh, SightScreenMaterials()[0]);
    return screen;
}

}  // namespace art

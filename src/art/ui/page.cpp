/*
 * Builds the frame of a screen and the cover behind it. The constructor for a whole scene makes a
 * layer with a backdrop and a box, then delegates to the other one, which fills that box with
 * header, body and foot. Only then can the back button be added, since it goes into the header.
 */
#include "art/ui/page.h"

#include "art/stadium/backdrop.h"
#include "art/ui/basics.h"

namespace art {
namespace {

using engine::Object;

Object& NewScreen(engine::Scene& scene, Backdrop backdrop) {
    Node<> layer = Layer(scene.Root(), "page").Blocking();
    AddBackdrop(layer, backdrop);
    return Box(layer, "screen");
}

}  // namespace

Node<> AddBackdrop(Object& parent, Backdrop backdrop) {
    Node<> cover = Box(parent, "backdrop").Floating(engine::kMiddle).Fill();
    if (backdrop == Backdrop::Stadium || backdrop == Backdrop::Showcase) {
        // The stadium is built in the current scene, not under the cover, which only tints it.
        engine::Scene scene(engine::Scenes::CurrentName(), engine::Scenes::Root());
        StadiumBackdrop(scene);
    }
    if (backdrop == Backdrop::Veil || backdrop == Backdrop::Stadium)
        cover.Gradient(kNight.WithAlpha(0.66f), kNight.WithAlpha(0.6f));
    // Height must follow Fill, which sets both lengths.
    if (backdrop == Backdrop::Showcase)
        Box(cover, "dusk")
            .At(engine::kBottom)
            .Fill()
            .Height(400)
            .Gradient(kNight.WithAlpha(0), kNight.WithAlpha(0.85f));
    if (backdrop == Backdrop::Drawn) {
        cover.Plate().picture = "pictures/backdrop.svg";
        cover.Plate().scaling = engine::Image::Scaling::Cover;
    }
    return cover;
}

Page::Page(engine::Scene& scene, std::string titleText, const PageOptions& options)
    : Page(NewScreen(scene, options.backdrop), std::move(titleText)) {
    // The scene's name is copied, since the options may be gone by the time of the click.
    if (!options.back.empty()) AddBack().OnClick([target = options.back] { engine::Scenes::Load(target); });
}

Page::Page(Object& screen, std::string titleText) : root(Ensure<engine::Widget>(screen)) {
    root.AsColumn().Gap(kGap).Pad({kPageMargin, 22, kPageMargin, 24});
    header = Row(root, 20).Named("header").Height(kTargetSize);
    title = Heading(header, std::move(titleText), kTitleSize).Named("title").Shadowed();
    topBar = Row(header, 12).Named("top bar").Width(engine::kFit);
    // Moves the spacer between title and top bar. AddBack later inserts at 0, which gives back,
    // title, spacer, top bar.
    Spacer(header).Self().SetSiblingIndex(1);
    body = Column(root).Named("body").Fill();
    foot_ = Row(root).Named("foot").Pad({6, 0});
    footer = Row(foot_, 12).Named("footer").Fill();
}

Node<engine::Image> Page::Section(std::string sectionTitle) const {
    return art::Section(body, std::move(sectionTitle));
}

}  // namespace art

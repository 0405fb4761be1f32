/*
 * Lays out a newspaper page: a decorated masthead on the left, the article on the right and the
 * buttons in the footer. The widgets are handed to one DownloadNewsText component, and the buttons
 * call back into it to change the article or follow its link.
 */
#include "art/ui/kit.h"
#include "scenes/services/services.h"
#include "services/content/download_news_text.h"

void scenes::BuildNews(engine::Scene& scene) {
    art::Page page(scene, "NEWS", {.back = "Menu"});
    auto& news = scene.Add("news").Add<DownloadNewsText>();
    auto sheet = art::Panel(page.body).Fill().AsRow().Gap(40).Pad({20, 20, 40, 20});

    auto masthead = art::Box(sheet).Width(engine::Share(0.32f)).Gradient(art::kControl, art::kRaised);
    masthead.Round(art::kRadius).Clipped();
    art::Picture(masthead, "pictures/adverts/rays.svg")->scaling = engine::Image::Scaling::Cover;
    auto brand = art::Column(masthead, 0).Justify(engine::Align::Center).Pad(art::kPanelPadding);
    art::Icon(brand, art::icon::kNews, 130, art::kAccent).At(engine::kMiddle);
    art::Heading(brand, "THE DAILY", 44).Centered();
    art::Heading(brand, "CHASE", 110).Centered();

    auto article = art::Column(sheet).Fill().Pad({0, art::kPanelPadding});
    news.pageText = art::Chip(article, "LATEST").At(engine::kTopLeft);
    news.headlineText = art::Heading(article, "", 60);
    art::Divider(article);
    // This wording stands until the component writes something else, so a page without an article
    // still reads sensibly.
    news.newsText = art::Paragraph(art::ScrollList(article), "There is no news today.", 26).Ink(art::kPaper);

    // The handlers refer to the component itself, which belongs to an object in the scene and so
    // outlives this function. No range is checked here: stepping past either end is left to
    // ChangeArticle.
    news.prevButton = art::SecondaryButton(page.footer, "PREVIOUS", "previous", art::icon::kBack)
                          .OnClick(news.Guard([&news] { news.ChangeArticle(-1); }));
    news.linkoutButton = art::SecondaryButton(page.footer, "READ MORE", "link", art::icon::kLink)
                             .OnClick(news, &DownloadNewsText::Linkout)
                             .Hidden();
    news.nextButton = page.Main("NEXT").OnClick(news.Guard([&news] { news.ChangeArticle(1); }));
}

/*
 * Shows news articles one at a time, starting from the copy kept in the preferences and replacing
 * it when a download succeeds. Both paths end in OfflineNews, which parses the kept text and hands
 * the articles to LoadArticlesIntoPage. From there ChangeArticle keeps the index in range and
 * ShowArticle splits an article into headline, body and link. The texts written in the scene must
 * be captured before the first of these steps overwrites them.
 */
#include "services/content/download_news_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/debug.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "platform/preferences.h"
#include "services/content/download.h"
#include "services/links/links.h"

namespace {

constexpr RefreshThrottle kThrottle{.preference = "NewsDownloadTime", .minutes = 60};

}  // namespace

std::vector<std::string> DownloadNewsText::ParseArticles(std::string_view articles) {
    std::vector<std::string> parsed;
    std::string article;
    const auto lines = engine::Split(articles, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        if (engine::Trim(lines[i]) == "---") {
            // Only a separator stores an article, so text after the last "---" is dropped, and a
            // text without one gives no articles at all. "A", "---", "x", "B", "---" yields "A"
            // and "B", each with its line break.
            parsed.push_back(std::exchange(article, ""));
            // Together with the loop's own step, this passes over the line after the separator.
            ++i;
        } else {
            article += lines[i] + '\n';
        }
    }
    return parsed;
}

void DownloadNewsText::OnStart() {
    // Taken before anything else writes to these widgets, since ShowOwnPage later restores from
    // it.
    ownPage_ = {newsText->text, headlineText ? headlineText->text : "", pageText ? pageText->text : ""};
    // The name includes the address, so pages with different addresses keep separate copies.
    const bool isKept = platform::Prefs().HasKey(CacheName());
    // Until the first download answers, nothing has failed yet: the notice would only flash up and go.
    isKept ? OfflineNews() : LoadArticlesIntoPage({"Fetching the news..."});
    // With nothing kept, the throttle alone would claim "no connection" for the first hour of every UTC day.
    if (kThrottle.IsDue() || !isKept) Run(GetTextFromWWW());
}

engine::Routine DownloadNewsText::GetTextFromWWW() {
    platform::HttpResponse answer;
    const platform::HttpRequest request{url};
    co_await Download(request, answer);
    if (answer.Ok()) {
        platform::Prefs().SetString(CacheName(), answer.body);
        // Marked on success alone, so a failed download does not hold back the next attempt.
        kThrottle.MarkRefreshed();
    } else {
        Debug::LogError("Error with news loading: " + answer.error);
    }
    // After a failure this shows the kept copy again if there is one, and the "no connection"
    // notice otherwise.
    OfflineNews();
}

void DownloadNewsText::OfflineNews() {
    if (!platform::Prefs().HasKey(CacheName()))
        return LoadArticlesIntoPage({"No connection, couldn't download the news."});
    LoadArticlesIntoPage(ParseArticles(platform::Prefs().GetString(CacheName())));
}

void DownloadNewsText::LoadArticlesIntoPage(std::vector<std::string> articles) {
    newsArticles = std::move(articles);
    currentArticle = 0;
    // Paging shows nothing then, which would leave "Fetching the news..." or an older article up.
    if (newsArticles.empty()) return ShowOwnPage();
    ChangeArticle(0);
}

void DownloadNewsText::ChangeArticle(int increment) {
    const int count = static_cast<int>(newsArticles.size());
    if (count == 0) return;
    currentArticle += increment;
    if (currentArticle + increment > count) {
        nextButton->interactable = false;
    } else if (currentArticle + increment < 0) {
        // Stepping back from article 1 lands on 0, and 0 - 1 is below zero, so the button goes
        // dead as the first article appears.
        prevButton->interactable = false;
    } else {
        prevButton->interactable = nextButton->interactable = true;
    }
    // The step may have gone past either end, and the index is used on newsArticles below. With 4
    // articles, 4 becomes 3 and -1 becomes 0.
    currentArticle = std::clamp(currentArticle, 0, count - 1);
    // Whichever button was just used up, the other must still lead back.
    if (currentArticle > 0) prevButton->interactable = true;
    if (currentArticle < count - 1) nextButton->interactable = true;

    if (pageText) pageText->text = fmt::format("{} / {}", currentArticle + 1, count);
    ShowArticle(newsArticles[currentArticle]);
}

void DownloadNewsText::ShowOwnPage() {
    newsText->text = ownPage_.news;
    if (headlineText) headlineText->text = ownPage_.headline;
    if (pageText) pageText->text = ownPage_.page;
    // Without this, Linkout would still open the link of the article shown before.
    linkoutURL.clear();
    if (linkoutButton) linkoutButton->Self().SetActive(false);
}

void DownloadNewsText::ShowArticle(const std::string& article) {
    const auto parts = engine::Split(article, '|');
    // A missing or unusable link becomes empty, which hides the button on the next line.
    linkoutURL = parts.size() > 1 ? platform::WebAddress(parts[1]).value_or("") : "";
    if (linkoutButton) linkoutButton->Self().SetActive(!linkoutURL.empty());

    newsText->text = parts[0];
    if (!headlineText) return;
    const std::string_view whole = engine::Trim(parts[0]);
    const size_t lineEnd = whole.find('\n');
    const bool hasHeadline = lineEnd != std::string_view::npos;
    // "Cup final\nWe won" gives the headline "Cup final" and the body "We won". An article of one
    // line goes to the body whole and leaves the headline empty.
    headlineText->text = hasHeadline ? engine::Trim(whole.substr(0, lineEnd)) : "";
    newsText->text = hasHeadline ? engine::Trim(whole.substr(lineEnd)) : whole;
}

void DownloadNewsText::Linkout() {
    OpenDownloadedAddress(linkoutURL);
}

#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/server_settings.h"

/// Pages through the news, which it keeps for offline reading and refreshes at most once an hour.
class DownloadNewsText : public engine::Component {
public:
    std::string url = ServerSettings::ContentURL("/temp/news.txt");
    engine::Ref<engine::Text> newsText;
    /// Optional. When set, it takes the first line of an article that has more.
    engine::Ref<engine::Text> headlineText;
    /// Optional; "2 / 4".
    engine::Ref<engine::Text> pageText;
    engine::Ref<engine::Button> prevButton, nextButton;
    /// Optional.
    engine::Ref<engine::Button> linkoutButton;

    std::vector<std::string> newsArticles;
    int currentArticle = 0;
    std::string linkoutURL;

    /// An article ends at a "---" line; the line after that is skipped.
    static std::vector<std::string> ParseArticles(std::string_view articles);

    void OnStart() override;
    void ChangeArticle(int increment);
    void Linkout();

private:
    engine::Routine GetTextFromWWW();
    void OfflineNews();
    void LoadArticlesIntoPage(std::vector<std::string> articles);
    void ShowArticle(const std::string& article);
    void ShowOwnPage();
    std::string CacheName() const { return "news" + url; }

    /// The page as its scene wrote it, which says there is no news, for a news text without articles.
    struct Page {
        std::string news, headline, page;
    } ownPage_;
};

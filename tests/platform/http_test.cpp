/*
 * Fetches pages from a local test server and from the bundled folder, and checks what reaches the
 * caller. Fetch sends one request and polls until the answer comes, so each call has its own
 * client and time limit. A failed answer carries a reason and an empty body.
 */
#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "platform/curl_http.h"
#include "support/content_server.h"

namespace {

using platform::HttpRequest;
using platform::HttpResponse;
using test::ContentServer;

HttpResponse Fetch(const HttpRequest& request, double timeLimitSeconds = 20) {
    platform::CurlHttp http(timeLimitSeconds);
    std::optional<HttpResponse> answer;
    http.Get(request, [&](const HttpResponse& response) { answer = response; });
    // The callback may run only from Poll, never inside Get.
    EXPECT_FALSE(answer) << "answered inside the request";
    test::StepUntil([&] { http.Poll(); }, [&] { return answer.has_value(); });
    return *answer;
}

TEST(Http, FollowsRedirectsToTextAndPictures) {
    ContentServer server;
    // The literal is split because the C of the next word is a hex digit and would be read as part
    // of the escape. The leading three bytes are a byte order mark, which the fetched text must
    // lack.
    server.Serve("/news",
                 "\xEF\xBB\xBF"
                 "Caf\xC3\xA9\r\n");
    server.Redirect("/old", server.Url("/news"));
    // The explicit length of 5 keeps the zero byte. The size is beyond the limit for text, which
    // must not apply to pictures.
    const std::string picture =
        std::string("\x89PNG\0", 5) + std::string(platform::CurlHttp::kMostTextBytes, 1);
    server.Serve("/picture", picture);

    EXPECT_EQ(Fetch({" " + server.Url("/old\r\n")}).body, "Caf\xC3\xA9\r\n");
    EXPECT_TRUE(Fetch({server.Url("/picture"), HttpRequest::Content::Picture}).body == picture);
}

TEST(Http, ReportsEveryFaultWithoutABody) {
    using enum ContentServer::Fault;
    const std::pair<ContentServer::Fault, const char*> cases[] = {
        {ErrorStatus, "500"},        {Stall, "Timeout"},   {Drop, "partial"},
        {Oversized, "too large"},    {Binary, "not text"}, {RedirectToFile, "protocol"},
        {RedirectLoop, "redirects"},
    };
    ContentServer server;
    for (const auto& [fault, reason] : cases) {
        server.Fail("/file", fault, "cdl,9\n");
        // Only the stalled case has to run into its limit, so it alone gets a short one.
        const HttpResponse answer = Fetch({server.Url("/file")}, fault == Stall ? 0.2 : 20);
        EXPECT_THAT(answer.error, testing::HasSubstr(reason));
        EXPECT_EQ(answer.body, "") << reason;
    }
}

TEST(Http, RefusesACertificateNobodyVouchesFor) {
    ContentServer server(/*selfSigned=*/true);
    server.Serve("/news", "Hello");
    EXPECT_THAT(Fetch({server.Url("/news")}).error, testing::HasSubstr("certificate"));
    // The connection fails at the certificate, before any request is sent.
    EXPECT_EQ(server.Requests(), 0);
}

TEST(Http, AnswersBarePathsFromTheBundledFolderOnly) {
    for (const char* path :
         {"/temp/set.txt", "/temp/news.txt", "/temp/leveling.csv", "/temp/latestupdate.txt"})
        EXPECT_NE(Fetch({path}).body, "") << path;
    // A bare path may not climb out of the bundled folder, and a file address is refused even for
    // a bundled file.
    EXPECT_FALSE(Fetch({"/../settings.json"}).Ok());
    EXPECT_FALSE(Fetch({"file://" + engine::AssetPath("settings.json")}).Ok());
}

TEST(WebAddress, IsTrimmedAndHttpOnly) {
    // The scheme matches in any case and is handed back as written, without the surrounding
    // blanks.
    EXPECT_EQ(platform::WebAddress(" HTTPS://a.example/b?c=1\r\n"), "HTTPS://a.example/b?c=1");
    for (const char* address : {"", "http://", "file:///etc/passwd", "httpx://a", "javascript:go('http://a')",
                                "--help", "http://a.example; rm -rf .", "http://a.example\nhttp://b.example"})
        EXPECT_FALSE(platform::WebAddress(address)) << address;
}

}  // namespace

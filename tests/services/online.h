/*
 * A stage for code that downloads: it points the deployment's content host at a loopback server
 * and installs an HTTP client that counts unanswered requests. Settle uses that count to run
 * frames until the network is quiet, so tests need no fixed waits. Server settings start from
 * their defaults each time.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/curl_http.h"
#include "platform/deployment.h"
#include "services/server_settings.h"
#include "support/content_server.h"
#include "support/stage.h"

namespace test {

/// A stage whose content host is a server on loopback.
class Online : public Stage {
public:
    Online() {
        // The doubled braces are literal JSON braces to fmt; only the single pair takes the
        // server's address.
        platform::Deployment().Overlay(fmt::format(R"({{"content": {{"host": "{}/"}}}})", server.Url()),
                                       "test");
        platform::Install<platform::HttpClient, CountingHttp>(pending_, 20);
        ServerSettings::settings = ServerSettings::standardSettings;
    }

    /// Makes `path` fail, with a time limit short enough to wait for.
    void Break(const std::string& path, ContentServer::Fault fault, std::string body) {
        server.Fail(path, fault, std::move(body));
        if (fault == ContentServer::Fault::Stall)
            platform::Install<platform::HttpClient, CountingHttp>(pending_, 0.2);
    }

    /// Runs frames until every download has been answered and acted on.
    void Settle() {
        // StepUntil runs a frame before its first check, so a request started in that frame is
        // already counted. The extra frame lets components act on the last answer.
        StepUntil([this] { RunFrames(); }, [this] { return pending_ == 0; });
        RunFrames();
    }

    template <class T>
    T& Make() {
        return Add().Add<T>();
    }

    ContentServer server;

private:
    struct CountingHttp : platform::CurlHttp {
        CountingHttp(int& counter, double timeLimitSeconds) : CurlHttp(timeLimitSeconds), pending(counter) {}

        void Get(const platform::HttpRequest& request, Done done) override {
            ++pending;
            CurlHttp::Get(request, [this, done](const platform::HttpResponse& response) {
                // Counts down before the callback, so a follow-up request made there raises the
                // count again before Settle looks.
                --pending;
                done(response);
            });
        }

        int& pending;
    };

    int pending_ = 0;
};

// The key must already be in the table, since this changes an entry and never adds one.
inline void SetServerSetting(std::string_view key, std::string value) {
    std::ranges::find(ServerSettings::settings, key, &ServerSettings::Table::value_type::first)->second =
        value;
}

}  // namespace test

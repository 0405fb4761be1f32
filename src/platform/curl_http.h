#pragma once

#include <memory>
#include <vector>

#include "platform/http.h"

namespace platform {

/// Downloads a little every frame, so that no server can hold the game up. A bare path, which is what a
/// deployment without a content host asks for, is answered from the bundled content folder.
class CurlHttp : public HttpClient {
public:
    static constexpr size_t kMostTextBytes = 256 << 10;
    static constexpr size_t kMostPictureBytes = 4 << 20;

    explicit CurlHttp(double timeLimitSeconds = 10);
    ~CurlHttp() override;

    void Get(const HttpRequest& request, Done done) override;
    void Poll() override;

private:
    struct Transfer;
    struct Session;

    void Answer(Done done, HttpResponse response);

    long timeLimitMilliseconds_;
    /// Opened by the first download that needs the network.
    std::unique_ptr<Session> session_;
};

}  // namespace platform

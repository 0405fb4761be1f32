#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/client.h"

namespace platform {

struct HttpRequest {
    enum class Content { Text, Picture };

    /// An http or https address, or a path from the content server's root such as "/temp/news.txt".
    std::string url;
    /// A text must be UTF-8 without control characters.
    Content content = Content::Text;
};

struct HttpResponse {
    std::string body;
    /// Why the download failed; empty when it did not.
    std::string error;

    bool Ok() const { return error.empty(); }
};

class HttpClient : public Client {
public:
    using Done = std::function<void(const HttpResponse&)>;

    /// Always answers, within the time limit.
    virtual void Get(const HttpRequest& request, Done done) = 0;
};

/// `address` without surrounding white space, when that is an http or https address. Whatever a download
/// names must pass through here before it is fetched or opened.
std::optional<std::string> WebAddress(std::string_view address);

/// Escapes everything but letters, digits and "-._~".
std::string PercentEncoded(std::string_view text);

}  // namespace platform

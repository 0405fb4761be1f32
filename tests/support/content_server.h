#pragma once

#include <functional>
#include <memory>
#include <string>

namespace test {

/// A real HTTP server on the loopback interface. A path that was given no answer gets status 404.
class ContentServer {
public:
    enum class Fault { ErrorStatus, Stall, Drop, Oversized, Binary, RedirectToFile, RedirectLoop };
    static constexpr Fault kFaults[] = {Fault::ErrorStatus, Fault::Stall,  Fault::Drop,
                                        Fault::Oversized,   Fault::Binary, Fault::RedirectToFile,
                                        Fault::RedirectLoop};

    /// With `selfSigned` it speaks HTTPS, under a certificate that nobody vouches for.
    explicit ContentServer(bool selfSigned = false);
    ~ContentServer();

    void Serve(const std::string& path, std::string body);
    void Redirect(const std::string& path, std::string location);
    /// Where the fault lets a body through, it begins with `body`.
    void Fail(const std::string& path, Fault fault, std::string body);
    /// Answers `path` with `body` only after `Release`; until then its requests wait.
    void Hold(const std::string& path, std::string body);
    void Release();

    std::string Url(const std::string& path = "") const;
    int Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Calls `step` until `done`, leaving real time for the network in between. Throws after half a minute.
void StepUntil(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace test

/*
 * A loopback server answers GET requests from a table of paths that tests fill while it runs. A
 * listener thread accepts connections and handlers look up the answer under a lock; slow or broken
 * bodies are produced later by content providers, outside that lock. Atomic flags let the test
 * thread release or end those waits. StepUntil is the shared polling loop, used here to wait for
 * start-up.
 */
#include "support/content_server.h"

#include <httplib.h>

#include <csignal>

#include "engine/base/assets.h"
#include "platform/curl_http.h"

namespace test {
namespace {

using namespace std::chrono_literals;

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same name and the key signs its own certificate, so no known
    // authority stands behind it. It is valid from an hour ago to an hour ahead, which tolerates
    // small clock differences.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct ContentServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread listener;
    // The test thread and the server's threads both use these three without the mutex, which
    // guards only the answers.
    std::atomic<int> requests = 0;
    std::atomic<bool> closing = false;
    std::atomic<bool> holding = false;
    std::mutex mutex;
    std::map<std::string, Answer> answers;

    void Set(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        // Counts before the lookup, so requests that end in 404 are included.
        ++requests;
        // Without kept-alive connections, no idle client can occupy a server thread.
        response.set_header("Connection", "close");
        const std::lock_guard lock(mutex);
        if (const auto answer = answers.find(request.path); answer != answers.end())
            return answer->second(response);
        response.status = 404;
    }

    /// Promises more than `body`, and then either goes quiet or hangs up.
    void BreakOff(httplib::Response& response, const std::string& body, bool stall) {
        // The announced length is one byte more than is ever sent: a body of 6 bytes is announced
        // as 7. Returning false then ends the connection with the answer incomplete. The provider
        // holds its own copy of the body, since the table entry may be replaced meanwhile.
        response.set_content_provider(body.size() + 1, "text/plain",
                                      [=, this](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          while (stall && !closing) std::this_thread::sleep_for(5ms);
                                          return false;
                                      });
    }
};

ContentServer::ContentServer(bool selfSigned) : state_(std::make_unique<State>()) {
    // The client hangs up on oversized answers; and no proxy of the environment can reach this server.
    std::signal(SIGPIPE, SIG_IGN);
    ::setenv("no_proxy", "127.0.0.1", 1);
    state_->server = selfSigned ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *state_->server;
    server.Get(".*", [this](const auto& request, auto& response) { state_->Handle(request, response); });
    // The system picks a free port, so servers can run side by side. Binding comes before the
    // thread starts because the origin needs the port, and listening blocks its thread.
    const int port = server.bind_to_any_port("127.0.0.1");
    state_->origin = (selfSigned ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port);
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    // Returns only once the server is running, so that requests are accepted and the destructor
    // has a running server to stop.
    StepUntil([] {}, [&] { return server.is_running(); });
}

ContentServer::~ContentServer() {
    // Must come first: stalled and held providers loop until they see this flag, and the listener
    // cannot be joined while they still occupy server threads.
    state_->closing = true;
    state_->server->stop();
    state_->listener.join();
}

void ContentServer::Serve(const std::string& path, std::string body) {
    state_->Set(path, [body](httplib::Response& response) { response.set_content(body, "text/plain"); });
}

void ContentServer::Redirect(const std::string& path, std::string location) {
    state_->Set(path, [location](httplib::Response& response) { response.set_redirect(location); });
}

void ContentServer::Fail(const std::string& path, Fault fault, std::string body) {
    switch (fault) {
        case Fault::ErrorStatus:
            return state_->Set(path, [body](httplib::Response& response) {
                response.status = 500;
                response.set_content(body, "text/plain");
            });
        case Fault::Stall:
        case Fault::Drop:
            return state_->Set(
                path, [=, this](auto& response) { state_->BreakOff(response, body, fault == Fault::Stall); });
        case Fault::Oversized:
            // The answer exceeds the client's constant by exactly the length of the body, so the
            // body must not be empty if it is to go over.
            return Serve(path, body + std::string(platform::CurlHttp::kMostTextBytes, '\n'));
        case Fault::Binary: return Serve(path, body + "\x89PNG\x1A");
        case Fault::RedirectToFile:
            // A client that followed this would leave HTTP and read from the local disk. The body
            // goes unused, as it does for the loop.
            return Redirect(path, "file://" + engine::AssetPath("content/temp/set.txt"));
        case Fault::RedirectLoop: return Redirect(path, path);
    }
}

void ContentServer::Hold(const std::string& path, std::string body) {
    // Set before the answer is installed, so no request can meet the new answer while the gate is
    // open. There is one gate for all held paths, and Release opens it for all of them.
    state_->holding = true;
    // The wait is in the provider, which runs after the answer has been looked up and the lock let go.
    state_->Set(path, [body, this](httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [body, this](size_t, httplib::DataSink& sink) {
            while (state_->holding && !state_->closing) std::this_thread::sleep_for(5ms);
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
    });
}

void ContentServer::Release() {
    state_->holding = false;
}

std::string ContentServer::Url(const std::string& path) const {
    return state_->origin + path;
}

int ContentServer::Requests() const {
    return state_->requests;
}

void StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The step runs at least once, and the deadline is looked at only after a failed check, so a
    // slow step that succeeds does not throw. The steady clock ignores changes to the system time.
    for (step(); !done(); step()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace test

#pragma once

#include <algorithm>
#include <set>

#include "platform/backend/embedded_backend.h"
#include "platform/data_folder.h"

namespace test {

/// The embedded backend, with requests that a test can hold back, fail or answer itself, each by its name.
class ScriptedBackend : public platform::EmbeddedBackend {
public:
    explicit ScriptedBackend(platform::Economy economy)
        : EmbeddedBackend(platform::DeviceFolder() / "backend.sqlite", std::move(economy)) {}

    static ScriptedBackend& Install(platform::Economy economy = platform::Economy::BuiltIn()) {
        return platform::Install<platform::Backend, ScriptedBackend>(std::move(economy));
    }

    /// These are served at once, but their answers wait for `Release`.
    std::set<std::string> held;
    std::map<std::string, platform::BackendError> failing;
    std::map<std::string, platform::FunctionResult> results;
    /// Every request's name, and every function call as its name and arguments.
    std::vector<std::string> requests, calls;

    void Release(const std::string& name) {
        held.erase(name);
        for (const Answer& answer : std::exchange(waiting_[name], {})) Later(answer);
    }

    int Count(const std::string& name) const { return static_cast<int>(std::ranges::count(requests, name)); }

    void RunFunction(std::string name, std::string arguments, On<platform::FunctionResult> done,
                     OnError failed) override {
        calls.push_back(name + arguments);
        if (!results.contains(name)) return EmbeddedBackend::RunFunction(name, arguments, done, failed);
        Later(std::bind(done, results.at(name)));
    }

protected:
    void Send(Request request) override {
        requests.push_back(request.name);
        if (failing.contains(request.name)) return Later(std::bind(request.failed, failing.at(request.name)));
        if (held.contains(request.name)) return waiting_[request.name].push_back(request.serve());
        EmbeddedBackend::Send(std::move(request));
    }

private:
    std::map<std::string, std::vector<Answer>> waiting_;
};

inline const platform::BackendError kOutage{503, platform::BackendError::Unavailable, "Down for repairs"};

}  // namespace test

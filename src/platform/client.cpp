/*
 * Holds this run's clients, one for each interface, and delivers their answers. The templates in
 * the header install and look up clients through the `detail` functions, and `PollClients` gives
 * each its turn.
 */
#include "platform/client.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace platform {
namespace {

struct Installed {
    // Points at an object that lives as long as the program. Compare the objects, not the
    // pointers, as one type may have several.
    const std::type_info* interface;
    std::unique_ptr<Client> client;
};

auto& clients = engine::PerRun<std::vector<Installed>>();

}  // namespace

void Client::Poll() {
    // Requests made by these answers wait for the next frame.
    for (size_t due = answers_.size(); due > 0; --due) {
        const auto answer = std::move(answers_.front());
        // Removed before it runs, so the answer may queue others through `Later`.
        answers_.pop_front();
        engine::Shielded(answer);
    }
}

void detail::InstallClient(const std::type_info& interface, std::unique_ptr<Client> client) {
    std::erase_if(clients, [&](const Installed& c) { return *c.interface == interface; });
    clients.push_back({&interface, std::move(client)});
}

Client* detail::FindClient(const std::type_info& interface) {
    for (const Installed& installed : clients) {
        if (*installed.interface == interface) return installed.client.get();
    }
    return nullptr;
}

void detail::ThrowNoClient(const std::type_info& interface) {
    throw std::logic_error(std::string("no client is installed for ") + interface.name());
}

void PollClients() {
    // Goes by index because an answer may install a client, which can move the vector's elements.
    for (size_t i = 0; i < clients.size(); ++i) engine::Shielded([&] { clients[i].client->Poll(); });
}

}  // namespace platform

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <typeinfo>

namespace platform {

/// A service outside the game: HTTP, adverts, games service, backend. It never answers inside the request.
class Client {
public:
    virtual ~Client() = default;

    /// Delivers the answers that are due. Called once a frame.
    virtual void Poll();

protected:
    /// Runs `answer` in the next `Poll`.
    void Later(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

private:
    std::deque<std::function<void()>> answers_;
};

namespace detail {
void InstallClient(const std::type_info& interface, std::unique_ptr<Client> client);
Client* FindClient(const std::type_info& interface);
[[noreturn]] void ThrowNoClient(const std::type_info& interface);
}  // namespace detail

/// Makes a new `Implementation` this run's `Interface`, in place of any earlier one.
template <class Interface, class Implementation, class... Arguments>
Implementation& Install(Arguments&&... arguments) {
    auto client = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
    Implementation& installed = *client;
    detail::InstallClient(typeid(Interface), std::move(client));
    return installed;
}

/// This run's `Interface`, or null when none is installed.
template <class Interface>
Interface* Find() {
    return static_cast<Interface*>(detail::FindClient(typeid(Interface)));
}

/// This run's `Interface`; throws when none is installed.
template <class Interface>
Interface& Use() {
    Interface* client = Find<Interface>();
    if (!client) detail::ThrowNoClient(typeid(Interface));
    return *client;
}

void PollClients();

}  // namespace platform

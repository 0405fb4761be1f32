#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// What differs between deployments: hosts, keys, service ids. Nested keys are written "adverts.sdkKey".
class DeploymentSettings {
public:
    /// Reads the bundled settings.json.
    DeploymentSettings();

    /// Replaces the values that the JSON text names. Throws, naming `source` and the key but never a value,
    /// on malformed text, an unknown key or a value of the wrong kind.
    void Overlay(std::string_view json, std::string_view source);

    /// Each throws when there is no such setting of that kind.
    const std::string& Text(std::string_view key) const;
    double Number(std::string_view key) const;
    bool Flag(std::string_view key) const;

    using Values = std::map<std::string, std::variant<std::string, double, bool>, std::less<>>;

private:
    template <class T>
    const T& Get(std::string_view key) const;

    Values values_;
};

/// This run's settings.
DeploymentSettings& Deployment();

}  // namespace platform

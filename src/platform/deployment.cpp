/*
 * Holds the deployment's settings as a flat table from dotted keys to text, numbers or flags. The
 * bundled settings.json fills it and thereby fixes which keys exist and of which kind each is.
 * `Overlay` can then replace values but not add any, and the typed getters read them.
 */
#include "platform/deployment.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/assets.h"
#include "engine/base/per_run.h"

namespace platform {
namespace {

using Values = DeploymentSettings::Values;

// Nested groups become dotted keys: {"http": {"limit": 5}} is stored as "http.limit" with 5.0.
// Whole numbers become `double` too, so 5 and 5.0 are the same kind. Null and arrays are refused.
void Flatten(const nlohmann::json& group, const std::string& prefix, std::string_view source,
             Values& values) {
    for (const auto& [name, value] : group.items()) {
        const std::string key = prefix + name;
        if (value.is_object()) {
            Flatten(value, key + ".", source, values);
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number()) {
            values[key] = value.get<double>();
        } else if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else {
            throw std::runtime_error(fmt::format("{}: \"{}\" is no text, number or flag", source, key));
        }
    }
}

Values Parse(std::string_view text, std::string_view source) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Text that does not parse gives a discarded value, which is no object either, so both cases
    // end here.
    if (!json.is_object()) throw std::runtime_error(fmt::format("{}: not a JSON object", source));
    Values values;
    Flatten(json, "", source, values);
    return values;
}

}  // namespace

DeploymentSettings::DeploymentSettings()
    : values_(Parse(engine::ReadAsset("settings.json"), "settings.json")) {}

void DeploymentSettings::Overlay(std::string_view json, std::string_view source) {
    for (const auto& [key, value] : Parse(json, source)) {
        const auto known = values_.find(key);
        if (known == values_.end())
            throw std::runtime_error(fmt::format("{}: unknown setting \"{}\"", source, key));
        // Compares which alternative the variant holds: the text "true" cannot replace a flag.
        if (known->second.index() != value.index()) {
            throw std::runtime_error(fmt::format("{}: \"{}\" has a value of the wrong kind", source, key));
        }
        known->second = value;
    }
}

template <class T>
const T& DeploymentSettings::Get(std::string_view key) const {
    const auto entry = values_.find(key);
    // A missing key and a value of another kind both give null, and so the same error.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    if (!value) throw std::runtime_error(fmt::format("settings.json lacks \"{}\"", key));
    return *value;
}

const std::string& DeploymentSettings::Text(std::string_view key) const {
    return Get<std::string>(key);
}

double DeploymentSettings::Number(std::string_view key) const {
    return Get<double>(key);
}

bool DeploymentSettings::Flag(std::string_view key) const {
    return Get<bool>(key);
}

DeploymentSettings& Deployment() {
    // Filled on first use, so a faulty settings.json throws from the first call that needs a
    // setting.
    static auto& settings = engine::PerRun<std::optional<DeploymentSettings>>();
    if (!settings) settings.emplace();
    return *settings;
}

}  // namespace platform

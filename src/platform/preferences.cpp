/*
 * Keeps numbers and texts in memory and mirrors them to one JSON file. The constructor reads the
 * file once; after that, lookups and changes touch only the map. Changes note in changed_ whether
 * the contents really differ, and Save rewrites the whole file when that flag is up.
 */
#include "platform/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace platform {

Preferences::Preferences(std::string file) : file_(std::move(file)) {
    try {
        if (FileExists(file_)) Load();
    } catch (const IoError& error) {
        engine::LogError(error.what());
    }
}

void Preferences::Load() {
    const auto json = nlohmann::json::parse(ReadFile(file_), nullptr, /*allow_exceptions=*/false);
    // One value of another kind, such as 1.5 or true, condemns the whole file, and none of its
    // keys is loaded. Text that does not parse comes back as a discarded value, which is not an
    // object either.
    const auto isValue = [](const nlohmann::json& v) { return v.is_number_integer() || v.is_string(); };
    if (!json.is_object() || !std::all_of(json.begin(), json.end(), isValue)) {
        const Path kept = SetAside(file_, Path(file_).replace_extension(".damaged"));
        engine::LogError("The preferences were damaged; they are kept as " + kept.string());
        return;
    }
    for (const auto& [key, value] : json.items()) {
        values_[key] = value.is_string() ? Value(value.get<std::string>()) : Value(value.get<int>());
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    // try_emplace leaves an existing entry alone, so the old value can still be compared: 5 over 5
    // changes nothing, the text "5" over the number 5 does.
    changed_ |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::Save() {
    // The flag drops before the write, so a failed write is tried again after the next change and
    // not on every frame.
    if (!std::exchange(changed_, false)) return;
    auto json = nlohmann::json::object();
    for (const auto& entry : values_)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    try {
        // Invalid UTF-8 is replaced, because dump would otherwise throw an exception that is not
        // an IoError.
        ReplaceFile(file_, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } catch (const IoError& error) {
        engine::LogError(error.what());
    }
}

}  // namespace platform

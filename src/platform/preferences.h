#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// The device's key-value store. A key holds a number or a text; read as the other kind it gives the
/// fallback.
class Preferences {
public:
    /// A damaged file is set aside and the store starts empty.
    explicit Preferences(std::string file);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Writes the file if anything changed; a failure is logged. The game calls this after every frame.
    void Save();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::string file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

/// The preferences of this run's data folder.
Preferences& Prefs();

}  // namespace platform

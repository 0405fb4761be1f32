#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

/// Where the game reports what players do. No analytics service is attached, so nothing is kept or sent.
///     KXAnalytics::CustomEvent("Ads", {"Interstitial", "BeforeMatch", 1});
///     KXAnalytics::CustomEvent("six", KXAnalytics::Table{{"batterID", id}});
class KXAnalytics {
public:
    /// A text or a number.
    struct Value {
        Value(const char*) {}
        Value(const std::string&) {}
        Value(std::string_view) {}
        Value(int) {}
        Value(double) {}
    };

    struct Table {
        explicit Table(std::initializer_list<std::pair<std::string_view, Value>>) {}
    };

    static void CustomEvent(std::string_view /*eventId*/, std::initializer_list<Value> /*values*/) {}
    static void CustomEvent(std::string_view /*eventId*/, const Table& /*table*/) {}
};

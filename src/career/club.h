#pragma once

/// A club's identity. Part of the career file, where each member is its number.
struct Club {
    // clang-format off
    enum class ClubCity {
        Sydney, Brisbane, Melbourne, Perth, Adelaide, Canberra, Darwin,
        Chennai, Mumbai, Delhi, Kolkata, Pune, Chandigarh, Bengaluru, Hyderabad
    };
    enum class ClubName { Fire, Warriors, Sharks, United, City, Sparks, Thunder, Speed, Stars, CC, Club, Team, Sports };
    enum class ClubColor { Black, Grey, Orange, Red, Yellow, Green, Blue, Purple, Cyan, Gold, White };
    enum class ClubCrest { Lion, Chevron, Stripes, BatBall, BatBall2, V, Star };
    // clang-format on

    ClubCity city{};
    ClubName name1{};
    ClubName name2{};
    ClubColor color1{};
    ClubColor color2{};
    ClubColor color3{};
    ClubCrest crest{};
};

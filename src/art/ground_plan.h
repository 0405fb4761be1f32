#pragma once

/// The ground's measurements, shared by what is drawn and what the ball meets. The origin is the middle of
/// the pitch at grass level; deliveries travel towards +z. A person stands about 1.9 tall.
namespace art::plan {

inline constexpr float kStumpsZ = 13.2f;  ///< the striker's; the bowler's are at the negative
inline constexpr float kCreaseZ = 12.0f;  ///< popping crease
inline constexpr float kPitchWidth = 4.2f;
inline constexpr float kStumpHeight = 0.9f;
inline constexpr float kStumpSpacing = 0.19f;  ///< between neighbours' centres
inline constexpr float kBallRadius = 0.11f;

inline constexpr float kInnerRingRadius = 30;
inline constexpr float kRopeRadius = 60;
inline constexpr float kBoardsRadius = kRopeRadius + 3;
inline constexpr float kStandsRadius = kRopeRadius + 8;

/// The sight screens behind both ends, which a straight six can crack.
inline constexpr float kScreenZ = kRopeRadius + 5;
inline constexpr float kScreenWidth = 16;
inline constexpr float kScreenHeight = 8;

}  // namespace art::plan

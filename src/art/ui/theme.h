#pragma once

#include "engine/base/color.h"

/// The colours and measures that every screen shares. Measures are in canvas units.
namespace art {

inline constexpr engine::Color kNight = engine::Color::Hex(0x060C1F);  ///< wells, scrims, ink on bright fills
inline constexpr engine::Color kPanel = engine::Color::Hex(0x0D1A3C);
inline constexpr engine::Color kRaised = engine::Color::Hex(0x182B5C);  ///< rows and tiles
inline constexpr engine::Color kControl = engine::Color::Hex(0x26428A);
inline constexpr engine::Color kLine = engine::Color::Hex(0x8FB0FF).WithAlpha(0.16f);
inline constexpr engine::Color kAccent = engine::Color::Hex(0xC9F622);

inline constexpr engine::Color kInk = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color kMuted = engine::Color::Hex(0xA3B4DB);
/// The plate of whatever is selected.
inline constexpr engine::Color kPaper = engine::Color::Hex(0xEEF2FB);

inline constexpr engine::Color kGold = engine::Color::Hex(0xFFC83D);
inline constexpr engine::Color kGood = engine::Color::Hex(0x3DDC84);
inline constexpr engine::Color kBad = engine::Color::Hex(0xF4455A);
inline constexpr engine::Color kSky = engine::Color::Hex(0x3FB6FF);

inline constexpr float kHeroSize = 84;
inline constexpr float kTitleSize = 54;
inline constexpr float kHeadingSize = 34;
inline constexpr float kBodySize = 21;
inline constexpr float kCaptionSize = 15;

inline constexpr float kGap = 16;
inline constexpr float kSmallGap = 8;
inline constexpr float kPanelPadding = 20;
inline constexpr float kPageMargin = 40;
inline constexpr float kRadius = 10;
/// The lean of buttons, tabs and banners.
inline constexpr float kSlant = 0.2f;
/// The least height of anything a finger has to hit.
inline constexpr float kTargetSize = 64;

/// Canvas sort orders.
inline constexpr int kPageOrder = 0;
inline constexpr int kPopupOrder = 100;
inline constexpr int kDialogOrder = 200;
inline constexpr int kToastOrder = 1000;

}  // namespace art

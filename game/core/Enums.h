#pragma once
// The game's shared enumerations and constants.
#include <cstdint>
#include <string_view>

struct Enums {
  enum class CarCurrentSubject : std::int32_t { None = 0, Animation = 1, SubjectTwo = 2, SubjectThree = 3, SaiDao = 4 };

  enum class CarState : std::int32_t { Testing = 0, Idle = 1, GameOver = 2, Vectory = 3, CompleteOneTest = 4, Exercise = 5 };

  enum class TestSubjectTwo : std::int32_t { DCRK = 0, CFTC = 1, BPQB = 2, QXXS = 3, ZJZW = 4 };

  enum class TestSubjectThree : std::int32_t {
    HC = 0, RXHD = 1, TGLK = 2, TGGJZTone = 3, TGGJZTtwo = 4, LKYZW = 5, CC = 6,
    BGCD1 = 7, DT = 8, JJDWCZ = 9, LKZZW = 10, QFXX = 11, ZXXS = 12, KBTC = 13,
  };

  // Gear values are not consecutive; the order of declaration is the lever's order.
  enum class GearCar : std::int32_t { one = 10, two = 30, three = 40, four = 70, five = 120, R = 1 };

  enum class SubjectScore : std::int32_t { stopCarTwo = 5, boardLineTwo = 10, testDeadTwo = 100 };

  // Kept for completeness; nothing reads them.
  static constexpr float oneGearMaxSpeed = 25.0f;
  static constexpr float twoGearMaxSpeed = 0.37f;
  static constexpr float threeGearMaxSpeed = 0.28f;
  static constexpr float fourGearMaxSpeed = 0.155f;
  static constexpr float fiveGearMaxSpeed = 0.09f;
  static constexpr float RGearMaxSpeed = 2.0f;
};

enum class PlayerCameraType : std::int32_t { None = 0, Third = 1, First = 2, CarShape = 3 };

enum class CameraLayer : std::int32_t { Bg = 0, AnimCar = 1, Player = 2, UI = 3 };

// A member's name is the language name given to the localisation store; its value is the
// index of that language's column in the translations.
enum class LanguageName : std::int32_t {
  c_chs = 0, c_english = 1, c_cht = 2, c_japanese = 3, c_korean = 4, c_portuguese = 5, c_russian = 6,
  c_spanish = 7, c_thai = 8, c_vietnamese = 9, c_indonesia = 10, c_french = 11, c_german = 12, None = 13,
};

// The member's name ("c_english"), or "" for a value outside the enum.
std::string_view LanguageNameToString(LanguageName language);
bool IsDefinedLanguageName(std::int32_t value);

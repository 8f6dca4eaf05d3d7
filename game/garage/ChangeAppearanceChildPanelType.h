/*
 * Names the garage pages and gives the enum its text form.
 */
#pragma once
// The garage's tab pages.
#include <span>
#include <string_view>

#include "engine/ui/NamedEnumCodec.h"

enum class ChangeAppearanceChildPanelType { None = 0, Color = 1, Model = 2 };

// Positions must match the enum's values: Model is 2, so "Model" sits at index 2.
inline std::span<const std::string_view> UiEnumNames(ChangeAppearanceChildPanelType) {
  static constexpr std::string_view names[] = {"None", "Color", "Model"};
  return names;
}

UI_NAMED_ENUM_CODEC(ChangeAppearanceChildPanelType)
UI_NAMED_ENUM_CODEC_INLINE_DEFINITION(ChangeAppearanceChildPanelType)

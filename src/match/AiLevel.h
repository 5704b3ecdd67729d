// How strongly the computer plays a colour: "Easy", "Normal" (the priority chain) or "Hard",
// and the stored preference "AiLevel" that the menus read it from.
#pragma once

#include <optional>
#include <string_view>

enum class AiLevel { Easy, Normal, Hard };

namespace ai_level {

inline constexpr const char* kPreference = "AiLevel";

std::string_view Name(AiLevel level);
// The level of that exact name, or nothing.
std::optional<AiLevel> Parse(std::string_view name);
// The level a stored preference names: "Normal" when missing or anything else.
AiLevel FromPreference(const std::optional<std::string_view>& stored);

}  // namespace ai_level

// Team colours and the shapes that go with them.
#include "content/Palette.h"

namespace content {

// Names match exactly, capital included: "Blue" gives its blue, while "blue" or an empty name
// falls through to mid grey. The caller's alpha is passed on unchanged in every case, grey too.
platform::Color TeamColour(std::string_view colour, float alpha) {
  if (colour == "Blue") return {0.16f, 0.42f, 0.86f, alpha};
  if (colour == "Red") return {0.88f, 0.2f, 0.2f, alpha};
  if (colour == "Green") return {0.18f, 0.66f, 0.3f, alpha};
  if (colour == "Yellow") return {0.96f, 0.78f, 0.12f, alpha};
  return {0.5f, 0.5f, 0.5f, alpha};
}

platform::Shape TeamShape(std::string_view colour) {
  using platform::Shape;
  if (colour == "Blue") return Shape::Circle;
  if (colour == "Yellow") return Shape::Triangle;
  if (colour == "Green") return Shape::Square;
  if (colour == "Red") return Shape::Diamond;
  return Shape::None;
}

// The variant is the enumerator's own number, so reordering platform::Shape changes which variant
// each colour asks for.
int TeamShapeVariant(std::string_view colour) { return static_cast<int>(TeamShape(colour)); }

}  // namespace content

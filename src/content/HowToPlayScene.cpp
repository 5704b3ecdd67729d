// How to play: the picture (a yard, a six, a stretch of the path with a safe block, a capture
// and a blocked block) and its lines.
#include "content/HowToPlayScene.h"

#include <string_view>

#include "content/Palette.h"
#include "content/SceneParts.h"
#include "platform/Graphics.h"

namespace content {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Vec2;

namespace {

constexpr float kCell = 1.7f;
constexpr int kPictureOrder = kButtonOrder;

void Piece(platform::SceneManager& s, GameObject& parent, std::string_view colour, Vec2 at,
           float size = 1.15f) {
  Place(s, std::string(colour) + "Example", at, &parent)
      .AddComponent<Image>("piece", Vec2{size, size}, TeamColour(colour), kPictureOrder + 1)
      .SetVariant(TeamShapeVariant(colour));
}

void Cell(platform::SceneManager& s, GameObject& parent, int k, bool safe, Color colour) {
  Place(s, "ExampleBlock" + std::to_string(k), {static_cast<float>(k) * kCell, 0}, &parent)
      .AddComponent<Image>(safe ? "safe_block" : "block", Vec2{kCell, kCell}, colour,
                           kPictureOrder);
}

// Blue's yard with a six above it, then Blue's start (safe, with its star), a Blue piece just
// behind a lone Red one that it can capture, two Yellow pieces that block their square, a grey
// safe square and Green beyond it.
void AddPicture(platform::SceneManager& s, GameObject& panel) {
  GameObject& picture = Place(s, "HowToPlayPicture", {0, 4.6f}, &panel);
  GameObject& yard = Place(s, "ExampleYard", {-5.6f, 0}, &picture);
  yard.AddComponent<Image>("yard", Vec2{2.6f, 2.6f}, TeamColour("Blue"), kPictureOrder)
      .SetVariant(TeamShapeVariant("Blue"));
  Piece(s, yard, "Blue", {0, 0}, 1.0f);
  Place(s, "ExampleDice", {-5.6f, 2.4f}, &picture)
      .AddComponent<Image>("dice", Vec2{1.4f, 1.4f}, Color{}, kPictureOrder)
      .SetVariant(6);

  GameObject& path = Place(s, "ExamplePath", {-2.8f, 0}, &picture);
  const Color grey{0.8f, 0.8f, 0.8f, 1.0f};
  Cell(s, path, 0, true, TeamColour("Blue", 0.85f));
  Cell(s, path, 1, false, kBoardWhite);
  Cell(s, path, 2, false, kBoardWhite);
  Cell(s, path, 3, false, kBoardWhite);
  Cell(s, path, 4, true, grey);
  Cell(s, path, 5, false, kBoardWhite);
  Piece(s, path, "Blue", {kCell, 0});
  Piece(s, path, "Red", {2 * kCell, 0});
  Piece(s, path, "Yellow", {3 * kCell - 0.3f, 0.25f}, 0.95f);
  Piece(s, path, "Yellow", {3 * kCell + 0.3f, -0.25f}, 0.95f);
  Piece(s, path, "Green", {5 * kCell, 0});
}

}  // namespace

GameObject& AddHowToPlay(platform::SceneManager& s, std::string closeHandler) {
  GameObject& panel = Panel(s, "HowToPlayPanel", {0, 0}, {15.4f, 20.4f});
  Label(s, "HowToPlayTitle", {0, 8.8f}, "How to play", 1.1f, &panel);
  AddPicture(s, panel);
  const char* lines[] = {
      "Roll, then tap a ringed piece.",       "A 6 brings a piece out of its yard.",
      "Land on a lone rival: it goes home.",  "Star squares are safe.",
      "Two rivals together block a square.",  "A 6 or a capture earns another roll.",
      "Classic: first colour all home wins.", "Quick: play on until one is left.",
  };
  float y = 1.6f;
  for (size_t i = 0; i < std::size(lines); ++i, y -= 1.15f)
    Label(s, "HowToPlayLine" + std::to_string(i + 1), {0, y}, lines[i], 0.62f, &panel);
  ButtonObject(s, "CloseHowToPlayButton", {0, -8.5f}, {6.0f, 2.2f}, "button",
               std::move(closeHandler), &panel, "Close");
  panel.SetActive(false);
  return panel;
}

}  // namespace content

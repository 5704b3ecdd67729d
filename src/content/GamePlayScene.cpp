// Builds the match scene from the board layout and a few tables of named objects.
#include "content/GamePlayScene.h"

#include <string>
#include <vector>

#include "content/Animations.h"
#include "content/BoardLayout.h"
#include "content/GameSpeedRow.h"
#include "content/HowToPlayScene.h"
#include "content/MatchLayout.h"
#include "content/OnlineMatchLayer.h"
#include "content/Palette.h"
#include "content/PausePopUp.h"
#include "content/PuffEffect.h"
#include "content/ReviewCardScene.h"
#include "content/SceneParts.h"
#include "content/SoundObjects.h"
#include "content/TransitionOverlay.h"
#include "dice/AddDelay.h"
#include "dice/DiceController.h"
#include "dice/RollNotes.h"
#include "match/Colours.h"
#include "match/GameVariables.h"
#include "match/SeatMark.h"
#include "match/SeatNames.h"
#include "motion/LandingMark.h"
#include "motion/PlayerScript.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/BackController.h"
#include "screens/CameraSizeHandler.h"
#include "screens/MatchMenu.h"
#include "screens/VictoryController.h"
#include "sound/SFXController.h"
#include "sound/VibrationController.h"

namespace content {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::SceneManager;
using platform::Vec2;

namespace {

constexpr float kPieceSize = 0.78f;
// A tap this far from an offered piece (a square and a half) still reaches it, when no other
// offered piece is nearer.
constexpr float kPieceReach = 1.5f * kCellSize;

// The colour whose home column (or finish block) a block belongs to: those carry one entry;
// empty for every other block.
std::string_view HomeColumnColour(const std::string& label) {
  if (label.empty() || label.find('_') != label.size() - 1) return {};
  const char code = label[0];
  return code == 'b' ? "Blue" : code == 'r' ? "Red" : code == 'g' ? "Green" : "Yellow";
}

// The shape a block carries: its colour's on the five home-column blocks, none elsewhere
// (the finish block lies in the middle, in the colour's own corner of it).
int HomeColumnShape(const std::string& label) {
  if (label.ends_with("57_")) return 0;
  return TeamShapeVariant(HomeColumnColour(label));
}

Color BlockColour(const std::string& label) {
  // Home columns and finish blocks are in their colour; the start blocks are in the colour
  // that enters there; the other safe blocks are marked grey.
  if (const std::string_view colour = HomeColumnColour(label); !colour.empty())
    return TeamColour(colour, 0.85f);
  for (std::string_view colour : colours::kTravelOrder)
    if (label.find(colours::StepEntry(colours::TeamCode(colour), 1)) != std::string::npos &&
        colours::IsSafeLabel(label))
      return TeamColour(colour, 0.85f);
  if (colours::IsSafeLabel(label)) return {0.8f, 0.8f, 0.8f, 1.0f};
  return kBoardWhite;
}

// How a block is drawn and where it stands: worked out once per process from the board
// layout, which does not change.
struct BlockLook {
  Vec2 at;
  bool safe;
  Color colour;
  int shape;  // the Image variant: a home column's shape, or none
};

const std::vector<BlockLook>& BlockLooks() {
  static const std::vector<BlockLook> looks = [] {
    std::vector<BlockLook> out;
    for (const BlockCell& cell : BoardBlocks())
      out.push_back({CellCentre(static_cast<float>(cell.col), static_cast<float>(cell.row)),
                     colours::IsSafeLabel(cell.label), BlockColour(cell.label),
                     HomeColumnShape(cell.label)});
    return out;
  }();
  return looks;
}

// The board with its four yards and its labelled blocks; it holds the pieces too.
GameObject& AddBoard(SceneManager& s) {
  GameObject& board = Place(s, "Board", {});
  board.AddComponent<Image>("board", Vec2{kBoardCells * kCellSize, kBoardCells * kCellSize},
                            kBoardWhite, 0);
  for (std::string_view colour : colours::kTravelOrder) {
    GameObject& yard = Place(s, "Yard_" + std::string(colour), YardCentre(colour), &board);
    yard.AddComponent<Image>("yard", Vec2{6 * kCellSize, 6 * kCellSize}, TeamColour(colour), 1)
        .SetVariant(TeamShapeVariant(colour));
    // A tap anywhere on a yard reaches its first offered piece.
    yard.AddComponent<platform::TapArea>("", Vec2{6 * kCellSize, 6 * kCellSize})
        .SetKind(platform::TapKind::Group);
  }
  GameObject& blocks = Place(s, "BlockSet", {}, &board);
  const std::vector<BlockCell>& cells = BoardBlocks();
  const std::vector<BlockLook>& looks = BlockLooks();
  for (size_t i = 0; i < cells.size(); ++i) {
    const BlockLook& look = looks[i];
    GameObject& block = Place(s, cells[i].label, look.at, &blocks, "Blocks");
    block
        .AddComponent<Image>(look.safe ? "safe_block" : "block", Vec2{kCellSize, kCellSize},
                             look.colour, 2)
        .SetVariant(look.shape);
  }
  return board;
}

// Each colour's four pieces on their yard spots. Pieces stand in the same frame as the
// blocks: every holder sits at the origin.
void AddPieces(SceneManager& s, GameObject& board) {
  GameObject& pieces = Place(s, "PieceSet", {}, &board);
  for (std::string_view colour : colours::kDefaultOrder) {
    const auto spots = YardSpots(colour);
    for (int k = 0; k < colours::kPiecesPerColour; ++k) {
      const std::string name = std::string(colour) + "Piece" + std::to_string(k + 1);
      GameObject& holder = Place(s, name + "Holder", {}, &pieces);
      GameObject& piece = Place(s, name, spots[static_cast<size_t>(k)], &holder, "Player");
      piece.AddComponent<Image>("piece", Vec2{kPieceSize, kPieceSize}, TeamColour(colour), 10)
          .SetVariant(TeamShapeVariant(colour));
      auto& tap = piece.AddComponent<platform::TapArea>("PlayerScript.onPlayerClicked",
                                                        Vec2{kPieceSize, kPieceSize});
      tap.SetKind(platform::TapKind::Choice);
      tap.SetReach(kPieceReach);
      piece.AddComponent<PlayerScript>();
      piece.AddComponent<platform::Animator>(PieceAnimation());
      // How many stand on its block, shown on the last piece of a crowded block.
      GameObject& count = Place(s, name + "Count", {0.4f, 0.4f}, &piece);
      count.AddComponent<Image>("piece", Vec2{0.7f, 0.7f}, Color{0.13f, 0.15f, 0.22f, 1}, 11);
      count.AddComponent<platform::Text>("", 0.6f, Color{1, 1, 1, 1}, 12);
      count.SetActive(false);
    }
  }
}

// The rings round the pieces a roll can move, hidden until a roll shows them.
std::vector<GameObject*> AddMoveIndicators(SceneManager& s, GameObject& board) {
  std::vector<GameObject*> indicators;
  for (int k = 0; k < 4; ++k) {
    GameObject& ind = Place(s, "MoveIndicator" + std::to_string(k + 1), {}, &board);
    ind.AddComponent<Image>("indicator", Vec2{1.24f, 1.24f}, Color{1, 1, 1, 1}, 9);
    ind.SetActive(false);
    indicators.push_back(&ind);
  }
  return indicators;
}

// The faint mark on the block a focused or chosen piece lands on, hidden until then.
void AddLandingMark(SceneManager& s, GameObject& board) {
  GameObject& mark = Place(s, "LandingMark", {}, &board);
  mark.AddComponent<Image>("glow", Vec2{1.3f, 1.3f}, Color{1.0f, 0.9f, 0.45f, 0.75f}, 3);
  mark.SetActive(false);
  Place(s, "LandingMarker", {}).AddComponent<LandingMark>().mark = &mark;
}

// The dice, its four spots, and the idle second dice that the classic game swaps with it.
GameObject& AddDice(SceneManager& s) {
  for (std::string_view colour : colours::kTravelOrder) {
    GameObject& spot = Place(s, "Dice_" + std::string(colour), DiceSpot(colour));
    spot.AddComponent<Image>("dice_spot", Vec2{2.2f, 2.2f}, TeamColour(colour, 0.6f), 15);
    Place(s, "Dice_" + std::string(colour) + "_Stand", {}, &spot);
  }
  GameObject& idle = Place(s, "Dice_idle", {0, -9.0f});
  idle.AddComponent<Image>("dice", Vec2{1.7f, 1.7f}, Color{1, 1, 1, 0}, 19);
  Place(s, "Dice_idle_Stand", {}, &idle);
  GameObject& dice = Place(s, "Dice", DiceSpot("Blue"));
  dice.AddComponent<Image>("dice", Vec2{1.7f, 1.7f}, Color{}, 20);
  // The whole of its spot answers a tap.
  dice.AddComponent<platform::TapArea>("DiceController.DiceClicked", Vec2{2.2f, 2.2f})
      .SetKind(platform::TapKind::Roll);
  dice.AddComponent<platform::Animator>(DiceAnimation());
  dice.AddComponent<DiceController>();
  return dice;
}

// The dice's notes, shown beside it on the side away from the board (RollNotes): the last
// roll's face after the dice is cleared, and "No move" before a turn passes unplayed.
// The last roll's face stays in the scene; RollNotes switches its picture and caption.
void AddRollNotes(SceneManager& s, GameObject& dice) {
  GameObject& lastRoll = Place(s, "LastRoll", {});
  auto& lastRollFace = lastRoll.AddComponent<Image>("dice", Vec2{0.9f, 0.9f}, Color{}, 19);
  lastRollFace.SetEnabled(false);
  auto& caption = Place(s, "LastRollCaption", {-1.3f, 0}, &lastRoll)
                      .AddComponent<platform::Text>("", 0.62f, Color{0.85f, 0.88f, 0.95f, 1}, 19);
  GameObject& noMove = Place(s, "NoMoveNote", {});
  noMove.AddComponent<platform::Text>("No move", 0.65f, Color{1, 1, 1, 1}, 21);
  noMove.SetActive(false);
  auto& notes = Place(s, "RollNotes", {}).AddComponent<RollNotes>();
  notes.dice = &dice;
  notes.noMoveNote = &noMove;
  notes.lastRoll = &lastRoll;
  notes.lastRollFace = &lastRollFace;
  notes.lastRollCaption = &caption;
}

// The line where the seat's mark stands, centred between the dice and the banner, for the
// dice's prompts (RollNotes): they take the mark's place while they show.
void AddSeatLine(SceneManager& s, const std::string& colour, GameObject& banner, Vec2 dice,
                 Vec2 at) {
  GameObject& line =
      Place(s, colour + "Prompt", {(dice.x - at.x) / 2, dice.y < 0 ? -0.95f : 0.95f}, &banner);
  line.AddComponent<platform::Text>("", 0.4f, Color{1, 0.92f, 0.55f, 1}, 21);
  line.SetActive(false);
}

// A colour's turn banner, beside its dice spot at `dice`, with its seat mark.
GameObject& AddTurnBanner(SceneManager& s, const std::string& colour, Vec2 dice, Vec2 at) {
  GameObject& banner = Place(s, colour + "Player", at);
  banner.AddComponent<Image>("banner", Vec2{3.3f, 1.2f}, TeamColour(colour), 14)
      .SetVariant(TeamShapeVariant(colour));
  banner.AddComponent<platform::Text>(colour, 0.62f, Color{1, 1, 1, 1}, 16);
  // Whose seat it is, "You" or "CPU", on the banner's outer side; the match start fills it.
  GameObject& seat =
      Place(s, colour + "Seat", {(dice.x - at.x) / 2, dice.y < 0 ? -1.3f : 1.3f}, &banner);
  seat.AddComponent<platform::Text>("", 0.62f, Color{0.92f, 0.94f, 1, 1}, 16);
  seat.AddComponent<SeatMark>(colour);
  banner.AddComponent<SeatNameTag>(colour, 2.6f);
  AddSeatLine(s, colour, banner, dice, at);
  banner.AddComponent<platform::Animator>(BannerAnimation());
  return banner;
}

// Turn banners with their panels, position markers and finishing markers.
struct TurnMarkers {
  std::vector<GameObject*> banners, panels, positions, winners;
};

TurnMarkers AddTurnMarkers(SceneManager& s) {
  TurnMarkers m;
  for (std::string_view name : colours::kDefaultOrder) {
    const std::string colour(name);
    const Vec2 dice = DiceSpot(colour);
    const Vec2 bannerAt{dice.x < 0 ? dice.x + 2.8f : dice.x - 2.8f, dice.y};
    GameObject& panel = Place(s, colour + "TurnPanel", bannerAt);
    panel.AddComponent<Image>("turn_panel", Vec2{3.4f, 1.6f}, TeamColour(colour, 0.35f), 13);
    m.panels.push_back(&panel);
    m.banners.push_back(&AddTurnBanner(s, colour, dice, bannerAt));
    m.positions.push_back(&Place(s, colour + "Position", YardCentre(colour)));
  }
  for (int k = 0; k < 3; ++k) {
    GameObject& w = Place(s, "Winner" + std::to_string(k + 1), {});
    w.AddComponent<Image>("medal_" + std::to_string(k + 1), Vec2{2.4f, 2.4f}, Color{}, 30);
    m.winners.push_back(&w);
  }
  return m;
}

// Sound: the background music, and the effects with their main and victory players, and
// the buzzes that go with a capture and a six.
void AddSound(SceneManager& s) {
  AddMusic(s);
  GameObject& sfx = Place(s, "SoundEffects", {});
  sfx.AddComponent<platform::AudioSource>();
  sfx.AddComponent<platform::AudioSource>();
  sfx.AddComponent<SFXController>();
  sfx.AddComponent<VibrationController>();
}

// Head-up menu and the reward button. They lie under the panels' order, so that an open
// panel dims them with the rest of the match.
void AddHud(SceneManager& s) {
  GameObject& hud = Place(s, "Hud", {});
  ButtonObject(s, "SettingsButton", {5.8f, 11.5f}, {2.0f, 2.0f}, "settings",
               "GameVariables.settingClicked", &hud, {}, {}, kScreenOrder);
  ButtonObject(s, "BackButton", {-5.8f, 11.5f}, {2.0f, 2.0f}, "back", "GameVariables.onBackClick",
               &hud, {}, {}, kScreenOrder);
  ButtonObject(s, "rewardBtn", {0, 11.5f}, {2.4f, 1.2f}, "reward",
               "GameVariables.RewardAdBtnClicked", &hud, "Reward", {}, kScreenOrder);
  AddSeeResults(s, hud);
}

// The settings panel with its two sound switches.
struct SettingsPanel {
  GameObject* panel;
  Image* sfx;
  Image* music;
};

SettingsPanel AddSettingsPanel(SceneManager& s) {
  GameObject& settings = Panel(s, "SettingPanel", {0, 0}, {11, 8});
  Place(s, "SettingsTitle", {0, 2.8f}, &settings)
      .AddComponent<platform::Text>("Settings", 0.9f, kInk, 51);
  GameObject& sfxToggle = ButtonObject(s, "SfxToggle", {-2.5f, 0.3f}, {2.6f, 2.6f}, "sfx_on",
                                       "GameVariables.SfxClicked", &settings);
  GameObject& musicToggle = ButtonObject(s, "MusicToggle", {2.5f, 0.3f}, {2.6f, 2.6f}, "music_on",
                                         "GameVariables.MusicClicked", &settings);
  ButtonObject(s, "CancelButton", {0, -2.7f}, {3.6f, 2.0f}, "button", "GameVariables.cancelClicked",
               &settings, "Close");
  AddGameSpeedRow(s, settings);
  return {&settings, sfxToggle.GetComponent<Image>(), musicToggle.GetComponent<Image>()};
}

// The finishing order under the gold place: a line per place, its colour's chip with the
// place on it and the seat's name; the opening fills them in and hides those not needed.
std::vector<VictoryController::StandingRow> AddStandings(SceneManager& s, GameObject& victory) {
  std::vector<VictoryController::StandingRow> rows;
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string(k + 1);
    GameObject& row =
        Place(s, "Standing" + n, {0, -0.9f - 1.15f * static_cast<float>(k)}, &victory);
    GameObject& chip = Place(s, "Standing" + n + "Chip", {-2.8f, 0}, &row);
    auto& chipImage = chip.AddComponent<Image>("banner", Vec2{2.4f, 0.95f}, Color{}, 55);
    auto& place = chip.AddComponent<platform::Text>("", 0.5f, Color{1, 1, 1, 1}, 56);
    auto& name = Place(s, "Standing" + n + "Name", {1.4f, 0}, &row)
                     .AddComponent<platform::Text>("", 0.6f, kInk, 56);
    rows.push_back({&row, &chipImage, &place, &name});
  }
  return rows;
}

// The victory panel: one panel per colour, tagged "Colors_panel" and named after it; the
// opening keeps only the winner's and moves it onto "Gold", with the finishing order below.
GameObject& AddVictoryPanel(SceneManager& s) {
  GameObject& victory = Panel(s, "VictoryPanel", {0, 0}, {13, 16});
  GameObject& title = Label(s, "VictoryTitle", {0, 6}, "Winner", 1.2f, &victory);
  Place(s, "Gold", {0, 2.2f}, &victory)
      .AddComponent<Image>("glow", Vec2{9, 5}, Color{1.0f, 0.82f, 0.3f, 0.9f}, 54);
  const Vec2 colourSpots[] = {{-3.2f, -0.8f}, {3.2f, -0.8f}, {-3.2f, -3.0f}, {3.2f, -3.0f}};
  for (size_t i = 0; i < colours::kDefaultOrder.size(); ++i) {
    const std::string colour(colours::kDefaultOrder[i]);
    GameObject& panel = Place(s, colour, colourSpots[i], &victory, "Colors_panel");
    panel.AddComponent<Image>("banner", Vec2{5.6f, 2.0f}, TeamColour(colour), 55)
        .SetVariant(TeamShapeVariant(colour));
    panel.AddComponent<platform::Text>(colour, 0.9f, Color{1, 1, 1, 1}, 56);
  }
  ButtonObject(s, "ReplayButton", {-3.1f, -6.0f}, {5.6f, 2.1f}, "button",
               "VictoryController.ReplayGame", &victory, "Play again");
  ButtonObject(s, "HomeButton", {3.1f, -6.0f}, {5.6f, 2.1f}, "button",
               "VictoryController.ReturnHome", &victory, "Home");
  auto& control = Place(s, "VictoryControl", {}, &victory).AddComponent<VictoryController>();
  control.title = title.GetComponent<platform::Text>();
  control.standings = AddStandings(s, victory);
  return victory;
}

// The object that carries the match's class-wide state, wired to the scene's parts.
void AddGameManager(SceneManager& s, GameObject& exitPopUp, const SettingsPanel& settings,
                    GameObject& victory, const TurnMarkers& markers,
                    const std::vector<GameObject*>& indicators) {
  GameObject& manager = Place(s, "GameManager", {});
  auto& gv = manager.AddComponent<GameVariables>();
  gv.clrPanelArr = markers.panels;
  gv.PlayerTurnArr = markers.banners;
  gv.VictoryPosArr = markers.positions;
  gv.WinnerArray = markers.winners;
  gv.indicatorArray = indicators;
  gv.victoryScreen = &victory;
  auto& menu = manager.AddComponent<MatchMenu>();
  menu.exitPopUp = &exitPopUp;
  menu.SettingPanel = settings.panel;
  menu.victoryScreen = &victory;
  menu.Sfx = settings.sfx;
  menu.Music = settings.music;
  menu.SfxOn = "sfx_on";
  menu.SfxOff = "sfx_off";
  menu.MusicOn = "music_on";
  menu.MusicOff = "music_off";
}

}  // namespace

void BuildGamePlayScene(SceneManager& s) {
  AddProcessWideObjects(s);
  GameObject& board = AddBoard(s);
  AddPieces(s, board);
  const std::vector<GameObject*> indicators = AddMoveIndicators(s, board);
  AddLandingMark(s, board);
  AddRollNotes(s, AddDice(s));
  const TurnMarkers markers = AddTurnMarkers(s);
  AddSound(s);
  Place(s, "TimedSteps", {}).AddComponent<AddDelay>();
  AddHud(s);

  GameObject& exitPopUp = AddPausePopUp(s);
  const SettingsPanel settings = AddSettingsPanel(s);
  GameObject& victory = AddVictoryPanel(s);
  GameObject& howToPlay = AddHowToPlay(s, "MatchMenu.HowToPlayClosed");
  // The panels start hidden; the match start hides them again in any case.
  for (GameObject* panel : {&exitPopUp, settings.panel, &victory}) panel->SetActive(false);
  AddVictorySound(s, victory);

  AddGameManager(s, exitPopUp, settings, victory, markers, indicators);
  s.Find("GameManager")->GetComponent<MatchMenu>()->howToPlay = &howToPlay;
  // Over the match while it is played online, with room of its own beside it.
  const bool online = AddOnlineLayer(s, victory);
  AddReviewCard(s);
  Place(s, "BannerRoom", {}).AddComponent<platform::BannerRoom>(Vec2{});
  // The frame and everything on it follow the screen's shape (MatchLayout).
  GameObject& frame = AddTransitionOverlay(s, MatchFrame(false, online));
  frame.GetComponent<CameraSizeHandler>()->Arrange = [&s, &frame, online](int width, int height) {
    ArrangeMatch(s, frame, width, height, online);
    if (online) ArrangeOnlineLayer(s, MatchSideways(width, height));
  };
}

void RegisterPuffTemplates(SceneManager& scenes) {
  for (std::string_view colour : colours::kTravelOrder) {
    std::string lower(colour);
    for (char& c : lower) c = static_cast<char>(c | 0x20);
    const Color tint = TeamColour(colour, 0.8f);
    scenes.RegisterTemplate("Puff_effect_" + lower, [tint](SceneManager& s) {
      GameObject& puff = s.Create("PuffEffect");
      puff.AddComponent<Image>("puff", Vec2{1.4f, 1.4f}, tint, 25);
      puff.AddComponent<platform::Animator>(PuffAnimation());
      puff.AddComponent<PuffEffect>();
      return &puff;
    });
  }
}

}  // namespace content

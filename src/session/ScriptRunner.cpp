// The script commands: set-up (seed, pref, options, open, place, force, online), input (call,
// back, roll, tap, autoplay, type), time (wait, settle) and the state report.
#include "session/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>

#include "content/Content.h"
#include "dice/DiceController.h"
#include "dice/GameSpeed.h"
#include "dice/RollNotes.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchSave.h"
#include "match/MatchSnapshot.h"
#include "match/SeatNames.h"
#include "motion/Placement.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "screens/VictoryController.h"
#include "services/AdmobAdManager.h"
#include "session/Arguments.h"
#include "session/AutoPlayer.h"
#include "session/OnlineScript.h"
#include "session/ScriptReader.h"
#include "turn/GameController.h"

namespace app {

using Json = nlohmann::ordered_json;
using platform::Engine;
using platform::GameObject;

namespace {

// Counted in game time, not real time. Settle hands it to RunUntil, and running past it ends the
// script with status 3.
constexpr double kSettleLimitSeconds = 600;

// Thrown through Fail by the parsers and commands, and caught in RunLine, which prints the message
// with its line number and returns `status` as the result of the run.
struct ScriptError {
  int status;
  std::string message;
};

// Status 2, the default, stands for a mistake in the script itself; Settle passes 3 for running
// out of game time. Being [[noreturn]], it lets ParseBool and ParseColour end on a call to it
// without a return after it.
[[noreturn]] void Fail(std::string message, int status = 2) {
  throw ScriptError{status, std::move(message)};
}

// The numbers of a script are read as the command line reads its options: plain decimal.
int ParseInt(const std::string& word, int min, int max, const char* what) {
  // The value stays 64 bits wide until its range has been checked, so 4294967297 given for a die
  // is refused as above 6 instead of wrapping round to 1. The cast to int at the end cannot lose
  // anything, since the value is by then no greater than `max`.
  const std::optional<uint64_t> value = ParseWholeNumber(word);
  if (!value) Fail(std::string(what) + " '" + word + "' is not a whole number");
  // min is never negative; an empty range (max below min) takes no value.
  if (max < min || *value < static_cast<uint64_t>(min) || *value > static_cast<uint64_t>(max))
    Fail(std::string(what) + " " + word + " is out of range (" + std::to_string(min) + " to " +
         std::to_string(max) + ")");
  return static_cast<int>(*value);
}

uint64_t ParseSeed(const std::string& word) {
  const std::optional<uint64_t> value = ParseWholeNumber(word);
  if (!value) Fail("seed '" + word + "' is not a whole number from 0 to 18446744073709551615");
  return *value;
}

double ParseSeconds(const std::string& word) {
  const std::optional<double> value = ParseDecimal(word);
  if (!value) Fail("'" + word + "' is not a number of seconds");
  if (*value > 1e6) Fail("seconds " + word + " are out of range (0 to 1000000)");
  return *value;
}

bool ParseBool(const std::string& word, const char* what) {
  if (word == "true") return true;
  if (word == "false") return false;
  Fail(std::string(what) + " must be true or false, not '" + word + "'");
}

// Returns the caller's own word, not a copy, so the result is good only while that word lives. The
// match is exact, capitals included: "blue" is refused.
const std::string& ParseColour(const std::string& word) {
  for (const char* c : {"Blue", "Yellow", "Green", "Red"})
    if (word == c) return word;
  Fail("unknown colour '" + word + "' (Blue, Yellow, Green or Red)");
}

// Piece `k` of a colour, as `tap` and `place` name it.
Player& ParsePiece(const std::string& colour, const std::string& k) {
  const auto list = GameVariables::PlayersOfColour(ParseColour(colour));
  // K counts from 0, so a colour with four pieces takes 0 to 3. A colour with no pieces gives a
  // maximum of -1, which ParseInt refuses whatever K is, so the list is never indexed when empty.
  const int index = ParseInt(k, 0, static_cast<int>(list->size()) - 1, "piece");
  return *(*list)[static_cast<size_t>(index)];
}

// A handler's argument as the handler takes it: none, true or false, a whole number that fits
// 32 bits (a minus sign allowed), or any word.
void CheckCallArgument(const std::string& handler, platform::HandlerArg kind,
                       const std::string* arg) {
  using platform::HandlerArg;
  // `arg` is null when the script gave no word, which is right for this kind alone. Everything is
  // checked before the handler is called, so a refused `call` has no effect on the game.
  if (kind == HandlerArg::None) {
    if (arg) Fail(handler + " takes no argument");
    return;
  }
  if (!arg) Fail(handler + " needs an argument");
  if (kind == HandlerArg::Bool) {
    ParseBool(*arg, handler.c_str());
  } else if (kind == HandlerArg::Int) {
    // The sign is taken off first because the magnitude is parsed unsigned, and the negative side
    // reaches one further: "-2147483648" leaves 2147483648, which passes, while the same digits
    // without the sign are over the limit and fail.
    const bool negative = !arg->empty() && (*arg)[0] == '-';
    const std::optional<uint64_t> value =
        ParseWholeNumber(negative ? std::string_view(*arg).substr(1) : std::string_view(*arg));
    if (!value || *value > (negative ? 2147483648ULL : 2147483647ULL))
      Fail(handler + " takes a whole number from -2147483648 to 2147483647, not '" + *arg + "'");
  }
}

// Three decimals for the state report: 1.23456 becomes 1234.56, rounds to 1235 and prints as
// 1.235, so tiny floating-point differences seldom show in the output.
double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

// Turns an empty string into JSON null, so that a reader of the state can test for "nothing"
// without comparing text.
Json Nullable(const std::string& s) { return s.empty() ? Json(nullptr) : Json(s); }

// The level of the computer's colours in the options (they share one), when a level has been
// chosen: the preference "AiLevel" is stored, or some colour plays at another than "Normal".
std::optional<AiLevel> ChosenLevel(Engine& e) {
  const auto& levels = GameSelection::aiLevels();
  const bool chosen =
      e.prefs().Has(ai_level::kPreference) ||
      std::any_of(levels.begin(), levels.end(), [](AiLevel l) { return l != AiLevel::Normal; });
  if (!chosen) return std::nullopt;
  const auto& colours = *GameSelection::aiColor();
  // One colour can speak for all of them, as they share a level. When a preference is stored but
  // no colour is the computer's, there is none to ask and Normal is reported.
  return colours.empty() ? AiLevel::Normal : GameSelection::LevelOf(colours.front());
}

// Accepts null, so the result of a Find can be passed straight in; an object that does not exist
// counts as not shown.
bool Shown(GameObject* o) { return o && o->activeInHierarchy(); }

// The colour whose shown object stands where "Gold" is, if any.
Json GoldPanel(platform::SceneManager& scenes) {
  GameObject* gold = scenes.Find("Gold");
  if (!gold) return nullptr;
  const auto at = gold->position();
  for (const char* colour : {"Blue", "Yellow", "Green", "Red"}) {
    GameObject* o = scenes.Find(colour);
    // Shown comes first because it also rules out a null `o` before its position is read.
    // Positions are floats, so they are compared within 0.001 on each axis rather than for
    // equality; if two colours stood there, the earlier in the list would be named.
    if (Shown(o) && std::fabs(o->position().x - at.x) < 1e-3f &&
        std::fabs(o->position().y - at.y) < 1e-3f)
      return colour;
  }
  return nullptr;
}

// The finishing order the shown victory panel lists, each place's colour and name; null while
// it is not shown.
Json Places(platform::SceneManager& scenes) {
  const auto* victory = scenes.FindComponent<VictoryController>();
  if (!victory || !victory->gameObject().activeInHierarchy() || victory->places().empty())
    return nullptr;
  Json places = Json::array();
  for (const std::string& colour : victory->places())
    places.push_back({{"team", colour}, {"name", SeatNames::Name(colour)}});
  return places;
}

}  // namespace

ScriptRunner::ScriptRunner(Options options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err), engine_(std::make_unique<Engine>()) {
  // Held for the rest of the constructor, and likewise in the destructor and around each line in
  // RunLine. Much of what these call, such as GameSelection and GameVariables, is reached without
  // being handed an engine.
  platform::EngineScope scope(*engine_);
  engine_->random().Seed(options_.seed);
  // Captures the runner and looks up engine_ at each call, so it must not be called once the
  // runner is gone.
  auto log = [this](const std::string& l) { engine_->log().Write(l); };
  engine_->prefs() = options_.prefsDir.empty()
                         ? platform::Preferences(log)
                         : platform::Preferences::Open(options_.prefsDir, log);
  // The match in progress is kept beside the preferences, or in the run's own memory.
  engine_->saveSlot() = options_.prefsDir.empty()
                            ? platform::SaveSlot::InMemory()
                            : platform::SaveSlot::InFolder(options_.prefsDir, MatchSave::kFileName);
  content::RegisterContent(*engine_);
}

ScriptRunner::~ScriptRunner() {
  platform::EngineScope scope(*engine_);
  // Destroyed by hand while `scope` is still in force. Left to the member's own destructor, the
  // engine would go only after this body had ended, and the scope with it.
  engine_.reset();
}

// Stops at the first line that yields a status. Next also returns false when reading fails, so 0
// here means only that no line ended the run with another status; the caller learns of a failed
// read from the reader's error(). Blank and comment lines are counted too, which keeps the
// reported numbers in step with the script's text.
int ScriptRunner::Run(ScriptReader& script) {
  std::string line;
  int number = 0;
  while (script.Next(line))
    if (const std::optional<int> status = RunLine(line, ++number)) return *status;
  return 0;
}

// Returns nothing when the script should go on, or the exit status when it should stop. The line
// is taken by value because its comment is cut off in place.
std::optional<int> ScriptRunner::RunLine(std::string line, int number) {
  platform::EngineScope scope(*engine_);
  // A '#' starts a comment even inside a word: "pref name a#b" stores "a". Splitting on white
  // space afterwards also drops the carriage return that a script with CRLF line ends leaves on
  // each line, since the reader removes only the newline.
  if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) return std::nullopt;
  try {
    Execute(words);
    // The game quit (the home screen's exit pop-up): the rest of the script is not run.
    if (engine_->system().quitRequested()) return 0;
  } catch (const ScriptError& e) {
    // Whatever states were printed so far go out before the error, so the two streams read in the
    // right order when both end up in one place.
    out_.flush();
    err_ << "line " << number << ": " << ShortenQuotedInputs(e.message, words) << "\n";
    return e.status;
  }
  return std::nullopt;
}

// For commands that reach into the match's objects. Using one outside a match is a script error
// that ends the run, unlike a press the game does not take, which is only noted in ignored_.
void ScriptRunner::RequireMatch(const std::string& what) const {
  if (engine_->scenes().activeScene() != "GamePlay" || !GameVariables::Instance())
    Fail(what + " needs the match scene: 'open GamePlay' first");
}

// Every command word with its argument counts and usage line; a wrong count is refused with
// the usage line before the command runs.
const ScriptRunner::Command ScriptRunner::kCommands[] = {
    {"seed", 1, 1, "seed N",
     [](ScriptRunner& r, const Words& w) { r.engine_->random().Seed(ParseSeed(w[1])); }},
    {"pref", 2, 2, "pref KEY VALUE | pref KEY -",
     [](ScriptRunner& r, const Words& w) {
       platform::Preferences& prefs = r.engine_->prefs();
       // "-" is the mark for deletion, so it cannot itself be stored as a value.
       if (w[2] == "-")
         prefs.Delete(w[1]);
       else
         prefs.Set(w[1], w[2]);
       prefs.Save();
     }},
    {"options", 2, 6, "options GAME IS_COMPUTER [COLOUR ...]",
     [](ScriptRunner&, const Words& w) {
       // Every word is checked before the first setting is changed, so a refused line leaves the
       // options as they were. "-" stands for no game type.
       const bool known = w[1] == "-" || GameType::Find(w[1]) != nullptr;
       if (!known) Fail("unknown game type '" + w[1] + "'");
       const bool computer = ParseBool(w[2], "IS_COMPUTER");
       std::vector<std::string> aiColours;
       for (size_t i = 3; i < w.size(); ++i) aiColours.push_back(ParseColour(w[i]));
       GameSelection::SetGameType(w[1] == "-" ? "" : w[1]);
       GameSelection::isComputer() = computer;
       // With no colours named, the list from before is kept: "options - true" changes the game
       // type and the computer flag but not which colours the computer plays.
       if (w.size() > 3) GameSelection::aiColor() = NewListFrom(aiColours);
       GameSelection::SetAiLevel(GameSelection::PreferredLevel());
     }},
    {"open", 1, 1, "open SCENE",
     [](ScriptRunner& r, const Words& w) {
       platform::SceneManager& scenes = r.engine_->scenes();
       if (!scenes.HasScene(w[1])) Fail("unknown scene '" + w[1] + "'");
       scenes.LoadScene(w[1]);
     }},
    {"call", 1, 2, "call CLASS.OPERATION [ARG]",
     [](ScriptRunner& r, const Words& w) {
       Engine& e = *r.engine_;
       // Has comes before ArgOf, so only registered names are asked for their argument kind. The
       // empty string passed below for a missing argument can reach only a handler that takes
       // none, as CheckCallArgument has refused the rest.
       if (!e.handlers().Has(w[1])) Fail("unknown handler '" + w[1] + "'");
       CheckCallArgument(w[1], e.handlers().ArgOf(w[1]), w.size() > 2 ? &w[2] : nullptr);
       if (!e.handlers().CallInScene(e.scenes(), w[1], w.size() > 2 ? w[2] : std::string{}))
         Fail("no object of class " + std::string(platform::HandlerRegistry::ClassOf(w[1])) +
              " in the scene");
     }},
    {"back", 0, 0, "back",
     [](ScriptRunner& r, const Words&) {
       r.engine_->input().PressBack();
       // Runs one frame's length of time straight after the key. `roll` and `tap` do not do this:
       // after them the script moves time on with `wait` or `settle`.
       r.AdvanceFrames(platform::kFrameSeconds);
     }},
    {"roll", 0, 0, "roll",
     [](ScriptRunner& r, const Words&) {
       r.RequireMatch("roll");
       GameObject* dice = r.engine_->scenes().Find("Dice");
       auto* tap = dice ? dice->GetComponent<platform::TapArea>() : nullptr;
       // A press that is not taken does not stop the script; it is listed under "ignored" in the
       // next state, so a test can check that a roll was refused.
       if (!tap || !tap->Activate(r.engine_->handlers())) r.ignored_.push_back("roll");
     }},
    {"tap", 2, 2, "tap COLOUR K",
     [](ScriptRunner& r, const Words& w) {
       r.RequireMatch("tap");
       auto* tap = ParsePiece(w[1], w[2]).GetPlayerGameObject()->GetComponent<platform::TapArea>();
       if (!tap || !tap->Activate(r.engine_->handlers()))
         r.ignored_.push_back("tap " + w[1] + " " + w[2]);
     }},
    {"force", 1, 1, "force V",
     [](ScriptRunner&, const Words& w) {
       // Values are added at the back, so several `force` lines build up a list. No match is
       // needed, and they may be given before `open GamePlay`.
       DiceController::forcedValues().push_back(ParseInt(w[1], 1, 6, "value"));
     }},
    {"place", 3, 3, "place COLOUR K STEP",
     [](ScriptRunner& r, const Words& w) {
       r.RequireMatch("place");
       Player& piece = ParsePiece(w[1], w[2]);
       const int step = ParseInt(w[3], 0, GameController::TOTAL_MOVES(), "step");
       if (!PlacePiece(piece, step))
         Fail("the board has no block for step " + w[3] + " of " + w[1]);
     }},
    {"autoplay", 1, 1, "autoplay on|off",
     [](ScriptRunner& r, const Words& w) {
       if (w[1] != "on" && w[1] != "off") Fail("autoplay takes on or off, not '" + w[1] + "'");
       // Sets only the flag. Nothing is played until a later command moves time on.
       r.autoplay_ = w[1] == "on";
     }},
    {"wait", 1, 1, "wait SECONDS",
     [](ScriptRunner& r, const Words& w) { r.AdvanceFrames(ParseSeconds(w[1])); }},
    {"settle", 0, 0, "settle", [](ScriptRunner& r, const Words&) { r.Settle(); }},
    {"advert", 1, 1, "advert close",
     [](ScriptRunner& r, const Words& w) {
       if (w[1] != "close") Fail("advert takes close, not '" + w[1] + "'");
       if (!r.engine_->adverts().CloseShown()) r.ignored_.push_back("advert close");
     }},
    {"type", 1, 12, "type TEXT | type -",
     // The line being typed becomes TEXT (- for nothing) and ends, as a text box hands it on.
     [](ScriptRunner& r, const Words& w) {
       platform::TextEntry& entry = r.engine_->textEntry();
       if (!entry.active()) {
         r.ignored_.push_back("type");
         return;
       }
       std::string text;
       // Words are joined with single spaces, whatever spacing the script had. Only a lone "-"
       // means empty text: "type - -" enters "- -".
       for (size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + w[i];
       entry.Set(text == "-" ? std::string() : text);
       entry.Finish();
     }},
    {"online", 1, 12, "online link|room|seat|error|notice|emoji|timer|reset ...",
     // What the online client holds, set up as a server would have left it.
     [](ScriptRunner& r, const Words& w) {
       // Receives all the words, `online` itself included. A non-empty answer is the complaint,
       // and becomes a script error with status 2.
       if (const std::string wrong = RunOnlineCommand(*r.engine_, w); !wrong.empty()) Fail(wrong);
     }},
    {"state", 0, 0, "state", [](ScriptRunner& r, const Words&) { r.PrintState(); }},
};

// Needs at least one word, which RunLine ensures by skipping blank lines. The count check here is
// what allows the commands above to index w[1] and onwards up to their minimum without testing the
// size.
void ScriptRunner::Execute(const Words& w) {
  const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const Command& c) { return w[0] == c.word; });
  if (command == std::end(kCommands)) Fail("unknown command '" + w[0] + "'");
  const size_t args = w.size() - 1;
  if (args < command->minArgs || args > command->maxArgs)
    Fail(std::string("usage: ") + command->usage);
  command->run(*this, w);
}

void ScriptRunner::AdvanceFrames(double seconds) {
  Engine& e = *engine_;
  platform::RunFor(e, seconds, AutoPlay());
  // The hook given to RunFor acts ahead of frames, so this extra call lets the auto player answer
  // what the last frame brought up before the next command runs.
  if (autoplay_) AutoPlayer::Act(e);
}

void ScriptRunner::Settle() {
  Engine& e = *engine_;
  auto settled = [this, &e] {
    // A paused match waits for a person (the exit pop-up) whatever else is pending.
    if (e.time().timeScale() <= 0) return true;
    // Without autoplay nobody will roll or choose, so waiting for either counts as settled even
    // though the engine may not be idle. With autoplay on, the hook makes those moves and the run
    // goes on until the engine is idle or paused.
    if (!autoplay_ && (AutoPlayer::DiceAwaited(e) || AutoPlayer::ChoiceAwaited())) return true;
    return e.Idle();
  };
  if (!platform::RunUntil(e, settled, kSettleLimitSeconds, AutoPlay()))
    Fail("settle: still busy after " + std::to_string(static_cast<int>(kSettleLimitSeconds)) +
             " s of game time",
         3);
}

// Gives an empty hook when autoplay is off. The flag is read when a run of frames starts, and the
// hook holds this runner, so it must not outlive it.
platform::BeforeFrame ScriptRunner::AutoPlay() {
  if (!autoplay_) return {};
  return [this] { return AutoPlayer::Act(*engine_); };
}

void ScriptRunner::PrintState() {
  Engine& e = *engine_;
  auto& scenes = e.scenes();
  const MatchSnapshot match = MatchSnapshot::Take();
  // An ordered object, so keys print in the order they are set below. "aiLevel" and "online" are
  // left out when they do not apply; the other keys are there in every state, with null, false,
  // zero or an empty list where there is nothing to tell.
  Json s;
  s["scene"] = scenes.activeScene();
  s["timeScale"] = e.time().timeScale();
  s["gameSpeed"] = GameSpeed::Name(GameSpeed::Stored(e.prefs()));
  s["game"] = Nullable(match.game);
  s["isComputer"] = match.isComputer;
  s["aiColor"] = match.aiColor;
  // The computer seats' level, once one has been chosen (stored, or not "Normal").
  if (const std::optional<AiLevel> level = ChosenLevel(e)) s["aiLevel"] = ai_level::Name(*level);
  s["teams"] = match.teams;
  s["currentTeam"] = Nullable(match.currentTeam);
  s["diceNo"] = match.diceNo;
  // The same test that makes Settle stop, so after a `settle` that ended on the dice this reads
  // true.
  s["diceEnabled"] = AutoPlayer::DiceAwaited(e);
  s["canContinue"] = MatchSave::CanContinue();

  // The pieces as the match has them, with how the scene shows them.
  Json pieces = Json::array();
  const auto base = GameVariables::GetOriginalPlayerScale();
  // Read with the same index as match.pieces, so the two lists must keep the same order and
  // `records` must be at least as long. Outside a match the loop is skipped and "pieces" is an
  // empty list.
  const auto& records = *GameVariables::allPlayerObjects();
  if (GameVariables::Instance())
    for (size_t i = 0; i < match.pieces.size(); ++i) {
      const MatchSnapshot::Piece& piece = match.pieces[i];
      GameObject* o = records[i]->GetPlayerGameObject();
      auto* tap = o->GetComponent<platform::TapArea>();
      const auto at = o->position();
      Json j;
      j["name"] = piece.name;
      j["team"] = piece.team;
      j["step"] = piece.step;
      j["shown"] = o->activeInHierarchy();
      // Tells only whether the tap area is enabled; a hidden piece can still read true here, so
      // read it together with "shown".
      j["tappable"] = tap && tap->enabled();
      j["x"] = Round3(at.x);
      j["y"] = Round3(at.y);
      // Relative to the pieces' original scale: a piece at 0.4 with an original of 0.8 reads 0.5.
      // An original width of 0 gives 1.0 instead of a division by zero.
      j["scale"] = base.x != 0 ? Round3(o->localScale().x / base.x) : 1.0;
      pieces.push_back(j);
    }
  s["pieces"] = pieces;

  int indicators = 0;
  if (GameVariables::Instance())
    for (GameObject* i : GameVariables::Instance()->indicatorArray)
      if (Shown(i)) ++indicators;
  s["indicators"] = indicators;
  s["sixCounter"] = match.sixCounter;
  s["quickWinners"] = match.quickWinners;
  s["winningTeam"] = Nullable(match.winningTeam);
  // The panels of whichever scene is active, by their authored names.
  GameVariables* gv = GameVariables::Instance();
  s["victoryShown"] = gv && Shown(gv->victoryScreen);
  s["exitPopUpShown"] = Shown(scenes.Find("ExitPopUp"));
  s["settingsShown"] = Shown(scenes.Find("SettingPanel"));
  // Stays null in a scene without a GameSelection or with no panel open. Any open panel other than
  // vsComp is reported as "local".
  s["subPanel"] = nullptr;
  if (const auto* selection = scenes.FindComponent<GameSelection>();
      selection && selection->activeObject)
    s["subPanel"] = selection->activeObject == selection->vsComp ? "vsComp" : "local";
  Json victoryPanels = Json::array();
  for (GameObject* panel : scenes.FindAllWithTag("Colors_panel"))
    if (Shown(panel)) victoryPanels.push_back(panel->name());
  s["victoryPanels"] = victoryPanels;
  s["goldPanel"] = GoldPanel(scenes);
  s["places"] = Places(scenes);
  s["prompt"] = Nullable(RollNotes::Prompt());
  Json seatNames = Json::object();
  for (const char* colour : {"Blue", "Yellow", "Green", "Red"})
    seatNames[colour] = SeatNames::Name(colour);
  s["seatNames"] = seatNames;
  if (OnlineShown(e)) s["online"] = OnlineState(e);
  s["reviews"] = e.storeReview().TakeRequestCount();
  Json prefs = Json::object();
  for (const auto& [k, v] : e.prefs().entries()) prefs[k] = v;
  s["prefs"] = prefs;
  GameObject* music = scenes.Find("MusicGameObject");
  auto* player = music ? music->GetComponent<platform::AudioSource>() : nullptr;
  // Without the music object or its audio source, both flags read false and the volume 0.
  s["musicMuted"] = player && player->mute();
  s["musicPlaying"] = player && player->isPlaying();
  s["musicVolume"] = player ? Round3(player->volume()) : 0.0;
  // May be null, in which case the advert reads "none" and the banner false.
  const AdmobAdManager* ads = AdmobAdManager::instance();
  s["advert"] = ads ? std::string(ads->InterstitialState()) : std::string("none");
  s["banner"] = ads && ads->bannerLoaded();
  s["sounds"] = e.audio().recorder().TakeStartedClips();
  s["log"] = e.log().Take();
  Json events = Json::array();
  for (const platform::AnalyticsEvent& event : e.analytics().Take())
    events.push_back({event.name, event.parameter, event.value});
  s["events"] = events;
  // Empties the list as it is reported, so each ignored command appears in one state only: the
  // first one printed after it.
  s["ignored"] = std::exchange(ignored_, {});
  // Preferences and log lines may hold any bytes: those that are not UTF-8 print as U+FFFD,
  // keeping every line valid JSON. Each state goes out whole when it is taken, for a program
  // that follows the run as it goes.
  out_ << s.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n" << std::flush;
}

}  // namespace app

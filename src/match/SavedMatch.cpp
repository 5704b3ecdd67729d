// Taking, writing, reading and checking a saved match.
#include "match/SavedMatch.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "match/Colours.h"
#include "match/GameSelection.h"
#include "match/GameVariables.h"
#include "match/MatchSnapshot.h"
#include "platform/Engine.h"
#include "turn/GameController.h"
#include "turn/MatchCheck.h"

using Json = nlohmann::json;

namespace {

// Written by ToJson as "format" and compared by FromJson before any other field is read, so
// another JSON document is refused at once.
constexpr std::string_view kFormat = "ludo saved match";
// Deeper than any saved match nests; a deeper text is refused before it is parsed.
constexpr int kMaxDepth = 8;

bool IsColour(std::string_view name) {
  return std::find(colours::kDefaultOrder.begin(), colours::kDefaultOrder.end(), name) !=
         colours::kDefaultOrder.end();
}

bool Has(const std::vector<std::string>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// The first colour that is not one, or is named twice, in `list`, as a fault; or "".
std::string ColourListFault(const std::vector<std::string>& list, std::string_view what) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (!IsColour(list[i])) return std::string(what) + " names an unknown colour";
    // Searches only the entries before i; finding nothing there gives that shorter range's end.
    // For A, B, A the third entry finds the first, and the list is refused.
    if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i), list[i]) !=
        list.begin() + static_cast<std::ptrdiff_t>(i))
      return std::string(what) + " names " + list[i] + " twice";
  }
  return {};
}

// Whether brackets nest deeper than kMaxDepth anywhere outside strings.
bool NestsTooDeep(std::string_view text) {
  // Counts brackets in one pass without recursion. Eight open at once pass and the ninth returns
  // true. Whether closing brackets match their openers is left to the parser.
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" inside a string does not end it and brackets after
      // it still count as text.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Pads with zeros to 16 digits, since Hex64 refuses any other length: 255 becomes
// 00000000000000ff. The 17th char holds the terminating zero.
std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Reads the fields of the document, throwing a message naming the first field of the
// wrong kind.
class Reader {
 public:
  explicit Reader(const Json& object) : object_(object) {}

  // The one lookup behind the typed getters: `is` is the JSON type test the value must pass, and a
  // missing key fails with the same message as a wrong kind. The reference returned points into
  // the document.
  const Json& Field(const char* key, bool (Json::*is)() const noexcept, const char* kind) const {
    auto it = object_.find(key);
    if (it == object_.end() || !((*it).*is)())
      throw std::runtime_error(std::string(key) + " is not " + kind);
    return *it;
  }
  std::string Text(const char* key) const {
    return Field(key, &Json::is_string, "a text").get<std::string>();
  }
  bool Bool(const char* key) const {
    return Field(key, &Json::is_boolean, "true or false").get<bool>();
  }
  int Int(const char* key, int min, int max) const {
    const Json& v = Field(key, &Json::is_number_integer, "a whole number");
    // Read as 64 bits and compared before the cast, so a large number is refused instead of being
    // cut down to an int that happens to fit.
    const auto n = v.get<int64_t>();
    if (n < min || n > max)
      throw std::runtime_error(std::string(key) + " is out of range: " + std::to_string(n));
    return static_cast<int>(n);
  }
  std::vector<std::string> Texts(const char* key) const {
    std::vector<std::string> out;
    for (const Json& v : Field(key, &Json::is_array, "a list")) {
      if (!v.is_string()) throw std::runtime_error(std::string(key) + " holds a non-text");
      out.push_back(v.get<std::string>());
    }
    return out;
  }
  std::vector<int> IntList(const char* key, int min, int max) const {
    return Ints(Field(key, &Json::is_array, "a list"), key, min, max);
  }
  // Static and given the list itself, because FromJson also uses it for lists whose keys are
  // colour names; `what` is the wording for the message.
  static std::vector<int> Ints(const Json& list, const std::string& what, int min, int max) {
    if (!list.is_array()) throw std::runtime_error(what + " is not a list");
    std::vector<int> out;
    for (const Json& v : list) {
      if (!v.is_number_integer()) throw std::runtime_error(what + " holds a non-number");
      const auto n = v.get<int64_t>();
      if (n < min || n > max)
        throw std::runtime_error(what + " holds " + std::to_string(n) + ", out of range");
      out.push_back(static_cast<int>(n));
    }
    return out;
  }
  Reader Object(const char* key) const { return Reader(Field(key, &Json::is_object, "an object")); }
  const Json& json() const { return object_; }
  uint64_t Hex64(const char* key) const {
    const std::string text = Text(key);
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is no hexadecimal digit, so `end` must have
    // reached the end of the text. The length test also refuses short forms such as "ff".
    if (text.size() != 16 || error != std::errc() || end != text.data() + text.size())
      throw std::runtime_error(std::string(key) + " is not 16 hexadecimal digits");
    return value;
  }

 private:
  // A reference, not a copy: the document must outlive its readers, including those made by
  // Object. In FromJson `doc` is declared before the try block and does.
  const Json& object_;
};

}  // namespace

// Gathers the match from the snapshot, the game selection, the match check and the engine's random
// source. `id` is not filled in here and stays empty until the caller sets it.
SavedMatch SavedMatch::Take() {
  const MatchSnapshot now = MatchSnapshot::Take();
  SavedMatch m;
  m.game = now.game;
  m.isComputer = now.isComputer;
  m.aiColor = now.aiColor;
  m.aiLevels = GameSelection::aiLevels();
  m.seated = MatchCheck::seated();
  m.teams = now.teams;
  m.currentTeam = now.currentTeam;
  m.diceNo = now.diceNo;
  m.maximumSixCounter = now.maximumSixCounter;
  m.sixCounter = now.sixCounter;
  // The snapshot lists the pieces in the registry's order, which is each colour's list order.
  for (const std::string& colour : m.seated) {
    // One entry per seated colour, even for one without pieces in the snapshot, so that `pieces`
    // runs parallel to `seated` as Fault expects.
    Colour c{colour, {}};
    for (const MatchSnapshot::Piece& p : now.pieces)
      if (p.team == colour) c.steps.push_back(p.step);
    m.pieces.push_back(std::move(c));
  }
  m.quickWinners = now.quickWinners;
  m.random = platform::Engine::Current().random().Save();
  return m;
}

std::string SavedMatch::ToJson() const {
  // A JSON object keyed by colour does not keep the seated order, as nlohmann's default object
  // sorts its keys. FromJson restores the order from "seated".
  Json pieceSteps = Json::object();
  for (const Colour& c : pieces) pieceSteps[c.name] = c.steps;
  Json doc = {
      {"format", kFormat},
      {"version", kVersion},
      {"id", id},
      {"options", {{"game", game}, {"isComputer", isComputer}, {"aiColor", aiColor}}},
      {"seated", seated},
      {"teams", teams},
      {"currentTeam", currentTeam},
      {"dice", {{"value", diceNo}, {"sixRun", maximumSixCounter}, {"sixCounter", sixCounter}}},
      {"pieces", pieceSteps},
      {"finishers", quickWinners},
      {"winner", nullptr},
      {"random", {{"state", Hex(random.state)}, {"inc", Hex(random.inc)}}},
  };
  Json levels = Json::object();
  // The index in aiLevels is the colour's place in kDefaultOrder. With only the second level
  // changed, the object gets a single entry, under the second colour's name.
  for (size_t i = 0; i < aiLevels.size(); ++i)
    if (aiLevels[i] != AiLevel::Normal)
      levels[std::string(colours::kDefaultOrder[i])] = ai_level::Name(aiLevels[i]);
  if (!levels.empty()) doc["options"]["aiLevels"] = levels;
  return doc.dump(1) + "\n";
}

// Works in stages, each relying on the one before: nesting, JSON syntax, the kind and range of
// each field, the order of the pieces, and last Fault for how the values fit together. `why` is
// left empty on success.
std::optional<SavedMatch> SavedMatch::FromJson(std::string_view text, std::string& why) {
  if (NestsTooDeep(text)) {
    why = "nested too deeply";
    return std::nullopt;
  }
  // With exceptions turned off, a syntax error gives a discarded value, which the next test
  // catches together with documents that are not objects.
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  SavedMatch m;
  try {
    const Reader r(doc);
    if (r.Text("format") != kFormat) throw std::runtime_error("not a saved match");
    // The wide range lets a document of another version reach the comparison, so that the message
    // can name its version.
    if (const int version = r.Int("version", 0, 1 << 30); version != kVersion)
      throw std::runtime_error("format version " + std::to_string(version) + ", not " +
                               std::to_string(kVersion));
    if (doc.contains("id")) m.id = r.Text("id");
    const Reader options = r.Object("options");
    m.game = options.Text("game");
    m.isComputer = options.Bool("isComputer");
    m.aiColor = options.Texts("aiColor");
    // Colours not listed keep the Normal that `m` starts with. The loop may outlive the temporary
    // Reader, because json() refers to a node inside `doc`.
    if (options.json().contains("aiLevels"))
      for (const auto& [colour, level] : options.Object("aiLevels").json().items()) {
        const auto at =
            std::find(colours::kDefaultOrder.begin(), colours::kDefaultOrder.end(), colour);
        const std::optional<AiLevel> known =
            level.is_string() ? ai_level::Parse(level.get<std::string>()) : std::nullopt;
        if (at == colours::kDefaultOrder.end() || !known)
          throw std::runtime_error("aiLevels holds an unknown colour or level");
        // The position found in kDefaultOrder is the index, the reverse of what ToJson does.
        m.aiLevels[static_cast<size_t>(at - colours::kDefaultOrder.begin())] = *known;
      }
    m.seated = r.Texts("seated");
    m.teams = r.Texts("teams");
    m.currentTeam = r.Text("currentTeam");
    const Reader dice = r.Object("dice");
    m.diceNo = dice.Int("value", 0, 6);
    m.maximumSixCounter = dice.Int("sixRun", 0, 2);
    // Only the values are checked here; Fault checks that there is one counter per colour.
    m.sixCounter = dice.IntList("sixCounter", 0, 2);
    const Reader steps = r.Object("pieces");
    // The keys are taken as they come, in the object's order and not yet compared with the seated
    // colours.
    for (const auto& [colour, list] : steps.json().items())
      m.pieces.push_back(
          {colour, Reader::Ints(list, colour + "'s pieces", 0, GameController::kFinishStep)});
    m.quickWinners = r.Texts("finishers");
    if (!r.Field("winner", &Json::is_null, "null").is_null())
      throw std::runtime_error("winner is set");
    const Reader random = r.Object("random");
    m.random = {random.Hex64("state"), random.Hex64("inc")};
  } catch (const std::exception& e) {
    why = e.what();
    return std::nullopt;
  }
  // The pieces in seated order, whatever order the document lists them in.
  std::vector<Colour> ordered;
  // Entries are moved out of m.pieces, which keeps its size, so the count below can still be
  // compared with it.
  for (const std::string& colour : m.seated)
    for (Colour& c : m.pieces)
      if (c.name == colour) ordered.push_back(std::move(c));
  // Catches pieces of a colour that is not seated: with A and B seated and pieces for A and C, one
  // entry of two is placed. If only A had pieces, one of one would pass here, and Fault refuses it
  // by comparing with the number of seats.
  if (ordered.size() != m.pieces.size()) {
    why = "the pieces are not those of the seated colours";
    return std::nullopt;
  }
  m.pieces = std::move(ordered);
  why = m.Fault();
  if (!why.empty()) return std::nullopt;
  return m;
}

// Goes from the game type to the seats, the standings and then the pieces, and returns at the
// first contradiction. The order matters: later tests use `type` and `seats`, which are only
// meaningful once the earlier ones have passed.
std::string SavedMatch::Fault() const {
  const GameType* type = GameType::Find(game);
  if (!type) return "an unknown game type";
  // The options are the ones the type's menu writes: a type that names the computer's colours
  // plays against exactly those.
  if (isComputer != type->isComputer) return "the computer flag is not that of the game type";
  // A type that names no computer colours accepts any list here; the loop below still refuses
  // unknown or repeated names in it.
  if (!type->aiColor.empty() && aiColor != type->aiColor)
    return "the computer's colours are not those of the game type";
  for (auto [list, what] : {std::pair{&aiColor, "aiColor"}, std::pair{&seated, "seated"}})
    if (std::string fault = ColourListFault(*list, what); !fault.empty()) return fault;
  const auto seating = [this](bool firstPair) {
    return GameVariables::SeatingFor(game, isComputer, firstPair);
  };
  // SeatingFor may give different colours for the two values of firstPair, and the file does not
  // record which was used. The first pair is tried, then the other, so `seats` also carries the
  // quickWinCount that goes with the match.
  const GameVariables::Seating seats =
      seating(true).teams == seated ? seating(true) : seating(false);
  if (seats.teams != seated) return "the seated colours are not those of the game type";

  // The standings as the live match is checked, with no winner: a won match is not kept.
  const std::string fault = MatchCheck::StandingsFault({.seated = seated,
                                                        .teams = teams,
                                                        .finishers = quickWinners,
                                                        .winner = {},
                                                        .currentTeam = currentTeam});
  if (!fault.empty()) return fault;
  // Finishers leave the turn order, which otherwise keeps the seated order.
  std::vector<std::string> inTurn;
  // With A, B, C, D seated and C finished, `teams` must be exactly A, B, D; a rotated list such as
  // B, D, A is refused.
  for (const std::string& c : seated)
    if (!Has(quickWinners, c)) inTurn.push_back(c);
  if (teams != inTurn) return "the turn order does not keep the seated order";
  // The match ends when one colour is left, and the two-colour classic game at its winner.
  const int limit = type->classic ? 0 : seats.quickWinCount - 2;
  // With a quickWinCount of 4 the limit is 2: two finishers leave two colours playing, and a third
  // would have ended the match. In a classic game a single finisher is already too many.
  if (static_cast<int>(quickWinners.size()) > limit) return "more finishers than the match has";
  if (sixCounter.size() != colours::kDefaultOrder.size()) return "sixCounter has the wrong size";
  if ((random.inc & 1u) == 0) return "the random source's increment is even";

  // Compares only the number of entries; that each belongs to a seated colour was settled when
  // FromJson ordered them.
  if (pieces.size() != seated.size()) return "the pieces are not those of the seated colours";
  for (const Colour& c : pieces) {
    if (c.steps.size() != static_cast<size_t>(colours::kPiecesPerColour))
      return c.name + " has the wrong number of pieces";
    // True only when all the pieces stand on the finish step. The size test comes first because
    // all_of is also true for an empty list.
    const bool home = std::all_of(c.steps.begin(), c.steps.end(),
                                  [](int s) { return s == GameController::kFinishStep; });
    // These two tests together make being a finisher and having every piece home the same thing.
    // Three pieces home and one still out is neither, so such a colour must still be in turn.
    if (Has(quickWinners, c.name) && !home) return c.name + " finished with pieces still out";
    if (!Has(quickWinners, c.name) && home) return c.name + " is home but has not finished";
  }
  return {};
}

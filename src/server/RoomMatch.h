// The match of one room, run headless with the game's own scenes and rules in a match world
// of its own (one engine), on the virtual clock that jumps from deadline to deadline. It
// plays the computer's seats itself and stops wherever a person must act; given the same
// settings, seed and intents it always reaches the same position, which is what rebuilding a
// room from its log stands on. One thread at a time (the room's strand) calls it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/MatchIntent.h"
#include "server/RoomSettings.h"

namespace server {

// The match's standings once it has ended.
struct MatchResult {
  std::string winner;
  std::vector<std::string> finishers;  // the quick game's finishing order
};

class RoomMatch {
 public:
  // Opens the match and plays it up to the first person's action; the computer plays the
  // seats that `computerPlays` marks (none marked: the settings' computer seats), at the
  // settings' level.
  RoomMatch(const RoomSettings& settings, uint64_t seed, std::vector<bool> computerPlays = {});
  ~RoomMatch();
  RoomMatch(const RoomMatch&) = delete;
  RoomMatch& operator=(const RoomMatch&) = delete;

  // Why `intent` cannot be applied now; empty when it can. Leave and Back are refused only
  // for a seat out of range or a match over: whether the seat may is the room's to say.
  std::string Refusal(const Intent& intent) const;
  // Applies an intent that Refusal accepted and plays on to the next person's action (or the
  // end); the steps it caused go to `steps`. Leave hands the seat to the computer, Back
  // gives it back to its person.
  void Apply(const Intent& intent, std::vector<MatchStep>& steps);
  // Plays the awaited person's action once as the computer would, then on as Apply does.
  void PlayForAwaited(std::vector<MatchStep>& steps);
  // Whether the computer plays `seat` from now on, then on as Apply does.
  void SetComputerPlays(int seat, bool plays, std::vector<MatchStep>& steps);
  // The steps of the opening (the computer's play before the first person acts), once.
  std::vector<MatchStep> TakeOpeningSteps();

  bool ended() const;
  // What the match waits for; none once it has ended.
  std::optional<Awaited> awaited() const;
  // The colours seated, in turn order (seat i plays colour i).
  const std::vector<std::string>& colours() const;
  // Whether the computer plays `seat` now (a computer seat, or a person who left).
  bool ComputerPlays(int seat) const;
  MatchResult result() const;
  // A hash of the position (pieces, turn, dice, standings) as 16 hexadecimal digits.
  std::string PositionHash() const;
  // The position as the game saves a match for Continue (a JSON object), without the random
  // source's state: what a client far behind is sent instead of the events it missed.
  std::string SavedForm() const;

  // Thrown when the match stops with nothing to wait for, or runs past any real length.
  struct Fault {
    std::string message;
  };

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace server

// Keeping the match in progress in the engine's save slot: saved at every stable point (a
// person's dice ready, or a computer seat's roll requested), removed when the match ends or
// is left, offered by the home screen, and put back by the match start when continued.
#pragma once

#include <optional>
#include <string>

#include "match/SavedMatch.h"
#include "platform/Engine.h"

class MatchSave {
 public:
  // The file in the data folder, beside the preferences.
  static constexpr const char* kFileName = "match.json";

  // The saved match that the next match start puts back (set by the home screen's
  // Continue, consumed by the match start).
  static std::optional<SavedMatch>& pending() { return platform::ClassWide<State>().pending; }

  // The match start: from now on the stable points save the match, under a match id of its
  // own (drawn at the first save).
  static void Begin();
  // A stable point: replaces the saved match by the match as it stands.
  static void Save();
  // The match has ended or is being left: nothing more is saved until the next match start,
  // and the saved match is removed if it is still this one (another game on the same folder
  // may have saved its own since).
  static void End();
  // The match is being left to be continued later: nothing more is saved until the next match
  // start, and the saved match stays for the home screen's Continue.
  static void Keep() { saving() = false; }

  // The saved match, when there is one that can be continued. A saved match that cannot be
  // read or is not a reachable position is kept aside (NAME.corrupt) with one log line.
  static std::optional<SavedMatch> Offer();
  // Whether Offer would give a match; reads only, changing nothing.
  static bool CanContinue();

  // Puts the saved match back into the match that has just started under its options and
  // seats, and hands the turn to its colour. A match that the board cannot hold is kept
  // aside with one log line and the new match goes on from its start; false then.
  static bool Resume(const SavedMatch& saved);

 private:
  static std::string& matchId() {
    return platform::ClassWide<State>().matchId;
  }  // the id the stable points save under
  static bool& saving() { return platform::ClassWide<State>().saving; }
  static bool& warned() { return platform::ClassWide<State>().warned; }

  // The class-wide state above, one record per match world.
  struct State {
    std::optional<SavedMatch> pending{};
    std::string matchId{};
    bool saving = false;
    bool warned = false;
  };
};

// The options and position of a followed match.
#include "online/FollowedMatch.h"

#include "match/GameSelection.h"
#include "match/MatchSave.h"
#include "match/RemoteSeats.h"

namespace online {

namespace {

constexpr int kPiecesPerColour = 4;
// A new match keeps a dice counter for every colour of the board, seated or not.
constexpr int kBoardColours = 4;

}  // namespace

SavedMatch FreshPosition(const MatchStart& start) {
  SavedMatch m;
  m.game = start.type ? start.type->game : "";
  m.isComputer = start.type && start.type->isComputer;
  m.seated = start.colours;
  m.teams = start.colours;
  m.currentTeam = start.colours.empty() ? "" : start.colours.front();
  m.sixCounter.assign(kBoardColours, 0);
  for (const std::string& colour : start.colours)
    m.pieces.push_back({colour, std::vector<int>(kPiecesPerColour, 0)});
  return m;
}

void PrepareFollowedMatch(const MatchStart& start, SavedMatch position) {
  GameSelection::SelectGameType(*start.type);
  RemoteSeats::Follow(start.own, start.computer);
  MatchSave::pending() = std::move(position);
}

}  // namespace online

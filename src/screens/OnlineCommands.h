// What the online screens ask of the online client. Each request is written to the debug log
// first, as a line "Online: ...", so that a run's log tells what was asked and when.
#pragma once

#include <string>

#include "match/AiLevel.h"
#include "match/GameType.h"

namespace online_commands {

// A room of `type` with a person's seat for each of its colours; the computer's seats play at
// `level`.
void Create(const GameType& type, AiLevel level);
void Join(const std::string& code);
void SetReady(bool ready);
void Start();
void Rematch();
void SendEmoji(int emoji);
// Takes our seat back from the computer standing in for us.
void PlayMyself();
void Leave();

}  // namespace online_commands

// The match-event listener slot.
#include "match/MatchEvents.h"

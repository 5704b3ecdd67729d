// The sprite names of the game's pictures, bound to the art library's drawings and to the
// renderer's kinds; the names of the animator states, parameter and tween a kind follows are
// those the dice, the pieces, the transition overlay and the turn banners use.
#include "content/Sprites.h"

#include "platform/art/Drawings.h"

namespace content {

using platform::SpriteKind;
using platform::SpriteLook;

void RegisterSpriteKinds(platform::SpriteKinds& kinds) {
  kinds.Register("panel", {.look = SpriteLook::Panel});
  // The store's rating card dims the screen under it as a panel does.
  kinds.Register("review_card", {.look = SpriteLook::Panel});
  kinds.Register("board", {.look = SpriteLook::Board});
  kinds.Register("transition",
                 {.look = SpriteLook::Overlay,
                  .cover = {.closing = "Closing", .closed = "Closed", .opening = "Opening"}});
  kinds.Register("dice", {.look = SpriteLook::Die, .state = "dice", .parameter = "DiceValue"});
  kinds.Register("indicator", {.look = SpriteLook::Beacon});
  kinds.Register("piece", {.look = SpriteLook::Walker, .tween = "MovePlayer"});
  kinds.Register("puff", {.look = SpriteLook::Burst});
  // The turn banners breathe while their animators play "Turn".
  kinds.SetPulseState("Turn");
}

void AddPictures(platform::art::ArtStyle& style) {
  namespace art = platform::art;
  style.pictures.insert({
      {"board", art::DrawBoard},
      {"app_icon", art::DrawAppIcon},
      {"block", art::DrawCell},
      {"safe_block", art::DrawSafeCell},
      {"yard", art::DrawYard},
      {"piece", art::DrawPiece},
      {"indicator", art::DrawRing},
      {"dice", art::DrawDice},
      {"dice_spot", art::DrawDiceSpot},
      {"turn_panel", art::DrawTurnPanel},
      {"banner", art::DrawBanner},
      {"panel", art::DrawPanel},
      // A panel's face that dims nothing: for several sections side by side on one screen.
      {"card", art::DrawPanel},
      {"button", art::DrawButton},
      {"reward", art::DrawRewardButton},
      {"settings", art::DrawSettingsButton},
      {"back", art::DrawBackButton},
      {"sfx_on", art::DrawSoundOn},
      {"sfx_off", art::DrawSoundOff},
      {"music_on", art::DrawMusicOn},
      {"music_off", art::DrawMusicOff},
      {"medal_1", art::DrawGoldMedal},
      {"medal_2", art::DrawSilverMedal},
      {"medal_3", art::DrawBronzeMedal},
      {"puff", art::DrawPuff},
      {"rating_star", art::DrawRatingStar},
      {"review_card", art::DrawReviewCard},
      {"emoji", art::DrawEmoji},
      {"emoji_bubble", art::DrawEmojiBubble},
      {"countdown", art::DrawCountdown},
      {"tick", art::DrawTick},
      {"dot", art::DrawDot},
  });
}

}  // namespace content

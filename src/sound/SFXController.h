// The in-match sound effects, played by name under the "SfxPref" preference: every effect
// first stops the main effects player, so a new step cuts off the previous one.
#pragma once

#include <string_view>

#include "match/MatchEvents.h"
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Engine.h"

class SFXController : public platform::Component, public MatchEvents {
 public:
  std::string_view ClassName() const override { return "SFXController"; }

  static const platform::AudioClip*& diceClip() { return platform::ClassWide<State>().diceClip; }
  static const platform::AudioClip*& WalkingSound() {
    return platform::ClassWide<State>().WalkingSound;
  }
  static const platform::AudioClip*& ComeFromHomeSound() {
    return platform::ClassWide<State>().ComeFromHomeSound;
  }
  static const platform::AudioClip*& KillSound() { return platform::ClassWide<State>().KillSound; }
  static const platform::AudioClip*& victoryClip() {
    return platform::ClassWide<State>().victoryClip;
  }
  static platform::AudioSource*& audioSource() { return platform::ClassWide<State>().audioSource; }
  static platform::AudioSource*& victorySource() {
    return platform::ClassWide<State>().victorySource;
  }

  void Awake() override {
    MatchEvents::Listen<&MatchEvents::RollStarted, &MatchEvents::MoveStarted, &MatchEvents::Stepped,
                        &MatchEvents::Captured, &MatchEvents::CapturedPieceFalls,
                        &MatchEvents::PieceHome, &MatchEvents::TurnPassing>(*this);
  }
  void Start() override;
  void OnDestroy() override;
  // "dice", "Walk", "ComeFromHome", "Kill" or "victory"; any other name (or an empty one)
  // only stops the main player.
  static void PlaySound(std::string_view source);
  // Kept as the turn controller's hook on every change of turn; it has no effect.
  static void StopSound() {}

  // The effects of the match's events: the roll, a piece leaving its yard, each step along
  // the path, a capture, the captured piece's fall, a piece home, a pass of the turn.
  void RollStarted() override { PlaySound("dice"); }
  void MoveStarted(const Player&, int from, int) override {
    if (from == 0) PlaySound("ComeFromHome");
  }
  void Stepped(bool jump) override {
    if (jump) PlaySound("Walk");
  }
  void Captured(const Player&, const Player&) override { PlaySound("Kill"); }
  // No effect is called "kill" (the capture's own is "Kill"): this plays nothing and only
  // stops the effect that is sounding.
  void CapturedPieceFalls() override { PlaySound("kill"); }
  void PieceHome(const Player&) override { PlaySound("victory"); }
  void TurnPassing() override { StopSound(); }

 private:
  // The class-wide state above, one record per match world.
  struct State {
    const platform::AudioClip* diceClip = nullptr;
    const platform::AudioClip* WalkingSound = nullptr;
    const platform::AudioClip* ComeFromHomeSound = nullptr;
    const platform::AudioClip* KillSound = nullptr;
    const platform::AudioClip* victoryClip = nullptr;
    platform::AudioSource* audioSource = nullptr;
    platform::AudioSource* victorySource = nullptr;
  };
};

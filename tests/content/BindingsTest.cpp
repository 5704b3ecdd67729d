// Every binding the authored content makes reaches an entry point: each button and tap area
// of every scene names a registered handler, with an argument of the kind it takes, whose
// class the tap can find; each animation state's end event names a registered handler, and
// its controller's states and triggers name states it has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "content/Animations.h"
#include "online/OnlineClient.h"
#include "platform/HandlerRegistry.h"
#include "platform/Input.h"
#include "support/MatchFixture.h"

namespace {

using platform::HandlerArg;
using platform::HandlerRegistry;

// Whether a binding's argument is one its handler takes.
bool Fits(HandlerArg kind, const std::string& arg) {
  const size_t sign = !arg.empty() && arg[0] == '-';
  const bool whole = arg.size() > sign && std::all_of(arg.begin() + sign, arg.end(), [](char c) {
                       return std::isdigit(static_cast<unsigned char>(c));
                     });
  switch (kind) {
    case HandlerArg::None:
      return arg.empty();
    case HandlerArg::Bool:
      return arg == "true" || arg == "false";
    case HandlerArg::Int:
      return whole;
    case HandlerArg::Text:
      return !arg.empty();
  }
  return false;
}

// Whether a tap on the object finds a component of the handler's class to call, as
// Tappable::Activate looks for one: on the object, else in the loaded scenes.
bool Reaches(const HandlerRegistry& handlers, const platform::GameObject& object,
             const std::string& handler) {
  if (handlers.IsClassWide(handler)) return true;
  const std::string_view cls = HandlerRegistry::ClassOf(handler);
  const auto& own = object.components();
  return std::any_of(own.begin(), own.end(),
                     [cls](const auto& c) { return c->ClassName() == cls; }) ||
         object.scenes().FindComponentByClass(cls) != nullptr;
}

class Bindings : public MatchFixture {};

TEST_F(Bindings, EveryButtonAndTapAreaOfEverySceneCallsARegisteredHandler) {
  GameSelection::InitAllVariables();
  // In the order the game opens them, so that what one keeps across loads is in the next; a
  // match played online last, with the layer that is built only while a room is open.
  struct Visit {
    const char* scene;
    bool online;
  };
  for (const Visit& visit :
       {Visit{"HomeScreen", false}, Visit{"GameSelection", false}, Visit{"Online", false},
        Visit{"GamePlay", false}, Visit{"GamePlay", true}}) {
    SCOPED_TRACE(std::string(visit.scene) + (visit.online ? " online" : ""));
    if (visit.online) online::OnlineClient::Get().StateForTest().room.code = "K7M2QX";
    ASSERT_TRUE(engine.scenes().LoadScene(visit.scene));
    if (visit.online) {
      ASSERT_NE(engine.scenes().Find("OnlineLayer"), nullptr);
    }
    int bound = 0;
    for (platform::GameObject* object : engine.scenes().AllObjects()) {
      for (const platform::Tappable* tap : object->GetComponents<platform::Tappable>()) {
        const std::string& handler = tap->handler();
        // A modal panel's blocker takes the taps that miss its buttons and calls nothing.
        if (handler.empty()) continue;
        ++bound;
        SCOPED_TRACE(object->name() + " -> " + handler + "(" + tap->arg() + ")");
        if (!engine.handlers().Has(handler)) {
          ADD_FAILURE() << "no such handler";
          continue;
        }
        EXPECT_TRUE(Fits(engine.handlers().ArgOf(handler), tap->arg())) << "a wrong argument";
        EXPECT_TRUE(Reaches(engine.handlers(), *object, handler)) << "nothing of its class";
      }
    }
    EXPECT_GT(bound, 0) << "no bindings seen: the scene was not built";
  }
}

TEST_F(Bindings, EveryAnimationStateEndsInARegisteredHandlerAndNamesStatesItsControllerHas) {
  for (const auto& controller :
       {content::DiceAnimation(), content::BannerAnimation(), content::PieceAnimation(),
        content::PuffAnimation(), content::TransitionAnimation()}) {
    SCOPED_TRACE(controller->defaultState);
    EXPECT_NE(controller->Find(controller->defaultState), nullptr);
    for (const platform::AnimatorState& state : controller->states) {
      SCOPED_TRACE(state.name);
      EXPECT_TRUE(state.endEvent.empty() || engine.handlers().Has(state.endEvent))
          << state.endEvent;
      EXPECT_TRUE(state.next.empty() || controller->Find(state.next)) << state.next;
    }
    for (const auto& [trigger, state] : controller->triggers)
      EXPECT_NE(controller->Find(state), nullptr) << trigger << " -> " << state;
  }
}

}  // namespace

// The tables engines share (the content's entry points and sprite kinds): a copy shares the
// table until either side registers more, and what one side registers afterwards the other
// never sees, so engines of one process can share the content's tables and still differ.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "platform/Engine.h"
#include "platform/HandlerRegistry.h"
#include "platform/SpriteKinds.h"

namespace {

using platform::HandlerRegistry;

HandlerRegistry::Handler Nothing() {
  return [](platform::Component*, const std::string&) {};
}

TEST(SharedTablesTest, EntryPointsRegisteredOnOneSideAfterSharingStayOnThatSide) {
  HandlerRegistry content;
  content.Register("Dice.Roll", Nothing());
  HandlerRegistry shared;  // empty: it shares the table
  shared.RegisterAll(content);
  HandlerRegistry merged;  // not empty: the entries are copied in
  merged.Register("Own.Entry", Nothing());
  merged.RegisterAll(content);
  for (const HandlerRegistry* r : {&shared, &merged}) EXPECT_TRUE(r->Has("Dice.Roll"));
  EXPECT_TRUE(merged.Has("Own.Entry"));

  shared.Register("Test.Only", Nothing(), true, platform::HandlerArg::Int);
  content.Register("Later.Content", Nothing());
  EXPECT_TRUE(shared.Has("Test.Only"));
  EXPECT_EQ(shared.ArgOf("Test.Only"), platform::HandlerArg::Int);
  EXPECT_FALSE(content.Has("Test.Only"));
  EXPECT_FALSE(merged.Has("Test.Only"));
  EXPECT_FALSE(shared.Has("Later.Content"));
  EXPECT_FALSE(merged.Has("Later.Content"));
}

TEST(SharedTablesTest, SpriteKindsRegisteredOnOneCopyStayOnThatCopy) {
  platform::SpriteKinds original;
  original.Register("dice", {platform::SpriteLook::Panel});
  platform::SpriteKinds copy = original;
  copy.Register("piece", {platform::SpriteLook::Panel});
  copy.SetPulseState("Pulse");
  EXPECT_EQ(original.Of("piece").look, platform::SpriteLook::Plain);
  EXPECT_EQ(original.pulseState(), "");
  EXPECT_EQ(copy.Of("dice").look, platform::SpriteLook::Panel);
}

TEST(SharedTablesTest, EnginesWithTheContentShareItsTablesButNotWhatOneAddsLater) {
  platform::Engine a, b;
  content::RegisterContent(a);
  content::RegisterContent(b);
  ASSERT_TRUE(a.handlers().Has("DiceController.DiceClicked"));
  a.handlers().Register("Test.OnlyInA", Nothing());
  a.sprites().Register("only-in-a", {platform::SpriteLook::Panel});
  EXPECT_TRUE(b.handlers().Has("DiceController.DiceClicked"));
  EXPECT_FALSE(b.handlers().Has("Test.OnlyInA"));
  EXPECT_EQ(b.sprites().Of("only-in-a").look, platform::SpriteLook::Plain);
}

}  // namespace

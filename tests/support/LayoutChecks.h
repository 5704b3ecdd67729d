// Checks of a layout dump that the screens' tests share: whether two items' rectangles
// overlap, and every item large enough for a finger with none over another.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "session/LayoutDump.h"

namespace test_support {

inline bool Overlap(const app::LayoutItem& a, const app::LayoutItem& b) {
  const auto& r = a.rect;
  const auto& o = b.rect;
  return r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
}

// Every item of `layout` is 44 points or more each way, and none lies over another.
inline void ExpectFingerSizedAndApart(const app::Layout& layout) {
  for (const app::LayoutItem& item : layout.items) {
    SCOPED_TRACE(item.name);
    EXPECT_GE(std::min(item.rect.w, item.rect.h), 44);
    for (const app::LayoutItem& other : layout.items) {
      if (&other == &item) continue;
      EXPECT_FALSE(Overlap(item, other)) << "over " << other.name;
    }
  }
}

}  // namespace test_support

// The class-wide state of one match world. Each class that keeps state for a match names a
// plain record of its fields; every world holds one of each, made with its initial values
// when the world is made, and dropped with it. The engine that runs a match owns its world,
// so one process can hold many matches, one per engine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

class World {
 public:
  World() { Make(); }
  ~World() { Drop(); }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world's record of type `Store`.
  template <class Store>
  Store& Get() {
    return *static_cast<Store*>(records_[kSlot<Store>]);
  }
  // Every record back to its initial values.
  void Reset() {
    Drop();
    Make();
  }

 private:
  struct Kind {
    void* (*make)();
    void (*drop)(void*);
  };
  // The kinds of record, each given its slot before main runs.
  static std::vector<Kind>& Kinds() {
    static std::vector<Kind> kinds;
    return kinds;
  }
  template <class Store>
  static size_t Register() {
    if (Kinds().size() == kMaxKinds) {
      std::fputs("fatal: more kinds of class-wide record than a world holds\n", stderr);
      std::abort();
    }
    Kinds().push_back({[]() -> void* { return new Store(); },
                       [](void* record) { delete static_cast<Store*>(record); }});
    return Kinds().size() - 1;
  }
  template <class Store>
  static inline const size_t kSlot = Register<Store>();

  void Make() {
    for (size_t i = 0; i < Kinds().size(); ++i) records_[i] = Kinds()[i].make();
  }
  void Drop() {
    for (size_t i = Kinds().size(); i-- > 0;) Kinds()[i].drop(records_[i]);
  }

  // Held in place, not behind a pointer: reaching a record is one step from the engine.
  static constexpr size_t kMaxKinds = 64;
  std::array<void*, kMaxKinds> records_{};
};

}  // namespace platform

// Class-wide lists of the game's rules are shared objects: a reset installs a new list
// instead of clearing the old one, and readers get the object itself. Lists that nobody
// else holds any more may be emptied and used again: no holder can tell.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

template <class T>
using List = std::shared_ptr<std::vector<T>>;

template <class T>
List<T> NewList() {
  return std::make_shared<std::vector<T>>();
}

template <class T>
List<T> NewList(std::initializer_list<T> items) {
  return std::make_shared<std::vector<T>>(items);
}

template <class T>
List<T> NewListFrom(const std::vector<T>& items) {
  return std::make_shared<std::vector<T>>(items);
}

// Makes `list` an empty list to fill: the one it holds, emptied, when no one else holds
// it, else a new one, so that every other holder keeps what it saw.
template <class T>
void RenewList(List<T>& list) {
  if (list && list.use_count() == 1)
    list->clear();
  else
    list = NewList<T>();
}

// Hands out empty lists, reusing those of its own that no one else holds any more; a new
// one when all of them are held.
template <class T, size_t N = 4>
class ListPool {
 public:
  List<T> Take() {
    for (List<T>& list : lists_) {
      if (!list) {
        list = NewList<T>();
        return list;
      }
      if (list.use_count() == 1) {
        list->clear();
        return list;
      }
    }
    return NewList<T>();
  }

 private:
  std::array<List<T>, N> lists_;
};

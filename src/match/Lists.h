// Class-wide lists of the game's rules are shared objects: a reset installs a new list
// instead of clearing the old one, and readers get the object itself.
#pragma once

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

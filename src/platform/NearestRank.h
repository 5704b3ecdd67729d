// The one rule for a figure's median or percentile: the nearest rank, the smallest of the
// values with at least the share `q` of them at or below it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace platform {

// The nearest-rank value of share `q` (0 < q <= 1) of `values`; `T{}` for no values.
template <class T>
T NearestRank(std::vector<T> values, double q) {
  if (values.empty()) return T{};
  const size_t n = values.size();
  const size_t rank =
      std::clamp<size_t>(static_cast<size_t>(std::ceil(q * static_cast<double>(n))), 1, n);
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(rank - 1);
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

}  // namespace platform

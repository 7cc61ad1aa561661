#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The host stand-in's logs of what a plug-in asked of it keep only their
// latest entries: tests read the last few, and a long session holds no
// more than those. A limit of 0 keeps none.
constexpr size_t kKRVHostRecordLimit = 64;

template <typename T>
void krvHostRecord(std::vector<T>* records, size_t limit, T entry) {
  if (limit == 0) return;
  if (records->size() >= limit) records->erase(records->begin(), records->end() - std::ptrdiff_t(limit - 1));
  records->push_back(std::move(entry));
}

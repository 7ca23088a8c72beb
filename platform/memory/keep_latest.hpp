#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

// Appends to a log that keeps only its latest `most` entries. Room for all of them is made at
// the first, so that a busy log never allocates; a full one drops its oldest.
template <class T>
void AppendKeepingLatest(std::vector<T>& log, T entry, std::size_t most) {
    if (log.capacity() < most) log.reserve(most);
    if (log.size() >= most) log.erase(log.begin());
    log.push_back(std::move(entry));
}

}  // namespace platform

#pragma once

#include <cstddef>
#include <map>
#include <mutex>

#include "base/rgb_image.h"

// Pages drawn before, by what they were drawn from: a screen that the table redraws after every
// move draws its unchanging layers once. It keeps a few and is safe to share between threads.
template <typename Key>
class DrawnPages {
 public:
  explicit DrawnPages(std::size_t kept) : kept_(kept) {}

  // The page for the key, drawn by `draw()` when it is not kept.
  template <typename Draw>
  RgbImage Get(const Key& key, Draw draw) {
    const std::lock_guard lock(mutex_);
    auto it = pages_.find(key);
    if (it == pages_.end()) {
      if (pages_.size() >= kept_)
        pages_.clear();
      it = pages_.emplace(key, draw()).first;
    }
    return it->second;
  }

 private:
  std::size_t kept_;
  std::mutex mutex_;
  std::map<Key, RgbImage> pages_;
};

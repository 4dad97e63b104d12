/*
 * Keeps masks under string keys, with a map for lookup and a list for recency; a map entry holds
 * its key's list position, so both must change together.
 */
#include "platform/sdl/mask_cache.h"

namespace plat::sdl {

Mask::Mask(int width, int height) : w(width), h(height) {
  if (w > 0 && h > 0) surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
}

Mask::~Mask() {
  if (surface) cairo_surface_destroy(surface);
}

size_t Mask::bytes() const {
  return surface ? static_cast<size_t>(cairo_image_surface_get_stride(surface)) * h + sizeof(Mask) : sizeof(Mask);
}

MaskPtr MaskCache::Get(const std::string& key, const std::function<MaskPtr()>& make) {
  if (auto it = map_.find(key); it != map_.end()) {
    // Splicing moves the node without invalidating the iterator stored in the entry.
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.mask;
  }
  MaskPtr m = make();
  ++made_;
  // A null result is stored as an empty mask, so the caller gets a non-null pointer and the miss
  // is cached too.
  if (!m) m = std::make_shared<Mask>();
  lru_.push_front(key);
  map_.emplace(key, Entry{m, lru_.begin()});
  bytes_ += m->bytes();
  // Masks still drawn this frame stay alive through the draw list that holds them.
  while (bytes_ > budget_ && lru_.size() > 1) {
    auto last = map_.find(lru_.back());
    bytes_ -= last->second.mask->bytes();
    map_.erase(last);
    lru_.pop_back();
  }
  return m;
}

void MaskCache::Clear() {
  map_.clear();
  lru_.clear();
  bytes_ = 0;
}

}  // namespace plat::sdl

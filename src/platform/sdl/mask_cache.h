#pragma once

// Rasterised shapes, icons and texts are kept as 8-bit coverage masks and tinted when they are
// composited, so a colour or alpha change costs no new rasterisation. Masks are cached by what
// they show and their pixel size; the least recently used go first once the cache is full.

#include <cairo.h>

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace plat::sdl {

// A coverage image placed at (x, y) pixels relative to the top-left corner of the rectangle it
// was made for (text may reach past its rectangle).
struct Mask {
  cairo_surface_t* surface = nullptr;  // CAIRO_FORMAT_A8, or null for an empty mask
  int x = 0, y = 0, w = 0, h = 0;
  Mask() = default;
  Mask(int w, int h);  // a cleared surface of that size
  ~Mask();
  Mask(const Mask&) = delete;
  Mask& operator=(const Mask&) = delete;
  size_t bytes() const;
};
using MaskPtr = std::shared_ptr<const Mask>;

class MaskCache {
 public:
  explicit MaskCache(size_t budgetBytes = 12u << 20) : budget_(budgetBytes) {}
  // The mask stored under `key`, made by `make` when it is not cached.
  MaskPtr Get(const std::string& key, const std::function<MaskPtr()>& make);
  void Clear();
  size_t bytes() const { return bytes_; }
  size_t size() const { return map_.size(); }
  // How many masks were made (a frame that changed nothing makes none).
  uint64_t made() const { return made_; }

 private:
  struct Entry {
    MaskPtr mask;
    std::list<std::string>::iterator lru;
  };
  size_t budget_;
  size_t bytes_ = 0;
  uint64_t made_ = 0;
  std::list<std::string> lru_;  // front = most recently used
  std::unordered_map<std::string, Entry> map_;
};

}  // namespace plat::sdl

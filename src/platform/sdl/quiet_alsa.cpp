#include "platform/sdl/quiet_alsa.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace plat::sdl {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {
// ALSA's error handler type: file, line, function, error number, printf format.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void Silent(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void QuietAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  // The same library instance SDL loads for its ALSA driver; it stays loaded for SDL.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
  if (!alsa) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(Silent);
}
#else
void QuietAlsa() {}
#endif

}  // namespace plat::sdl

#include "platform/sdl/x11_present.h"

#if SUDOKU_X11_PRESENT

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>
#include <string>

#include "platform/log.h"

namespace plat::sdl {

namespace {

// Set by the error handler while an image is attached: the server could not map the segment.
bool attachFailed = false;
int NoteAttachError(Display*, XErrorEvent*) {
  attachFailed = true;
  return 0;
}

// Shared memory works only when the server runs on this machine.
bool LocalDisplay(Display* display) {
  const char* name = DisplayString(display);
  return name && (name[0] == ':' || std::strncmp(name, "unix:", 5) == 0);
}

}  // namespace

struct X11Present::Impl {
  Display* display = nullptr;
  Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;
  XImage* image = nullptr;
  XShmSegmentInfo shm{};

  // Frees the image. The server maps the segment itself, so it never reads memory we gave back;
  // the detach is waited for so that its error, if any, cannot land on a later request.
  void Release() {
    if (!image) return;
    XShmDetach(display, &shm);
    XSync(display, False);
    Drop();
  }
  // Our side of the image: Xlib's record and our mapping of the segment, if any.
  void Drop() {
    image->data = nullptr;  // the segment is ours to unmap, not Xlib's to free
    XDestroyImage(image);
    image = nullptr;
    if (shm.shmaddr && reinterpret_cast<intptr_t>(shm.shmaddr) != -1) shmdt(shm.shmaddr);  // -1: shmat failed
    shm = {};
  }

  bool Create(int w, int h) {
    image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &shm,
                            static_cast<unsigned>(w), static_cast<unsigned>(h));
    if (!image) return false;
    if (image->bits_per_pixel != 32 || image->byte_order != LSBFirst) {
      Drop();
      return false;
    }
    size_t bytes = static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(h);
    // Readable and writable by this user only: the window's pixels are nobody else's business.
    // A new segment comes zeroed.
    shm.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shm.shmid < 0) {
      Drop();
      return false;
    }
    shm.shmaddr = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    bool attached = false;
    if (reinterpret_cast<intptr_t>(shm.shmaddr) != -1) {
      image->data = shm.shmaddr;
      shm.readOnly = False;
      attachFailed = false;
      XErrorHandler previous = XSetErrorHandler(NoteAttachError);
      XShmAttach(display, &shm);
      XSync(display, False);
      XSetErrorHandler(previous);
      attached = !attachFailed;
    }
    // Marked for removal now, the segment goes with the last of us and the server to let go.
    shmctl(shm.shmid, IPC_RMID, nullptr);
    if (!attached) Drop();
    return attached;
  }
};

X11Present::X11Present(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<X11Present> X11Present::Open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  int major = 0, minor = 0;
  Bool pixmaps = False;
  if (!display || !LocalDisplay(display) || !XShmQueryVersion(display, &major, &minor, &pixmaps)) return nullptr;
  XWindowAttributes attrs;
  if (!XGetWindowAttributes(display, info.info.x11.window, &attrs) || !attrs.visual) return nullptr;
  const Visual* v = attrs.visual;
  // The renderer paints 0xAARRGGBB words; the window must take them as they are.
  if ((attrs.depth != 24 && attrs.depth != 32) || v->red_mask != 0xFF0000 || v->green_mask != 0xFF00 ||
      v->blue_mask != 0xFF)
    return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->display = display;
  impl->window = info.info.x11.window;
  impl->visual = attrs.visual;
  impl->depth = attrs.depth;
  impl->gc = XCreateGC(display, impl->window, 0, nullptr);
  if (!impl->gc) return nullptr;
  return std::unique_ptr<X11Present>(new X11Present(std::move(impl)));
}

X11Present::~X11Present() {
  impl_->Release();
  XFreeGC(impl_->display, impl_->gc);
  XSync(impl_->display, False);
}

bool X11Present::Resize(int w, int h) {
  impl_->Release();
  if (w <= 0 || h <= 0) return false;
  if (impl_->Create(w, h)) return true;
  LogError("window: the X server cannot share the window's image; SDL's surface draws it");
  return false;
}

uint8_t* X11Present::pixels() const {
  return impl_->image ? reinterpret_cast<uint8_t*>(impl_->image->data) : nullptr;
}

int X11Present::pitch() const { return impl_->image ? impl_->image->bytes_per_line : 0; }

// No round trip after the update. The next frame may paint into the image while the server is
// still copying this update from it; then this update shows some of the next frame's pixels a
// moment early, and the next update, sent after them, puts the same pixels again: nothing is
// left wrong on screen.
void X11Present::Present(const std::vector<IRect>& rects) {
  if (!impl_->image) return;
  for (const IRect& r : rects)
    XShmPutImage(impl_->display, impl_->window, impl_->gc, impl_->image, r.x, r.y, r.x, r.y,
                 static_cast<unsigned>(r.w), static_cast<unsigned>(r.h), False);
  XFlush(impl_->display);
}

}  // namespace plat::sdl

#else  // no X11 in this build: the window keeps SDL's surface

namespace plat::sdl {

struct X11Present::Impl {};
X11Present::X11Present(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
X11Present::~X11Present() = default;
std::unique_ptr<X11Present> X11Present::Open(SDL_Window*) { return nullptr; }
bool X11Present::Resize(int, int) { return false; }
uint8_t* X11Present::pixels() const { return nullptr; }
int X11Present::pitch() const { return 0; }
void X11Present::Present(const std::vector<IRect>&) {}

}  // namespace plat::sdl

#endif

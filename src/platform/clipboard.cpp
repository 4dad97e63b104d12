/*
 * Routes copy and paste through whichever backend hooks are set, falling back to text held here,
 * and passes pasted text to the single current handler.
 */
#include "platform/clipboard.h"

namespace plat {

Clipboard& Clipboard::Get() {
  static Clipboard c;
  return c;
}

std::string Clipboard::Text() const { return backend_.text ? backend_.text() : own_; }

void Clipboard::SetText(const std::string& text) {
  own_ = text;
  if (backend_.setText) backend_.setText(text);
}

void Clipboard::Paste(const std::string& text) {
  // A copy: the handler may replace itself (a paste that changes the screen).
  if (auto handler = handler_) handler(text);
}

void Clipboard::AskToPaste() {
  if (backend_.askText)
    backend_.askText();
  else
    Paste(Text());
}

std::string Clipboard::LinkTo(const std::string& line) const { return backend_.linkTo ? backend_.linkTo(line) : ""; }

int Clipboard::SetPasteHandler(std::function<void(const std::string&)> handler) {
  handler_ = std::move(handler);
  // With ids 1 and 2 handed out, removing 1 does nothing because handlerId_ is 2.
  return ++handlerId_;
}

void Clipboard::RemovePasteHandler(int id) {
  if (id == handlerId_) handler_ = nullptr;
}

// handlerId_ keeps counting, so an id from before the reset cannot remove a later handler.
void Clipboard::Reset() {
  own_.clear();
  backend_ = {};
  handler_ = nullptr;
}

}  // namespace plat

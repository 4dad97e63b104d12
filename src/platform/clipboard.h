#pragma once

// The clipboard the game copies puzzles to and pastes them from. A run without a window (and
// a test) keeps a clipboard of its own, so that a script can check what was copied; a window
// puts its system's clipboard behind it (SDL's on the desktop, the page's in a browser).
//
// Pasting is one route whatever brings the text: Ctrl+V, the page's paste event or text field,
// the "Paste a puzzle" entry, a script's `paste TEXT`. Each ends in Paste(text), which hands the
// text to the paste handler of the screen shown (at most one).

#include <functional>
#include <string>

namespace plat {

class Clipboard {
 public:
  static Clipboard& Get();

  std::string Text() const;
  void SetText(const std::string& text);

  // The player pasted `text`: the handler gets it (nothing happens without one).
  void Paste(const std::string& text);
  // The player asked to paste: the clipboard's text is pasted at once, or, in a browser page
  // where reading the clipboard takes a gesture of its own, the page asks for the text in a
  // field and pastes it when the player gives it.
  void AskToPaste();
  // Whether Ctrl+V should read the clipboard; false in a page, whose paste event brings the
  // text itself.
  bool PasteKeyReadsClipboard() const { return !backend_.askText; }
  // A link that opens the puzzle of `line` in this game (a page's address with ?p=), or ""
  // where there is no page to link to.
  std::string LinkTo(const std::string& line) const;

  // The paste handler of the screen shown; returns an id for RemovePasteHandler, which removes
  // it only while it is still the handler (a newer screen may have set its own).
  int SetPasteHandler(std::function<void(const std::string&)> handler);
  void RemovePasteHandler(int id);

  // What a window's system offers; every part left unset falls back to the game's own.
  struct Backend {
    std::function<std::string()> text;
    std::function<void(const std::string&)> setText;
    std::function<void()> askText;  // shows a field whose text comes back through Paste
    std::function<std::string(const std::string& line)> linkTo;
  };
  void SetBackend(Backend backend) { backend_ = std::move(backend); }
  // Back to a clipboard of the game's own, empty (tests).
  void Reset();

 private:
  std::string own_;
  Backend backend_;
  std::function<void(const std::string&)> handler_;
  int handlerId_ = 0;
};

}  // namespace plat

#pragma once

// The page's clipboard behind plat::Clipboard: a copy also goes to the browser's clipboard, a
// paste comes from the page (its paste event, or the text field the "Paste a puzzle" entry
// opens, index.html), and a puzzle's link is this page's address with ?p=.

namespace plat::web {

void UsePageClipboard();

}  // namespace plat::web

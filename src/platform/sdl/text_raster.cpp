#include "platform/sdl/text_raster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/log.h"
#include "platform/resources.h"

namespace plat::sdl {

namespace {

// A font file and the face in it (a collection holds several). FreeType keeps about 2.6 MB for
// each font object of a large CFF collection (Noto CJK), against a third of a megabyte for the
// others, so such a face has one object per weight, set to each size as it is used, instead of
// one object per size.
struct FontFile {
  const char* path;
  int face = 0;
  bool oneObject = false;
};

const FontFile kLatin[] = {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
                           {"/usr/share/fonts/TTF/DejaVuSans.ttf"},
                           {"/usr/share/fonts/dejavu/DejaVuSans.ttf"}};
const FontFile kLatinBold[] = {{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
                               {"/usr/share/fonts/TTF/DejaVuSans-Bold.ttf"},
                               {"/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"}};
// The CJK families, the first installed one taken: its regular face and, where the family has
// one, its bold. Noto Sans CJK SC (face 2 of Debian's collections; in the page its cut,
// scripts/web-fonts) has a bold of its own; the others are drawn bold by emboldening their one
// weight.
struct CjkFamily {
  FontFile regular;
  FontFile bold;
};
const CjkFamily kCjk[] = {
    {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2, true},
     {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2, true}},
    {{"/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf", 0, true},
     {"/usr/share/fonts/opentype/noto/NotoSansCJKsc-Bold.otf", 0, true}},
    {{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}, {}},
    {{"/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc"}, {}},
    {{"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"}, {}},
};

// Wrap a little past the box: a label sized to its text must not break.
int WrapWidth(int boxW, int px) { return boxW > 0 ? boxW + px / 4 : 0; }
int FontPixels(float px) { return std::max(1, static_cast<int>(std::lround(px))); }

TTF_Font* OpenAt(const FontFile& file, int px) {
  if (!file.path) return nullptr;
#ifdef __EMSCRIPTEN__
  // In the page a file read is a call out to JavaScript per seek and read, and FreeType reads
  // a face's tables in small pieces as glyphs are loaded: each font file is read once into
  // memory and every size opens from there.
  static std::map<std::string, std::string> files;
  auto it = files.find(file.path);
  if (it == files.end()) {
    auto bytes = ReadFile(file.path);
    if (!bytes) return nullptr;
    it = files.emplace(file.path, std::move(*bytes)).first;
  }
  TTF_Font* f =
      TTF_OpenFontIndexRW(SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size())), 1, px, file.face);
#else
  TTF_Font* f = TTF_OpenFontIndex(file.path, px, file.face);
#endif
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  return f;
}

// The first of the font files that opens; `chosen` names it.
template <size_t N>
TTF_Font* OpenFirst(const FontFile (&files)[N], FontFile& chosen) {
  for (const FontFile& file : files)
    if (TTF_Font* f = OpenAt(file, 32)) {
      chosen = file;
      return f;
    }
  return nullptr;
}

// The length of the UTF-8 sequence a byte starts (0: it starts none).
int SequenceLength(unsigned char c) {
  return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
}

// The code point at s[i] and the bytes it takes; a malformed one is U+FFFD and takes one byte.
std::pair<char32_t, size_t> DecodeAt(const std::string& s, size_t i) {
  constexpr std::pair<char32_t, size_t> kMalformed{0xFFFD, 1};
  unsigned char c = s[i];
  size_t len = static_cast<size_t>(SequenceLength(c));
  if (len == 0 || i + len > s.size()) return kMalformed;
  char32_t cp = len == 1 ? c : c & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    unsigned char cc = s[i + k];
    if ((cc & 0xC0) != 0x80) return kMalformed;
    cp = (cp << 6) | (cc & 0x3F);
  }
  return {cp, len};
}

// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<char32_t> Decode(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto [cp, len] = DecodeAt(s, i);
    out.push_back(cp);
    i += len;
  }
  return out;
}

void Encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Chinese punctuation that may not begin a line (stops, commas, closing brackets and quotes)
// and that may not end one (opening brackets and quotes).
bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view kClosing = U"。，、．！？；：）」』】〕》〉”’…·％～｝］";
  return kClosing.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（「『【〔《〈“‘｛［";
  return kOpening.find(c) != std::u32string_view::npos;
}

struct Glyph {
  char32_t cp;
  int face;  // 0 latin, 1 cjk
  int advance;
};

struct Run {
  int face;
  std::string utf8;
};

struct Line {
  std::vector<Run> runs;
  int width = 0;
};

}  // namespace

struct TextRaster::Impl {
  bool tried = false;
  TTF_Font* latin = nullptr;
  TTF_Font* latinBold = nullptr;
  TTF_Font* cjk = nullptr;
  TTF_Font* cjkBold = nullptr;
  bool cjkTried = false;
  FontFile path[4] = {};               // latin, latin bold, CJK, CJK bold
  int objectPx[4] = {32, 32, 32, 32};  // the size a one-object face (cjk, cjkBold) is set to now
  // One font object per file, size and style: a size change never empties a glyph cache.
  std::map<std::tuple<int, int, int>, TTF_Font*> sized;
  // Rendered digits, colons and spaces: a clock's text is put together from them instead of
  // being shaped and rasterised anew every second. Each glyph keeps only the 8-bit coverage of
  // its inked box, so a frame that redraws the clock reads little memory.
  struct CachedGlyph {
    int width = 0;                               // advance: the width of the rendered glyph
    int inkX = 0, inkY = 0, inkW = 0, inkH = 0;  // inked box inside the glyph's cell
    size_t ink = 0;                              // first coverage byte in ClockFont::ink
    bool made = false;
  };
  // The cached glyphs of one font (face, size and weight: see ClockKey), with the metrics a
  // one-line clock's text needs.
  struct ClockFont {
    TTF_Font* font = nullptr;
    int ascent = 0, lineSkip = 0;  // as Metrics gives them for this font alone
    int fontAscent = 0;
    CachedGlyph glyphs[12];    // "0".."9", ':', ' '
    std::vector<uint8_t> ink;  // coverage rows of the glyphs made so far
  };
  std::vector<std::unique_ptr<ClockFont>> clockFonts;
  // clockKeys[i] is ClockKey of clockFonts[i]: the lookup of a clock's tick reads this short
  // array, not each font's cold record.
  std::vector<uint32_t> clockKeys;
  static uint32_t ClockKey(int face, int px, bool bold) {
    return static_cast<uint32_t>(px) << 8 | static_cast<uint32_t>(face) << 1 | (bold ? 1u : 0u);
  }

  static int GlyphSlot(char c) { return c == ':' ? 10 : c == ' ' ? 11 : c - '0'; }
  static bool Tabular(const std::string& run) { return TextRaster::FromCachedGlyphs(run); }
  // The cached glyphs of a face at a pixel size and weight; null when there is no such font.
  ClockFont* ClockFontOf(int face, int px, bool bold) {
    uint32_t key = ClockKey(face, px, bold);
    for (size_t i = 0; i < clockKeys.size(); ++i)
      if (clockKeys[i] == key) return clockFonts[i]->font ? clockFonts[i].get() : nullptr;
    auto cf = std::make_unique<ClockFont>();
    cf->font = Font(face, px, bold);
    if (cf->font) {
      cf->fontAscent = TTF_FontAscent(cf->font);
      cf->ascent = std::max(0, cf->fontAscent);
      cf->lineSkip = std::max(0, TTF_FontLineSkip(cf->font));
      if (cf->lineSkip == 0) cf->lineSkip = px;
    }
    clockFonts.push_back(std::move(cf));
    clockKeys.push_back(key);
    return clockFonts.back()->font ? clockFonts.back().get() : nullptr;
  }
  static const CachedGlyph& CachedGlyphOf(ClockFont& cf, char c) {
    CachedGlyph& g = cf.glyphs[GlyphSlot(c)];
    if (g.made) return g;
    g.made = true;
    SDL_Surface* s =
        c == ' ' ? nullptr : TTF_RenderGlyph32_Blended(cf.font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!s) {
      TTF_GlyphMetrics32(cf.font, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &g.width);
      return g;
    }
    g.width = s->w;
    SDL_LockSurface(s);
    const SDL_PixelFormat* fmt = s->format;
    auto alpha = [&](int col, int row) {
      const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                          static_cast<ptrdiff_t>(row) * s->pitch);
      return static_cast<uint8_t>((src[col] & fmt->Amask) >> fmt->Ashift);
    };
    int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
    for (int row = 0; row < s->h; ++row)
      for (int col = 0; col < s->w; ++col)
        if (alpha(col, row)) {
          x0 = std::min(x0, col);
          y0 = std::min(y0, row);
          x1 = std::max(x1, col + 1);
          y1 = std::max(y1, row + 1);
        }
    if (x0 < x1) {
      g.inkX = x0;
      g.inkY = y0;
      g.inkW = x1 - x0;
      g.inkH = y1 - y0;
      g.ink = cf.ink.size();
      for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col) cf.ink.push_back(alpha(col, row));
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return g;
  }
  // Width of a run as Render draws it.
  int RunWidth(int face, int px, bool bold, const std::string& run) {
    int w = 0, h = 0;
    if (!Tabular(run)) {
      if (TTF_Font* f = Font(face, px, bold)) TTF_SizeUTF8(f, run.c_str(), &w, &h);
      return w;
    }
    if (ClockFont* cf = ClockFontOf(face, px, bold))
      for (char c : run) w += CachedGlyphOf(*cf, c).width;
    return w;
  }
  // The last few masks of a clock's text. One that no one else holds any more is cleared and
  // drawn into again by the next text of its size: a new surface every second costs more than
  // the ink. A mask nothing else holds cannot be mistaken for one a drawn frame still shows.
  std::shared_ptr<Mask> clockMasks[4];
  unsigned nextClockMask = 0;
  std::shared_ptr<Mask> ClockMask(int w, int h) {
    for (auto& m : clockMasks)
      if (m && m.use_count() == 1 && m->w == w && m->h == h) {
        cairo_surface_flush(m->surface);
        std::memset(cairo_image_surface_get_data(m->surface), 0,
                    static_cast<size_t>(cairo_image_surface_get_stride(m->surface)) * h);
        return m;
      }
    auto mask = std::make_shared<Mask>(w, h);
    if (!mask->surface) return mask;
    cairo_surface_flush(mask->surface);
    std::shared_ptr<Mask>* slot = &clockMasks[nextClockMask++ % std::size(clockMasks)];
    for (auto& m : clockMasks)
      if (!m || m.use_count() == 1) slot = &m;
    *slot = mask;
    return mask;
  }
  // Adds a cached glyph's coverage to a mask, the glyph's cell at (x, y). The part of the ink
  // inside the mask is found first, so the inner loop is a plain saturating add.
  static void AddGlyph(const ClockFont& cf, const CachedGlyph& g, int x, int y, Mask& mask, unsigned char* dst,
                       int stride) {
    int left = x + g.inkX, top = y + g.inkY;
    int col0 = std::max(0, -left), col1 = std::min(g.inkW, mask.w - left);
    int row0 = std::max(0, -top), row1 = std::min(g.inkH, mask.h - top);
    size_t n = col0 < col1 ? static_cast<size_t>(col1 - col0) : 0;
    for (int row = row0; n > 0 && row < row1; ++row) {
      const uint8_t* in = cf.ink.data() + g.ink + static_cast<size_t>(row) * g.inkW + col0;
      unsigned char* out = dst + static_cast<size_t>(top + row) * stride + (left + col0);
      for (size_t i = 0; i < n; ++i) {
        unsigned sum = unsigned{out[i]} + unsigned{in[i]};
        out[i] = static_cast<unsigned char>(sum > 255u ? 255u : sum);
      }
    }
  }

  bool Init() {
    if (tried) return latin || cjk;
    tried = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
      LogError(std::string("text: cannot start the font library: ") + TTF_GetError());
      return false;
    }
    latin = OpenFirst(kLatin, path[0]);
    latinBold = OpenFirst(kLatinBold, path[1]);
    if (!latin) {
      LoadCjk();
      if (!cjk) LogError("text: no font found (install fonts-dejavu-core and fonts-wqy-microhei)");
    }
    return latin || cjk;
  }
  void LoadCjk() {
    if (cjkTried) return;
    cjkTried = true;
    for (const CjkFamily& family : kCjk) {
      if (!(cjk = OpenAt(family.regular, 32))) continue;
      path[2] = family.regular;
      // The bold of the same family only: another family's bold beside this regular would mix
      // two designs in one text.
      if ((cjkBold = OpenAt(family.bold, 32))) path[3] = family.bold;
      break;
    }
    if (!cjk) LogError("text: no CJK font found (install fonts-wqy-microhei); Chinese cannot be shown");
  }
  // Which of the four files draws a face in a weight, and the style the library adds when the
  // file has no bold of its own; slot -1 when there is no font at all.
  struct FontChoice {
    int slot = 0, style = TTF_STYLE_NORMAL;
  };
  FontChoice Choose(int face, bool bold) {
    if (face == 0 && latin) {
      if (!bold) return {0, TTF_STYLE_NORMAL};
      return latinBold ? FontChoice{1, TTF_STYLE_NORMAL} : FontChoice{0, TTF_STYLE_BOLD};
    }
    LoadCjk();
    if (!cjk && !latin) return {-1, TTF_STYLE_NORMAL};
    int slot = cjk ? 2 : 0;
    if (!bold) return {slot, TTF_STYLE_NORMAL};
    return cjkBold ? FontChoice{3, TTF_STYLE_NORMAL} : FontChoice{slot, TTF_STYLE_BOLD};
  }
  // The font object of a file at a pixel size and style: a one-object face is set to the size,
  // any other opened once per size and style.
  TTF_Font* Sized(FontChoice choice, int px) {
    int slot = choice.slot;
    if (path[slot].oneObject) {
      TTF_Font* f = slot == 3 ? cjkBold : cjk;
      if (objectPx[slot] != px && TTF_SetFontSize(f, px) == 0) objectPx[slot] = px;
      return f;
    }
    auto key = std::make_tuple(slot, px, choice.style);
    if (auto it = sized.find(key); it != sized.end()) return it->second;
    TTF_Font* f = OpenAt(path[slot], px);
    if (f && choice.style != TTF_STYLE_NORMAL) TTF_SetFontStyle(f, choice.style);
    sized[key] = f;
    return f;
  }
  // The font for a face at a pixel size and weight.
  TTF_Font* Font(int face, int px, bool bold) {
    FontChoice choice = Choose(face, bold);
    return choice.slot < 0 ? nullptr : Sized(choice, px);
  }
  int FaceFor(char32_t cp) {
    if (latin && (cp < 0x80 || (!IsCjk(cp) && TTF_GlyphIsProvided32(latin, cp)))) return 0;
    LoadCjk();
    if (cjk && TTF_GlyphIsProvided32(cjk, cp)) return 1;
    return latin ? 0 : 1;
  }

  // Where the line that starts at glyph `start` ends: greedy over the advances, breaking after
  // spaces or around CJK characters, but never before a closing or after an opening punctuation
  // mark. One word wider than the box overflows rather than breaking inside.
  static size_t LineCut(const std::vector<Glyph>& glyphs, size_t start, int wrap) {
    size_t n = glyphs.size();
    int width = 0;
    size_t end = start, lastBreak = start;
    for (; end < n; ++end) {
      int adv = glyphs[end].advance;
      if (wrap > 0 && width + adv > wrap && end > start) break;
      width += adv;
      char32_t c = glyphs[end].cp;
      bool nextIsCjk = end + 1 < n && IsCjk(glyphs[end + 1].cp);
      bool keptTogether = NoLineEnd(c) || (end + 1 < n && NoLineStart(glyphs[end + 1].cp));
      if ((c == ' ' || IsCjk(c) || nextIsCjk) && !keptTogether) lastBreak = end + 1;
    }
    if (end == n) return end;
    if (lastBreak > start) return lastBreak;
    size_t cut = end;
    while (cut < n && glyphs[cut].cp != ' ' && !IsCjk(glyphs[cut].cp)) ++cut;
    return cut;
  }

  // The glyphs [start, end) as runs of one face each.
  static Line MakeLine(const std::vector<Glyph>& glyphs, size_t start, size_t end) {
    Line line;
    for (size_t i = start; i < end; ++i) {
      if (line.runs.empty() || line.runs.back().face != glyphs[i].face) line.runs.push_back({glyphs[i].face, {}});
      Encode(glyphs[i].cp, line.runs.back().utf8);
    }
    return line;
  }

  // One paragraph's glyphs as lines no wider than wrap (0: one line).
  static void WrapParagraph(const std::vector<Glyph>& glyphs, int wrap, std::vector<Line>& lines) {
    size_t n = glyphs.size(), start = 0;
    while (true) {
      size_t cut = LineCut(glyphs, start, wrap);
      size_t lineEnd = cut;
      while (lineEnd > start && glyphs[lineEnd - 1].cp == ' ' && cut < n) --lineEnd;  // no trailing space at a wrap
      lines.push_back(MakeLine(glyphs, start, lineEnd));
      start = cut;
      while (start < n && glyphs[start].cp == ' ' && wrap > 0) ++start;
      if (start >= n) break;
    }
  }

  // A code point with its face and advance.
  Glyph Measure(char32_t cp, int px, bool bold, bool usedFace[2]) {
    int face = FaceFor(cp);
    usedFace[face] = true;
    TTF_Font* f = Font(face, px, bold);
    int adv = 0;
    if (f && cp < 0x80 && Tabular(std::string(1, static_cast<char>(cp))))
      adv = CachedGlyphOf(*ClockFontOf(face, px, bold), static_cast<char>(cp)).width;  // no glyph load
    else if (f)
      TTF_GlyphMetrics32(f, cp, nullptr, nullptr, nullptr, nullptr, &adv);
    return {cp, face, adv};
  }

  // Breaks the text into lines no wider than wrap (0: no wrapping).
  std::vector<Line> Layout(const std::string& text, int px, bool bold, int wrap, bool usedFace[2]) {
    std::vector<Line> lines;
    std::vector<Glyph> glyphs;
    for (char32_t cp : Decode(text)) {
      if (cp == '\r') continue;
      if (cp == '\n') {
        WrapParagraph(glyphs, wrap, lines);
        glyphs.clear();
        continue;
      }
      glyphs.push_back(Measure(cp == '\t' ? U' ' : cp, px, bold, usedFace));
    }
    WrapParagraph(glyphs, wrap, lines);
    // Exact widths of the runs as rendered (kerning included).
    for (auto& line : lines) {
      line.width = 0;
      for (auto& run : line.runs) line.width += RunWidth(run.face, px, bold, run.utf8);
    }
    return lines;
  }

  // Centred text that wraps gets lines of even length, not a last word alone: the narrowest
  // wrap that still needs no more lines.
  void EvenOutCentredLines(const std::string& text, int px, bool bold, int wrap, std::vector<Line>& lines,
                           bool used[2]) {
    int lo = 1, hi = wrap;
    while (lo < hi) {
      int mid = (lo + hi) / 2;
      bool ignored[2] = {false, false};
      if (Layout(text, px, bold, mid, ignored).size() > lines.size())
        lo = mid + 1;
      else
        hi = mid;
    }
    if (hi < wrap) lines = Layout(text, px, bold, hi, used);
  }

  // Adds the coverage of a rendered glyph or run to the mask, its left edge at x and its top
  // at row y0 of the mask.
  static void AddSurface(SDL_Surface* s, int x, int y0, Mask& mask, unsigned char* dst, int stride) {
    SDL_LockSurface(s);
    const SDL_PixelFormat* fmt = s->format;
    for (int row = 0; row < s->h; ++row) {
      int dy = y0 + row;
      if (dy < 0 || dy >= mask.h) continue;
      const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                              static_cast<ptrdiff_t>(row) * s->pitch);
      unsigned char* out = dst + static_cast<ptrdiff_t>(dy) * stride;
      for (int col = 0; col < s->w; ++col) {
        int dx = x + col;
        if (dx < 0 || dx >= mask.w) continue;
        unsigned a = (src[col] & fmt->Amask) >> fmt->Ashift;
        out[dx] = static_cast<unsigned char>(std::min(255u, out[dx] + a));
      }
    }
    SDL_UnlockSurface(s);
  }

  // Draws one run into the mask at x on the line whose baseline is given; the x after it.
  int DrawRun(const Run& run, int px, bool bold, int x, int baseline, Mask& mask, unsigned char* dst, int stride) {
    TTF_Font* f = Font(run.face, px, bold);
    if (!f || run.utf8.empty()) return x;
    if (Tabular(run.utf8)) {
      ClockFont& cf = *ClockFontOf(run.face, px, bold);
      for (char c : run.utf8) {
        const auto& g = CachedGlyphOf(cf, c);
        AddGlyph(cf, g, x, baseline - cf.fontAscent, mask, dst, stride);
        x += g.width;
      }
      return x;
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return x;
    AddSurface(s, x, baseline - TTF_FontAscent(f), mask, dst, stride);
    x += s->w;
    SDL_FreeSurface(s);
    return x;
  }

  void Metrics(int px, bool bold, const bool used[2], int* ascent, int* lineSkip) {
    *ascent = 0;
    *lineSkip = 0;
    for (int face = 0; face < 2; ++face) {
      if (!used[face]) continue;
      TTF_Font* f = Font(face, px, bold);
      if (!f) continue;
      *ascent = std::max(*ascent, TTF_FontAscent(f));
      *lineSkip = std::max(*lineSkip, TTF_FontLineSkip(f));
    }
    if (*lineSkip == 0) *lineSkip = px;
  }
};

TextRaster& TextRaster::Get() {
  static TextRaster t;
  return t;
}

TextRaster::~TextRaster() {
  // Fonts are released with the process; TTF_Quit may already have run at exit.
}

TextRaster::Impl* TextRaster::impl() {
  if (!impl_) impl_ = new Impl();
  return impl_;
}

bool TextRaster::Available() { return impl()->Init(); }

void TextRaster::Measure(const std::string& text, float pxf, bool bold, int wrapWidth, int* w, int* h) {
  *w = *h = 0;
  if (!Available()) return;
  int px = FontPixels(pxf);
  bool used[2] = {false, false};
  auto lines = impl_->Layout(text, px, bold, wrapWidth, used);
  int ascent, skip;
  impl_->Metrics(px, bold, used, &ascent, &skip);
  for (auto& l : lines) *w = std::max(*w, l.width);
  *h = static_cast<int>(lines.size()) * skip;
}

bool TextRaster::FromCachedGlyphs(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789: ") == std::string::npos;
}

MaskPtr TextRaster::Render(const std::string& text, float pxf, bool bold, TextAlign align, int w, int h) {
  if (FromCachedGlyphs(text) && Available())
    if (MaskPtr m = RenderClock(text, FontPixels(pxf), bold, align, w, h)) return m;
  return RenderLaidOut(text, pxf, bold, align, w, h);
}

// A clock's text on one line, straight from the cached glyphs: the same widths, placement and
// coverage as the line layout gives, without its decoding, runs and lookups. Null when the text
// would wrap or the Latin font is missing.
MaskPtr TextRaster::RenderClock(const std::string& text, int px, bool bold, TextAlign align, int w, int h) {
  if (!impl_->latin) return nullptr;
  Impl::ClockFont* cf = impl_->ClockFontOf(0, px, bold);
  if (!cf) return nullptr;
  int lineW = 0;
  for (char c : text) lineW += Impl::CachedGlyphOf(*cf, c).width;
  // Only a text with a space can break; one without overflows its box on one line.
  int wrap = WrapWidth(w, px);
  if (wrap > 0 && lineW > wrap && text.find(' ') != std::string::npos) return nullptr;
  if (lineW == 0) return std::make_shared<Mask>();
  std::shared_ptr<Mask> mask = impl_->ClockMask(lineW, cf->lineSkip);
  mask->x = align == TextAlign::Left ? 0 : align == TextAlign::Right ? w - lineW : (w - lineW) / 2;
  mask->y = (h - cf->lineSkip) / 2;
  if (!mask->surface) return mask;
  unsigned char* dst = cairo_image_surface_get_data(mask->surface);
  int stride = cairo_image_surface_get_stride(mask->surface);
  int x = 0, y = cf->ascent - cf->fontAscent;
  for (char c : text) {
    const auto& g = cf->glyphs[Impl::GlyphSlot(c)];
    Impl::AddGlyph(*cf, g, x, y, *mask, dst, stride);
    x += g.width;
  }
  cairo_surface_mark_dirty(mask->surface);
  return mask;
}

namespace {
// Where each line starts in the text's rectangle.
std::vector<int> LineStarts(const std::vector<Line>& lines, TextAlign align, int w) {
  std::vector<int> lineX(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    int lw = lines[i].width;
    lineX[i] = align == TextAlign::Left ? 0 : align == TextAlign::Right ? w - lw : (w - lw) / 2;
  }
  return lineX;
}
}  // namespace

MaskPtr TextRaster::RenderLaidOut(const std::string& text, float pxf, bool bold, TextAlign align, int w, int h) {
  if (text.empty() || !Available()) return std::make_shared<Mask>();
  int px = FontPixels(pxf);
  bool used[2] = {false, false};
  int wrap = WrapWidth(w, px);
  auto lines = impl_->Layout(text, px, bold, wrap, used);
  if (align == TextAlign::Center && lines.size() > 1) impl_->EvenOutCentredLines(text, px, bold, wrap, lines, used);
  int ascent, skip;
  impl_->Metrics(px, bold, used, &ascent, &skip);
  int blockH = static_cast<int>(lines.size()) * skip;
  int maxW = 0;
  for (auto& l : lines) maxW = std::max(maxW, l.width);
  if (maxW == 0) return std::make_shared<Mask>();

  // Placement of every line in rectangle coordinates; the mask covers their union.
  std::vector<int> lineX = LineStarts(lines, align, w);
  int minX = 0, maxX = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i == 0 || lineX[i] < minX) minX = lineX[i];
    if (i == 0 || lineX[i] + lines[i].width > maxX) maxX = lineX[i] + lines[i].width;
  }
  auto mask = std::make_shared<Mask>(maxX - minX, blockH);
  mask->x = minX;
  mask->y = (h - blockH) / 2;
  if (!mask->surface) return mask;
  cairo_surface_flush(mask->surface);
  unsigned char* dst = cairo_image_surface_get_data(mask->surface);
  int stride = cairo_image_surface_get_stride(mask->surface);
  for (size_t i = 0; i < lines.size(); ++i) {
    int x = lineX[i] - minX;
    int baseline = static_cast<int>(i) * skip + ascent;
    for (auto& run : lines[i].runs) x = impl_->DrawRun(run, px, bold, x, baseline, *mask, dst, stride);
  }
  cairo_surface_mark_dirty(mask->surface);
  return mask;
}

namespace {
class RasterMetrics : public TextMetrics {
 public:
  static constexpr float kScale = 4;
  float Width(const std::string& text, float fontSize, bool bold) override {
    int w = 0, h = 0;
    TextRaster::Get().Measure(text, fontSize * kScale, bold, 0, &w, &h);
    return static_cast<float>(w) / kScale;
  }
  float Height(const std::string& text, float fontSize, bool bold, float wrapWidth) override {
    int w = 0, h = 0;
    TextRaster::Get().Measure(text, fontSize * kScale, bold, static_cast<int>(wrapWidth * kScale), &w, &h);
    return static_cast<float>(h) / kScale;
  }
};
}  // namespace

TextMetrics& TextRaster::Metrics() {
  static RasterMetrics metrics;
  return metrics;
}

}  // namespace plat::sdl

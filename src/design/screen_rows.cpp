#include "design/screen_rows.h"

#include <algorithm>

namespace design {

using plat::Vec2;

namespace {

// The vertical extent of the area the rows may use, and its horizontal one, from the screen's
// centre (y up).
struct Area {
  float left, right, top, bottom;
  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
};

float Needed(const std::vector<RowDesign>& designs, const std::vector<size_t>& which) {
  float need = rows::kBottomMargin;
  for (size_t i : which) need += designs[i].height;
  return need;
}

// Stacks the rows `which` from the top of `area` down in a column centred at `cx` at `scale`;
// the height they leave opens above each row by its spread (at the bottom when none spreads).
void Stack(const std::vector<RowDesign>& designs, const std::vector<size_t>& which, float cx, const Area& area,
           float scale, Arrangement& out) {
  float spare = std::max(0.0f, area.Height() - Needed(designs, which) * scale);
  float weights = 0;
  for (size_t i : which) weights += std::max(0.0f, designs[i].spread);
  float y = area.top;
  for (size_t i : which) {
    if (weights > 0) y -= spare * std::max(0.0f, designs[i].spread) / weights;
    float h = designs[i].height * scale;
    out.rows[i] = {{cx, y - h / 2}, scale};
    y -= h;
  }
}

plat::Rect ToScreen(Vec2 screen, float cx, float cy, float w, float h) {
  return {cx - w / 2 + screen.x / 2, screen.y / 2 - cy - h / 2, w, h};
}

}  // namespace

bool IsWide(Vec2 screen) { return screen.x > screen.y * rows::kWideAspect + 0.5f; }

Arrangement ArrangeRows(Vec2 screen, plat::Insets clear, const std::vector<RowDesign>& designs) {
  Arrangement a;
  a.rows.resize(designs.size());
  Area area{-screen.x / 2 + clear.left, screen.x / 2 - clear.right, screen.y / 2 - clear.top,
            -screen.y / 2 + clear.bottom};
  auto boardAt = std::find_if(designs.begin(), designs.end(), [](const RowDesign& r) { return r.board; });
  size_t board = static_cast<size_t>(boardAt - designs.begin());
  std::vector<size_t> column, side;
  for (size_t i = 0; i < designs.size(); ++i) {
    column.push_back(i);
    if (i != board) side.push_back(i);
  }
  float cx = (area.left + area.right) / 2;

  if (!IsWide(screen) || boardAt == designs.end()) {
    float scale = std::min({1.0f, area.Height() / Needed(designs, column), area.Width() / plat::kDesignWidth});
    Stack(designs, column, cx, area, scale, a);
    a.side = ToScreen(screen, cx, (area.top + area.bottom) / 2, plat::kDesignWidth * scale, area.Height());
    if (boardAt != designs.end()) {
      const RowPlace& p = a.rows[board];
      a.board = ToScreen(screen, p.centre.x, p.centre.y, plat::kDesignWidth * p.scale, designs[board].height * p.scale);
    }
    return a;
  }

  // Two columns: the board as tall as the screen allows while the column beside it keeps a
  // readable size, both centred together.
  const float m = rows::kWideMargin;
  float boardSize = std::min(area.Height() - 2 * m, area.Width() - 3 * m - plat::kDesignWidth * rows::kSideMinScale);
  boardSize = std::max(boardSize, 1.0f);
  float sideWidth = area.Width() - 3 * m - boardSize;
  float s = std::min({rows::kSideMaxScale, sideWidth / plat::kDesignWidth, area.Height() / Needed(designs, side)});
  float total = boardSize + m + plat::kDesignWidth * s;
  float x0 = area.left + std::max(m, (area.Width() - total) / 2);
  float boardScale = boardSize / designs[board].height;
  float boardY = (area.top + area.bottom) / 2;
  a.twoColumns = true;
  a.rows[board] = {{x0 + boardSize / 2, boardY}, boardScale};
  a.board = ToScreen(screen, x0 + boardSize / 2, boardY, plat::kDesignWidth * boardScale, boardSize);
  float sideX = x0 + boardSize + m + plat::kDesignWidth * s / 2;
  Stack(designs, side, sideX, area, s, a);
  a.side = ToScreen(screen, sideX, (area.top + area.bottom) / 2, plat::kDesignWidth * s, area.Height());
  return a;
}

}  // namespace design

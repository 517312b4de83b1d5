#pragma once
// A custom shape in memory: a group of figures, each a colour and a list of path elements
// with points normalised to -1 … 1 across the target rectangle. The custom-shape files store
// the element kinds as the numbers 0 to 7.

#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <vector>

enum class TVectorFigurePathKind : uint8_t { Unknown, Line, Bezier, Arc, Rect, Ellipse, Start, Stop };

struct TVectorFigurePath {
  TVectorFigurePathKind Kind = TVectorFigurePathKind::Unknown;
  TFloatPoint P1, P2, P3, P4, P5;
  friend bool operator==(const TVectorFigurePath&, const TVectorFigurePath&) = default;
};

struct TVectorFigure {
  // 0 the foreground colour, 255 the background colour, values between mix the two.
  uint8_t Color = 0;
  // Kept and copied; drawing does not use it.
  uint8_t Opacity = 255;
  std::vector<TVectorFigurePath> Path;

  void AddPath(const TVectorFigurePath& path) { Path.push_back(path); }
  friend bool operator==(const TVectorFigure&, const TVectorFigure&) = default;
};

// One custom shape; copies are deep.
struct TVectorFigureGroup {
  std::vector<TVectorFigure> Figures;

  void AddFigure(TVectorFigure figure) { Figures.push_back(std::move(figure)); }
  void Clear() { Figures.clear(); }
  bool IsEmpty() const { return Figures.empty(); }
  friend bool operator==(const TVectorFigureGroup&, const TVectorFigureGroup&) = default;
};

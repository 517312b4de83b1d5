/*
 * Turns an icon index into a name, an SVG text or a tinted pixmap, all from one constant table.
 * The table holds only the inner elements of each drawing; the shared root element with its stroke
 * settings is put around them on request. The pixmap is rendered from that same text after the
 * colour has been filled in, and nothing is cached, so each call draws anew.
 */
#include "app/services/WelcomeMessageFormUnit.Glyphs.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace {

// Both pointers refer to string literals, so the table owns nothing and can be constexpr.
struct TWelcomeGlyph {
  const char* Name;
  const char* Body;  // elements inside the 32 x 32 drawing
};

// An entry's position is the index that messages use: "Property" is 0, "Clock" 4 and "New" 30.
// Inserting or reordering entries would therefore change the icons of existing messages. The
// array's size is fixed by WelcomeCardGlyphCount: more entries do not compile, while missing ones
// would leave null pointers at the end.
constexpr std::array<TWelcomeGlyph, WelcomeCardGlyphCount> WelcomeGlyphs = {{
    {"Property", R"(<rect x="6" y="4" width="20" height="24" rx="2"/><path d="M10 11h12M10 16h12M10 21h8"/>)"},
    {"Chat Message", R"(<path d="M4 6h24v16H13l-6 5v-5H4z"/><path d="M9 12h14M9 16h10"/>)"},
    {"Calendar", R"(<rect x="4" y="7" width="24" height="21" rx="2"/><path d="M4 13h24M10 4v6M22 4v6"/>)"},
    {"Contact Details", R"(<rect x="3" y="6" width="26" height="20" rx="2"/><circle cx="11" cy="14" r="3"/><path d="M6 22c1-4 9-4 10 0M19 12h6M19 17h6"/>)"},
    {"Clock", R"(<circle cx="16" cy="16" r="12"/><path d="M16 8v8l5 4"/>)"},
    {"CD", R"(<circle cx="16" cy="16" r="12"/><circle cx="16" cy="16" r="3"/><path d="M16 7a9 9 0 0 1 9 9"/>)"},
    {"Help", R"(<circle cx="16" cy="16" r="12"/><path d="M12 12a4 4 0 1 1 5 4c-1 .5-1 1.5-1 3M16 23v1"/>)"},
    {"Plus", R"(<path d="M16 6v20M6 16h20"/>)"},
    {"Image", R"(<rect x="4" y="6" width="24" height="20" rx="2"/><circle cx="11" cy="12" r="2"/><path d="M4 24l8-8 6 6 4-4 6 6"/>)"},
    {"Info", R"(<circle cx="16" cy="16" r="12"/><path d="M16 14v9M16 9v1"/>)"},
    {"Email", R"(<rect x="4" y="8" width="24" height="16" rx="2"/><path d="M4 9l12 9 12-9"/>)"},
    {"Note", R"(<path d="M6 4h14l6 6v18H6z"/><path d="M20 4v6h6M10 16h12M10 21h12"/>)"},
    {"Data Sheet", R"(<rect x="4" y="4" width="24" height="24"/><path d="M4 12h24M4 20h24M12 4v24M20 4v24"/>)"},
    {"Monitor", R"(<rect x="3" y="5" width="26" height="17" rx="1"/><path d="M12 27h8M16 22v5"/>)"},
    {"Movie", R"(<rect x="4" y="7" width="24" height="18" rx="2"/><path d="M14 12v8l6-4z"/>)"},
    {"Lock", R"(<rect x="7" y="14" width="18" height="14" rx="2"/><path d="M11 14V9a5 5 0 0 1 10 0v5M16 19v4"/>)"},
    {"Keyboard", R"(<rect x="3" y="9" width="26" height="15" rx="2"/><path d="M7 14h2M12 14h2M17 14h2M22 14h2M9 19h14"/>)"},
    {"Folder", R"(<path d="M4 8h9l3 3h12v15H4z"/>)"},
    {"Ipad Pro", R"(<rect x="7" y="3" width="18" height="26" rx="3"/><path d="M15 25h2"/>)"},
    {"Document", R"(<path d="M8 4h11l5 5v19H8z"/><path d="M19 4v5h5"/>)"},
    {"Counter", R"(<rect x="4" y="9" width="24" height="14" rx="2"/><path d="M10 13v6M15 13h3v3h-3v3h3M23 13v6"/>)"},
    {"Code File", R"(<path d="M8 4h11l5 5v19H8z"/><path d="M14 15l-3 3 3 3M18 15l3 3-3 3"/>)"},
    {"Internet", R"(<circle cx="16" cy="16" r="12"/><path d="M4 16h24M16 4c-6 6-6 18 0 24M16 4c6 6 6 18 0 24"/>)"},
    {"Globe", R"(<circle cx="16" cy="14" r="10"/><path d="M6 14h20M16 4c-4 4-4 16 0 20M11 29h10M16 24v5"/>)"},
    {"User Manual", R"(<path d="M16 8c-3-2-8-2-12 0v18c4-2 9-2 12 0 3-2 8-2 12 0V8c-4-2-9-2-12 0zM16 8v18"/>)"},
    {"FAQ", R"(<path d="M4 6h16v11H10l-4 4v-4H4z"/><path d="M22 11h6v11h-2v4l-4-4h-8v-3"/>)"},
    {"Key", R"(<circle cx="10" cy="16" r="5"/><path d="M15 16h13M24 16v5M20 16v4"/>)"},
    {"Upward Arrow", R"(<path d="M16 27V6M8 14l8-8 8 8"/>)"},
    {"Sync", R"(<path d="M25 12a10 10 0 0 0-18-2M7 20a10 10 0 0 0 18 2M7 4v6h6M25 28v-6h-6"/>)"},
    {"Shopping Cart", R"(<path d="M3 5h4l3 15h15l3-10H9"/><circle cx="12" cy="25" r="2"/><circle cx="23" cy="25" r="2"/>)"},
    {"New", R"(<path d="M16 3l3 8 8 1-6 6 2 9-7-5-7 5 2-9-6-6 8-1z"/>)"},
}};

// The check has to come before the cast to std::size_t at each table access, as a negative index
// would become a huge one.
bool WelcomeGlyphIndexValid(int index) { return index >= 0 && index < WelcomeCardGlyphCount; }

}  // namespace

QString WelcomeCardGlyphName(int index) {
  return WelcomeGlyphIndexValid(index) ? QString::fromLatin1(WelcomeGlyphs[std::size_t(index)].Name) : QString();
}

QString WelcomeCardGlyphSvg(int index) {
  if (!WelcomeGlyphIndexValid(index))
    return {};
  // The root sets fill and stroke once and the body's elements inherit them, which is why the
  // table carries no colours. The colour word occurs only here, so one replacement tints the whole
  // drawing.
  return QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" fill="none" )"
                        R"(stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)") +
         QString::fromLatin1(WelcomeGlyphs[std::size_t(index)].Body) + QStringLiteral("</svg>");
}

QPixmap WelcomeCardGlyph(int index, const QColor& tint) {
  if (!WelcomeGlyphIndexValid(index))
    return {};
  QString svg = WelcomeCardGlyphSvg(index);
  // HexRgb gives "#rrggbb" and drops the tint's alpha: (0, 120, 215) at any opacity becomes
  // "#0078d7".
  svg.replace(QStringLiteral("currentColor"), tint.name(QColor::HexRgb));
  QSvgRenderer renderer(svg.toUtf8());
  QPixmap pixmap(32, 32);
  // A new QPixmap has undefined contents, so it is cleared before the strokes are drawn over it.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // Without a target rectangle the drawing fills the painter's viewport, so the 32 x 32 grid maps
  // to the pixels one to one.
  renderer.render(&painter);
  return pixmap;
}

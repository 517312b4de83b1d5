#include "ui/docking/kit/FireDockingThemeManager.h"

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.PathData.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

using TRole = TFirePalette::TColorRole;
using TKind = TFireStyleObject::TKind;

constexpr QRgb Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

const char MenuIconPath[] =
    "M 6 9 A 2.0002 2.0002 0 1 0 6 13 L 42 13 A 2.0002 2.0002 0 1 0 42 9 L 6 9 z M 6 22 A 2.0002 2.0002 0 1 0 6 26 "
    "L 42 26 A 2.0002 2.0002 0 1 0 42 22 L 6 22 z M 6 35 A 2.0002 2.0002 0 1 0 6 39 L 42 39 A 2.0002 2.0002 0 1 0 "
    "42 35 L 6 35 z ";
const char CloseIconPath[] =
    "M-5,15 L15,-5 L50,30 L85,-5 L105,15 L70,50 L105,90 L85,110 C45.2179985046387,70.2180023193359 "
    "63.3330001831055,88.3330001831055 50,75 L15,110 L-5,90 L30,55 L-5,15 Z ";

TFireBrush Solid(QRgb color) { return {QBrush(QColor::fromRgba(color)), false}; }

bool IsSolid(const TFireBrush& brush) { return brush.Brush.style() == Qt::SolidPattern; }

QRgb ColorOf(const TFireBrush& brush) { return brush.Brush.color().rgba(); }

// A brush from a style resource: a bitmap object's image for the scale without its caps, a
// brush object's brush, or a rectangle's fill. A missing resource changes nothing.
void BrushFromStyle(const TFireStyleObject& style, const QString& name, double scale, TFireBrush& brush,
                    bool searchInside) {
  const TFireStyleObject* resource = style.Find(name);
  if (resource == nullptr) {
    return;
  }
  if (resource->Kind == TKind::Bitmap) {
    const TFireBitmapLink* link = resource->LinkByScale(scale, false);
    const QImage source = link != nullptr ? link->Image : QImage();
    const QMarginsF insets = link != nullptr ? link->CapInsets : QMarginsF();
    const double w = source.width() - insets.left() - insets.right();
    const double h = source.height() - insets.top() - insets.bottom();
    QImage image(std::max(0, RoundToInt32(w)), std::max(0, RoundToInt32(h)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!image.isNull() && !source.isNull()) {
      QPainter painter(&image);
      painter.drawImage(QRectF(-insets.left(), -insets.top(), source.width(), source.height()), source);
      if (qAlpha(resource->Tint) != 0) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), QColor::fromRgba(resource->Tint));
      }
    }
    brush = {QBrush(image), !resource->Tile};
    return;
  }
  if (resource->Kind == TKind::Brush) {
    brush = {resource->Brush, false};
    return;
  }
  const TFireStyleObject* rectangle =
      resource->Kind == TKind::Rectangle ? resource : (searchInside ? resource->FindFirst(TKind::Rectangle) : nullptr);
  if (rectangle != nullptr) {
    brush = Solid(rectangle->Fill);
  }
}

bool IsText(const TFireStyleObject* object) {
  return object != nullptr && (object->Kind == TKind::Text || object->Kind == TKind::ButtonText);
}

} // namespace

const TFireStyleObject* TFireStyleObject::Find(const QString& path) const {
  const TFireStyleObject* current = this;
  for (const QString& name : path.split(QLatin1Char('.'))) {
    const TFireStyleObject* next = nullptr;
    for (const TFireStyleObject& child : current->Children) {
      if (child.Name == name) {
        next = &child;
        break;
      }
    }
    if (next == nullptr) {
      return nullptr;
    }
    current = next;
  }
  return current;
}

const TFireStyleObject* TFireStyleObject::FindFirst(TKind kind) const {
  for (const TFireStyleObject& child : Children) {
    if (child.Kind == kind) {
      return &child;
    }
    if (const TFireStyleObject* found = child.FindFirst(kind)) {
      return found;
    }
  }
  return nullptr;
}

const TFireBitmapLink* TFireStyleObject::LinkByScale(double scale, bool exactMatch) const {
  constexpr double Epsilon = 1e-4;
  const TFireBitmapLink* nearest = nullptr;
  double nearestDistance = 0;
  for (const TFireBitmapLink& link : Links) {
    if (!(link.Scale > 0)) {
      continue;
    }
    const double distance = std::abs(link.Scale - scale);
    if (distance <= Epsilon) {
      return &link;
    }
    if (nearest == nullptr || distance < nearestDistance ||
        (distance == nearestDistance && link.Scale > nearest->Scale)) {
      nearest = &link;
      nearestDistance = distance;
    }
  }
  return exactMatch ? nullptr : nearest;
}

TFireThemeManager::TFireThemeManager(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {
  const QImage noise = LoadResourceBitmap(QStringLiteral("acrylic_noise_png"));
  FShadeBackground = QImage(noise.size(), QImage::Format_ARGB32_Premultiplied);
  FShadeBackground.fill(Qt::transparent);
  {
    QPainter painter(&FShadeBackground);
    painter.setOpacity(0.05);
    painter.drawImage(0, 0, noise);
  }
  FSelectedDecorBitmap = LoadResourceBitmap(QStringLiteral("selected_background_png"));
  FSelectedDecorOverBitmap = LoadResourceBitmap(QStringLiteral("selected_background_over_png"));
  FButtonGlassTexture = LoadResourceBitmap(QStringLiteral("glass_background_rounded_png"));
  Clear();
  if (FMessenger) {
    FMessageId = FMessenger->SubscribeToMessage(MessageClassOf<TOVTFMXStyleTypeMessage>(),
                                                [this](const void*, const TMessageBase&) { ClearCache(); });
  }
}

TFireThemeManager::~TFireThemeManager() {
  if (FMessenger && FMessageId != 0) {
    FMessenger->Unsubscribe(MessageClassOf<TOVTFMXStyleTypeMessage>(), FMessageId, true);
  }
}

void TFireThemeManager::SetShadeColor(QRgb color) {
  TFirePalette palette = FShadePalette;
  palette.SetColor(TRole::Midlight, color);
  SetShadePalette(palette);
}

void TFireThemeManager::SetShadePalette(const TFirePalette& palette) {
  ClearCache();
  FShadePalette = palette;
}

void TFireThemeManager::SetShadeBackground(const QImage& background) {
  FShadeBackground = background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  FGridHeaderBrush = {QBrush(FShadeBackground), false};
}

void TFireThemeManager::Clear() {
  FWindowBackgroundBrush = Solid(Argb(255, 169, 169, 169));
  FGridBackgroundBrush = Solid(Argb(255, 255, 255, 255));
  FGridLineBrush = Solid(Argb(255, 211, 211, 211));
  QBrush header(FShadeBackground);
  header.setColor(QColor::fromRgba(Argb(255, 128, 128, 128)));
  FGridHeaderBrush = {header, false};
}

void TFireThemeManager::LoadPalette(const TFireStyleObject* style, double sceneScale) {
  Clear();
  TFirePalette p = TFirePalette::Create();
  QRgb shade = Argb(255, 245, 245, 245);
  p.SetColor(TRole::Base, Argb(255, 255, 255, 255));
  p.SetColor(TRole::AlternateBase, Argb(255, 211, 211, 211));
  p.SetColor(TRole::Text, Argb(255, 169, 169, 169));
  p.SetColor(TRole::ButtonText, Argb(255, 169, 169, 169));
  p.SetColor(TRole::BrightText, Argb(255, 0, 0, 0));
  p.SetColor(TRole::Window, Argb(0, 0, 0, 0));
  p.SetColor(TRole::WindowText, Argb(255, 128, 128, 128));
  p.SetColor(TRole::Light, Argb(255, 0, 0, 0));
  p.SetColor(TRole::Shadow, Argb(255, 0, 0, 0));
  // What was gathered is applied also when reading the style fails.
  const auto apply = [&] {
    FPalette = p;
    SetShadePalette(p);
    SetShadeColor(shade);
  };
  try {
    if (style != nullptr) {
      BrushFromStyle(*style, QStringLiteral("backgroundstyle"), sceneScale, FWindowBackgroundBrush, true);
      BrushFromStyle(*style, QStringLiteral("gridstyle.background"), sceneScale, FGridBackgroundBrush, false);
      BrushFromStyle(*style, QStringLiteral("gridstyle.linefill"), sceneScale, FGridLineBrush, false);
      if (IsSolid(FWindowBackgroundBrush)) {
        p.SetColor(TRole::Window, ColorOf(FWindowBackgroundBrush));
      }
      p.SetColor(TRole::Base, IsSolid(FGridBackgroundBrush) ? ColorOf(FGridBackgroundBrush) : 0);
      const TFireStyleObject* buttonText = style->Find(QStringLiteral("speedbuttonstyle.text"));
      if (IsText(buttonText)) {
        p.SetColor(TRole::ButtonText, buttonText->Color);
      }
      const TFireStyleObject* done = style->Find(QStringLiteral("donetoolbutton.text"));
      if (IsText(done)) {
        p.SetColor(TRole::Light, done->Color);
      }
      const TFireStyleObject* header = style->Find(QStringLiteral("headeritemstyle.text"));
      if (IsText(header)) {
        p.SetColor(TRole::Midlight, header->Color);
        const auto darker = [](int channel) { return uint32_t(RoundToInt32(channel * 0.8)); };
        shade = Argb(qAlpha(header->Color), darker(qRed(header->Color)), darker(qGreen(header->Color)),
                     darker(qBlue(header->Color)));
      }
      const TFireStyleObject* headerBackground = style->Find(QStringLiteral("headeritemstyle.background"));
      if (headerBackground != nullptr && headerBackground->Kind == TKind::Rectangle) {
        p.SetColor(TRole::Button, headerBackground->Fill);
      }
      if (const TFireStyleObject* cell = style->Find(QStringLiteral("textcellstyle"))) {
        if (const TFireStyleObject* brush = cell->FindFirst(TKind::Brush)) {
          p.SetColor(TRole::Text, brush->Color);
        }
      }
      if (const TFireStyleObject* grid = style->Find(QStringLiteral("gridstyle"))) {
        const TFireStyleObject* alternating = grid->Find(QStringLiteral("AlternatingRowBackground"));
        if (alternating != nullptr && alternating->Kind == TKind::Brush) {
          p.SetColor(TRole::AlternateBase, alternating->Color);
        }
        const TFireStyleObject* background = grid->Find(QStringLiteral("background"));
        if (background != nullptr && background->Kind == TKind::Rectangle) {
          p.SetColor(TRole::Shadow, background->Stroke);
        }
        const TFireStyleObject* selection = grid->Find(QStringLiteral("content.selection"));
        if (selection != nullptr && selection->Kind == TKind::Rectangle) {
          p.SetColor(TRole::Highlight, selection->Fill);
        }
      }
      if (const TFireStyleObject* expander = style->Find(QStringLiteral("expanderstyle"))) {
        if (const TFireStyleObject* rectangle = expander->FindFirst(TKind::Rectangle)) {
          p.SetColor(TRole::Dark, rectangle->Fill);
        }
        const TFireStyleObject* text = expander->Find(QStringLiteral("text"));
        if (IsText(text)) {
          p.SetColor(TRole::BrightText, text->Color);
        }
      }
    }
  } catch (...) {
    apply();
    throw;
  }
  apply();
}

const QImage& TFireThemeManager::GetIcon(IconKind kind, QSize size) {
  auto& sizes = FIconCache[kind];
  const std::pair<int, int> key(size.width(), size.height());
  const auto found = sizes.find(key);
  if (found != sizes.end()) {
    return found->second;
  }
  QImage bitmap = CreateIconBitmap(kind, size);
  if (FUseShadeColorForIcons && !bitmap.isNull()) {
    // Black pixels take the shade colour and keep their alpha; coloured pixels stay.
    bitmap = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb shade = ShadeColor() & 0x00FFFFFFu;
    for (int y = 0; y < bitmap.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
      for (int x = 0; x < bitmap.width(); ++x) {
        if (qAlpha(line[x]) != 0 && (line[x] & 0x00FFFFFFu) == 0) {
          line[x] = (line[x] & 0xFF000000u) | shade;
        }
      }
    }
  }
  QImage entry;
  if (size == QSize(0, 0) || bitmap.isNull()) {
    entry = bitmap.isNull() ? QImage() : bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  } else {
    entry = QImage(size, QImage::Format_ARGB32_Premultiplied);
    entry.fill(Qt::transparent);
    QPainter painter(&entry);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(QPoint(0, 0), size), bitmap);
  }
  return sizes.emplace(key, std::move(entry)).first->second;
}

std::optional<QPainterPath> TFireThemeManager::CreatePath(IconKind kind) {
  switch (kind) {
  case IconKind::TitleBarMenuIconPath: return ParsePathData(QString::fromLatin1(MenuIconPath));
  case IconKind::TitleBarCloseIconPath: return ParsePathData(QString::fromLatin1(CloseIconPath));
  default: return std::nullopt;
  }
}

void TFireThemeManager::ClearCache() { FIconCache.clear(); }

int TFireThemeManager::CachedIconCount() const {
  int count = 0;
  for (const auto& [kind, sizes] : FIconCache) {
    count += int(sizes.size());
  }
  return count;
}

QImage TFireThemeManager::LoadIcon(IconKind kind, QSize) {
  switch (kind) {
  case IconKind::TitleBarCloseIcon: return LoadResourceBitmap(QStringLiteral("titlebar_close-18x18_png"));
  case IconKind::TitleBarPinIcon: return LoadResourceBitmap(QStringLiteral("titlebar_pin-18x18_png"));
  case IconKind::TitleBarPinnedIcon: return LoadResourceBitmap(QStringLiteral("titlebar_pinned-18x18_png"));
  case IconKind::TitleBarMenuIcon: return LoadResourceBitmap(QStringLiteral("indicator_arrowdown-18x18_png"));
  default: return {};
  }
}

QImage TFireThemeManager::CreateIconBitmap(IconKind kind, QSize size) {
  const std::optional<QPainterPath> path = CreatePath(kind);
  if (!path) {
    return LoadIcon(kind, size);
  }
  if (size.isEmpty()) {
    return {};
  }
  QImage bitmap(size, QImage::Format_ARGB32_Premultiplied);
  bitmap.fill(QColor::fromRgba(ThemeColor(kind == IconKind::TitleBarMenuIconPath ? 0 : 23)));
  QPainter painter(&bitmap);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QRectF box(0, 0, size.width(), size.height());
  painter.fillPath(FitPathTransform(path->boundingRect(), box).map(*path), QColor::fromRgba(ThemeColor(5)));
  return bitmap;
}

#pragma once
// The docking kit's colours, brushes, decoration images and small icons, taken from the current
// style. Icons are rendered once per kind and size and cached until the style type, the shade
// palette or the shade colour changes.

#include "ui/docking/kit/FireGraphics.h"

#include <QBrush>
#include <QImage>
#include <QMargins>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class IMessenger;

// One image of a bitmap element, drawn for one display scale: the part of the style's image
// that the element shows at that scale, and its cap insets in the same pixels.
struct TFireBitmapLink {
  double Scale = 1;
  QImage Image;
  QMarginsF CapInsets;
};

// One element of a style: what the theme manager reads of it.
struct TFireStyleObject {
  enum class TKind : uint8_t { Group, Rectangle, Text, ButtonText, Brush, Bitmap };

  QString Name;
  TKind Kind = TKind::Group;
  // Text colour (Text; ButtonText in its normal state) or brush colour (Brush).
  QRgb Color = 0;
  // Rectangle fill and border colours.
  QRgb Fill = 0;
  QRgb Stroke = 0;
  // A brush object's brush.
  QBrush Brush;
  // A bitmap object: one image per display scale, tiling and tint.
  std::vector<TFireBitmapLink> Links;
  bool Tile = false;
  QRgb Tint = 0;
  std::vector<TFireStyleObject> Children;

  // The element at a dotted path of names below this one, or none.
  const TFireStyleObject* Find(const QString& path) const;
  // The first element below this one (depth first) of kind, or none.
  const TFireStyleObject* FindFirst(TKind kind) const;
  // The link drawn at scale: the one made for that scale (to 1/10000). Unless exactMatch, a
  // scale without its own image takes the nearest one, the larger of two equally near, since
  // shrinking an image keeps it sharper than enlarging it. None without a match; links of no
  // positive scale never match.
  const TFireBitmapLink* LinkByScale(double scale, bool exactMatch) const;
};

// A brush and how a bitmap brush covers what it fills.
struct TFireBrush {
  QBrush Brush;
  // A bitmap brush stretched over the area rather than tiled.
  bool Stretch = false;
};

class TFireThemeManager {
public:
  enum class IconKind : uint8_t {
    QuickButtonIcon, FocusRowIndicatorIcon, FilterToolButtonIcon, FilterToolButtonBoldIcon,
    ColumnMenuToolButtonIcon, SortIndicatorASCIcon, SortIndicatorDESCIcon, SortIndicatorMenuASCIcon,
    SortIndicatorMenuDESCIcon, FrozenPinOnIcon, FrozenPinOffIcon, FrozenPlaceTopIcon, FrozenPlaceBottomIcon,
    DragDropBoxIcon, FocusRowEditIcon, FocusRowEditModifyIcon, FocusRowEditValidIcon, ZoomInIcon, ZoomOutIcon,
    NewRowIcon, TextButtonIcon, ClearButtonIcon, TitleBarCloseIcon, TitleBarPinIcon, TitleBarPinnedIcon,
    TitleBarMenuIcon, ChoiceButtonIcon, SettingsButtonIcon, SelectButtonIcon, FieldChooserIcon, GroupByBoxIcon,
    GroupByColumnIcon, AlignLeftIcon, AlignCenterIcon, AlignRightIcon, FixedLeftIcon, FixedRightIcon,
    TitleBarMenuIconPath, TitleBarCloseIconPath
  };

  // Subscribes to the style-type message of messenger, when one is given.
  explicit TFireThemeManager(std::shared_ptr<IMessenger> messenger);
  TFireThemeManager(const TFireThemeManager&) = delete;
  TFireThemeManager& operator=(const TFireThemeManager&) = delete;
  virtual ~TFireThemeManager();

  const TFirePalette& Palette() const { return FPalette; }
  const TFirePalette& ShadePalette() const { return FShadePalette; }
  QRgb ShadeColor() const { return FShadePalette.GetMidlight(); }
  void SetShadeColor(QRgb color);
  virtual void SetShadePalette(const TFirePalette& palette);
  virtual void SetShadeBackground(const QImage& background);
  bool UseShadeColorForIcons() const { return FUseShadeColorForIcons; }
  void SetUseShadeColorForIcons(bool value) { FUseShadeColorForIcons = value; }

  const TFireBrush& WindowBackgroundBrush() const { return FWindowBackgroundBrush; }
  virtual const TFireBrush& GetGridBackgroundBrush() const { return FGridBackgroundBrush; }
  virtual const TFireBrush& GetGridLineBrush() const { return FGridLineBrush; }
  virtual const TFireBrush& GetGridHeaderBrush() const { return FGridHeaderBrush; }
  const QImage& ShadeBackground() const { return FShadeBackground; }
  const QImage& SelectedDecorBitmap() const { return FSelectedDecorBitmap; }
  const QImage& SelectedDecorOverBitmap() const { return FSelectedDecorOverBitmap; }
  const QImage& ButtonGlassTexture() const { return FButtonGlassTexture; }

  // The four brushes with their defaults.
  void Clear();
  // Reads colours and brushes from style (none: the defaults); bitmap elements are drawn with
  // their images for sceneScale. Errors reach the caller after the palette and shade colour
  // gathered so far are applied.
  void LoadPalette(const TFireStyleObject* style, double sceneScale = 1);

  // The cached icon; it stays valid until the cache is emptied. Size (0, 0): natural size.
  const QImage& GetIcon(IconKind kind, QSize size = QSize(0, 0));
  // A new path for the two path kinds, none for the others.
  static std::optional<QPainterPath> CreatePath(IconKind kind);
  void ClearCache();
  // How many images the cache holds.
  int CachedIconCount() const;

protected:
  virtual QImage LoadIcon(IconKind kind, QSize size);
  virtual QImage CreateIconBitmap(IconKind kind, QSize size);

private:
  TFirePalette FPalette{};
  TFirePalette FShadePalette{};
  bool FUseShadeColorForIcons = true;
  QImage FShadeBackground;
  TFireBrush FWindowBackgroundBrush;
  TFireBrush FGridBackgroundBrush;
  TFireBrush FGridLineBrush;
  TFireBrush FGridHeaderBrush;
  std::map<IconKind, std::map<std::pair<int, int>, QImage>> FIconCache;
  QImage FSelectedDecorBitmap;
  QImage FSelectedDecorOverBitmap;
  QImage FButtonGlassTexture;
  std::shared_ptr<IMessenger> FMessenger;
  int32_t FMessageId = 0;
};

// The docking manager's theme.
class TFireDockThemeManager : public TFireThemeManager {
public:
  using TFireThemeManager::TFireThemeManager;
};

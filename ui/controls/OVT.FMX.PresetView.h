#pragma once
// Presets (brush categories and variants, papers, stamps, gradients, shapes, expressions) as
// an owner-fed list: the view holds no preset data, it asks its owner for the count, each
// item's identifier, texts and previews, and keeps only copies of what it was given. Items are
// found, selected and refreshed by their identifier.

#include "engine/base/ZTK.EnumSet.h"
#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QImage>
#include <QListView>
#include <QUuid>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A preset's identifier: 16 bytes, a 32-bit field, two 16-bit fields and eight bytes.
using TGUID = QUuid;

// All zero: no preset at all.
TGUID EmptyPresetID();
// The first 32-bit field holds index, the rest is zero; index 0 gives the empty identifier.
TGUID PresetIDFromIndex(int32_t index);
// The first 32-bit field as a signed integer.
int32_t PresetIDToIndex(const TGUID& id);
// All 16 bytes equal.
bool SamePresetID(const TGUID& a, const TGUID& b);
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper-case hexadecimal.
QString PresetIDToString(const TGUID& id);

enum class TOVTPresetViewStyle : uint8_t { Icons = 0, List = 1, Detailed = 2 };
enum class TOVTPresetViewItemPreviewSource : uint8_t { SmallPreview = 0, BigPreview = 1 };
enum class TOVTPresetViewUpdateOption : uint8_t { Properties = 0, Preview = 1 };
using TOVTPresetViewUpdateOptions = TZTKEnumSet<TOVTPresetViewUpdateOption>;

// The row height of a style (Icons: the edge of a square cell).
int PresetViewItemHeight(TOVTPresetViewStyle style);

class TOVTPresetViewItem {
public:
  explicit TOVTPresetViewItem(const TGUID& id = TGUID());
  virtual ~TOVTPresetViewItem() = default;

  const TGUID& ID() const { return FID; }
  // Set by the owner when it is asked to update the item.
  QString Text;

  // Stores a preview: a size other than (0, 0) becomes the display size, an image that is not
  // null replaces the kept copy. A null image keeps the previous picture.
  void SetPreview(QSize size, const QImage& image, TOVTPresetViewItemPreviewSource source);
  QSize PreviewSize(TOVTPresetViewItemPreviewSource source) const { return Slot(source).Size; }
  const QImage& Preview(TOVTPresetViewItemPreviewSource source) const { return Slot(source).Image; }
  // The width the preview shows at: the display width when one was given, else the image's.
  int PreviewWidth(TOVTPresetViewItemPreviewSource source) const;

private:
  struct TPreview {
    QSize Size{0, 0};
    QImage Image;
  };
  TGUID FID;
  std::array<TPreview, 2> FPreview;

  const TPreview& Slot(TOVTPresetViewItemPreviewSource source) const { return FPreview[size_t(source) & 1]; }
};

class TOVTPresetViewModel;

class TOVTPresetView : public TOVTStyled<QListView> {
  Q_OBJECT

public:
  using TGetItemsCountEvent = std::function<int()>;
  using TCreateItemEvent = std::function<void(int index, TGUID& id)>;
  using TUpdateItemEvent = std::function<void(TOVTPresetViewItem& item)>;
  // Answers the preview (a null image for none); size comes in as (0, 0) and may be set to the
  // size at which the preview is shown.
  using TGetItemPreviewEvent =
      std::function<QImage(TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource source, QSize& size)>;

  explicit TOVTPresetView(QWidget* parent = nullptr);
  ~TOVTPresetView() override;

  TOVTPresetViewStyle Style() const { return FStyle; }
  // A new style asks the owner for every item's properties and previews again.
  void SetStyle(TOVTPresetViewStyle value);
  QRgb Fill() const { return FFill; }

  int Count() const { return static_cast<int>(FItems.size()); }
  TOVTPresetViewItem* Item(int index) const;
  // The first item with the identifier, or none.
  TOVTPresetViewItem* GetItem(const TGUID& id) const;
  TOVTPresetViewItem* GetSelectedItem() const;
  TGUID GetSelectedID() const;

  // Nothing for no item or empty options. Properties asks the owner for the item's texts;
  // Preview asks for its small preview, and the big one too in the Detailed style.
  void UpdateItem(TOVTPresetViewItem* item, TOVTPresetViewUpdateOptions options);
  void UpdateItem(const TGUID& id, TOVTPresetViewUpdateOptions options);
  void UpdateItems(TOVTPresetViewUpdateOptions options);
  // Asks the owner for the items in index order; an owner's exception passes on once the
  // update bracket is closed.
  void BuildItems();
  // Builds again and selects the same identifier when it still exists; reports no change.
  void RebuildItems();
  void ClearItems();
  // Selects the item unless it is none or selected already; OnChange reports it.
  void SelectItem(TOVTPresetViewItem* item);
  void SelectItem(const TGUID& id);
  void ScrollToSelectedItem();

  TGetItemsCountEvent OnGetItemsCount;
  TCreateItemEvent OnCreateItem;
  TUpdateItemEvent OnUpdateItem;
  TGetItemPreviewEvent OnGetItemPreview;
  // The selection changed (not while the view updates itself).
  TOVTNotifyEvent OnChange;

protected:
  void applyStyle() override;

private:
  friend class TOVTPresetViewModel;
  class TUpdate;

  QRgb FFill = 0x20000000;
  TOVTPresetViewStyle FStyle = TOVTPresetViewStyle::List;
  std::vector<std::unique_ptr<TOVTPresetViewItem>> FItems;
  TOVTPresetViewModel* FModel;
  int FUpdateCount = 0;

  int IndexOf(const TOVTPresetViewItem* item) const;
  void ApplyViewStyle();
  void RequestPreview(TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource source);
  void RequestPreviews(TOVTPresetViewItem& item);
  void SelectionChanged();
};

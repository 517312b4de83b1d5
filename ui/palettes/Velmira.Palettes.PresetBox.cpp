/*
 * Ties preset and texture boxes to a library and a few services by filling in their event
 * handlers; after binding, the work happens in those callbacks. A choice travels from the box to
 * the library's active item and then to the owner's callback, while names and pictures travel the
 * other way when the box asks. The handlers hold shared pointers to what they use and test for
 * missing ones at each call. Values shown as percent are converted here in both directions.
 */
#include "ui/palettes/Velmira.Palettes.PresetBox.h"

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TextureComboBox.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.PresetPreview.h"

QSize RoundedPresetSize(QSizeF size) { return {RoundToInt32(size.width()), RoundToInt32(size.height())}; }

void BindPresetBox(TOVTPresetComboBox& box, std::shared_ptr<IPresetItemsLibrary> library, const TPresetBoxKind& kind,
                   const TPresetBoxServices& services, int32_t& updateCount, const TPreviewSettings& previewSettings,
                   std::function<void(const QUuid&)> activated) {
  TOVTPresetComboBox* control = &box;
  // A copy, because the handlers outlive this call and must keep the services alive themselves;
  // updateCount and previewSettings are captured by reference instead.
  const TPresetBoxServices with = services;
  if (with.Selector)
    box.SetDropDownMinSize(with.Selector->GetMinSize(kind.Selector));
  // Both preview events go through this lambda. The settings are read at each call, so later
  // changes by the owner show in the next picture. kind.Preview is called as soon as a preview
  // service exists, so it must then be set.
  const auto preview = [with, kind, &previewSettings](const QUuid& id, QSize size) {
    if (!with.Preview)
      return QImage();
    const TPreviewSettings settings = size.isEmpty() ? previewSettings : previewSettings.Resized(size);
    return PresetPreviewImage((with.Preview.get()->*kind.Preview)(id, settings));
  };

  box.OnButtonClick = [with, kind, control](QWidget*, TOVTPresetComboBoxButton button) {
    if (button == TOVTPresetComboBoxButton::Menu && with.Selector)
      with.Selector->ShowPopupMenu(control, kind.Selector);
  };
  box.OnChanged = [library, control, &updateCount, activated = std::move(activated)](QWidget*) {
    if (updateCount > 0 || !library)
      return;
    // Raised before the library is told: a change event that comes back into the box while the
    // library or activated reacts finds the count above 0 and returns, which stops the loop.
    TUpdateGuard guard(updateCount);
    const QUuid chosen = control->Selected();
    library->SetActiveItem(chosen);
    if (activated)
      activated(chosen);
  };
  box.OnShowDropDown = [with, kind, control](QWidget*) {
    if (!with.Selector)
      return;
    // Asked again at each opening, so the drop-down follows what the manager holds now, not what
    // it held when the box was bound.
    control->SetStyle(TOVTPresetViewStyle(with.Selector->GetStyle(kind.Selector)));
    control->SetDropDownSize(with.Selector->GetSize(kind.Selector));
  };
  box.OnCloseDropDown = [with, kind, control](QWidget*) {
    if (with.Selector)
      with.Selector->SetSize(kind.Selector, control->DropDownSize());
  };
  box.OnGetItemsCount = [library] { return library ? int(library->Count()) : 0; };
  box.OnCreateItem = [library, kind](int index, TGUID& id) {
    if (library && index >= 0 && index < library->Count()) {
      id = library->GetItemID(index);
      return;
    }
    // Reached without a library or with an index outside its range: with 5 items, index 5 ends
    // here. The id is still set, so the box gets a defined value after the log line.
    kind.LogCreateError(index);
    id = EmptyPresetID();
  };
  box.OnUpdateItem = [library, kind, with](TOVTPresetViewItem& item) {
    QString name;
    if (library && library->GetItemName(item.ID(), name))
      item.Text = with.Localization ? with.Localization->TranslatePreset(name) : name;
    else
      kind.LogUpdateError(PresetIDToString(item.ID()));
  };
  box.OnGetItemPreview = [preview](TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource, QSize& size) {
    QImage image = preview(item.ID(), QSize());
    // With no picture, size keeps the value the box passed in.
    if (!image.isNull())
      size = image.size();
    return image;
  };
  box.OnGetPreview = [preview, control](QWidget*, QSizeF size) {
    return preview(control->Selected(), RoundedPresetSize(size));
  };
  box.OnPreviewDblClick = [with, kind](QWidget*) {
    if (with.Selector)
      with.Selector->AsCommand(kind.Selector);
  };
}

void BindTextureBox(TOVTTextureComboBox& box, std::shared_ptr<IPaperLibrary> library,
                    std::shared_ptr<IPresetPreviewGenerator> generator, const TTextureBoxKind& kind,
                    const TPreviewSettings& previewSettings, std::shared_ptr<const TOVTImageList> buttonImages) {
  TOVTTextureComboBox* control = &box;
  box.Images = std::move(buttonImages);
  box.ScaleIndex = 77;
  box.ContrastIndex = 78;
  box.BrightnessIndex = 79;
  box.OnGetTexturePreview = [library, generator, kind, control, &previewSettings](QWidget*, QSizeF size) {
    const QUuid active = library ? library->GetActiveItem() : QUuid();
    QString name;
    if (!library || !library->GetItemName(active, name)) {
      kind.LogPreviewError(PresetIDToString(control->Selected()));
      return QImage();
    }
    if (!generator)
      return QImage();
    return PresetPreviewImage(generator->GetPreview(active, previewSettings.Resized(RoundedPresetSize(size))));
  };
  box.OnUpdateValues = [library, kind, control](int& scale, int& contrast, int& brightness, bool& invert) {
    TPaperItemValues values;
    if (!library || !library->GetItemValues(library->GetActiveItem(), values)) {
      kind.LogValuesError(PresetIDToString(control->Selected()));
      return;
    }
    // The library keeps a fraction and the box a whole percent. Rounding matters: 0.29f times 100
    // is slightly below 29, and plain truncation would give 28.
    scale = RoundToInt32(double(values.Scale) * 100.0);
    contrast = values.Contrast;
    brightness = values.Brightness;
    invert = values.Invert;
  };
  box.OnValuesChanged = [library, control](QWidget*) {
    // The way back divides by 100, so 150 in the box becomes 1.5. The four values are sent
    // together, whichever one changed.
    if (library)
      library->AdjustActiveItem(float(control->Scale) / 100.0f, control->Contrast, control->Brightness,
                                control->Invert);
  };
}

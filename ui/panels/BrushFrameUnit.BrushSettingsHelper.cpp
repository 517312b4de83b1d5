/*
 * Reads and writes the active variant's settings, input and presets, and switches the panels'
 * controls on and off by name prefix. The three Update methods share one template that reads a
 * record, lets the caller change it and writes it back inside a command. Commands and widget
 * changes run on the main thread, and callers on other threads wait for them. The captured brush
 * of a variant is looked up by id, then by name, with the library's active item as the last
 * resort.
 */
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"

#include "core/Core.MainThread.h"
#include "tools/Velmira.Tools.Painting.Preset.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"

#include <QWidget>

namespace {

// Children before their parent, the root itself left out.
template <class TSet>
void SetDescendants(const QWidget& root, const QString& prefix, const TSet& set) {
  // Children that are not widgets, such as layouts, are skipped.
  for (QObject* child : root.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget)
      continue;
    // Goes down before the name is tested, so a matching widget is found even under one that does
    // not match.
    SetDescendants(*widget, prefix, set);
    // Only the start of the name counts: the prefix BrushAngle takes in BrushAngleEdit and
    // BrushAngleRangeEdit alike.
    if (widget->objectName().startsWith(prefix, Qt::CaseInsensitive))
      set(*widget);
  }
}

template <class TSet>
void SetRoots(std::span<QWidget* const> roots, const QString& prefix, const TSet& set) {
  // Captures by reference, since both ways of running it below finish before SetRoots returns.
  // Null roots are passed over.
  const auto run = [&] {
    for (const QWidget* root : roots)
      if (root)
        SetDescendants(*root, prefix, set);
  };
  if (TMainThread::IsMainThread())
    run();
  else
    TMainThread::Synchronize(run);
}

} // namespace

const TCommandOptions TBrushSettingsHelper::UpdateOptions{TCommandOption::IgnoreBlockedUserInteraction,
                                                          TCommandOption::DoNotBlockUserInteraction};

TBrushSettingsHelper::TBrushSettingsHelper(std::shared_ptr<IBrushLibrary> brushLibrary,
                                           std::shared_ptr<ICapturedLibrary> capturedLibrary,
                                           std::shared_ptr<ICommandFactory> commandFactory,
                                           std::shared_ptr<TBrushTypeHelper> typeHelper)
    : FBrushLibrary(std::move(brushLibrary)), FCapturedLibrary(std::move(capturedLibrary)),
      FCommandFactory(std::move(commandFactory)), FTypeHelper(std::move(typeHelper)) {}

// Null when the library has no variant for the active id; the callers below test for it. The
// variant is looked up anew on each call and not kept.
std::shared_ptr<IBrushVariant> TBrushSettingsHelper::ActiveVariant() {
  return FBrushLibrary->GetVariant(FBrushLibrary->GetActiveVariant());
}

// The record is filled either way: without an active variant it gets the defaults and the result
// is false. GetInput and GetPresets work alike.
bool TBrushSettingsHelper::GetSettings(TPaintCoreBrushSettings& settings) {
  const std::shared_ptr<IBrushVariant> variant = ActiveVariant();
  settings = variant ? variant->GetSettings() : TPaintCoreBrushSettings::Default();
  return variant != nullptr;
}

// Without an active variant the settings are dropped silently, as in SetInput and SetPresets.
void TBrushSettingsHelper::SetSettings(const TPaintCoreBrushSettings& settings) {
  if (const std::shared_ptr<IBrushVariant> variant = ActiveVariant())
    variant->SetSettings(settings);
}

bool TBrushSettingsHelper::GetInput(TBrushVariantInput& input) {
  const std::shared_ptr<IBrushVariant> variant = ActiveVariant();
  input = variant ? variant->GetInput() : BrushLibraryDefaultInput;
  return variant != nullptr;
}

void TBrushSettingsHelper::SetInput(const TBrushVariantInput& input) {
  if (const std::shared_ptr<IBrushVariant> variant = ActiveVariant())
    variant->SetInput(input);
}

bool TBrushSettingsHelper::GetPresets(TBrushVariantPresets& presets) {
  const std::shared_ptr<IBrushVariant> variant = ActiveVariant();
  // The fallback is the default captured brush's id with an empty name.
  presets = variant ? variant->GetPresets() : TBrushVariantPresets{TPaintingToolPreset::DefaultCapturedID, QString()};
  return variant != nullptr;
}

void TBrushSettingsHelper::SetPresets(const TBrushVariantPresets& presets) {
  if (const std::shared_ptr<IBrushVariant> variant = ActiveVariant())
    variant->SetPresets(presets);
}

// The get and set members choose the record type, so settings, input and presets share the same
// steps. The whole record is written back, and fields that the action leaves alone keep the values
// just read.
template <class TRecord>
void TBrushSettingsHelper::Update(int32_t& count, const std::function<void(TRecord&)>& action,
                                  bool (TBrushSettingsHelper::*get)(TRecord&),
                                  void (TBrushSettingsHelper::*set)(const TRecord&)) {
  const auto change = [&] {
    // Lives to the end of change, so count is still guarded while the new record is written and
    // can tell the caller that the change is its own.
    const TUpdateGuard guard(count);
    TRecord record;
    // Without an active variant neither the action nor the write takes place, although get has
    // filled in defaults.
    if (!(this->*get)(record))
      return;
    action(record);
    (this->*set)(record);
  };
  const auto run = [&] { FCommandFactory->Execute(false, change, UpdateOptions); };
  // The main thread runs the command directly; another thread hands it over and waits, which keeps
  // the references captured above valid.
  if (TMainThread::IsMainThread())
    run();
  else
    TMainThread::Synchronize(run);
}

void TBrushSettingsHelper::UpdateSettings(int32_t& count, const TUpdateBrushSettingsAction& action) {
  Update(count, action, &TBrushSettingsHelper::GetSettings, &TBrushSettingsHelper::SetSettings);
}

void TBrushSettingsHelper::UpdateInput(int32_t& count, const TUpdateBrushInputAction& action) {
  Update(count, action, &TBrushSettingsHelper::GetInput, &TBrushSettingsHelper::SetInput);
}

void TBrushSettingsHelper::UpdatePresets(int32_t& count, const TUpdateBrushPresetsAction& action) {
  Update(count, action, &TBrushSettingsHelper::GetPresets, &TBrushSettingsHelper::SetPresets);
}

void TBrushSettingsHelper::SetControlsEnabled(const QString& prefix, std::span<QWidget* const> roots, bool enabled) {
  SetRoots(roots, prefix, [enabled](QWidget& widget) { widget.setEnabled(enabled); });
}

// Wraps the single root in a span over the parameter itself. That is enough because the walk ends
// before this call does; a null root is skipped there.
void TBrushSettingsHelper::SetControlsEnabled(const QString& prefix, QWidget* root, bool enabled) {
  SetControlsEnabled(prefix, std::span<QWidget* const>(&root, 1), enabled);
}

void TBrushSettingsHelper::SetControlsVisible(const QString& prefix, std::span<QWidget* const> roots, bool visible) {
  SetRoots(roots, prefix, [visible](QWidget& widget) { widget.setVisible(visible); });
}

void TBrushSettingsHelper::SetControlsVisible(const QString& prefix, QWidget* root, bool visible) {
  SetControlsVisible(prefix, std::span<QWidget* const>(&root, 1), visible);
}

// A stored id counts only while the library still has an item for it. Failing that, the first item
// whose name matches, ignoring case, is taken: for a stored name of Chalk an item called chalk
// will do, and of two such items the one with the lower index wins.
QUuid TBrushSettingsHelper::GetCapturedID(const TBrushVariantPresets& presets) {
  QString name;
  // The name fetched here is not used; the call just shows whether the id is known.
  if (!presets.CapturedId.isNull() && FCapturedLibrary->GetItemName(presets.CapturedId, name))
    return presets.CapturedId;
  if (!presets.CapturedName.isEmpty()) {
    const int32_t count = FCapturedLibrary->Count();
    for (int32_t i = 0; i < count; ++i) {
      const QUuid id = FCapturedLibrary->GetItemID(i);
      if (FCapturedLibrary->GetItemName(id, name) && name.compare(presets.CapturedName, Qt::CaseInsensitive) == 0)
        return id;
    }
  }
  return FCapturedLibrary->GetActiveItem();
}

// Without an active variant features is left untouched, so the caller must check the result before
// using it.
bool TBrushSettingsHelper::GetFeatures(uint64_t& features) {
  TPaintCoreBrushSettings settings;
  if (!GetSettings(settings))
    return false;
  features = FTypeHelper->GetFeatures(settings).Bits();
  return true;
}

// Gives a null id without an active variant; the fallback to the library's active item applies
// only when there are presets to look up.
QUuid TBrushSettingsHelper::GetCapturedID() {
  TBrushVariantPresets presets;
  return GetPresets(presets) ? GetCapturedID(presets) : QUuid();
}

// Stores the name beside the id, so that GetCapturedID can still find the brush by name when the
// id is unknown.
void TBrushSettingsHelper::SetCapturedID(const QUuid& id) {
  QString name;
  FCapturedLibrary->GetItemName(id, name);
  // A counter of this call alone: no caller's count is raised, so a panel cannot recognise this
  // change as its own by its counter.
  int32_t count = 0;
  UpdatePresets(count, [&](TBrushVariantPresets& presets) { presets = TBrushVariantPresets{id, name}; });
}

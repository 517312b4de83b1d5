#pragma once
// The one way in which the user interface reads and changes the active brush variant: its
// settings, input and presets. A change is a read-modify-write of one record run as an
// anonymous action of the command factory, at once, under the caller's update count, so that
// the change message the write sends does not make the calling panel read its own controls
// again. Neither an undo step nor a recorded event. Also the panels' shared utilities: rows of
// controls enabled or shown by name prefix, and the captured brush that presets refer to.
//
// The protocol relies on the main thread: a call from another thread is handed to it.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.BrushSettingsHelper.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushTypeHelper.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>

class QWidget;

using TUpdateBrushSettingsAction = std::function<void(TPaintCoreBrushSettings&)>;
using TUpdateBrushInputAction = std::function<void(TBrushVariantInput&)>;
using TUpdateBrushPresetsAction = std::function<void(TBrushVariantPresets&)>;

class TBrushSettingsHelper : public IBrushSettingsHelper {
public:
  // The options every change runs with: at once even while user interaction is blocked, which
  // it leaves as it is.
  static const TCommandOptions UpdateOptions;

  using Inject = TInject<IBrushLibrary, ICapturedLibrary, ICommandFactory, TBrushTypeHelper>;
  TBrushSettingsHelper(std::shared_ptr<IBrushLibrary> brushLibrary, std::shared_ptr<ICapturedLibrary> capturedLibrary,
                       std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<TBrushTypeHelper> typeHelper);

  // False and the record's defaults when there is no active variant.
  bool GetSettings(TPaintCoreBrushSettings& settings);
  // Nothing when there is no active variant.
  void SetSettings(const TPaintCoreBrushSettings& settings);
  // False and the brush library's default input when there is no active variant.
  bool GetInput(TBrushVariantInput& input);
  void SetInput(const TBrushVariantInput& input);
  // False and the default presets (the default captured brush, no name) without a variant.
  bool GetPresets(TBrushVariantPresets& presets);
  void SetPresets(const TBrushVariantPresets& presets);

  // Raise count, read the record, let action change it and write it back, lower count (also
  // when the action raises, which the command factory reports). Without an active variant the
  // action is not called and nothing is written.
  void UpdateSettings(int32_t& count, const TUpdateBrushSettingsAction& action);
  void UpdateInput(int32_t& count, const TUpdateBrushInputAction& action);
  void UpdatePresets(int32_t& count, const TUpdateBrushPresetsAction& action);

  // Enables (shows) every descendant of the roots whose object name starts with prefix, in
  // any case, children before their parent; an empty prefix takes all. The roots themselves
  // are left alone.
  static void SetControlsEnabled(const QString& prefix, std::span<QWidget* const> roots, bool enabled);
  static void SetControlsEnabled(const QString& prefix, QWidget* root, bool enabled);
  static void SetControlsVisible(const QString& prefix, std::span<QWidget* const> roots, bool visible);
  static void SetControlsVisible(const QString& prefix, QWidget* root, bool visible);

  // The captured brush the presets name: their id when the library holds it, else the first
  // item named as they name it (in any case), else the library's active item.
  QUuid GetCapturedID(const TBrushVariantPresets& presets);

  // The palettes' view: the features of the active variant's type, method and category.
  bool GetFeatures(uint64_t& features) override;
  // The captured brush of the active variant's presets; the empty GUID without a variant.
  QUuid GetCapturedID() override;
  void SetCapturedID(const QUuid& id) override;

private:
  std::shared_ptr<IBrushVariant> ActiveVariant();
  template <class TRecord>
  void Update(int32_t& count, const std::function<void(TRecord&)>& action, bool (TBrushSettingsHelper::*get)(TRecord&),
              void (TBrushSettingsHelper::*set)(const TRecord&));

  std::shared_ptr<IBrushLibrary> FBrushLibrary;
  std::shared_ptr<ICapturedLibrary> FCapturedLibrary;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<TBrushTypeHelper> FTypeHelper;
};

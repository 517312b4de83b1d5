/*
 * Declares six page classes on a common base, each built from the shared services and exposing its
 * controls as public pointers. A page whose controls depend on one another overrides UpdateStates,
 * and the Interface page also overrides Applied. Loading and storing of values is not declared
 * here page by page, so it is left to the base class and the constructors.
 */
#pragma once
// The pages "General", "Interface", "Painting", "Tools", "Update" and "Advanced" of the
// preferences window.

#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPage.h"

// The header holds only pointers to these classes, so declarations are enough and includers are
// spared the widget headers.
class QCheckBox;
class QComboBox;
class QPushButton;
class TOVTComboTrackBar;

// The device a preference value names; AutoDetect for any other value.
TPenTabletActiveDevice ValueAsPenTabletActiveDevice(const TVariantValue& value);

class TGeneralPreferencesFrame : public TPreferencesPage {
public:
  explicit TGeneralPreferencesFrame(const TPreferencesServices& services);

  // None of the control pointers has an initialiser, so the constructor must assign each one
  // before it is read.
  QComboBox* WindowClickBox;
  QComboBox* QualityBox;
  QCheckBox* SavePalettesBox;
  QCheckBox* ExportClipboardBox;
  QCheckBox* ScaleNewBox;
  QCheckBox* OverscrollBox;
  QPushButton* ResetWarningsBtn;

private:
  // The class has no Q_OBJECT macro, so this is no slot that a string-based connection could find;
  // connect it through a lambda.
  void ResetWarningsBtnClick();
};

class TInterfacePreferencesFrame : public TPreferencesPage {
public:
  explicit TInterfacePreferencesFrame(const TPreferencesServices& services);

  QComboBox* ColorThemeBox;
  QCheckBox* FilterFullPreviewBox;
  QCheckBox* TouchGesturesBox;
  QCheckBox* QuickInfoBox;
  QComboBox* QuickInfoPosBox;
  QCheckBox* FontPreviewBox;

protected:
  void UpdateStates() override;
  void Applied() override;
};

class TPaintingPreferencesFrame : public TPreferencesPage {
public:
  explicit TPaintingPreferencesFrame(const TPreferencesServices& services);

  QComboBox* CursorBox;
  QCheckBox* SmoothBox;
  QComboBox* SmoothForBox;
  QCheckBox* ShowOutlineBox;
  QComboBox* OutlineBox;
  QCheckBox* IgnoreFirstBox;
  QCheckBox* CloningSourceBox;
  QCheckBox* LegacyResizeBox;
  QCheckBox* PaintingOutlineBox;
  QComboBox* PenTabletBox;

protected:
  void UpdateStates() override;
};

class TToolsPreferencesFrame : public TPreferencesPage {
public:
  explicit TToolsPreferencesFrame(const TPreferencesServices& services);

  // Separate from the control of the same name on the Painting page.
  QComboBox* CursorBox;
  QCheckBox* WheelZoomBox;
  QCheckBox* ThirdButtonBox;
  QCheckBox* InvertWheelBox;
  QCheckBox* TransformFrameBox;
};

class TUpdatePreferencesFrame : public TPreferencesPage {
public:
  explicit TUpdatePreferencesFrame(const TPreferencesServices& services);

  QCheckBox* AutoUpdateBox;
  QComboBox* UpdateChannelBox;
};

class TAdvancedPreferencesFrame : public TPreferencesPage {
public:
  explicit TAdvancedPreferencesFrame(const TPreferencesServices& services);

  TOVTComboTrackBar* FpsEdit;
  QCheckBox* LoggingBox;
  QCheckBox* ImportClipboardBox;
  QCheckBox* SaveBackupBox;
};

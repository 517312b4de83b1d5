/*
 * Declares four preferences pages that derive from TPreferencesPage, take the shared services in
 * their constructors and override UpdateStates. Their controls are public raw pointers to
 * forward-declared classes, so a source that works with one of them has to include that control's
 * header itself. The guides page also keeps values of its own, three colours and a grid size,
 * beside the controls.
 */
#pragma once
// The pages "File handling", "Performance", "Transparency && units" and "Guides && grid" of the
// preferences window.

#include "engine/base/ZTK.ColorTypes.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TOVTComboTrackBar;

class TFileHandlingPreferencesFrame : public TPreferencesPage {
public:
  explicit TFileHandlingPreferencesFrame(const TPreferencesServices& services);

  QComboBox* ExtensionBox;
  TOVTComboTrackBar* RecentEdit;
  QComboBox* CompatabilityBox;
  QLineEdit* OpenEdit;
  QPushButton* BrowseOpenBtn;
  QLineEdit* SaveEdit;
  QPushButton* BrowseSaveBtn;
  QCheckBox* RecoveryBox;
  QComboBox* RecoveryIntervalBox;

protected:
  void UpdateStates() override;

private:
  // Takes the edit as a parameter, so that OpenEdit and SaveEdit can share one method.
  void Browse(QLineEdit* edit);
};

class TPerformancePreferencesFrame : public TPreferencesPage {
public:
  explicit TPerformancePreferencesFrame(const TPreferencesServices& services);

  TOVTComboTrackBar* HistoryEdit;
  TOVTComboTrackBar* MemoryEdit;
  QLabel* Label3;
  QCheckBox* CacheBox;
  QLineEdit* TempEdit;
  QPushButton* BrowseTempBtn;

protected:
  void UpdateStates() override;

private:
  int64_t FTotalRam;
};

class TTransparencyUnitsPreferencesFrame : public TPreferencesPage {
public:
  explicit TTransparencyUnitsPreferencesFrame(const TPreferencesServices& services);

  QComboBox* PatternBox;
  QComboBox* ColorBox;
  QComboBox* UnitBox;
  QLabel* PreviewImg;

protected:
  void UpdateStates() override;
};

// The colours the guide, grid and symmetry boxes offer after "Custom", as RRGGBB.
extern const std::array<std::pair<const char*, uint32_t>, 11> GuideColorPresets;

class TGuidesGridPreferencesFrame : public TPreferencesPage {
public:
  explicit TGuidesGridPreferencesFrame(const TPreferencesServices& services);

  // Guide, grid and symmetry colour, in this order.
  std::array<QComboBox*, 3> ColorBoxes;
  // Shares its index with ColorBoxes and FColors: 0 is the guide, 1 the grid and 2 the symmetry
  // colour. A further colour needs a place at the same position in all three arrays.
  std::array<QPushButton*, 3> ColorPanels;
  TOVTComboTrackBar* GridSizeEdit;
  QComboBox* GridSizeUnitBox;
  // The swatches' colours.
  std::array<TColorRGB8, 3> FColors{};
  int32_t FGridSize = 1;

protected:
  void UpdateStates() override;

private:
  void SyncBoxes();
  // The index is the one of the three arrays above, so it runs from 0 to 2.
  void SetColor(int index, TColorRGB8 color);
  void ColorBoxChange(int index);
  void ColorPanelClick(int index);
  void ShowGridSize(int32_t pixels);
};

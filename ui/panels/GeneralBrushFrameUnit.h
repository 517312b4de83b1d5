#pragma once
// The General panel of the brush palette: the active variant's brush type,
// method and the method's category, its opacity with the expression that drives
// it, and anti-aliasing. It remembers per method the category last used with
// it, so that switching back to a method brings its category back; that memory
// is kept in the session.

#include "ui/panels/BrushFrameUnit.EntryFrame.h"

class IBrushCategoryHistory;
class TBrushCategoryHelper;
class TBrushMethodHelper;

class TGeneralBrushFrame : public TBrushEntryFrame, public IBrushEntryFrame {
  Q_OBJECT

public:
  static const QString CategoryHistoryKey;

  explicit TGeneralBrushFrame(TContainer& container, QWidget* parent = nullptr);

  bool LoadSession(const std::map<QString, QString>* values) override;
  bool SaveSession(std::map<QString, QString>* values) override;

protected:
  void InitControls() override;
  void UpdateOtherControls(const TPaintCoreBrushSettings& settings) override;
  // The panel's own change refills the categories and re-enables the rows only.
  void SettingsChanged() override;

private:
  void UpdateCategories(const TPaintCoreBrushSettings& settings);
  void RefreshCategories();

  TPaintCoreMethod FActiveMethod = -1;
  TOVTComboBox* FTypeBox = nullptr;
  TOVTComboBox* FMethodBox = nullptr;
  TOVTComboBox* FCategoryBox = nullptr;
  std::shared_ptr<TBrushMethodHelper> FBrushMethodHelper;
  std::shared_ptr<TBrushCategoryHelper> FBrushCategoryHelper;
  std::shared_ptr<IBrushCategoryHistory> FBrushCategoryHistory;
};

#pragma once
// The save-captured window: the name of a captured brush and whether a brush variant is
// updated with it or a new one, named below, is created.

#include "ui/presetmanager/Velmira.SaveNameForm.h"

class TSaveCapturedForm : public TSaveNameForm {
public:
  explicit TSaveCapturedForm(std::shared_ptr<ILocalization> localization, QWidget* parent = nullptr);

  bool UpdateVariant() const;
  bool CreateVariant() const;
  void SetVariantName(const QString& name);
  // The new variant's name, trimmed.
  QString VariantName() const;

  QCheckBox* UpdateVariantBox = nullptr;
  QCheckBox* CreateVariantBox = nullptr;
  QLabel* NewVariantLabel = nullptr;
  QLineEdit* NewVariantEdit = nullptr;

private:
  void OptionsChanged();
  void CreateChanged();
};

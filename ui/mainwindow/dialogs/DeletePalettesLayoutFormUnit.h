#pragma once
// The "Delete Palettes Layout" dialog of Window > Arrange Palettes > Delete Layout: picks one
// of the layouts the user may delete and answers its identifier.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"

#include <QDialog>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

// What Delete Layout asks of its dialog, so that tests can answer in its place.
class IDeletePalettesLayoutDialog {
public:
  virtual ~IDeletePalettesLayoutDialog() = default;
  // Shows the dialog modally and answers its modal result (QDialog::Accepted for OK).
  virtual int ShowModal() = 0;
  // The chosen layout's identifier; null when none is listed.
  virtual QUuid Selected() const = 0;
};

using TDeletePalettesLayoutFormClass =
    std::function<std::unique_ptr<IDeletePalettesLayoutDialog>(const IPalettesLayoutLibrary& library)>;

class TDeletePalettesLayoutForm : public QDialog, public IDeletePalettesLayoutDialog {
  Q_OBJECT

public:
  // Lists the layouts that are not read-only, in the library's order, the first selected.
  TDeletePalettesLayoutForm(const IPalettesLayoutLibrary& library, std::shared_ptr<ILocalization> localization,
                            QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  QUuid Selected() const override;

  QLabel* Label1 = nullptr;
  QComboBox* PresetBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  QString _(const char* text) const;

  std::shared_ptr<ILocalization> FLocalization;
  std::vector<QUuid> FIds;
};

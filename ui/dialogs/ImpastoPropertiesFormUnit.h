#pragma once
// The "Impasto" dialog: where the impasto light stands and how strongly it lights, shines and
// exposes the relief, and whether the relief is shown. It remembers the document's lighting as
// it opens; "Reset" writes that back into the document and shows it again. The controls
// themselves never change the document.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/dialogs/Velmira.DocumentSizeFormServices.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;
class TDocumentData;
class TOVTLightSourceEdit;

// A document's impasto lighting, as the dialog takes and shows it.
struct TImpastoLighting {
  float LightX = -0.5f;
  float LightY = -0.5f;
  float Highlight = 5.0f;
  float Diffuse = 0.5f;
  float Specular = 0.5f;
  bool Visible = true;
};

class TImpastoPropertiesForm : public QDialog, public ICommandDialogForm, public ICommandDialog {
  Q_OBJECT

public:
  TImpastoPropertiesForm(const TDocumentSizeFormServices& services, TDocumentData& data, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TCommandParameterPtr GetParameter() override;

  // The edits' values for a lighting: Amount = highlight / 0.05, Exposure = diffuse * 200,
  // Shine = specular * 200, each rounded.
  static int AmountOf(float highlight);
  static int ExposureOf(float diffuse);
  static int ShineOf(float specular);

  TOVTLightSourceEdit* LightSourceEdit = nullptr;
  QSpinBox* AmountEdit = nullptr;
  QSpinBox* ExposureEdit = nullptr;
  QSpinBox* ShineEdit = nullptr;
  QPushButton* ResetBtn = nullptr;
  QCheckBox* EnableImpastoBox = nullptr;
  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  void ShowLighting();
  void Reset();

  TFormTexts _;
  TDocumentData& FData;
  TImpastoLighting FOpened;
};

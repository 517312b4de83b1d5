/*
 * Runs a colour picker form modally on the main thread and hands the chosen colour back through
 * the reference parameter.
 */
#include "app/services/Velmira.ColorDialog.h"

#include "app/services/ColorPickerFormUnit.h"
#include "app/settings/Velmira.FormHelper.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"

#include <utility>

// The lambdas hold their own shared_ptr copies, since they run long after the constructor.
TColorDialog::TColorDialog(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICustomCursor> customCursor)
    : FCreate([documents, customCursor] { return std::make_unique<TColorPickerForm>(documents, customCursor); }),
      FRun([](TColorPickerForm& form) {
        TFormHelper::CenterForm(form);
        return form.exec();
      }) {}

TColorDialog::TColorDialog(TFormCreator create, TFormRunner run) : FCreate(std::move(create)), FRun(std::move(run)) {}

bool TColorDialog::Show(const QString& caption, TColorRGB8& color, TColorDialogOptions) {
  TLog<TColorDialog>::Info("Showing");
  bool confirmed = false;
  // Captures locals by reference and reads confirmed right afterwards, so it relies on Synchronize
  // returning only when the lambda is done.
  TMainThread::Synchronize([&] {
    std::unique_ptr<TColorPickerForm> form = FCreate();
    form->SetDescription(caption);
    form->SetColor(qRgb(color.R, color.G, color.B));
    // On cancel the caller's colour stays untouched.
    if (FRun(*form) != QDialog::Accepted)
      return;
    const QRgb chosen = form->Color();
    // The fields are filled blue first: 0xFF102030 becomes {0x30, 0x20, 0x10}.
    color = TColorRGB8{uint8_t(qBlue(chosen)), uint8_t(qGreen(chosen)), uint8_t(qRed(chosen))};
    confirmed = true;
  });
  return confirmed;
}

void RegisterColorDialogTypes() { TTypesRegistry::Add<IColorDialog, TColorDialog>().AsSingleton(); }

#pragma once
// The colour dialog service: shows the colour picker window modally on the main thread, from
// any thread, and hands the chosen colour back.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <functional>
#include <memory>

class TColorPickerForm;

class TColorDialog : public IColorDialog {
public:
  using TFormCreator = std::function<std::unique_ptr<TColorPickerForm>()>;
  // Runs the window modally and answers its modal result; tests answer for the user.
  using TFormRunner = std::function<int(TColorPickerForm& form)>;

  using Inject = TInject<IDocuments, ICustomCursor>;

  TColorDialog(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICustomCursor> customCursor);
  TColorDialog(TFormCreator create, TFormRunner run);

  // The options are accepted and not used.
  bool Show(const QString& caption, TColorRGB8& color, TColorDialogOptions options = {}) override;

private:
  TFormCreator FCreate;
  TFormRunner FRun;
};

void RegisterColorDialogTypes();

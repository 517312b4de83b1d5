/*
 * Provides a dialog class whose forms return OK without showing anything and propose the same
 * fixed document each time.
 */
#include "app/standins/Velmira.StandIn.NewDocumentDialog.h"

#include "commands/Velmira.Command.NewDocument.h"

namespace StandIn {

namespace {

class TNewDocumentForm : public ICommandDialogForm, public ICommandDialog {
public:
  int ShowModal() override { return ModalResultOk; }
  TCommandParameterPtr GetParameter() override {
    // Each call builds a new parameter, so a caller may keep or change one without affecting the
    // next.
    return std::make_shared<TNewDocumentCommandParameter>(QString(), 1920, 1080, 72, TZTKColorMode::RGB8, false,
                                                          TColorRGB8{255, 255, 255});
  }
};

} // namespace

TCommandDialogClass NewDocumentDialog() {
  return [] { return std::unique_ptr<ICommandDialogForm>(std::make_unique<TNewDocumentForm>()); };
}

} // namespace StandIn

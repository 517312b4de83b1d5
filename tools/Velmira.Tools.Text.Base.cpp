/*
 * Opens and closes the state of a text edit. Start fills the fields and Apply puts them back to
 * their initial values, while the settings and services stay untouched.
 */
#include "tools/Velmira.Tools.Text.Base.h"

#include <utility>

TTextToolBase::TTextToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                             std::shared_ptr<IPreferences> preferences,
                             std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<ICheck> check,
                             std::shared_ptr<IClipboard> clipboard, std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<ICommandFactory> commandFactory,
                             std::shared_ptr<IFontsManager> fontsManager)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)),
      FUserInteraction(std::move(userInteraction)), FCheck(std::move(check)), FClipboard(std::move(clipboard)),
      FLocalization(std::move(localization)), FCommandFactory(std::move(commandFactory)),
      FFontsManager(std::move(fontsManager)) {}

void TTextToolBase::Start(int32_t documentID, TTextToolMode mode, TPoint startPos, int32_t originalLayerIndex) {
  FDocumentID = documentID;
  FMode = mode;
  FStartPos = startPos;
  FOriginalLayerIndex = originalLayerIndex;
  FIsEditing = true;
}

// The argument is ignored: whichever document is passed, the one open edit ends.
void TTextToolBase::Apply(int32_t) {
  FDocumentID = NoDocumentID;
  FIsEditing = false;
  FStartPos = {0, 0};
  // No layer index is negative, so -1 cannot be mistaken for a real layer.
  FOriginalLayerIndex = -1;
  FMode = TTextToolMode::Create;
}

// The qualified call bypasses virtual dispatch, so cancelling does not run a derived class's
// Apply.
void TTextToolBase::Cancel(int32_t documentID) { TTextToolBase::Apply(documentID); }

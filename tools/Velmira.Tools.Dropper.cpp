/*
 * Samples the document under the pointer and turns the result into either a choice or a preview.
 * MouseDown and MouseMove both go through PickColor: a press hands a successful pick to
 * ApplyColor, which feeds the active colour and the history, while a hover hands the result,
 * picked or not, to SendDropColor. FToolInUse separates the two, since it silences the hover
 * messages from an accepted press until its release. The mode and the layer choice steer PickColor
 * and are what the session stores.
 */
#include "tools/Velmira.Tools.Dropper.h"

#include "engine/composite/ZTK.ColorConversion.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Dropper.Picker.h"
#include "tools/Velmira.Tools.Painting.SessionValues.h"
#include "tools/Velmira.Tools.h"

#include <array>

namespace {

const QString DropperModeKey = QStringLiteral("Dropper.Mode");
const QString DropperAllLayerKey = QStringLiteral("Dropper.AllLayer");
// Indexed by the numeric value of TDropperToolMode when saving, so the order must follow the
// enumeration.
const std::array<QString, 3> ModeNames = {QStringLiteral("One"), QStringLiteral("Three"), QStringLiteral("Five")};

}  // namespace

TDropperTool::TDropperTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                           std::shared_ptr<IPreferences> preferences, std::shared_ptr<IColors> colors,
                           std::shared_ptr<IColorsHistory> colorsHistory)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)), FColors(std::move(colors)),
      FColorsHistory(std::move(colorsHistory)) {}

void TDropperTool::Initialize() {
  FMode = TDropperToolMode::One;
  FAllLayer = false;
}

void TDropperTool::Reset() {
  FMode = TDropperToolMode::One;
  FAllLayer = false;
  TBaseTool::Reset();
}

// Clears color before the document lookup, so an unknown document also yields zeros.
bool TDropperTool::PickColor(int32_t documentID, const TToolMouseEventData& data, TColorRGBA16& color) const {
  color = {};
  const TDocumentData* document = GetDocumentData(*FDocuments, documentID);
  if (!document)
    return false;
  bool picked = false;
  switch (FMode) {
    case TDropperToolMode::One: picked = PickOne(*document, data.DocumentPos, FAllLayer, color); break;
    case TDropperToolMode::Three: picked = PickThree(*document, data.DocumentPos, FAllLayer, color); break;
    case TDropperToolMode::Five: picked = PickFive(*document, data.DocumentPos, FAllLayer, color); break;
  }
  // A pick can fail after writing a colour whose alpha is 0; clearing again keeps that colour from
  // the caller.
  if (!picked)
    color = {};
  return picked;
}

// The initialiser lists blue, green, red, and alpha is dropped.
void TDropperTool::ApplyColor(TColorRGBA16 color) {
  const TColorRGB8 rgb{Channel16To8[color.B], Channel16To8[color.G], Channel16To8[color.R]};
  FColors->SetActiveColor(rgb);
  FColorsHistory->AddItem(rgb);
}

void TDropperTool::SendDropColor(TColorRGBA16 color, bool valid) {
  FMessenger->SendMessage(this, std::make_unique<TDropperToolDropColorMessage>(color, valid));
}

// A press that picks nothing still begins the gesture but leaves the active colour and the history
// alone.
void TDropperTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (!BeginPress(documentID, data))
    return;
  FToolInUse = true;
  SetMarchingAntsEnabled(documentID, false);
  TColorRGBA16 color;
  if (PickColor(documentID, data, color))
    ApplyColor(color);
}

void TDropperTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (documentID == NoDocumentID || FToolInUse)
    return;
  TColorRGBA16 color;
  const bool valid = PickColor(documentID, data, color);
  SendDropColor(color, valid);
}

// The popup call stands outside the gesture test, so releases that end no gesture reach it too.
void TDropperTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (InGesture(documentID, data)) {
    FToolInUse = false;
    SetMarchingAntsEnabled(documentID, true);
  }
  ShowPopupMenu(data);
}

// Any exception becomes false. The setters write straight into the fields, so a mode already set
// stays when the second read throws.
bool TDropperTool::LoadSession(const TSessionValues& values) {
  try {
    ReadSessionValue(
        values, DropperModeKey, [](const QString& text) { return SessionEnumeration<TDropperToolMode>(ModeNames, text); },
        [this](TDropperToolMode value) { FMode = value; });
    ReadSessionValue(values, DropperAllLayerKey, SessionBoolean, [this](bool value) { FAllLayer = value; });
  } catch (...) {
    return false;
  }
  return true;
}

bool TDropperTool::SaveSession(TSessionValues& values) {
  try {
    values[DropperModeKey] = ModeNames[std::size_t(FMode)];
    values[DropperAllLayerKey] = SessionBooleanText(FAllLayer);
  } catch (...) {
    return false;
  }
  return true;
}

void RegisterDropperToolTypes() { RegisterTool<TDropperTool, IDropperTool>(QStringLiteral("TDropperTool")); }

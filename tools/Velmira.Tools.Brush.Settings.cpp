/*
 * Holds the brush's paint and mirror modes and moves them between the session, where they are
 * stored by name, and the documents, where the mirror mode is stored as the paint core's
 * enumeration. A change through SetMirrorMode goes straight to the active document, while the load
 * methods assign the fields directly and write nothing back. Documents are looked up by ID on each
 * call, so none is kept here.
 */
#include "tools/Velmira.Tools.Brush.Settings.h"

#include "document/Core.DocumentData.h"

#include <array>
#include <utility>

namespace {

// A name's position is the numeric value of its mode, in both directions, so the order must follow
// the enumerations. The names are also what sessions store: after a rename, older sessions no
// longer match.
const std::array<QString, 2> PaintModeNames{QStringLiteral("Freehand"), QStringLiteral("Line")};
const std::array<QString, 4> MirrorModeNames{QStringLiteral("Off"), QStringLiteral("Horizontal"),
                                             QStringLiteral("Vertical"), QStringLiteral("DualAxis")};

const QString PaintModeKey = QStringLiteral("Brush.Mode");
const QString MirrorModeKey = QStringLiteral("Brush.Mirror");

// The index of the match is cast to the enumeration: "dualaxis" matches entry 3 and gives E(3),
// while "Diagonal" gives no value.
template <class E, std::size_t N>
std::optional<E> SettingFromName(const std::array<QString, N>& names, const QString& text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i].compare(text, Qt::CaseInsensitive) == 0)
      return E(i);
  }
  return std::nullopt;
}

TDocumentData* DataOf(const std::shared_ptr<IDocument>& document) { return document ? document->Data() : nullptr; }

}  // namespace

// A value outside the table makes at() throw std::out_of_range.
QString BrushToolPaintModeName(TBrushToolPaintMode value) { return PaintModeNames.at(std::size_t(value)); }

QString BrushToolMirrorModeName(TBrushToolMirrorMode value) { return MirrorModeNames.at(std::size_t(value)); }

std::optional<TBrushToolPaintMode> BrushToolPaintModeFromName(const QString& text) {
  return SettingFromName<TBrushToolPaintMode>(PaintModeNames, text);
}

std::optional<TBrushToolMirrorMode> BrushToolMirrorModeFromName(const QString& text) {
  return SettingFromName<TBrushToolMirrorMode>(MirrorModeNames, text);
}

TPaintCoreMirrorMode ToPaintCoreMirrorMode(TBrushToolMirrorMode value) {
  switch (value) {
  case TBrushToolMirrorMode::Horizontal:
    return TPaintCoreMirrorMode::Horizontal;
  case TBrushToolMirrorMode::Vertical:
    return TPaintCoreMirrorMode::Vertical;
  case TBrushToolMirrorMode::DualAxis:
    return TPaintCoreMirrorMode::DualAxis;
  case TBrushToolMirrorMode::Off:
    break;
  }
  // Reached by Off and by a value outside the enumeration, so the paint core gets no mirror in
  // both cases.
  return TPaintCoreMirrorMode::None;
}

TBrushToolMirrorMode ToBrushToolMirrorMode(TPaintCoreMirrorMode value) {
  switch (value) {
  case TPaintCoreMirrorMode::Horizontal:
    return TBrushToolMirrorMode::Horizontal;
  case TPaintCoreMirrorMode::Vertical:
    return TBrushToolMirrorMode::Vertical;
  case TPaintCoreMirrorMode::DualAxis:
    return TBrushToolMirrorMode::DualAxis;
  case TPaintCoreMirrorMode::None:
    break;
  }
  return TBrushToolMirrorMode::Off;
}

TBrushToolSettings::TBrushToolSettings(std::shared_ptr<IDocuments> documents) : FDocuments(std::move(documents)) {}

void TBrushToolSettings::SetMirrorMode(TBrushToolMirrorMode value) {
  // Setting the same mode again must not touch the document.
  if (value == FMirrorMode)
    return;
  FMirrorMode = value;
  SaveToActiveDocument();
}

void TBrushToolSettings::LoadFromSession(const TSessionValues& values) {
  // A missing key and an unknown name both keep the current mode; the two settings are read
  // independently.
  if (const auto found = values.find(PaintModeKey); found != values.end())
    FPaintMode = BrushToolPaintModeFromName(found->second).value_or(FPaintMode);
  if (const auto found = values.find(MirrorModeKey); found != values.end())
    FMirrorMode = BrushToolMirrorModeFromName(found->second).value_or(FMirrorMode);
}

void TBrushToolSettings::SaveToSession(TSessionValues& values) const {
  values[PaintModeKey] = BrushToolPaintModeName(FPaintMode);
  values[MirrorModeKey] = BrushToolMirrorModeName(FMirrorMode);
}

bool TBrushToolSettings::LoadFromDocument(int32_t documentID) {
  const TDocumentData* data = DataOf(FDocuments->Get(documentID));
  if (!data || !data->ToolSettings().Contents().Contains(TDocumentDataToolSettingsContent::BrushMirror))
    return false;
  FMirrorMode = ToBrushToolMirrorMode(data->ToolSettings().BrushMirrorMode());
  return true;
}

bool TBrushToolSettings::LoadFromActiveDocument() {
  const auto active = FDocuments->GetActive();
  return active && LoadFromDocument(active->ID());
}

void TBrushToolSettings::SaveToDocument(int32_t documentID) {
  TDocumentData* data = DataOf(FDocuments->Get(documentID));
  if (!data)
    return;
  auto& settings = data->ToolSettings();
  // Only a document without mirror settings gets a centre, so one already stored stays where it
  // is. The division drops the half pixel: a width of 801 gives 400.
  if (!settings.Contents().Contains(TDocumentDataToolSettingsContent::BrushMirror))
    settings.SetBrushMirrorCenter({data->Width() / 2, data->Height() / 2});
  settings.SetBrushMirrorMode(ToPaintCoreMirrorMode(FMirrorMode));
}

void TBrushToolSettings::SaveToActiveDocument() {
  if (const auto active = FDocuments->GetActive())
    SaveToDocument(active->ID());
}

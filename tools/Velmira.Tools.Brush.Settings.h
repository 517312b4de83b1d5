#pragma once
// The brush tool's paint mode and mirror mode. Both are kept with the session ("Brush.Mode",
// "Brush.Mirror"); the mirror mode also with each document, which remembers its own.

#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "document/Core.DocumentData.ToolSettings.h"

#include <QString>

#include <memory>
#include <optional>

QString BrushToolPaintModeName(TBrushToolPaintMode value);
QString BrushToolMirrorModeName(TBrushToolMirrorMode value);
// The value whose name equals text regardless of letter case; none otherwise.
std::optional<TBrushToolPaintMode> BrushToolPaintModeFromName(const QString& text);
std::optional<TBrushToolMirrorMode> BrushToolMirrorModeFromName(const QString& text);
// The two enumerations order the same modes differently: converted by name.
TPaintCoreMirrorMode ToPaintCoreMirrorMode(TBrushToolMirrorMode value);
// A stored value that is none of the four reads as Off.
TBrushToolMirrorMode ToBrushToolMirrorMode(TPaintCoreMirrorMode value);

class TBrushToolSettings {
public:
  explicit TBrushToolSettings(std::shared_ptr<IDocuments> documents);

  TBrushToolPaintMode GetPaintMode() const { return FPaintMode; }
  void SetPaintMode(TBrushToolPaintMode value) { FPaintMode = value; }
  TBrushToolMirrorMode GetMirrorMode() const { return FMirrorMode; }
  // A change is written into the active document.
  void SetMirrorMode(TBrushToolMirrorMode value);

  // Unknown or misspelt values leave the setting as it is.
  void LoadFromSession(const TSessionValues& values);
  void SaveToSession(TSessionValues& values) const;
  // False when the document is not open or holds no mirror settings yet.
  bool LoadFromDocument(int32_t documentID);
  bool LoadFromActiveDocument();
  // A document without mirror settings gets its centre in the middle first.
  void SaveToDocument(int32_t documentID);
  void SaveToActiveDocument();

private:
  TBrushToolPaintMode FPaintMode = TBrushToolPaintMode::Freehand;
  TBrushToolMirrorMode FMirrorMode = TBrushToolMirrorMode::Off;
  std::shared_ptr<IDocuments> FDocuments;
};

#pragma once
// Changes the name, the id or the captured-brush reference of an existing brush variant file
// and leaves everything else in it as it was.

#include "presets/Velmira.BrushLibrary.Variant.XMLParser.h"

class TBrushVariantXMLUpdater {
public:
  // Loads fileName (a missing one starts empty); raises as the parser does for one it refuses.
  TBrushVariantXMLUpdater(const QString& fileName, const QString& shortVersion);
  // Writes what changed since the last WriteFile; an error is logged, since it cannot be raised
  // from here: callers that must know call WriteFile themselves.
  ~TBrushVariantXMLUpdater();
  TBrushVariantXMLUpdater(const TBrushVariantXMLUpdater&) = delete;
  TBrushVariantXMLUpdater& operator=(const TBrushVariantXMLUpdater&) = delete;

  void SetName(const QString& newName);
  void SetId(const QUuid& newId);
  void SetCapturedId(const QUuid& newId);
  void SetCaptured(const QString& newName);
  // Saves the file atomically; raises when it cannot be written.
  void WriteFile();
  bool Modified() const { return FModified; }

private:
  TBrushVariantXMLParser FParser;
  bool FModified = false;
};

#pragma once
// Brush variant files as the tests write them: entries of items, laid out as the settings store
// writes them (byte-order mark, CR LF), and readers over such bytes.

#include "core/Core.MemoryStream.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLReader.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

struct TTestVariantEntry {
  const char* Name;
  std::vector<std::pair<const char*, QString>> Items;
};

inline QByteArray TestVariantText(const std::vector<TTestVariantEntry>& entries) {
  QByteArray text("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- Velmira 0.1 Brush Definition -->\r\n"
                  "<Velmira-Brush-Definition>\r\n");
  for (const TTestVariantEntry& entry : entries) {
    text += QByteArray("\t<") + entry.Name;
    for (const auto& [item, value] : entry.Items)
      text += QByteArray("\r\n\t\t") + item + "=\"" + value.toUtf8() + "\"";
    text += QByteArray(">\r\n\t</") + entry.Name + ">\r\n";
  }
  return text + "</Velmira-Brush-Definition>\r\n";
}

// A named variant with the given items added to its entries.
inline QByteArray TestVariantFile(std::vector<TTestVariantEntry> entries, const QString& name = QStringLiteral("Test")) {
  entries.insert(entries.begin(), TTestVariantEntry{"variant-parameters", {{"variant-name", name}}});
  return TestVariantText(entries);
}

// A reader that has read bytes; ReadFile's answer in Read.
struct TTestVariantRead {
  std::unique_ptr<TBrushVariantXMLReader> Reader;
  bool Read = false;
  const TPaintCoreBrushSettings& Settings() const { return Reader->Settings(); }
};

inline TTestVariantRead ReadTestVariant(const QByteArray& bytes, const QUuid& defaultId = QUuid()) {
  TMemoryStream stream(bytes);
  TTestVariantRead result;
  result.Reader = std::make_unique<TBrushVariantXMLReader>(stream, defaultId);
  result.Read = result.Reader->ReadFile();
  return result;
}

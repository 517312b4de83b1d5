/*
 * Checks a list of custom shapes, builds the complete file in memory and hands it to the stream in
 * one write. Every check comes before that write, so a bad entry or an oversized file raises its
 * error with the stream still untouched.
 */
#include "presets/Velmira.CustomShapeLibrary.VSHWriter.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"
#include "presets/Velmira.PresetIds.h"

namespace {

void CheckEntry(const TCustomShapeVSHEntry& entry) {
  bool fits = !entry.ID.isNull() && IsStorablePresetName(entry.Name) &&
              entry.Data.Figures.size() <= size_t(CustomShapeMaxFigures);
  for (const TVectorFigure& figure : entry.Data.Figures)
    fits = fits && figure.Path.size() <= size_t(CustomShapeMaxPathElements);
  if (!fits)
    throw EPresetFileError(
        QStringLiteral("The custom shape \"%1\" %2 cannot be stored").arg(entry.Name, PresetIdToText(entry.ID)));
}

} // namespace

void TCustomShapeVSHWriter::WriteFile(const std::vector<TCustomShapeVSHEntry>& entries) {
  for (const TCustomShapeVSHEntry& entry : entries)
    CheckEntry(entry);
  // Each entry is put together in memory and written in one call.
  TMemoryStream bytes;
  TStreamHelper helper(bytes);
  const QByteArray header = TCustomShapeVSHFileHeader::Create(int32_t(entries.size()));
  bytes.WriteBuffer(header.constData(), header.size());
  for (const TCustomShapeVSHEntry& entry : entries) {
    // ReadHead and WalkData depend on this order: id, name field, figure count, figures.
    helper.WriteGUID(entry.ID);
    WritePresetNameField(helper, entry.Name);
    helper.WriteInteger(int32_t(entry.Data.Figures.size()));
    TCustomShapeVSHTraits::WriteFigures(helper, entry.Data);
  }
  // The size depends on every figure's elements, so it is tested once the bytes are built.
  if (bytes.Size() > PresetFileMaxEnd)
    throw EPresetFileError(QStringLiteral("The custom shapes do not fit one file"));
  const QByteArray written = bytes.Bytes();
  FStream->WriteBuffer(written.constData(), written.size());
}

void TCustomShapeVSHWriter::SaveToFile(const QString& fileName, const std::vector<TCustomShapeVSHEntry>& entries) {
  // The writer only borrows the stream, for the length of this callback.
  SaveFileAtomically(fileName, [&](TStream& stream) { TCustomShapeVSHWriter(&stream).WriteFile(entries); });
}

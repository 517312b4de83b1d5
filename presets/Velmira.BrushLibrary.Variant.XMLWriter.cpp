/*
 * Puts a whole variant into the XML store and hands the result on. WriteFile and WriteBytes share
 * SetItems and differ only in the last step, saving the store or returning its bytes. The items
 * stay in the store afterwards, so BuildLines shows them once either call has run.
 */
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"

TBrushVariantXMLWriter::TBrushVariantXMLWriter(const QString& fileName, const QString& shortVersion)
    : FParser(fileName, shortVersion) {}

void TBrushVariantXMLWriter::WriteFile(const QUuid& id, const QString& name, const TBrushVariantInput& input,
                                       const TBrushVariantPresets& presets, const TPaintCoreBrushSettings& settings) {
  SetItems(id, name, input, presets, settings);
  FParser.UpdateFile();
}

QByteArray TBrushVariantXMLWriter::WriteBytes(const QUuid& id, const QString& name, const TBrushVariantInput& input,
                                              const TBrushVariantPresets& presets,
                                              const TPaintCoreBrushSettings& settings) {
  SetItems(id, name, input, presets, settings);
  return FParser.BuildBytes();
}

void TBrushVariantXMLWriter::SetItems(const QUuid& id, const QString& name, const TBrushVariantInput& input,
                                      const TBrushVariantPresets& presets, const TPaintCoreBrushSettings& settings) {
  const QString variant = QStringLiteral("variant-parameters");
  FParser.WriteGUID(variant, QStringLiteral("variant-uid"), id);
  FParser.WriteString(variant, QStringLiteral("variant-name"), name);
  // Replaces the version of an older file that was loaded. The loop below writes the settings
  // items whole, so none of them is left to an older version's default for absent values.
  FParser.WriteInteger(variant, QStringLiteral("variant-version"), FormatVersion);

  FParser.WriteBool(QStringLiteral("spacing-parameters"), QStringLiteral("spacing-continuousdraw"), input.Continous);
  // Input values go out without a range, which the reader applies: a rate of 10 is written as 10
  // and comes back as 20.
  FParser.WriteInteger(QStringLiteral("spacing-parameters"), QStringLiteral("spacing-continuousrate"), input.ContinousRate);
  FParser.WriteBool(QStringLiteral("jitter-parameters"), QStringLiteral("jitter-drift"), input.ContinousDrift);
  FParser.WriteInteger(QStringLiteral("stroke-parameters"), QStringLiteral("stroke-smoothing"), input.Smoothing);

  const QString general = QStringLiteral("general-parameters");
  FParser.WriteGUID(general, QStringLiteral("general-captureduid"), presets.CapturedId);
  if (!presets.CapturedName.isEmpty())
    FParser.WriteString(general, QStringLiteral("general-captured"), presets.CapturedName);

  // The reader walks this same table, so a setting added there is both written and read without a
  // change here.
  for (const TBrushVariantSettingItem& item : BrushVariantSettingItems())
    FParser.WriteSetting(item, settings);
}

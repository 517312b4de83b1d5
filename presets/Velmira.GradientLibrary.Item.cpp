/*
 * Changes one gradient's record in memory, announcing the change with the item message, and reads
 * its preview from the file anew on each call.
 */
#include "presets/Velmira.GradientLibrary.Item.h"

#include "presets/Velmira.GradientLibrary.GRDReader.h"

template class TPresetFileItem<TGradientGRDTraits>;

void TGradientItem::SetData(const TGradientData& value) {
  // This lambda does not compare, so the message goes out even when value equals the old gradient;
  // SetType stays silent then.
  ChangeRecord([&](TGradientGRDItem& record) { record.Data = value; });
  Send(TPresetItemChangedContent::Data);
}

void TGradientItem::SetType(TGradientType value) {
  const bool changed = ChangeRecord([&](TGradientGRDItem& record) {
    if (record.Data.Typ == value)
      return false;
    record.Data.Typ = value;
    return true;
  });
  if (changed)
    Send(TPresetItemChangedContent::Data);
}

TPaintCoreBuffer TGradientItem::GetPreview() {
  const TGradientGRDItem record = Record();
  try {
    if (const std::unique_ptr<TStream> stream = Resources() ? Resources()->Load(FileName()) : nullptr)
      return TGradientGRDReader::ReadItemPreview(record, *stream);
  } catch (const EVelmiraError& e) {
    // An EVelmiraError ends here as a warning and the caller gets the empty buffer.
    TLog<TGradientItem>::Warning(e, QStringLiteral("while reading \"%1\"").arg(FileName()));
  }
  return {};
}

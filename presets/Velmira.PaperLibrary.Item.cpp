/*
 * Serves a paper's pixels, raw or adjusted, and changes its four values in the record. Each
 * request reads the pixels again and adjusts that fresh buffer, so a setter affects the next
 * GetData and not buffers already handed out.
 */
#include "presets/Velmira.PaperLibrary.Item.h"

#include "presets/Velmira.PaperLibrary.Item.Adjustments.h"

template class TPresetFileItem<TPaperPA2Traits>;

std::shared_ptr<const TPaintCoreBuffer> TPaperItem::GetRawData() {
  return std::make_shared<const TPaintCoreBuffer>(ReadData(Record()));
}

std::shared_ptr<const TPaintCoreBuffer> TPaperItem::GetData() {
  // One copy of the record supplies both the pixels' entry and the four values, so a change in
  // between cannot mix old and new.
  const TPaperPAPItem record = Record();
  return std::make_shared<const TPaintCoreBuffer>(
      ApplyPaperAdjustments(ReadData(record), record.Scale, record.Contrast, record.Brightness, record.Invert));
}

TPaperItemValues TPaperItem::Values() const {
  const TPaperPAPItem record = Record();
  return {record.Scale, record.Contrast, record.Brightness, record.Invert};
}

// The member pointer picks the field, so the four setters share one compare and store; an equal
// value answers false.
template <class TValue>
bool TPaperItem::Set(TValue TPaperPAPItem::*field, TValue value) {
  return ChangeRecord([&](TPaperPAPItem& record) {
    if (record.*field == value)
      return false;
    record.*field = value;
    return true;
  });
}

// The limited scale is what gets compared, so repeating a scale above the maximum answers false
// the second time, and NaN compares as 1.
bool TPaperItem::SetScale(float value) { return Set(&TPaperPAPItem::Scale, PaperStoredScale(value)); }
bool TPaperItem::SetContrast(int16_t value) { return Set(&TPaperPAPItem::Contrast, value); }
bool TPaperItem::SetBrightness(int16_t value) { return Set(&TPaperPAPItem::Brightness, value); }
bool TPaperItem::SetInvert(bool value) { return Set(&TPaperPAPItem::Invert, value); }

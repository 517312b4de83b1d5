#pragma once
// One paper of a file, as the library lists it: its pixels as stored and adjusted by its four
// values, which start as the entry's and change in memory only.

#include "presets/Velmira.PaperLibrary.PAPFileFormat.h"
#include "presets/Velmira.PresetFile.Item.h"

extern template class TPresetFileItem<TPaperPA2Traits>;

// What only the library changes of a paper: each setter answers whether the value differed.
class IPaperItemAccess {
public:
  virtual ~IPaperItemAccess() = default;
  virtual bool SetScale(float value) = 0;
  virtual bool SetContrast(int16_t value) = 0;
  virtual bool SetBrightness(int16_t value) = 0;
  virtual bool SetInvert(bool value) = 0;
};

class TPaperItem : public TPresetFileItem<TPaperPA2Traits>, public IPaperItemAccess {
public:
  using TPresetFileItem::TPresetFileItem;

  // The pixels through ApplyPaperAdjustments with the item's values.
  std::shared_ptr<const TPaintCoreBuffer> GetData() override;
  // The pixels as the file holds them.
  std::shared_ptr<const TPaintCoreBuffer> GetRawData();
  TPaperItemValues Values() const;
  float GetScale() const { return Values().Scale; }
  int16_t GetContrast() const { return Values().Contrast; }
  int16_t GetBrightness() const { return Values().Brightness; }
  bool GetInvert() const { return Values().Invert; }

  // A scale is kept as a stored one is (PaperStoredScale).
  bool SetScale(float value) override;
  bool SetContrast(int16_t value) override;
  bool SetBrightness(int16_t value) override;
  bool SetInvert(bool value) override;

private:
  template <class TValue>
  bool Set(TValue TPaperPAPItem::*field, TValue value);
};

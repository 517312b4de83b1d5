// Feeds arbitrary session sections to what the palettes read from them: the layer palette's
// thumbnail size, the colour palette's picker style, the brush palette's style, and the order
// and active item of a preset library as its palette shows them. The input is UTF-8 text whose
// lines alternate between a name and its value. Each name read maps to one of its values, whose
// name maps back to it; a library keeps every item, and what it saves after loading loads again
// to the same saved set.

#include "presets/Velmira.PresetLibrary.h"
#include "ui/palettes/ColorsFrameUnit.h"
#include "ui/palettes/LayersFrameUnit.h"
#include "ui/panels/BrushFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"

#include <QStringList>

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace PalettesSessionFuzz {

class TSilentMessenger : public IMessenger {
public:
  int32_t SubscribeToMessage(TMessageClass, TMessageListener) override { return 1; }
  void Unsubscribe(TMessageClass, int32_t, bool) override {}
  void SendMessage(const void*, std::unique_ptr<TMessageBase>) override {}
  void SendMessage(const void*, const TMessageBase&) override {}
};

// A kind of presets held in memory: items named by letters, their ids made from the letters.
struct TLetterData {
  int32_t Value = 0;
};
class ILetterItem : public IPresetItem<TLetterData> {};
class ILetterLibrary : public IPresetLibrary<ILetterItem, TLetterData> {};

class TLetterItem : public ILetterItem {
public:
  TLetterItem(QUuid id, QString name) : FID(id), FName(std::move(name)), FData(std::make_shared<const TLetterData>()) {}
  QUuid Id() const override { return FID; }
  QString GetName() const override { return FName; }
  void SetName(const QString& value) override { FName = value; }
  bool IsReadOnly() const override { return FName.front().isUpper(); }
  std::shared_ptr<const TLetterData> GetData() override { return FData; }

private:
  QUuid FID;
  QString FName;
  std::shared_ptr<const TLetterData> FData;
};

const QUuid LetterDefaultId{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E8363F535}")};

class TLetterLibrary
    : public TLockedPresetLibrary<ILetterLibrary, TPaperItemChangedMessage, TPaperLibraryActiveChangedMessage> {
  using TBase = TLockedPresetLibrary<ILetterLibrary, TPaperItemChangedMessage, TPaperLibraryActiveChangedMessage>;

public:
  explicit TLetterLibrary(std::shared_ptr<IMessenger> messenger)
      : TBase(std::move(messenger), QStringLiteral("Paper"), LetterDefaultId) {
    std::vector<std::shared_ptr<ILetterItem>> items;
    for (const QChar name : QStringLiteral("abcDEf"))
      items.push_back(std::make_shared<TLetterItem>(ConvertId(LetterDefaultId, name.unicode()), QString(name)));
    AppendItems(items);
  }

  bool LoadPresets(const QString&) override { return false; }
  std::vector<QUuid> AddItems(const QString&) override { return {}; }
  QUuid AddItem(const QUuid&, const QString&, const TLetterData&) override { return {}; }

  QString Names() {
    QString names;
    for (const auto& item : Items())
      names += item->GetName();
    return names;
  }

protected:
  void DeleteItemData(ILetterItem&) override {}
};

template <class TValue, class TRead, class TWrite>
void CheckName(const TSessionValues& values, const QString& key, TRead read, TWrite write) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  const TValue value = read(found->second);
  if (read(write(value)) != value) std::abort();
}

void CheckLibrary(const TSessionValues& values) {
  auto messenger = std::make_shared<TSilentMessenger>();
  TLetterLibrary library(messenger);
  library.LoadSession(values);
  QString names = library.Names();
  std::sort(names.begin(), names.end());
  if (names != QStringLiteral("DEabcf")) std::abort();
  TSessionValues saved;
  library.SaveSession(saved);
  TLetterLibrary again(messenger);
  if (!again.LoadSession(saved)) std::abort();
  TSessionValues resaved;
  again.SaveSession(resaved);
  if (saved != resaved || again.Names() != library.Names()) std::abort();
}

}  // namespace PalettesSessionFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace PalettesSessionFuzz;
  const QStringList lines =
      QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
  TSessionValues values;
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
    values[lines[i]] = lines[i + 1];
  CheckName<TOVTLayerViewThumbnailSize>(
      values, QStringLiteral("Layers.ThumbnailSize"),
      [](const QString& text) { return StringToThumbnailSize(text, TOVTLayerViewThumbnailSize::Default); },
      ThumbnailSizeToString);
  CheckName<TOVTColorPickerStyle>(values, QStringLiteral("Colors.ColorPicker"), TColorsFrame::StringToPickerStyle,
                                  TColorsFrame::PickerStyleToString);
  CheckName<TBrushFrameStyle>(
      values, TBrushFrame::StyleKey,
      [](const QString& text) { return StringToBrushFrameStyle(text, TBrushFrameStyle::Default); },
      BrushFrameStyleToString);
  CheckLibrary(values);
  return 0;
}

#include "plugins/blocks/Velmira.PluginHost.Handles.h"

#include "tests/plugins/blocks/DocumentBlocksTestKit.h"

#include <QFile>

#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <thread>

namespace {

constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
constexpr int32_t Smallest = std::numeric_limits<int32_t>::min();

// One entry called with a handle it must refuse: true when it answered its invalid result.
struct TProbe {
  const char* Entry;
  std::function<bool(void* handle)> Refuses;
};

bool IsZero(TPluginRect r) {
  return r.X1 == 0 && r.Y1 == 0 && r.X2 == 0 && r.Y2 == 0;
}

bool IsNoPosition(TPluginPoint p) {
  return p.X == Largest && p.Y == Largest;
}

bool Is(TColorRGB8 c, uint8_t value) {
  return c.R == value && c.G == value && c.B == value;
}

class PluginHandles : public TDocumentBlocksTest {
protected:
  // Everything the blocks could change in the open documents, as text.
  QString Fingerprint() {
    QString text;
    for (const std::shared_ptr<IDocument>& window : FDocuments->GetAll()) {
      const TDocumentData& d = *window->Data();
      text += QStringLiteral("%1 %2 %3 %4 %5 %6|").arg(d.FileName()).arg(d.Dpi()).arg(d.Modified()).arg(d.Width())
                  .arg(d.Selection().IsPresent()).arg(d.Exif().ExifData().count());
      for (int32_t i = 0; i < d.Layer().Count(); ++i) {
        const TPixelLayer& l = *d.Layer().GetLayer(i);
        text += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9|").arg(l.Name()).arg(l.Opacity()).arg(int(l.BlendMode()))
                    .arg(l.Visible()).arg(l.Locking().Bits()).arg(l.Location().Left).arg(l.Pixel().Width())
                    .arg(l.Color().Valid).arg(l.Master() != nullptr);
      }
      for (int32_t i = 0; i < d.Selections().Count(); ++i)
        text += d.Selections().Get(i)->Name() + QString::number(d.Selections().Get(i)->Location().Left);
      text += QStringLiteral("%1 %2 %3#").arg(d.Grid().GuidesCount()).arg(d.Layer().ActiveIndex())
                  .arg(d.Selections().ActiveIndex());
    }
    return text;
  }

  std::vector<TProbe> DocumentProbes(pPluginDocumentObject valid, pPluginLayerObject layer,
                                     pPluginSelectionChannelObject channel, const char16_t* existingFile) {
    const TPluginDocumentObject d = TPluginDocumentBlockFactory::Prototype();
    auto doc = [](void* h) { return static_cast<pPluginDocumentObject>(h); };
    static const TColorRGB8 color{1, 2, 3};
    static const TPluginRect area{0, 0, 5, 5};
    static uint8_t bytes[64];
    static int32_t size = 64;
    return {
        {"GetSize", [=](void* h) { return d.GetSize(doc(h)).Width == 0 && d.GetSize(doc(h)).Height == 0; }},
        {"GetFileName", [=](void* h) { return d.GetFileName(doc(h)) == nullptr; }},
        {"SetFileName", [=](void* h) { return d.SetFileName(doc(h), u"x") == -2; }},
        {"GetModified", [=](void* h) { return d.GetModified(doc(h)) == 0; }},
        {"SetModified", [=](void* h) { return d.SetModified(doc(h), -1) == -2; }},
        {"GetPaperColor", [=](void* h) { return Is(d.GetPaperColor(doc(h)), 255); }},
        {"SetPaperColor", [=](void* h) { return d.SetPaperColor(doc(h), &color) == -4; }},
        {"GetDPI", [=](void* h) { return d.GetDPI(doc(h)) == 0; }},
        {"SetDPI", [=](void* h) { return d.SetDPI(doc(h), Smallest) == -2; }},
        {"Repaint", [=](void* h) { return d.Repaint(doc(h)) == -2; }},
        {"Close", [=](void* h) { return d.Close(doc(h)) == -2; }},
        {"GetIdentID", [=](void* h) { return d.GetIdentID(doc(h)) == -1; }},
        {"RepaintEx", [=](void* h) { return d.RepaintEx(doc(h), &area, 0) == -2; }},
        {"GetVisibleBounds", [=](void* h) { return IsZero(d.GetVisibleBounds(doc(h), layer)); }},
        {"GetColorAt", [=](void* h) { return d.GetColorAt(doc(h), TPluginPoint{1, 1}, 0, bytes) == -2; }},
        {"GetColorMode", [=](void* h) { return d.GetColorMode(doc(h)) == 0; }},
        {"Layer.Get", [=, this](void* h) { return Layers().Get(doc(h), 0) == nullptr; }},
        {"Layer.GetActive", [=, this](void* h) { return Layers().GetActive(doc(h)) == nullptr; }},
        {"Layer.SetActive", [=, this](void* h) { return Layers().SetActive(doc(h), layer) == -2; }},
        {"Layer.CreateNew", [=, this](void* h) { return Layers().CreateNew(doc(h), u"n", 5, 5, 1) == nullptr; }},
        {"Layer.GetCount", [=, this](void* h) { return Layers().GetCount(doc(h)) == -2; }},
        {"Selection.IsPresent", [=, this](void* h) { return Selection().IsPresent(doc(h)) == 0; }},
        {"Selection.GetSize", [=, this](void* h) { return Selection().GetSize(doc(h)).Width == 0; }},
        {"Selection.GetPosition", [=, this](void* h) { return Selection().GetPosition(doc(h)).X == 0; }},
        {"Selection.CreateNew", [=, this](void* h) { return Selection().CreateNew(doc(h), &area, 255) == -2; }},
        {"Channel.Get", [=, this](void* h) { return Channels().Get(doc(h), 0) == nullptr; }},
        {"Channel.GetActive", [=, this](void* h) { return Channels().GetActive(doc(h)) == nullptr; }},
        {"Channel.SetActive", [=, this](void* h) { return Channels().SetActive(doc(h), channel) == -2; }},
        {"Channel.CreateNew", [=, this](void* h) { return Channels().CreateNew(doc(h), u"n", 5, 5) == nullptr; }},
        {"Channel.GetCount", [=, this](void* h) { return Channels().GetCount(doc(h)) == -2; }},
        {"Guides.GetCount", [=, this](void* h) { return Guides().GetCount(doc(h)) == -2; }},
        {"Guides.GetPosition", [=, this](void* h) { return Guides().GetPosition(doc(h), 0) == -2; }},
        {"Guides.SetPosition", [=, this](void* h) { return Guides().SetPosition(doc(h), 0, 1) == -2; }},
        {"Guides.GetOrientation", [=, this](void* h) { return Guides().GetOrientation(doc(h), 0) == -2; }},
        {"Guides.SetOrientation", [=, this](void* h) { return Guides().SetOrientation(doc(h), 0, 1) == -2; }},
        {"Guides.CreateNew", [=, this](void* h) { return Guides().CreateNew(doc(h), 0, 1) == -2; }},
        {"Guides.RemoveAll", [=, this](void* h) { return Guides().RemoveAll(doc(h)) == -2; }},
        {"Exif.LoadExifFromFile", [=, this](void* h) { return Exif().LoadExifFromFile(doc(h), existingFile) == -2; }},
        {"Exif.SaveExifToFile", [=, this](void* h) { return Exif().SaveExifToFile(doc(h), existingFile) == -2; }},
        {"Exif.HasExif", [=, this](void* h) { return Exif().HasExif(doc(h)) == 0; }},
        {"Exif.SetExif", [=, this](void* h) { return Exif().SetExif(doc(h), bytes, 64) == -2; }},
        {"Exif.GetExif", [=, this](void* h) { return Exif().GetExif(doc(h), bytes, &size) == -2 && size == 64; }},
        {"Exif.DeleteExif", [=, this](void* h) { return Exif().DeleteExif(doc(h)) == -2; }},
        {"valid document with the handle as its layer",
         [=](void*) { return d.GetVisibleBounds(valid, nullptr).X2 == 200; }},
    };
  }

  std::vector<TProbe> LayerProbes(pPluginDocumentObject document, pPluginLayerObject valid) {
    const TPluginLayerObject l = TPluginHostLayerBlockFactory::Prototype();
    auto lay = [](void* h) { return static_cast<pPluginLayerObject>(h); };
    static const TColorRGB8 color{1, 2, 3};
    static const TPluginRect area{0, 0, 5, 5};
    static uint8_t bytes[4];
    return {
        {"GetName", [=](void* h) { return l.GetName(lay(h)) == nullptr; }},
        {"SetName", [=](void* h) { return l.SetName(lay(h), u"x") == -2; }},
        {"GetOpacity", [=](void* h) { return l.GetOpacity(lay(h)) == 255; }},
        {"SetOpacity", [=](void* h) { return l.SetOpacity(lay(h), 1) == -2; }},
        {"GetBlendMode", [=](void* h) { return l.GetBlendMode(lay(h)) == -2; }},
        {"SetBlendMode", [=](void* h) { return l.SetBlendMode(lay(h), Smallest) == -2; }},
        {"GetColor", [=](void* h) { return Is(l.GetColor(lay(h)), 255); }},
        {"SetColor", [=](void* h) { return l.SetColor(lay(h), &color) == -2; }},
        {"GetPosition", [=](void* h) { return IsNoPosition(l.GetPosition(lay(h))); }},
        {"SetPosition", [=](void* h) { return l.SetPosition(lay(h), TPluginPoint{Largest, Smallest}) == -2; }},
        {"GetProperties", [=](void* h) { return l.GetProperties(lay(h)) == 0; }},
        {"SetProperties", [=](void* h) { return l.SetProperties(lay(h), 0xFFFFFFFF) == -2; }},
        {"GetStyle", [=](void* h) { return l.GetStyle(lay(h)) == -2; }},
        {"SetGrouping", [=](void* h) { return l.SetGrouping(lay(h), valid) == -2 && l.SetGrouping(valid, lay(h)) == -2; }},
        {"GetTextFontName", [=](void* h) { return l.GetTextFontName(lay(h)) == nullptr; }},
        {"SetTextFontName", [=](void* h) { return l.SetTextFontName(lay(h), u"Known Sans") == -2; }},
        {"GetTextFontStyle", [=](void* h) { return l.GetTextFontStyle(lay(h)) == -2; }},
        {"SetTextFontStyle", [=](void* h) { return l.SetTextFontStyle(lay(h), 1) == -2; }},
        {"GetTextFontSize", [=](void* h) { return l.GetTextFontSize(lay(h)) == -2; }},
        {"SetTextFontSize", [=](void* h) { return l.SetTextFontSize(lay(h), 20) == -2; }},
        {"GetTextFontColor", [=](void* h) { return Is(l.GetTextFontColor(lay(h)), 0); }},
        {"SetTextFontColor", [=](void* h) { return l.SetTextFontColor(lay(h), &color) == -2; }},
        {"GetTextAntiAlias", [=](void* h) { return l.GetTextAntiAlias(lay(h)) == -1; }},
        {"SetTextAntiAlias", [=](void* h) { return l.SetTextAntiAlias(lay(h), 0) == -2; }},
        {"GetTextContent", [=](void* h) { return l.GetTextContent(lay(h)) == nullptr; }},
        {"SetTextContent", [=](void* h) { return l.SetTextContent(lay(h), u"x") == -2; }},
        {"TextRenderContent", [=](void* h) { return l.TextRenderContent(lay(h)) == -2; }},
        {"GetTextStrikeout", [=](void* h) { return l.GetTextStrikeout(lay(h)) == -1; }},
        {"SetTextStrikeout", [=](void* h) { return l.SetTextStrikeout(lay(h), -1) == -2; }},
        {"GetTextUnderline", [=](void* h) { return l.GetTextUnderline(lay(h)) == -1; }},
        {"SetTextUnderline", [=](void* h) { return l.SetTextUnderline(lay(h), -1) == -2; }},
        {"ExtendToDocument", [=](void* h) { return l.ExtendToDocument(lay(h)) == -2; }},
        {"GetColorAt", [=](void* h) { return l.GetColorAt(lay(h), TPluginPoint{Smallest, Largest}, -1, bytes) == -2; }},
        {"ExtendTo", [=](void* h) { return l.ExtendTo(lay(h), &area) == -2; }},
        {"Layer.SetActive", [=, this](void* h) { return Layers().SetActive(document, lay(h)) == -2; }},
        {"Selection.GetBounds", [=, this](void* h) { return IsZero(Selection().GetBounds(lay(h))); }},
    };
  }

  std::vector<TProbe> ChannelProbes(pPluginDocumentObject document) {
    auto ch = [](void* h) { return static_cast<pPluginSelectionChannelObject>(h); };
    return {
        {"GetName", [=, this](void* h) { return ChannelRecord().GetName(ch(h)) == nullptr; }},
        {"SetName", [=, this](void* h) { return ChannelRecord().SetName(ch(h), u"x") == -2; }},
        {"GetPosition", [=, this](void* h) { return IsNoPosition(ChannelRecord().GetPosition(ch(h))); }},
        {"SetPosition", [=, this](void* h) { return ChannelRecord().SetPosition(ch(h), TPluginPoint{1, 1}) == -2; }},
        {"Channel.SetActive", [=, this](void* h) { return Channels().SetActive(document, ch(h)) == -2; }},
    };
  }

  // The entries of a channel handle, taken from a record this call issued.
  TPluginSelectionChannelObject& ChannelRecord() { return *FChannel; }

  pPluginSelectionChannelObject FChannel = nullptr;
};

}  // namespace

TEST_F(PluginHandles, EveryEntryRefusesHandlesItDidNotIssueAndChangesNothing) {
  OpenScenarioDocuments();
  Open(13);
  const QString file = FDir.filePath(QStringLiteral("exists.jpg"));
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("\xff\xd8\xff\xd9", 4);
  }
  const std::u16string existing = file.toStdU16String();

  // Handles of an earlier call.
  Call(&A());
  pPluginDocumentObject staleDocument = Documents().Get(0);
  pPluginLayerObject staleLayer = Layers().Get(staleDocument, 1);
  pPluginSelectionChannelObject staleChannel = Channels().CreateNew(staleDocument, u"old", 4, 4);
  ASSERT_NE(staleChannel, nullptr);
  EndCall();

  Call(&A());
  pPluginDocumentObject document = Documents().Get(0);
  pPluginLayerObject layer = Layers().Get(document, 1);
  FChannel = Channels().Get(document, 0);
  ASSERT_NE(FChannel, nullptr);
  // Handles of a closed document, which is freed.
  pPluginDocumentObject closing = Documents().Get(2);
  pPluginDocumentObject closed = Documents().Get(2);
  pPluginLayerObject closedLayer = Layers().Get(closed, 0);
  pPluginSelectionChannelObject closedChannel = Channels().CreateNew(closed, u"gone", 4, 4);
  ASSERT_EQ(closing->Close(closing), 0);
  // Copies of valid records in the plug-in's memory, and valid records whose ID was changed.
  std::vector<uint8_t> documentCopy(sizeof(TPluginDocumentObject)), layerCopy(sizeof(TPluginLayerObject)),
      channelCopy(sizeof(TPluginSelectionChannelObject));
  std::memcpy(documentCopy.data(), document, documentCopy.size());
  std::memcpy(layerCopy.data(), layer, layerCopy.size());
  std::memcpy(channelCopy.data(), FChannel, channelCopy.size());
  pPluginDocumentObject retargetedDocument = Documents().Get(1);
  retargetedDocument->ID = layer->ID;
  pPluginLayerObject retargetedLayer = Layers().Get(document, 2);
  retargetedLayer->ID = document->ID;
  // Random values and addresses inside the plug-in's own memory.
  std::mt19937_64 random(54);
  std::vector<uint8_t> pluginMemory(4096);
  for (uint8_t& byte : pluginMemory)
    byte = uint8_t(random());
  std::vector<void*> garbage{nullptr};
  for (int i = 0; i < 16; ++i)
    garbage.push_back(reinterpret_cast<void*>(uintptr_t(random())));
  for (std::size_t offset : {std::size_t(0), std::size_t(8), std::size_t(1000), std::size_t(4000)})
    garbage.push_back(pluginMemory.data() + offset);
  for (uint64_t value : {uint64_t(1), uint64_t(0xFFFFFFFFFFFFFFFF), uint64_t(0x8000000000000000)})
    garbage.push_back(reinterpret_cast<void*>(uintptr_t(value)));

  auto with = [&](std::vector<void*> extra) {
    extra.insert(extra.end(), garbage.begin(), garbage.end());
    return extra;
  };
  const std::vector<void*> badDocuments = with({staleDocument, documentCopy.data(), layer, FChannel, closed,
                                                retargetedDocument, closedLayer});
  const std::vector<void*> badLayers = with({staleLayer, layerCopy.data(), document, FChannel, closedLayer,
                                             retargetedLayer, closedChannel});
  const std::vector<void*> badChannels = with({staleChannel, channelCopy.data(), document, layer, closedChannel});

  const QString before = Fingerprint();
  const std::size_t handles = FHandles->Count();
  int32_t calls = 0;
  auto run = [&](const std::vector<TProbe>& probes, const std::vector<void*>& bad, const char* kind) {
    for (const TProbe& probe : probes)
      for (void* handle : bad) {
        ++calls;
        EXPECT_TRUE(probe.Refuses(handle)) << kind << " " << probe.Entry << " with " << handle;
      }
  };
  run(DocumentProbes(document, layer, FChannel, existing.c_str()), badDocuments, "document");
  run(LayerProbes(document, layer), badLayers, "layer");
  run(ChannelProbes(document), badChannels, "channel");
  EXPECT_GT(calls, 1500);
  EXPECT_EQ(Fingerprint(), before);
  EXPECT_EQ(FHandles->Count(), handles);
  EndCall();
}

TEST_F(PluginHandles, HandlesKeptFromEveryEarlierCallAreRefusedInEachLaterOne) {
  OpenScenarioDocuments();
  Call(&A());
  ASSERT_NE(Channels().CreateNew(Documents().Get(0), u"kept", 4, 4), nullptr);
  EndCall();
  const TPluginDocumentObject d = TPluginDocumentBlockFactory::Prototype();
  const TPluginLayerObject l = TPluginHostLayerBlockFactory::Prototype();
  std::vector<pPluginDocumentObject> keptDocuments;
  std::vector<pPluginLayerObject> keptLayers;
  std::vector<pPluginSelectionChannelObject> keptChannels;
  std::set<const void*> issued;
  // Each call frees the records of the one before and first issues as many of the same
  // sizes, which a general allocator would place at the freed addresses.
  for (int call = 0; call < 40; ++call) {
    Call(&A());
    std::vector<pPluginDocumentObject> documents;
    std::vector<pPluginLayerObject> layers;
    std::vector<pPluginSelectionChannelObject> channels;
    for (int i = 0; i < 4; ++i) {
      documents.push_back(Documents().Get(0));
      layers.push_back(Layers().Get(documents.back(), 1));
      channels.push_back(Channels().Get(documents.back(), 0));
      ASSERT_NE(channels.back(), nullptr);
      for (const void* handle : {static_cast<const void*>(documents.back()), static_cast<const void*>(layers.back()),
                                 static_cast<const void*>(channels.back())})
        EXPECT_TRUE(issued.insert(handle).second) << "an address given again in call " << call;
    }
    const TPluginSelectionChannelObject& c = *channels.front();
    const QString before = Fingerprint();
    for (pPluginDocumentObject kept : keptDocuments)
      EXPECT_TRUE(d.GetDPI(kept) == 0 && d.SetDPI(kept, 300) == -2) << "call " << call;
    for (pPluginLayerObject kept : keptLayers)
      EXPECT_TRUE(l.GetName(kept) == nullptr && l.SetOpacity(kept, 1) == -2) << "call " << call;
    for (pPluginSelectionChannelObject kept : keptChannels)
      EXPECT_TRUE(c.GetName(kept) == nullptr && c.SetName(kept, u"x") == -2) << "call " << call;
    EXPECT_EQ(Fingerprint(), before);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(d.GetDPI(documents[i]), 150);
      EXPECT_EQ(Text(l.GetName(layers[i])), "P");
      EXPECT_EQ(Text(c.GetName(channels[i])), "kept");
    }
    keptDocuments.insert(keptDocuments.end(), documents.begin(), documents.end());
    keptLayers.insert(keptLayers.end(), layers.begin(), layers.end());
    keptChannels.insert(keptChannels.end(), channels.begin(), channels.end());
    EndCall();
  }
}

TEST_F(PluginHandles, ValidHandlesRefuseExtremeValuesAndHugeTexts) {
  OpenScenarioDocuments();
  Call(&A());
  pPluginDocumentObject document = Documents().Get(0);
  pPluginLayerObject pixel = Layers().Get(document, 1);
  pPluginLayerObject text = Layers().Get(document, 3);
  pPluginSelectionChannelObject channel = Channels().CreateNew(document, u"c", 4, 4);
  const QString before = Fingerprint();
  const std::u16string huge(std::size_t(1) << 20, u'x');
  const char16_t* long16 = huge.c_str();
  uint8_t bytes[4];
  const TPluginRect extreme{Smallest, Smallest, Largest, Largest};
  EXPECT_EQ(document->SetFileName(document, long16), -2);
  EXPECT_EQ(pixel->SetName(pixel, long16), -2);
  EXPECT_EQ(text->SetTextContent(text, long16), -2);
  EXPECT_EQ(text->SetTextFontName(text, long16), -2);
  EXPECT_EQ(channel->SetName(channel, long16), -2);
  EXPECT_EQ(Documents().CreateNew(long16, 10, 10, 0), nullptr);
  EXPECT_EQ(Layers().CreateNew(document, long16, 10, 10, 1), nullptr);
  EXPECT_EQ(Channels().CreateNew(document, long16, 10, 10), nullptr);
  EXPECT_EQ(Documents().CreateNew(u"", Largest, Largest, 0), nullptr);
  EXPECT_EQ(Documents().CreateNew(u"", Smallest, 10, 0), nullptr);
  EXPECT_EQ(Documents().CreateNew(u"", 10, 10, 0xFFFFFFFF), nullptr);
  EXPECT_EQ(Layers().CreateNew(document, u"", Largest, Largest, 1), nullptr);
  EXPECT_EQ(Layers().CreateNew(document, u"", 10, 10, 0xFFFFFFFF), nullptr);
  EXPECT_EQ(Channels().CreateNew(document, u"", Smallest, Smallest), nullptr);
  EXPECT_EQ(Selection().CreateNew(document, &extreme, 255), -2);
  EXPECT_EQ(document->RepaintEx(document, &extreme, Smallest), -4);
  EXPECT_EQ(document->GetColorAt(document, TPluginPoint{Smallest, Largest}, 0, bytes), -2);
  EXPECT_EQ(pixel->GetColorAt(pixel, TPluginPoint{Smallest, Largest}, 0, bytes), -2);
  EXPECT_EQ(text->SetTextFontStyle(text, 255), -2);
  EXPECT_EQ(Guides().GetPosition(document, Smallest), -1);
  EXPECT_EQ(Guides().SetOrientation(document, Largest, 0), -1);
  EXPECT_EQ(Guides().CreateNew(document, Smallest, 0), -4);
  EXPECT_EQ(Exif().SetExif(document, bytes, Smallest), -2);
  int32_t size = Smallest;
  EXPECT_EQ(Exif().GetExif(document, bytes, &size), -2);
  EXPECT_EQ(size, Smallest);
  EXPECT_EQ(Fingerprint(), before);
  // Garbage blend numbers and property bits are answered, never refused as a crash would be.
  EXPECT_EQ(pixel->SetBlendMode(pixel, Smallest), 0);
  EXPECT_EQ(pixel->GetBlendMode(pixel), 0);
  EXPECT_EQ(pixel->SetPosition(pixel, TPluginPoint{Largest, Smallest}), 0);
  EXPECT_EQ(pixel->GetPosition(pixel).X, Largest);
  EndCall();
}

namespace {

using PluginHandlesStress = TDocumentBlocksTest;

}  // namespace

TEST_F(PluginHandlesStress, ThreadsReadThroughHandlesWhileOthersAreIssued) {
  TDocumentData& a = Open(11);
  a.Layer().NewPixel(QStringLiteral("P"), 8, 8, TZTKColorFormat::RGBA8, TColorRGBA8{}, 50, TLayerColor::Default(),
                     TZTKBlendMode::Blend, false, -1);
  Call(&a);
  pPluginDocumentObject document = Documents().GetActive();
  pPluginLayerObject layer = Layers().Get(document, 1);
  std::atomic<int32_t> wrong{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t)
    readers.emplace_back([&] {
      for (int i = 0; i < 2000; ++i)
        if (layer->GetOpacity(layer) != 127 || document->GetSize(document).Width != 200)
          ++wrong;
    });
  for (int i = 0; i < 2000; ++i)
    ASSERT_NE(Layers().Get(document, i), nullptr);
  for (std::thread& reader : readers)
    reader.join();
  EXPECT_EQ(wrong.load(), 0);
  EndCall();
}

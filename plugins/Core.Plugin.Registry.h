#pragma once
// The vocabulary of the plug-in host: what an entry point is (kind, properties,
// selectors, colour modes, features, texts), one registered entry point, and the
// registry of them by name, kept in the order they were added.

#include "engine/base/ZTK.EnumSet.h"
#include "plugins/velmira_plugin.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

enum class TPluginKind : uint8_t { FileOpen, FileSave, Core, Filter, Dummy };
enum class TPluginProperty : uint8_t { Permanent = 0, NoCaching = 1, Internal = 3, FullPreview = 4 };
enum class TPluginSelector : uint8_t {
  HostStart, HostShow, HostQuit, DocumentActivated, DocumentChanged, DocumentAllClosed
};
enum class TPluginColorMode : uint8_t {
  RGB8, RGBA8, RGBImpasto8, RGBAImpasto8, RGB16, RGBA16, RGBImpasto16, RGBAImpasto16
};
enum class TPluginFeature : uint8_t { PixelLayers, Channels, TextLayers, Impasto, Mode16Bit, GroupLayers, Metadata };
enum class TPluginEntry : uint8_t { MenuItem, MenuPath, About, FileDescription, FileExtension };
enum class TPluginModuleVerb : uint8_t { Lib, Func };

inline constexpr int PluginKindCount = 5;
inline constexpr int PluginEntryCount = 5;

// Each set is stored in one byte, bit n for the member of ordinal n; the byte is also
// what the plug-in cache stores.
using TPluginProperties = TZTKEnumSet<TPluginProperty>;
using TPluginSelectors = TZTKEnumSet<TPluginSelector>;
using TPluginColorModes = TZTKEnumSet<TPluginColorMode>;
using TPluginFeatures = TZTKEnumSet<TPluginFeature>;
using TPluginEntries = std::array<QString, PluginEntryCount>;

// The bits each set may hold: its members' bits.
inline constexpr uint8_t PluginPropertiesMask = 0x13;  // Permanent, NoCaching, FullPreview; Internal is the host's
inline constexpr uint8_t PluginSelectorsMask = 0x3F;
inline constexpr uint8_t PluginFeaturesMask = 0x7F;

inline const QString& EntryOf(const TPluginEntries& entries, TPluginEntry entry) {
  return entries[static_cast<size_t>(entry)];
}

// The function every entry point is: PLGMain of a library or a function of the program.
using TPluginEntryPoint = TPluginMain;

// For Lib the library's absolute path; for Func the function's address as decimal text.
struct TPluginModule {
  TPluginModuleVerb Verb = TPluginModuleVerb::Lib;
  QString Path;
  friend bool operator==(const TPluginModule&, const TPluginModule&) = default;
};

// Conversions of the 32-bit masks that plug-ins pass; higher bits are ignored.
TPluginColorModes ToPluginColorModes(uint32_t mask);
TPluginFeatures ToPluginFeatures(uint32_t mask);
// Only Permanent, NoCaching and FullPreview: a plug-in can never claim Internal.
TPluginProperties ToPluginProperties(uint32_t mask);

TPluginColorModes AllPluginColorModes();
TPluginFeatures AllPluginFeatures();
TPluginEntries FilterPluginEntries(const QString& menuPath, const QString& menuCaption);
TPluginEntries FileFormatPluginEntries(const QString& description, const QString& extension);

// One registered entry point. Every constructed item, copies included, draws a new
// FID from one process-wide counter.
class TPluginRegistryItem {
public:
  TPluginRegistryItem();
  TPluginRegistryItem(const TPluginRegistryItem& other);
  // A library entry point.
  TPluginRegistryItem(const QByteArray& name, const QString& libraryPath, TPluginKind kind,
                      TPluginProperties properties, TPluginSelectors selectors, TPluginColorModes colorModes,
                      TPluginFeatures features, const TPluginEntries& entries);
  // An entry point inside the program.
  TPluginRegistryItem(const QByteArray& name, TPluginEntryPoint function, TPluginKind kind,
                      TPluginProperties properties, TPluginSelectors selectors, TPluginColorModes colorModes,
                      TPluginFeatures features, const TPluginEntries& entries);
  virtual ~TPluginRegistryItem();
  TPluginRegistryItem& operator=(const TPluginRegistryItem&) = delete;

  int32_t FID;
  QByteArray FName;
  TPluginModule FModule;
  TPluginKind FKind = TPluginKind::Dummy;
  TPluginProperties FProperties;
  TPluginSelectors FSelectors;
  TPluginColorModes FColorModes;
  TPluginFeatures FFeatures;
  TPluginEntries FEntries;
};

// Entry points by name (compared byte for byte). Owns its items; GetItems answers them
// in the order they were added, so the cache and the choice among formats are reproducible.
class TPluginRegistry {
public:
  TPluginRegistry();
  ~TPluginRegistry();

  // False, storing nothing, when the name is present; the caller then keeps the item.
  bool Add(std::unique_ptr<TPluginRegistryItem>& item);
  TPluginRegistryItem* Get(const QByteArray& name) const;
  bool Contains(const QByteArray& name) const;
  std::vector<TPluginRegistryItem*> GetItems() const;
  int32_t GetCount() const;
  void Clear();

private:
  std::vector<std::unique_ptr<TPluginRegistryItem>> FOrder;
  std::unordered_map<QByteArray, TPluginRegistryItem*> FItems;
};

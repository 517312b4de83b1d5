/*
 * Lets plug-ins read and write named settings through a table of plain functions, with the storage
 * helper holding the values as text. Each entry finds the live factory, converts between the
 * plug-in's type and text, and calls the helper. Setters change just the helper's memory; Clear,
 * at the end of a plug-in call, makes it write the file. As types are not stored, a value may be
 * set as one type and read as another.
 */
#include "plugins/blocks/Velmira.PluginHost.SettingsStorageBlock.h"

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.BlockEntries.h"
#include "plugins/blocks/Velmira.PluginHost.SettingsStorageBlock.Helper.h"

#include <optional>

namespace {

using TLiveSettings = TPluginLiveBlock<TPluginSettingsStorageBlockFactory>;

// Empty text, other non-numbers and numbers beyond 32 bits give no value: "42" gives 42, while
// "2147483648" gives nullopt.
std::optional<int32_t> AsInteger(const QString& text) {
  bool ok = false;
  const int32_t value = text.toInt(&ok);
  return ok ? std::optional<int32_t>(value) : std::nullopt;
}

// A number is true when it is not zero; "True" and "False" count in any letter case.
std::optional<bool> AsBool(const QString& text) {
  // Numbers are tried first, which covers the "-1" and "0" that SetBool writes; a text such as
  // "yes" passes through each test and gives nullopt.
  if (const std::optional<int32_t> number = AsInteger(text))
    return *number != 0;
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    return true;
  if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    return false;
  return std::nullopt;
}

}  // namespace

struct TPluginSettingsStorageEntries {
  template <class TResult, class TWork>
  static TResult Entry(const char* entry, TResult failure, TWork&& work) {
    // The live factory is looked up inside the guarded work, so a failure to find it also ends in
    // the entry's failure value.
    return PluginBlockEntry<TPluginSettingsStorageBlock>(entry, failure, [&] { return work(TLiveSettings::Get()); });
  }

  // Takes the value as finished text, so the setters for numbers and Booleans differ just in their
  // formatting.
  static int32_t Set(const char* entry, const char16_t* name, const QString& value) {
    return Entry(entry, PLUGIN_ERROR, [&](TPluginSettingsStorageBlockFactory& self) {
      self.FHelper->SetValue(PluginTextArgument(name), value);
      return PLUGIN_OK;
    });
  }

  static int32_t GetInteger(const char16_t* name, int32_t fallback) {
    return Entry("GetInteger", fallback, [&](TPluginSettingsStorageBlockFactory& self) {
      // The fallback serves for a missing name, for text that is no integer, and as the failure
      // value above.
      return AsInteger(self.FHelper->GetValue(PluginTextArgument(name))).value_or(fallback);
    });
  }

  static int32_t SetInteger(const char16_t* name, int32_t value) {
    return Set("SetInteger", name, QString::number(value));
  }

  static const char16_t* GetString(const char16_t* name, const char16_t* fallback) {
    return Entry("GetString", fallback, [&](TPluginSettingsStorageBlockFactory& self) {
      const QString value = self.FHelper->GetValue(PluginTextArgument(name));
      // A stored empty text counts as no value. The fallback goes back as the plug-in's own
      // pointer, without a copy in the string buffer.
      return value.isEmpty() ? fallback : self.FStringBuffer->New(value);
    });
  }

  static int32_t SetString(const char16_t* name, const char16_t* value) {
    return Entry("SetString", PLUGIN_ERROR, [&](TPluginSettingsStorageBlockFactory& self) {
      // The value is converted here and not handed to Set as text, so that the conversion of the
      // plug-in's pointer runs under the guard too.
      self.FHelper->SetValue(PluginTextArgument(name), PluginTextArgument(value));
      return PLUGIN_OK;
    });
  }

  static TPluginBool GetBool(const char16_t* name, TPluginBool fallback) {
    return Entry("GetBool", fallback, [&](TPluginSettingsStorageBlockFactory& self) {
      // A fallback used here is reduced to PLUGIN_TRUE or PLUGIN_FALSE: with nothing stored, a
      // fallback of 5 gives PLUGIN_TRUE.
      const bool value = AsBool(self.FHelper->GetValue(PluginTextArgument(name))).value_or(fallback != 0);
      return value ? PLUGIN_TRUE : PLUGIN_FALSE;
    });
  }

  static int32_t SetBool(const char16_t* name, TPluginBool value) {
    // Any non-zero value is stored as "-1", so GetInteger reads a true setting as -1, whatever
    // number was passed in.
    return Set("SetBool", name, value != 0 ? QStringLiteral("-1") : QStringLiteral("0"));
  }
};

TPluginSettingsStorageBlockFactory::TPluginSettingsStorageBlockFactory(
    std::shared_ptr<IPluginSettingsStorageBlockHelper> helper, std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
    : FHelper(std::move(helper)), FStringBuffer(std::move(stringBuffer)) {
  // The table is filled before the factory is made the live one.
  Fill();
  TLiveSettings::Set(this);
}

TPluginSettingsStorageBlockFactory::~TPluginSettingsStorageBlockFactory() { TLiveSettings::Reset(this); }

void TPluginSettingsStorageBlockFactory::Fill() {
  using E = TPluginSettingsStorageEntries;
  FBlock.BlockVersion = 1;
  FBlock.GetInteger = &E::GetInteger;
  FBlock.SetInteger = &E::SetInteger;
  FBlock.GetString = &E::GetString;
  FBlock.SetString = &E::SetString;
  FBlock.GetBool = &E::GetBool;
  FBlock.SetBool = &E::SetBool;
}

void TPluginSettingsStorageBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>&) { Fill(); }

void TPluginSettingsStorageBlockFactory::Clear() {
  // The guard keeps a failed write from raising into the code that ends the call; its result is
  // not used.
  PluginBlockEntry<TPluginSettingsStorageBlock>("Clear", false, [&] {
    FHelper->ReleaseSettings();
    return true;
  });
}

#include "plugins/Core.Plugin.Strings.h"

#include <QUtf8StringView>

#include <cstring>

namespace {

constexpr int32_t PrintableNameLength = 64;

}  // namespace

TPluginNameError ReadPluginName(const char* name, QByteArray& out) {
  if (!name)
    return TPluginNameError::Missing;
  const void* end = std::memchr(name, 0, MaxPluginStringLength + 1);
  if (!end)
    return TPluginNameError::TooLong;
  const auto length = static_cast<const char*>(end) - name;
  if (!QUtf8StringView(name, length).isValidUtf8())
    return TPluginNameError::NotUtf8;
  out = QByteArray(name, length);
  return TPluginNameError::None;
}

bool ReadPluginText(const char16_t* text, QString& out) {
  if (!text) {
    out.clear();
    return true;
  }
  int32_t length = 0;
  while (length <= MaxPluginStringLength && text[length] != 0)
    ++length;
  if (length > MaxPluginStringLength)
    return false;
  out = QString::fromUtf16(text, length);
  return true;
}

QString PrintablePluginName(const char* name) {
  if (!name)
    return QStringLiteral("(null)");
  const void* end = std::memchr(name, 0, PrintableNameLength + 1);
  const auto length = end ? static_cast<const char*>(end) - name : PrintableNameLength;
  return PrintablePluginName(QByteArray(name, length));
}

QString PrintablePluginName(const QByteArray& name) {
  QString text = QString::fromUtf8(name.left(PrintableNameLength));
  if (name.size() > PrintableNameLength)
    text += QStringLiteral("...");
  return text;
}

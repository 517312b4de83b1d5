/*
 * Fetches a resource's bytes from the library whose plug-in call is running: the session yields
 * the interface, its loader the current module handle, and that module's PLGGetResource the data
 * pointer and size. A gap anywhere in this chain raises EVelmiraError instead of returning an
 * empty array. Turning the bytes into a string is a separate step.
 */
#include "plugins/Velmira.PluginHost.PluginResources.h"

#include "core/base/Core.Exception.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.Session.h"

#include <QStringDecoder>

#include <dlfcn.h>

void* TPluginResources::CallerModule(const IPluginHostSession* session) {
  TPluginInterface* pluginInterface = session ? const_cast<IPluginHostSession*>(session)->GetInterface() : nullptr;
  if (!pluginInterface)
    throw EVelmiraError(QStringLiteral("No plug-in call is running"));
  void* module = pluginInterface->Loader().Current().FHandle;
  if (!module)
    throw EVelmiraError(QStringLiteral("The running plug-in has no library of its own"));
  return module;
}

QByteArray TPluginResources::Load(void* module, uint32_t type, uint32_t id, const QByteArray& name) {
  if (!module)
    throw EVelmiraError(QStringLiteral("No plug-in library"));
  auto* get = reinterpret_cast<TPluginGetResource>(dlsym(module, "PLGGetResource"));
  if (!get)
    throw EVelmiraError(QStringLiteral("The plug-in exports no PLGGetResource"));
  const QString what = name.isEmpty() ? QString::number(id) : QString::fromUtf8(name);
  uint64_t size = 0;
  // The number is passed even when a name is given; an empty name goes in as null, not as an empty
  // string.
  const void* data = get(type, id, name.isEmpty() ? nullptr : name.constData(), &size);
  if (!data)
    throw EVelmiraError(QStringLiteral("The plug-in has no resource %1 of type %2").arg(what).arg(type));
  // Checked before the copy, so an oversized resource costs no memory: 67108864 bytes still pass,
  // one more raises.
  if (size > MaxSize)
    throw EVelmiraError(
        QStringLiteral("The resource %1 of type %2 is too large (%3 bytes)").arg(what).arg(type).arg(size));
  return QByteArray(static_cast<const char*>(data), qsizetype(size));
}

QByteArray TPluginResources::LoadFromCaller(const IPluginHostSession* session, uint32_t type, uint32_t id,
                                            const QByteArray& name) {
  return Load(CallerModule(session), type, id, name);
}

QString TPluginResources::Text(const QByteArray& data) {
  const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(data);
  QStringDecoder decoder(marked.value_or(QStringConverter::Utf8));
  QString text = decoder.decode(data);
  // A mark left in the decoded text would count as its first character.
  if (!text.isEmpty() && text.front() == QChar(0xFEFF))
    text.remove(0, 1);
  return text;
}

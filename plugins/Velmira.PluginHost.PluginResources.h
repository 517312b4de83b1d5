#pragma once
// The resources a plug-in library carries in itself (glyphs, pictures, icons, texts), read
// through its optional export PLGGetResource. Only the library of the plug-in call in progress
// is asked: a plug-in names a resource by number, never a module by address. The bytes are
// copied out, bounded; decoding them is the caller's business.

#include "plugins/velmira_plugin.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class IPluginHostSession;

class TPluginResources {
public:
  // The largest resource taken, in bytes.
  static constexpr uint64_t MaxSize = uint64_t(64) << 20;

  // The library of the plug-in call running in `session`; raises when no call runs or the call's
  // entry point lies in no library of its own.
  static void* CallerModule(const IPluginHostSession* session);
  // A copy of the resource of the library `module` (a handle from dlopen), by type and number, or
  // by name when `name` is not empty. Raises for a library without PLGGetResource, a resource it
  // lacks, and one above MaxSize.
  static QByteArray Load(void* module, uint32_t type, uint32_t id, const QByteArray& name = {});
  // The same, from the library of the call running in `session`.
  static QByteArray LoadFromCaller(const IPluginHostSession* session, uint32_t type, uint32_t id,
                                   const QByteArray& name = {});
  // A text resource: UTF-8 or UTF-16 (either byte order) after a byte-order mark, UTF-8
  // without one.
  static QString Text(const QByteArray& data);
};

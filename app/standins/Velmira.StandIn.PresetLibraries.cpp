/*
 * Supplies the captured library's built-in items and passes them to the base constructor, together
 * with the key and the default active identifier.
 */
#include "app/standins/Velmira.StandIn.PresetLibraries.h"

#include "core/Core.TypesRegistry.h"


namespace {

// Identities that stay the same from one start to the next, so that a session can name them.
const QUuid StandInPresetNamespace{0x3b0f6c2e, 0x8d41, 0x4a57, 0xb1, 0x9e, 0x62, 0x0c, 0x7d, 0x35, 0xe8, 0x14};

std::vector<TStandInPresetEntry> BuiltIns(const char* library, std::initializer_list<const char*> names) {
  std::vector<TStandInPresetEntry> items;
  for (const char* name : names) {
    const QString text = QString::fromLatin1(name);
    // The identifier is computed from the namespace and a text such as "Captured/Ring", so the
    // same name gets the same one at each start, and equal names in two libraries stay apart.
    // Renaming an entry gives it a new identifier, and sessions that name the old one no longer
    // find it.
    items.push_back({QUuid::createUuidV5(StandInPresetNamespace, QString::fromLatin1(library) + u'/' + text), text});
  }
  return items;
}

} // namespace

// ============================================================================================
// Libraries
// ============================================================================================

TStandInCapturedLibrary::TStandInCapturedLibrary(std::shared_ptr<IMessenger> messenger)
    : TStandInPresetItemsLibrary(std::move(messenger), QStringLiteral("Captured"),
                                 PresetIdFromText(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")),
                                 BuiltIns("Captured", {"Soft Round", "Square", "Diamond", "Ring"}),
                                 TZTKColorFormat::Gray8) {}

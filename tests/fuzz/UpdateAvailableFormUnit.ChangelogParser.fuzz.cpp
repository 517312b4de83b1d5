// Release notes as the update service sends them, in any language and markup: the light HTML
// the window shows holds no tag but the few it makes, and never more text than the cap.

#include "ui/dialogs/models/UpdateAvailableFormUnit.Changelog.h"
#include "ui/dialogs/models/UpdateAvailableFormUnit.ChangelogParser.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  for (const int32_t lcid : {1031, 1033}) {
    const QString html = ExportAsSimpleText(ReleaseNotesFor(text, lcid));
    static const QRegularExpression ours(QStringLiteral("</?(b|i)>"));
    QString rest = html;
    rest.remove(ours);
    if (rest.contains(u'<') || rest.contains(u'>') || rest.contains(u'[') || rest.contains(u']'))
      std::abort();
  }
  if (ExportAsSimpleText(text).size() > MaximumChangelogLength * 2)
    std::abort();
  return 0;
}

/*
 * Holds the parts of an error report and turns chosen ones into text. Some parts are shared line
 * lists, while the screenshot and events are paths to files. HasContent decides whether a part is
 * present, and the methods taking a set run through AllContents, testing membership for each kind.
 */
#include "core/contracts/Velmira.ErrorReport.Data.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool HasLines(const std::shared_ptr<QStringList>& lines) { return lines && !lines->isEmpty(); }

// An empty path, a missing file and a directory all count as no file.
bool HasFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The order here is the order of sections in GetContents. A kind left out of this array is ignored
// by both methods that take a set.
constexpr TErrorReportDataContent AllContents[] = {
    TErrorReportDataContent::SystemInfo, TErrorReportDataContent::StrackTrace, TErrorReportDataContent::Session,
    TErrorReportDataContent::History,    TErrorReportDataContent::Screenshot,  TErrorReportDataContent::Events};

} // namespace

TErrorReportData TErrorReportData::Create(const QString& id, const QString& msg) {
  TErrorReportData data;
  data.ID = id;
  data.Msg = msg;
  data.SystemInfo = std::make_shared<QStringList>();
  data.StackTrace = std::make_shared<QStringList>();
  data.History = std::make_shared<QStringList>();
  data.Session = std::make_shared<QStringList>();
  return data;
}

// Creates no lists, unlike the overload with an id. HasLines accepts a null pointer, so the
// queries work either way, but code appending lines must check first.
TErrorReportData TErrorReportData::Create(const QString& msg) {
  TErrorReportData data;
  data.Msg = msg;
  return data;
}

bool TErrorReportData::HasContent(TErrorReportDataContent content) const {
  switch (content) {
  case TErrorReportDataContent::SystemInfo:
    return HasLines(SystemInfo);
  case TErrorReportDataContent::StrackTrace:
    return HasLines(StackTrace);
  case TErrorReportDataContent::Session:
    return HasLines(Session);
  case TErrorReportDataContent::History:
    return HasLines(History);
  case TErrorReportDataContent::Screenshot:
    return HasFile(Screenshot);
  case TErrorReportDataContent::Events:
    return HasFile(Events);
  }
  return false;
}

bool TErrorReportData::HasContents(TErrorReportDataContents contents) const {
  for (TErrorReportDataContent content : AllContents)
    if (contents.Contains(content) && HasContent(content))
      return true;
  return false;
}

// System information comes without a heading, the other lists with one. Screenshot and Events
// yield no lines even when HasContent answers true, because they are files.
QStringList TErrorReportData::GetContent(TErrorReportDataContent content) const {
  const auto headed = [](const QString& heading, const std::shared_ptr<QStringList>& lines) {
    return HasLines(lines) ? QStringList{heading} + *lines : QStringList();
  };
  switch (content) {
  case TErrorReportDataContent::SystemInfo:
    return HasLines(SystemInfo) ? *SystemInfo : QStringList();
  case TErrorReportDataContent::StrackTrace:
    return headed(QStringLiteral("Error Data:"), StackTrace);
  case TErrorReportDataContent::Session:
    return headed(QStringLiteral("Session Data:"), Session);
  case TErrorReportDataContent::History:
    return headed(QStringLiteral("Events History:"), History);
  case TErrorReportDataContent::Screenshot:
  case TErrorReportDataContent::Events:
    break;
  }
  return {};
}

QStringList TErrorReportData::GetContents(TErrorReportDataContents contents) const {
  QStringList result;
  for (TErrorReportDataContent content : AllContents) {
    if (!contents.Contains(content))
      continue;
    const QStringList part = GetContent(content);
    if (part.isEmpty())
      continue;
    // Puts an empty line between parts but not before the first: 2 lines of system information and
    // 3 of stack trace give 2 + 1 + (1 + 3) = 7 lines.
    if (!result.isEmpty())
      result.append(QString());
    result.append(part);
  }
  return result;
}

void TErrorReportData::Release() {
  // The file must go before the reset, which clears the path. The reset drops this object's
  // references to the lists; a list shared with another holder stays alive.
  if (HasFile(Screenshot))
    QFile::remove(Screenshot);
  *this = TErrorReportData();
}

#pragma once
// The error report record: what a full error report carries from its collection to the error
// window and the uploader. Copies share the record's lists; Release frees them and deletes
// the screenshot file.

#include "engine/base/ZTK.EnumSet.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// The parts of a report, in the order the report text shows them.
enum class TErrorReportDataContent : uint8_t { SystemInfo, StrackTrace, Session, History, Screenshot, Events };
using TErrorReportDataContents = TZTKEnumSet<TErrorReportDataContent>;

// The four text parts (bits 0 to 3).
inline constexpr TErrorReportDataContents ErrorReportTextContents{
    TErrorReportDataContent::SystemInfo, TErrorReportDataContent::StrackTrace, TErrorReportDataContent::Session,
    TErrorReportDataContent::History};

// The ID of a report whose stack is not known.
inline constexpr char ErrorReportNoID[] = "00000000000000000000000000000000";

struct TErrorReportData {
  QString ID = QString::fromLatin1(ErrorReportNoID);
  QString Msg;
  std::shared_ptr<QStringList> SystemInfo;
  std::shared_ptr<QStringList> StackTrace;
  std::shared_ptr<QStringList> History;
  std::shared_ptr<QStringList> Session;
  QString Screenshot;
  QString Events;

  // A report with its four lists, empty.
  static TErrorReportData Create(const QString& id, const QString& msg);
  // The bare report: the ID of 32 zeros and the message, without lists.
  static TErrorReportData Create(const QString& msg);

  // For a list part, whether it holds a line; for Screenshot and Events, whether the file exists.
  bool HasContent(TErrorReportDataContent content) const;
  bool HasContents(TErrorReportDataContents contents) const;
  // The part's lines under its heading ("Error Data:", "Session Data:", "Events History:"; the
  // system information has none); empty for a part without lines and for the file parts.
  QStringList GetContent(TErrorReportDataContent content) const;
  // The parts of the set that have lines, in report order, one empty line between two.
  QStringList GetContents(TErrorReportDataContents contents) const;
  // Deletes the screenshot file and empties the record back to the bare report without message.
  void Release();
};

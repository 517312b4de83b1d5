#include "core/Velmira.ErrorMessages.h"

namespace {

bool IsPlaceholder(const QString& format, qsizetype at) {
  return format.at(at) == u'%' && at + 1 < format.size() && (format.at(at + 1) == u's' || format.at(at + 1) == u'd');
}

} // namespace

QString ErrorCodeMessage(TErrorCode phase) {
  switch (phase) {
  case TErrorCode::ExecuteCommandInternal:
    return QStringLiteral("An unknown error has occurred while performing the current command.");
  case TErrorCode::ReadingFile:
    return QStringLiteral("Cannot read the file \"%s\".");
  case TErrorCode::WritingFile:
    return QStringLiteral("Cannot create or modify the file \"%s\".");
  default:
    return QStringLiteral("An unknown error has occurred (Error: %d).");
  }
}

QString FillErrorMessage(const QString& format, const QStringList& args) {
  qsizetype needed = 0;
  for (qsizetype i = 0; i < format.size(); ++i) {
    if (!IsPlaceholder(format, i))
      continue;
    if (needed >= args.size())
      return format;
    bool isNumber = true;
    if (format.at(i + 1) == u'd')
      args.at(needed).toLongLong(&isNumber);
    if (!isNumber)
      return format;
    ++needed;
    ++i;
  }
  QString message;
  qsizetype used = 0;
  for (qsizetype i = 0; i < format.size(); ++i) {
    if (!IsPlaceholder(format, i)) {
      message.append(format.at(i));
      continue;
    }
    message.append(args.at(used++));
    ++i;
  }
  for (; used < args.size(); ++used)
    message.append(u'\n').append(args.at(used));
  return message;
}

QString FormatErrorMessage(TErrorCode phase, const QStringList& args) {
  return FillErrorMessage(ErrorCodeMessage(phase), args);
}

#include "core/Velmira.ErrorMessages.h"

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

QString FormatErrorMessage(TErrorCode phase, const QStringList& args) {
  const QString format = ErrorCodeMessage(phase);
  QString message;
  qsizetype used = 0;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const bool placeholder = format.at(i) == u'%' && i + 1 < format.size() &&
                             (format.at(i + 1) == u's' || format.at(i + 1) == u'd');
    if (!placeholder) {
      message.append(format.at(i));
      continue;
    }
    if (used < args.size())
      message.append(args.at(used++));
    ++i;
  }
  for (; used < args.size(); ++used)
    message.append(u'\n').append(args.at(used));
  return message;
}

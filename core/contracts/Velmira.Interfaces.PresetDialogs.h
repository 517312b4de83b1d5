#pragma once
// The one entry to the preset naming dialogs: each operation opens one modal window and
// answers whether the user confirmed it; the in-out arguments change only then. The windows
// neither check names against the libraries nor change them: the caller does both.

#include <QSize>
#include <QString>
#include <QUuid>

class TPaintCoreBuffer;

class IPresetDialogs {
public:
  virtual ~IPresetDialogs() = default;
  virtual bool SaveBrush(const QString& caption, const QString& prompt, QString& name, QUuid& categoryId,
                         QString& categoryName) = 0;
  virtual bool SaveCaptured(const QString& caption, const QString& prompt, QString& name, bool& updateBrush,
                            bool& createBrush, QString& brushName) = 0;
  // The window has a caption and a prompt of its own.
  virtual bool SaveImagestamp(const QString& caption, const QString& prompt, QString& name, QSize& segmentSize,
                              int32_t& segmentCount) = 0;
  virtual bool GenerateCaptured(const QString& caption, QString& name, TPaintCoreBuffer& data) = 0;
};

#pragma once
// The modal windows that name, save, generate and edit presets, each reached through one
// access service whose Show runs the window on the main thread and returns when the user
// closed it; any thread may call. The in-out arguments change only when the user confirmed.

#include <QSize>
#include <QString>
#include <QUuid>

class TPaintCoreBuffer;
struct TGradientData;

// The name of a brush variant and its destination category: an empty CategoryId means a new
// category named CategoryName.
class ISaveBrushForm {
public:
  virtual ~ISaveBrushForm() = default;
  virtual bool Show(const QString& caption, const QString& prompt, QString& name, QUuid& categoryId,
                    QString& categoryName) = 0;
};

// The name of a captured brush and whether a brush variant is updated or created with it.
class ISaveCapturedForm {
public:
  virtual ~ISaveCapturedForm() = default;
  virtual bool Show(const QString& caption, const QString& prompt, QString& name, bool& updateBrush,
                    bool& createBrush, QString& brushName) = 0;
};

// The name of an image stamp and how the selection is cut into elements: segmentSize (0, 0)
// for one element.
class ISaveImagestampForm {
public:
  virtual ~ISaveImagestampForm() = default;
  virtual bool Show(QString& name, QSize& segmentSize, int32_t& segmentCount) = 0;
};

// A captured brush generated from bristles: its name and its Gray8 mask.
class IGenerateCapturedForm {
public:
  virtual ~IGenerateCapturedForm() = default;
  virtual bool Show(const QString& caption, QString& name, TPaintCoreBuffer& data) = 0;
};

// The colour stops of one gradient.
class IGradientEditorForm {
public:
  virtual ~IGradientEditorForm() = default;
  virtual bool Show(TGradientData& gradient) = 0;
};

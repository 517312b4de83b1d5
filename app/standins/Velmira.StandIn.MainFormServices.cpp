#include "app/standins/Velmira.StandIn.MainFormServices.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"
#include "ui/docking/OVT.FMX.DocumentFrame.h"

#include <QFileInfo>
#include <QPointer>

namespace StandIn {

namespace {

// A frame without a canvas: it owns its document's data and answers as the document.
class TDataFrame : public TOVTDocumentFrame {
public:
  TDataFrame(QWidget* owner, std::unique_ptr<TDocumentData> data, int32_t id)
      : TOVTDocumentFrame(owner), FData(std::move(data)), FID(id) {
    OnGetTitle = [this](TOVTDocumentCustomFrame*) { return QFileInfo(FData->FileName()).fileName(); };
  }
  TDocumentData* Data() const { return FData.get(); }
  int32_t ID() const { return FID; }

private:
  std::unique_ptr<TDocumentData> FData;
  int32_t FID;
};

class TDataDocument : public IDocument {
public:
  explicit TDataDocument(TDataFrame* frame) : FFrame(frame), FID(frame->ID()) {}
  int32_t ID() const override { return FID; }
  TDocumentData* Data() const override { return FFrame ? FFrame->Data() : nullptr; }
  void Select(TDocumentSelectOption) override {}
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  void Update(const TRect&, TDocumentUpdateOption) override {}
  TPoint Convert(TPoint point, TDocumentConvertOption) override { return point; }

private:
  QPointer<TDataFrame> FFrame;
  int32_t FID;
};

} // namespace

void TStandInCommandLine::Process(const QStringList& paths) {
  for (const QString& path : paths)
    TLog<TStandInCommandLine>::Info("Command line argument: %s", path);
}

TOVTDocumentCustomFrame* TStandInDocumentFrames::Create(QWidget* owner, std::unique_ptr<TDocumentData> data) {
  return new TDataFrame(owner, std::move(data), ++FLastID);
}

std::shared_ptr<IDocument> TStandInDocumentFrames::Document(TOVTDocumentCustomFrame* frame) {
  auto* dataFrame = dynamic_cast<TDataFrame*>(frame);
  return dataFrame ? std::make_shared<TDataDocument>(dataFrame) : nullptr;
}

} // namespace StandIn

void RegisterStandInMainFormServicesTypes() {
  using namespace StandIn;
  TTypesRegistry::Add<IMainFormMenuHelper, TStandInMainFormMenuHelper>().AsSingleton();
  TTypesRegistry::Add<IMainFormPalettesHelper, TStandInMainFormPalettesHelper>().AsSingleton();
  TTypesRegistry::Add<IMainFormKeyboardShortcuts, TStandInMainFormKeyboardShortcuts>().AsSingleton();
  TTypesRegistry::Add<IStylus, TStandInStylus>().AsSingleton();
  TTypesRegistry::Add<IQuickInfo, TStandInQuickInfo>().AsSingleton();
  TTypesRegistry::Add<::IClipboard, TStandInSystemClipboard>().AsSingleton();
  TTypesRegistry::Add<IMainFormCommandLine, TStandInCommandLine>().AsSingleton();
  TTypesRegistry::Add<IDocumentFrames, TStandInDocumentFrames>().AsSingleton();
}

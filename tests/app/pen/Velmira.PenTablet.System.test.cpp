#include "app/pen/Velmira.PenTablet.System.h"

#include "app/pen/Velmira.PenCalibration.h"
#include "app/pen/Velmira.PenTablet.h"
#include "app/settings/Velmira.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"

#include "tests/app/TestApplication.h"
#include "tests/app/pen/RecordingPenCallback.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QTabletEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// Notes the tablet events that reach it, and leaves them as it found them.
class TReceiver : public QObject {
public:
  bool event(QEvent* event) override {
    if (dynamic_cast<QTabletEvent*>(event))
      ++Received;
    return QObject::event(event);
  }
  int Received = 0;
};

struct TSystemDeviceFixture : testing::Test {
  TSystemDeviceFixture() { TestApplication(); }

  static std::unique_ptr<QPointingDevice> Stylus(QPointingDevice::PointerType type, qint64 serial) {
    return std::make_unique<QPointingDevice>(
        QStringLiteral("Test Pen"), 4711, QInputDevice::DeviceType::Stylus, type,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3, QString(),
        serial < 0 ? QPointingDeviceUniqueId() : QPointingDeviceUniqueId::fromNumericId(serial));
  }

  // Sends a tablet event to the receiver the way the system would, unaccepted; answers
  // whether it is still unaccepted afterwards.
  bool Send(QEvent::Type type, const QPointingDevice* device, qreal pressure) {
    QTabletEvent event(type, device, QPointF(10, 10), QPointF(10, 10), pressure, 0, 0, 0, 0, 0, Qt::NoModifier,
                       type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton,
                       type == QEvent::TabletPress || type == QEvent::TabletMove ? Qt::LeftButton : Qt::NoButton);
    event.ignore();
    QCoreApplication::sendEvent(&Receiver, &event);
    return !event.isAccepted();
  }

  TReceiver Receiver;
  TRecordingPenCallback Callback;
};

} // namespace

TEST_F(TSystemDeviceFixture, TabletEventsReachTheCallbackAndAreNeverAccepted) {
  TPenTabletSystemDevice device;
  device.Initialize(&Callback);
  device.SetActive(true);
  auto pen = Stylus(QPointingDevice::PointerType::Pen, 0x1'2345'6789);
  const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
  EXPECT_TRUE(Send(QEvent::TabletEnterProximity, pen.get(), 0));
  EXPECT_TRUE(Send(QEvent::TabletPress, pen.get(), 0.25));
  EXPECT_TRUE(Send(QEvent::TabletMove, pen.get(), 1.7));
  EXPECT_TRUE(Send(QEvent::TabletMove, pen.get(), -0.2));
  EXPECT_TRUE(Send(QEvent::TabletMove, pen.get(), nan));
  EXPECT_TRUE(Send(QEvent::TabletRelease, pen.get(), 0));
  EXPECT_TRUE(Send(QEvent::TabletLeaveProximity, pen.get(), 0));
  EXPECT_EQ(Receiver.Received, 7) << "the filter lets every event through";
  EXPECT_EQ(Callback.Calls,
            QStringList({"Proximity:1", "Cursor:Pen:591751049", "Cursor:Pen:591751049", "Data",
                         "Cursor:Pen:591751049", "Data", "Cursor:Pen:591751049", "Data", "Cursor:Pen:591751049",
                         "Data", "Cursor:Pen:591751049", "Data", "Proximity:0"}));
  ASSERT_EQ(Callback.Pressures.size(), 5u);
  EXPECT_EQ(Callback.Pressures[0], 0.25f);
  EXPECT_EQ(Callback.Pressures[1], 1.7f) << "raw: the service clamps";
  EXPECT_EQ(Callback.Pressures[2], -0.2f);
  EXPECT_TRUE(std::isnan(Callback.Pressures[3]));
  EXPECT_TRUE(device.IsPresent()) << "a tablet event came";
  EXPECT_EQ(device.GetDescription(), QStringLiteral("System (Name: Test Pen, Pressure: 0-1)"));
  device.Release();
}

TEST_F(TSystemDeviceFixture, TheEraserEndAndAPenWithoutSerial) {
  TPenTabletSystemDevice device;
  device.Initialize(&Callback);
  device.SetActive(true);
  auto eraser = Stylus(QPointingDevice::PointerType::Eraser, -1);
  // No proximity event first: the first event of the pen brings it into range.
  Send(QEvent::TabletPress, eraser.get(), 0.5);
  EXPECT_EQ(Callback.Calls, QStringList({"Proximity:1", "Cursor:Eraser:-1", "Data"}));
  device.Release();
}

TEST_F(TSystemDeviceFixture, APenGoneWithoutLeavingIsLetGoByTheRealMouse) {
  TPenTabletSystemDevice device;
  device.Initialize(&Callback);
  device.SetActive(true);
  auto pen = Stylus(QPointingDevice::PointerType::Pen, 3);
  Send(QEvent::TabletMove, pen.get(), 0.4);
  // What Qt makes from a pen event does not count.
  QMouseEvent fromPen(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier,
                      pen.get());
  QCoreApplication::sendEvent(&Receiver, &fromPen);
  EXPECT_EQ(Callback.Calls.last(), QStringLiteral("Data"));
  QMouseEvent mouse(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier,
                    QPointingDevice::primaryPointingDevice());
  QCoreApplication::sendEvent(&Receiver, &mouse);
  EXPECT_EQ(Callback.Calls.last(), QStringLiteral("Proximity:0"));
  QCoreApplication::sendEvent(&Receiver, &mouse);
  EXPECT_EQ(Callback.Calls.count(QStringLiteral("Proximity:0")), 1);
  device.Release();
}

TEST_F(TSystemDeviceFixture, ReportsNothingUnlessChosenAndNothingAfterRelease) {
  TPenTabletSystemDevice device;
  device.Initialize(&Callback);
  auto pen = Stylus(QPointingDevice::PointerType::Pen, 3);
  Send(QEvent::TabletPress, pen.get(), 0.5);
  EXPECT_TRUE(Callback.Calls.isEmpty());
  EXPECT_TRUE(device.IsPresent());
  device.SetActive(true);
  Send(QEvent::TabletPress, pen.get(), 0.5);
  device.SetActive(false);
  EXPECT_EQ(Callback.Calls.last(), QStringLiteral("Proximity:0")) << "dropped while in range";
  device.Release();
  const qsizetype count = Callback.Calls.size();
  Send(QEvent::TabletPress, pen.get(), 0.5);
  EXPECT_EQ(Callback.Calls.size(), count);
  EXPECT_EQ(device.GetInterface(), TPenTabletInterface::System);
}

TEST_F(TSystemDeviceFixture, AFirstTabletEventMakesTheServiceTakeTheDevice) {
  // Each call of devices() answers its own copy of the list, so take its ends from one call.
  ASSERT_FALSE(std::ranges::any_of(QInputDevice::devices(),
                                   [](const QInputDevice* d) { return d->type() == QInputDevice::DeviceType::Stylus; }))
      << "the offscreen platform lists no stylus";
  auto preferences = std::make_shared<TPreferences>();
  auto device = std::make_shared<TPenTabletSystemDevice>();
  TPenTablet tablet({device}, std::make_shared<TTestMessenger>(), std::make_shared<TPenCalibration>(preferences),
                    preferences);
  tablet.Initialize();
  EXPECT_FALSE(tablet.IsPresent());
  auto pen = Stylus(QPointingDevice::PointerType::Pen, 3);
  EXPECT_TRUE(Send(QEvent::TabletPress, pen.get(), 0.6));
  EXPECT_TRUE(tablet.IsPresent());
  EXPECT_TRUE(tablet.IsActive());
  EXPECT_EQ(tablet.GetPressure(), 0.6f) << "the event that brought the device counts";
  EXPECT_TRUE(Send(QEvent::TabletMove, pen.get(), 1.7));
  EXPECT_EQ(tablet.GetPressure(), 1.0f);
  EXPECT_TRUE(Send(QEvent::TabletMove, pen.get(), -0.2));
  EXPECT_EQ(tablet.GetPressure(), 0.0f);
  EXPECT_TRUE(Send(QEvent::TabletLeaveProximity, pen.get(), 0));
  EXPECT_EQ(tablet.GetPressure(), 1.0f);
  tablet.Release();
}

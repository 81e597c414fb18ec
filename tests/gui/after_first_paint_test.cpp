// Work that waits for the window's first paint runs once, after it.
#include "app/after_first_paint.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

namespace {

class CountedPaints : public QWidget {
 public:
  // Read inside the callback, so the test can tell whether a paint had already happened when it
  // ran.
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(AfterFirstPaint, RunsOnceWhenTheWindowHasPaintedItself) {
  CountedPaints window;
  window.resize(100, 60);
  int runs = 0;
  int paintsAtRun = 0;
  AfterFirstPaint(window, [&] {
    ++runs;
    paintsAtRun = window.paints;
  });
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0) << "a window never shown never painted";

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTRY_COMPARE(runs, 1);
  EXPECT_GE(paintsAtRun, 1);
  // A second paint gives the callback another chance to run; the events processed next would
  // deliver a run queued by it, so a count still at 1 shows it fires once.
  window.repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

}  // namespace

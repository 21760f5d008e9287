#include <QApplication>
#include <gtest/gtest.h>

#include "support/own_config_home.h"

// The entry point of the test programs that open windows: one QApplication (offscreen in CI).
// The test programs that need no window start from core_test_main.cpp instead.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const OwnConfigHome config;  // outlives the application
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

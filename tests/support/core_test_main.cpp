#include <QCoreApplication>
#include <gtest/gtest.h>

#include "support/own_config_home.h"

// The entry point of the test programs that need no window: one QCoreApplication, so that a core
// test that reached for a widget would fail to link.
int main(int argc, char** argv) {
  const OwnConfigHome config;  // outlives the application
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

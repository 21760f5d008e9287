#include <QCoreApplication>
#include <gtest/gtest.h>

// The entry point of the test programs that need no window: one QCoreApplication, so that a core
// test that reached for a widget would fail to link.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

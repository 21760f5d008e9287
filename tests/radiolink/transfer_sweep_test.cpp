// Every read and write of the sweep (transfer_sweep.h) held to the radio's real memory: a stride
// of its positions, one test for each kind of line so that they run side by side. The stride is
// TALDRIN_SWEEP_STRIDE (default 601); bench/transfer_sweep runs every position.

#include "transfer_sweep.h"

namespace {

class SweepTest : public TransferSweep {
 protected:
  void SetUp() override { Prepare(); }
  // The rows of these lines: every row that breaks is listed, one line for a run of alike.
  void Sweep(std::initializer_list<int> conditions) {
    const long stride = StrideFromEnvironment(601);
    std::vector<std::string> broken;
    std::size_t rows = 0;
    for (int c : conditions) {
      const std::vector<SweepRow> table = Rows(c, stride);
      rows += table.size();
      const std::vector<std::string> lines = Broken(table);
      broken.insert(broken.end(), lines.begin(), lines.end());
    }
    std::string list;
    for (const std::string& line : broken) list += "\n  " + line;
    EXPECT_TRUE(broken.empty()) << "of " << rows << " rows (stride " << stride << "), broken:" << list;
  }
};

// One test a line condition (SweepConditions), so that they run side by side.
TEST_F(SweepTest, APromptLine) { Sweep({0}); }
TEST_F(SweepTest, ALine310MsLateFromTheHandshake) { Sweep({1}); }
TEST_F(SweepTest, ALine850MsLateFromTheHandshake) { Sweep({2}); }
TEST_F(SweepTest, ALine310MsLateFromThePasswordRead) { Sweep({3}); }
TEST_F(SweepTest, ALine850MsLateFromThePasswordRead) { Sweep({4}); }
TEST_F(SweepTest, ALine310MsLateFromAMiddleBlock) { Sweep({5}); }
TEST_F(SweepTest, ALine850MsLateFromAMiddleBlock) { Sweep({6}); }
TEST_F(SweepTest, ARadio450MsLate) { Sweep({7}); }
TEST_F(SweepTest, ARadio850MsLate) { Sweep({8}); }

}  // namespace

// Every read and write of the sweep (transfer_sweep.h) held to the radio's real memory: a stride
// of its positions, one test for each kind of line so that they run side by side. The stride is
// TALDRIN_SWEEP_STRIDE (default 401); bench/transfer_sweep runs every position.

#include "transfer_sweep.h"

namespace {

class SweepTest : public TransferSweep {
 protected:
  void SetUp() override { Prepare(); }
  // The rows of these lines: every row that breaks is listed, one line for a run of alike.
  void Sweep(std::initializer_list<int> conditions) {
    const long stride = StrideFromEnvironment(401);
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

TEST_F(SweepTest, APromptLine) { Sweep({0}); }
TEST_F(SweepTest, ALineLaggingFromTheHandshake) { Sweep({1, 2}); }
TEST_F(SweepTest, ALineLaggingFromThePasswordRead) { Sweep({3, 4}); }
TEST_F(SweepTest, ALineLaggingFromAMiddleBlock) { Sweep({5, 6}); }
TEST_F(SweepTest, ALateRadio) { Sweep({7, 8}); }

}  // namespace

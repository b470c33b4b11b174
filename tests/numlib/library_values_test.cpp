// The library's values do not change: every call of data/library_values.tsv (dense grids
// of levels and positions for every quantile and distribution function, the far tails and
// the noisy zone of the normal walk included) gives, through numlib-eval, the very digits
// the library gave before its searches skipped the positions of certain sign and before
// each plain distribution function became the evaluation of its prepared form. numlib-eval
// prints doubles with 17 and floats with 9 significant digits, so equal text is equal bits.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Expected {
  std::string call;
  std::string value;
};

std::vector<Expected> readTable() {
  std::vector<Expected> table;
  std::ifstream in(LIBRARY_VALUES_PATH);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    table.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return table;
}

TEST(LibraryValues, EveryTabulatedCallGivesTheSameDigits) {
  const std::vector<Expected> table = readTable();
  ASSERT_GT(table.size(), 38000u);

  std::string calls = ::testing::TempDir() + "library_values_XXXXXX";
  const int fd = ::mkstemp(calls.data());
  ASSERT_GE(fd, 0);
  ::close(fd);
  {
    std::ofstream out(calls);
    for (const Expected& e : table) out << e.call << '\n';
  }
  const std::string command = std::string(NUMLIB_EVAL_PATH) + " < " + calls;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::vector<std::string> values;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    std::string v(buffer);
    if (!v.empty() && v.back() == '\n') v.pop_back();
    values.push_back(v);
  }
  EXPECT_EQ(pclose(pipe), 0);
  std::remove(calls.c_str());

  ASSERT_EQ(values.size(), table.size());
  int shown = 0;
  long differing = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (values[i] == table[i].value) continue;
    ++differing;
    if (shown++ < 20) ADD_FAILURE() << table[i].call << ": " << values[i] << ", was " << table[i].value;
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace

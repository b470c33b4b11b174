// The numlib-eval tool, run as a program: one call on the command line, many from
// standard input.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "numlib/numlib.h"

namespace {

// What one run wrote to standard output, and its exit status. A status of −1 means there is no
// exit code to report: the input file or the pipe could not be made, or the program did not exit
// normally.
struct ToolRun {
  std::string output;
  int status;
};

// The shell splits the arguments into words and feeds the input from a file. With no input the
// file is empty, so a tool that reads it meets the end at once instead of waiting on a terminal.
ToolRun run(const std::string& arguments, const std::string& input = "") {
  // A file of this call's own: tests of this program run in parallel.
  std::string inputFile = ::testing::TempDir() + "numlib_eval_input_XXXXXX";
  // Replaces the XXXXXX in place, so inputFile holds the real name from here on.
  const int fd = ::mkstemp(inputFile.data());
  if (fd < 0) return ToolRun{"", -1};
  ::close(fd);
  // The temporary stream is closed at the end of this statement, so the text is on file before the
  // shell opens it.
  std::ofstream(inputFile) << input;
  const std::string command = std::string(NUMLIB_EVAL_PATH) + " " + arguments + " < " + inputFile + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ToolRun result{"", -1};
  if (pipe == nullptr) return result;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
  // Waits for the program to end; only then may its input file go. The result is a wait status,
  // which holds an exit code only if WIFEXITED says so.
  const int status = pclose(pipe);
  std::remove(inputFile.c_str());
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// 17 significant digits tell any two doubles apart and 9 any two floats, so equal text means equal
// values.
std::string printed(const char* format, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, v);
  return std::string(buffer) + "\n";
}

TEST(NumlibEval, OneCallOnTheCommandLine) {
  struct Case {
    const char* arguments;
    std::string expected;
  };
  // The expected values come from the library itself, so these cases check the reading of
  // arguments, the choice of function and the number of digits, not the numerics.
  const Case cases[] = {
      {"logGamma 10", printed("%.17g", numlib::logGamma(10))},
      {"normalQuantile 0.975", printed("%.9g", numlib::normalQuantile(0.975f))},
      {"betaQuantile 2 3 0.5", printed("%.17g", numlib::betaQuantile(2, 3, 0.5f))},
      {"chiSquareQuantile 101 0.99", printed("%.9g", numlib::chiSquareQuantile(101, 0.99f))},
      {"chiSquareQuantilePlotter 101 0.99", printed("%.9g", numlib::chiSquareQuantile(101, 0.99f))},
      {"chiSquareUpperQuantile 2 1e-6", printed("%.9g", numlib::chiSquareUpperQuantile(2, 1e-6f))},
      {"noncentralSnedecorQuantile 2 10 1 0.95", printed("%.9g", numlib::noncentralSnedecorQuantile(2, 10, 1, 0.95f))},
      {"studentQuantile -1 0.9", "nan\n"},
      {"weibullCdf 1.5 2 1", printed("%.17g", numlib::weibullCdf(1.5, 2, 1))},
      {"gumbelMaximumDensity -2 1 2", printed("%.17g", numlib::gumbelMaximumDensity(-2, 1, 2))},
      {"poissonCdf 3 2.5", printed("%.17g", numlib::poissonCdf(3, 2.5f))},
      {"normalCdf nan", "nan\n"},
  };
  for (const Case& c : cases) {
    const ToolRun r = run(c.arguments);
    EXPECT_EQ(r.status, 0) << c.arguments;
    EXPECT_EQ(r.output, c.expected) << c.arguments;
  }
}

TEST(NumlibEval, HypergeometricPrintsTheFlooredArguments) {
  const ToolRun r = run("hypergeometricCdf 2.7 10.9 50 8.5");
  EXPECT_EQ(r.status, 0);
  float r2 = 2.7f, n = 10.9f, K = 8.5f;
  const std::string value = printed("%.17g", numlib::hypergeometricCdf(r2, n, 50, K));
  // The newline that printed added is cut off, because the floored 2.7, 10.9 and 8.5 follow on the
  // same line.
  EXPECT_EQ(r.output, value.substr(0, value.size() - 1) + " 2 10 8\n");
}

TEST(NumlibEval, BadCallsOnTheCommandLineExitWithTwo) {
  // An unknown name, too few arguments, too many, one that is not a number, and two where gammaCdf
  // takes three.
  for (const char* arguments : {"noSuchOperation 1", "logGamma", "logGamma 1 2", "logGamma abc", "gammaCdf 1 2"}) {
    const ToolRun r = run(arguments);
    EXPECT_EQ(r.status, 2) << arguments;
    EXPECT_EQ(r.output, "") << arguments;
  }
}

TEST(NumlibEval, BatchFromStandardInputGoesOnAfterBadLines) {
  // Six lines in, the empty one included, give six lines out in the same order. A level of 0 is a
  // valid call whose answer is nan, and the bad lines leave the exit status at 0.
  const ToolRun r = run("", "logGamma 10\nnoSuchOperation 3\nnormalCdf 0\nlogGamma 1 2\n\nnormalQuantile 0\n");
  EXPECT_EQ(r.status, 0);
  const std::string expected = printed("%.17g", numlib::logGamma(10)) + "error: unknown operation: noSuchOperation\n" +
                               "0.5\n" + "error: logGamma takes 1 argument\n" + "error: empty call\n" + "nan\n";
  EXPECT_EQ(r.output, expected);
}

TEST(NumlibEval, CatalogueListsTheTwentyCodesWithActivitiesSymbolsAndNames) {
  const ToolRun r = run("--catalogue");
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // After the last pass start lies just behind the last newline, which is the end of the output
  // only if no unended text follows.
  for (std::size_t end; (end = r.output.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(r.output.substr(start, end - start));
  }
  EXPECT_EQ(start, r.output.size()) << "the last line is ended";
  // Stops the test here on a wrong count, since the indices below reach 19.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "1\tCTP\tn p\tBinomial");
  EXPECT_EQ(lines[3], "6\tCGTP\t\tNormal estándar");
  EXPECT_EQ(lines[7], "10\tCGTP\tw ß\tWeibull");
  EXPECT_EQ(lines[13], "16\tGTP\ta b τ\tBeta invertida");
  EXPECT_EQ(lines[19], "22\tCTP\tN1 N2 Θ\tSnedecor excéntrica");
}

// chiSquareQuantilePlotter, the name scripts used for the fractile searched for every Nu,
// is still there, and says that it is the same as chiSquareQuantile.
TEST(NumlibEval, HelpNamesEveryOperation) {
  const ToolRun r = run("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.output.find("chiSquareQuantilePlotter es otro nombre"), std::string::npos);
  for (const char* name :
       {"logGamma", "incompleteBeta", "binomialCdf", "normalCdf", "normalQuantile", "gammaCdf", "chiSquareQuantile",
        "chiSquareQuantilePlotter", "chiSquareUpperQuantile",
        "hypergeometricCdf", "studentCdf", "studentQuantile", "snedecorCdf", "snedecorQuantile", "betaQuantile",
        "noncentralChiSquareCdf", "noncentralSnedecorCdf", "noncentralStudentCdf", "noncentralChiSquareQuantile",
        "noncentralStudentQuantile", "noncentralSnedecorQuantile"}) {
    // The two spaces and the bracket pin the whole name: chiSquareQuantilePlotter alone would not
    // satisfy the search for chiSquareQuantile.
    EXPECT_NE(r.output.find(std::string("  ") + name + " ("), std::string::npos) << name;
  }
}

}  // namespace

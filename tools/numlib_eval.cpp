// numlib-eval: evaluates operations of the numerical library from the command line or,
// one call per line, from standard input. Its --help gives the format.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/distributions.h"
#include "command_line/command_line_answer.h"
#include "command_line/suite_programs.h"
#include "numlib/numlib.h"

namespace {

// How one operation is called: its number of arguments and a function from the parsed
// arguments to the output line.
struct Operation {
  // Compared with the first word of a call by exact, case-sensitive match, and printed as it
  // stands in the list of operations.
  const char* name;
  // Must cover every index that run uses: evaluate checks the argument count against it before the
  // call, and run then reads a[0] to a[arity - 1] with no check of its own.
  int arity;
  // Takes the arguments by non-const reference so that an operation can show what the library left
  // in them, as the hypergeometricCdf row does.
  std::function<std::string(std::vector<float>&)> run;
};

// Seventeen significant digits are enough to read the same double back. NaN is caught first
// because printf may spell it with a sign on some platforms.
std::string formatDouble(double v) {
  if (std::isnan(v)) return "nan";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// Nine significant digits are enough to read the same float back: 0.1f prints as 0.100000001. The
// widening to double is exact and changes no digit.
std::string formatFloat(float v) {
  if (std::isnan(v)) return "nan";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
  return buffer;
}

// Meant for library functions that return double. A float result would be widened and printed with
// digits it does not carry: 0.1f would come out as 0.10000000149011612.
template <class Fn>
Operation doubleResult(const char* name, int arity, Fn fn) {
  return {name, arity, [fn](std::vector<float>& a) { return formatDouble(fn(a)); }};
}

// The counterpart for functions that return float. A double result passed through here would be
// rounded to single precision before printing.
template <class Fn>
Operation floatResult(const char* name, int arity, Fn fn) {
  return {name, arity, [fn](std::vector<float>& a) { return formatFloat(fn(a)); }};
}

const std::vector<Operation>& operations() {
  using V = std::vector<float>;
  static const std::vector<Operation> table = {
      doubleResult("logGamma", 1, [](V& a) { return numlib::logGamma(a[0]); }),
      doubleResult("incompleteBeta", 3, [](V& a) { return numlib::incompleteBeta(a[0], a[1], a[2]); }),
      doubleResult("binomialCdf", 3, [](V& a) { return numlib::binomialCdf(a[0], a[1], a[2]); }),
      doubleResult("normalCdf", 1, [](V& a) { return numlib::normalCdf(a[0]); }),
      floatResult("normalQuantile", 1, [](V& a) { return numlib::normalQuantile(a[0]); }),
      doubleResult("gammaCdf", 3, [](V& a) { return numlib::gammaCdf(a[0], a[1], a[2]); }),
      floatResult("chiSquareQuantile", 2, [](V& a) { return numlib::chiSquareQuantile(a[0], a[1]); }),
      // The name the plotter's variant had when the calculator's returned the Wilson–Hilferty
      // value itself above 100 degrees of freedom; scripts still call it.
      floatResult("chiSquareQuantilePlotter", 2, [](V& a) { return numlib::chiSquareQuantile(a[0], a[1]); }),
      floatResult("chiSquareUpperQuantile", 2, [](V& a) { return numlib::chiSquareUpperQuantile(a[0], a[1]); }),
      {"hypergeometricCdf", 4,
       [](V& a) {
         const double v = numlib::hypergeometricCdf(a[0], a[1], a[2], a[3]);
         return formatDouble(v) + " " + formatFloat(a[0]) + " " + formatFloat(a[1]) + " " + formatFloat(a[3]);
       }},
      doubleResult("studentCdf", 2, [](V& a) { return numlib::studentCdf(a[0], a[1]); }),
      floatResult("studentQuantile", 2, [](V& a) { return numlib::studentQuantile(a[0], a[1]); }),
      doubleResult("snedecorCdf", 3, [](V& a) { return numlib::snedecorCdf(a[0], a[1], a[2]); }),
      floatResult("snedecorQuantile", 3, [](V& a) { return numlib::snedecorQuantile(a[0], a[1], a[2]); }),
      doubleResult("betaQuantile", 3, [](V& a) { return numlib::betaQuantile(a[0], a[1], a[2]); }),
      doubleResult("noncentralChiSquareCdf", 3, [](V& a) { return numlib::noncentralChiSquareCdf(a[0], a[1], a[2]); }),
      doubleResult("noncentralSnedecorCdf", 4,
                   [](V& a) { return numlib::noncentralSnedecorCdf(a[0], a[1], a[2], a[3]); }),
      doubleResult("noncentralStudentCdf", 3, [](V& a) { return numlib::noncentralStudentCdf(a[0], a[1], a[2]); }),
      floatResult("noncentralChiSquareQuantile", 3,
                  [](V& a) { return numlib::noncentralChiSquareQuantile(a[0], a[1], a[2]); }),
      floatResult("noncentralStudentQuantile", 3,
                  [](V& a) { return numlib::noncentralStudentQuantile(a[0], a[1], a[2]); }),
      floatResult("noncentralSnedecorQuantile", 4,
                  [](V& a) { return numlib::noncentralSnedecorQuantile(a[0], a[1], a[2], a[3]); }),
      // The closed forms and densities, in double precision.
      doubleResult("chiSquareCdf", 2, [](V& a) { return numlib::chiSquareCdf(a[0], a[1]); }),
      doubleResult("poissonCdf", 2, [](V& a) { return numlib::poissonCdf(a[0], a[1]); }),
      doubleResult("weibullCdf", 3, [](V& a) { return numlib::weibullCdf(a[0], a[1], a[2]); }),
      doubleResult("paretoCdf", 3, [](V& a) { return numlib::paretoCdf(a[0], a[1], a[2]); }),
      doubleResult("gumbelMinimumCdf", 3, [](V& a) { return numlib::gumbelMinimumCdf(a[0], a[1], a[2]); }),
      doubleResult("gumbelMaximumCdf", 3, [](V& a) { return numlib::gumbelMaximumCdf(a[0], a[1], a[2]); }),
      doubleResult("gammaDensity", 3, [](V& a) { return numlib::gammaDensity(a[0], a[1], a[2]); }),
      doubleResult("chiSquareDensity", 2, [](V& a) { return numlib::chiSquareDensity(a[0], a[1]); }),
      doubleResult("invertedGammaDensity", 3, [](V& a) { return numlib::invertedGammaDensity(a[0], a[1], a[2]); }),
      doubleResult("weibullDensity", 3, [](V& a) { return numlib::weibullDensity(a[0], a[1], a[2]); }),
      doubleResult("paretoDensity", 3, [](V& a) { return numlib::paretoDensity(a[0], a[1], a[2]); }),
      doubleResult("gumbelMinimumDensity", 3, [](V& a) { return numlib::gumbelMinimumDensity(a[0], a[1], a[2]); }),
      doubleResult("gumbelMaximumDensity", 3, [](V& a) { return numlib::gumbelMaximumDensity(a[0], a[1], a[2]); }),
  };
  return table;
}

// The operations and their numbers of arguments, for the end of the help text.
std::string operationList() {
  std::string list = "Operaciones (y su número de argumentos):\n";
  for (const Operation& op : operations()) list += "  " + std::string(op.name) + " (" + std::to_string(op.arity) + ")\n";
  return list;
}

// The suite's catalogue, one code a line, its fields separated by tabs: the code, the
// letters of the activities that serve it (C calculator, G plotter, T tables, P
// probabilities, - for none),
// the parameter symbols separated by blanks, and the name.
void printCatalogue() {
  for (const catalogue::Distribution& d : catalogue::distributions()) {
    std::string activities;
    if (d.serves.calculator) activities += 'C';
    if (d.serves.plotter) activities += 'G';
    if (d.serves.tables) activities += 'T';
    if (d.serves.probabilities) activities += 'P';
    if (activities.empty()) activities = "-";
    std::string symbols;
    for (std::size_t i = 0; i < d.parameterCount(); ++i) {
      if (i > 0) symbols += ' ';
      symbols += d.parameters[i].symbol;
    }
    std::printf("%d\t%s\t%s\t%.*s\n", d.code, activities.c_str(), symbols.c_str(), static_cast<int>(d.name.size()),
                d.name.data());
  }
}

// Accepts the text only if strtof consumed all of it: "1.5x" stops at the x and is refused. The
// value is overwritten even then, so callers must look at the result first.
bool parseFloat(const std::string& text, float& value) {
  // Without this test an empty text would pass as 0: strtof converts nothing and leaves end at the
  // start, which is also the end of the text.
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtof(text.c_str(), &end);
  // Values beyond the single-precision range come back as ±inf or 0 with ERANGE; they are
  // taken as the nearest single-precision value, as a float variable would hold them.
  return end == text.c_str() + text.size();
}

// Evaluates one call; on success returns true and the output line, else false and the error.
bool evaluate(const std::vector<std::string>& words, std::string& output) {
  // Reached from a blank line in batch mode; the command line calls evaluate with at least one
  // word.
  if (words.empty()) {
    output = "error: empty call";
    return false;
  }
  for (const Operation& op : operations()) {
    if (words[0] != op.name) continue;
    // The first word is the name, hence the minus one: "normalCdf 1 2" has three words, two
    // arguments against an arity of 1, and is refused.
    if (static_cast<int>(words.size()) - 1 != op.arity) {
      output = "error: " + words[0] + " takes " + std::to_string(op.arity) + " argument" + (op.arity == 1 ? "" : "s");
      return false;
    }
    // Made anew for each call, so changes the library makes to its arguments do not reach the next
    // one.
    std::vector<float> args(op.arity);
    for (int i = 0; i < op.arity; ++i) {
      // Argument i is word i + 1. The first bad one ends the call, and the operation is not run.
      if (!parseFloat(words[i + 1], args[i])) {
        output = "error: not a number: " + words[i + 1];
        return false;
      }
    }
    output = op.run(args);
    return true;
  }
  output = "error: unknown operation: " + words[0];
  return false;
}

// Splits at runs of white space, so repeated blanks and tabs yield no empty words, and the
// carriage return of a CR LF line is dropped too.
std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--catalogue") == 0) {
    printCatalogue();
    return 0;
  }
  // No operation's name starts with '-': such a first word is --help, --version or refused.
  if (argc > 1 && argv[1][0] == '-' && argv[1][1] != '\0') {
    return command_line::answerCommandLine(command_line::kNumlibEval, argc, argv, operationList()).value_or(0);
  }
  if (argc > 1) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    std::string output;
    if (!evaluate(words, output)) {
      std::fprintf(stderr, "%s\n", output.c_str());
      return 2;
    }
    std::printf("%s\n", output.c_str());
    return 0;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string output;
    evaluate(split(line), output);
    std::printf("%s\n", output.c_str());
    std::fflush(stdout);
  }
  return 0;
}

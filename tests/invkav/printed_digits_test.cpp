// Every digit the calculator prints for the answer of a search is true: within half a unit of
// its last place of the exact answer for the inputs as the calculator holds them. The exact
// answers of a grid of problems (the binomial p, n and r, the four hypergeometric counts,
// the Poisson r, the gamma shape, the chi-square and Student Nu, every Fisher-Snedecor N1,
// the beta and noncentral Student tables) were computed once with mpmath 1.3 at 50 digits
// by data/make_calculator_references.py and stand in data/calculator_references.tsv. For
// each problem the calculator runs as a user runs it, and its screen is read back:
//   - an answer in free format is true to its last printed digit; its check line shows a
//     value of F at the held answer: within half a unit of its last decimal of A, give or
//     take the slope of F times the resolution of the answer's digits;
//   - where no float gives A, the two neighbouring floats shown hold the root between them;
//   - a solution pair is the pair of whole numbers between which F passes A, and each line
//     shows F there true to its four decimals;
//   - where there is no root in the searched range the screen says why in a line;
//   - each row of a table shows its fractile true to its last digit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calculator_script.h"

namespace invkav_test {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

struct Problem {
  std::string kind;
  int code = 0;
  char key = '2';
  std::vector<std::string> inputs;
  // root and table: value, then slope or area; pair: value, then F.
  std::vector<std::pair<double, double>> references;
  std::string line;
};

std::vector<Problem> readProblems() {
  std::vector<Problem> problems;
  std::ifstream in(CALCULATOR_REFERENCES_PATH);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = split(line, '\t');
    if (fields.size() < 4) continue;
    Problem p{.kind = fields[0],
              .code = std::stoi(fields[1]),
              .key = fields[2][0],
              .inputs = split(fields[3], ','),
              .references = {},
              .line = line};
    if (fields.size() > 4 && !fields[4].empty()) {
      for (const std::string& ref : split(fields[4], ';')) {
        const std::size_t colon = ref.find(':');
        p.references.emplace_back(std::stod(ref.substr(0, colon)), std::stod(ref.substr(colon + 1)));
      }
    }
    problems.push_back(p);
  }
  return problems;
}

// A number as a screen shows it ("-.507159", "1.952618E-02", "5.000000074505806D-02") and
// the unit of its last digit.
struct Printed {
  double value = 0;
  double unit = 0;
};

std::optional<Printed> readNumber(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.find_first_not_of("0123456789.+-ED") != std::string::npos) return std::nullopt;
  std::string mantissa = text;
  int exponent = 0;
  try {
    if (const std::size_t e = text.find_first_of("ED"); e != std::string::npos) {
      mantissa = text.substr(0, e);
      exponent = std::stoi(text.substr(e + 1));
    }
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    std::string number = text;
    if (const std::size_t d = number.find('D'); d != std::string::npos) number[d] = 'E';
    return Printed{std::stod(number), std::pow(10.0, exponent - decimals)};
  } catch (...) {
    return std::nullopt;
  }
}

bool trueTo(const Printed& p, double exact) { return std::fabs(p.value - exact) <= 0.5 * p.unit * (1 + 1e-9); }

// The text after the last "= " of a line, up to its end or the given character.
std::string afterEquals(const std::string& line, char end = '\0') {
  std::string rest = line.substr(line.rfind("= ") + 2);
  if (end != '\0' && rest.find(end) != std::string::npos) rest = rest.substr(0, rest.find(end));
  return rest;
}

// The arguments between the parentheses of a pair line "Fh( 2 / 10 ; 100 ; 25 ) = 0.5217".
std::vector<std::string> arguments(const std::string& line) {
  const std::size_t open = line.find('(');
  const std::size_t close = line.find(')');
  std::string inside = line.substr(open + 1, close - open - 1);
  std::replace(inside.begin(), inside.end(), '/', ';');
  return split(inside, ';');
}

// Which argument of the pair lines is the searched one, by code and key.
std::size_t searchedArgument(int code, char key) {
  if (code == 1) return key == '3' ? 1 : 0;
  if (code == 3) return key == '2' ? 3 : key == '3' ? 1 : key == '4' ? 2 : 0;
  return 0;
}

double areaOf(const Problem& p) { return std::stod(p.inputs[0]); }

void checkRoot(const Problem& p, const std::vector<std::string>& lines) {
  std::vector<Printed> answers;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.rfind("La raíz está entre los valores vecinos", 0) == 0) {
      const std::vector<std::string> parts = split(line, '=');
      const double below = std::stod(parts[1].substr(0, parts[1].find(" y ")));
      const double above = std::stod(parts[2].substr(0, parts[2].size() - 1));
      const bool holds = std::any_of(p.references.begin(), p.references.end(),
                                     [&](const auto& r) { return below <= r.first && r.first <= above; });
      EXPECT_TRUE(holds) << line;
      answers.push_back({});
      continue;
    }
    if (line.rfind("La solución es", 0) != 0 && line.rfind("Otra solución es", 0) != 0) continue;
    const std::optional<Printed> x = readNumber(afterEquals(line));
    ASSERT_TRUE(x) << line;
    answers.push_back(*x);
    const auto nearest = std::min_element(p.references.begin(), p.references.end(), [&](const auto& a, const auto& b) {
      return std::fabs(a.first - x->value) < std::fabs(b.first - x->value);
    });
    EXPECT_TRUE(trueTo(*x, nearest->first)) << line << " (exact " << nearest->first << ")";
    // The check line two lines below (one for the Weibull-like layouts without the empty line).
    for (std::size_t j = i + 1; j < std::min(lines.size(), i + 3); ++j) {
      if (lines[j].rfind("es decir", 0) != 0) continue;
      const std::optional<Printed> y = readNumber(afterEquals(lines[j]));
      ASSERT_TRUE(y) << lines[j];
      const double allowed = 0.5 * y->unit + std::fabs(nearest->second) * x->unit * 1.01 + 1e-12;
      EXPECT_LE(std::fabs(y->value - areaOf(p)), allowed) << lines[j];
      break;
    }
  }
  EXPECT_EQ(answers.size(), p.references.size());
}

void checkPair(const Problem& p, const std::vector<std::string>& lines) {
  const auto solution = std::find(lines.begin(), lines.end(), "La solución es");
  ASSERT_NE(solution, lines.end());
  ASSERT_GE(lines.end() - solution, 4);
  std::vector<double> values;
  for (auto it = solution + 2; it != solution + 4; ++it) {
    const std::vector<std::string> args = arguments(*it);
    const std::optional<Printed> v = readNumber(args[searchedArgument(p.code, p.key)]);
    const std::optional<Printed> F = readNumber(afterEquals(*it));
    ASSERT_TRUE(v && F) << *it;
    values.push_back(v->value);
    const auto ref =
        std::find_if(p.references.begin(), p.references.end(), [&](const auto& r) { return r.first == v->value; });
    ASSERT_NE(ref, p.references.end()) << *it << " is not of the pair";
    EXPECT_TRUE(trueTo(*F, ref->second)) << *it << " (exact F " << ref->second << ")";
  }
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<double>{p.references[0].first, p.references[1].first}));
}

void checkNone(const std::vector<std::string>& lines) {
  EXPECT_TRUE(
      std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("La solución", 0) == 0; }));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("No ", 0) == 0; }));
}

void checkTable(const Problem& p, const std::vector<std::string>& rows) {
  std::size_t checked = 0;
  for (const auto& [area, fractile] : p.references) {
    for (const std::string& row : rows) {
      if (row.size() < 21) continue;
      const std::optional<Printed> A = readNumber(row.substr(0, 20));
      if (!A || std::fabs(A->value - area) > 0.5 * A->unit) continue;
      const std::optional<Printed> x = readNumber(row.substr(20));
      ASSERT_TRUE(x) << row;
      EXPECT_TRUE(trueTo(*x, fractile)) << row << " (exact " << fractile << ")";
      ++checked;
      break;
    }
  }
  EXPECT_EQ(checked, p.references.size());
}

TEST(PrintedDigits, EveryAnswerOfTheGridIsTrueToItsDigits) {
  const std::vector<Problem> problems = readProblems();
  ASSERT_GT(problems.size(), 250u);
  for (const Problem& p : problems) {
    SCOPED_TRACE(p.line.substr(0, 200));
    std::vector<std::string> typed = p.inputs;
    SectionScript run(p.code, p.key, typed);
    const std::vector<std::string> lines = run.linesSinceClear();
    if (p.kind == "root") checkRoot(p, lines);
    if (p.kind == "pair") checkPair(p, lines);
    if (p.kind == "none") checkNone(lines);
    if (p.kind == "table") checkTable(p, run.rows());
  }
}

// The cases of the report that found these faults, as the screen now shows them, with what it
// showed before. The references: mpmath 1.3, 50 digits, at the single-precision values of
// the inputs (the binomial and beta functions from the continued fraction of the incomplete
// beta function, the chi-square from gammainc, the noncentral Student from the integral over
// the normal variable, the hypergeometric from the exact sums of its terms).
struct ReportedCase {
  int code;
  char key;
  std::vector<std::string> inputs;
  // The screen row (from the last clear) and what it shows now.
  std::size_t row;
  std::string shown;
  const char* before;
  const char* reference;
};

TEST(PrintedDigits, TheReportedCases) {
  const ReportedCase cases[] = {
      // The binomial p: the scan's tolerance 1E−6, and Fb formed as 1 − I_p in a far lower tail.
      {1,
       '2',
       {".99999", "100", "0"},
       10,
       "La solución es p =  1.001363E-07",
       "p =  0 (check 1.00000)",
       "1.00136299571E-07"},
      {1, '2', {".999", "100", "0"}, 10, "La solución es p =  1.000482E-05", "9.918213E-06", "1.00048244123E-05"},
      {1, '2', {"1E-12", "1000", "1"}, 10, "La solución es p =  3.063637E-02", "2.979126E-02", ".0306363708161"},
      // The searches for Nu and N1: their tolerance .001, and check lines that contradicted A.
      {17, '2', {".99", "1"}, 6, "La solución es Nu =  3.540648E-02", "3.488649E-02", ".0354064753039"},
      {19, '2', {".0105", "5", ".01"}, 8, "La solución es N1 =  1.952619E-02", "1.854492E-02", ".0195261860694"},
      {17,
       '2',
       {".5", ".5"},
       8,
       "es decir F( .5 / 1.052072 ) = 0.5000",
       "Nu =  1.050782, check 0.5005",
       "1.0520715152"},
      // Digits a value does not have: the beta quantile printed with sixteen digits.
      {14,
       '2',
       {"1", "1", "1E-6", "0", "1"},
       7,
       " 0.000001            .000001",
       "7.629394644936838D-07",
       "9.99999997475E-07"},
      // The noncentral Student from δ ≈ 4096 on.
      {21, '2', {"10", "5000", ".5", "0", "1"}, 7, " 0.5                 5173.141", "No hay valor", "5173.14088148"},
      // The hypergeometric K where Fh lies near 1, and the Poisson r in far lower tails.
      {3,
       '2',
       {".999999", "1E7", "1000", "10"},
       10,
       "Fh( 10 / 1000 ; 10000000 ; 16052 ) = 1.0000",
       "16069/16070",
       "16052/16053"},
      {5, '3', {"1E-15", "100"}, 8, "Fpo( 32 / 100 ) = 0.0000", "35/34", "32/31"},
      {5, '3', {"1E-20", "100"}, 8, "Fpo( 23 / 100 ) = 0.0000", "no existe su fractil normal", "23/22 (z = -9.2623)"},
  };
  for (const ReportedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.inputs[0] << ": before " << c.before << ", exact "
                                    << c.reference);
    const SectionScript run(c.code, c.key, c.inputs);
    const std::vector<std::string> rows = run.rows();
    ASSERT_GT(rows.size(), c.row);
    EXPECT_EQ(rows[c.row], c.shown);
  }
}

}  // namespace
}  // namespace invkav_test

/*
 * Turns a table's kind and the letter of its variable into the Spanish texts and column widths of
 * the menu and the table. tableLayout builds names such as F(x) once and reuses them in the column
 * heads, the option line and the definitions, so these agree with each other. momentsLine then
 * takes the random variable's letter from the finished layout.
 */
#include "tabkav/table_layout.h"

#include "tabkav/table_number.h"

namespace tabkav {

namespace {

// The discrete and four-function tables fill 78 columns: the variable, P or f and F, and the
// G, H and J that take the widest values (a far tail's three-digit exponent, a negative H in
// exponent form). The two-function tables have room to spare.
const std::vector<int> kSixColumns = {10, 13, 13, 14, 14, 14};
// 12 + 3·16 = 60 columns, one width for each name a table without H and J lists.
const std::vector<int> kFourColumns = {12, 16, 16, 16};

std::string function(std::string_view name, std::string_view variable) {
  return std::string(name) + "(" + std::string(variable) + ")";
}

// Shifts each character by the distance from 'a' to 'A', so the variable must consist of the
// letters a to z: "t" gives "T".
std::string upper(std::string_view variable) {
  std::string out(variable);
  for (char& c : out) c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

TableLayout tableLayout(doublelib::TableKind kind, std::string_view variable) {
  const bool discrete = kind == doublelib::TableKind::Discrete;
  const bool moments = kind != doublelib::TableKind::TwoFunctions;
  TableLayout layout;
  layout.randomVariable = discrete ? "X" : upper(variable);
  const std::string v(variable);
  const std::string X = layout.randomVariable;
  const std::string P = function(discrete ? "P" : "f", v);
  const std::string F = function("F", v);
  const std::string G = function("G", v);
  const std::string H = function("H", v);
  const std::string J = function("J", v);

  layout.columns = {v, P, F, G};
  if (moments) {
    layout.columns.push_back(H);
    layout.columns.push_back(J);
    layout.optionLine = "    1 - Tabla de funciones " + P + ", " + F + ", " + G + ", " + H + " y " + J;
  } else {
    layout.optionLine = "    1 - Tabla de funciones " + P + ", " + F + " y " + G;
  }
  // Follows the same test as the columns, so that six names meet six widths and four names meet
  // four.
  layout.widths = moments ? kSixColumns : kFourColumns;

  // The discrete texts write r and k literally instead of using v, so they fit a discrete table
  // only while its variable is r.
  const std::string first = discrete ? P + " = Pr{X = r}" : P + " = densidad";
  layout.definitions = {first + "   " + F + " = Pr{" + X + " ≤ " + v + "}   " + G + " = 1 − " + F + " = Pr{" + X +
                        " > " + v + "}"};
  // H adds up the variable times its probability as far as v, and F is the probability of that
  // range, so H/F is the mean within it.
  const std::string conditional = "   (E[" + X + " | " + X + " ≤ " + v + "] = H/F)";
  if (discrete) {
    layout.definitions.push_back(H + " = Σ k·P(k) y " + J + " = Σ k²·P(k), sobre k ≤ r" + conditional);
  } else if (moments) {
    layout.definitions.push_back(H + " = ∫ u·f(u) du y " + J + " = ∫ u²·f(u) du, de −∞ a " + v + conditional);
  }
  return layout;
}

std::string momentsLine(const TableLayout& layout, const doublelib::Moments& moments) {
  const std::string& X = layout.randomVariable;
  const auto item = [](const std::string& name, const doublelib::Value& value) {
    return value ? name + " = " + tableText(value, "") : name + " no existe";
  };
  return item("E[" + X + "]", moments.mean) + "     " + item("E[" + X + "²]", moments.meanSquare);
}

}  // namespace tabkav

/*
 * Supplies the exact text that the tests expect on a section's option screen, looked up by
 * distribution code. One table, built on first use, holds the rows; most entries are assembled
 * from a title and its options, and one is written out in full. Tests take the rows to compare
 * with the screen, or the rows plus a closing empty line to compare with the text printed since
 * the last clear. The entries must stay in the order of the distribution catalogue, because a test
 * compares the two lists of codes position by position. Everything is inline, so several test
 * files can include it.
 */
#pragma once

// The option menu of every calculator section, as its screen rows from the first (the
// empty row after "C - Cancelar" not included), by distribution code.

#include <string>
#include <vector>

namespace invkav_test {

// The usual menu: an empty row, the title, an empty row, "DIGITA LA OPCION", an empty row,
// then each option row followed by an empty row, and last the cancel row.
inline std::vector<std::string> indentedMenu(const std::string& title, const std::vector<std::string>& options) {
  // The title is placed as it comes: its leading blanks are part of the argument, and nothing here
  // centres it. The same holds for the options, so the blanks in the table below are part of what
  // the tests compare.
  std::vector<std::string> rows = {"", title, "", "            DIGITA LA OPCION", ""};
  for (const std::string& option : options) {
    rows.push_back(option);
    // Adds an empty string, the blank row that separates this option from the next one or from the
    // cancel row. With two options the menu has 5 + 2·2 + 1 = 10 rows, with five it has 16.
    rows.emplace_back();
  }
  // Nothing follows this row, unlike the options. A blank added here would make the menu one row
  // too long for the screen comparison and be doubled by menuLines.
  rows.emplace_back("    C - Cancelar");
  return rows;
}

// The code is stored with the rows because the codes have gaps: 2, 4, 15 and 16 have no entry, so
// a position in the table says nothing about the code.
struct SectionMenu {
  int code;
  std::vector<std::string> rows;
};

// Gives a reference to the one table, which lives until the program ends, so callers may keep
// references to its entries while they loop.
inline const std::vector<SectionMenu>& sectionMenus() {
  // Being local and static, the table is built at the first call and not at program start, so it
  // is ready even if another file's static initialiser asks for it. The texts must match the
  // screen to the blank: option 2 of code 19 has double blanks around its y, and code 13 writes b
  // where the Gumbel menus write ß.
  static const std::vector<SectionMenu> kMenus = {
      {1, indentedMenu("          DISTRIBUCION BINOMIAL", {"    1 - Tabla de funciones P(r), F(r), G(r), H(r) y J(r)",
                                                           "    2 - Dada A = Fb(r/n,p), calcular p dados A, r y n",
                                                           "    3 - Dada A = Fb(r/n,p), calcular n dados A, r y p",
                                                           "    4 - Dada A = Fb(r/n,p), calcular r dados A, n y p"})},
      {3, indentedMenu("      DISTRIBUCION HIPERGEOMETRICA",
                       {"    1 - Tabla de funciones P(r), F(r), G(r), H(r), J(r)",
                        "    2 - Dada A = Fh(r/n,N,K), calcular K dados A, r, n y N",
                        "    3 - Dada A = Fh(r/n,N,K), calcular n dados A, r, N y K",
                        "    4 - Dada A = Fh(r/n,N,K), calcular N dados A, r, n y K",
                        "    5 - Dada A = Fh(r/n,N,K), calcular r dados A, n, N y K"})},
      {5, indentedMenu("        DISTRIBUCION DE POISSON", {"    1 - Tabla de funciones P(r), F(r), G(r), H(r), J(r)",
                                                           "    2 - Dada A = Fpo(r/m), calcular m dados A y r",
                                                           "    3 - Dada A = Fpo(r/m), calcular r dados A y m"})},
      {6, indentedMenu("      DISTRIBUCION NORMAL ESTANDAR", {"    1 - Tabla de funciones F(z), G(z), H(z), J(z)",
                                                              "    2 - Tabla de fractiles z dadas A = F(z)"})},
      // The one menu without a leading empty row and without indentation.
      {7,
       {"DISTRIBUCION NORMAL", "", "DIGITA LA OPCION", "", "1 - Tabla de funciones F(x), G(x), H(x), J(x)", "",
        "2 - Tabla de fractiles x dadas A = F(x)", "", "C - Cancelar"}},
      {8, indentedMenu("        DISTRIBUCION LOG-NORMAL", {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                                                           "    2 - Tabla de fractiles x dadas A = F(x)"})},
      {9, indentedMenu("           DISTRIBUCION GAMMA", {"    1 - Tabla de funciones F(x), G(x), H(x) y J(x)",
                                                         "    2 - Dada A = Fg(x/r,L), calcular L dados A, x y r",
                                                         "    3 - Dada A = Fg(x/r,L), calcular r dados A, x y L",
                                                         "    4 - Dada A = Fg(x/r,L), calcular x dados A, r y L"})},
      {10, indentedMenu("        DISTRIBUCION DE WEIBULL", {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                                                            "    2 - Dada A = Fw(x/w,ß) calcular ß dados A, x y w",
                                                            "    3 - Dada A = Fw(x/w,ß) calcular w dados A, x y ß",
                                                            "    4 - Dada A = Fw(x/w,ß) calcular x dados A, ß y w"})},
      {11,
       indentedMenu("    DISTRIBUCION DE GUMBEL DEL MINIMO", {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                                                              "    2 - Dada A = F(x/Θ,ß) calcular Θ dados A, x y ß",
                                                              "    3 - Dada A = F(x/Θ,ß) calcular ß dados A, x y Θ",
                                                              "    4 - Dada A = F(x/Θ,ß) calcular x dados A, Θ y ß"})},
      {12,
       indentedMenu("    DISTRIBUCION DE GUMBEL DEL MAXIMO", {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                                                              "    2 - Dada A = F(x/Θ,ß) calcular Θ dados A, x y ß",
                                                              "    3 - Dada A = F(x/Θ,ß) calcular ß dados A, x y Θ",
                                                              "    4 - Dada A = F(x/Θ,ß) calcular x dados A, Θ y ß"})},
      {13, indentedMenu("         DISTRIBUCION DE PARETO", {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                                                            "    2 - Dada A = F(x/Θ,b) calcular Θ dados A, x y b",
                                                            "    3 - Dada A = F(x/Θ,b) calcular b dados A, x y Θ",
                                                            "    4 - Dada A = F(x/Θ,b) calcular x dados A, Θ y b"})},
      {14, indentedMenu("         DISTRIBUCION BETA (0;1)", {"    1 - Tabla de funciones F(x), G(x), H(x), J(x)",
                                                             "    2 - Dada A = F(x/a,b) calcular x dados A, a y b"})},
      {17, indentedMenu("       DISTRIBUCION CHI-CUADRADO", {"    1 - Tabla de funciones F(x), G(x), H(x) y J(x)",
                                                             "    2 - Dada A = F(x/Nu), calcular Nu dados A y x",
                                                             "    3 - Dada A = F(x/Nu), calcular x dados A y Nu"})},
      {18, indentedMenu("        DISTRIBUCION DE STUDENT",
                        {"    1 - Tabla de funciones F(t) y G(t)", "    2 - Dada A = F(t/Nu), calcular Nu dados A y t",
                         "    3 - Dada A = F(t/Nu), calcular t dados A y Nu"})},
      {19, indentedMenu("    DISTRIBUCION DE FISHER-SNEDECOR",
                        {"    1 - Tabla de funciones F(y) y G(y)",
                         "    2 - Dada A = F(y/ N1, N2=α.N1), calcular N1 dados A, y  y  α",
                         "    3 - Dada A = F(y/N1,N2), calcular y dados A, N1 y N2"})},
      {20, indentedMenu(
               "  DISTRIBUCION CHI-CUADRADO EXCENTRICA",
               {"    1 - Tabla de funciones F(y) y G(y)", "    2 - Dada A = F(y/NU,Θ), calcular y dados A, NU y Θ"})},
      {21, indentedMenu(
               "   DISTRIBUCION DE STUDENT EXCENTRICA",
               {"    1 - Tabla de funciones F(y) y G(y)", "    2 - Dada A = F(y/NU,Θ), calcular y dados A, NU y Θ"})},
      {22, indentedMenu("  DISTRIBUCION DE SNEDECOR EXCENTRICA",
                        {"    1 - Tabla de funciones F(y) y G(y)",
                         "    2 - Dada A = F(y/N1,N2,Θ), calcular y dados A, N1, N2 y Θ"})},
  };
  return kMenus;
}

// The menu rows of a code (empty for a code without a section).
inline std::vector<std::string> menuRows(int code) {
  // A plain walk from the first entry; with a code entered twice, the later entry would never be
  // found.
  for (const SectionMenu& menu : sectionMenus()) {
    // Returns a copy, so a caller can add to the rows without changing the shared table.
    if (menu.code == code) return menu.rows;
  }
  // An unknown code is not reported. A test that passes a wrong code sees an empty menu and fails
  // only at its own comparison.
  return {};
}

// The lines printed since the menu cleared the screen: its rows and the cursor's line
// after the last one.
inline std::vector<std::string> menuLines(int code) {
  // Works on its own copy, which is what allows the line below to be added.
  std::vector<std::string> lines = menuRows(code);
  // The newline after the cancel row leaves the cursor on a fresh line, which counts as printed
  // but is not a menu row. Code 5 has 12 rows and so gives 13 lines; a code without a menu gives a
  // single empty line, not an empty list.
  lines.emplace_back();
  return lines;
}

}  // namespace invkav_test

// The screens of the dialogues that solve for a parameter, one row per code and key: the
// lines typed, and the screen's rows from the first on as they stand at the key wait.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_script.h"

namespace invkav_test {
namespace {

struct ScreenCase {
  int code;
  char key;
  std::vector<std::string> typed;
  std::vector<std::string> rows;
};

// The heading does not end its line: the dialogue's first line continues it.
ScreenCase chiSquareNu(const char* A, const char* x, const char* solution, const char* check) {
  return {17,
          '2',
          {A, x},
          {"DISTRIBUCION CHI-CUADRADO.  Calcularemos Nu, dados A y x.", "",
           std::string("Probabilidad acumulada izquierda A = F(x/Nu) = ") + A, "",
           std::string("Valor de la variable x = ") + x, "", solution, "", check, ""}};
}

ScreenCase studentNu(const char* A, const char* t, const char* solution, const char* check) {
  return {18,
          '2',
          {A, t},
          {"DISTRIBUCION DE STUDENT.  Calcularemos Nu, dados A y t.", "",
           std::string("Probabilidad acumulada izquierda A = F(t/Nu) = ") + A, "",
           std::string("Valor de la variable t = ") + t, "", solution, "", check, ""}};
}

ScreenCase fisherN1(const char* A, const char* y, const char* alpha, const char* solution, const char* check) {
  return {19,
          '2',
          {A, y, alpha},
          {"DISTRIBUCION DE FISHER-SNEDECOR.  Calcularemos N1, dados A, y y α (N2=α.N1).", "",
           std::string("Probabilidad acumulada izquierda A = F(y/N1,N2) = ") + A, "",
           std::string("Valor de la variable y = ") + y, "", std::string("Relación entre N2 y N1, α = ") + alpha, "",
           solution, "", check, ""}};
}

TEST(SolutionScreens, ParameterFromAAndTheValueOfTheVariable) {
  const ScreenCase cases[] = {
      chiSquareNu(".95", "3.841", "La solución es Nu =  .9996232", "es decir F( 3.841 / .9996232 ) = 0.9500"),
      chiSquareNu(".5", "5", "La solución es Nu =  5.650393", "es decir F( 5 / 5.650393 ) = 0.5001"),
      chiSquareNu(".05", "10", "La solución es Nu =  18.83948", "es decir F( 10 / 18.83948 ) = 0.0500"),
      studentNu(".95", "2.015", "La solución es Nu =  5.000365", "es decir F( 2.015 / 5.000365 ) = 0.9500"),
      studentNu(".9", "2", "La solución es Nu =  1.766987", "es decir F( 2 / 1.766987 ) = 0.9000"),
      // Fractional degrees of freedom are printed as they are.
      studentNu(".7", "1", "La solución es Nu =  .5062678", "es decir F( 1 / .5062678 ) = 0.6999"),
      studentNu(".3", "-1", "La solución es Nu =  .5062692", "es decir F(-1 / .5062692 ) = 0.3001"),
      // N1 and N2 = α·N1 side by side, with only the free format's blanks between them.
      fisherN1(".95", "2", "1", "La solución es N1 =  23.45971", "es decir F( 2 / 23.45971  23.45971 ) = 0.9500"),
      fisherN1(".9", "3", "1", "La solución es N1 =  6.174551", "es decir F( 3 / 6.174551  6.174551 ) = 0.9000"),
      fisherN1(".8", "2", "3", "La solución es N1 =  2.485586", "es decir F( 2 / 2.485586  7.456758 ) = 0.8000"),
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " " << c.rows[c.rows.size() - 4]);
    SectionRun r(c.code);
    r.key(std::string(1, c.key)).lines(c.typed);
    EXPECT_EQ(r.run(), Ending::InputEnded);  // at the key wait
    EXPECT_EQ(firstRows(r.s, c.rows.size()), c.rows);
  }
}

}  // namespace
}  // namespace invkav_test

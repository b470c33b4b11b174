/*
 * Holds the constant descriptions from which the suite's help texts are made. Entries for files
 * and variables are defined once and copied into the lists of the programs that use them; each
 * ProgramUsage then refers to its lists through spans. Since spans and string views own nothing,
 * whatever they refer to must last for the whole run, which the namespace-scope arrays and the
 * literals do. suitePrograms hands out pointers to the descriptions in a fixed order.
 */
#include "command_line/suite_programs.h"

#include <array>

namespace command_line {

namespace {

// The files and variables of the suite, each said once; every program lists those it uses.
constexpr UsageEntry kTrans{"TRANS",
                            "el archivo de intercambio, en la carpeta actual: la distribución elegida, que cada "
                            "programa lee y borra al iniciarse y escribe para el programa siguiente"};
// The folder named here is the one kGraphFolder describes, so a program that lists this entry
// lists that variable too. kTableFiles and kTableFolder go together in the same way.
constexpr UsageEntry kGraphFiles{"graph-NNN.png",
                                 "cada gráfica dibujada (640 x 350 puntos), en la carpeta de GRAFKAV_PNG_DIR: "
                                 "graph-001.png, graph-002.png, ..., numeradas después de la más alta que ya haya; "
                                 "nunca se sobrescribe un archivo"};
constexpr UsageEntry kTableFiles{"tabla-NNN.csv",
                                 "cada tabla impresa, en la carpeta de KAV_TABLE_DIR: tabla-001.csv, ..., con la "
                                 "misma numeración (UTF-8, comas, punto decimal)"};
// The folder comes from the same variable as for graph-NNN.png, which is why kProbkavVariables
// takes kGraphFolder.
constexpr UsageEntry kProbabilityFiles{"probabilidad-NNN.png, .svg, .pdf",
                                       "cada gráfica de probabilidades, al dejarla, en la carpeta de GRAFKAV_PNG_DIR: "
                                       "probabilidad-001.png, .svg y .pdf con un mismo número, después del más alto "
                                       "que ya haya; nunca se sobrescribe un archivo"};
// Listed by the four programs that return to the menu, and not by KAV, which is the menu itself.
constexpr UsageEntry kMenuProgram{"KAV_PROGRAM",
                                  "ruta completa del menú que se inicia al terminar (por omisión, el KAV de la "
                                  "misma carpeta que el programa)"};
constexpr UsageEntry kGraphFolder{"GRAFKAV_PNG_DIR", "carpeta donde se guarda cada gráfica como graph-NNN.png"};
constexpr UsageEntry kTableFolder{"KAV_TABLE_DIR", "carpeta donde se guarda cada tabla como tabla-NNN.csv"};

// An empty name means starting the program without arguments: the help then shows the bare program
// name.
constexpr UsageEntry kInteractiveForms[] = {{"", "inicia el programa en la terminal (80 x 25 como mínimo)"}};

// Adjacent literals are joined into one, so only the comma after "al terminar." separates the two
// paragraphs. Without it they would merge into one and still compile.
constexpr std::string_view kKavParagraphs[] = {
    "Inicie KAV en la carpeta donde quiera trabajar: allí se escribe el archivo TRANS. KAV inicia el INVKAV, el "
    "GRAFKAV, el TABKAV o el PROBKAV que están en su misma carpeta (nunca los busca en el PATH ni en la carpeta actual), y "
    "ellos vuelven a iniciar KAV al terminar.",
    "La tecla A del menú elige una carpeta donde guardar las gráficas y las tablas de la sesión: pone "
    "GRAFKAV_PNG_DIR y KAV_TABLE_DIR para los programas que inicia."};
constexpr UsageEntry kKavFiles[] = {kTrans, kGraphFiles, kTableFiles};
constexpr UsageEntry kKavVariables[] = {kGraphFolder, kTableFolder};

// The calculator and the function tables both print tables.
constexpr UsageEntry kTablePrinterFiles[] = {kTrans, kTableFiles};
constexpr UsageEntry kTablePrinterVariables[] = {kMenuProgram, kTableFolder};

constexpr UsageEntry kGrafkavFiles[] = {kTrans, kGraphFiles};
constexpr UsageEntry kGrafkavVariables[] = {kMenuProgram, kGraphFolder};

constexpr UsageEntry kProbkavFiles[] = {kTrans, kProbabilityFiles};
constexpr UsageEntry kProbkavVariables[] = {kMenuProgram, kGraphFolder};

// Each name is put after the program's name in the help: "numlib-eval NOMBRE ARG...", then
// "numlib-eval" alone, then "numlib-eval --catalogue".
constexpr UsageEntry kNumlibEvalForms[] = {
    {"NOMBRE ARG...", "evalúa una operación y escribe su resultado"},
    {"", "lee llamadas «NOMBRE ARG...» de la entrada estándar, una por renglón"},
    {"--catalogue", "escribe el catálogo de códigos de la suite, uno por renglón"}};
// The %.17g and %.9g are words for the reader, not formats in use here: 17 and 9 significant
// digits are enough to read a double and a float back unchanged.
constexpr std::string_view kNumlibEvalParagraphs[] = {
    "Los argumentos se leen como números de simple precisión (se aceptan nan e inf), en el orden de la "
    "biblioteca. Un resultado doble se escribe con %.17g y uno simple con %.9g; «nan» quiere decir que no se "
    "halló valor. hypergeometricCdf escribe su resultado seguido de r, n y K truncados.",
    "En la entrada estándar, una llamada errónea da un renglón que empieza por «error:» y se siguen leyendo las "
    "demás; el estado de salida es 0. En la línea de órdenes, una llamada errónea termina con estado 2.",
    "chiSquareQuantile es el fractil ji-cuadrado por búsqueda para todo Nu, el que usan la calculadora y el "
    "graficador; chiSquareQuantilePlotter es otro nombre de la misma operación. chiSquareUpperQuantile da el "
    "fractil de la cola superior Q (1 - Q en doble precisión)."};

}  // namespace

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// is otherwise private to its source file. Designated initializers must keep the member order of
// ProgramUsage, and members left out keep their empty defaults. Without a menuActivity the help
// omits the paragraph about being started by KAV. The summary follows "KAV: ", hence its
// lower-case start.
const ProgramUsage kKav{
    .name = "KAV",
    .summary = "el menú de la suite KAV de distribuciones de probabilidad. Se elige una de las 20 distribuciones "
               "y una actividad (calculadora inversa, gráfica de la densidad o tabla de funciones), y KAV inicia "
               "el programa que la atiende.",
    .forms = kInteractiveForms,
    .paragraphs = kKavParagraphs,
    .files = kKavFiles,
    .variables = kKavVariables,
};

// A menuActivity makes helpText add the paragraph on TRANS and the return to the menu. It lands in
// mid-sentence, "con la actividad 1 (calculadora inversa): lee de TRANS", so it takes no full
// stop.
const ProgramUsage kInvkav{
    .name = "INVKAV",
    .summary = "la calculadora inversa de la suite KAV: dada una probabilidad acumulada A y todas las cantidades "
               "de una distribución menos una, calcula la que falta; imprime también tablas de fractiles.",
    .forms = kInteractiveForms,
    .menuActivity = "1 (calculadora inversa)",
    .files = kTablePrinterFiles,
    .variables = kTablePrinterVariables,
};

// The count of distributions and the screen size are plain text here; nothing derives them from
// the plotter, so they have to be changed by hand along with it.
const ProgramUsage kGrafkav{
    .name = "GRAFKAV",
    .summary = "el graficador de la suite KAV: dibuja la función de densidad de 14 distribuciones en una "
               "pantalla gráfica de 640 x 350 puntos.",
    .forms = kInteractiveForms,
    .menuActivity = "2 (gráfica de la densidad)",
    .files = kGrafkavFiles,
    .variables = kGrafkavVariables,
};

const ProgramUsage kTabkav{
    .name = "TABKAV",
    .summary = "las tablas de funciones de la suite KAV: P(r) o f(x), F, G, H y J de las 20 distribuciones en "
               "una serie de valores de la variable.",
    .forms = kInteractiveForms,
    .menuActivity = "3 (tabla de funciones)",
    .files = kTablePrinterFiles,
    .variables = kTablePrinterVariables,
};

const ProgramUsage kProbkav{
    .name = "PROBKAV",
    .summary = "las probabilidades de la suite KAV: P(X ≤ x), P(X > x), P(a ≤ X ≤ b), las dos colas y P(X = r) "
               "de las 20 distribuciones, o el valor dada una probabilidad, con la región sombreada en su gráfica.",
    .forms = kInteractiveForms,
    .menuActivity = "4 (probabilidades y su gráfica)",
    .files = kProbkavFiles,
    .variables = kProbkavVariables,
};

// With no menu activity, files or variables, the help goes from the ways of starting straight to
// these paragraphs.
const ProgramUsage kNumlibEval{
    .name = "numlib-eval",
    .summary = "evalúa operaciones de la biblioteca de simple precisión de la suite KAV, para guiones, "
               "comprobaciones y comparaciones con otras herramientas.",
    .forms = kNumlibEvalForms,
    .paragraphs = kNumlibEvalParagraphs,
};

std::span<const ProgramUsage* const> suitePrograms() {
  // Static, because the returned span only refers to the array and must stay valid after the call.
  static constexpr std::array programs{&kKav, &kInvkav, &kGrafkav, &kTabkav, &kProbkav, &kNumlibEval};
  return programs;
}

}  // namespace command_line

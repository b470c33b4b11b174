/*
 * Draws the suite's menu and turns key presses into a distribution code and an activity. runMenu
 * holds the state between keys (highlighted index, typed code, message, pending question to
 * leave), redraws the whole list with drawList on each turn and then acts on one key. Typed codes
 * go through typedDistribution, both to move the highlight and to be accepted on Enter. Enter
 * hands the highlighted distribution to chooseActivity, which either names an activity, ending the
 * loop with a Choice, or returns nothing, so the list comes back with its highlight kept.
 */
#include "kav/menu_screens.h"

#include <algorithm>
#include <span>
#include <string>

#include "catalogue/distributions.h"
#include "kav/saved_work.h"
#include "system/utf8.h"
#include "system/word_wrap.h"
#include "dialogue/number_parser.h"

namespace kav {

namespace {

using catalogue::Distribution;

constexpr int kNormalFg = 7;
constexpr int kNormalBg = 1;
constexpr int kListTop = 6;
// Two columns of ten fill rows 6 to 15, right above the legend on row 16, so the list has room for
// 20 distributions at most.
constexpr int kPerColumn = 10;
constexpr int kColumnStart[2] = {5, 43};
constexpr int kCodeRow = 21;
constexpr int kMessageRow = 22;
constexpr int kNoticeRow = 23;
// From column 5, 75 characters end at column 79, within an 80-column screen.
constexpr int kNoticeWidth = 75;
// A code as typed: digits and a point ("2.5" is refused as such, not read as 25).
constexpr std::size_t kLongestTypedCode = 5;

// Counts characters, not bytes, so accented names still line up; a text longer than the width is
// left uncut.
std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  const std::size_t length = platform::utf8Length(text);
  if (length < width) out.append(width - length, ' ');
  return out;
}

// The letter of each activity in the list, in the order the list shows them.
struct ActivityFlag {
  Activity activity;
  char letter;
};

constexpr ActivityFlag kActivityFlags[] = {
    {Activity::Calculator, 'C'},
    {Activity::Plotter, 'G'},
    {Activity::Tables, 'T'},
    {Activity::Probabilities, 'P'},
};

std::string itemText(const Distribution& d) {
  std::string code = std::to_string(d.code);
  // Right-aligns the code in three places (10 becomes " 10"). The subtraction is unsigned, so a
  // code must not have more than three digits.
  code.insert(0, 3 - code.size(), ' ');
  std::string flags;
  for (const ActivityFlag& flag : kActivityFlags) {
    if (!flags.empty()) flags += ' ';
    // An activity that is not offered leaves a blank, which keeps each letter in its own column:
    // without the plotter the flags read "C   T P".
    flags += d.servedBy(flag.activity) ? flag.letter : ' ';
  }
  return code + "  " + padded(d.name, 24) + flags;
}

// The activities a distribution may offer: the key that chooses each, and its line.
struct ActivityLine {
  Activity activity;
  char32_t key;
  std::string_view text;
};

// The digit inside each text must match its key; nothing else ties the two together.
constexpr ActivityLine kActivityLines[] = {
    {Activity::Calculator, U'1', "    1 - Calculadora inversa: parámetros, tamaños y tablas de fractiles"},
    {Activity::Plotter, U'2', "    2 - Gráfica de la función de densidad f(x)"},
    {Activity::Tables, U'3', "    3 - Tabla de funciones: P o f, F, G, H y J en una serie de valores"},
    {Activity::Probabilities, U'4', "    4 - Probabilidades y su gráfica: colas, intervalos y valores dada P"},
};

void printAt(platform::Console& console, int row, int col, std::string_view text) {
  console.locate(row, col);
  console.print(text);
}

void drawList(platform::Console& console, int selected, const std::string& typed, const std::string& message,
              const std::string& notice) {
  const auto list = catalogue::distributions();
  console.setColours(kNormalFg, kNormalBg);
  console.clear();
  printAt(console, 2, 15, "SUITE KAV  -  DISTRIBUCIONES DE PROBABILIDAD");
  printAt(console, 4, 5, "Elija una distribución:");
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    // Index 13, for example, falls in column 1 at row 6 + 3 = 9.
    const int column = i / kPerColumn;
    if (i == selected) console.setColours(kNormalBg, kNormalFg);
    printAt(console, kListTop + i % kPerColumn, kColumnStart[column], itemText(list[static_cast<std::size_t>(i)]));
    console.setColours(kNormalFg, kNormalBg);
  }
  printAt(console, 16, 5, "C = calculadora inversa  G = gráfica de la densidad  T = tabla de funciones");
  printAt(console, 17, 5, "P = probabilidades y su gráfica");
  // The line is built anew at each drawing, so a folder just chosen shows as soon as the list
  // returns.
  printAt(console, 18, 5, savedWorkLine());
  printAt(console, 19, 5, "Flechas: elegir   Enter: aceptar   A: carpeta para guardar   S: salir");
  printAt(console, 20, 5, "También puede escribir el código de la distribución y pulsar Enter.");
  printAt(console, kMessageRow, 5, message);
  int row = kNoticeRow;
  for (const std::string& line : platform::wrapWords(notice, kNoticeWidth)) {
    // Lines of the notice that would fall below the screen are dropped.
    if (row > platform::TextScreen::kRows) break;
    printAt(console, row++, 5, line);
  }
  // Printed last, out of row order, so that the cursor is left after the typed code.
  printAt(console, kCodeRow, 5, "Código: " + typed);
}

int indexOfCode(int code) {
  const auto list = catalogue::distributions();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].code == code) return static_cast<int>(i);
  }
  // An unknown code falls back to the first entry, so the result can index any list that is not
  // empty.
  return 0;
}

// The distribution a typed code names exactly, or nullptr ("2.5", "1.2.3" and "25" name none).
const Distribution* typedDistribution(const std::string& typed) {
  const std::optional<float> value = dialogue::parseTypedNumber(typed);
  // An empty text names nothing, whatever the parser makes of it.
  return value && !typed.empty() ? catalogue::find(*value) : nullptr;
}

// The highlight as a code is typed: on the distribution the code names so far, else where
// it was.
int followTypedCode(const std::string& typed, int selected) {
  const Distribution* d = typedDistribution(typed);
  return d == nullptr ? selected : indexOfCode(d->code);
}

constexpr const char* kLeaveQuestion = "¿Salir de la suite? Pulse S para salir; cualquier otra tecla sigue aquí.";

// The activities screen. Returns nothing when the user goes back to the list.
std::optional<Activity> chooseActivity(platform::Console& console, const Distribution& d) {
  console.setColours(kNormalFg, kNormalBg);
  console.clear();
  printAt(console, 2, 5, "Distribución: " + std::string(d.name) + " (código " + std::to_string(d.code) + ")");
  printAt(console, 4, 1, "            DIGITA LA OPCION");
  int row = 6;
  for (const ActivityLine& line : kActivityLines) {
    // Skipped lines leave no gap, but the others keep their digits: without the plotter the screen
    // offers 1, 3 and 4.
    if (!d.servedBy(line.activity)) continue;
    printAt(console, row, 1, line.text);
    row += 2;
  }
  printAt(console, row, 1, "    C - Volver a la lista de distribuciones");
  for (;;) {
    const platform::Key key = console.readKey();
    if (key.kind == platform::KeyKind::Character) {
      for (const ActivityLine& line : kActivityLines) {
        // The service is tested again here, so the digit of a line that was not shown does
        // nothing.
        if (d.servedBy(line.activity) && key.ch == line.key) return line.activity;
      }
    }
    if (platform::isLetterKey(key, 'C') || key.kind == platform::KeyKind::Escape) return std::nullopt;
  }
}

}  // namespace

std::optional<Choice> runMenu(platform::Console& console, int selectedCode, const std::string& notice,
                              const std::function<void(int code)>& marked) {
  const int count = static_cast<int>(catalogue::distributions().size());
  int selected = indexOfCode(selectedCode);
  std::string typed;
  std::string message;
  bool askingToLeave = false;
  for (;;) {
    // The mark is armed before the list shows the highlight: a signal that comes once the
    // student sees a code leaves that code, never the one highlighted before it.
    if (marked) marked(catalogue::distributions()[static_cast<std::size_t>(selected)].code);
    // The question to leave takes the place of the message, as both use the same row.
    drawList(console, selected, typed, askingToLeave ? kLeaveQuestion : message, notice);
    // A message lasts for one drawing: the next key removes it.
    message.clear();
    const platform::Key key = console.readKey();
    // The key that answers the question is used up: Down, for example, only withdraws it and does
    // not move the highlight.
    if (askingToLeave) {
      if (platform::isLetterKey(key, 'S')) return std::nullopt;
      askingToLeave = false;  // any other key stays in the menu
      continue;
    }
    using platform::KeyKind;
    switch (key.kind) {
      case KeyKind::Up:
        selected = std::max(0, selected - 1);
        // Moving the highlight drops the typed code, which Enter would otherwise prefer to the
        // highlighted entry.
        typed.clear();
        break;
      case KeyKind::Down:
        selected = std::min(count - 1, selected + 1);
        typed.clear();
        break;
      case KeyKind::Left:
        // One column is ten entries, clamped at the ends: from index 13 Left goes to 3, and from
        // index 3 it goes to 0.
        selected = std::max(0, selected - kPerColumn);
        typed.clear();
        break;
      case KeyKind::Right:
        selected = std::min(count - 1, selected + kPerColumn);
        typed.clear();
        break;
      case KeyKind::Home:
      case KeyKind::PageUp:
        selected = 0;
        typed.clear();
        break;
      case KeyKind::End:
      case KeyKind::PageDown:
        selected = count - 1;
        typed.clear();
        break;
      case KeyKind::Backspace:
        if (!typed.empty()) typed.pop_back();
        selected = followTypedCode(typed, selected);
        break;
      case KeyKind::Escape:
        if (typed.empty()) {
          askingToLeave = true;
        } else {
          typed.clear();
        }
        break;
      case KeyKind::Enter: {
        // The typed code decides, not the highlight, which may still stand on an earlier match:
        // after "25" it can rest on code 2, and Enter must refuse 25 rather than open 2.
        if (!typed.empty()) {
          const Distribution* d = typedDistribution(typed);
          if (d == nullptr) {
            message = "No hay ninguna distribución con el código " + typed + ".";
            typed.clear();
            // Leaves only the switch; the next turn of the loop draws the message.
            break;
          }
          selected = indexOfCode(d->code);
          typed.clear();
        }
        const Distribution& d = catalogue::distributions()[static_cast<std::size_t>(selected)];
        if (const std::optional<Activity> activity = chooseActivity(console, d)) return Choice{d.code, *activity};
        break;
      }
      case KeyKind::Character:
        if ((key.ch >= U'0' && key.ch <= U'9') || key.ch == U'.') {
          // Characters past the fifth are ignored. Only digits and the point reach this line, so
          // the cast to char loses nothing.
          if (typed.size() < kLongestTypedCode) typed.push_back(static_cast<char>(key.ch));
          selected = followTypedCode(typed, selected);
        } else if (platform::isLetterKey(key, 'S')) {
          askingToLeave = true;
        } else if (platform::isLetterKey(key, 'A')) {
          chooseSavedWorkFolder(console);
          typed.clear();
        }
        break;
      default: break;
    }
  }
}

}  // namespace kav

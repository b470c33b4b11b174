#include "kav/saved_work.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "dialogue/picture_folder.h"
#include "dialogue/table_file.h"
#include "system/files.h"
#include "system/system_reason.h"
#include "system/utf8.h"
#include "system/word_wrap.h"

namespace kav {

namespace {

constexpr int kTextWidth = 75;
constexpr std::size_t kLongestShownPath = 44;

void printAt(platform::Console& console, int row, int col, std::string_view text) {
  console.locate(row, col);
  console.print(text);
}

// Returns the first row below the text, from which the caller places its next paragraph.
int printWrapped(platform::Console& console, int row, std::string_view text) {
  for (const std::string& line : platform::wrapWords(text, kTextWidth)) printAt(console, row++, 5, line);
  return row;
}

// A path as the list shows it: its control characters as escapes (a path set from outside
// may hold a line end), and when too long for its line, its end, the part that tells folders
// apart.
std::string shownPath(const std::string& folder, std::size_t longest = kLongestShownPath) {
  const std::string path = platform::visibleText(folder);
  const std::size_t length = platform::utf8Length(path);
  if (length <= longest) return path;
  std::size_t drop = 0;
  for (std::size_t skipped = 0; skipped < length - longest + 1; ++skipped) {
    do ++drop;
    while (drop < path.size() && (static_cast<unsigned char>(path[drop]) & 0xC0) == 0x80);
  }
  return "…" + path.substr(drop);
}

// The typed folder as the system resolves it now (each link followed, ".." taken after the
// link it follows, as every later use of the path takes it), absolute: the folder that is
// checked is the folder that is kept. Empty, with the reason, when it cannot be resolved.
std::string resolved(const std::string& typed, std::string& why) {
  char* path = ::realpath(typed.c_str(), nullptr);
  if (path == nullptr) {
    why = platform::systemReason(errno);
    return {};
  }
  std::string folder(path);
  std::free(path);
  return folder;
}

}  // namespace

std::string savedWorkFolder() { return dialogue::tableFolderFromEnvironment(); }

std::string savedWorkRefusal(const std::string& folder) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return platform::systemReason(errno);
  if (!S_ISDIR(info.st_mode)) return "no es una carpeta";
  return platform::folderWritable(folder);
}

void setSavedWorkFolder(const std::string& folder) {
  for (const char* variable : {dialogue::kTableFolderVariable, dialogue::kPictureFolderVariable}) {
    if (folder.empty()) {
      ::unsetenv(variable);
    } else {
      ::setenv(variable, folder.c_str(), 1);
    }
  }
}

std::string savedWorkLine() {
  // The variables may also come set from outside the suite, one without the other.
  const std::string tables = dialogue::tableFolderFromEnvironment();
  const std::string pictures = dialogue::pictureFolderFromEnvironment();
  if (tables.empty() && pictures.empty()) return "Tablas y gráficas: no se guardan (A: elegir una carpeta)";
  if (tables == pictures) return "Tablas y gráficas se guardan en " + shownPath(tables);
  constexpr std::size_t kOneOfTwo = 40, kBothOfTwo = 25;
  if (pictures.empty()) return "Tablas se guardan en " + shownPath(tables, kOneOfTwo) + "; gráficas no";
  if (tables.empty()) return "Gráficas se guardan en " + shownPath(pictures, kOneOfTwo) + "; tablas no";
  return "Tablas en " + shownPath(tables, kBothOfTwo) + "; gráficas en " + shownPath(pictures, kBothOfTwo);
}

void chooseSavedWorkFolder(platform::Console& console) {
  console.clear();
  printAt(console, 2, 15, "CARPETA PARA GUARDAR TABLAS Y GRÁFICAS");
  const std::string current = savedWorkFolder();
  int row =
      printWrapped(console, 4,
                   current.empty() ? "Ahora no se guarda nada." : "Ahora se guardan en " + platform::visibleText(current) + ".");
  row = printWrapped(console, row + 1,
                     "Cada tabla se guarda como tabla-NNN.csv y cada gráfica como graph-NNN.png, numeradas después "
                     "de las que ya haya en la carpeta; nunca se escribe sobre un archivo que ya existe.");
  row = printWrapped(console, row + 1,
                     "Escriba la carpeta y pulse Enter. Un renglón vacío deja la que hay; un guion (-) deja de "
                     "guardar.");
  printAt(console, row + 1, 5, "Carpeta: ");
  const platform::TypedLine typed = console.readTypedLine();
  const int resultRow = console.screen().row() + 1;

  std::string result;
  if (typed.cut) {
    result = "La carpeta no cupo en el renglón: no se cambió nada.";
  } else if (typed.text.empty()) {
    result = "No se cambió nada.";
  } else if (typed.text == "-") {
    setSavedWorkFolder("");
    result = "Ya no se guardan tablas ni gráficas.";
  } else {
    std::string why;
    const std::string folder = resolved(typed.text, why);
    if (why.empty()) why = savedWorkRefusal(folder);
    if (!why.empty()) {
      result = "No se puede guardar en " + platform::visibleText(typed.text) + " (" + why + "): no se cambió nada.";
    } else {
      setSavedWorkFolder(folder);
      result = "Las tablas y las gráficas se guardarán en " + platform::visibleText(folder) + ".";
    }
  }
  row = printWrapped(console, resultRow, result);
  printAt(console, row + 1, 5, "Pulse una tecla para volver a la lista.");
  console.readKey();
}

}  // namespace kav

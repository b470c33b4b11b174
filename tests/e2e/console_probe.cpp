// A small program on the terminal console for the end-to-end tests of the console itself:
// text and graphics screens, line input, and the terminal given back on every way out.
//   console_probe graphics   text, then a graph, then the text again
//   console_probe line       reads a line and shows it
//   console_probe signal     waits for a key (the test sends a signal meanwhile)
//   console_probe picture    a true-colour picture over the top 5 rows where the terminal
//                            shows images (its size in a line under it), else a line that
//                            says there is none; then the picture taken away
#include <csignal>
#include <memory>
#include <string>

#include "terminal/end_of_input.h"
#include "graphics/framebuffer.h"
#include "graphics/true_colour_picture.h"
#include "terminal/terminal_console.h"

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  platform::TerminalConsole console;
  try {
    console.setColours(7, 1);
    console.clear();
    if (mode == "graphics") {
      console.print("TEXTO ANTES DE LA GRAFICA");
      console.readKey();
      platform::Framebuffer framebuffer;
      framebuffer.setBackgroundColour(15);
      framebuffer.setDrawColour(4);
      framebuffer.clear();
      console.enterGraphics(framebuffer);
      framebuffer.line(50, 150, 600, 150);
      framebuffer.line(50, 10, 50, 150);
      framebuffer.locate(15, 10);
      framebuffer.print("LEYENDA DE LA GRAFICA");
      console.readKey();
      console.leaveGraphics();
      console.readKey();
    } else if (mode == "line") {
      console.print("Valor = ");
      const std::string line = console.readLine();
      console.print("LEIDO [" + line + "]");
      console.readKey();
    } else if (mode == "picture") {
      constexpr int kRows = 5;
      console.locate(7, 1);
      if (const auto size = console.picturePixels(kRows)) {
        auto picture = std::make_shared<platform::TrueColourPicture>();
        picture->width = size->width;
        picture->height = size->height;
        picture->rows = kRows;
        picture->pixels.assign(static_cast<std::size_t>(size->width) * size->height, 0x3366CCu);
        console.showPicture(picture);
        console.print("IMAGEN " + std::to_string(size->width) + "x" + std::to_string(size->height));
      } else {
        console.print("SIN IMAGEN");
      }
      console.readKey();
      console.showPicture(nullptr);
      console.locate(7, 1);
      console.print("IMAGEN QUITADA      ");
      console.readKey();
    } else if (mode == "signal") {
      console.print("ESPERANDO");
      console.readKey();
    }
  } catch (const platform::EndOfInput&) {
    return 3;
  }
  return 0;
}

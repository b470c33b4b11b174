// A small program on the terminal console for the end-to-end tests of the console itself:
// text and graphics screens, line input, and the terminal given back on every way out.
//   console_probe graphics   text, then a graph, then the text again
//   console_probe line       reads a line and shows it
//   console_probe signal     waits for a key (the test sends a signal meanwhile)
#include <csignal>
#include <string>

#include "terminal/end_of_input.h"
#include "graphics/framebuffer.h"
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
    } else if (mode == "signal") {
      console.print("ESPERANDO");
      console.readKey();
    }
  } catch (const platform::EndOfInput&) {
    return 3;
  }
  return 0;
}

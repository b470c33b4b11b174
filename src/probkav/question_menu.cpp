/*
 * Holds the question menu as one table and turns a chosen entry into a filled-in question. The
 * same table gives the lines shown and the keys accepted, both filtered by whether the
 * distribution is discrete. The chosen entry's form or inverse form then goes to askQuestion or
 * askInverse, which read the numbers through rules and settle the ends with single keys.
 */
#include "probkav/question_menu.h"

#include <array>

#include "catalogue/domain.h"
#include "catalogue/parameter.h"
#include "dialogue/dialogue.h"
#include "dialogue/explained_prompts.h"
#include "probkav/distribution_text.h"

namespace probkav {

namespace {

// The order here is the order on the screen, and the leaving entry must stay last because Escape
// returns the table's last element. Each text must begin with its key and " - ", four characters
// that entryText cuts off. Entry 9 stands for an interval with either end given; askInverse finds
// out which.
constexpr std::array<MenuEntry, 11> kEntries = {{
    {.key = U'1', .text = "1 - P(X ≤ {v}): cola izquierda", .choice = MenuChoice::Probability, .form = Form::Left},
    {.key = U'2', .text = "2 - P(X > {v}): cola derecha", .choice = MenuChoice::Probability, .form = Form::Right},
    {.key = U'3', .text = "3 - P(a ≤ X ≤ b): intervalo", .choice = MenuChoice::Probability, .form = Form::Interval},
    {.key = U'4', .text = "4 - P(X < a o X > b): dos colas", .choice = MenuChoice::Probability, .form = Form::TwoTails},
    {.key = U'5',
     .text = "5 - P(X = {v}): un valor",
     .choice = MenuChoice::Probability,
     .form = Form::Point,
     .discreteOnly = true},
    {.key = U'6',
     .text = "6 - {v} dada la probabilidad A = P(X ≤ {v})",
     .choice = MenuChoice::Inverse,
     .inverse = InverseForm::LeftQuantile},
    {.key = U'7',
     .text = "7 - {v} dada la probabilidad A = P(X > {v})",
     .choice = MenuChoice::Inverse,
     .inverse = InverseForm::RightQuantile},
    {.key = U'8',
     .text = "8 - Intervalo central de probabilidad c (colas iguales)",
     .choice = MenuChoice::Inverse,
     .inverse = InverseForm::Central},
    {.key = U'9',
     .text = "9 - Intervalo P(a ≤ X ≤ b) = c, dado uno de sus extremos",
     .choice = MenuChoice::Inverse,
     .inverse = InverseForm::FromLower},
    {.key = U'P', .text = "P - Otros parámetros", .choice = MenuChoice::OtherParameters},
    {.key = U'C', .text = "C - Volver al menú de la suite", .choice = MenuChoice::Leave},
}};

// Used both for drawing the menu and for reading its keys, so an entry that is not shown cannot be
// chosen: for a continuous distribution the list goes from 4 to 6 and the key 5 is ignored.
bool offered(const MenuEntry& entry, const ChosenDistribution& chosen) {
  return !entry.discreteOnly || chosen.discrete();
}

bool keyChooses(const platform::Key& key, const MenuEntry& entry) {
  if (key.kind != platform::KeyKind::Character) return false;
  if (entry.key >= U'A' && entry.key <= U'Z') return platform::isLetterKey(key, static_cast<char>(entry.key));
  return key.ch == entry.key;
}

catalogue::Parameter boundRule(const ChosenDistribution& chosen, std::string_view symbol, std::string_view prompt,
                               catalogue::Domain domain = {}) {
  return catalogue::variableRule({.symbol = symbol, .prompt = prompt, .domain = domain, .emptyLines = 0},
                                 chosen.discrete());
}

// One key between two readings of an end: '2' gives the second, any other key the first.
bool askIncluded(platform::Console& console, std::string_view line) {
  dialogue::printLine(console, line);
  const platform::Key key = console.readKey();
  // Any key but '2', Escape included, takes the first reading, so the callers that ask about a
  // bound list the default of plainQuestion as number 1.
  return !(key.kind == platform::KeyKind::Character && key.ch == U'2');
}

}  // namespace

std::string entryText(const MenuEntry& entry, const ChosenDistribution& chosen) {
  // Counted in bytes, which is right because the key, the spaces and the hyphen are ASCII; the
  // multi-byte "≤" comes after the cut.
  constexpr std::size_t kKeyPart = 4;  // "1 - "
  return withSymbols(entry.text.substr(kKeyPart), *chosen.distribution);
}

std::vector<std::string> menuLines(const ChosenDistribution& chosen) {
  std::vector<std::string> lines = {"", "PROBABILIDADES - " + std::string(chosen.distribution->heading),
                                    distributionTitle(chosen), "", "            DIGITA LA OPCION", ""};
  for (const MenuEntry& entry : kEntries) {
    if (offered(entry, chosen)) lines.push_back("    " + withSymbols(entry.text, *chosen.distribution));
  }
  return lines;
}

const MenuEntry& readMenuChoice(platform::Console& console, const ChosenDistribution& chosen) {
  for (;;) {
    const platform::Key key = console.readKey();
    if (key.kind == platform::KeyKind::Escape) return kEntries.back();
    for (const MenuEntry& entry : kEntries) {
      if (offered(entry, chosen) && keyChooses(key, entry)) return entry;
    }
  }
}

Question askQuestion(platform::Console& console, const ChosenDistribution& chosen, Form form) {
  const std::string variable(chosen.distribution->variable);
  Question q = plainQuestion(form, 0.0);
  if (form == Form::Interval || form == Form::TwoTails) {
    // Both ends are read in one call because the rule for b takes its lower limit from the a just
    // entered: after a = 40, b = 39 is refused and b = 40 accepted.
    const std::array<catalogue::Parameter, 2> rules = {
        boundRule(chosen, "a", "Extremo a = "),
        boundRule(chosen, "b", "Extremo b = ", {.lower = catalogue::fromEarlier(1)}),
    };
    std::array<double, 2> values{};
    dialogue::readExplainedAll(console, rules, values);
    q = plainQuestion(form, values[0], values[1]);
    // For whole values the ends matter: 3 ≤ X ≤ 5 holds 3, 4 and 5, while 3 < X < 5 holds only 4.
    if (chosen.discrete()) {
      if (form == Form::Interval) {
        q.aIncluded = askIncluded(console, "Extremo a: 1 = a ≤ X (incluido), 2 = a < X (excluido)");
        q.bIncluded = askIncluded(console, "Extremo b: 1 = X ≤ b (incluido), 2 = X < b (excluido)");
      } else {
        // In two tails the first reading leaves the end out, so the answer is negated: '1' gives X
        // < a with aIncluded false, '2' gives X ≤ a with it true.
        q.aIncluded = !askIncluded(console, "Extremo a: 1 = X < a (excluido), 2 = X ≤ a (incluido)");
        q.bIncluded = !askIncluded(console, "Extremo b: 1 = X > b (excluido), 2 = X ≥ b (incluido)");
      }
    }
    return q;
  }
  // Kept in a named local because boundRule receives only a view of the text, which must last
  // until the value has been read.
  const std::string prompt = "Valor de " + variable + " = ";
  const catalogue::Parameter rule = boundRule(chosen, variable, prompt);
  q.a = dialogue::readExplained(console, rule, {}, {});
  // A point is asked nothing more and keeps aIncluded true from plainQuestion. The right tail
  // negates the answer as two tails do, since its first reading, X > a, leaves the bound out.
  if (chosen.discrete() && form == Form::Left) {
    q.aIncluded = askIncluded(console, "1 = P(X ≤ " + variable + "), 2 = P(X < " + variable + ")");
  } else if (chosen.discrete() && form == Form::Right) {
    q.aIncluded = !askIncluded(console, "1 = P(X > " + variable + "), 2 = P(X ≥ " + variable + ")");
  }
  return q;
}

InverseQuestion askInverse(platform::Console& console, const ChosenDistribution& chosen, InverseForm form) {
  InverseQuestion q{.form = form};
  // Tested on the form asked for, not on q.form, which may become FromUpper below; an interval is
  // asked for c either way.
  const bool interval = form == InverseForm::Central || form == InverseForm::FromLower;
  if (form == InverseForm::FromLower) {
    // askIncluded serves here as a plain choice between two keys: true means that a is the end
    // given, false that it is b.
    const bool lower = askIncluded(console, "Extremo dado: 1 = a, 2 = b");
    q.form = lower ? InverseForm::FromLower : InverseForm::FromUpper;
    const catalogue::Parameter rule = boundRule(chosen, lower ? "a" : "b", lower ? "Extremo a = " : "Extremo b = ");
    q.given = dialogue::readExplained(console, rule, {}, {});
  }
  const catalogue::Parameter probability = {.symbol = interval ? "c" : "A",
                                            .prompt = interval ? "Probabilidad c = " : "Probabilidad A = ",
                                            .domain = catalogue::kOpenUnit,
                                            .emptyLines = 0};
  q.probability = dialogue::readExplained(console, probability, {}, {});
  return q;
}

}  // namespace probkav

// Parameters at the edges of single precision: every entry ends its cycle, and whatever
// it draws shows no "inf" or "nan".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grafkav/density_catalogue.h"
#include "plot_session.h"

namespace grafkav {
namespace {

using grafkav_test::PlotSession;
using grafkav_test::textRow;
using testing_support::Ending;

// Runs each entry that asks for parameters through its section with all 81 pairs of the nine
// values below, and searches the text of whatever graph appears for a raw infinity or NaN. The
// first value of a pair answers the first prompt and the second value answers all later ones. The
// keys are queued before the section starts, so their order has to match the dialogue's.
const std::vector<std::string> kExtremes = {"1E-38", "1E-20", "1E-6", "0.3", "1", "1E6", "1E20", "3E38", "-3E38"};

TEST(ExtremeParameters, EveryEntryEndsAndShowsNoRawInfinityOrNaN) {
  for (const DensityEntry* entry : densityCatalogue()) {
    const std::size_t n = entry->parameters.size();
    if (n == 0) continue;
    for (const std::string& first : kExtremes) {
      for (const std::string& second : kExtremes) {
        PlotSession s;
        // Input runs out at the second menu visit, so InputEnded together with the menu prompt on
        // the screen shows that the cycle came back to the menu.
        s.console.endInputAtMenuVisit = 2;
        s.console.type("2");
        for (std::size_t j = 0; j < n; ++j) {
          const std::string& value = j == 0 ? first : second;
          s.console.typeLine(value);
          // A value the prompt asks again for is followed by an ordinary one.
          const PlotterParameter& parameter = entry->parameters[j];
          if (std::stod(value) < parameter.askAgainBelow) {
            // Without this extra line the repeated prompt would swallow the next parameter's value
            // and shift every later answer by one.
            s.console.typeLine("1");
          }
        }
        s.console.type(" ");
        ASSERT_EQ(s.runSection(*entry), Ending::InputEnded) << entry->code << " " << first << " " << second;
        EXPECT_LE(s.console.graphsShown.size(), 1u);
        EXPECT_EQ(s.console.screenRows()[3], "            DIGITA LA OPCION")
            << entry->code << " " << first << " " << second;
        for (const platform::Framebuffer& fb : s.console.graphsShown) {
          for (int row = 1; row <= platform::Framebuffer::kTextRows; ++row) {
            const std::string text = textRow(fb, row);
            for (const char* raw : {"inf", "nan", "INF", "NAN"}) {
              EXPECT_EQ(text.find(raw), std::string::npos)
                  << entry->code << " " << first << " " << second << ": " << text;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace grafkav

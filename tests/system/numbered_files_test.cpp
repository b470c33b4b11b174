// Numbered files saved as a set under one number: the number comes after the highest file of
// any of the set's suffixes, and a name taken or a failure part way leaves no half set behind.

#include "system/numbered_files.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/temp_folder.h"
#include "system/files.h"

namespace platform {
namespace {

using testing_support::readWholeFile;
using testing_support::TempFolder;
using testing_support::writeWholeFile;

constexpr std::array<std::string_view, 3> kSuffixes = {".png", ".svg", ".pdf"};

TEST(NumberedSets, TheNumberComesAfterTheHighestOfAnySuffix) {
  TempFolder folder;
  for (const char* name : {"x-002.png", "x-007.pdf", "x-009.txt", "y-010.svg"}) {
    writeWholeFile(folder.path() + "/" + name, "earlier");
  }
  const SavedFile saved = saveNumberedFiles(folder.path(), "x-", kSuffixes, 1, [](const std::string& path, std::size_t k) {
    return writeNewFile(path, std::string(kSuffixes[k]));
  });
  EXPECT_EQ(saved.reason, "");
  EXPECT_EQ(saved.path, folder.path() + "/x-008.png");
  for (const std::string_view suffix : kSuffixes) {
    EXPECT_EQ(readWholeFile(folder.path() + "/x-008" + std::string(suffix)), std::string(suffix));
  }
  EXPECT_EQ(readWholeFile(folder.path() + "/x-007.pdf"), std::string("earlier"));
}

// Another program takes the .svg's name while the .png is being written: the set moves to the
// next number whole, and the .png written under the first number goes again.
TEST(NumberedSets, ANameTakenMovesTheWholeSetToTheNextNumber) {
  TempFolder folder;
  const std::string planted = folder.path() + "/x-001.svg";
  const SavedFile saved = saveNumberedFiles(folder.path(), "x-", kSuffixes, 1, [&](const std::string& path, std::size_t k) {
    if (path == planted && !nameIsTaken(planted)) writeWholeFile(planted, "someone else's");
    return writeNewFile(path, std::string(kSuffixes[k]));
  });
  EXPECT_EQ(saved.reason, "");
  EXPECT_EQ(saved.path, folder.path() + "/x-002.png");
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/x-001.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/x-001.pdf"));
  EXPECT_EQ(readWholeFile(planted), std::string("someone else's"));
  for (const std::string_view suffix : kSuffixes) {
    EXPECT_EQ(readWholeFile(folder.path() + "/x-002" + std::string(suffix)), std::string(suffix));
  }
}

// A failure that is not a name taken (a full disk, say) ends the saving at once, with the
// reason and the first suffix's name, and what the set had written is removed.
TEST(NumberedSets, AnyOtherFailureIsToldAndLeavesNoHalfSet) {
  TempFolder folder;
  int calls = 0;
  const SavedFile saved = saveNumberedFiles(folder.path(), "x-", kSuffixes, 4, [&](const std::string& path, std::size_t k) {
    ++calls;
    return k == 2 ? std::string("no queda espacio") : writeNewFile(path, "part");
  });
  EXPECT_EQ(saved.reason, "no queda espacio");
  EXPECT_EQ(saved.path, folder.path() + "/x-004.png");
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace platform

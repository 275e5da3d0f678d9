// The About dialog's food count, read from the food database when the dialog opens.
#include "form/about_dlg.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::ScratchFolder;
using testing::WriteBytes;

TEST(AboutDlgTest, CountsTheFoodsOfEveryCategoryAsTheFileHoldsThemNow) {
  ScratchFolder folder;
  const std::string path = folder / "sr.dat";
  AboutPresenter before(path);
  EXPECT_EQ(before.FoodsText(), "(Foods)");
  before.Initialize();
  EXPECT_EQ(before.FoodsText(), "Foods: 0");  // no food database at all

  // Fish has no count and Misc's does not begin with a number: they add nothing. A count is
  // read up to its first non-digit, and sections are found without regard to case.
  WriteBytes(path,
             "[Dairy]\n0=3\n1=Cream,100,2,36,3,340\n[Fish]\n1=Cod,100,18,1,0,82\n[meat]\n0=12abc\n"
             "[Fruit]\n0= 4\n[Vegetables]\n0=0\n[Prepared]\n0=100\n[Baby]\n0=7\n[Misc]\n0=many\n"
             "[Snacks]\n0=50\n");
  AboutPresenter now(path);
  now.Initialize();
  EXPECT_EQ(now.FoodCount(), 3u + 12u + 4u + 100u + 7u);
  EXPECT_EQ(now.FoodsText(), "Foods: 126");
}

}  // namespace
}  // namespace dietorix

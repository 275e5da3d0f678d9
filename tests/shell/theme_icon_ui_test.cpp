// The theme's icon where the theme has it, and otherwise the style's very picture, found without
// the theme search when the theme's caches show it has none.

#include "shell/theme_icon_ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/icon_cache_writer.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

// Qt's style may itself look these names up in the theme when asked for a standard arrow, so they
// are passed along with the wanted name; an icon under either of them could change the fallback
// picture.
const QStringList kArrows{QStringLiteral("go-previous"), QStringLiteral("go-next")};

class ThemeIconTest : public ::testing::Test {
 public:  // the cases below change the themes through these
  // Two themes, "plain" inheriting "base", each with a current cache, and an empty folder of
  // loose pictures: the only places searched.
  void MakeThemes() {
    // Both trees go first because a case may have rewritten a cache, removed one or added a loose
    // picture; SetUp and each round of the table below start from the same state.
    std::filesystem::remove_all(folder_ / "icons");
    std::filesystem::remove_all(folder_ / "pixmaps");
    std::filesystem::create_directories(folder_ / "pixmaps");
    Theme("plain", "Inherits=base\n");
    Theme("base", "");
  }
  std::string In(const std::string& name) const { return folder_ / name; }
  std::string Dir(const std::string& theme) const { return In("icons/" + theme); }
  // The folders are aged before the cache is written, so a picture saved into them just before
  // does not make the cache look out of date. A later call replaces the earlier list of names, and
  // a listed name needs no picture on disk.
  void Cache(const std::string& theme, const std::vector<std::string>& cached) {
    std::vector<testing::CachedIcon> icons;
    icons.reserve(cached.size());
    for (const std::string& name : cached) icons.push_back({name, {0}});
    testing::AgeFile(Dir(theme) + "/24x24/actions", 60);
    testing::AgeFile(Dir(theme), 60);
    testing::WriteIconCache(Dir(theme) + "/icon-theme.cache", {"24x24/actions"}, icons);
  }

 protected:
  // Qt keeps these icon settings for the whole process, so they are read before the first change
  // and put back in TearDown. The new paths replace the old ones, which keeps icons installed on
  // the machine from deciding a result.
  void SetUp() override {
    searchPaths_ = QIcon::themeSearchPaths();
    fallbackPaths_ = QIcon::fallbackSearchPaths();
    theme_ = QIcon::themeName();
    fallbackTheme_ = QIcon::fallbackThemeName();
    QIcon::setThemeSearchPaths({Q(In("icons"))});
    QIcon::setFallbackSearchPaths({Q(In("pixmaps"))});
    QIcon::setFallbackThemeName(QStringLiteral("plain"));
    QIcon::setThemeName(QStringLiteral("plain"));
    MakeThemes();
  }
  void TearDown() override {
    QIcon::setThemeSearchPaths(searchPaths_);
    QIcon::setFallbackSearchPaths(fallbackPaths_);
    QIcon::setFallbackThemeName(fallbackTheme_);
    QIcon::setThemeName(theme_);
  }
  static QString Q(const std::string& path) { return QString::fromStdString(path); }
  // A theme of one folder of 24-pixel pictures, with a current cache that names `cached`.
  void Theme(const std::string& theme, const std::string& index,
             const std::vector<std::string>& cached = {"document-new"}) {
    // The index text lands inside the [Icon Theme] section, which is where an Inherits line has to
    // stand. The cache comes last, after the files it must not be older than.
    std::filesystem::create_directories(Dir(theme) + "/24x24/actions");
    testing::WriteBytes(Dir(theme) + "/index.theme",
                        "[Icon Theme]\nName=" + theme + "\n" + index +
                            "Directories=24x24/actions\n\n[24x24/actions]\nSize=24\nType=Fixed\n");
    Cache(theme, cached);
  }
  static QImage Picture(const QIcon& icon, int side, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(side, mode).toImage();
  }

  testing::ScratchFolder folder_;
  QStringList searchPaths_, fallbackPaths_;
  QString theme_, fallbackTheme_;
};

TEST_F(ThemeIconTest, WithoutTheThemesIconItIsTheStylesPictureAsQtFindsIt) {
  // Shows that the shortcut applies here: neither the wanted name nor the arrows can come from the
  // themes, so the comparison below is about the style's picture.
  ASSERT_FALSE(IconThemeMayHold(QStringList(kArrows) << QStringLiteral("edit-undo")));
  for (const auto& [name, arrow] : {std::pair{"edit-undo", QStyle::SP_ArrowBack},
                                    std::pair{"edit-redo", QStyle::SP_ArrowForward}}) {
    const QIcon quick = ThemeIconOr(QString::fromLatin1(name), arrow, kArrows);
    // The reference is Qt's full theme search with the style's icon as its fallback.
    const QIcon searched =
        QIcon::fromTheme(QString::fromLatin1(name), QApplication::style()->standardIcon(arrow));
    for (int side : {16, 24, 32})
      for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
        // Two null images compare equal, so an empty result has to be ruled out before the
        // comparison.
        ASSERT_FALSE(Picture(quick, side, mode).isNull());
        EXPECT_EQ(Picture(quick, side, mode), Picture(searched, side, mode)) << name << side;
      }
  }
}

TEST_F(ThemeIconTest, TheThemesOwnIconIsTaken) {
  QImage red(24, 24, QImage::Format_ARGB32);
  red.fill(Qt::red);
  // Saved into the parent theme while "plain" is current, so the icon is reached through
  // inheritance. Saving touches the folder, which is why the cache is written after it.
  ASSERT_TRUE(red.save(Q(Dir("base") + "/24x24/actions/edit-undo.png"), "PNG"));
  Cache("base", {"edit-undo"});
  const QIcon icon = ThemeIconOr(QStringLiteral("edit-undo"), QStyle::SP_ArrowBack, kArrows);
  // QImage comparison also looks at the format, and a pixmap's image may come back in another one
  // than ARGB32.
  EXPECT_EQ(Picture(icon, 24).convertToFormat(QImage::Format_ARGB32), red);
}

TEST_F(ThemeIconTest, AnyPlaceQtSearchesMayHoldTheIcon) {
  const struct {
    const char* where;
    std::function<void(ThemeIconTest&)> put;
  } kCases[] = {
      {"named in the theme's cache", [](ThemeIconTest& t) { t.Cache("plain", {"go-next"}); }},
      {"the name cut at its dash", [](ThemeIconTest& t) { t.Cache("plain", {"edit"}); }},
      {"in a parent theme", [](ThemeIconTest& t) { t.Cache("base", {"edit-undo"}); }},
      {"a theme without a cache",
       [](ThemeIconTest& t) { std::filesystem::remove(t.Dir("base") + "/icon-theme.cache"); }},
      {"a cache older than its theme",
       [](ThemeIconTest& t) { testing::AgeFile(t.Dir("plain") + "/icon-theme.cache", 600); }},
      {"a loose picture",
       [](ThemeIconTest& t) { testing::WriteBytes(t.In("pixmaps/go-next.xpm"), ""); }},
  };
  for (const auto& place : kCases) {
    MakeThemes();
    // False before each change and true after it, so that change alone accounts for the answer.
    // The answer is only that an icon may be there: removing the cache of "base" adds no picture,
    // yet the names can no longer be ruled out.
    ASSERT_FALSE(IconThemeMayHold({QStringLiteral("edit-undo"), QStringLiteral("go-next")}));
    place.put(*this);
    EXPECT_TRUE(IconThemeMayHold({QStringLiteral("edit-undo"), QStringLiteral("go-next")}))
        << place.where;
  }
}

}  // namespace
}  // namespace dietorix

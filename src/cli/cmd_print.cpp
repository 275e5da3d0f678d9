#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "model/allowance_state.h"
#include "model/menu_verdict.h"
#include "model/shopping_list.h"
#include "platform/followed_path.h"
#include "print/menu_page.h"
#include "print/painter_canvas_ui.h"
#include "print/print_font.h"

namespace dietorix::cli {

namespace {

// Paths come as the bytes of the command line, not as document text.
void PrintPathError(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

// The pages into the PDF file: a temporary file beside it, renamed over it only when complete.
// The empty string when written, else the message.
// `paint` draws every page on the painter, which is active on the writer.
std::string WritePdf(const std::string& path,
                     const std::function<bool(QPainter&, QPdfWriter&)>& paint) {
  // Fonts need a GUI application; a PDF needs no display. Qt's own notes about its environment
  // (no runtime folder and the like) are no business of a script reading standard error.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  static int argc = 1;
  static char name[] = "dietorix-cli";
  static char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);

  // QSaveFile follows a link to the file it names, wherever the link sits.
  const FollowedPath followed = FollowLinks(path);
  if (followed.refused) return RefusedSaveText(followed.refused);
  const QString fileName =
      QFile::decodeName((followed.path.empty() ? path : followed.path).c_str());
  QSaveFile file(fileName);
  const auto failed = [&] {
    return "Unable to write to " + path + ": " + file.errorString().toStdString();
  };
  if (!file.open(QIODevice::WriteOnly)) return failed();
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPrintDpi);
    writer.setPageSize(DefaultPageSize());
    writer.setPageMargins(PageMargins(), QPageLayout::Millimeter);
    writer.setCreator(QStringLiteral("Dietorix"));
    writer.setTitle(QStringLiteral("Dietorix menu"));
    QPainter painter;
    if (!painter.begin(&writer)) return "Unable to write to " + path + ".";
    const bool painted = paint(painter, writer);
    if (!painter.end() || !painted) return "Unable to write to " + path + ".";
  }
  if (!file.commit()) return failed();
  return {};
}

// Where the program would ask before printing, the printout goes ahead and says why it would.
void WarnOfMiss(const Planner& plan) {
  if (const std::string warning = PrintWarningText(plan); !warning.empty()) PrintError(warning);
}

// The family's booklet: the week overview, every menu's page, the shopping list.
int PrintWeek(CliRun& run, const std::string& document, const std::string& pdf,
              const LogFont& font) {
  Planner& plan = *run.planner;
  FoodDatabase foods;
  const BookletContent booklet =
      BookletContentOf(plan, *run.profile, IndexFoodCategories(foods.Read()), run.now);
  if (!booklet.week.AnyFood()) {
    PrintPathError("No menu of " + document + " holds a food: there is nothing to print.");
    return 1;
  }
  for (const MenuPageContent& page : booklet.menuPages) {
    ChangeToMenu(plan, page.menu.number);
    WarnOfMiss(plan);
  }
  const auto paint = [&](QPainter& painter, QPdfWriter& writer) {
    return PaintBooklet(painter, writer, font, booklet);
  };
  if (std::string error = WritePdf(pdf, paint); !error.empty()) {
    PrintPathError(error);
    return 1;
  }
  return 0;
}

}  // namespace

// The printout of menu N, or of every menu that holds a food (--all, in menu order), as the
// program prints it, or the week's booklet (--week), into a PDF file.
int RunPrint(const Args& raw) {
  ParsedArgs args;
  if (int usage = ParseArgs(raw, {"--menu", "--pdf"}, {"--all", "--week"}, args)) return usage;
  if (int usage = RequireSingle(args, "--pdf")) return usage;
  const bool all = args.flags.count("--all") > 0;
  const bool week = args.flags.count("--week") > 0;
  if (int(all) + int(week) + int(args.Has("--menu")) > 1)
    return UsageError("--menu, --all and --week exclude each other");
  if (!all && !week && !args.Has("--menu"))
    return UsageError("--menu N, --all or --week is needed");
  const std::optional<std::string> pdf = args.Value("--pdf");
  if (!pdf || pdf->empty()) return UsageError("--pdf OUT.pdf is needed");

  CliRun run;
  if (int failed = OpenRun(run, args.document())) return failed;
  InitializeRun(run, all || week ? std::nullopt : args.menu());
  // The print font as a form creates it at its first paint.
  PrintFontDescriptions fonts;
  const LogFont font = CreatePrintFont(*run.profile, fonts);

  Planner& plan = *run.planner;
  // The page is printed as the document holds it; the one who printed it is told that its
  // figures no longer follow the child.
  if (const std::vector<std::string> changes = AllowanceChanges(plan); !changes.empty()) {
    std::string warning = "Warning: the meal allowance of " + args.document() + " is out of date (";
    for (std::size_t i = 0; i < changes.size(); ++i) warning += (i > 0 ? ", " : "") + changes[i];
    PrintPathError(warning + "); dietorix-cli plan brings it up to date.");
  }
  if (week) return PrintWeek(run, args.document(), *pdf, font);
  std::vector<MenuPageContent> pages;
  if (all) {
    for (int menu = 1; menu <= kMenus; ++menu) {
      ChangeToMenu(plan, menu);
      if (!HoldsFood(plan.menu)) continue;
      WarnOfMiss(plan);
      pages.push_back(PageContentOf(plan, *run.profile, run.now));
    }
    if (pages.empty()) {
      PrintPathError("No menu of " + args.document() + " holds a food: there is nothing to print.");
      return 1;
    }
  } else {
    WarnOfMiss(plan);
    pages.push_back(PageContentOf(plan, *run.profile, run.now));
  }

  const auto paint = [&](QPainter& painter, QPdfWriter& writer) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (i > 0 && !writer.newPage()) return false;
      PaintMenuPage(painter, writer, font, pages[i]);
    }
    return true;
  };
  if (std::string error = WritePdf(*pdf, paint); !error.empty()) {
    PrintPathError(error);
    return 1;
  }
  return 0;
}

}  // namespace dietorix::cli

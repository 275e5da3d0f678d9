#pragma once
// The printed menu page: four header lines from the profile, the child's particulars, the diet,
// the meal allowance, the foods of one menu with their grams and nutrients, the totals, the actual
// ratio and the closing line, drawn with text and lines only on any PrintCanvas.

#include <array>
#include <ctime>
#include <string>
#include <vector>

#include "domain/records.h"
#include "domain/ui_text.h"
#include "print/print_canvas.h"
#include "settings/profile_store.h"

namespace dietorix {

class Profile;
struct Planner;

// Everything one page prints, copied from the working copy when printing starts: drawing it
// never touches the form or the document.
struct MenuPageContent {
  std::array<std::string, kHeaderLineCount> header{};  // Header/Line1..Line4; empty takes no space
  ChildInfo child;
  DietPrescription prescription;
  MealAllowance allowance;
  Menu menu;
  std::time_t now = 0;  // the age is counted to this moment
  // An MCT or modified Atkins document: the kind's targets and the menu's verdict under them,
  // below the actual ratio. None for a classic document, whose page is as it always was.
  std::vector<std::string> kindLines;
  // Steps of the scale in one gram for rows 1..6 (1, 2 or 10): a food weighed finer than the
  // gram prints its grams to the tenth. A document weighed to the gram prints as it always did.
  std::array<int, kRows> unitsPerGram{1, 1, 1, 1, 1, 1};
  // On a finer scale, the ratio's worst case on it, below the actual ratio.
  std::string scaleLine;
  // The carbohydrate the child's medicines take from the day ("of which 1.2 g a day from
  // medicines"), under the meal allowance's figures; none without medicines.
  std::string medicinesLine;
};

std::array<std::string, kHeaderLineCount> ReadHeaderLines(Profile& profile);
// The current menu of the working copy with the profile's header lines.
MenuPageContent PageContentOf(const Planner& plan, Profile& profile, std::time_t now);

inline constexpr char kClosingLine[] =
    DIETORIX_TEXT("Page", "This menu for use only at the direction of a physician.");

// Draws the whole page; returns the top of its last line inside the meal plan frame (the actual
// ratio).
int DrawMenuPage(PrintCanvas& canvas, const MenuPageContent& page);

// Whether a font of these measures keeps the page whole on a printable area of width x height:
// the columns of both frames have room, and the last line of the meal plan stays inside its
// frame. A font too large for the page would otherwise lose foods or figures off its edges.
bool MenuPageFits(int width, int height, int lineHeight, int charWidth,
                  const MenuPageContent& page);

// The page that needs the most room: four header lines and six foods. A font that keeps it whole
// keeps every page whole.
MenuPageContent FullestMenuPage();

}  // namespace dietorix

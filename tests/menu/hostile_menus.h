#pragma once
// Menu records of absurd values, as a damaged or fuzzed document holds them, each with the
// allowance and ratio it is balanced to and what the balancing does with it. The balancing tests
// check the outcome; the balance benchmark times them.

#include <vector>

#include "document/menu_record.h"
#include "domain/records.h"
#include "menu/generated_menus.h"

namespace dietorix::generated {

struct Hostile {
  const char* what;
  const char* record;
  MealAllowance allowance;
  double ratio;
  bool spent;     // the balancing stops short
  int passesRun;  // complete passes when it does
};

inline const Hostile kHostile[] = {
    {"two foods of a billion grams in 1 g servings without calories",
     "1000000000.^1.^Lard^0^0.5^3.^0.2^0.^1000000000.^1.^Sugar^0^0.^0.^1.^0.^"
     "0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^"
     "0.^0.^^0^0.^0.^0.^0.^Hostile^",
     {10, 40, 5, 400},
     4.0,
     true,
     0},
    {"a food without calories at thousands of grams, the driver's budget after three passes",
     "0.^300.7784375^Food 1^0^47.0901491^35.25063521^9.228986297^475.1828975^1183.^326.0883333^"
     "Food 2^0^0.^34.22637677^0.^0.^2740.^464.723917^Food 3^0^43.37820419^43.39343947^"
     "34.20035686^860.8083628^0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^^",
     {8.323, 73.37, 0, 509.1},
     2.026,
     true,
     3},
    {"a menu that never repeats, the balancing's budget after 58 passes",
     "0.^52.44940042^Food 1^0^41.97470563^94.82382769^0.^366.7366137^2365.^62.64976261^Food 2^0^"
     "35.93992827^0.^0.^4.352326063^690.^434.0740464^Food 3^0^15.48746824^0.^48.56888246^"
     "280.2295345^2507.^334.0072636^Food 4^0^13.71129032^99.00718778^0.^0.^0.^0.^^0^0.^0.^0.^0.^"
     "0.^0.^^0^0.^0.^0.^0.^^",
     {22.2, 59.93, 0, 714},
     3.414,
     true,
     58},
    {"protein without calories, the driver's budget after 20 passes",
     "1515.^379.2428048^Food 1^0^47.46088329^0.^53.03997869^838.456952^2738.^160.8445696^Food 2^0^"
     "43.35039336^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^0.^0.^^"
     "0^0.^0.^0.^0.^^",
     {24.57, 0, 0, 354.1},
     3.126,
     true,
     20},
    {"a billion grams of cream beside an egg: the scaling brings it back",
     "1000000000.^100.^Heavy cream^0^2.1^36.1^2.8^340.^50.^50.^Egg^0^6.3^5.^0.4^72.^"
     "0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^"
     "0.^0.^^0^0.^0.^0.^0.^Huge^",
     {10, 40, 5, 400},
     4.0,
     false,
     0},
};

// Each record read into a menu as a document is read, with its allowance and ratio.
inline std::vector<LoadedMenu> HostileMenus() {
  std::vector<LoadedMenu> menus;
  for (const Hostile& h : kHostile) {
    LoadedMenu m;
    RecordGrams grams{};
    DecodeMenuRecord(h.record, m.menu, grams);
    m.allowance = h.allowance;
    m.ratio = h.ratio;
    menus.push_back(m);
  }
  return menus;
}

}  // namespace dietorix::generated

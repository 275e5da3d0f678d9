// A second program on one food database, for the tests that run several writers at once. It
// calls FoodDatabase in a tight loop, with no pause between two writes: the hardest case for the
// lock, whose holder takes it again the moment it has let go.
//
//   food_writer append DB SECTION PREFIX COUNT   saves foods PREFIX1 .. PREFIXCOUNT (Save: each
//                                                 is new, so each is appended)
//   food_writer remove DB SECTION STOPFILE       removes every food it finds until STOPFILE
//                                                 exists (one pass at least), printing each
//                                                 removed line
//
// Exit status 0, or 1 after printing the first failed write's message on standard error.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "food/food_database.h"

namespace {

using dietorix::FoodDatabase;

int Fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

int Append(FoodDatabase& db, const std::string& section, const std::string& prefix, int count) {
  for (int i = 1; i <= count; ++i) {
    dietorix::FoodFields food{prefix + std::to_string(i), "100", "1.5", "2", "0.5", "30"};
    if (auto r = db.SaveFood(section, food); !r) return Fail(r.error);
  }
  return 0;
}

int RemoveAll(FoodDatabase& db, const std::string& section, const std::string& stopFile) {
  // One pass at least, however late this program started.
  struct stat st {};
  do {
    const std::vector<std::string> names = db.ListFoods(section);
    for (const std::string& name : names) {
      dietorix::RemovedFood removed = db.RemoveFood(section, name);
      if (!removed.result) return Fail(removed.result.error);
      if (removed.found) std::printf("%s\n", removed.line.c_str());
    }
    if (names.empty()) ::usleep(1000);
  } while (::stat(stopFile.c_str(), &st) != 0);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 5 && args[0] == "append") {
    FoodDatabase db(args[1]);
    return Append(db, args[2], args[3], std::stoi(args[4]));
  }
  if (args.size() == 4 && args[0] == "remove") {
    FoodDatabase db(args[1]);
    return RemoveAll(db, args[2], args[3]);
  }
  return Fail("usage: food_writer append DB SECTION PREFIX COUNT | remove DB SECTION STOPFILE");
}

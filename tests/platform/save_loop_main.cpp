// The save-loop helper: saves one file over and over until it is killed, as a program does that
// a power cut or a crash stops in the middle of a save.
//
//   dietorix_save_loop document FILE   saves the two documents of save_loop.h in turn
//   dietorix_save_loop food FILE       runs the food database cycle of save_loop.h on FILE
//
// Once it is about to begin, it writes one byte to standard output, so that the test knows the
// moment from which a kill can land in a save. It stops only when a save fails (exit 1).

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/save_loop.h"

int main(int argc, char** argv) {
  using namespace dietorix;
  using namespace dietorix::testing;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s document|food FILE\n", argv[0]);
    return 2;
  }
  const std::string kind = argv[1], path = argv[2];
  if (kind != "document" && kind != "food") return 2;
  const ChildDocument documents[2] = {save_loop::Document(0), save_loop::Document(1)};
  FoodDatabase db(path);
  // The first save changes the file, whatever a killed run left in it.
  unsigned long first = 0;
  if (kind == "food") {
    first = static_cast<unsigned long>(save_loop::FoodStepFrom(db));
  } else {
    ChildDocument current;
    if (LoadDocument(path, current).ok && StringsOf(current) == StringsOf(documents[0])) first = 1;
  }
  if (::write(1, "r", 1) != 1) return 1;
  for (unsigned long i = first;; ++i) {
    const bool saved = kind == "document"
                           ? SaveDocument(path, documents[i % 2]).ok
                           : save_loop::FoodStep(db, static_cast<int>(i % save_loop::kFoodSteps));
    if (!saved) {
      std::fprintf(stderr, "save %lu failed\n", i);
      return 1;
    }
  }
}

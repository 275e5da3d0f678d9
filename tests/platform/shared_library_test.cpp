// Libraries that only some commands need are opened on their first use: a start maps none of them
// (nor what they need in turn), and a library that cannot be had is said so, by name.

#include "platform/shared_library.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace dietorix {
namespace {

// The libraries the dynamic linker maps at the start of `program` (its NEEDED entries).
std::string NeededLibraries(const std::string& program) {
  const std::string command = "readelf -d '" + program + "' 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  std::array<char, 4096> buffer{};
  while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
  return output;
}

TEST(SharedLibrary, TheProgramsMapNeitherTheSolverNorTheZipLibraryNorQtChartsAtTheStart) {
  for (const char* program : {DIETORIX_GUI, DIETORIX_CLI}) {
    const std::string needed = NeededLibraries(program);
    ASSERT_NE(needed.find("(NEEDED)"), std::string::npos) << program << "\n" << needed;
    for (const char* library : {"libglpk", "libzip", "libcrypto", "libQt6Charts", "libQt6OpenGL"})
      EXPECT_EQ(needed.find(library), std::string::npos) << program << " needs " << library;
  }
}

TEST(SharedLibrary, OpensOnFirstUseAndFindsItsFunctions) {
  SharedLibrary maths("libm.so.6");
  const auto cosine = reinterpret_cast<double (*)(double)>(maths.Symbol("cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(maths.Symbol("no_such_function_anywhere"), nullptr);
  EXPECT_TRUE(maths.Open());
}

TEST(SharedLibrary, OneThatCannotBeHadIsNamedInTheError) {
  SharedLibrary missing("libdietorix-no-such-library.so.1");
  std::string error;
  EXPECT_FALSE(missing.Open(&error));
  EXPECT_NE(error.find("libdietorix-no-such-library.so.1 cannot be loaded"), std::string::npos)
      << error;
  EXPECT_EQ(missing.Symbol("anything"), nullptr);
  // The answer stays: the second open says the same.
  std::string again;
  EXPECT_FALSE(missing.Open(&again));
  EXPECT_EQ(again, error);
}

}  // namespace
}  // namespace dietorix

#pragma once
// A PDF that dietorix-cli wrote, read back as text with pdftotext, for checking what a page says
// and in which order.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_runner.h"

namespace dietorix::testing {

// The text of the PDF, page by page, each line with its runs of blanks made one.
inline std::vector<std::string> PdfPages(const ScratchFolder& folder, const std::string& pdf) {
  const std::string text = folder / "pdf.txt";
  const std::string command = "pdftotext -layout '" + pdf + "' '" + text + "'";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<std::string> pages(1);
  std::string all = ReadBytes(text);
  std::istringstream lines(all);
  for (std::string line; std::getline(lines, line);) {
    std::string::size_type feed;
    while ((feed = line.find('\f')) != std::string::npos) {
      pages.back() += line.substr(0, feed);
      pages.emplace_back();
      line.erase(0, feed + 1);
    }
    std::string squeezed;
    for (char c : line)
      if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
    while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
    if (!squeezed.empty()) pages.back() += squeezed + "\n";
  }
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

// Each piece found after the one before it.
inline ::testing::AssertionResult InOrder(const std::string& page,
                                          const std::vector<std::string>& pieces) {
  std::size_t at = 0;
  for (const std::string& piece : pieces) {
    const std::size_t found = page.find(piece, at);
    if (found == std::string::npos)
      return ::testing::AssertionFailure()
             << "\"" << piece << "\" not found after offset " << at << " in:\n"
             << page;
    at = found + piece.size();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace dietorix::testing

#pragma once
// What a program that is gone leaves in a recovery folder: one record of a child named `name`,
// for the document file `path` (empty: an untitled document, "Untitled 3"), changed at `time`,
// with a section of its extension.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "document/document_manager.h"
#include "document/recovery_file.h"

namespace dietorix::testing {

inline void LeaveRecord(const std::string& folder, const std::string& name, const std::string& path,
                        std::int64_t time) {
  RecoveryFolder gone(folder);
  RecoveryRecord record;
  record.pathName = path;
  record.title = path.empty() ? "Untitled 3" : FileTitle(path);
  record.time = time;
  record.strings[0] = name;
  record.extension.Set("medicines", name + "\t0.3\n");
  ASSERT_TRUE(gone.Write(1, record));
}

}  // namespace dietorix::testing

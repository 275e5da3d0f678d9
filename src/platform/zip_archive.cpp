/*
 * Builds zip archives in memory and reads them back through libzip, with no file on disk. Both
 * public functions ask ZipLibraryLoaded before their first libzip call and give nullopt on failure
 * rather than a partial result. Writing collects the entries in an archive over a growable buffer
 * source, closes the archive so that the bytes are produced, then reads that buffer out with
 * ReadAll.
 */
#include "platform/zip_archive.h"

#include <zip.h>

#include <memory>

namespace dietorix {

namespace {

struct SourceFree {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

std::string Describe(zip_error_t* error) {
  const char* text = zip_error_strerror(error);
  return text ? text : "the archive could not be made";
}

// Everything a source holds, read from its start.
std::optional<std::string> ReadAll(zip_source_t* source) {
  // For 150000 bytes, full reads append 65536, 65536 and 18928 bytes, and a further read returning
  // 0 ends the loop.
  if (zip_source_open(source) < 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const zip_int64_t n = zip_source_read(source, buffer, sizeof buffer);
    if (n < 0) {
      zip_source_close(source);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::optional<std::string> ZipArchiveBytes(const std::vector<ZipEntry>& entries,
                                           std::string* error) {
  if (!ZipLibraryLoaded(error)) return std::nullopt;
  zip_error_t zerror;
  zip_error_init(&zerror);
  // The message arrives as a string of its own, so freeing zerror here cannot invalidate text
  // taken from it.
  const auto fail = [&](std::string message) -> std::optional<std::string> {
    if (error) *error = std::move(message);
    zip_error_fini(&zerror);
    return std::nullopt;
  };
  Source buffer(zip_source_buffer_create(nullptr, 0, 0, &zerror));
  if (!buffer) return fail(Describe(&zerror));
  zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &zerror);
  if (!archive) return fail(Describe(&zerror));
  zip_source_keep(buffer.get());  // the archive's close gives up its hold; the bytes stay ours

  for (const ZipEntry& entry : entries) {
    // The archive reads the bytes when it is closed, and the entries outlive that.
    zip_source_t* data =
        zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), /*freep=*/0);
    if (!data) {
      // The error text belongs to the archive, so it is copied before zip_discard frees it.
      const std::string message = zip_strerror(archive);
      zip_discard(archive);
      return fail(message);
    }
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive takes over the source only when the add succeeds; after a failure it is still
      // ours to free.
      zip_source_free(data);
      const std::string message = zip_strerror(archive);
      zip_discard(archive);
      return fail(message);
    }
    if (entry.stored) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  if (zip_close(archive) < 0) {
    const std::string message = zip_strerror(archive);
    // A failed close leaves the archive open, so it must still be discarded.
    zip_discard(archive);
    return fail(message);
  }
  std::optional<std::string> bytes = ReadAll(buffer.get());
  if (!bytes) return fail("the archive could not be read back");
  zip_error_fini(&zerror);
  return bytes;
}

std::optional<std::vector<ZipEntry>> ReadZipArchive(const std::string& bytes) {
  if (!ZipLibraryLoaded()) return std::nullopt;
  zip_error_t zerror;
  zip_error_init(&zerror);
  // The source borrows `bytes` without copying, so the archive must be gone before the caller's
  // string is.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zerror);
  zip_error_fini(&zerror);
  if (!source) return std::nullopt;
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror);
  if (!archive) {
    zip_source_free(source);
    return std::nullopt;
  }
  std::vector<ZipEntry> entries;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, i, 0, &stat) < 0) break;
    ZipEntry entry;
    entry.name = stat.name;
    entry.stored = stat.comp_method == ZIP_CM_STORE;
    zip_file_t* file = zip_fopen_index(archive, i, 0);
    if (!file) break;
    entry.bytes.resize(stat.size);
    const zip_int64_t read = zip_fread(file, entry.bytes.data(), stat.size);
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(stat.size)) break;
    entries.push_back(std::move(entry));
  }
  // A break above leaves fewer entries than counted: if the second of three fails, 1 != 3 and
  // nothing is returned. An archive without entries gives an empty list, not nullopt.
  const bool whole = static_cast<zip_int64_t>(entries.size()) == count;
  zip_discard(archive);  // frees the source too
  if (!whole) return std::nullopt;
  return entries;
}

}  // namespace dietorix

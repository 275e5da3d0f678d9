// libzip's functions as the zip archives call them, forwarding to the library opened on the first
// call (see shared_library.h): the export is the only user, and libzip brings libcrypto with it.
// A function the program starts to use is added here as the others are.
// Compiled with hidden visibility: these definitions never stand in for libzip's own.

#include <zip.h>

#include <cstdio>
#include <cstdlib>

#include "platform/shared_library.h"
#include "platform/zip_archive.h"

namespace dietorix {
namespace {

SharedLibrary& Zip() {
  static SharedLibrary library(DIETORIX_ZIP_SONAME);
  return library;
}

// The archive's functions open the library before their first call (ZipLibraryLoaded): only a
// library without one of these functions comes here.
[[noreturn]] void Missing(SharedLibrary& library, const char* name) {
  std::fprintf(stderr, "dietorix: %s has no function %s\n", library.Soname().c_str(), name);
  std::abort();
}

}  // namespace

bool ZipLibraryLoaded(std::string* error) { return Zip().Open(error); }

}  // namespace dietorix

// NOLINTBEGIN(readability-identifier-naming): libzip's own names and parameters.
#define ZIP(result, name, params, args) \
  DIETORIX_FORWARD(dietorix::Zip, dietorix::Missing, result, name, params, args)

extern "C" {

ZIP(int, zip_close, (zip_t * archive), (archive))
ZIP(void, zip_discard, (zip_t * archive), (archive))
ZIP(void, zip_error_fini, (zip_error_t * error), (error))
ZIP(void, zip_error_init, (zip_error_t * error), (error))
ZIP(const char*, zip_error_strerror, (zip_error_t * error), (error))
ZIP(int, zip_fclose, (zip_file_t * file), (file))
ZIP(zip_int64_t, zip_file_add,
    (zip_t * archive, const char* name, zip_source_t* source, zip_flags_t flags),
    (archive, name, source, flags))
ZIP(zip_file_t*, zip_fopen_index, (zip_t * archive, zip_uint64_t index, zip_flags_t flags),
    (archive, index, flags))
ZIP(zip_int64_t, zip_fread, (zip_file_t * file, void* buffer, zip_uint64_t length),
    (file, buffer, length))
ZIP(zip_int64_t, zip_get_num_entries, (zip_t * archive, zip_flags_t flags), (archive, flags))
ZIP(zip_t*, zip_open_from_source, (zip_source_t * source, int flags, zip_error_t* error),
    (source, flags, error))
ZIP(int, zip_set_file_compression,
    (zip_t * archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level),
    (archive, index, method, level))
ZIP(zip_source_t*, zip_source_buffer,
    (zip_t * archive, const void* data, zip_uint64_t length, int freep),
    (archive, data, length, freep))
ZIP(zip_source_t*, zip_source_buffer_create,
    (const void* data, zip_uint64_t length, int freep, zip_error_t* error),
    (data, length, freep, error))
ZIP(int, zip_source_close, (zip_source_t * source), (source))
ZIP(void, zip_source_free, (zip_source_t * source), (source))
ZIP(void, zip_source_keep, (zip_source_t * source), (source))
ZIP(int, zip_source_open, (zip_source_t * source), (source))
ZIP(zip_int64_t, zip_source_read, (zip_source_t * source, void* buffer, zip_uint64_t length),
    (source, buffer, length))
ZIP(int, zip_stat_index, (zip_t * archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat),
    (archive, index, flags, stat))
ZIP(const char*, zip_strerror, (zip_t * archive), (archive))

}  // extern "C"
#undef ZIP
// NOLINTEND(readability-identifier-naming)

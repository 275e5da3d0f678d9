#pragma once
// A shared library opened the first time one of its functions is called, not when the program
// starts: a library that only some commands need (and every library it needs in turn) is then
// neither mapped nor relocated before the window's first picture. The program's functions of the
// same names forward to it (see the *_library.cpp files), so their callers read as plain calls.

#include <mutex>
#include <string>
#include <utility>

namespace dietorix {

class SharedLibrary {
 public:
  // `soname`: the name the dynamic linker looks up ("libzip.so.4").
  explicit SharedLibrary(std::string soname) : soname_(std::move(soname)) {}
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Opens the library the first time; false, with `error` (when given) saying why, when it cannot
  // be opened. Later calls give the first answer.
  bool Open(std::string* error = nullptr);
  // The address of the function `name`; nullptr when the library or the function is missing.
  void* Symbol(const char* name);
  const std::string& Soname() const { return soname_; }

 private:
  std::string soname_;
  std::once_flag once_;
  void* handle_ = nullptr;
  std::string error_;
};

// What a forwarding function calls: the library's function `name` of the forwarder's own type,
// looked up once. `missing` is called (and must not return) when it cannot be had.
template <typename R, typename... A>
R (*ForwardTo(SharedLibrary& library, R (*)(A...), const char* name,
              void (*missing)(SharedLibrary&, const char*)))
(A...) {
  void* symbol = library.Symbol(name);
  if (symbol == nullptr) missing(library, name);
  return reinterpret_cast<R (*)(A...)>(symbol);
}

}  // namespace dietorix

// Defines the function `result name params`, which calls the function of the same name in the
// library `library()` with `args` (the parameters' names in brackets); `missing` as above.
// NOLINTBEGIN(bugprone-macro-parentheses): `name` is a function's name, spelled as one.
#define DIETORIX_FORWARD(library, missing, result, name, params, args)                       \
  result name params {                                                                       \
    static const auto forwarded = ::dietorix::ForwardTo(library(), &name, #name, (missing)); \
    return forwarded args;                                                                   \
  }
// NOLINTEND(bugprone-macro-parentheses)

#include "platform/shared_library.h"

#include <dlfcn.h>

namespace dietorix {

bool SharedLibrary::Open(std::string* error) {
  std::call_once(once_, [this] {
    // The forwarders of the same names are hidden in the program (compiled with hidden
    // visibility), so the library's calls to its own functions stay its own.
    handle_ = ::dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
      const char* why = ::dlerror();
      error_ = soname_ + " cannot be loaded" + (why ? std::string(": ") + why : std::string());
    }
  });
  if (handle_ == nullptr && error) *error = error_;
  return handle_ != nullptr;
}

void* SharedLibrary::Symbol(const char* name) {
  if (!Open()) return nullptr;
  return ::dlsym(handle_, name);
}

}  // namespace dietorix

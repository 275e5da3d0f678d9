#pragma once
// What every harness shares: the libFuzzer entry point and a check that stops the run on a
// broken property. A plain assert would vanish under NDEBUG, and a property that no longer holds
// is a finding like a crash: libFuzzer keeps the input that broke it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

#define FUZZ_CHECK(condition, what)                                                   \
  do {                                                                                \
    if (!(condition)) {                                                               \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, what); \
      std::abort();                                                                   \
    }                                                                                 \
  } while (0)

namespace dietorix::fuzz {

inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input cut at its first `separator`: the part before it is taken off `rest` and returned;
// without a separator the whole rest is returned and `rest` becomes empty.
inline std::string_view TakeField(std::string_view& rest, char separator) {
  const std::size_t at = rest.find(separator);
  std::string_view field = rest.substr(0, at);
  rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
  return field;
}

}  // namespace dietorix::fuzz

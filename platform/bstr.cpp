/*
 * Keeps each text in one malloc block, laid out as a four-byte length, the bytes and a NUL, and
 * hands out the address of the bytes, so releasing or reading steps back over the length first.
 */
#include "platform/bstr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tess::platform {
namespace {

using Length = uint32_t;

char* Block(const char* bytes) { return const_cast<char*>(bytes) - sizeof(Length); }

}  // namespace

ByteString AllocBytes(std::string_view text) {
  // The three bytes of "abc" take 4 + 3 + 1 = 8.
  char* block = static_cast<char*>(std::malloc(sizeof(Length) + text.size() + 1));
  if (block == nullptr) throw std::bad_alloc();
  const auto length = static_cast<Length>(text.size());
  std::memcpy(block, &length, sizeof length);
  std::memcpy(block + sizeof length, text.data(), text.size());
  block[sizeof length + text.size()] = '\0';
  return block + sizeof length;
}

void FreeBytes(ByteString bytes) {
  if (bytes != nullptr) std::free(Block(bytes));
}

std::string BytesText(const char* bytes) {
  if (bytes == nullptr) return {};
  Length length = 0;
  std::memcpy(&length, Block(bytes), sizeof length);
  return std::string(bytes, length);
}

}  // namespace tess::platform

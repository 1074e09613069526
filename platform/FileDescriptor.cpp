/*
 * Moving and closing both go through Release, which empties the owner first, so no descriptor is
 * closed twice.
 */
#include "platform/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

TFileDescriptor::~TFileDescriptor() { Close(); }

TFileDescriptor::TFileDescriptor(TFileDescriptor&& Other) noexcept : FFd(Other.Release()) {}

TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& Other) noexcept {
  // Without this test a self-move would close the descriptor it should keep.
  if (this != &Other) {
    Close();
    FFd = Other.Release();
  }
  return *this;
}

int TFileDescriptor::Release() noexcept { return std::exchange(FFd, -1); }

int TFileDescriptor::Close() noexcept {
  const int Fd = Release();
  if (Fd < 0) return 0;
  return ::close(Fd) == 0 ? 0 : errno;
}

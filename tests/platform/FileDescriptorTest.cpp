// The owner of a descriptor: moving the ownership must hand the descriptor over, never close it
// twice nor leave it open.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <utility>

#include "platform/FileDescriptor.h"

namespace {

bool IsOpen(int Fd) { return ::fcntl(Fd, F_GETFD) != -1; }

struct TPipe {
  TFileDescriptor Read, Write;
  TPipe() {
    int Ends[2];
    EXPECT_EQ(::pipe2(Ends, O_CLOEXEC), 0);
    Read = TFileDescriptor(Ends[0]);
    Write = TFileDescriptor(Ends[1]);
  }
};

TEST(FileDescriptorTest, MovingHandsTheDescriptorOverAndClosesItOnce) {
  TPipe Pipe;
  const int Fd = Pipe.Read.Get();
  {
    TFileDescriptor Moved(std::move(Pipe.Read));
    EXPECT_FALSE(Pipe.Read.Valid());
    EXPECT_EQ(Moved.Get(), Fd);
    // The moved-from owner closes nothing.
    Pipe.Read = TFileDescriptor();
    EXPECT_TRUE(IsOpen(Fd));
  }
  EXPECT_FALSE(IsOpen(Fd));
  // Closing an owner that holds nothing reports nothing.
  EXPECT_EQ(Pipe.Read.Close(), 0);
}

TEST(FileDescriptorTest, AssigningClosesTheDescriptorHeldBefore) {
  TPipe Pipe;
  const int Replaced = Pipe.Read.Get(), Kept = Pipe.Write.Get();
  Pipe.Read = std::move(Pipe.Write);
  EXPECT_FALSE(IsOpen(Replaced));
  EXPECT_EQ(Pipe.Read.Get(), Kept);
  EXPECT_TRUE(IsOpen(Kept));
  EXPECT_EQ(Pipe.Read.Close(), 0);
  EXPECT_FALSE(IsOpen(Kept));
}

TEST(FileDescriptorTest, ReleasedDescriptorStaysOpen) {
  TPipe Pipe;
  int Fd = -1;
  {
    TFileDescriptor Owner(std::move(Pipe.Read));
    Fd = Owner.Release();
    EXPECT_FALSE(Owner.Valid());
  }
  EXPECT_TRUE(IsOpen(Fd));
  ::close(Fd);
}

}  // namespace

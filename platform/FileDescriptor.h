// An open POSIX file descriptor with one owner, closed once when the owner goes.
#pragma once

class TFileDescriptor {
 public:
  TFileDescriptor() = default;
  // Takes Fd, which may be negative (a failed open): such an owner has nothing to close.
  explicit TFileDescriptor(int Fd) noexcept : FFd(Fd) {}
  ~TFileDescriptor();
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  // The moved-from owner holds nothing, so only the new one closes the descriptor.
  TFileDescriptor(TFileDescriptor&& Other) noexcept;
  TFileDescriptor& operator=(TFileDescriptor&& Other) noexcept;

  int Get() const noexcept { return FFd; }
  bool Valid() const noexcept { return FFd >= 0; }
  // Gives the descriptor up without closing it: the caller closes it.
  int Release() noexcept;
  // Closes the descriptor now; the errno value of closing, 0 when it went well or there was
  // nothing to close. Closing is not retried after EINTR: on Linux the descriptor is gone
  // either way.
  int Close() noexcept;

 private:
  int FFd = -1;
};

// Replacing a file the user named: the rules every writer of pages and forms follows, checked on
// the function they share.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileReplace.h"
#include "platform/SysUtils.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct ReplaceCase {
  const char* Name;
  // Makes the file (or what stands in its place) under Folder; returns the name to write to.
  std::function<fs::path(const fs::path& Folder)> Prepare;
  // The cause a refusal names; empty when the new content must be in place.
  std::string Refused;
  // Where the content is read back, when not the name written to.
  std::string ReadBack;
  // The mode the file must have afterwards (0666 for a new one: as the umask leaves it).
  fs::perms Mode;
};
void PrintTo(const ReplaceCase& Case, std::ostream* Out) { *Out << Case.Name; }

fs::path Existing(const fs::path& File, fs::perms Mode) {
  WriteFile(File, "old content");
  fs::permissions(File, Mode);
  return File;
}

const std::string LongName = std::string(250, 'n');

const ReplaceCase ReplaceCases[] = {
    {"read_only", [](const fs::path& F) { return Existing(F / "f", fs::perms(0444)); },
     "the file is read-only", "", fs::perms(0444)},
    // Root may write it, but its owner took every write bit away.
    {"no_permission_at_all", [](const fs::path& F) { return Existing(F / "f", fs::perms(0)); },
     "the file is read-only", "", fs::perms(0)},
    {"private_mode_kept", [](const fs::path& F) { return Existing(F / "f", fs::perms(0600)); }, "",
     "", fs::perms(0600)},
    {"group_mode_kept", [](const fs::path& F) { return Existing(F / "f", fs::perms(02660)); }, "",
     "", fs::perms(02660)},
    {"link_chain_followed",
     [](const fs::path& F) {
       Existing(F / "target", fs::perms(0640));
       fs::create_symlink("target", F / "middle");
       fs::create_symlink("middle", F / "link");
       return F / "link";
     },
     "", "target", fs::perms(0640)},
    // A link to a file not made yet: the file is made, and the link stays.
    {"dangling_link_gets_its_file",
     [](const fs::path& F) {
       fs::create_symlink("target", F / "link");
       return F / "link";
     },
     "", "target", fs::perms(0666)},
    {"long_name_in_place",
     [](const fs::path& F) { return Existing(F / LongName, fs::perms(0604)); }, "", "",
     fs::perms(0604)},
    {"long_name_new", [](const fs::path& F) { return F / LongName; }, "", "", fs::perms(0666)},
};

class ReplaceFile : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceFile, FollowsTheRules) {
  const ReplaceCase& Case = GetParam();
  const TTempFolder Folder;
  const fs::path Target = Case.Prepare(Folder.Path());
  const fs::path ReadBack = Case.ReadBack.empty() ? Target : Folder / Case.ReadBack;
  const mode_t Mask = ::umask(022);
  ::umask(Mask);
  if (Case.Refused.empty()) {
    ReplaceFileWithText("new content", Target.string());
    EXPECT_EQ(ReadFile(ReadBack), "new content");
  } else {
    try {
      ReplaceFileWithText("new content", Target.string());
      FAIL() << "not refused";
    } catch (const EFCreateError& E) {
      EXPECT_EQ(E.Message(), "Cannot write file \"" + Target.string() + "\": " + Case.Refused);
    }
    // Readable for the look only, whoever runs the test.
    const fs::perms Mode = fs::status(ReadBack).permissions();
    fs::permissions(ReadBack, Mode | fs::perms::owner_read);
    EXPECT_EQ(ReadFile(ReadBack), "old content");
    fs::permissions(ReadBack, Mode);
  }
  // A new file has what the umask leaves of 0666.
  const fs::perms Expected =
      Case.Mode == fs::perms(0666) ? Case.Mode & ~fs::perms(Mask) : Case.Mode;
  EXPECT_EQ(fs::status(ReadBack).permissions(), Expected);
  if (!Case.ReadBack.empty()) {
    EXPECT_TRUE(fs::is_symlink(Target));
  }
  for (const std::string& Name : Folder.Names())
    EXPECT_EQ(Name.find(".tmp"), std::string::npos) << "a temporary file stayed: " << Name;
}

INSTANTIATE_TEST_SUITE_P(Rules, ReplaceFile, testing::ValuesIn(ReplaceCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ReplaceFileLinks, ALoopIsRefusedAndLeftAsItWas) {
  const TTempFolder Folder;
  fs::create_symlink("b", Folder / "a");
  fs::create_symlink("a", Folder / "b");
  try {
    ReplaceFileWithText("new content", (Folder / "a").string());
    FAIL() << "not refused";
  } catch (const EFCreateError& E) {
    EXPECT_EQ(E.Message(), "Cannot write file \"" + (Folder / "a").string() +
                               "\": Too many levels of symbolic links");
  }
  EXPECT_EQ(fs::read_symlink(Folder / "a"), "b");
  EXPECT_EQ(fs::read_symlink(Folder / "b"), "a");
}

// Written in place (no room for a temporary name beside it), a file that cannot get the room for
// its new content keeps its old one. A file size limit stands in for a full disk: the room is
// refused the same way, before a byte is written.
TEST(ReplaceFileInPlace, NoRoomLeavesTheFileAsItWas) {
  const TTempFolder Folder;
  const fs::path File = Existing(Folder / LongName, fs::perms(0644));
  rlimit Old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Old), 0);
  const auto OldSignal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit Small = Old;
  Small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
  std::string Message;
  try {
    ReplaceFileWithText("new content, longer than the limit", File.string());
  } catch (const EFCreateError& E) {
    Message = E.Message();
  }
  ::setrlimit(RLIMIT_FSIZE, &Old);
  ::signal(SIGXFSZ, OldSignal);
  EXPECT_EQ(Message,
            "Cannot write file \"" + File.string() + "\": File too large (the file is as it was)");
  EXPECT_EQ(ReadFile(File), "old content");
  EXPECT_EQ(Folder.Names(), std::vector<std::string>{LongName});
}

TEST(ReplaceFileOwner, IsKeptWhereTheProcessMaySetIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  const TTempFolder Folder;
  const fs::path File = Existing(Folder / "f", fs::perms(0640));
  ASSERT_EQ(::chown(File.c_str(), 65534, 65534), 0);
  ReplaceFileWithText("new content", File.string());
  struct stat Status {};
  ASSERT_EQ(::stat(File.c_str(), &Status), 0);
  EXPECT_EQ(Status.st_uid, 65534u);
  EXPECT_EQ(Status.st_gid, 65534u);
  EXPECT_EQ(Status.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFile(File), "new content");
}

TEST(ReplaceFileDevice, IsWrittenIntoNeverReplaced) {
  ReplaceFileWithText("new content", "/dev/null");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace

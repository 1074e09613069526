// Saving by the rules every file the user names is replaced by: a read-only form is refused with
// a message, a private form stays private and keeps its owner, a symbolic link keeps pointing at
// the form it names, and a name too long for a temporary file beside it is still saved. Each
// case goes through the window's Save or Save As, as the user saves.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "tests/designer/DesignerFixture.h"

namespace designertest {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

struct SaveCase {
  const char* Name;
  // The file the form is first saved as, then changed and saved again.
  std::string File;
  // Run after the first save: makes the file read-only, a link, another's...
  std::function<void(const fs::path& Folder, const fs::path& File)> Prepare = {};
  // Where the second save goes: empty for Save, else Save As to this name.
  std::string SaveAs = {};
  // The cause the refusal names; empty when the save must succeed.
  std::string Refused = {};
  // What the saved (or refused) file must show besides its content.
  std::function<void(const fs::path& Folder, const fs::path& File)> Check = {};
  bool NeedsRoot = false;
};
void PrintTo(const SaveCase& Case, std::ostream* Out) { *Out << Case.Name; }

fs::perms ModeOf(const fs::path& File) { return fs::status(File).permissions(); }

struct stat StatusOf(const fs::path& File) {
  struct stat Status {};
  EXPECT_EQ(::stat(File.c_str(), &Status), 0) << File;
  return Status;
}

const std::string LongName = std::string(246, 'f') + ".dfm";  // 250: no room for ".NAME.X.tmp"

const SaveCase SaveCases[] = {
    {.Name = "read_only",
     .File = "form.dfm",
     .Prepare = [](const fs::path&,
                   const fs::path& File) { fs::permissions(File, fs::perms(0444)); },
     .Refused = "the file is read-only",
     .Check = [](const fs::path&,
                 const fs::path& File) { EXPECT_EQ(ModeOf(File), fs::perms(0444)); }},
    {.Name = "read_only_by_save_as",
     .File = "form.dfm",
     .Prepare =
         [](const fs::path& Folder, const fs::path&) {
           WriteFile(Folder / "other.dfm", "someone's form");
           fs::permissions(Folder / "other.dfm", fs::perms(0400));
         },
     .SaveAs = "other.dfm",
     .Refused = "the file is read-only",
     .Check = [](const fs::path& Folder,
                 const fs::path&) { EXPECT_EQ(ReadFile(Folder / "other.dfm"), "someone's form"); }},
    {.Name = "private_mode_kept",
     .File = "form.dfm",
     .Prepare = [](const fs::path&,
                   const fs::path& File) { fs::permissions(File, fs::perms(0600)); },
     .Check = [](const fs::path&,
                 const fs::path& File) { EXPECT_EQ(ModeOf(File), fs::perms(0600)); }},
    {.Name = "private_mode_kept_by_save_as",
     .File = "form.dfm",
     .Prepare =
         [](const fs::path& Folder, const fs::path&) {
           WriteFile(Folder / "other.dfm", "old");
           fs::permissions(Folder / "other.dfm", fs::perms(0640));
         },
     .SaveAs = "other.dfm",
     .Check = [](const fs::path& Folder,
                 const fs::path&) { EXPECT_EQ(ModeOf(Folder / "other.dfm"), fs::perms(0640)); }},
    {.Name = "owner_kept",
     .File = "form.dfm",
     .Prepare =
         [](const fs::path&, const fs::path& File) {
           ASSERT_EQ(::chown(File.c_str(), Nobody, Nobody), 0);
           fs::permissions(File, fs::perms(0660));
         },
     .Check =
         [](const fs::path&, const fs::path& File) {
           const struct stat Status = StatusOf(File);
           EXPECT_EQ(Status.st_uid, Nobody);
           EXPECT_EQ(Status.st_gid, Nobody);
           EXPECT_EQ(Status.st_mode & 07777, 0660u);
         },
     .NeedsRoot = true},
    {.Name = "symbolic_link_followed_by_save_as",
     .File = "form.dfm",
     .Prepare =
         [](const fs::path& Folder, const fs::path&) {
           fs::create_directory(Folder / "real");
           WriteFile(Folder / "real" / "target.dfm", "old");
           fs::create_symlink("real/target.dfm", Folder / "link.dfm");
         },
     .SaveAs = "link.dfm",
     .Check =
         [](const fs::path& Folder, const fs::path&) {
           EXPECT_TRUE(fs::is_symlink(Folder / "link.dfm"));
           EXPECT_EQ(ReadFile(Folder / "real" / "target.dfm"), ReadFile(Folder / "link.dfm"));
         }},
    {.Name = "symbolic_link_followed",
     .File = "form.dfm",
     .Prepare =
         [](const fs::path& Folder, const fs::path& File) {
           fs::rename(File, Folder / "real.dfm");
           fs::create_symlink("real.dfm", File);
         },
     .Check =
         [](const fs::path& Folder, const fs::path& File) {
           EXPECT_TRUE(fs::is_symlink(File));
           EXPECT_EQ(ReadFile(Folder / "real.dfm"), ReadFile(File));
         }},
    // Created under its own name by Save As, then written in place by Save.
    {.Name = "long_name_saved_in_place",
     .File = LongName,
     .Prepare = [](const fs::path&,
                   const fs::path& File) { fs::permissions(File, fs::perms(0640)); },
     .Check = [](const fs::path&,
                 const fs::path& File) { EXPECT_EQ(ModeOf(File), fs::perms(0640)); }},
};

class SaveRules : public DesignerTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveRules, FollowTheRulesOfReplacingAFile) {
  const SaveCase& Case = GetParam();
  if (Case.NeedsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  const fs::path File = Folder / Case.File;
  Place("TKorvoCell", 16, 16, 64, 48);
  ASSERT_TRUE(Window->SaveFileAs(QString::fromStdString(File.string())));
  const std::string FirstSaved = ReadFile(File);
  ASSERT_EQ(FirstSaved, Text());
  Case.Prepare ? Case.Prepare(Folder.Path(), File) : void();
  Place("TKorvoCell", 80, 16, 128, 48);
  const fs::path Target = Case.SaveAs.empty() ? File : Folder / Case.SaveAs;
  const std::string Before = ReadFile(Target);
  const bool Saved = Case.SaveAs.empty()
                         ? Window->SaveFile()
                         : Window->SaveFileAs(QString::fromStdString(Target.string()));
  if (Case.Refused.empty()) {
    EXPECT_TRUE(Saved);
    EXPECT_EQ(ErrorBox(), nullptr);
    EXPECT_EQ(ReadFile(Target), Text());
    EXPECT_FALSE(Document().Modified());
  } else {
    EXPECT_FALSE(Saved);
    ASSERT_NE(ErrorBox(), nullptr);
    const std::string Message = ErrorBox()->text().toStdString();
    EXPECT_NE(Message.find(Target.string()), std::string::npos) << Message;
    EXPECT_NE(Message.find(Case.Refused), std::string::npos) << Message;
    delete ErrorBox();
    EXPECT_EQ(ReadFile(Target), Before);
    EXPECT_TRUE(Document().Modified());
    EXPECT_EQ(Document().FileName(), File.string());
  }
  if (Case.Check) Case.Check(Folder.Path(), File);
  for (const auto& Entry : fs::recursive_directory_iterator(Folder.Path()))
    EXPECT_EQ(Entry.path().filename().string().find(".tmp"), std::string::npos)
        << "a temporary file stayed: " << Entry.path();
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveRules, testing::ValuesIn(SaveCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace designertest

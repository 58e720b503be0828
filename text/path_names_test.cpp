/*
 * Checks FileNameOf and WithoutExtension on one table of paths. The table covers nested paths,
 * bare names, names without extension and dotted directories.
 */
#include "text/path_names.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(PathNames, NameAndExtensionOfTheLastPart) {
  struct Case {
    const char* path;
    const char* name;
    const char* withoutExtension;
  };
  // For "dir/" the last part is empty. FileNameOf gives "", and WithoutExtension finds no dot, so
  // it returns the path unchanged.
  const Case cases[] = {
      {"MV_C_144/MV050704/MV050704.DAT", "MV050704.DAT", "MV_C_144/MV050704/MV050704"},
      {"MV050704.DAT", "MV050704.DAT", "MV050704"},
      {"/home/op/MV050704", "MV050704", "/home/op/MV050704"},
      {"dir.d/NAME", "NAME", "dir.d/NAME"},  // a dot of a directory is no extension
      {"dir/", "", "dir/"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
    EXPECT_EQ(WithoutExtension(c.path), c.withoutExtension) << c.path;
  }
}

}  // namespace
}  // namespace text

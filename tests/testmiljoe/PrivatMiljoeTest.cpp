// The surroundings every test process gets (tests/privat-miljoe.sh): a home,
// XDG folders and a temporary folder of its own, fresh for each process, and
// none of them the user's or the machine's shared /tmp.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string miljoe(const char* navn) {
    const char* v = std::getenv(navn);
    return v == nullptr ? std::string() : std::string(v);
}

/// Whether `sti` is `mappe` or lies inside it.
bool inden_i(const fs::path& sti, const fs::path& mappe) {
    const fs::path a = fs::weakly_canonical(sti);
    const fs::path b = fs::weakly_canonical(mappe);
    auto [slut, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return slut == b.end();
}

TEST(PrivatMiljoe, HomeXdgFoldersAndTemporaryFolderAreTheTestsOwn) {
    const std::string hjem = miljoe("HOME");
    const std::string tmp = miljoe("TMPDIR");
    ASSERT_FALSE(hjem.empty());
    ASSERT_FALSE(tmp.empty());
    // The folder that holds them all, made for this process alone.
    const fs::path egen = fs::path(hjem).parent_path();
    ASSERT_TRUE(inden_i(tmp, egen)) << tmp << " is not beside " << hjem;

    const passwd* bruger = getpwuid(getuid());
    ASSERT_NE(bruger, nullptr);
    for (const char* navn : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                             "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        SCOPED_TRACE(navn);
        const std::string sti = miljoe(navn);
        ASSERT_FALSE(sti.empty());
        EXPECT_TRUE(fs::path(sti).is_absolute());
        EXPECT_TRUE(fs::is_directory(sti));
        EXPECT_TRUE(inden_i(sti, egen));
        EXPECT_FALSE(inden_i(sti, bruger->pw_dir)) << "inside the user's home " << bruger->pw_dir;
        for (const char* delt : {"/tmp", "/var/tmp", "/dev/shm"})
            EXPECT_NE(fs::weakly_canonical(sti), fs::weakly_canonical(delt));
    }
    // No one else on the machine looks in, as in a real home.
    struct stat st {};
    ASSERT_EQ(stat(egen.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, getuid());
    EXPECT_EQ(st.st_mode & 077, 0u);
    ASSERT_EQ(stat(miljoe("XDG_RUNTIME_DIR").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "Qt refuses a runtime folder others may enter";

    // The standard library's and Qt's idea of the temporary folder follow.
    EXPECT_EQ(fs::weakly_canonical(fs::temp_directory_path()), fs::weakly_canonical(tmp));
}

TEST(PrivatMiljoe, EveryProcessStartsWithAnEmptyTemporaryFolder) {
    // Each test runs as a process of its own; what an earlier one left here
    // would be seen.
    const fs::path tmp = miljoe("TMPDIR");
    EXPECT_TRUE(fs::is_empty(tmp)) << fs::begin(fs::directory_iterator(tmp))->path();
    std::ofstream(tmp / "spor") << "written by a test";
    EXPECT_TRUE(fs::exists(tmp / "spor"));
}

TEST(PrivatMiljoe, TheDesktopSessionIsOutOfReach) {
    for (const char* navn :
         {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS"})
        EXPECT_EQ(std::getenv(navn), nullptr) << navn;
}

} // namespace

// Makes a file or folder write-protected for a test, also when the tests run
// as root, who writes through ordinary permission bits: then the immutable
// flag of the file system is set as well. The protection is lifted when the
// object goes out of scope. `virker()` is false when neither way works here,
// and the test should be skipped.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vexa::testhjaelp {

class Skrivebeskyttelse {
  public:
    explicit Skrivebeskyttelse(std::filesystem::path sti) : sti_(std::move(sti)) {
        namespace fs = std::filesystem;
        gammel_ = fs::status(sti_).permissions();
        fs::permissions(sti_,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        if (!kanSkrives())
            return;
        saetFlag(true);
        uforanderlig_ = true;
    }
    ~Skrivebeskyttelse() {
        if (uforanderlig_)
            saetFlag(false);
        std::error_code ec;
        std::filesystem::permissions(sti_, gammel_, ec);
    }
    Skrivebeskyttelse(const Skrivebeskyttelse&) = delete;
    Skrivebeskyttelse& operator=(const Skrivebeskyttelse&) = delete;

    bool virker() const { return !kanSkrives(); }

  private:
    bool kanSkrives() const {
        namespace fs = std::filesystem;
        if (fs::is_directory(sti_)) {
            const auto proeve = sti_ / ".skriveproeve";
            const int fd = ::open(proeve.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (fd < 0)
                return false;
            ::close(fd);
            ::unlink(proeve.c_str());
            return true;
        }
        const int fd = ::open(sti_.c_str(), O_WRONLY);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }
    void saetFlag(bool til) const {
        const int fd = ::open(sti_.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return;
        int flag = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flag) == 0) {
            flag = til ? (flag | FS_IMMUTABLE_FL) : (flag & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flag);
        }
        ::close(fd);
    }

    std::filesystem::path sti_;
    std::filesystem::perms gammel_{};
    bool uforanderlig_ = false;
};

} // namespace vexa::testhjaelp

// The Danish locale for a test, as a student's machine has it: a decimal
// comma in the C library's numbers, which the Qt program takes from the
// environment. Where the machine has no da_DK.UTF-8, it is built from the
// system's locale sources into the test's own folder first.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vexa::test {

class DanskLokale {
  public:
    /// Sets LC_ALL to da_DK.UTF-8 in this process, building it into `mappe`
    /// when needed. `virker()` says whether that worked.
    explicit DanskLokale(const std::filesystem::path& mappe) {
        if (std::setlocale(LC_ALL, "da_DK.UTF-8") == nullptr) {
            const std::string kommando = "localedef -i da_DK -f UTF-8 '" +
                                         (mappe / "da_DK.UTF-8").string() + "' >/dev/null 2>&1";
            // localedef may warn and still make the locale; whether it is
            // there is what counts.
            [[maybe_unused]] const int udfald = std::system(kommando.c_str());
            ::setenv("LOCPATH", mappe.c_str(), 1);
            std::setlocale(LC_ALL, "da_DK.UTF-8");
        }
        virker_ = *std::localeconv()->decimal_point == ',';
    }
    ~DanskLokale() {
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
    }
    DanskLokale(const DanskLokale&) = delete;
    DanskLokale& operator=(const DanskLokale&) = delete;

    bool virker() const { return virker_; }

  private:
    bool virker_ = false;
};

} // namespace vexa::test

// A fresh folder under the system's temporary directory, removed with
// everything in it when the object goes out of scope.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace vexa::testhjaelp {

class MidlertidigtBibliotek {
  public:
    /// `forled` starts the folder's name; give it capitals to catch code that
    /// changes the case of paths.
    explicit MidlertidigtBibliotek(const std::string& forled = "Vexa") {
        std::random_device kilde;
        for (;;) {
            sti_ =
                std::filesystem::temp_directory_path() / (forled + "-" + std::to_string(kilde()));
            if (std::filesystem::create_directory(sti_))
                break;
        }
    }
    ~MidlertidigtBibliotek() {
        std::error_code ec;
        std::filesystem::remove_all(sti_, ec);
    }
    MidlertidigtBibliotek(const MidlertidigtBibliotek&) = delete;
    MidlertidigtBibliotek& operator=(const MidlertidigtBibliotek&) = delete;

    const std::filesystem::path& sti() const { return sti_; }
    std::filesystem::path operator/(const std::string& navn) const { return sti_ / navn; }

    static std::vector<unsigned char> laesAlt(const std::filesystem::path& fil) {
        std::ifstream ind(fil, std::ios::binary);
        return {std::istreambuf_iterator<char>(ind), std::istreambuf_iterator<char>()};
    }
    static void skrivAlt(const std::filesystem::path& fil, const std::vector<unsigned char>& b) {
        std::ofstream ud(fil, std::ios::binary | std::ios::trunc);
        ud.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    /// Names of the entries in the folder (to find left-over temporary files).
    std::vector<std::string> indhold() const {
        std::vector<std::string> ud;
        for (const auto& e : std::filesystem::directory_iterator(sti_))
            ud.push_back(e.path().filename().string());
        return ud;
    }

  private:
    std::filesystem::path sti_;
};

} // namespace vexa::testhjaelp

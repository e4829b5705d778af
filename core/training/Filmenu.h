// The file menu's part of a training: the top-ten files' checks, in their
// order, with their texts; what the front ends read from their files; and
// the exercise sheets' numbers. The front ends show the file dialogs and
// touch the files in their own ways (a folder on the disk, the browser's
// downloads and storage) and show the boxes these answers give. It keeps no
// state of its own: the list, the file in use and the start folder are the
// state's.
#pragma once

#include "Filbesked.h"
#include "state/ToptiRaekke.h"
#include "state/VexaAlment.h"
#include "topten/Scorefilnavn.h"
#include "topten/ToptiFil.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

class Filmenu {
  public:
    explicit Filmenu(VexaAlment& s) : s_(s) {}

    /// The folder the program was started in, where files may be saved and
    /// deleted (Windows-1252).
    void saetStartbibliotek(std::string_view bibliotek);
    // The paths come in UTF-8, as the front end's dialog or the browser
    // names them; `regler` says how the platform's names behave.

    /// "Åbn Scorefil" chose `sti`: it becomes the file in use, so that the
    /// next save proposes its name, also when its name is refused.
    Filsvar scorefilValgt(std::string_view sti, const topti::Stiregler& regler);
    /// The file chosen to be opened was read (`udfald`) into `tabel`: a good
    /// file becomes the list, which then counts as saved. Otherwise the list
    /// stays as it was, the next save proposes the standard name again, and
    /// the box names the file as `vist` and says why.
    Filsvar scorefilLaest(std::string_view vist, const topti::Udfald& udfald,
                          const ToptiTabel& tabel);
    /// "Gem Scorefil" chose `sti`: the refusal of a name or folder not
    /// allowed. Saving again under exactly the name of the file in use is
    /// never refused.
    Filsvar gemmestedValgt(std::string_view sti, const topti::Stiregler& regler) const;
    /// The list was saved as `sti` (`udfald`): the next save proposes that
    /// name and nothing entered is unsaved, unless the save failed; the box
    /// names the file as `vist`.
    Filsvar scorefilGemt(std::string_view sti, std::string_view vist, const topti::Udfald& udfald);
    /// The name the save dialog proposes: the file in use without its folder.
    std::string foreslaaetFilnavn(const topti::Stiregler& regler) const;
    /// "Slet Scorefil" chose `sti`: the refusal of a name, a folder or a
    /// wildcard not allowed. Deleting changes neither the list nor the file
    /// in use.
    Filsvar sletningValgt(std::string_view sti, const topti::Stiregler& regler) const;
    // The file menu of a front end that saves by download and opens by
    // upload (the page): its names follow `topti::Browsernavne`.

    /// "Gem Scorefil" with the name typed (UTF-8): the name the download
    /// gets (".org" added when it has no ending), after which the list counts
    /// as saved, since a download cannot fail where the page would know; or
    /// the box that refuses it, and nothing changes.
    struct Hentning {
        Filsvar besked;
        std::string navn;
    };
    Hentning gemSomHentning(std::string_view navn);
    /// "Åbn Scorefil" uploaded the file `navn` (UTF-8) holding `bytes`
    /// (nothing: no file came). A good file replaces the list; but while the
    /// list holds names, only when `erstat`: otherwise `spoerg` asks the
    /// front end to ask the student first, and the file in use stays.
    struct Upload {
        Filsvar besked;
        bool spoerg = false;
    };
    Upload scorefilUploadet(std::string_view navn, const std::vector<unsigned char>* bytes,
                            bool erstat);

    /// The list kept elsewhere by the front end (the browser's storage) was
    /// read back: it becomes the list; the file's name stays.
    void listeHentet(const ToptiTabel& tabel);
    /// The number of a new exercise sheet, the seed its tasks are posed from.
    /// Drawn from the sheets' own random source: the training's next
    /// compounds are the same with or without a sheet printed in between.
    std::uint32_t nytArknummer();

  private:
    VexaAlment& s_;
};

} // namespace vexa

// A folder made for one test, the start folder of its trainings: file
// dialogs open there and saved files land there, never in a folder that
// other tests or other runs share. Removed with what the test left in it.
#pragma once

#include "state/Windows1252.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vexa::testhjaelp {

class Testmappe {
  public:
    Testmappe() {
        if (!mappe_.isValid()) {
            std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(mappe_.errorString()));
            std::abort();
        }
    }
    QString sti() const { return mappe_.path(); }
    QString fil(const QString& navn) const { return mappe_.filePath(navn); }
    /// The folder as the core's start folder holds it (Windows-1252).
    std::string start() const { return fraUtf8(mappe_.path().toStdString()); }

  private:
    QTemporaryDir mappe_;
};

} // namespace vexa::testhjaelp
